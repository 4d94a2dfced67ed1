// Buying in the store: the price and balance check, the tank's capacity, the naming dialog, and each
// purchase written as one commit (shells, record, flags, slot types, day record).

#include "game/sandbox/VirtualTankStoreLayer.h"

#include "game/foundation/Audio.h"
#include "game/foundation/GameData.h"
#include "game/foundation/LumoCommonTool.h"
#include "game/foundation/LumoLocalizedStringGetter.h"
#include "game/foundation/SmallInfoDialogLayer.h"
#include "game/foundation/SpriteWithHue.h"
#include "game/sandbox/SandboxFishPurchase.h"
#include "game/sandbox/VTFishNameInputLayer.h"
#include "game/sandbox/VTSlotBgItem.h"
#include "game/sandbox/VTStoreOffers.h"

#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"

#include <algorithm>
#include <cctype>

using namespace engine;
using namespace storerecord;

namespace {

std::string text(const std::string& key) {
    return LumoLocalizedStringGetter::getStringByKey(key);
}

// Puts "@" between saved records, the separator countBought splits on. An empty list gives back
// the record alone, so "r1" added to nothing is "r1" and "r2" added to that is "r1@r2", with no
// empty record in front.
std::string appended(const std::string& list, const std::string& record) {
    return list.empty() ? record : list + "@" + record;
}

sandbox::FishPurchase purchaseOf(const std::string& name, int category, int price, std::vector<int> foods,
                                 int colour, std::vector<int> properties, int preName) {
    sandbox::FishPurchase p;
    p.category = FishCategory(category);
    p.name = name;
    p.price = price;
    p.needFoodTypes = std::move(foods);
    p.coloredFishType = colour;
    p.specialProperties = std::move(properties);
    p.preName = VTPreNameFishType(preName);
    return p;
}

// Builds the guppy record and writes the whole list back with it at the end. This function and the
// three after it read, extend and save without a change scope of their own; fishDidName holds one
// around them.
void buyGubiFish(int kind, const std::string& name, int category, int price, std::vector<int> foods,
                 int colour, std::vector<int> properties, int preName) {
    GameData* data = GameData::getInstance();
    const auto record = sandbox::purchasedGuppyRecord(
        purchaseOf(name, category, price, std::move(foods), colour, std::move(properties), preName),
        FishGeneralType(kind));
    data->saveVirtualTankGubiFishesData(appended(data->getVirtualTankGubiFishesConfig(), record.write()));
}

void buySpecialFish(int kind, const std::string& name, int category, int price, std::vector<int> foods,
                    int colour, std::vector<int> properties, int preName) {
    GameData* data = GameData::getInstance();
    const auto record = sandbox::purchasedSpecialFishRecord(
        purchaseOf(name, category, price, std::move(foods), colour, std::move(properties), preName),
        FishGeneralType(kind));
    data->saveVirtualTankSpecialFishesConfigData(
        appended(data->getVirtualTankSpecialFishesConfigData(), record.write()));
}

// This list takes a single kind, so no kind is passed, and colour and preset name go into the
// record builder as 0.
void buyGuppyCruncherFish(const std::string& name, int category, int price, std::vector<int> foods,
                          std::vector<int> properties) {
    GameData* data = GameData::getInstance();
    const auto record = sandbox::purchasedGuppyCruncherRecord(
        purchaseOf(name, category, price, std::move(foods), 0, std::move(properties), 0));
    data->saveVirtualTankGuppyCruncherFishesConfigData(
        appended(data->getVirtualTankGuppyCruncherFishesConfigData(), record.write()));
}

void buyStarCatcherFish(const std::string& name, int category, int price, std::vector<int> foods,
                        std::vector<int> properties) {
    GameData* data = GameData::getInstance();
    const auto record = sandbox::purchasedStarCatcherRecord(
        purchaseOf(name, category, price, std::move(foods), 0, std::move(properties), 0));
    data->saveVirtualTankStarCatcherFishesConfigData(
        appended(data->getVirtualTankStarCatcherFishesConfigData(), record.write()));
}

// Which record a kind is written in.
enum class Family { Guppy, Special, StarCatcher, Cruncher, None };
// A kind has to be listed here to be saved: for one that falls to None, the slot E and slot F
// handlers write no record. The groups match the four saved lists, so moving a kind to another
// group also changes the list its new fish are written to.
Family familyOf(int kind) {
    switch (kind) {
    case FishGeneralTypeGubi:
    case FishGeneralTypeBreeder:
    case FishGeneralTypeMiniSylvester:
    case FishGeneralTypeBallFish:
        return Family::Guppy;
    case FishGeneralTypeCarnivore:
    case FishGeneralTypeBeetleMuncher:
    case FishGeneralTypeUltravore:
    case FishGeneralTypeBilaterusHeadCircle:
    case FishGeneralTypeBilaterusHeadTip:
        return Family::Special;
    case FishGeneralTypeStarCatcher:
        return Family::StarCatcher;
    case FishGeneralTypeGuppyCruncher:
        return Family::Cruncher;
    default:
        return Family::None;
    }
}

std::string upperCaseName(int preName) {
    switch (preName) {
    case VTPreNameCookie:
        return "COOKIE";
    case VTPreNameJohnnyV:
        return "JOHNNY V";
    case VTPreNameKilgore:
        return "KILGORE";
    case VTPreNameLudwig:
        return "LUDWIG";
    case VTPreNameRocky:
        return "ROCKY";
    case VTPreNameSanta:
        return "SANTA";
    default:
        return {};
    }
}

} // namespace

// Takes the leading digits of the price label as the price, so the number shown is also the number
// charged. "1200" gives 1200; an empty label, or one that starts with a letter, gives 0.
int VirtualTankStoreLayer::priceOnLabel(const Label* label) {
    if (!label)
        return 0;
    const std::string& shown = label->getString();
    long price = 0;
    for (char c : shown) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            break;
        // Holds a long run of digits at 1000000000, which still fits the returned int; twelve
        // nines come out as 1000000000.
        price = std::min(price * 10 + (c - '0'), 1000000000L);
    }
    return int(price);
}

// The title is a key looked up here, but the body must already be finished text. A box still open
// goes first, because dialog_ can track just one.
void VirtualTankStoreLayer::showInfo(const std::string& titleKey, const std::string& body, int z) {
    closeDialog();
    dialog_ = SmallInfoDialogLayer::create(text(titleKey), body, "OK", "");
    if (!dialog_)
        return;
    dialog_->pressCallback = [this](int) { closeDialog(); };
    addChild(dialog_, z);
}

void VirtualTankStoreLayer::closeDialog() {
    if (dialog_)
        dialog_->removeFromParent();
    dialog_ = nullptr;
}

std::string VirtualTankStoreLayer::preFilledName() const {
    if (!selected_)
        return {};
    if (selected_->getTag() == SlotF)
        return upperCaseName(itemF_.preName);
    if (selected_->getTag() == SlotUpgrade && upgradeType_ == UpgradeSlotCookieFish)
        return upperCaseName(VTPreNameCookie);
    return {};
}

// Decides what the buy button leads to: nothing, a shortage or full-tank message, the naming
// dialog for a fish, or a question for an item. No shells move here; fishDidName, confirmUpgrade
// and confirmBackdrop charge them once the player has agreed.
void VirtualTankStoreLayer::buyBtnPress(Ref* /*sender*/) {
    Audio::getInstace()->playBtnClick();
    if (!selected_ || leaving_)
        return;
    const Slot s = Slot(selected_->getTag());
    // The frame's tag is the slot number given by addSlot. It indexes slots_ below, so a value
    // outside the slots has to stop here.
    if (s < SlotA || s >= kSlotCount)
        return;
    GameData* data = GameData::getInstance();
    const long balance = data->getTotalShelles();
    const bool item = (s == SlotUpgrade && upgradeType_ != UpgradeSlotCookieFish) || s == SlotBackdrop;
    const int price = priceOnLabel(slots_[s].price);
    // A blank label reads as 0 and ends the press here, as does a sold one whose text does not
    // start with a digit.
    if (price < 2)
        return;
    // A balance equal to the price is enough: 500 shells buy a fish at 500, while 499 bring up the
    // shortage box.
    if (balance < price) {
        showInfo("notEnoughShells",
                 LumoCommonTool::withLineBreaks(text(item ? "notEnoughShellsBuyThisItemDetailTip"
                                                          : "notEnoughShellsBuyThisFishDetailTip")),
                 kShortageDialogZ);
        return;
    }
    // Relies on the order of Slot, where everything up to SlotF sells fish. The upgrade and
    // backdrop slots count as fish only while their current offer is one.
    const bool fish = s <= SlotF || (s == SlotUpgrade && upgradeType_ >= UpgradeSlotCookieFish) ||
                      (s == SlotBackdrop && backdropType_ == BackdropSlotRandomFish);
    if (fish && (s != SlotUpgrade || upgradeType_ <= UpgradeSlotRandomFish)) {
        // The fish are counted afresh from the saved lists at each press. Reaching capacity_
        // already means full: with room for 10, the tenth fish can still be bought and the
        // eleventh gets the message.
        if (getTotalBoughtFishesCount() >= capacity_) {
            showInfo("fishTankIsFull",
                     text(data->isBoughtTheBubbulator() ? "fishTankIsFullDetailInfo2"
                                                        : "fishTankIsFullDetailInfo"),
                     kDialogZ);
            return;
        }
        // The price travels through the dialog to fishDidName, so nothing is charged until a name
        // has been accepted.
        showFishNameInputDialog(price);
        return;
    }
    const char* question = nullptr;
    if (s == SlotUpgrade && upgradeType_ == UpgradeSlotBubbulator)
        question = "buyBubbulatorConfirmTipString";
    else if (s == SlotUpgrade && upgradeType_ == UpgradeSlotAlienAttractor)
        question = "buyAlienAttractorConfirmTipString";
    else if (s == SlotUpgrade && upgradeType_ == UpgradeSlotLargeFoodUpgrade)
        question = "buyVTFoodUpgradeConfirmTipString";
    else if (s == SlotBackdrop && backdropType_ == BackdropSlotBackdrop)
        question = "buyBackdropConfirmDetailString";
    if (!question)
        return;
    closeDialog();
    dialog_ =
        SmallInfoDialogLayer::create(text("confirmPurchase"), text(question), text("buy"), text("cancel"));
    if (!dialog_)
        return;
    const bool backdrop = s == SlotBackdrop;
    // The price is captured by value, so the purchase uses the figure that was checked against the
    // balance. Tag 0 confirms; any other tag just closes the box.
    dialog_->pressCallback = [this, backdrop, price](int tag) {
        if (tag == 0) {
            if (backdrop)
                confirmBackdrop(price);
            else
                confirmUpgrade(price);
        }
        closeDialog();
    };
    addChild(dialog_, kDialogZ);
}

void VirtualTankStoreLayer::showFishNameInputDialog(int price) {
    if (nameDialog_)
        nameDialog_->removeFromParent();
    nameDialog_ = VTFishNameInputLayer::create(preFilledName(), false);
    if (!nameDialog_)
        return;
    nameDialog_->setOkCallback([this, price](const std::string& name) { fishDidName(name, price); });
    // Cancelling leaves the selection and the buy button as they are here, so the same slot can be
    // bought without pressing it again.
    nameDialog_->setCancelCallback([this] { nameDialog_ = nullptr; });
    addChild(nameDialog_, kNameDialogZ);
}

// Puts the slot in its sold state: the disabled menu stops it from being selected again, and the
// hidden offer is what isSold looks at. The price label is overwritten as well, which is why the
// buying functions get the price as an argument.
void VirtualTankStoreLayer::markBought(Slot s) {
    SlotParts& slot = slots_[s];
    if (slot.menu)
        slot.menu->setEnabled(false);
    if (slot.offer)
        slot.offer->setVisible(false);
    setLabelOnSoldState(slot.price);
    if (slot.shell)
        slot.shell->setVisible(false);
}

void VirtualTankStoreLayer::fishDidName(const std::string& name, int price) {
    if (!selected_)
        return;
    // Has to be read before deselect() below, which sets selected_ to null.
    const Slot s = Slot(selected_->getTag());
    {
        // Lives to the end of this block, so the shells, the fish record, the flags and the slot
        // data go into one commit. A save moved below the closing brace would fall outside it.
        const auto change = GameData::change();
        updateTotalShellLabelWithSubtractShells(price);
        hideIntro();
        deselect();
        markBought(s);
        switch (s) {
        case SlotA:
            fishAtSlotADidBuy(name, price);
            break;
        case SlotB:
            fishAtSlotBDidBuy(name, price);
            break;
        case SlotC:
            fishAtSlotCDidBuy(name, gubiColor_, price);
            break;
        case SlotD:
            fishAtSlotDDidBuy(name, carnivoreColor_, price);
            break;
        case SlotE:
            fishAtSlotEDidBuy(name, kindE_, price);
            break;
        case SlotF:
            fishAtSlotFDidBuy(name, itemF_, price);
            break;
        case SlotUpgrade:
            if (upgradeType_ == UpgradeSlotCookieFish) {
                // After this fish the saved type of the upgrade slot moves on to random fish.
                // upgradeType_ itself keeps its value, as the slot stays sold on this screen.
                buySpecialFish(FishGeneralTypeBeetleMuncher, name, FishCategoryPlain, price,
                               {VTFishNeedFoodTypeFlakes}, 0, {}, VTPreNameCookie);
                GameData::getInstance()->setVirtualTankStoreUpgradeSlotCurrentItemType(UpgradeSlotRandomFish);
            } else {
                fishAtUpgradeSlotOrBackdropSlotDidBuy(upgradeItem_, name, price);
            }
            break;
        case SlotBackdrop:
            fishAtUpgradeSlotOrBackdropSlotDidBuy(backdropItem_, name, price);
            break;
        default:
            break;
        }
        saveStoreSlotConfigData();
    }
    if (nameDialog_)
        nameDialog_->removeFromParent();
    nameDialog_ = nullptr;
    // Nothing is selected any more, so there is nothing to buy; itemBtnBaseCallback enables the
    // button again at the next slot press.
    if (buyItem_)
        buyItem_->setEnabled(false);
}

// Any spelling of "santa", such as "Santa" or "SANTA", gives the preset fish while its flag is
// unset. The flag is then set, so later fish of that name are plain. Plain guppies from the
// upgrade and backdrop slots also come through here and follow the same rule.
void VirtualTankStoreLayer::fishAtSlotADidBuy(const std::string& name, int price) {
    GameData* data = GameData::getInstance();
    std::string lower = name;
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, and the bytes of a non-ASCII name can be negative where char is signed.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (lower == "santa" && !data->isHavePreNameFishOfSanta()) {
        buyGubiFish(FishGeneralTypeGubi, name, FishCategoryColored, price, {VTFishNeedFoodTypeFlakes}, 0, {},
                    VTPreNameSanta);
        data->setHavePreNameFishOfSanta(true);
        return;
    }
    buyGubiFish(FishGeneralTypeGubi, name, FishCategoryPlain, price, {VTFishNeedFoodTypeFlakes}, 0, {},
                VTPreNameNone);
}

void VirtualTankStoreLayer::fishAtSlotBDidBuy(const std::string& name, int price) {
    buySpecialFish(FishGeneralTypeCarnivore, name, FishCategoryPlain, price,
                   sandbox::standardFoodTypes(FishGeneralTypeCarnivore), 0, {}, VTPreNameNone);
}

void VirtualTankStoreLayer::fishAtSlotCDidBuy(const std::string& name, int colour, int price) {
    buyGubiFish(FishGeneralTypeGubi, name, FishCategoryColored, price,
                sandbox::standardFoodTypes(FishGeneralTypeGubi), colour, {}, VTPreNameNone);
}

void VirtualTankStoreLayer::fishAtSlotDDidBuy(const std::string& name, int colour, int price) {
    buySpecialFish(FishGeneralTypeCarnivore, name, FishCategoryColored, price,
                   sandbox::standardFoodTypes(FishGeneralTypeCarnivore), colour, {}, VTPreNameNone);
}

void VirtualTankStoreLayer::fishAtSlotEDidBuy(const std::string& name, int kind, int price) {
    const std::vector<int> foods = sandbox::standardFoodTypes(kind);
    switch (familyOf(kind)) {
    case Family::Guppy:
        buyGubiFish(kind, name, FishCategoryPlain, price, foods, 0, {}, VTPreNameNone);
        break;
    case Family::Special:
        buySpecialFish(kind, name, FishCategoryPlain, price, foods, 0, {}, VTPreNameNone);
        break;
    case Family::StarCatcher:
        buyStarCatcherFish(name, FishCategoryPlain, price, foods, {});
        break;
    case Family::Cruncher:
        buyGuppyCruncherFish(name, FishCategoryPlain, price, foods, {});
        break;
    case Family::None:
        break;
    }
}

void VirtualTankStoreLayer::fishAtSlotFDidBuy(const std::string& name, const SlotFItemStruct& item,
                                              int price) {
    GameData* data = GameData::getInstance();
    const std::string properName =
        LumoCommonTool::getFishPreNameStringByType(VTPreNameFishType(item.preName));
    // A preset fish is also noted by its proper name in a list of its own, joined with "|" and not
    // with the "@" of the fish records. Fish without a preset name leave that list untouched.
    if (item.preName != VTPreNameNone && !properName.empty()) {
        const std::string list = data->getBoughtPreNameFishesThatSoldAtSlotFConfigString();
        data->saveBoughtPreNameFishesThatSoldAtSlotFConfigString(list.empty() ? properName
                                                                              : list + "|" + properName);
    }
    switch (familyOf(item.kind)) {
    case Family::Guppy:
        buyGubiFish(item.kind, name, item.category, price, item.foods, item.gubiColor, item.properties,
                    item.preName);
        break;
    case Family::Special:
        buySpecialFish(item.kind, name, item.category, price, item.foods, item.carnivoreColor,
                       item.properties, item.preName);
        break;
    case Family::StarCatcher:
        buyStarCatcherFish(name, item.category, price, item.foods, item.properties);
        break;
    case Family::Cruncher:
        buyGuppyCruncherFish(name, item.category, price, item.foods, item.properties);
        break;
    case Family::None:
        break;
    }
}

// Sorts by category and reuses the slot handlers, so a fish gets the same record whichever slot
// sold it. A plain guppy goes to slot A's handler, a colored carnivore to slot D's, and a category
// that is neither plain nor colored to slot F's, which also notes a preset name.
void VirtualTankStoreLayer::fishAtUpgradeSlotOrBackdropSlotDidBuy(const SlotFItemStruct& item,
                                                                  const std::string& name, int price) {
    if (item.category == FishCategoryPlain) {
        if (item.kind == FishGeneralTypeGubi)
            fishAtSlotADidBuy(name, price);
        else if (item.kind == FishGeneralTypeCarnivore)
            fishAtSlotBDidBuy(name, price);
        else
            fishAtSlotEDidBuy(name, item.kind, price);
    } else if (item.category == FishCategoryColored) {
        if (item.kind == FishGeneralTypeGubi)
            fishAtSlotCDidBuy(name, item.gubiColor, price);
        else if (item.kind == FishGeneralTypeCarnivore)
            fishAtSlotDDidBuy(name, item.carnivoreColor, price);
    } else {
        fishAtSlotFDidBuy(name, item, price);
    }
}

void VirtualTankStoreLayer::confirmUpgrade(int price) {
    // leaving_ is set after the next tank has been created, so an answer given during the fade is
    // refused instead of being charged.
    if (leaving_)
        return;
    GameData* data = GameData::getInstance();
    {
        const auto change = GameData::change();
        updateTotalShellLabelWithSubtractShells(price);
        if (upgradeType_ == UpgradeSlotBubbulator) {
            data->saveIsBoughtTheBubbulator(true);
            // init reads the bubbulator flag just once, so the limit is raised here too; otherwise
            // the larger tank would count only after the store is opened again.
            capacity_ = kBubbulatorCapacity;
        } else if (upgradeType_ == UpgradeSlotAlienAttractor) {
            data->setAlienAttractorDidBought(true);
        } else if (upgradeType_ == UpgradeSlotLargeFoodUpgrade) {
            data->setVTFishFoodUpgradeConfig(true);
        }
        deselect();
        markBought(SlotUpgrade);
        itemThatNotFishAtUpgradeSlotDidBuy();
        hideIntro();
        saveStoreSlotConfigData();
    }
    if (buyItem_)
        buyItem_->setEnabled(false);
}

void VirtualTankStoreLayer::itemThatNotFishAtUpgradeSlotDidBuy() {
    // From the bubbulator up to the cookie fish the upgrades follow one another by enum value, so
    // each one bought hands the slot to the next. The cookie fish is not advanced here because
    // fishDidName does that. Inserting a type between them changes the selling order.
    if (upgradeType_ >= UpgradeSlotBubbulator && upgradeType_ < UpgradeSlotCookieFish)
        GameData::getInstance()->setVirtualTankStoreUpgradeSlotCurrentItemType(upgradeType_ + 1);
}

void VirtualTankStoreLayer::confirmBackdrop(int price) {
    if (leaving_)
        return;
    {
        const auto change = GameData::change();
        updateTotalShellLabelWithSubtractShells(price);
        deselect();
        markBought(SlotBackdrop);
        itemThatNotFishAtBackdropDidBuy();
        if (backdropBorder_)
            backdropBorder_->setVisible(false);
        hideIntro();
        saveStoreSlotConfigData();
    }
    if (buyItem_)
        buyItem_->setEnabled(false);
}

void VirtualTankStoreLayer::itemThatNotFishAtBackdropDidBuy() {
    GameData* data = GameData::getInstance();
    std::string list = data->getVirtuakTankHaveBoughtBackdropTypesConfigString();
    if (list.empty())
        list = "0"; // the tank's own backdrop is always owned
    std::vector<int> owned = storeoffers::ownedBackdrops(list);
    // With nothing saved and backdrop_ at 3, the list goes from "0" to "0|3" and owned grows to
    // two. A backdrop already owned is not added again, which keeps the count below right.
    if (std::find(owned.begin(), owned.end(), backdrop_) == owned.end()) {
        list += "|" + std::to_string(backdrop_);
        owned.push_back(backdrop_);
    }
    // The backdrop just bought is also put in use at once, replacing the one shown in the tank so
    // far.
    data->setVirtuakTankCurrentUsingBackdropType(VTBackdropType(backdrop_));
    data->setVirtuakTankHaveBoughtBackdropTypesConfigString(list);
    // With five backdrops owned, the tank's own included, the slot turns to random fish; with four
    // it goes on offering a backdrop.
    data->setVirtualTankStoreBackdropSlotCurrentItemType(owned.size() >= 5 ? BackdropSlotRandomFish
                                                                           : BackdropSlotBackdrop);
}
