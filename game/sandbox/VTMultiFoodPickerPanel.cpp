/*
 * Draws a row of picture buttons, one per requested food kind, plus a close button, and passes
 * presses on to a delegate. init first makes the background, whose size becomes the panel's, then
 * fills the row from left to right and centres it. A press plays the click sound and, if a
 * delegate is set, calls it. The panel keeps only a plain pointer to the delegate, so that pointer
 * must be reset before the delegate is destroyed.
 */
#include "game/sandbox/VTMultiFoodPickerPanel.h"

#include "game/creatures/items/Coin.h"
#include "game/creatures/items/FoodKinds.h"
#include "game/foundation/Audio.h"
#include "game/foundation/FlexibleLengthBtn.h"
#include "game/foundation/LumoCommonTool.h"
#include "game/foundation/LumoLocalizedStringGetter.h"
#include "game/foundation/NameConstants.h"
#include "game/foundation/SpriteWithHue.h"

#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr int kFishAnimateTag = 100;
constexpr int kBigFishAnimateTag = 200;

// A swimming fish for the kinds that are fish.
Node* swimmingFish(const char* animation, float frameDelay, int tag, float scale) {
    // Without an action the sprite is still returned, just without a picture, so the caller has a
    // node to add.
    Sprite* fish = Sprite::create();
    if (Action* swim = LumoCommonTool::getRepetForeverAnimate(fish, tag, animation, frameDelay, false))
        fish->runAction(swim);
    fish->setScale(scale);
    return fish;
}

Node* exoticFood(FoodType type) {
    // A kind without an exotic image gets an empty sprite, so no null name is passed on.
    const char* image = foodKind(type).exoticImage;
    return image ? Sprite::createWithSpriteFrameName(image) : Sprite::create();
}

Node* coin(CoinType type, bool rolling) {
    Coin* c = Coin::create(type, false, false);
    if (c && rolling)
        c->startRollOverAnimation();
    return c;
}

// The picture inside a kind's button.
Node* pictureOf(VTFishNeedFoodType type) {
    switch (type) {
    case VTFishNeedFoodTypeGuppies:
        return swimmingFish(SMALL_GUBIFISH_NORMAL_SWIMMING, 0.05f, kFishAnimateTag, 0.85f);
    case VTFishNeedFoodTypeCarnivores:
        return swimmingFish(CARNIVORE_FISH_NORMAL_SWIMMING, 0.04f, kBigFishAnimateTag, 0.5f);
    case VTFishNeedFoodTypeUltravores:
        return swimmingFish(ULTRAVORE_FISH_SWIMMING, 0.04f, kBigFishAnimateTag, 0.2f);
    case VTFishNeedFoodTypeBeetles:
        return coin(CoinTypeGoldenBeetle, true);
    case VTFishNeedFoodTypeIceCream:
        return exoticFood(FoodTypeIceCream);
    case VTFishNeedFoodTypeChicken:
        return exoticFood(FoodTypeChicken);
    case VTFishNeedFoodTypePizza:
        return exoticFood(FoodTypePizza);
    case VTFishNeedFoodTypeStars:
        return coin(CoinTypeStar, false);
    // A value outside the listed kinds has no picture; init then leaves its button bare but still
    // adds it.
    default:
        return nullptr;
    }
}

} // namespace

VTMultiFoodPickerPanel* VTMultiFoodPickerPanel::create(const std::vector<VTFishNeedFoodType>& types) {
    return engine::create<VTMultiFoodPickerPanel>(types);
}

bool VTMultiFoodPickerPanel::init(const std::vector<VTFishNeedFoodType>& types) {
    if (!BaseSprite::init())
        return false;
    auto* bg = SpriteWithHue::createWithSpriteFrameName("VTMultiFoodPickerPanel.png");
    if (!bg)
        return false;
    bg->setHue(kBackgroundHue);
    const Size size = bg->getContentSize();
    setContentSize(size);
    bg->setPosition(size.width / 2, size.height / 2);
    addChild(bg);

    row_ = Node::create();
    float s = 0;
    for (VTFishNeedFoodType type : types) {
        // The kind is captured by value, since the loop variable is gone by the time a press
        // arrives.
        auto* item = MenuItemImage::create("FoodTypePickerNormalBg.png", "FoodTypePickerPressBg.png",
                                           [this, type](Ref*) { foodButtonPressed(type); });
        if (!item)
            return false;
        item->setTag(type);
        // The item sits at the origin of its own menu, so placing the menu places the button.
        // Centres run 67 apart: 23.5, 90.5 and 157.5 for three kinds.
        Menu* menu = Menu::create(item);
        menu->setTag(type);
        menu->setPosition(s + kButtonWidth / 2, kButtonHeight / 2 - 5);
        item->setPosition(0, 0);
        if (Node* picture = pictureOf(type)) {
            const Size box = item->getContentSize();
            picture->setPosition(box.width / 2, box.height / 2);
            item->addChild(picture);
        }
        row_->addChild(menu);
        s += kButtonWidth + kButtonGap;
    }
    // The loop leaves s one gap too far, so the last gap comes off: three kinds give 201 - 20 =
    // 181. An empty list is 0 wide, not -20. This width and the middle anchor are what centre the
    // row.
    row_->setContentSize({types.empty() ? 0 : s - kButtonGap, kButtonHeight});
    row_->setAnchorPoint({0.5f, 0.5f});
    row_->setPosition(size.width / 2, size.height / 2);
    addChild(row_);

    const std::string caption = LumoLocalizedStringGetter::getStringByKey("close");
    auto* close = MenuItemSprite::create(
        FlexibleLengthBtnWithBorderNormalSprite::create(100, caption, {252, 238, 53, 255}, 20),
        FlexibleLengthBtnWithBorderSelectedSprite::create(100, caption, {194, 184, 43, 255}, 20),
        [this](Ref*) { closeButtonPressed(); });
    if (!close)
        return false;
    closeMenu_ = Menu::create(close);
    // x comes from the visible width, not the background's, so a picture of another width does not
    // move the button.
    closeMenu_->setPosition(getVisibleSize().width - 60, size.height / 2 - 5);
    close->setPosition(0, 0);
    addChild(closeMenu_);
    return true;
}

void VTMultiFoodPickerPanel::foodButtonPressed(int type) {
    Audio::getInstace()->playBtnClick();
    if (delegate_)
        delegate_->VTMultiFoodPickerPanelDidSelectedFoodWithType(VTFishNeedFoodType(type));
}

void VTMultiFoodPickerPanel::closeButtonPressed() {
    Audio::getInstace()->playBtnClick();
    if (delegate_)
        delegate_->VTMultiFoodPickerPanelHideBtnDidPress();
}
