/*
 * Builds a panel in the middle of the screen with a title, a text and one or two buttons, and
 * reports presses to its owner. Both buttons share one handler and are told apart by their tag,
 * which buttonPressed passes on through pressCallback.
 */
#include "game/foundation/SmallInfoDialogLayer.h"

#include "game/foundation/Audio.h"
#include "game/foundation/DialogParts.h"
#include "game/foundation/FlexibleLengthBtn.h"
#include "game/foundation/LumoLocalizedStringGetter.h"

#include "engine/platform/Device.h"

namespace {

// The normal and pressed faces get the same width and caption and differ in class and colour, so
// the button keeps its width when pressed. The tag is what the owner receives later.
engine::MenuItemSprite* makeButton(float width, const std::string& caption, int tag,
                                   engine::MenuItem::Callback callback) {
    engine::MenuItemSprite* item =
        engine::MenuItemSprite::create(FlexibleLengthBtnWithBorderNormalSprite::create(
                                           width, caption, foundation::kSmallDialogButtonColor, 20),
                                       FlexibleLengthBtnWithBorderSelectedSprite::create(
                                           width, caption, foundation::kSmallDialogButtonPressedColor, 20),
                                       std::move(callback));
    if (item)
        item->setTag(tag);
    return item;
}

} // namespace

SmallInfoDialogLayer* SmallInfoDialogLayer::create(const std::string& title, const std::string& text,
                                                   const std::string& firstCaption,
                                                   const std::string& secondCaption) {
    return engine::create<SmallInfoDialogLayer>(title, text, firstCaption, secondCaption);
}

bool SmallInfoDialogLayer::init(const std::string& title, const std::string& text,
                                const std::string& firstCaption, const std::string& secondCaption) {
    if (!Layer::init())
        return false;
    visibleSize_ = engine::Device::instance().getVisibleSize();
    foundation::swallowEveryTouch(this);

    panel_ = engine::Sprite::create("images/SmallInfoDialogBg.png");
    // Lets a change of the panel's opacity reach the title, text and buttons, which are its
    // children.
    panel_->setCascadeOpacityEnabled(true);
    panel_->setPosition(visibleSize_.width / 2, visibleSize_.height / 2);
    addChild(panel_);
    const engine::Size panelSize = panel_->getContentSize();

    engine::Label* titleLabel = engine::Label::createWithTTF(title, getTTFFontName(), 22);
    titleLabel->setTextColor(foundation::kSmallDialogTitleColor);
    titleLabel->enableOutline(foundation::kOutlineColor, 1);
    titleLabel->setPosition(panelSize.width / 2, panelSize.height - 35);
    panel_->addChild(titleLabel);

    // Chinese text is set at 20 instead of 18, in the same 333 by 85 box.
    bool chinese = engine::Device::instance().getLanguage() == engine::DeviceLanguage::Chinese;
    engine::Label* textLabel =
        engine::Label::createWithTTF(text, getTTFFontName(), chinese ? 20 : 18, {333, 85},
                                     engine::TextHAlignment::Center, engine::TextVAlignment::Center);
    textLabel->enableOutline(foundation::kOutlineColor, 1);
    textLabel->setPosition(panelSize.width / 2, panelSize.height / 2 + 17);
    panel_->addChild(textLabel);

    // pressCallback is read at the time of a press and not captured here, so the owner can set it
    // after create returns.
    auto press = [this](engine::Ref* sender) { buttonPressed(sender); };
    bool two = !secondCaption.empty();
    // Two buttons of 140 with a padding of 30 take 310 across; a single button is 210 wide.
    float width = two ? 140 : 210;
    menu_ = engine::Menu::create(makeButton(width, firstCaption, 0, press),
                                 two ? makeButton(width, secondCaption, 1, press) : nullptr);
    menu_->alignItemsHorizontallyWithPadding(30);
    menu_->setPosition(panelSize.width / 2, 60);
    panel_->addChild(menu_);
    return true;
}

// The pop-in belongs to entering and not to init, so it plays again if the dialog enters a scene
// again.
void SmallInfoDialogLayer::onEnter() {
    Layer::onEnter();
    foundation::popIn(panel_, 0.2f, 0.15f, 0.15f);
}

void SmallInfoDialogLayer::buttonPressed(engine::Ref* sender) {
    Audio::getInstace()->playBtnClick();
    // The click sound plays for any sender, but only a Node has a tag to report.
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (item && pressCallback) {
        auto callback = pressCallback; // the owner may remove the dialog inside
        callback(item->getTag());
    }
}
