/*
 * Builds a dialog with a title, a text and one button over a dimmed snapshot of the screen, and
 * decides what the button does. init lays out the nodes and onEnter starts their appearance, so
 * the title stays hidden until the layer is entered. The base dialog's button either removes the
 * layer or goes to the main menu, while WarningInfoDialogLayer returns to the scene underneath by
 * popping its own. The createScene functions wrap the layer in a scene for callers that need a
 * whole one.
 */
#include "game/foundation/InfoDialogWithOneBtnLayer.h"
#include "game/foundation/DeviceLayout.h"

#include "game/foundation/Audio.h"
#include "game/foundation/DialogParts.h"
#include "game/foundation/LumoLocalizedStringGetter.h"
#include "game/foundation/NameConstants.h"
#include "game/foundation/SceneRegistry.h"

#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"

namespace {

using foundation::isChinese;

} // namespace

engine::Scene* InfoDialogWithOneBtnLayer::createScene(engine::RenderTexture* snapshot,
                                                      const std::string& title, const std::string& text) {
    return sceneHolding(create(snapshot, title, text));
}

InfoDialogWithOneBtnLayer* InfoDialogWithOneBtnLayer::create(engine::RenderTexture* snapshot,
                                                             const std::string& title,
                                                             const std::string& text) {
    return engine::create<InfoDialogWithOneBtnLayer>(snapshot, title, text);
}

// For use without a snapshot: the null first argument selects the three-argument create, and the
// rest of the path is the same.
InfoDialogWithOneBtnLayer* InfoDialogWithOneBtnLayer::create(const std::string& title,
                                                             const std::string& text) {
    return create(nullptr, title, text);
}

bool InfoDialogWithOneBtnLayer::init(engine::RenderTexture* snapshot, const std::string& title,
                                     const std::string& text) {
    if (!Layer::init())
        return false;
    visibleSize_ = engine::Device::instance().getVisibleSize();
    // Half the visible size on both axes, used for the snapshot as well as the panel so that they
    // share a centre.
    const engine::Vec2 centre{visibleSize_.width / 2, visibleSize_.height / 2};
    snapshotSprite_ = foundation::addDimmedSnapshot(this, snapshot, centre);
    foundation::swallowEveryTouch(this);

    panel_ = SpriteWithHue::create("images/continueOrNotDailogBg.png");
    // Lets a change of the panel's opacity reach its children, so the dialog fades as a whole. The
    // menu below needs the same setting to pass it on to the button.
    panel_->setCascadeOpacityEnabled(true);
    panel_->setPosition(centre);
    addChild(panel_);
    const engine::Size panelSize = panel_->getContentSize();

    title_ = engine::Label::createWithTTF(title, getTTFFontName(), 26);
    title_->setTextColor(foundation::kDialogTitleColor);
    title_->enableOutline(foundation::kOutlineColor, 1);
    title_->setPosition(panelSize.width / 2, panelSize.height - 76);
    // Hidden until showAfter in onEnter reveals it.
    title_->setVisible(false);
    panel_->addChild(title_);

    if (isChinese()) {
        // Chinese text gets a fixed box of 380 by 150. The other branch limits only the line width
        // to 380, so there the height follows the number of lines.
        text_ = engine::Label::createWithTTF(text, Chs_Systom_FontName, 23, {380, 150},
                                             engine::TextHAlignment::Center);
    } else {
        text_ = engine::Label::createWithTTF(text, getTTFFontName(), 20, {}, engine::TextHAlignment::Center);
        text_->setMaxLineWidth(380);
    }
    text_->enableOutline(foundation::kOutlineColor, 1);
    // Subtracting half the height takes the title's position as its centre. On a panel of height
    // 400 with a title 30 high, the title sits at 324, its bottom is at 309 and the text is placed
    // at 219. These are panel coordinates, not screen ones.
    float titleBottom = title_->getPositionY() - title_->getContentSize().height / 2;
    text_->setPosition(panelSize.width / 2, titleBottom - 90);
    panel_->addChild(text_);

    const std::string normal = engine::FileUtils::byLanguage("btn-longer-continue-border-chs-normal.png",
                                                             "btn-longer-continue-border-en-normal.png");
    const std::string pressed = engine::FileUtils::byLanguage("btn-longer-continue-border-chs-press.png",
                                                              "btn-longer-continue-border-en-press.png");
    SpriteWithHue* normalFace = SpriteWithHue::create("images/" + normal);
    SpriteWithHue* pressedFace = SpriteWithHue::create("images/" + pressed);
    // Both faces get the same hue, or the button would change colour while pressed.
    normalFace->setHue(foundation::kDialogButtonHue);
    pressedFace->setHue(foundation::kDialogButtonHue);
    engine::MenuItemSprite* button = engine::MenuItemSprite::create(
        normalFace, pressedFace, [this](engine::Ref* sender) { onButtonPress(sender); });
    menu_ = engine::Menu::create(button);
    menu_->setCascadeOpacityEnabled(true);
    menu_->setPosition(panelSize.width / 2, 120);
    panel_->addChild(menu_);
    return true;
}

void InfoDialogWithOneBtnLayer::onEnter() {
    Layer::onEnter();
    // The same 0.25 goes to showAfter and popIn, so a change to the timing of one should be
    // matched in the other.
    foundation::showAfter(title_, 0.25f);
    foundation::popIn(panel_, 0.25f, 0.2f, 0.2f);
}

void InfoDialogWithOneBtnLayer::onButtonPress(engine::Ref* /*sender*/) {
    Audio::getInstace()->playBtnClick();
    if (removeOnPress_) {
        // Removal may release the last reference to this layer, so the method returns at once and
        // touches no member afterwards.
        removeFromParent();
        return;
    }
    // If no main menu scene can be created, the dialog stays where it is.
    if (engine::Scene* menu = scenes::createScene(scenes::kMainMenu))
        engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(0.3f, menu));
}

engine::Scene* WarningInfoDialogLayer::createScene(engine::RenderTexture* snapshot, const std::string& title,
                                                   const std::string& text) {
    // Repeated from the base class because create is static: the base version would build an
    // InfoDialogWithOneBtnLayer, whose button behaves differently.
    return sceneHolding(create(snapshot, title, text));
}

WarningInfoDialogLayer* WarningInfoDialogLayer::create(engine::RenderTexture* snapshot,
                                                       const std::string& title, const std::string& text) {
    return engine::create<WarningInfoDialogLayer>(snapshot, title, text);
}

void WarningInfoDialogLayer::onButtonPress(engine::Ref* /*sender*/) {
    Audio::getInstace()->playBtnClick();
    if (snapshotSprite_) {
        snapshotSprite_->removeFromParent();
        // Cleared because the parent may have held the last reference, which would leave the
        // pointer dangling.
        snapshotSprite_ = nullptr;
    }
    // Requires that this scene was pushed on top of the one to return to, not put in its place.
    engine::Director::getInstance()->popScene();
}
