/*
 * Builds a panel with a title, a message and two picture buttons, animates it on entry and takes
 * it down in two steps after a press. Both buttons report to buttonPressed(), which tells them
 * apart by tag. The yes callback is read at the moment of the press, so it can be stored at any
 * time before that.
 */
#include "game/foundation/ConfirmDialogWithYesNoBtnLayer.h"
#include "game/foundation/DeviceLayout.h"

#include "game/foundation/Audio.h"
#include "game/foundation/DialogParts.h"
#include "game/foundation/LumoLocalizedStringGetter.h"

#include "engine/director/Director.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"

namespace {

using foundation::isChinese;

} // namespace

ConfirmDialogWithYesNoBtnLayer* ConfirmDialogWithYesNoBtnLayer::create(const std::string& title,
                                                                       const std::string& message) {
    return engine::create<ConfirmDialogWithYesNoBtnLayer>(title, message);
}

bool ConfirmDialogWithYesNoBtnLayer::init(const std::string& title, const std::string& message) {
    if (!Layer::init())
        return false;
    visibleSize_ = engine::Device::instance().getVisibleSize();
    // Kept so that dropListener() can unregister this very listener while the layer itself stays
    // in the tree.
    listener_.reset(foundation::swallowEveryTouch(this));

    panel_ = engine::Sprite::create("images/ConfirmRestartGameDialogBg.png");
    // popIn() fades the panel alone; without the cascade its labels and buttons would stand at
    // full opacity from the start.
    panel_->setCascadeOpacityEnabled(true);
    panel_->setPosition(visibleSize_.width / 2, visibleSize_.height / 2);
    addChild(panel_);
    // Everything below is a child of the panel, so positions are measured in the panel's own space
    // and not the screen's.
    const engine::Size panelSize = panel_->getContentSize();

    title_ = engine::Label::createWithTTF(title, getTTFFontName(), isChinese() ? 26 : 24);
    title_->setTextColor(foundation::kDialogTitleColor);
    title_->enableOutline(foundation::kOutlineColor, 1);
    title_->setPosition(panelSize.width / 2, panelSize.height - 45);
    // Hidden until showAfter() reveals it once the layer has entered.
    title_->setVisible(false);
    panel_->addChild(title_);

    engine::Label* text =
        engine::Label::createWithTTF(message, getTTFFontName(), 20, {}, engine::TextHAlignment::Center);
    text->setMaxLineWidth(280);
    text->enableOutline(foundation::kOutlineColor, 1);
    // Anchored at its top edge, so a message that wraps into more lines grows downwards and never
    // up into the title.
    text->setAnchorPoint({0.5f, 1});
    // With a panel 300 high and a title 30 high, the title's centre is at 255, its bottom at 240
    // and the message's top at 210.
    float titleBottom = title_->getPositionY() - title_->getContentSize().height / 2;
    text->setPosition(panelSize.width / 2, titleBottom - 30);
    panel_->addChild(text);

    auto press = [this](engine::Ref* sender) { buttonPressed(sender); };
    const std::string yesNormal =
        engine::FileUtils::byLanguage("btn-yes-chs-normal.png", "btn-yes-en-normal.png");
    const std::string yesPress =
        engine::FileUtils::byLanguage("btn-yes-chs-press.png", "btn-yes-en-press.png");
    const std::string noNormal =
        engine::FileUtils::byLanguage("btn-no-chs-normal.png", "btn-no-en-normal.png");
    const std::string noPress = engine::FileUtils::byLanguage("btn-yes-no-press.png", "btn-no-en-press.png");
    engine::MenuItemSprite* yes = engine::MenuItemSprite::create(
        engine::Sprite::create("images/" + yesNormal), engine::Sprite::create("images/" + yesPress), press);
    engine::MenuItemSprite* no = engine::MenuItemSprite::create(
        engine::Sprite::create("images/" + noNormal), engine::Sprite::create("images/" + noPress), press);
    yes->setTag(kYesTag);
    no->setTag(kNoTag);
    menu_ = engine::Menu::create(yes, no);
    menu_->alignItemsHorizontallyWithPadding(30);
    menu_->setPosition(panelSize.width / 2, 85);
    panel_->addChild(menu_);
    return true;
}

void ConfirmDialogWithYesNoBtnLayer::onEnter() {
    Layer::onEnter();
    // The title appears at 0.25 s, just as the panel's first growth step ends.
    foundation::showAfter(title_, 0.25f);
    foundation::popIn(panel_, 0.25f, 0.2f, 0.2f);
}

void ConfirmDialogWithYesNoBtnLayer::dropListener() {
    if (listener_) {
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(listener_.get());
        listener_.reset();
    }
}

void ConfirmDialogWithYesNoBtnLayer::buttonPressed(engine::Ref* sender) {
    engine::RefPtr<ConfirmDialogWithYesNoBtnLayer> keep(this); // the callback may remove the dialog
    Audio::getInstace()->playBtnClick();
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (item && item->getTag() == kYesTag && yesCallback_)
        yesCallback_(sender);
    // This still runs inside the pressed item's own callback, so the items are not destroyed here.
    // The layer hides and lets touches through at once, and the children go in the scheduled step.
    setVisible(false);
    dropListener();
    scheduleOnce([this](float) { removeAllChildren(); }, 0.2f, "ConfirmDialogRemoveChildren");
}
