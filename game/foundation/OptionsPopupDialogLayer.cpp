/*
 * Builds the options dialog, with music and sound boxes and two buttons, and stores and applies
 * what the player ticks. It can run as its own scene over a dimmed snapshot of the previous
 * screen, or as a layer added to a running one, and the snapshot sprite tells the two cases apart
 * on closing. init() lays everything out with the panel fully transparent, and onEnter() then pops
 * it in. A tap on a box flips the box first, and the state it returns is what gets saved.
 */
#include "game/foundation/OptionsPopupDialogLayer.h"
#include "game/foundation/DeviceLayout.h"

#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/platform/Device.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "game/foundation/Audio.h"
#include "game/foundation/DialogParts.h"
#include "game/foundation/GameData.h"
#include "game/foundation/LumoLocalizedStringGetter.h"
#include "game/foundation/MyCheckBox.h"
#include "game/foundation/SceneRegistry.h"
#include "game/foundation/SpriteWithHue.h"

using namespace engine;

namespace {

using foundation::isChinese;

// Gives each button picture the hue shared by the dialog buttons, so normal and pressed faces
// match.
SpriteWithHue* face(const std::string& frame) {
    SpriteWithHue* s = SpriteWithHue::createWithSpriteFrameName(frame);
    s->setHue(foundation::kDialogButtonHue);
    return s;
}

} // namespace

OptionsPopupDialogLayer* OptionsPopupDialogLayer::create() {
    return engine::create<OptionsPopupDialogLayer>();
}

Scene* OptionsPopupDialogLayer::createScene(RenderTexture* snapshot, GameType type) {
    OptionsPopupDialogLayer* layer = engine::create<OptionsPopupDialogLayer>(snapshot);
    if (!layer)
        return nullptr;
    // Set after creation because init() resets gameType_ to kNoTank; an earlier value would be
    // lost.
    layer->gameType_ = int(type);
    return scenes::sceneWith(layer);
}

bool OptionsPopupDialogLayer::init(RenderTexture* snapshot) {
    if (!Layer::init())
        return false;
    gameType_ = kNoTank;
    visibleSize_ = Director::getInstance()->getVisibleSize();
    const Vec2 centre{visibleSize_.width / 2, visibleSize_.height / 2};
    if (snapshot && snapshot->getSprite())
        snapshot_.reset(snapshot);
    snapshotSprite_ = foundation::addDimmedSnapshot(this, snapshot, centre);
    foundation::swallowEveryTouch(this);

    panel_ = SpriteWithHue::create("images/options-dailog-bg.png");
    panel_->setPosition(centre);
    addChild(panel_);
    const Size ps = panel_->getContentSize();

    const std::string titleText = LumoLocalizedStringGetter::getStringByKey("options");
    Label* title = nullptr;
    if (isChinese()) {
        title = Label::createWithBMFont(getChsBMFont(), titleText);
        title->setScale(0.85f);
        title->setPosition(ps.width / 2, ps.height - 50);
    } else {
        title = Label::createWithTTF(titleText, getTTFFontName(), 26);
        title->setPosition(ps.width / 2, ps.height - 60);
    }
    title->setTextColor(foundation::kDialogTitleColor);
    title->enableShadow({0, 0, 0, 255}, {2, -2}, 0);
    panel_->addChild(title);
    foundation::showAfter(title, 0.25f);
    title_ = title;

    GameData* data = GameData::getInstance();
    // The box starts from the saved setting, so the first tap flips what the player last chose.
    musicBox_ =
        MyCheckBox::create("unCheckButton.png", "checkButton.png",
                           LumoLocalizedStringGetter::getStringByKey("music"), data->getMusicConfig());
    musicItem_ = MenuItemSprite::create(musicBox_, nullptr, [this](Ref* s) { musicCheckboxPress(s); });
    musicItem_->setAnchorPoint({0, 0.5f});
    musicItem_->setPosition(95, ps.height - 120);
    Menu* musicMenu = Menu::create(musicItem_);
    musicMenu->setPosition(0, 0);
    panel_->addChild(musicMenu);

    soundBox_ =
        MyCheckBox::create("unCheckButton.png", "checkButton.png",
                           LumoLocalizedStringGetter::getStringByKey("sound"), data->getSoundConfig());
    soundItem_ = MenuItemSprite::create(soundBox_, nullptr, [this](Ref* s) { soundCheckboxPress(s); });
    soundItem_->setAnchorPoint({0, 0.5f});
    // The anchor's x is 0, so this is the left edge. With a panel 500 wide and an item 120 wide, x
    // is 300 and the right edge at 420 leaves 80 free.
    soundItem_->setPosition(ps.width - soundItem_->getContentSize().width - 80, ps.height - 120);
    Menu* soundMenu = Menu::create(soundItem_);
    soundMenu->setPosition(0, 0);
    panel_->addChild(soundMenu);

    auto press = [this](Ref* s) { btnDidPress(s); };
    backItem_ = MenuItemSprite::create(
        face(isChinese() ? "backToMainMenuChsBtnNormal.png" : "backToMainMenuEnBtnNormal.png"),
        face(isChinese() ? "backToMainMenuChsBtnPress.png" : "backToMainMenuEnBtnPress.png"), press);
    backItem_->setTag(kBackToMenuTag);
    okItem_ = MenuItemSprite::create(face("okBtnNormal.png"), face("okBtnPress.png"), press);
    okItem_->setTag(kOkTag);
    Menu* buttons = Menu::create(backItem_, okItem_);
    buttons->alignItemsVerticallyWithPadding(35);
    buttons->setPosition(ps.width / 2, 150);
    panel_->addChild(buttons);

    // Opacity must cascade, or the labels and buttons would show while the panel itself is still
    // at 0.
    panel_->setCascadeOpacityEnabled(true);
    panel_->setOpacity(0);
    return true;
}

void OptionsPopupDialogLayer::onEnter() {
    Layer::onEnter();
    foundation::popIn(panel_, 0.25f, 0.2f, 0.2f);
}

// The buttons were already aligned in init(), so OK keeps its place and a gap remains above it.
void OptionsPopupDialogLayer::hideBackToMainMenuBtn() {
    backItem_->setVisible(false);
    backItem_->setEnabled(false);
}

// click() has already swapped the faces when it returns, so the box, the saved value and the music
// all follow the same new state.
void OptionsPopupDialogLayer::musicCheckboxPress(Ref* /*sender*/) {
    bool on = musicBox_->click();
    GameData::getInstance()->saveMusicConfig(on);
    if (on)
        Audio::getInstace()->resumeBgMusic();
    else
        Audio::getInstace()->pauseBgMusic();
}

void OptionsPopupDialogLayer::soundCheckboxPress(Ref* /*sender*/) {
    bool on = soundBox_->click();
    GameData::getInstance()->saveSoundConfig(on);
    Audio::getInstace()->playBtnClick();
}

void OptionsPopupDialogLayer::btnDidPress(Ref* sender) {
    // Leaving the scene or parent can drop the last reference to this layer; keep holds it until
    // the method returns.
    RefPtr<OptionsPopupDialogLayer> keep(this);
    Audio::getInstace()->playBtnClick();
    auto* item = dynamic_cast<Node*>(sender);
    // A sender that is no Node gets -1, so it matches neither button unless a tag has that value.
    int tag = item ? item->getTag() : -1;
    Director* director = Director::getInstance();
    if (tag == kBackToMenuTag) {
        director->popScene();
        // The dialog's scene is popped first, so the fade replaces the scene beneath it. If no
        // menu scene is created, only the pop happens.
        if (Scene* menu = scenes::createScene(scenes::kMainMenu))
            director->replaceScene(TransitionFade::create(0.3f, menu));
    } else if (tag == kOkTag) {
        if (snapshotSprite_) {
            snapshotSprite_->removeFromParent();
            // Cleared so that a later press does not use the removed sprite or pop a second scene.
            snapshotSprite_ = nullptr;
            director->popScene();
        } else {
            removeFromParent();
        }
    }
}
