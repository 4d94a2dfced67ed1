// The store's shelf: each slot's offer drawn or restored from the day record, shown, and saved back.

#include "game/sandbox/VirtualTankStoreLayer.h"

#include "game/creatures/fish/CarnivoreFish.h"
#include "game/creatures/fish/GubiFish.h"
#include "game/foundation/DeviceLayout.h"
#include "game/foundation/GameData.h"
#include "game/foundation/LumoCommonTool.h"
#include "game/foundation/NameConstants.h"
#include "game/foundation/SpriteWithHue.h"
#include "game/sandbox/VTSlotBgItem.h"
#include "game/sandbox/VTStoreLooks.h"
#include "game/sandbox/VTStoreOffers.h"
#include "game/tank/records/RecordText.h"

#include "engine/platform/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"

#include <algorithm>

using namespace engine;
using namespace storerecord;

namespace {

// Reads the bought-names text afresh at each call, so the slot F draw works from the list as it
// stands at that moment.
std::vector<std::string> boughtNames() {
    return storeoffers::boughtNamedFish(
        GameData::getInstance()->getBoughtPreNameFishesThatSoldAtSlotFConfigString());
}

} // namespace

// Builds the shelf from the day record, one slot at a time, then writes the result back. The slot
// sprites are placed at the menus' positions, so the frames and menus have to be built first.
void VirtualTankStoreLayer::initAllSlotFishesOrItems() {
    StoreDay day = loadStoreDay();
    // Set before any slot is shown, because the draws for slot F, the upgrade slot and the
    // backdrop slot all take the day index.
    dayIndex_ = day.dayIndex;
    showASlotFish(day.parts[SlotA]);
    showBSlotFish(day.parts[SlotB]);
    showCSlotFish(day.parts[SlotC]);
    showDSlotFish(day.parts[SlotD]);
    showESlotFish(day.parts[SlotE]);
    showFSlotFish(day.parts[SlotF]);
    // While the lasting upgrade type is Cookie, the day's text for this slot is dropped, so
    // neither its type nor its sold mark reaches showUpgradeSlotItem.
    if (GameData::getInstance()->getVirtualTankStoreUpgradeSlotCurrentItemType() == UpgradeSlotCookieFish)
        day.parts[SlotUpgrade].clear();
    showUpgradeSlotItem(day.parts[SlotUpgrade]);
    showBackdropSlotItem(day.parts[SlotBackdrop]);
    // Saved even though nothing was bought: slots without a usable part have just drawn new
    // offers, and writing them down lets a later load restore the same ones.
    saveStoreSlotConfigData();
}

// Composes the record from the live layer rather than from the text that was loaded. Sold marks
// come from isSold, which goes by whether the offer sprite is hidden, so each slot must already
// have been shown; the colours, kinds and items come from the fields the show methods filled in.
std::string VirtualTankStoreLayer::storeRecordText() const {
    VTStoreRecord record;
    record.date = LumoCommonTool::getCurrentTime();
    record.parts[SlotA] = records::writeInt(isSold(SlotA));
    record.parts[SlotB] = records::writeInt(isSold(SlotB));
    record.parts[SlotC] = writeValuePart(isSold(SlotC), gubiColor_);
    record.parts[SlotD] = writeValuePart(isSold(SlotD), carnivoreColor_);
    record.parts[SlotE] = writeValuePart(isSold(SlotE), kindE_);
    record.parts[SlotF] = writeFishPart(isSold(SlotF), itemF_);
    record.parts[SlotUpgrade] = writeUpgradePart(isSold(SlotUpgrade), upgradeType_, upgradeItem_);
    record.parts[SlotBackdrop] =
        writeBackdropPart(isSold(SlotBackdrop), backdropType_, backdrop_, backdropItem_);
    return record.write();
}

void VirtualTankStoreLayer::saveStoreSlotConfigData() {
    GameData::getInstance()->saveVirtualTankStoreConfig(storeRecordText());
}

// Records the sprite as the slot's offer and adds it at the centre of the slot's menu, shifted
// right by dx. The pointer is stored before the null check, so a sprite that could not be made
// leaves the slot with no offer instead of an old one.
void VirtualTankStoreLayer::placeOffer(Slot s, Sprite* offer, float dx) {
    SlotParts& slot = slots_[s];
    slot.offer = offer;
    if (!offer)
        return;
    const Vec2 centre = slot.menu ? slot.menu->getPosition() : Vec2();
    offer->setPosition(centre.x + dx, centre.y);
    addChild(offer, 0);
}

void VirtualTankStoreLayer::setPrice(Slot s, int price) {
    if (slots_[s].price)
        slots_[s].price->setString(std::to_string(price));
}

// Hiding the offer is more than looks: isSold reads that visibility, so this call is also what
// makes the next saved record mark the slot as sold. The menu is disabled so the slot can no
// longer be pressed.
void VirtualTankStoreLayer::applySoldLook(Slot s) {
    SlotParts& slot = slots_[s];
    if (slot.offer)
        slot.offer->setVisible(false);
    if (slot.menu)
        slot.menu->setEnabled(false);
    // The show methods that set a price do so before coming here, so the sold state is the last
    // thing applied to the label.
    setLabelOnSoldState(slot.price);
    if (slot.shell)
        slot.shell->setVisible(false);
}

// The offer is fixed, so the day's part carries only a sold flag. A sold fish is still created and
// set swimming, then hidden, which gives isSold a sprite to look at.
void VirtualTankStoreLayer::showASlotFish(const std::string& part) {
    Sprite* offer = Sprite::create();
    placeOffer(SlotA, offer);
    storelooks::swimForever(offer, storelooks::kSwimTag, SMALL_GUBIFISH_NORMAL_SWIMMING, 0.07f, true);
    setPrice(SlotA, storeoffers::kSlotAPrice);
    if (readSoldFlag(part))
        applySoldLook(SlotA);
}

void VirtualTankStoreLayer::showBSlotFish(const std::string& part) {
    Sprite* offer = Sprite::create();
    placeOffer(SlotB, offer);
    storelooks::swimForever(offer, storelooks::kSwimTag, CARNIVORE_FISH_NORMAL_SWIMMING, 0.075f, true);
    setPrice(SlotB, storeoffers::kSlotBPrice);
    if (readSoldFlag(part))
        applySoldLook(SlotB);
}

// Shows a gubi fish in the day's colour. A colour is drawn first and then replaced by the saved
// one if the part can be read, so gubiColor_ holds a value either way and the price below is
// worked out from the final colour.
void VirtualTankStoreLayer::showCSlotFish(const std::string& part) {
    SpriteWithHue* offer = SpriteWithHue::createWithSpriteFrameName("small-gubiFish-normal-swimming-1.png");
    placeOffer(SlotC, offer);
    gubiColor_ = int(Random::instance().next() % GubiColoredFishTypeCount);
    const std::optional<ValuePart> saved = readValuePart(part);
    if (saved)
        gubiColor_ = saved->value;
    setPrice(SlotC, GubiFish::getPriceOfColoredGubiFishWithNoSpecialProperyByType(gubiColor_));
    // A sold fish is hidden, so its colouring is skipped; gubiColor_ still keeps the saved colour
    // for the record written afterwards.
    if (saved && saved->sold)
        applySoldLook(SlotC);
    else
        storelooks::adjustColorGubiFishAppearance(offer, gubiColor_);
}

// Works as slot C does, with the carnivore colours and prices, and with the sprite set 10 to the
// right of the frame's centre.
void VirtualTankStoreLayer::showDSlotFish(const std::string& part) {
    SpriteWithHue* offer = SpriteWithHue::createWithSpriteFrameName("carnivoreFish-normal-swimming-1.png");
    placeOffer(SlotD, offer, 10);
    carnivoreColor_ = int(Random::instance().next() % CarnivoreColoredFishTypeCount);
    const std::optional<ValuePart> saved = readValuePart(part);
    if (saved)
        carnivoreColor_ = saved->value;
    setPrice(SlotD, CarnivoreFish::getColoredCarnivoreFishPriceByType(carnivoreColor_));
    if (saved && saved->sold)
        applySoldLook(SlotD);
    else
        storelooks::adjustColorCarnivoreFishAppearance(offer, carnivoreColor_);
}

// Both the sprite's offset and its animation depend on the kind, so the saved kind has to replace
// the drawn one before the sprite is placed.
void VirtualTankStoreLayer::showESlotFish(const std::string& part) {
    Sprite* offer = Sprite::create();
    kindE_ = storeoffers::drawSlotEKind();
    const std::optional<ValuePart> saved = readValuePart(part);
    if (saved)
        kindE_ = saved->value;
    // A sold slot needs only a hidden sprite and the sold label. kindE_ has already been restored,
    // so saving writes the same kind back.
    if (saved && saved->sold) {
        placeOffer(SlotE, offer);
        applySoldLook(SlotE);
        return;
    }
    placeOffer(SlotE, offer, storelooks::offsetXOf(kindE_));
    setPrice(SlotE, storeoffers::slotEIntroPrice(kindE_).price);
    storelooks::swimForever(offer, storelooks::kSwimTag, storeoffers::swimAnimationOf(kindE_), 0.07f,
                            storelooks::playsBackAndForth(kindE_));
}

// The whole item is drawn or restored, not just a colour: its kind decides the offset, while its
// properties and preset name decide the price. The saved item replaces the draw before any of
// these is read.
void VirtualTankStoreLayer::showFSlotFish(const std::string& part) {
    SpriteWithHue* offer = SpriteWithHue::create();
    itemF_ = storeoffers::drawSlotFItem(false, dayIndex_, boughtNames());
    const std::optional<FishPart> saved = readFishPart(part);
    if (saved)
        itemF_ = saved->item;
    if (saved && saved->sold) {
        placeOffer(SlotF, offer);
        applySoldLook(SlotF);
        return;
    }
    placeOffer(SlotF, offer, storelooks::offsetXOf(itemF_.kind));
    storelooks::configFishThatHasSpecialProperyBy(offer, itemF_);
    setPrice(SlotF, storeoffers::slotFIntroPrice(itemF_.properties, itemF_.preName).price);
}

// Dresses the already placed sprite of the upgrade or backdrop slot as a fish and sets its price.
// The offset is added to the current x, so this may run only once per placed sprite: with an
// offset of 10, a sprite at 100 moves to 110, and a second call would take it to 120.
void VirtualTankStoreLayer::showRandomOffer(Slot s, const SlotFItemStruct& item) {
    // The slot stores a plain Sprite pointer, while the fish look needs the hue-capable type,
    // hence the cast.
    auto* offer = dynamic_cast<SpriteWithHue*>(slots_[s].offer);
    if (!offer)
        return;
    offer->setPositionX(offer->getPositionX() + storelooks::offsetXOf(item.kind));
    storelooks::configFishSpriteAtUpgradeOrBackdropSlotBy(item, offer);
    setPrice(s, storeoffers::randomOfferIntroPrice(item).price);
}

// Settles the type and item from the day's part or the lasting type, then draws the matching
// picture. The fields are set before the sold return, so a sold slot is saved back with the same
// contents.
void VirtualTankStoreLayer::showUpgradeSlotItem(const std::string& part) {
    SpriteWithHue* offer = SpriteWithHue::create();
    placeOffer(SlotUpgrade, offer);
    const int savedType = GameData::getInstance()->getVirtualTankStoreUpgradeSlotCurrentItemType();
    const std::optional<UpgradePart> saved = readUpgradePart(part);
    // A part that would sell again, unsold, what the lasting type has moved past is a fresh one.
    const bool keepSaved = saved && (saved->sold || saved->type >= savedType);
    bool sold = false;
    // With a lasting type of 3, an unsold part of type 3 is kept and an unsold part of type 2 is
    // replaced by a fresh type 3 offer, but a sold part of type 2 is kept so the slot goes on
    // showing as sold.
    if (keepSaved) {
        upgradeType_ = saved->type;
        // The fish item has meaning only for the random fish type; for the others it is reset so
        // that no earlier fish is saved or priced with the slot.
        upgradeItem_ = saved->type == UpgradeSlotRandomFish ? saved->item : SlotFItemStruct{};
        sold = saved->sold;
    } else {
        upgradeType_ = savedType;
        upgradeItem_ = upgradeType_ == UpgradeSlotRandomFish ? storeoffers::drawRandomOffer(dayIndex_)
                                                             : SlotFItemStruct{};
    }
    if (sold) {
        applySoldLook(SlotUpgrade);
        return;
    }
    switch (upgradeType_) {
    case UpgradeSlotBubbulator:
        offer->setSpriteFrame("bubbulator-1.png");
        offer->setScale(0.75f);
        break;
    case UpgradeSlotAlienAttractor:
        offer->setSpriteFrame("AlienAttractor.png");
        offer->setScale(0.75f);
        break;
    case UpgradeSlotLargeFoodUpgrade:
        storelooks::swimForever(offer, storelooks::kPropertiesSwimTag, LARGE_FOOD, 0.035f, true);
        break;
    case UpgradeSlotCookieFish:
        storelooks::swimForever(offer, 210, BEETLEMUNCHER_NORMAL_SWIMMING, 0.045f, true);
        break;
    case UpgradeSlotRandomFish:
        // Returns here because showRandomOffer sets the price itself; the other types share the
        // price line after the switch.
        showRandomOffer(SlotUpgrade, upgradeItem_);
        return;
    default:
        break;
    }
    setPrice(SlotUpgrade, storeoffers::upgradeIntroPrice(upgradeType_, upgradeItem_).price);
}

// Restores or draws the backdrop offer, falling back to a random fish once no backdrop is left to
// sell.
void VirtualTankStoreLayer::showBackdropSlotItem(const std::string& part) {
    SpriteWithHue* offer = SpriteWithHue::create();
    placeOffer(SlotBackdrop, offer);
    const Vec2 centre = slots_[SlotBackdrop].menu ? slots_[SlotBackdrop].menu->getPosition() : Vec2();
    const std::string suffix = foundation::deviceKind() == foundation::DeviceKind::Tablet     ? "-ipad"
                               : foundation::deviceKind() == foundation::DeviceKind::Phone960 ? "-4s"
                                                                                              : "";
    // Made before the sold and fish cases return, and kept hidden at first. Its z order of 2 puts
    // it above the offers, which are added at 0.
    backdropBorder_ =
        SpriteWithHue::createWithSpriteFrameName("backdropSlotSelectedBorder" + suffix + ".png");
    if (backdropBorder_) {
        backdropBorder_->setPosition(centre.x + 4, centre.y - foundation::byDevice(7.5f, 5, 3));
        backdropBorder_->setVisible(false);
        addChild(backdropBorder_, 2);
    }

    GameData* data = GameData::getInstance();
    const std::string owned = data->getVirtuakTankHaveBoughtBackdropTypesConfigString();
    std::optional<BackdropPart> saved = readBackdropPart(part);
    // A part that would sell, unsold, a backdrop already owned (or none) is a fresh one.
    if (saved && !saved->sold && saved->type == BackdropSlotBackdrop) {
        const std::vector<int> have = storeoffers::ownedBackdrops(owned);
        if (saved->backdrop < VTBackdropTypeVirtualTank || saved->backdrop > VTBackdropTypeTank4 ||
            std::find(have.begin(), have.end(), saved->backdrop) != have.end())
            saved.reset();
    }
    // Only a part that passed the check above is restored here. Sold parts skip that check, since
    // a backdrop bought today is owned and must still show as sold.
    bool sold = false;
    if (saved) {
        backdropType_ = saved->type;
        backdrop_ = saved->backdrop;
        backdropItem_ = saved->type == BackdropSlotBackdrop ? SlotFItemStruct{} : saved->item;
        sold = saved->sold;
    } else {
        // Any lasting type other than random fish is treated as a backdrop, so the field ends up
        // with one of two values.
        backdropType_ = data->getVirtualTankStoreBackdropSlotCurrentItemType() == BackdropSlotRandomFish
                            ? BackdropSlotRandomFish
                            : BackdropSlotBackdrop;
        // Drawn even when the slot is to sell fish, and before the item: the result can still turn
        // the type to random fish, and the item draw below depends on the final type.
        backdrop_ = storeoffers::drawBackdrop(owned);
        // Every backdrop owned: the slot sells fish, as the last backdrop's purchase would have made it.
        if (backdrop_ == VTBackdropTypeNoneLeft)
            backdropType_ = BackdropSlotRandomFish;
        backdropItem_ = backdropType_ == BackdropSlotRandomFish ? storeoffers::drawRandomOffer(dayIndex_)
                                                                : SlotFItemStruct{};
    }
    if (sold) {
        applySoldLook(SlotBackdrop);
        return;
    }
    if (backdropType_ != BackdropSlotBackdrop) {
        showRandomOffer(SlotBackdrop, backdropItem_);
        return;
    }
    const std::string thumbnail =
        LumoCommonTool::getThumbnailBackdropFileNameByType(VTBackdropType(backdrop_));
    // With an empty file name the sprite is left as it was created, rather than being given the
    // bare folder path as its texture.
    if (!thumbnail.empty())
        offer->setTextureFile(std::string(BG_FLODER_NAME) + thumbnail);
    setPrice(SlotBackdrop, storeoffers::kBackdropPrice);
}

// Slots A to D have fixed keys, while the others depend on the kind, item and type fields, so the
// answer is right only once the shelf has been shown.
std::string VirtualTankStoreLayer::introKeyOf(Slot s) const {
    switch (s) {
    case SlotA:
        return "NormalGubiFishAtSlotAInVirtualTankStoreIntroduce";
    case SlotB:
    case SlotD:
        return "NormalCarnivoreFishAtSlotAInVirtualTankStoreIntroduce";
    case SlotC:
        return "ColoredGubiFishAtSlotAInVirtualTankStoreIntroduce";
    case SlotE:
        return storeoffers::slotEIntroPrice(kindE_).introKey;
    case SlotF:
        return storeoffers::slotFIntroPrice(itemF_.properties, itemF_.preName).introKey;
    case SlotUpgrade:
        return storeoffers::upgradeIntroPrice(upgradeType_, upgradeItem_).introKey;
    case SlotBackdrop:
        return backdropType_ == BackdropSlotBackdrop
                   ? "backdropIntroduceString"
                   : storeoffers::randomOfferIntroPrice(backdropItem_).introKey;
    default:
        return {};
    }
}
