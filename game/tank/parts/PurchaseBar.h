#pragma once
// The purchase bar of a play tank (the challenge one in a challenge tank): made in this one place, at
// depth 100 with the saved money and its saved items; what the tank reads from it and asks of it, and
// its part of a save. The sandbox has none: then the money is 0 and nothing is charged.

#include "game/foundation/GameTypes.h"

#include <string>

class TopMenuPanel;
class TopMenuPanelDelegate;
struct TankFacts;

class PurchaseBar {
  public:
    static constexpr int kPurchaseBarZ = 100;

    explicit PurchaseBar(const TankFacts& facts) : facts_(facts) {}

    // Builds the bar from the tank's saved record; `tank4` and `bossTank` choose its items.
    void build(TopMenuPanelDelegate* delegate, bool tank4, bool bossTank);
    TopMenuPanel* panel() const { return panel_; }

    int getMoney() const;
    void changeMoneyAnimatedBy(int delta);
    void blinkNotEnoughMoney();
    int getWeaponLevel() const;
    bool getIsBlueDrugItemSelected() const;
    void setIsBlueDrugItemSelected(bool selected);
    int getFoodType() const;
    int getFoodCountLevel() const;
    int getBlueDrugPrice() const;
    void increaseAllVisibleItemsPrice();
    void pause();
    void resume();

    // ---- Mode ends: at a restart (every item reset and hidden, the bar resumed), at a game over
    // (disabled), at a challenge egg piece (prices but the egg's back to their begin prices).
    void resetForRestart();
    void disable();
    void resetAllItemsPriceExceptEggItem();
    void hideBossTankEgg();
    void showBossTankEgg();

    // ---- Saving: the bar's record (the challenge form in a challenge tank) and the money, or only the
    // money (`recordOnly` false keeps a missing bar's record as it is).
    void save(bool bossTank, int money) const;
    // The money and the record as the purchases save them (nothing without a bar).
    void saveWithMoney(bool bossTank) const;

  private:
    bool buildPanel(TopMenuPanelDelegate* delegate);

    const TankFacts& facts_;
    TopMenuPanel* panel_ = nullptr;
};
