/*
 * Lays out a static page with a title bar, three pictures and two buttons, choosing Chinese or
 * English artwork once while it is built. Both buttons click and then go through the same fade
 * helper. The menu button names its target directly, while the continue button asks for the saved
 * adventure route.
 */
#include "game/screens/GuideLayer.h"
#include "game/foundation/DeviceLayout.h"

#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/foundation/Audio.h"
#include "game/foundation/LumoCommonTool.h"
#include "game/foundation/LumoLocalizedStringGetter.h"
#include "game/foundation/SceneRegistry.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/StageRoute.h"

using namespace engine;

namespace {

using foundation::isChinese;

// Distance from the top of the screen down to the upper edge of the three pictures.
constexpr float kPictureTopDepth = 239;

// When the registry yields no scene for the name, nothing is replaced and the guide stays on
// screen.
void openWithFade(const std::string& name, const scenes::Args& args) {
    if (Scene* scene = scenes::createScene(name, args))
        Director::getInstance()->replaceScene(TransitionFade::create(GuideLayer::kFade, scene));
}

} // namespace

Scene* GuideLayer::createScene() {
    return scenes::sceneWith(create());
}

GuideLayer* GuideLayer::create() {
    return engine::create<GuideLayer>();
}

bool GuideLayer::init() {
    if (!Layer::init())
        return false;
    visibleSize_ = Director::getInstance()->getVisibleSize();
    const float w = visibleSize_.width;
    const float h = visibleSize_.height;

    Sprite* background = Sprite::create("images/introduce_bg.png");
    background->setPosition(w / 2, h / 2);
    addChild(background);

    Sprite* header = Sprite::createWithSpriteFrameName("petHatchTopTitleBg.png");
    // Half the header's own height below the top edge, which puts the bar flush with the top of
    // the screen.
    const float headerY = h - header->getContentSize().height / 2;
    header->setPosition(w / 2, headerY);
    addChild(header, 1);

    const std::string title =
        LumoCommonTool::withLineBreaks(LumoLocalizedStringGetter::getStringByKey("intro"));
    Label* headerText = screenparts::goldTitle(title);
    headerText->setPosition(w / 2, headerY + 5);
    addChild(headerText, 2);

    menuButton_ = screenparts::menuButton([this](Ref* s) { menuBtnDidPress(s); });
    addChild(screenparts::titleBarMenu(header, menuButton_), 2);

    // Becomes the file name's suffix, as in "images/findMe-en.png" or "images/findMe-chs.png".
    const std::string lang = isChinese() ? "chs" : "en";
    struct Picture {
        const char* name;
        float x;
    };
    for (const Picture& p : {Picture{"findMe", 648}, Picture{"fearMe", 399}, Picture{"feedMe", 149}}) {
        Sprite* picture = Sprite::create("images/" + std::string(p.name) + "-" + lang + ".png");
        // Anchoring at the top middle lines up the upper edges even if the pictures differ in
        // height.
        picture->setAnchorPoint({0.5f, 1});
        picture->setPosition(p.x, h - kPictureTopDepth);
        addChild(picture, 1);
    }

    const std::string face = isChinese() ? "taptocontinueBtnChs" : "taptocontinueBtnEn";
    continueButton_ = MenuItemSprite::create(Sprite::createWithSpriteFrameName(face + "-normal.png"),
                                             Sprite::createWithSpriteFrameName(face + "-press.png"),
                                             [this](Ref* s) { continueBtnDidPress(s); });
    Menu* continueMenu = Menu::create(continueButton_);
    // Half the button's height plus 36 leaves a gap of 36 below it: a button 80 high is centred at
    // 76.
    continueMenu->setPosition(w / 2, continueButton_->getContentSize().height / 2 + 36);
    addChild(continueMenu, 2);
    return true;
}

void GuideLayer::menuBtnDidPress(Ref* /*sender*/) {
    Audio::getInstace()->playBtnClick();
    openWithFade(scenes::kMainMenu, {});
}

void GuideLayer::continueBtnDidPress(Ref* /*sender*/) {
    Audio::getInstace()->playBtnClick();
    // The route is worked out at the press, not when the page is built, so it follows the progress
    // saved at that moment.
    StageRoute route = savedAdventureRoute();
    openWithFade(route.scene, route.args);
}
