#pragma once
// What the purchase bar reports to its owner. Purchases are charged by the bar first.
// Senders hold a plain pointer to it, set by the owner right after creation and tested before each
// call; every operation defaults to doing nothing, unless its comment says otherwise.

namespace engine {
class Ref;
} // namespace engine

class TopMenuPanelDelegate {
  public:
    // The menu button was pressed; every owner answers it.
    virtual void leftMenuBtnPress(engine::Ref* sender) = 0;
    virtual void addGubiFishBtnDidPress(engine::Ref* /*sender*/) {}
    virtual void updateFoodTypeBtnDidPress(engine::Ref* /*sender*/) {}
    virtual void updateFoodCountBtnDidPress(engine::Ref* /*sender*/) {}
    // The egg item is complete.
    virtual void eggDidUpdateToWholeStatus(engine::Ref* /*sender*/) {}
    virtual void eggItemAtTopMenuPanelDidPress() {}
    virtual void updateWeaponTypeBtnDidPress(engine::Ref* /*sender*/) {}
    // The money shown on the bar changed.
    virtual void totalMoneyChange(float /*money*/) {}
    virtual void addCarnivoreFishBtnDidPress(engine::Ref* /*sender*/) {}
    // Not charged by the bar: the owner charges when the drug is placed.
    virtual void buyBlueDrugItemDidPress(engine::Ref* /*sender*/) {}
    virtual void buyGuppyCruncherItemDidPress(engine::Ref* /*sender*/) {}
    virtual void addStarCatcherBtnDidPress(engine::Ref* /*sender*/) {}
    virtual void addBeetleMuncherFishItemDidPress(engine::Ref* /*sender*/) {}
    virtual void eggTimeTrialUpdateDidPress(engine::Ref* /*sender*/) {}
    virtual void adventureBossTankEggItemDidPress(engine::Ref* /*sender*/) {}
    virtual void buyBreederFishItemDidPress(engine::Ref* /*sender*/) {}
    virtual void buyUltravoreFishItemDidPress(engine::Ref* /*sender*/) {}

  protected:
    ~TopMenuPanelDelegate() = default;
};
