/*
 * Lays out a mode's picker screen from the back forward: background, title, menu button, subtitle,
 * then the four cards. The mode given to the constructor selects the texts and is passed on to the
 * cards, while the subclass decides which cards are open. Cards report presses to this layer as
 * their delegate, and the subclass answers by calling openPetPicker. Both ways out replace the
 * running scene through a fade.
 */
#include "game/screens/TankPickerBaseLayer.h"

#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/foundation/DeviceLayout.h"
#include "game/foundation/LumoLocalizedStringGetter.h"
#include "game/foundation/SceneRegistry.h"
#include "game/foundation/SpriteWithHue.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/TTTankPickerSprite.h"

using namespace engine;

namespace {

using foundation::byDevice;
using foundation::deviceKind;
using foundation::DeviceKind;
using foundation::isChinese;

constexpr Color4B kTitleColor{254, 199, 0, 255};
constexpr Color4B kOutline{0, 0, 0, 255};

} // namespace

// Must run on a fully constructed object, because it calls isTankOpen, which is pure here and
// answered by the subclass.
bool TankPickerBaseLayer::init() {
    if (!Layer::init())
        return false;
    visibleSize_ = Director::getInstance()->getVisibleSize();
    const float w = visibleSize_.width;
    const float h = visibleSize_.height;
    const bool timeTrial = mode_ == GameTypeTimeTrial;

    const char* bg = deviceKind() == DeviceKind::Tablet     ? "images/timetrial_bg-ipad.jpg"
                     : deviceKind() == DeviceKind::Phone960 ? "images/timetrial_bg-4s.jpg"
                                                            : "images/timetrial_bg.jpg";
    SpriteWithHue* background = SpriteWithHue::create(bg);
    background->setPosition(w / 2, h / 2);
    addChild(background);

    title_ = Label::createWithTTF(
        LumoLocalizedStringGetter::getStringByKey(timeTrial ? "timetrial" : "tiaozhanmoshi"),
        getTTFFontName(), 30);
    title_->setTextColor(kTitleColor);
    title_->enableOutline(kOutline, 1);
    title_->setPosition(w / 2, h - 20);
    addChild(title_);

    menuButton_ = screenparts::menuButton([this](Ref* s) { menuBtnDidPress(s); });
    Menu* topMenu = Menu::create(menuButton_);
    // Takes its height from the title, so the title has to be placed first.
    topMenu->setPosition(w - 150, title_->getPositionY());
    addChild(topMenu);

    subtitle_ = Label::createWithTTF(
        LumoLocalizedStringGetter::getStringByKey(timeTrial ? "timetrialSubtitle" : "challengeModeSubtitle"),
        getTTFFontName(), isChinese() ? 25 : 20);
    subtitle_->setTextColor({255, 255, 255, 255});
    subtitle_->enableOutline(kOutline, 1);
    subtitle_->setPosition(w / 2, h - 65);
    addChild(subtitle_);

    const float scale = deviceKind() == DeviceKind::Phone ? 0.9f : 1.0f;
    // The cards form a two by two grid: indexes 0 and 1 on top, 2 and 3 below, even ones on the
    // left and odd ones on the right.
    for (int i = 0; i < 4; ++i) {
        TTTankPickerSprite* card = TTTankPickerSprite::createWithTankString(kTanks[i], mode_);
        // A card that could not be made is passed over. The others keep their places, since
        // positions follow from the index and not from the cards added so far.
        if (!card)
            continue;
        card->setDelegate(this);
        const Size c = card->getContentSize();
        // The margins are 99 on the left and 103 on the right, measured to the unscaled card's
        // edge. With a card 200 wide on a 640 wide screen the centres are at 199 and 437.
        const float x = i % 2 == 0 ? c.width / 2 + 99 : w - 103 - c.width / 2;
        const float y = i < 2 ? byDevice(400, 250 + c.height / 2, 190 + c.height / 2) : c.height / 2 + 30;
        card->setPosition(x, y);
        card->setScale(scale);
        // The index starts at 0 and tank numbers at 1, so index 1 asks about tank 2. The first
        // card is not asked about and keeps the open state it was made with.
        if (i > 0)
            card->setEnable(isTankOpen(i + 1));
        addChild(card);
    }
    return true;
}

// No list of cards is kept, so the children are searched. The cast passes over the background,
// labels and menus.
TTTankPickerSprite* TankPickerBaseLayer::getCard(const std::string& tank) const {
    for (Node* child : getChildren())
        if (auto* card = dynamic_cast<TTTankPickerSprite*>(child); card && card->getTank() == tank)
            return card;
    return nullptr;
}

void TankPickerBaseLayer::openPetPicker(const char* picker, const std::string& tank) {
    // The tank's name travels as the scene's only argument. If no scene comes back, the current
    // screen simply stays.
    if (Scene* scene = scenes::createScene(picker, {tank}))
        Director::getInstance()->replaceScene(TransitionFade::create(0.35f, scene));
}

void TankPickerBaseLayer::openMainMenu() {
    if (Scene* menu = scenes::createScene(scenes::kMainMenu))
        Director::getInstance()->replaceScene(TransitionFade::create(0.4f, menu));
}
