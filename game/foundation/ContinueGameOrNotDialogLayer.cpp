/*
 * Builds a panel with a title, a question and three buttons, and passes every press to one stored
 * callback, which can tell the buttons apart by the sender's tag. The callback runs first; only
 * then does btnDidPress() look at the tag itself, and continue is the one button that closes the
 * dialog from here. After restart or cancel the caller decides what becomes of the layer.
 */
#include "game/foundation/ContinueGameOrNotDialogLayer.h"

#include "engine/director/Director.h"
#include "engine/platform/Device.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Texture2D.h"
#include "game/foundation/Audio.h"
#include "game/foundation/DialogParts.h"
#include "game/foundation/FlexibleLengthBtn.h"
#include "game/foundation/LumoLocalizedStringGetter.h"
#include "game/foundation/SpriteWithHue.h"

using namespace engine;

namespace {

// Both faces get the same width and text, so the button does not change size when pressed.
MenuItemSprite* makeButton(float width, const std::string& key, int tag, MenuItem::Callback press) {
    const std::string text = LumoLocalizedStringGetter::getStringByKey(key);
    MenuItemSprite* item = MenuItemSprite::create(
        FlexibleLengthBtnWithBorderNormalSprite::create(width, text, foundation::kSmallDialogButtonColor, 20),
        FlexibleLengthBtnWithBorderSelectedSprite::create(width, text,
                                                          foundation::kSmallDialogButtonPressedColor, 20),
        std::move(press));
    item->setTag(tag);
    return item;
}

} // namespace

ContinueGameOrNotDialogLayer* ContinueGameOrNotDialogLayer::create() {
    return engine::create<ContinueGameOrNotDialogLayer>();
}

// create() arrives here through the init() without arguments, which passes null.
bool ContinueGameOrNotDialogLayer::init(RenderTexture* /*snapshot*/) {
    if (!Layer::init())
        return false;
    callback_ = nullptr;
    visibleSize_ = Director::getInstance()->getVisibleSize();
    foundation::swallowEveryTouch(this);

    panel_ = SpriteWithHue::create("images/continueOrNotDailogBg.png");
    // The setting belongs to the texture, so it also applies to any other sprite that draws from
    // the same one.
    if (Texture2D* texture = panel_->getTexture())
        texture->setAntiAlias(false);
    panel_->setPosition(visibleSize_.width / 2, visibleSize_.height / 2);
    addChild(panel_);
    const Size ps = panel_->getContentSize();
    bool chinese = Device::instance().getLanguage() == DeviceLanguage::Chinese;

    title_ =
        Label::createWithTTF(LumoLocalizedStringGetter::getStringByKey("continuegame"), getTTFFontName(), 26);
    title_->setTextColor(foundation::kDialogTitleColor);
    title_->enableOutline(foundation::kOutlineColor, 1);
    title_->setPosition(ps.width / 2, ps.height - 76);
    panel_->addChild(title_);
    // Started from init(), so the title is revealed once per dialog and not on each entry.
    foundation::showAfter(title_, 0.25f);

    Label* message = Label::createWithTTF(LumoLocalizedStringGetter::getStringByKey("continuegameOrRestart"),
                                          getTTFFontName(), chinese ? 23 : 20, {}, TextHAlignment::Center);
    message->setMaxLineWidth(350);
    message->enableOutline(foundation::kOutlineColor, 1);
    // With a panel 360 high and a title 30 high, the title's bottom is at 269 and the message's
    // centre at 209. A message 50 high ends at 184, so the first row sits at 124 and cancel at 64.
    float titleBottom = title_->getPositionY() - title_->getContentSize().height / 2;
    message->setPosition(ps.width / 2, titleBottom - 60);
    panel_->addChild(message);

    auto press = [this](Ref* sender) { btnDidPress(sender); };
    MenuItemSprite* cont = makeButton(180, "continue", kContinueTag, press);
    MenuItemSprite* restart = makeButton(180, "restart", kRestartTag, press);
    MenuItemSprite* cancel = makeButton(380, "cancel", kCancelTag, press);
    float messageBottom = message->getPositionY() - message->getContentSize().height / 2;
    float row1 = messageBottom - 60;
    // Half the distance between two buttons 180 wide with a gap of 18, which is 99. The pair spans
    // 378, close to the 380 of the cancel button below.
    float half = (180 + 18) / 2.0f;
    cont->setPosition(ps.width / 2 - half, row1);
    restart->setPosition(ps.width / 2 + half, row1);
    cancel->setPosition(ps.width / 2, row1 - 60);
    menu_ = Menu::create(cont, restart, cancel);
    // With the menu at the panel's origin, the item positions above count directly as panel
    // coordinates.
    menu_->setPosition(0, 0);
    panel_->addChild(menu_);
    return true;
}

void ContinueGameOrNotDialogLayer::btnDidPress(Ref* sender) {
    // The callback may remove the dialog, yet the panel and the menu are still touched afterwards.
    RefPtr<ContinueGameOrNotDialogLayer> keep(this);
    Audio::getInstace()->playBtnClick();
    if (callback_)
        callback_(sender);
    auto* item = dynamic_cast<Node*>(sender);
    if (item && item->getTag() == kContinueTag) {
        // Only the panel hides: the layer keeps swallowing touches until it goes.
        panel_->setVisible(false);
        // Stops another press from reaching the callback during the 0.5 s before the layer leaves.
        menu_->setEnabled(false);
        scheduleOnce(
            [this](float) {
                // Keeps the layer alive to the end of this step, as its parent may hold the last
                // reference.
                RefPtr<ContinueGameOrNotDialogLayer> hold(this);
                removeFromParent();
            },
            0.5f, "ContinueDialogRemoveSelf");
    }
}
