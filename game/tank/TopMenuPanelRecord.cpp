// The purchase bar's challenge prices (every visible price rises every 5 s, an egg piece resets them)
// and its saved record (what the bar shows, written and restored).

#include "game/tank/TopMenuPanel.h"

#include "game/creatures/delegates/TopMenuPanelDelegate.h"
#include "game/creatures/items/BlueDrug.h"
#include "game/foundation/AnimationActions.h"
#include "game/foundation/Audio.h"
#include "game/foundation/GameData.h"
#include "game/foundation/NameConstants.h"
#include "game/foundation/SpriteWithHue.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/director/Director.h"
#include "engine/director/EventDispatcher.h"
#include "engine/platform/Device.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

using namespace engine;

namespace {

// An item whose label shows this text has no price left to raise. increatePrice compares the whole
// label text with it.
constexpr const char* kMax = "MAX";

// The format must take exactly one int. Text beyond 63 characters is cut off by snprintf, not
// written past the buffer.
std::string formatted(const char* format, int value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Writes the form that labelNumber reads back: 150 becomes "$150", and labelNumber turns that into
// 150 again. Change the two together.
std::string priceText(int price) {
    return formatted("$%d", price);
}

// Prices stay within these bounds whatever a saved record says: a negative price would pay the player.
constexpr long long kMaxPrice = 100000000;

// Works on long long so that a parsed number is brought within bounds before it is narrowed to
// int; both bounds must therefore fit an int. With bounds 1 and 3, 0 gives 1, 2 stays 2 and 9
// gives 3.
int clampTo(long long value, long long lo, long long hi) {
    return int(value < lo ? lo : value > hi ? hi : value);
}

// A saved price of -50 becomes 0, and one above kMaxPrice becomes kMaxPrice.
int sanePrice(int price) {
    return clampTo(price, 0, kMaxPrice);
}

// The number a price label shows, "$" dropped; plain decimal, 0 for anything else.
int labelNumber(const std::string& text) {
    // The text is rebuilt without its "$" because strtoll would stop at that sign and give 0.
    std::string digits;
    for (char c : text)
        if (c != '$')
            digits += c;
    // strtoll gives 0 for an empty string and its largest value for a number too long to hold. The
    // clamp then brings that down to kMaxPrice before the narrowing.
    return clampTo(std::strtoll(digits.c_str(), nullptr, 10), 0, kMaxPrice);
}

} // namespace

// ---- Challenge prices.

Color3B TopMenuPanel::getTextColor() const {
    // The resting colour of the price labels; restoreLabelColors goes back to it after a rise.
    return gameType == GameTypeChallenge ? kChallengeColor : Color3B::white();
}

// The number on the label is the starting point, not the price field. A label of "$100" with an
// increment of 3 gives 103 in both places, whatever the field held before, so label and field
// agree afterwards. The label is also added to changed, for the caller to colour.
void TopMenuPanel::increatePrice(Label* label, int& price, int increment, std::vector<Label*>& changed) {
    // A "MAX" label has to be left out: labelNumber would read it as 0, and the finished upgrade
    // would be offered again at the price of one increment.
    if (!label || label->getString() == kMax)
        return;
    // The label number is at most kMaxPrice, so adding a small increment can't overflow an int. At
    // the cap the price just stays at kMaxPrice.
    price = sanePrice(labelNumber(label->getString()) + increment);
    label->setString(priceText(price));
    changed.push_back(label);
}

void TopMenuPanel::increaseAllVisibleItemsPrice() {
    std::string tank = GameData::getInstance()->getChallengeModeWhichPlayingTankConfig();
    // Weapon and egg are the two rises that depend on the tank: 20 and 150 in "TANK3", 50 and 250
    // in "TANK4", 10 and 50 otherwise.
    int weaponStep = tank == "TANK3" ? 20 : tank == "TANK4" ? 50 : 10;
    int eggStep = tank == "TANK3" ? 150 : tank == "TANK4" ? 250 : 50;
    struct Rise {
        Slot slot;
        int* price;
        int increment;
    };
    // The rows hold the addresses of the panel's own price fields, so increatePrice writes
    // straight into the field that belongs to the slot. A row that pairs a slot with another
    // item's field would show one price and store it for the wrong item.
    const Rise rises[] = {
        {SlotGuppy, &BuyGubiFishNeedMoney, 1},
        {SlotFoodType, &UpdateFoodTypeNeedMoney, 2},
        {SlotFoodCount, &UpdateFoodCountNeedMoney, 3},
        {SlotCarnivore, &BuyCarnivoreNeedMoney, 10},
        {SlotBlueDrug, &BuyBlueDrugNeedMoney, 2},
        {SlotStarCatcher, &BuyStarCatcherNeedMoney, 7},
        {SlotCruncher, &BuyGuppyCruncherNeedMoney, 7},
        {SlotBeetleMuncher, &BuyBeetleMuncherFishNeedMoney, 20},
        {SlotUltravore, &BuyUltravoreFishNeedMoney, 100},
        {SlotBreeder, &BuyBreederFishNeedMoney, 2},
        {SlotWeapon, &weaponNeedMoney, weaponStep},
        {SlotEgg, &eggNeedMoney, eggStep},
    };
    std::vector<Label*> changed;
    for (const Rise& rise : rises)
        if (items[rise.slot].shown())
            increatePrice(items[rise.slot].label, *rise.price, rise.increment, changed);
    // With nothing raised, highlightedLabels is left as it is, so labels still coloured by an
    // earlier rise keep their place in the list that restores them.
    if (changed.empty())
        return;
    for (Label* label : changed)
        label->setTextColor({kRiseColor.r, kRiseColor.g, kRiseColor.b, 255});
    // The labels are kept in the panel because changed is gone by the time the timer fires;
    // restoreLabelColors reads them from there.
    highlightedLabels = changed;
    scheduleOnce([this](float) { restoreLabelColors(); }, 0.2f, kHighlightScheduleKey);
}

// Emptying the list at the end makes a second call harmless: it finds nothing to colour.
void TopMenuPanel::restoreLabelColors() {
    Color3B c = getTextColor();
    for (Label* label : highlightedLabels)
        label->setTextColor({c.r, c.g, c.b, 255});
    highlightedLabels.clear();
}

// Puts the prices back to their begin values, in field and label alike. The egg has no row here
// and so keeps its raised price. Unlike the rise, this asks for a label, not for a shown item, so
// a hidden item that has a label is reset too.
void TopMenuPanel::resetAllItemsPriceExceptEggItem() {
    struct Reset {
        Slot slot;
        int* price;
        int begin;
        bool skipAtMax;
    };
    // The three upgrades (food count, food type, weapon) carry skipAtMax because their labels can
    // read "MAX"; the items that buy something are reset regardless.
    const Reset resets[] = {
        {SlotGuppy, &BuyGubiFishNeedMoney, BuyGubiFishTheBeginNeedMoney, false},
        {SlotFoodCount, &UpdateFoodCountNeedMoney, UpdateFoodCountTheBeginNeedMoney, true},
        {SlotFoodType, &UpdateFoodTypeNeedMoney, UpdateFoodTypeTheBeginNeedMoney, true},
        {SlotCarnivore, &BuyCarnivoreNeedMoney, BuyCarnivoreTheBeginNeedMoney, false},
        {SlotBlueDrug, &BuyBlueDrugNeedMoney, BuyBlueDrugTheBeginNeedMoney, false},
        {SlotWeapon, &weaponNeedMoney, UpdateWeaponTheBeginNeedMoney, true},
        {SlotCruncher, &BuyGuppyCruncherNeedMoney, BuyGuppyCruncherTheBeginMoney, false},
        {SlotStarCatcher, &BuyStarCatcherNeedMoney, BuyStarCatcherTheBeginNeedMoney, false},
        {SlotBeetleMuncher, &BuyBeetleMuncherFishNeedMoney, BuyBeetleMuncherFishTheBeginNeedMoney, false},
        {SlotUltravore, &BuyUltravoreFishNeedMoney, BuyUltravoreFishTheBeginNeedMoney, false},
        {SlotBreeder, &BuyBreederFishNeedMoney, BuyBreederFishTheBeginNeedMoney, false},
    };
    for (const Reset& reset : resets) {
        Item& item = items[reset.slot];
        // An upgrade at its maximum keeps both its label and its price field. Writing a begin
        // price there would replace "MAX" with an amount.
        if (!item.label || (reset.skipAtMax && item.isMax()))
            continue;
        *reset.price = reset.begin;
        // If a guppy began at 100 and has risen to 112, its field goes back to 100 and its label
        // to "$100". The label takes kResetColor, and no timer is started here to change it back.
        item.label->setString(priceText(reset.begin));
        item.label->setTextColor({kResetColor.r, kResetColor.g, kResetColor.b, 255});
    }
}

// ---- Saved record.

void TopMenuPanel::restoreFromRecord(const records::TopMenuRecord& saved, bool isTank4, bool isBossTank,
                                     int hatchedPetCount) {
    // Works on a copy, since the record passed in is const, and bounds its numbers before an item
    // is shown. gameType must already be set, because it decides below which egg is restored.
    records::TopMenuRecord record = saved;
    // Types run from 1 to 3, so a saved 0 is shown as type 1 and a saved 7 as type 3.
    record.foodType = clampTo(record.foodType, 1, 3);
    record.foodCountLevel = clampTo(record.foodCountLevel, 1, 10);
    record.firstItem.price = sanePrice(record.firstItem.price);
    record.secondItem.price = sanePrice(record.secondItem.price);
    record.weaponPrice = sanePrice(record.weaponPrice);
    record.weaponLevel = clampTo(record.weaponLevel, 0, 10);
    record.eggPieces = clampTo(record.eggPieces, 1, 3);
    record.eggPrice = sanePrice(record.eggPrice);
    record.timeTrialEggLevel = clampTo(record.timeTrialEggLevel, 0, kMaxPrice);
    // The record holds one flag for the guppy and the breeder together, so the tank decides which
    // of them appears. The prices are fixed here, not taken from the record.
    if (record.guppyItemShown) {
        if (isTank4)
            showBreederFishItem(200);
        else
            showGubiFish(100);
    }
    // The third argument is the price of the food count and the fourth that of the food type, as
    // the call in restoreFromChallengeRecord shows: 300 for the count, 200 for the type.
    if (record.foodItemsShown)
        showFoodAndUploadFoodCntItem(record.foodType, record.foodCountLevel, 300, 200);
    // The names must match, letter for letter, those that makeRecord writes. An unknown name shows
    // nothing, even when the item is marked as shown.
    const records::TopMenuNamedItem& first = record.firstItem;
    if (first.shown) {
        if (first.name == "carnivoreFish")
            showCarnivoreFishItem(first.price);
        else if (first.name == "blue-drug")
            showBlueDrugItem(first.price);
        else if (first.name == "GuppyCruncherFish")
            showGuppyCruncherItem(first.price);
    }
    const records::TopMenuNamedItem& second = record.secondItem;
    if (second.shown) {
        if (second.name == "StarcatcherFish")
            showStarCatcherItem(second.price);
        else if (second.name == "BeetleMuncherFish")
            showBeetleMuncherItem(second.price);
        else if (second.name == "Ultravorefish")
            showUltravoreFishItem(second.price);
    }
    if (record.weaponShown)
        showWeapon(record.weaponPrice, record.weaponLevel);
    // Challenge games fall to the default and get no egg here; restoreFromChallengeRecord shows
    // theirs.
    switch (gameType) {
    case GameTypeAdventure:
        // A boss tank needs just the shown flag. An ordinary adventure tank also wants the form to
        // be Egg, so a record that holds a BossEgg shows no egg there.
        if (isBossTank) {
            if (record.eggShown)
                showAdventureModuleBossTankEgg();
        } else if (record.eggForm == records::TopMenuRecord::EggForm::Egg && record.eggShown) {
            showEgg(record.eggPrice, record.eggPieces);
        }
        break;
    case GameTypeTimeTrial:
        if (record.eggShown && record.eggForm != records::TopMenuRecord::EggForm::None)
            showTimeTrialEgg(record.timeTrialEggLevel, hatchedPetCount);
        break;
    default:
        break;
    }
}

// Also sets the begin prices of the named items and the weapon, which
// resetAllItemsPriceExceptEggItem later returns to. An item bought up from 50 to 64 before saving
// comes back at 64 and can still fall to 50.
void TopMenuPanel::restoreFromChallengeRecord(const records::ChallengeTopMenuRecord& saved) {
    records::ChallengeTopMenuRecord record = saved;
    record.guppyPrice = sanePrice(record.guppyPrice);
    record.foodType = clampTo(record.foodType, 1, 3);
    record.foodCountLevel = clampTo(record.foodCountLevel, 1, 10);
    record.foodCountPrice = sanePrice(record.foodCountPrice);
    record.foodTypePrice = sanePrice(record.foodTypePrice);
    // The loop goes over pointers into the local copy, so that the bounded prices stay in the
    // record used below.
    for (records::TopMenuNamedItem* item : {&record.firstItem, &record.secondItem}) {
        item->price = sanePrice(item->price);
        item->beginPrice = sanePrice(item->beginPrice);
    }
    record.weaponPrice = sanePrice(record.weaponPrice);
    record.weaponLevel = clampTo(record.weaponLevel, 0, 10);
    record.weaponBeginPrice = sanePrice(record.weaponBeginPrice);
    record.eggPieces = clampTo(record.eggPieces, 1, 3);
    record.eggPrice = sanePrice(record.eggPrice);
    // 0 and 9 are the numbers makeChallengeRecord writes for the guppy slot and the breeder slot.
    // Another number shows neither.
    if (record.guppyItemKind == 0)
        showGubiFish(record.guppyPrice);
    else if (record.guppyItemKind == 9)
        showBreederFishItem(record.guppyPrice);
    if (record.foodItemsShown)
        showFoodAndUploadFoodCntItem(record.foodType, record.foodCountLevel, record.foodCountPrice,
                                     record.foodTypePrice);
    const records::TopMenuNamedItem& first = record.firstItem;
    if (first.shown) {
        if (first.name == "carnivoreFish") {
            showCarnivoreFishItem(first.price);
            // The begin price is set after the item is shown, so the saved value is the one that
            // stands. The other named items and the weapon keep the same order.
            setBuyCarnivoreTheBeginNeedMoney(first.beginPrice);
        } else if (first.name == "blue-drug") {
            showBlueDrugItem(first.price);
            setBuyBlueDrugTheBeginNeedMoney(first.beginPrice);
        } else if (first.name == "GuppyCruncherFish") {
            showGuppyCruncherItem(first.price);
            setBuyGuppyCruncherTheBeginMoney(first.beginPrice);
        }
    }
    const records::TopMenuNamedItem& second = record.secondItem;
    if (second.shown) {
        if (second.name == "StarcatcherFish") {
            showStarCatcherItem(second.price);
            setBuyStarCatcherTheBeginNeedMoney(second.beginPrice);
        } else if (second.name == "BeetleMuncherFish") {
            showBeetleMuncherItem(second.price);
            setBuyBeetleMuncherFishTheBeginNeedMoney(second.beginPrice);
        } else if (second.name == "Ultravorefish") {
            showUltravoreFishItem(second.price);
            setBuyUltravoreFishTheBeginNeedMoney(second.beginPrice);
        }
    }
    if (record.weaponShown) {
        showWeapon(record.weaponPrice, record.weaponLevel);
        setUpdateWeaponTheBeginNeedMoney(record.weaponBeginPrice);
    }
    if (record.eggShown)
        showEgg(record.eggPrice, record.eggPieces);
}

// The counterpart of restoreFromRecord. Prices and levels are stored even for hidden items; on
// restoring, the shown flags decide whether they are used.
records::TopMenuRecord TopMenuPanel::makeRecord(bool isBossTank) const {
    records::TopMenuRecord r;
    r.guppyItemShown = items[SlotGuppy].shown() || items[SlotBreeder].shown();
    // exists() is asked first, so without a food item the second question isn't reached.
    r.foodItemsShown = items[SlotFoodType].exists() && isUpdateFoodItemShowOut();
    r.foodType = foodType;
    r.foodCountLevel = foodCountLevel;
    struct Named {
        Slot slot;
        const char* name;
        int price;
    };
    const Named firsts[] = {{SlotCarnivore, "carnivoreFish", BuyCarnivoreNeedMoney},
                            {SlotBlueDrug, "blue-drug", BuyBlueDrugNeedMoney},
                            {SlotCruncher, "GuppyCruncherFish", BuyGuppyCruncherNeedMoney}};
    // The record has room for one item of this group, so the search stops at the first one shown,
    // in table order.
    for (const Named& n : firsts)
        if (items[n.slot].shown()) {
            // The last value is the begin price. It is 0 here because restoreFromRecord doesn't
            // read it.
            r.firstItem = {n.name, true, n.price, 0};
            break;
        }
    const Named seconds[] = {{SlotStarCatcher, "StarcatcherFish", BuyStarCatcherNeedMoney},
                             {SlotBeetleMuncher, "BeetleMuncherFish", BuyBeetleMuncherFishNeedMoney},
                             {SlotUltravore, "Ultravorefish", BuyUltravoreFishNeedMoney}};
    for (const Named& n : seconds)
        if (items[n.slot].shown()) {
            r.secondItem = {n.name, true, n.price, 0};
            break;
        }
    r.weaponShown = isWeaponItemShowOut();
    r.weaponPrice = weaponNeedMoney;
    r.weaponLevel = weaponLevel;
    // The time trial is tested first, so isBossTank matters in adventure games alone. In a
    // challenge game none of the branches runs and the egg fields keep their defaults.
    if (gameType == GameTypeTimeTrial) {
        r.eggForm = records::TopMenuRecord::EggForm::TimeTrialEgg;
        r.eggShown = isTimeTrialEggItemShowOut();
        r.timeTrialEggLevel = timeTrialEggLevel;
    } else if (gameType == GameTypeAdventure && isBossTank) {
        r.eggForm = records::TopMenuRecord::EggForm::BossEgg;
        r.eggShown = isAdventureModuleBossTankEggShowout();
    } else if (gameType == GameTypeAdventure) {
        r.eggForm = records::TopMenuRecord::EggForm::Egg;
        r.eggShown = isEggItemShowOut();
        r.eggPieces = eggPieces;
        r.eggPrice = eggNeedMoney;
    }
    return r;
}

// Keeps current and begin prices side by side, so that a restored challenge can still reset the
// named items and the weapon.
records::ChallengeTopMenuRecord TopMenuPanel::makeChallengeRecord() const {
    records::ChallengeTopMenuRecord r;
    // The guppy is asked first, so it wins if both slots are shown. With neither shown, kind and
    // price keep the record's defaults.
    if (items[SlotGuppy].shown()) {
        r.guppyItemKind = 0;
        r.guppyPrice = BuyGubiFishNeedMoney;
    } else if (items[SlotBreeder].shown()) {
        r.guppyItemKind = 9;
        r.guppyPrice = BuyBreederFishNeedMoney;
    }
    r.foodItemsShown = items[SlotFoodType].exists() && isUpdateFoodItemShowOut();
    r.foodType = foodType;
    r.foodCountLevel = foodCountLevel;
    r.foodCountPrice = UpdateFoodCountNeedMoney;
    r.foodTypePrice = UpdateFoodTypeNeedMoney;
    struct Named {
        Slot slot;
        const char* name;
        int price, begin;
    };
    const Named firsts[] = {
        {SlotCarnivore, "carnivoreFish", BuyCarnivoreNeedMoney, BuyCarnivoreTheBeginNeedMoney},
        {SlotBlueDrug, "blue-drug", BuyBlueDrugNeedMoney, BuyBlueDrugTheBeginNeedMoney},
        {SlotCruncher, "GuppyCruncherFish", BuyGuppyCruncherNeedMoney, BuyGuppyCruncherTheBeginMoney}};
    // As in makeRecord, the first item shown fills the single place, here with its begin price as
    // well.
    for (const Named& n : firsts)
        if (items[n.slot].shown()) {
            r.firstItem = {n.name, true, n.price, n.begin};
            break;
        }
    const Named seconds[] = {
        {SlotStarCatcher, "StarcatcherFish", BuyStarCatcherNeedMoney, BuyStarCatcherTheBeginNeedMoney},
        {SlotBeetleMuncher, "BeetleMuncherFish", BuyBeetleMuncherFishNeedMoney,
         BuyBeetleMuncherFishTheBeginNeedMoney},
        {SlotUltravore, "Ultravorefish", BuyUltravoreFishNeedMoney, BuyUltravoreFishTheBeginNeedMoney}};
    for (const Named& n : seconds)
        if (items[n.slot].shown()) {
            r.secondItem = {n.name, true, n.price, n.begin};
            break;
        }
    r.weaponShown = isWeaponItemShowOut();
    r.weaponPrice = weaponNeedMoney;
    r.weaponLevel = weaponLevel;
    r.weaponBeginPrice = UpdateWeaponTheBeginNeedMoney;
    r.eggShown = isEggItemShowOut();
    r.eggPieces = eggPieces;
    r.eggPrice = eggNeedMoney;
    return r;
}
