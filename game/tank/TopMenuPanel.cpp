/*
 * Builds the purchase bar's items on demand and turns each tap on them into a money check, a state
 * change and a call on the delegate. Buttons carry a tag, which slotOfTag maps to an index into
 * the shared items array, and the show, hide, reset and press methods all work on that array. The
 * show methods go through buildItem, so an item has no menu, button, icon or label before its
 * first show, and code that reaches for these must check for that. A button calls
 * topMenuItemBtnPress, which reads the tag and the current price members, and then either blinks
 * the warning or carries out the purchase. The price labels hold state as well as text, because
 * the word "MAX" in a label is what marks an item as finished.
 */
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

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

using namespace engine;

namespace {

constexpr const char* kButtonNormal = "menu_item_normal_bg.png";
constexpr const char* kButtonPressed = "menu_item_press_bg.png";
// This text is compared as well as displayed: isMax looks for it in the label. Writing a price
// over it therefore puts the item back on sale as far as isMax can tell.
constexpr const char* kMax = "MAX";
// Icon animations run under this tag so that setFoodTypeIcon can stop the current loop before it
// starts another.
constexpr int kIconAnimateTag = 10;

// The format must take exactly one int. Results longer than 63 characters are cut off, since the
// buffer also holds the terminating zero.
std::string formatted(const char* format, int value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string priceText(int price) {
    return formatted("$%d", price);
}

// The next pellet size after a food type.
const char* foodAnimationAfter(int type) {
    // The bar pictures what the next purchase brings, not what the tank has now. Type 1 gives the
    // medium pellet and type 2 the large one; types of 3 and above fall through to the last name.
    if (type <= 1)
        return MEDIUM_FOOD;
    if (type == 2)
        return LARGE_FOOD;
    return LARGEST_FOOD;
}

// The money stays within these bounds: sums beyond an int would overflow.
constexpr long long kMaxMoney = 2000000000;

// Takes a long long so that the caller can add first and limit afterwards. A sum of 2000000100
// with the money bounds comes back as 2000000000, and the narrowing to int then loses nothing.
int clampTo(long long value, long long lo, long long hi) {
    return int(value < lo ? lo : value > hi ? hi : value);
}

} // namespace

// ---- Item.

bool TopMenuPanel::Item::shown() const {
    // The menu's visibility stands for the whole item. A finished food item or time-trial egg has
    // its menu hidden while its label still reads "MAX", so the queries for those look at the
    // label instead.
    return menu && menu->isVisible();
}

// Sets all parts alike, so showing a finished item this way would also bring back the button or
// picture hidden when it reached "MAX". Callers check isMax first or set the visibility again
// afterwards. The null checks cover items not built yet and the boss egg, which has no label.
void TopMenuPanel::Item::setShown(bool on) {
    if (menu)
        menu->setVisible(on);
    if (icon)
        icon->setVisible(on);
    if (label)
        label->setVisible(on);
}

bool TopMenuPanel::Item::isMax() const {
    return label && label->getString() == kMax;
}

// Returns -1 for a tag that belongs to no item, so callers must test the result before they index
// items with it.
int TopMenuPanel::slotOfTag(int tag) {
    // The bar's items, one row each: the button's tag and the item's slot.
    static constexpr std::pair<int, int> kItems[] = {
        {TopMenuItemTagGuppy, SlotGuppy},
        {TopMenuItemTagBreeder, SlotBreeder},
        {TopMenuItemTagFoodType, SlotFoodType},
        {TopMenuItemTagFoodCount, SlotFoodCount},
        {TopMenuItemTagCarnivore, SlotCarnivore},
        {TopMenuItemTagBlueDrug, SlotBlueDrug},
        {TopMenuItemTagGuppyCruncher, SlotCruncher},
        {TopMenuItemTagStarCatcher, SlotStarCatcher},
        {TopMenuItemTagBeetleMuncher, SlotBeetleMuncher},
        {TopMenuItemTagUltravore, SlotUltravore},
        {TopMenuItemTagWeapon, SlotWeapon},
        {TopMenuItemTagEgg, SlotEgg},
        {TopMenuItemTagBossTankEgg, SlotBossEgg},
    };
    for (const auto& [itemTag, slot] : kItems)
        if (itemTag == tag)
            return slot;
    return -1;
}

// ---- Creation and money.

TopMenuPanel* TopMenuPanel::create() {
    return engine::create<TopMenuPanel>();
}

bool TopMenuPanel::init() {
    if (!Node::init())
        return false;
    visibleSize = Device::instance().getVisibleSize();
    const float h = visibleSize.height;

    auto* listener = EventListenerTouchOneByOne::create();
    // The listener claims each touch by returning true from onTouchBegan, but without swallowing
    // it, so the touch still reaches listeners further down.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](Touch* touch, Event*) { return onTouchBegan(touch); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

    auto* bg = SpriteWithHue::createWithSpriteFrameName("topMenuBg.png");
    if (!bg)
        return false;
    bg->setHue(kBackgroundHue);
    bg->setPosition(visibleSize.width / 2, h - bg->getContentSize().height / 2);
    addChild(bg);
    background = bg;

    auto* menuItem = MenuItemImage::create("menu_btn_normal.png", "menu_btn_press.png",
                                           [this](Ref* sender) { menuBtnPress(sender); });
    menuButtonMenu = Menu::create(menuItem);
    // With the menu at the origin, the button's own position can be given directly in the bar's
    // coordinates. buildItem does the same for the item menus.
    menuButtonMenu->setPosition(0, 0);
    menuItem->setPosition(730, h - 18);
    addChild(menuButtonMenu);
    menuButton = menuItem;

    warningSprite = Sprite::createWithSpriteFrameName("warning_no_enough_money_bg.png");
    warningSprite->setPosition(740, h - 57.5f);
    warningSprite->setVisible(false);
    addChild(warningSprite);

    moneyLabel = Label::createWithTTF(formatted("%d", money), Chs_Systom_FontName, 18, {},
                                      TextHAlignment::Right, TextVAlignment::Center);
    moneyLabel->setTextColor({255, 255, 255, 255});
    moneyLabel->setPosition(740, h - 57.5f);
    addChild(moneyLabel);
    return true;
}

bool TopMenuPanel::onTouchBegan(Touch* /*touch*/) {
    return true;
}

void TopMenuPanel::setBeginMoney(int value) {
    money = value;
    moneyLabel->setString(formatted("%d", money));
}

void TopMenuPanel::changeMoneyAnimatedBy(int delta, int /*steps*/) {
    // The cast widens the addition itself. Adding two ints first could overflow before clampTo
    // ever saw the result.
    money = clampTo((long long)money + delta, -kMaxMoney, kMaxMoney);
    moneyLabel->setString(formatted("%d", money));
    if (delegate)
        delegate->totalMoneyChange(float(money));
}

void TopMenuPanel::binkWarningNotEnoughMoney() {
    Audio::getInstace()->playBuzzerSound();
    // Stops a blink still running from an earlier press. Otherwise the Hide at the end of the old
    // sequence would hide the warning in the middle of the new one.
    warningSprite->stopActionByTag(kWarningBlinkTag);
    warningSprite->setVisible(true);
    // The closing Hide leaves the warning hidden whatever visibility the blink ends on.
    Action* blink = Sequence::create(Blink::create(0.5f, 3), Hide::create());
    blink->setTag(kWarningBlinkTag);
    warningSprite->runAction(blink);
}

// ---- Queries.

bool TopMenuPanel::isGubiFishItemShowOut() const {
    return items[SlotGuppy].shown();
}
bool TopMenuPanel::isBreederFishItemShowOut() const {
    return items[SlotBreeder].shown();
}
bool TopMenuPanel::isUpdateFoodItemShowOut() const {
    // The labels stay while a food item reads "MAX"; the hide operation hides them too.
    return items[SlotFoodType].exists() && items[SlotFoodType].label->isVisible();
}
bool TopMenuPanel::isCarnivoreFishItemShowOut() const {
    return items[SlotCarnivore].shown();
}
bool TopMenuPanel::isBlueDrugItemShowOut() const {
    return items[SlotBlueDrug].shown();
}
bool TopMenuPanel::isGuppyCruncherShouOut() const {
    return items[SlotCruncher].shown();
}
bool TopMenuPanel::isStarCatcherItemShowOut() const {
    return items[SlotStarCatcher].shown();
}
bool TopMenuPanel::isBeetleMuncherItemShouOut() const {
    return items[SlotBeetleMuncher].shown();
}
bool TopMenuPanel::isUltravoreFishItemShouOut() const {
    return items[SlotUltravore].shown();
}
bool TopMenuPanel::isWeaponItemShowOut() const {
    return items[SlotWeapon].exists() && items[SlotWeapon].label->isVisible();
}
bool TopMenuPanel::isEggItemShowOut() const {
    // Both kinds of egg share one slot, and eggKind tells them apart: 0 is the egg bought piece by
    // piece, 1 the time-trial egg. At most one of the two egg queries can be true at a time.
    return eggKind == 0 && items[SlotEgg].shown();
}
bool TopMenuPanel::isTimeTrialEggItemShowOut() const {
    // Asks the label because configTimeTrialUpdateEggNeedMoneyLabelString hides the menu at the
    // top level, while the egg still counts as shown with its "MAX" text.
    return eggKind == 1 && items[SlotEgg].exists() && items[SlotEgg].label->isVisible();
}
bool TopMenuPanel::isAdventureModuleBossTankEggShowout() const {
    return items[SlotBossEgg].shown();
}

// ---- Building.

Label* TopMenuPanel::makePriceLabel(const std::string& text, float x) {
    Label* label = Label::createWithTTF(text, Chs_Systom_FontName, kPriceLabelSize, {},
                                        TextHAlignment::Center, TextVAlignment::Center);
    Color3B c = getTextColor();
    label->setTextColor({c.r, c.g, c.b, 255});
    label->setPosition(x, visibleSize.height - 60.5f);
    addChild(label);
    return label;
}

Vec2 TopMenuPanel::buttonCentre(Slot slot) const {
    const Item& item = items[slot];
    return item.button ? item.button->getPosition() : Vec2{};
}

void TopMenuPanel::buildItem(Slot slot, int tag, float x, float labelX, Node* icon, const std::string& label,
                             bool lowButton) {
    Item& item = items[slot];
    auto* button = MenuItemImage::create(kButtonNormal, kButtonPressed,
                                         [this](Ref* sender) { topMenuItemBtnPress(sender); });
    // The tag is the only thing that tells topMenuItemBtnPress which item was tapped, since the
    // buttons share one callback.
    button->setTag(tag);
    const Size& size = button->getContentSize();
    // x is the button's left edge, while the position set here is its centre. A button 60 wide at
    // x 31 is centred at 61. The top edge lies 4 below the top of the screen, or 5 for a low
    // button.
    button->setPosition(x + size.width / 2, visibleSize.height - (lowButton ? 5 : 4) - size.height / 2);
    item.menu = Menu::create(button);
    item.menu->setPosition(0, 0);
    addChild(item.menu);
    item.button = button;
    if (icon) {
        // The position the icon arrives with serves as an offset from the button's centre. The
        // breeder's icon comes in at (0, -3) and so sits 3 below the centre.
        icon->setPosition(icon->getPosition() + button->getPosition());
        addChild(icon);
        item.icon = icon;
    }
    // A negative labelX means an item without a price label. The boss egg passes -1, so its label
    // stays null.
    if (labelX >= 0)
        item.label = makePriceLabel(label, labelX);
}

Sprite* TopMenuPanel::makeAnimatedIcon(const std::string& animation, float delay, float scale,
                                       bool backAndForth) {
    Sprite* icon = Sprite::createWithSpriteFrameName(animation + "-1.png");
    icon->setScale(scale);
    icon->runAction(foundation::repeatForeverAnimate(icon, kIconAnimateTag, animation, delay, backAndForth));
    return icon;
}

void TopMenuPanel::setPriceText(Label* label, int price) {
    if (label)
        label->setString(priceText(price));
}

void TopMenuPanel::showFishItem(Slot slot, int tag, float x, float labelX, int& priceField, int price,
                                const std::string& animation, float delay, float scale, bool backAndForth,
                                float iconDy) {
    // Shared by the fish items, each passing its own price member by reference. Once the item
    // exists, a call just makes it visible again and ignores the price passed in, so the label and
    // the member keep the values they had.
    Item& item = items[slot];
    if (item.exists()) {
        item.setShown(true);
        return;
    }
    priceField = price;
    Sprite* icon = makeAnimatedIcon(animation, delay, scale, backAndForth);
    icon->setPosition(0, iconDy);
    buildItem(slot, tag, x, labelX, icon, priceText(price));
}

void TopMenuPanel::showGubiFish(int price) {
    // Must be read before showFishItem, which builds a missing item and so makes exists() true in
    // either case. Only an item that was already there still needs the new price, as a fresh one
    // has just been built with it.
    bool existed = items[SlotGuppy].exists();
    showFishItem(SlotGuppy, TopMenuItemTagGuppy, 31, 55, BuyGubiFishNeedMoney, price,
                 "small-gubiFish-normal-swimming", kIconFrameDelay, 1.0f, false, 0);
    if (existed) {
        BuyGubiFishNeedMoney = price;
        setPriceText(items[SlotGuppy].label, price);
    }
}

void TopMenuPanel::showBreederFishItem(int price) {
    showFishItem(SlotBreeder, TopMenuItemTagBreeder, 31, 52, BuyBreederFishNeedMoney, price,
                 "small-normal-breeder-swimming", 0.05f, 0.8f, true, -3);
}

void TopMenuPanel::showCarnivoreFishItem(int price) {
    // The carnivore, the blue drug and the cruncher are all placed at x 229, and the star catcher,
    // the beetle muncher and the ultravore at x 302. Two items from the same group shown together
    // would cover each other.
    showFishItem(SlotCarnivore, TopMenuItemTagCarnivore, 229, 254, BuyCarnivoreNeedMoney, price,
                 "carnivoreFish-normal-swimming", kIconFrameDelay, 0.5f, false, 0);
}

void TopMenuPanel::showBlueDrugItem(int price) {
    Item& item = items[SlotBlueDrug];
    if (item.exists()) {
        item.setShown(true);
        return;
    }
    BuyBlueDrugNeedMoney = price;
    // This icon is a BlueDrug node that swings, not a sprite playing frames, which is why the item
    // does not go through showFishItem.
    BlueDrug* icon = BlueDrug::create();
    icon->setScale(0.75f);
    icon->swing();
    buildItem(SlotBlueDrug, TopMenuItemTagBlueDrug, 229, 254, icon, priceText(price));
}

void TopMenuPanel::showGuppyCruncherItem(int price) {
    showFishItem(SlotCruncher, TopMenuItemTagGuppyCruncher, 229, 254, BuyGuppyCruncherNeedMoney, price,
                 "GuppyCruncher-normal-swimming", kIconFrameDelay, 0.5f, false, 0);
}

void TopMenuPanel::showStarCatcherItem(int price) {
    showFishItem(SlotStarCatcher, TopMenuItemTagStarCatcher, 302, 325, BuyStarCatcherNeedMoney, price,
                 "starcatcher-normal-swimming", kIconFrameDelay, 0.5f, false, 0);
}

void TopMenuPanel::showBeetleMuncherItem(int price) {
    showFishItem(SlotBeetleMuncher, TopMenuItemTagBeetleMuncher, 302, 325, BuyBeetleMuncherFishNeedMoney,
                 price, "BeetleMuncher-normal-swimming", kIconFrameDelay, 0.5f, false, 0);
}

void TopMenuPanel::showUltravoreFishItem(int price) {
    showFishItem(SlotUltravore, TopMenuItemTagUltravore, 302, 325, BuyUltravoreFishNeedMoney, price,
                 "ultravorefish-swimming", kIconFrameDelay, 0.26f, false, 0);
}

void TopMenuPanel::setFoodTypeIcon() {
    Item& item = items[SlotFoodType];
    if (!item.icon)
        return;
    // Without this the old endless animation would keep running beside the new one, and both would
    // set frames on the same sprite.
    item.icon->stopActionByTag(kIconAnimateTag);
    item.icon->runAction(foundation::repeatForeverAnimate(
        item.icon, kIconAnimateTag, foodAnimationAfter(foodType), kIconFrameDelay, false));
}

void TopMenuPanel::showFoodAndUploadFoodCntItem(int type, int countLevel, int countPrice, int typePrice) {
    // Both prices are stored before the check for existing items, so a repeated show updates the
    // members as well as the labels.
    UpdateFoodCountNeedMoney = countPrice;
    UpdateFoodTypeNeedMoney = typePrice;
    Item& typeItem = items[SlotFoodType];
    Item& countItem = items[SlotFoodCount];
    if (typeItem.exists()) {
        for (Item* item : {&typeItem, &countItem}) {
            // A finished item is passed over because setShown would bring back its hidden button
            // and picture, and setPriceText would wipe out the "MAX" that marks it.
            if (item->isMax())
                continue;
            item->setShown(true);
            setPriceText(item->label, item == &typeItem ? typePrice : countPrice);
        }
        return;
    }
    // Limits the type to 3, the finished state: a type of 6 is stored as 3. On a repeated show the
    // type and count level passed in are not used, since purchases have been moving the stored
    // ones.
    foodType = type >= 4 ? 3 : type;
    foodCountLevel = countLevel;

    Sprite* typeIcon =
        Sprite::createWithSpriteFrameName(std::string(foodAnimationAfter(foodType)) + "-1.png");
    buildItem(SlotFoodType, TopMenuItemTagFoodType, 100, 125, typeIcon, priceText(typePrice));
    setFoodTypeIcon();
    // The price label stays visible with "MAX" while the button and picture go.
    // isUpdateFoodItemShowOut relies on that label.
    if (foodType >= 3) {
        typeItem.label->setString(kMax);
        typeItem.menu->setVisible(false);
        typeItem.icon->setVisible(false);
    }

    // The icon of this item is a number label showing the level the next purchase leads to. Level
    // 1 shows "2" and level 9 shows "10"; from level 10 on the number is hidden.
    Label* number =
        Label::createWithBMFont(DigitalLED_Font, formatted("%d", foodCountLevel + 1), TextHAlignment::Center);
    buildItem(SlotFoodCount, TopMenuItemTagFoodCount, 156, 181, number, priceText(countPrice));
    if (foodCountLevel > 9) {
        countItem.label->setString(kMax);
        countItem.menu->setVisible(false);
        countItem.icon->setVisible(false);
    }
}

void TopMenuPanel::setWeaponIcon() {
    Item& item = items[SlotWeapon];
    if (!item.exists())
        return;
    // The cast holds because showWeapon builds this slot with a Sprite as its icon.
    auto* icon = static_cast<Sprite*>(item.icon);
    if (weaponLevel >= 10) {
        item.label->setString(kMax);
        // Unlike a finished food item, the weapon keeps its button on the bar, disabled.
        // resetWeaponItem has to enable it again.
        item.button->setEnabled(false);
        icon->setSpriteFrame(std::string(WEAPON) + "-1.png");
        icon->setVisible(false);
    } else {
        // Shows the level on offer, not the one owned: level 0 uses Weapon-1.png and level 9 uses
        // Weapon-10.png.
        icon->setSpriteFrame(formatted("Weapon-%d.png", weaponLevel + 1));
    }
}

void TopMenuPanel::showWeapon(int price, int level) {
    Item& item = items[SlotWeapon];
    if (item.exists()) {
        if (!item.isMax())
            item.setShown(true);
        return;
    }
    weaponNeedMoney = price;
    weaponLevel = level;
    Sprite* icon = Sprite::createWithSpriteFrameName(std::string(WEAPON) + "-1.png");
    buildItem(SlotWeapon, TopMenuItemTagWeapon, 524, 546, icon, priceText(price), true);
    // Has to follow buildItem, because setWeaponIcon returns at once while the item does not
    // exist. It replaces the first frame with the one for the given level, or turns the item to
    // "MAX" from level 10 on.
    setWeaponIcon();
}

void TopMenuPanel::setEggIcon() {
    Item& item = items[SlotEgg];
    // A missing icon makes the cast give null, so the call then does nothing. eggKind must be set
    // before this runs, as it decides which picture is used.
    if (auto* icon = dynamic_cast<Sprite*>(item.icon))
        icon->setSpriteFrame(eggKind == 1 ? std::string("egg-timetrial.png")
                                          : formatted("egg-%d.png", eggPieces));
}

void TopMenuPanel::showEgg(int price, int pieces) {
    Item& item = items[SlotEgg];
    if (item.exists()) {
        item.setShown(true);
        return;
    }
    eggNeedMoney = price;
    eggPieces = pieces;
    eggKind = 0;
    SpriteWithHue* icon = SpriteWithHue::createWithSpriteFrameName(formatted("egg-%d.png", pieces));
    buildItem(SlotEgg, TopMenuItemTagEgg, 596, 621, icon, priceText(price), true);
}

void TopMenuPanel::showTimeTrialEgg(int level, int max) {
    Item& item = items[SlotEgg];
    if (!item.exists()) {
        // The levels are taken on the first build only. Later shows keep the level reached by
        // purchases.
        timeTrialEggLevel = level;
        timeTrialEggMaxLevel = max;
        Sprite* icon = Sprite::createWithSpriteFrameName("egg-timetrial.png");
        buildItem(SlotEgg, TopMenuItemTagEgg, 596, 621, icon, "", true);
    }
    eggKind = 1;
    item.setShown(true);
    setEggIcon();
    // Comes last because setShown has just made every part visible. This call hides the button and
    // picture again if the egg is already at its top level, and fills in the label that was built
    // empty.
    configTimeTrialUpdateEggNeedMoneyLabelString();
}

int TopMenuPanel::timeTrialEggPrice(int level) {
    // The range is tested before the shift, since shifting by a negative or too large count is
    // undefined. Level 3 gives 100 << 3 = 800, and level 19 gives 52428800, which fits an int.
    return level >= 0 && level <= 19 ? 100 << level : 100;
}

int TopMenuPanel::getTimeTrialUpdateEggNeedMoney() const {
    return timeTrialEggPrice(timeTrialEggLevel);
}

void TopMenuPanel::closeTimeTrialEgg() {
    if (eggKind != 1 || !items[SlotEgg].exists())
        return;
    // Lowering the maximum to the current level is what ends the sale. With level 2 and maximum 5
    // the maximum becomes 2, so the label method no longer finds the level below it. A maximum
    // already lower is left alone.
    timeTrialEggMaxLevel = std::min(timeTrialEggMaxLevel, timeTrialEggLevel);
    configTimeTrialUpdateEggNeedMoneyLabelString();
}

void TopMenuPanel::configTimeTrialUpdateEggNeedMoneyLabelString() {
    Item& item = items[SlotEgg];
    if (!item.exists())
        return;
    // With a maximum of 3, level 2 is still on sale at $400, and the purchase that reaches level 3
    // turns the label to "MAX".
    bool below = timeTrialEggLevel < timeTrialEggMaxLevel;
    item.label->setString(below ? priceText(getTimeTrialUpdateEggNeedMoney()) : std::string(kMax));
    item.menu->setVisible(below);
    item.icon->setVisible(below);
}

void TopMenuPanel::showAdventureModuleBossTankEgg() {
    Item& item = items[SlotBossEgg];
    if (!item.exists()) {
        Sprite* icon = Sprite::createWithSpriteFrameName("egg-3.png");
        buildItem(SlotBossEgg, TopMenuItemTagBossTankEgg, 596, -1, icon, "", true);
        bool chinese = Device::instance().getLanguage() == DeviceLanguage::Chinese;
        bossEggTip = Sprite::create(chinese ? "images/click-here-to-end-level-chs.png"
                                            : "images/click-here-to-end-level-en.png");
        bossEggTip->setPosition(visibleSize.width - 100, visibleSize.height - TOP_MENU_HEIGHT - 25);
        // The tip is a child of the bar but not part of the Item, so setShown does not reach it
        // and it has to be shown and hidden separately.
        addChild(bossEggTip);
    }
    item.setShown(true);
    bossEggTip->setVisible(true);
}

void TopMenuPanel::hideAdventureModuleBossTankEgg() {
    items[SlotBossEgg].setShown(false);
    // Hiding may come before the first show, when the tip has not been created.
    if (bossEggTip)
        bossEggTip->setVisible(false);
}

void TopMenuPanel::showSlot(Slot slot, bool on) {
    items[slot].setShown(on);
}

void TopMenuPanel::hideEgg() {
    showSlot(SlotEgg, false);
}
void TopMenuPanel::hideWeapon() {
    showSlot(SlotWeapon, false);
}
void TopMenuPanel::hideGubiFishItem() {
    showSlot(SlotGuppy, false);
}
void TopMenuPanel::hideFoodAndUploadFoodCntItem() {
    showSlot(SlotFoodType, false);
    showSlot(SlotFoodCount, false);
}
void TopMenuPanel::hideCarnivoreFishItem() {
    showSlot(SlotCarnivore, false);
}
void TopMenuPanel::hideBeetleMuncherItem() {
    showSlot(SlotBeetleMuncher, false);
}
void TopMenuPanel::hideUltravoreFishItem() {
    showSlot(SlotUltravore, false);
}
void TopMenuPanel::hideBreederFishItem() {
    showSlot(SlotBreeder, false);
}
void TopMenuPanel::hideStarCatcherItem() {
    showSlot(SlotStarCatcher, false);
}
void TopMenuPanel::hideBlueDrugItem() {
    showSlot(SlotBlueDrug, false);
}
void TopMenuPanel::hideGuppyCruncherItem() {
    showSlot(SlotCruncher, false);
}

void TopMenuPanel::hideAllItems() {
    // The boss tank egg is not in this list; hideAdventureModuleBossTankEgg hides it together with
    // its tip.
    hideEgg();
    hideFoodAndUploadFoodCntItem();
    hideGubiFishItem();
    hideWeapon();
    hideCarnivoreFishItem();
    hideBlueDrugItem();
    hideStarCatcherItem();
    hideGuppyCruncherItem();
    hideBeetleMuncherItem();
    hideUltravoreFishItem();
    hideBreederFishItem();
}

void TopMenuPanel::resetEggItem() {
    Item& item = items[SlotEgg];
    if (!item.exists())
        return;
    item.setShown(true);
    eggPieces = 1;
    setEggIcon();
    // Only the egg bought in pieces displays eggNeedMoney. The time-trial egg's text is derived
    // from its level.
    if (eggKind == 0)
        setPriceText(item.label, eggNeedMoney);
}

void TopMenuPanel::resetFoodAndUploadFoodCntItem() {
    Item& typeItem = items[SlotFoodType];
    Item& countItem = items[SlotFoodCount];
    if (!typeItem.exists())
        return;
    foodType = 1;
    foodCountLevel = 1;
    // Reads foodType, so it has to come after the assignment above.
    setFoodTypeIcon();
    typeItem.setShown(true);
    countItem.setShown(true);
    // The labels and the prices they stand for go back together.
    UpdateFoodTypeNeedMoney = UpdateFoodTypeTheBeginNeedMoney;
    UpdateFoodCountNeedMoney = UpdateFoodCountTheBeginNeedMoney;
    setPriceText(typeItem.label, UpdateFoodTypeNeedMoney);
    // "2" is the reset level 1 plus one, matching what showFoodAndUploadFoodCntItem displays. The
    // cast holds because that method builds this icon as a Label.
    static_cast<Label*>(countItem.icon)->setString("2");
    setPriceText(countItem.label, UpdateFoodCountNeedMoney);
}

void TopMenuPanel::resetWeaponItem() {
    Item& item = items[SlotWeapon];
    if (!item.exists())
        return;
    weaponLevel = 0;
    item.setShown(true);
    // Also replaces a "MAX" text, so that isMax stops treating the weapon as finished.
    setPriceText(item.label, weaponNeedMoney);
    static_cast<Sprite*>(item.icon)->setSpriteFrame(std::string(WEAPON) + "-1.png");
    item.button->setEnabled(true);
}

void TopMenuPanel::resetAllItems() {
    resetEggItem();
    resetFoodAndUploadFoodCntItem();
    resetWeaponItem();
    setBeginMoney(200);
    GameData::getInstance()->saveMoney(200, gameType);
    isBlueDrugItemSelected = false;
}

void TopMenuPanel::disableAllMenu() {
    for (Item& item : items)
        if (item.button)
            item.button->setEnabled(false);
    menuButton->setEnabled(false);
}

// ---- Presses.

void TopMenuPanel::menuBtnPress(Ref* sender) {
    if (delegate)
        delegate->leftMenuBtnPress(sender);
}

bool TopMenuPanel::pressItemWithTag(int tag) {
    int slot = slotOfTag(tag);
    // A true result says that a button was found and activated, not that the purchase went
    // through; too little money still ends in the warning.
    if (slot < 0 || !items[slot].button)
        return false;
    items[slot].button->activate();
    return true;
}

void TopMenuPanel::topMenuItemBtnPress(Ref* sender) {
    auto* button = dynamic_cast<Node*>(sender);
    if (!button)
        return;
    Audio::getInstace()->playBuySound();
    // Any item press drops the blue drug selection. Only an affordable press on the drug itself
    // sets it again further down.
    isBlueDrugItemSelected = false;
    int tag = button->getTag();

    // The fish items: charge, then tell the delegate.
    struct FishPress {
        int tag;
        int price;
        void (TopMenuPanelDelegate::*call)(Ref*);
    };
    // Built anew on each press because it copies the current prices. Making it static would freeze
    // the prices of the first press.
    const FishPress fishPresses[] = {
        {TopMenuItemTagGuppy, BuyGubiFishNeedMoney, &TopMenuPanelDelegate::addGubiFishBtnDidPress},
        {TopMenuItemTagCarnivore, BuyCarnivoreNeedMoney, &TopMenuPanelDelegate::addCarnivoreFishBtnDidPress},
        {TopMenuItemTagGuppyCruncher, BuyGuppyCruncherNeedMoney,
         &TopMenuPanelDelegate::buyGuppyCruncherItemDidPress},
        {TopMenuItemTagStarCatcher, BuyStarCatcherNeedMoney,
         &TopMenuPanelDelegate::addStarCatcherBtnDidPress},
        {TopMenuItemTagBeetleMuncher, BuyBeetleMuncherFishNeedMoney,
         &TopMenuPanelDelegate::addBeetleMuncherFishItemDidPress},
        {TopMenuItemTagBreeder, BuyBreederFishNeedMoney, &TopMenuPanelDelegate::buyBreederFishItemDidPress},
        {TopMenuItemTagUltravore, BuyUltravoreFishNeedMoney,
         &TopMenuPanelDelegate::buyUltravoreFishItemDidPress},
    };
    for (const FishPress& press : fishPresses) {
        if (press.tag != tag)
            continue;
        // Having exactly the price is enough: 100 money buys a fish for 100 and leaves 0.
        if (money < press.price)
            return binkWarningNotEnoughMoney();
        // Charged before the delegate call, so the delegate finds the remaining money when it
        // asks. The charge happens even when no delegate is set.
        changeMoneyAnimatedBy(-press.price);
        if (delegate)
            (delegate->*press.call)(sender);
        return;
    }

    switch (tag) {
    case TopMenuItemTagFoodType: {
        if (money < UpdateFoodTypeNeedMoney)
            return binkWarningNotEnoughMoney();
        changeMoneyAnimatedBy(-UpdateFoodTypeNeedMoney);
        Item& item = items[SlotFoodType];
        // Type 1 becomes 2 and the next pellet is offered. A press at type 2 takes the other
        // branch, which stores 3 and ends the sale.
        if (foodType < 2) {
            ++foodType;
            setFoodTypeIcon();
        } else {
            item.icon->setVisible(false);
            item.menu->setVisible(false);
            item.label->setString(kMax);
            foodType = 3;
        }
        if (delegate)
            delegate->updateFoodTypeBtnDidPress(sender);
        break;
    }
    case TopMenuItemTagFoodCount: {
        if (money < UpdateFoodCountNeedMoney)
            return binkWarningNotEnoughMoney();
        Item& item = items[SlotFoodCount];
        // Going from 8 to 9 leaves the item on sale showing "10". The press at 9 stores 10 and
        // finishes it.
        if (foodCountLevel < 9) {
            ++foodCountLevel;
            static_cast<Label*>(item.icon)->setString(formatted("%d", foodCountLevel + 1));
        } else {
            item.menu->setVisible(false);
            item.icon->setVisible(false);
            item.label->setString(kMax);
            foodCountLevel = 10;
        }
        changeMoneyAnimatedBy(-UpdateFoodCountNeedMoney);
        if (delegate)
            delegate->updateFoodCountBtnDidPress(sender);
        break;
    }
    case TopMenuItemTagBlueDrug:
        if (money < BuyBlueDrugNeedMoney) {
            isBlueDrugItemSelected = false;
            return binkWarningNotEnoughMoney();
        }
        // The press only selects the drug. No money is taken here, although the player must have
        // the price.
        isBlueDrugItemSelected = true;
        if (delegate)
            delegate->buyBlueDrugItemDidPress(sender);
        break;
    case TopMenuItemTagWeapon:
        if (money < weaponNeedMoney)
            return binkWarningNotEnoughMoney();
        ++weaponLevel;
        // Needs the raised level: the press at level 9 makes it 10, at which point the item turns
        // to "MAX".
        setWeaponIcon();
        changeMoneyAnimatedBy(-weaponNeedMoney);
        if (delegate)
            delegate->updateWeaponTypeBtnDidPress(sender);
        break;
    case TopMenuItemTagEgg:
        if (eggKind == 1) {
            // The price is kept in a local because it depends on the level raised below. At level
            // 2 the charge is 400, while asking again after the increment would give 800.
            int price = getTimeTrialUpdateEggNeedMoney();
            if (money < price)
                return binkWarningNotEnoughMoney();
            ++timeTrialEggLevel;
            configTimeTrialUpdateEggNeedMoneyLabelString();
            changeMoneyAnimatedBy(-price);
            if (delegate)
                delegate->eggTimeTrialUpdateDidPress(sender);
            break;
        }
        if (eggPieces > 3)
            break;
        if (money < eggNeedMoney)
            return binkWarningNotEnoughMoney();
        if (eggPieces == 3) {
            // The completing press needs the money but takes none.
            if (delegate)
                delegate->eggDidUpdateToWholeStatus(sender);
            hideEgg();
            break;
        }
        // This call comes before the count and the money change, so a delegate that reads them
        // here gets the values from before the press.
        if (delegate)
            delegate->eggItemAtTopMenuPanelDidPress();
        ++eggPieces;
        setEggIcon();
        changeMoneyAnimatedBy(-eggNeedMoney);
        break;
    case TopMenuItemTagBossTankEgg:
        // Gone on the press: the tank ends once.
        hideAdventureModuleBossTankEgg();
        if (delegate)
            delegate->adventureBossTankEggItemDidPress(sender);
        break;
    default:
        break;
    }
}

// ---- Pause.

void TopMenuPanel::myPause() {
    pause();
    // The icon animations and the warning blink run on the child nodes, so pausing the bar alone
    // would not cover them.
    for (Node* child : getChildren())
        child->pause();
}

void TopMenuPanel::myResume() {
    resume();
    for (Node* child : getChildren())
        child->resume();
}

// ---- Parts.

Label* TopMenuPanel::getPriceLabel(int tag) const {
    int slot = slotOfTag(tag);
    // Null comes back both for an unknown tag and for an item without a label, so callers need a
    // single check.
    return slot < 0 ? nullptr : items[slot].label;
}

MenuItem* TopMenuPanel::getItemButton(int tag) const {
    int slot = slotOfTag(tag);
    return slot < 0 ? nullptr : items[slot].button;
}

Node* TopMenuPanel::getItemIcon(int tag) const {
    int slot = slotOfTag(tag);
    return slot < 0 ? nullptr : items[slot].icon;
}

Menu* TopMenuPanel::getItemMenu(int tag) const {
    int slot = slotOfTag(tag);
    return slot < 0 ? nullptr : items[slot].menu;
}
