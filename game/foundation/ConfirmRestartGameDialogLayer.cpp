/*
 * Builds a panel with a localised title, a question and two buttons, animates it on entry and
 * removes itself after a press. init() lays the parts out from the top down, each placed from the
 * measured size of the one above, so a longer translation pushes the menu lower. Both buttons end
 * in btnDidPress(), where the tag decides whether the stored callback runs. The touch listener is
 * held from init() until the first press, and isTakingTouches() reads that.
 */
#include "game/foundation/ConfirmRestartGameDialogLayer.h"

#include "engine/director/Director.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "game/foundation/Audio.h"
#include "game/foundation/DialogParts.h"
#include "game/foundation/LumoLocalizedStringGetter.h"
#include "game/foundation/SpriteWithHue.h"

using namespace engine;

namespace {

// Both the normal and the pressed pictures pass through here, so a button keeps one hue in either
// state.
SpriteWithHue* face(const std::string& frame) {
    SpriteWithHue* s = SpriteWithHue::createWithSpriteFrameName(frame);
    s->setHue(foundation::kDialogButtonHue);
    return s;
}

} // namespace

ConfirmRestartGameDialogLayer* ConfirmRestartGameDialogLayer::create() {
    return engine::create<ConfirmRestartGameDialogLayer>();
}

bool ConfirmRestartGameDialogLayer::init() {
    if (!Layer::init())
        return false;
    callback_ = nullptr;
    visibleSize_ = Director::getInstance()->getVisibleSize();
    listener_.reset(foundation::swallowEveryTouch(this));
    bool chinese = Device::instance().getLanguage() == DeviceLanguage::Chinese;

    panel_ = SpriteWithHue::create("images/ConfirmRestartGameDialogBg.png");
    panel_->setPosition(visibleSize_.width / 2, visibleSize_.height / 2);
    addChild(panel_);
    const Size ps = panel_->getContentSize();

    title_ = Label::createWithTTF(LumoLocalizedStringGetter::getStringByKey("restartLevel"), getTTFFontName(),
                                  chinese ? 26 : 24);
    title_->setTextColor(foundation::kDialogTitleColor);
    title_->enableOutline(foundation::kOutlineColor, 1);
    title_->setPosition(ps.width / 2, ps.height - 45);
    panel_->addChild(title_);

    Label* message = Label::createWithTTF(LumoLocalizedStringGetter::getStringByKey("areYouSureRestartLevel"),
                                          getTTFFontName(), chinese ? 22 : 20, {}, TextHAlignment::Center);
    message->setMaxLineWidth(280);
    message->enableOutline(foundation::kOutlineColor, 1);
    // With a panel 280 high and a title 30 high, the title's bottom is at 220 and the message's
    // centre at 170. A message 44 high then ends at 148, which puts the menu at 93.
    float titleBottom = title_->getPositionY() - title_->getContentSize().height / 2;
    message->setPosition(ps.width / 2, titleBottom - 50);
    panel_->addChild(message);

    // Captures a plain `this`: the items sit below this layer, so a counted reference here would
    // form a cycle that keeps the layer alive.
    auto press = [this](Ref* sender) { btnDidPress(sender); };
    MenuItemSprite* restart = MenuItemSprite::create(
        face(FileUtils::byLanguage("btn-sure-chs-normal.png", "btn-restart-en-normal.png")),
        face(FileUtils::byLanguage("btn-sure-chs-press.png", "btn-restart-en-press.png")), press);
    restart->setTag(kRestartTag);
    MenuItemSprite* cancel = MenuItemSprite::create(
        face(FileUtils::byLanguage("btn-short-cancel-chs-normal.png", "btn-short-cancel-en-normal.png")),
        face(FileUtils::byLanguage("btn-short-cancel-chs-press.png", "btn-short-cancel-en-press.png")),
        press);
    cancel->setTag(kCancelTag);
    menu_ = Menu::create(restart, cancel);
    menu_->alignItemsHorizontallyWithPadding(30);
    float messageBottom = message->getPositionY() - message->getContentSize().height / 2;
    menu_->setPosition(ps.width / 2, messageBottom - 55);
    panel_->addChild(menu_);
    return true;
}

void ConfirmRestartGameDialogLayer::onEnter() {
    Layer::onEnter();
    // Has to be on before popIn() sets the panel's opacity to 0, or the labels and buttons would
    // not fade with it.
    panel_->setCascadeOpacityEnabled(true);
    foundation::showAfter(title_, 0.25f);
    foundation::popIn(panel_, 0.25f, 0.2f, 0.2f);
}

void ConfirmRestartGameDialogLayer::btnDidPress(Ref* sender) {
    // The callback may remove this layer, and members are still used after it returns.
    RefPtr<ConfirmRestartGameDialogLayer> keep(this);
    Audio::getInstace()->playBtnClick();
    auto* item = dynamic_cast<Node*>(sender);
    if (item && item->getTag() == kRestartTag && callback_)
        callback_(sender);
    setVisible(false);
    // Keeps a second tap during the 0.2 s before removal from running the callback again.
    menu_->setEnabled(false);
    if (listener_) {
        Director::getInstance()->getEventDispatcher()->removeEventListener(listener_.get());
        listener_.reset();
    }
    scheduleOnce(
        [this](float) {
            // Leaving the parent may drop the last reference while this step is still running;
            // `hold` delays the destruction to its end.
            RefPtr<ConfirmRestartGameDialogLayer> hold(this);
            removeFromParent();
        },
        0.2f, "ConfirmRestartRemoveSelf");
}
