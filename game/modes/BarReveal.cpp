/*
 * Turns a reveal into calls on the purchase bar and asks the bar whether an item is already out.
 * showOnBar makes the item's show call and, for a reveal marked `begin`, passes the figure from
 * shownPrice on to setBeginPrice. The fixed prices stand both in shownPrice and in the show calls,
 * so a price change has to be made in both places. Nothing is remembered here; what is shown is
 * known by the bar alone.
 */
#include "game/modes/BarReveal.h"

#include "game/tank/TopMenuPanel.h"

namespace {

// The price an item is shown with; the egg and the weapon take the reveal's.
int shownPrice(const Reveal& r) {
    // The switch has no default, so a compiler that checks enum switches can point out an item
    // added later. The 0 after it serves only values outside the enum.
    switch (r.item) {
    case RevealItem::Guppy:
        return 100;
    case RevealItem::Food:
        return 300;
    case RevealItem::Egg:
    case RevealItem::Weapon:
        return r.price;
    case RevealItem::Carnivore:
        return 1000;
    case RevealItem::StarCatcher:
    case RevealItem::Cruncher:
        return 750;
    case RevealItem::BlueDrug:
        return 250;
    case RevealItem::BeetleMuncher:
        return 2000;
    case RevealItem::Ultravore:
        return 10000;
    case RevealItem::Breeder:
        return 200;
    case RevealItem::TimeTrialEgg:
        return 0;
    }
    return 0;
}

// Seven items have a begin price that can be set from here. For the others the call leaves the bar
// untouched, so marking a guppy or an egg reveal `begin` has no effect.
void setBeginPrice(TopMenuPanel* bar, RevealItem item, int price) {
    switch (item) {
    case RevealItem::Weapon:
        bar->setUpdateWeaponTheBeginNeedMoney(price);
        break;
    case RevealItem::Carnivore:
        bar->setBuyCarnivoreTheBeginNeedMoney(price);
        break;
    case RevealItem::BlueDrug:
        bar->setBuyBlueDrugTheBeginNeedMoney(price);
        break;
    case RevealItem::Cruncher:
        bar->setBuyGuppyCruncherTheBeginMoney(price);
        break;
    case RevealItem::StarCatcher:
        bar->setBuyStarCatcherTheBeginNeedMoney(price);
        break;
    case RevealItem::BeetleMuncher:
        bar->setBuyBeetleMuncherFishTheBeginNeedMoney(price);
        break;
    case RevealItem::Ultravore:
        bar->setBuyUltravoreFishTheBeginNeedMoney(price);
        break;
    case RevealItem::Guppy:
    case RevealItem::Food:
    case RevealItem::Breeder:
    case RevealItem::Egg:
    case RevealItem::TimeTrialEgg:
        // The guppy, food and breeder keep the bar's own begin prices; the eggs have none.
        break;
    }
}

} // namespace

// With a null bar this does nothing. `hatchedPets` matters only for the time-trial egg; the other
// items ignore it.
void showOnBar(TopMenuPanel* bar, const Reveal& r, int hatchedPets) {
    if (!bar)
        return;
    switch (r.item) {
    case RevealItem::Guppy:
        bar->showGubiFish(100);
        break;
    case RevealItem::Food:
        bar->showFoodAndUploadFoodCntItem(1, 1, 300, 200);
        break;
    case RevealItem::Egg:
        bar->showEgg(r.price, 1);
        break;
    case RevealItem::Weapon:
        bar->showWeapon(r.price, 0);
        break;
    case RevealItem::Carnivore:
        bar->showCarnivoreFishItem(1000);
        break;
    case RevealItem::StarCatcher:
        bar->showStarCatcherItem(750);
        break;
    case RevealItem::BlueDrug:
        bar->showBlueDrugItem(250);
        break;
    case RevealItem::Cruncher:
        bar->showGuppyCruncherItem(750);
        break;
    case RevealItem::BeetleMuncher:
        bar->showBeetleMuncherItem(2000);
        break;
    case RevealItem::Ultravore:
        bar->showUltravoreFishItem(10000);
        break;
    case RevealItem::Breeder:
        bar->showBreederFishItem(200);
        break;
    case RevealItem::TimeTrialEgg:
        bar->showTimeTrialEgg(0, hatchedPets);
        break;
    }
    // Uses the figure the item was just shown with: weapon(1000, true) calls showWeapon(1000, 0)
    // and then sets the weapon's begin price to 1000. Without the mark the begin price is not
    // touched here.
    if (r.begin)
        setBeginPrice(bar, r.item, shownPrice(r));
}

// The bar is asked anew at each call, so items shown by other code count too. A null bar answers
// false for every item.
bool isShownOnBar(const TopMenuPanel* bar, RevealItem item) {
    if (!bar)
        return false;
    switch (item) {
    case RevealItem::Guppy:
        return bar->isGubiFishItemShowOut();
    case RevealItem::Food:
        return bar->isUpdateFoodItemShowOut();
    case RevealItem::Egg:
        return bar->isEggItemShowOut();
    case RevealItem::Weapon:
        return bar->isWeaponItemShowOut();
    case RevealItem::Carnivore:
        return bar->isCarnivoreFishItemShowOut();
    case RevealItem::StarCatcher:
        return bar->isStarCatcherItemShowOut();
    case RevealItem::BlueDrug:
        return bar->isBlueDrugItemShowOut();
    case RevealItem::Cruncher:
        return bar->isGuppyCruncherShouOut();
    case RevealItem::BeetleMuncher:
        return bar->isBeetleMuncherItemShouOut();
    case RevealItem::Ultravore:
        return bar->isUltravoreFishItemShouOut();
    case RevealItem::Breeder:
        return bar->isBreederFishItemShowOut();
    case RevealItem::TimeTrialEgg:
        return bar->isTimeTrialEggItemShowOut();
    }
    return false;
}
