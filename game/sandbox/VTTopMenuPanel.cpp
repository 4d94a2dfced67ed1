/*
 * Draws the sandbox's top bar and turns presses on it into delegate calls. One Item value ties
 * everything together: it indexes the layout table and the array of built items, and it travels as
 * the button's tag back to itemPressed. init builds all the items but leaves the delegate null, so
 * the owner sets it after create. The shell label does not follow the balance by itself; the owner
 * asks for a refresh whenever the shells change.
 */
#include "game/sandbox/VTTopMenuPanel.h"

#include "game/foundation/Audio.h"
#include "game/foundation/GameData.h"
#include "game/foundation/LumoLocalizedStringGetter.h"

#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"

#include <string>

using namespace engine;

namespace {

// `x` places the button, its icon and its label alike, in the bar's own coordinates; `labelKey` is
// looked up as a text key and is not itself shown.
struct ItemRow {
    float x;
    const char* icon;
    const char* labelKey;
};

// In the order of VTTopMenuPanel::Item.
constexpr ItemRow kItems[] = {
    {123, "VTTopMenuStoreItem.png", "store"}, {215, "VTTopMenuFishItem.png", "fish"},
    {307, "VTTopMenuPetItem.png", "pets"},    {399, "VTTopMenuTankItem.png", "tank"},
    {492, "VTTopMenuFeedItem.png", "feed"},   {583, "VTTopMenuReturnBackItem.png", "back"},
};
// This checks only the number of rows. Two swapped rows still compile, and each item would then
// carry the other's icon and caption.
static_assert(std::size(kItems) == VTTopMenuPanel::kItemCount);

} // namespace

VTTopMenuPanel* VTTopMenuPanel::create() {
    return engine::create<VTTopMenuPanel>();
}

bool VTTopMenuPanel::init() {
    if (!BaseSprite::init())
        return false;
    SpriteFrame* look = SpriteFrameCache::instance().getSpriteFrameByName("VirtualTankTopMenu.png");
    if (!look)
        return false;
    setSpriteFrame(look);
    const Size size = getContentSize();

    auto* button = MenuItemImage::create("VirtualMenuBtnNormal.png", "VirtualMenuBtnPress.png",
                                         [this](Ref*) { menuButtonPressed(); });
    if (!button)
        return false;
    menuButton_ = Menu::create(button);
    // The menu carries the position and the button sits at its origin, so the two do not add up to
    // a double offset.
    menuButton_->setPosition(720, 65.5f);
    button->setPosition(0, 0);
    addChild(menuButton_);

    shellLabel_ =
        Label::createWithTTF("", getTTFFontName(), 18, {}, TextHAlignment::Right, TextVAlignment::Center);
    // Anchored at its right edge, the number grows to the left as it gains digits and stays 24
    // from the bar's end.
    shellLabel_->setAnchorPoint({1, 0.5f});
    shellLabel_->setPosition(size.width - 24, 27);
    addChild(shellLabel_);
    updateShellCntLabelString();

    delegate_ = nullptr;
    // The slots have to be empty before the loop, because showItem skips a slot that already has a
    // menu.
    items_ = {};
    for (int i = 0; i < kItemCount; ++i)
        showItem(Item(i));
    return true;
}

void VTTopMenuPanel::updateShellCntLabelString() {
    shellLabel_->setString(std::to_string(GameData::getInstance()->getTotalShelles()));
}

void VTTopMenuPanel::showItem(Item item) {
    SubItem& sub = items_[item];
    if (sub.menu)
        return;
    const ItemRow& row = kItems[item];
    const float y = getContentSize().height - 28;
    auto* button = MenuItemImage::create(
        "VirtualTankTopMenuSubItemBtnNormal.png", "VirtualTankTopMenuSubItemBtnPress.png",
        [this](Ref* sender) { itemPressed(Item(static_cast<MenuItem*>(sender)->getTag())); });
    // The slot's menu is still null here, so an item whose button could not be made can be tried
    // again by a later show call.
    if (!button)
        return;
    button->setTag(item);
    sub.menu = Menu::create(button);
    sub.menu->setPosition(row.x, y);
    button->setPosition(0, 0);
    addChild(sub.menu);

    sub.icon = Sprite::createWithSpriteFrameName(row.icon);
    if (sub.icon) {
        sub.icon->setPosition(row.x, y);
        sub.icon->setScale(0.8f);
        addChild(sub.icon);
    }

    sub.label =
        Label::createWithTTF(LumoLocalizedStringGetter::getStringByKey(row.labelKey), getTTFFontName(), 13,
                             {}, TextHAlignment::Center, TextVAlignment::Center);
    sub.label->setTextColor({110, 250, 110, 255});
    sub.label->enableOutline({71, 0, 177, 255});
    sub.label->setPosition(row.x, 23);
    addChild(sub.label);
}

void VTTopMenuPanel::itemPressed(Item item) {
    // The value comes from a cast tag, so it is checked before it chooses a case.
    if (item < 0 || item >= kItemCount)
        return;
    Audio::getInstace()->playBtnClick();
    if (!delegate_)
        return;
    switch (item) {
    case ItemStore:
        delegate_->virtualTankTopMenuPanelStoreItemDidPress();
        break;
    case ItemFish:
        delegate_->virtualTankTopMenuPanelFishesConfigItemDidPress();
        break;
    case ItemPet:
        delegate_->virtualTankTopMenuPanelPetItemDidPress();
        break;
    case ItemTank:
        delegate_->virtualTankTopMenuPanelTankSetupItemDidPress();
        break;
    case ItemFeed:
        delegate_->virtualTankTopMenuPanelFeedItemDidPress();
        break;
    // After the range check only ItemBack is left for this branch. A new item needs its own case,
    // or it would act as the back button.
    default:
        delegate_->virtualTankTopMenuPanelReturnBackBtnDidPress();
        break;
    }
}

void VTTopMenuPanel::menuButtonPressed() {
    if (delegate_)
        delegate_->virtualTankTopMenuPanelTopRightMenuBtnDidPress();
}
