#pragma once
// What the sandbox tank's top bar reports to its tank.
// Senders hold a plain pointer to it, set by the owner right after creation and tested before each
// call; every operation defaults to doing nothing.

class VTTopMenuPanelDelegate {
  public:
    virtual void virtualTankTopMenuPanelStoreItemDidPress() {}
    virtual void virtualTankTopMenuPanelTopRightMenuBtnDidPress() {}
    virtual void virtualTankTopMenuPanelReturnBackBtnDidPress() {}
    virtual void virtualTankTopMenuPanelFishesConfigItemDidPress() {}
    virtual void virtualTankTopMenuPanelFeedItemDidPress() {}
    virtual void virtualTankTopMenuPanelPetItemDidPress() {}
    virtual void virtualTankTopMenuPanelTankSetupItemDidPress() {}

  protected:
    ~VTTopMenuPanelDelegate() = default;
};
