/*
 * Shows the end-of-run dialog and leads from it to the result screen. createSceneOverRunningScene
 * takes a picture of the running scene and passes it through createScene and create to init. There
 * the base dialog is built first and its button then replaced by a localized picture button. A
 * press ends in btnDidPress, whichever of the two menus it comes from.
 */
#include "game/modes/TimeTrialGameTimeUpDialogLayer.h"

#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/platform/FileUtils.h"
#include "game/foundation/Audio.h"
#include "game/foundation/GameTypes.h"
#include "game/foundation/SceneRegistry.h"

using namespace engine;

Scene* TimeTrialGameTimeUpDialogLayer::createScene(RenderTexture* snapshot, const std::string& title,
                                                   const std::string& text) {
    return sceneHolding(create(snapshot, title, text));
}

Scene* TimeTrialGameTimeUpDialogLayer::createSceneOverRunningScene(const std::string& title,
                                                                   const std::string& text) {
    // Stays null when no scene is running or the texture can't be created; the dialog is then
    // built without a picture.
    RenderTexture* snapshot = nullptr;
    if (Scene* running = Director::getInstance()->getRunningScene()) {
        const Size size = Director::getInstance()->getVisibleSize();
        // The casts cut fractions off: a visible width of 1136.5 gives a texture 1136 wide.
        snapshot = RenderTexture::create(int(size.width), int(size.height));
        if (snapshot) {
            snapshot->setPosition(size.width / 2, size.height / 2);
            // The capture has to lie between begin and end, which direct the drawing into the
            // texture.
            snapshot->begin();
            snapshot->capture(running);
            snapshot->end();
        }
    }
    return createScene(snapshot, title, text);
}

TimeTrialGameTimeUpDialogLayer* TimeTrialGameTimeUpDialogLayer::create(RenderTexture* snapshot,
                                                                       const std::string& title,
                                                                       const std::string& text) {
    return engine::create<TimeTrialGameTimeUpDialogLayer>(snapshot, title, text);
}

bool TimeTrialGameTimeUpDialogLayer::init(RenderTexture* snapshot, const std::string& title,
                                          const std::string& text) {
    if (!InfoDialogWithOneBtnLayer::init(snapshot, title, text))
        return false;
    // The base's menu is hidden, not removed. This must follow the base init, since menu_ and
    // panel_ are used from here on.
    menu_->setVisible(false);
    const std::string normal =
        FileUtils::byLanguage("btn-click-for-result-chs-normal.png", "btn-click-for-result-en-normal.png");
    const std::string pressed =
        FileUtils::byLanguage("btn-click-for-result-chs-press.png", "btn-click-for-result-en-press.png");
    resultButton_ =
        MenuItemSprite::create(Sprite::create("images/" + normal), Sprite::create("images/" + pressed),
                               [this](Ref* sender) { btnDidPress(sender); });
    Menu* menu = Menu::create(resultButton_);
    // Lets the button take on the menu's opacity, so they fade together.
    menu->setCascadeOpacityEnabled(true);
    // Measured inside the panel, as the menu becomes its child: centred across, 120 above its
    // lower edge.
    menu->setPosition(panel_->getContentSize().width / 2, 120);
    panel_->addChild(menu);
    return true;
}

void TimeTrialGameTimeUpDialogLayer::btnDidPress(Ref* /*sender*/) {
    Audio::getInstace()->playBtnClick();
    // Arguments travel as strings, hence the enum's way through int and to_string. The scene is
    // built before anything is replaced, so if none comes back the dialog simply stays up.
    Scene* result = scenes::createScene(
        scenes::kBonusResult, {std::to_string(int(GameTypeTimeTrial)), "0", "", "0", "0", "0", "0"});
    if (result)
        Director::getInstance()->replaceScene(TransitionFade::create(0.4f, result));
}
