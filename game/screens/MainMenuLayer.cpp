/*
 * Builds the main menu around a board at the right of the screen, and sends each button press to
 * another scene or to a dialog. The mode buttons, their captions and the lower rows are placed
 * relative to the board, so init() makes it before them. Presses of the mode buttons pass through
 * modeButton() to a member handler, which picks a scene name and hands it to openScene(). Time
 * trial and challenge are gated by progress in GameData and show a message until they open. A
 * timer set in init() sends up bubbles for as long as the layer runs.
 */
#include "game/screens/MainMenuLayer.h"
#include "game/foundation/DeviceLayout.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/platform/Device.h"
#include "engine/platform/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "game/foundation/Audio.h"
#include "game/foundation/BtnSprite.h"
#include "game/foundation/GameData.h"
#include "game/foundation/InfoDialogWithOneBtnLayer.h"
#include "game/foundation/LumoLocalizedStringGetter.h"
#include "game/foundation/NameConstants.h"
#include "game/foundation/OptionsPopupDialogLayer.h"
#include "game/foundation/SceneRegistry.h"
#include "game/foundation/SpriteWithHue.h"
#include "game/screens/StageRoute.h"

#include <cstdio>

using namespace engine;

namespace {

// Lives outside the layer, so it survives each menu that is opened and closed. It is never reset
// here, which limits the smoke to the first menu of a run.
bool gSmokeShown = false;

constexpr Color4B kTitleColor{254, 199, 0, 255};
constexpr Color4B kSecondColor{255, 255, 255, 180};

using foundation::isChinese;

uint32_t nextDraw() {
    return Random::instance().next();
}

// Each search starts again from the front, so a match formed by joining the text on both sides of
// an erased piece is removed too. The piece to remove must not be empty, because an empty one is
// found at every pass and the loop would not end.
std::string removeAll(std::string text, const std::string& what) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what))
        text.erase(at, what.size());
    return text;
}

} // namespace

bool MainMenuLayer::hasShownSmoke() {
    return gSmokeShown;
}

Scene* MainMenuLayer::createScene() {
    Scene* scene = Scene::create();
    MainMenuLayer* layer = create();
    if (scene && layer)
        scene->addChild(layer);
    return scene;
}

MainMenuLayer* MainMenuLayer::create() {
    return engine::create<MainMenuLayer>();
}

bool MainMenuLayer::init() {
    if (!Layer::init())
        return false;
    visibleSize_ = Director::getInstance()->getVisibleSize();
    const float w = visibleSize_.width;
    const float h = visibleSize_.height;
    const Device& device = Device::instance();
    std::string bg = device.getDeviceClass() == DeviceClass::Tablet ? "mainviewBg-ipad.jpg"
                     : device.getDeviceClass() == DeviceClass::Phone && device.getFrameSize().width == 960
                         ? "mainviewBg-4s.jpg"
                         : "mainviewBg.jpg";
    background_ = Sprite::create("images/" + bg);
    background_->setPosition(w / 2, h / 2);
    addChild(background_);

    board_ = SpriteWithHue::create("images/menuBg.png");
    Size bs = board_->getContentSize();
    // Leaves 10 between the board's right edge and the screen's: with a width of 960 and a board
    // 300 wide, the centre is at 800 and the edge at 950.
    board_->setPosition(w - bs.width / 2 - 10, h / 2);
    addChild(board_, 1);

    // These four read board_'s position, so they can run only after the board has been created and
    // placed.
    createAdventureGameModeMenu();
    createTimeTrialGameModeMenu();
    createChallengeGameModeMenu();
    craeteVirtualTankGameModeMenu();

    // The first burst comes after 4 s and the later ones every 19 s. The key names the timer so
    // that it can be found or stopped on its own.
    schedule([this](float dt) { showBubblesRandom(dt); }, kBubbleInterval, kRepeatForever, kFirstBubbleDelay,
             kBubbleTimerKey);

    Audio::getInstace()->stopBgMusic();
    Audio::getInstace()->playMenuBgMusic();

    const Vec2 boardPos = board_->getPosition();
    const float boardBottom = boardPos.y - bs.height / 2;
    BtnNormalSprite* gcFace = BtnNormalSprite::create("btn-gamecenter-bg-normal.png", "", kTitleColor, 17);
    BtnSelectedSprite* gcPress =
        BtnSelectedSprite::create("btn-gamecenter-bg-press.png", "", kTitleColor, 17);
    MenuItemSprite* gameCenter = MenuItemSprite::create(gcFace, gcPress);
    Menu* gcMenu = Menu::create(gameCenter);
    // Half the button's height is added so that its lower edge, not its centre, stands 62 above
    // the bottom of the board. The options and help row below uses the same sum with 30.
    gcMenu->setPosition(boardPos.x - 6, boardBottom + 62 + gameCenter->getContentSize().height / 2);
    // The button is a picture only: it has no callback, and its menu takes no touches.
    gcMenu->setEnabled(false);
    addChild(gcMenu, 6);

    std::string optionsText = LumoLocalizedStringGetter::getStringByKey("options");
    std::string helpText = LumoLocalizedStringGetter::getStringByKey("help");
    optionsItem_ = MenuItemSprite::create(
        BtnNormalSprite::create("btn-setting-bg-normal.png", optionsText, kTitleColor, 17),
        BtnSelectedSprite::create("btn-setting-bg-normal.png", optionsText, kTitleColor, 17),
        [this](Ref* s) { settingBtnPress(s); });
    helpItem_ =
        MenuItemSprite::create(BtnNormalSprite::create("btn-rate-bg-normal.png", helpText, kTitleColor, 17),
                               BtnSelectedSprite::create("btn-rate-bg-press.png", helpText, kTitleColor, 17),
                               [this](Ref* s) { helpBtnPress(s); });
    Menu* row = Menu::create(optionsItem_, helpItem_);
    row->alignItemsHorizontallyWithPadding(5);
    row->setPosition(boardPos.x - 6, boardBottom + 30 + optionsItem_->getContentSize().height / 2);
    addChild(row, 6);

    // The flag is set even when the particle file gives no system, so the load is tried once per
    // run and not again with each new menu.
    if (!gSmokeShown) {
        if (ParticleSystem* smoke = ParticleSystem::create("misslesmoke.plist")) {
            smoke->setPosition(w - 90, h - 70);
            addChild(smoke, 0);
        }
        gSmokeShown = true;
    }
    return true;
}

// The button gets a Menu of its own, so it can stand at any point without being lined up with the
// others. The handler is a pointer to a member, bound to this layer in the callback; the layer
// owns the menu through addChild().
MenuItem* MainMenuLayer::modeButton(const char* normal, const char* pressed, Vec2 centre,
                                    void (MainMenuLayer::*handler)(Ref*)) {
    MenuItemSprite* item = MenuItemSprite::create(Sprite::createWithSpriteFrameName(normal),
                                                  Sprite::createWithSpriteFrameName(pressed),
                                                  [this, handler](Ref* s) { (this->*handler)(s); });
    Menu* menu = Menu::create(item);
    menu->setPosition(centre);
    addChild(menu, 1);
    return item;
}

// The label is already added to the layer, above the buttons at order 1, but it has no position
// yet: the caller has to set one.
Label* MainMenuLayer::modeLabel(const std::string& text, float size) {
    Label* label = Label::createWithTTF(text, getTTFFontName(), size);
    label->setTextColor(kTitleColor);
    label->enableOutline({0, 0, 0, 255}, 1);
    addChild(label, 2);
    return label;
}

void MainMenuLayer::createAdventureGameModeMenu() {
    const Vec2 b = board_->getPosition();
    Vec2 centre{b.x - 5, b.y + 152};
    adventureItem_ = modeButton("largeGameModuleBtnBgNormal.png", "largeGameModuleBtnBgPress.png", centre,
                                &MainMenuLayer::enterAdventureModeGame);
    // The bonus caption is drawn smaller than the usual 32, at 28 in Chinese and 22 in other
    // languages.
    bool bonus = GameData::getInstance()->getAdventureIsBonusModule();
    adventureTitle_ =
        bonus ? modeLabel(LumoLocalizedStringGetter::getStringByKey("bonusAdventure"), isChinese() ? 28 : 22)
              : modeLabel(LumoLocalizedStringGetter::getStringByKey("maoxianmoshi"), 32);
    std::string progress = progressText();
    // With a progress line below, the title moves up by 6 to make room; without one it stays in
    // the middle of the button.
    adventureTitle_->setPosition(centre.x, centre.y + (progress.empty() ? 0 : 6));
    if (progress.empty())
        return;
    progressLabel_ = Label::createWithTTF(progress, getTTFFontName(), 18);
    progressLabel_->setTextColor(kSecondColor);
    progressLabel_->enableOutline({0, 0, 0, 255}, 1);
    // The progress line hangs from the title's lower edge, so it follows the title's font size.
    // With a title 40 high at y 400, the edge is at 380 and the line is centred at 370. When there
    // is no progress, this part is not reached and progressLabel_ stays null.
    float titleBottom = adventureTitle_->getPositionY() - adventureTitle_->getContentSize().height / 2;
    progressLabel_->setPosition(centre.x, titleBottom - 10);
    addChild(progressLabel_, 2);
}

void MainMenuLayer::createTimeTrialGameModeMenu() {
    const Vec2 b = board_->getPosition();
    Vec2 centre{b.x - 5, b.y + 69};
    timeTrialItem_ = modeButton("SmallGameModuleBtnBgNormal.png", "SmallGameModuleBtnBgPress.png", centre,
                                &MainMenuLayer::enterTimeTrialModeGame);
    modeLabel(LumoLocalizedStringGetter::getStringByKey("xianshimoshi"), 27)->setPosition(centre);
}

void MainMenuLayer::createChallengeGameModeMenu() {
    const Vec2 b = board_->getPosition();
    Vec2 centre{b.x - 5, b.y - 1};
    challengeItem_ = modeButton("SmallGameModuleBtnBgNormal.png", "SmallGameModuleBtnBgPress.png", centre,
                                &MainMenuLayer::enterChallengeModeGame);
    modeLabel(LumoLocalizedStringGetter::getStringByKey("tiaozhanmoshi"), 27)->setPosition(centre);
}

void MainMenuLayer::craeteVirtualTankGameModeMenu() {
    const Vec2 b = board_->getPosition();
    Vec2 centre{b.x - 5, b.y - 86};
    virtualTankItem_ = modeButton("largeGameModuleBtnBgNormal.png", "largeGameModuleBtnBgPress.png", centre,
                                  &MainMenuLayer::enterVirtualTankModeGame);
    // The title goes up by 11 and the shell count down by 18, which puts 29 between the centres of
    // the two lines on the one button.
    modeLabel(LumoLocalizedStringGetter::getStringByKey("virtualTank"), 27)
        ->setPosition(centre.x, centre.y + 11);
    char text[96];
    // The balance is read once, while the menu is built; a change made while this menu is open
    // does not reach the label. The size passed to snprintf cuts an overlong text instead of
    // running past the buffer.
    std::snprintf(text, sizeof text, "%ld %s", GameData::getInstance()->getTotalShelles(),
                  LumoLocalizedStringGetter::getStringByKey("shells").c_str());
    shellsLabel_ = Label::createWithTTF(text, getTTFFontName(), 16);
    shellsLabel_->setTextColor(kSecondColor);
    shellsLabel_->enableOutline({0, 0, 0, 255}, 1);
    shellsLabel_->setPosition(centre.x, centre.y - 18);
    addChild(shellsLabel_, 2);
}

// An ordinary tank name passes through unchanged, and so does an empty one, which progressText()
// relies on to tell that there is nothing to show. For the final boss the count of fights becomes
// an ordinal in front of the name: 1, 2 and 3 have their own endings, and others such as 4 take
// "th".
std::string MainMenuLayer::getWhichTankInfoString() {
    GameData* data = GameData::getInstance();
    std::string tank = data->getWhichTankForAdventureMenu();
    if (tank != FINAL_BOSS)
        return tank;
    int n = data->getWhichTimesPlayBossTank();
    char text[64];
    if (n == 1)
        std::snprintf(text, sizeof text, "1st %s", FINAL_BOSS);
    else if (n == 2)
        std::snprintf(text, sizeof text, "2nd %s", FINAL_BOSS);
    else if (n == 3)
        std::snprintf(text, sizeof text, "3rd %s", FINAL_BOSS);
    else
        std::snprintf(text, sizeof text, "%dth %s", n, FINAL_BOSS);
    return text;
}

// A boss text is returned without the translated "tank" prefix, since it already names the fight.
// The empty check must come before the prefix is added, or a player without progress would see the
// bare word under the title.
std::string MainMenuLayer::progressText() {
    std::string text = removeAll(getWhichTankInfoString(), TANK);
    if (text.find(FINAL_BOSS) != std::string::npos || text.empty())
        return text;
    return LumoLocalizedStringGetter::getStringByKey("tank") + text;
}

// Keeps bubbles off the screen edges. With a width of 960 the draw is 0 to 959: 20 becomes 65, 500
// stays 500, and 930, being above 910, becomes 855. A width of zero skips the modulo, which would
// divide by zero, and gives 65.
float MainMenuLayer::getRandomX() const {
    int width = int(visibleSize_.width);
    int r = width > 0 ? int(nextDraw() % uint32_t(width)) : 0;
    if (r < 65)
        return 65;
    if (r > width - 50)
        return float(width - 105);
    return float(r);
}

// One burst of 3 to 5 bubbles starts just below the screen, and in about half the calls a second
// one of 2 to 4 starts at its own x.
void MainMenuLayer::showBubblesRandom(float /*dt*/) {
    // The count is drawn before the x.
    int count = int(nextDraw() % 3 + 3);
    showBubblesAt({getRandomX(), -10}, count);
    if (nextDraw() & 1u) {
        count = int(nextDraw() % 3 + 2);
        showBubblesAt({getRandomX(), -10}, count);
    }
}

// Plays the sound once for the whole burst, then scatters the bubbles around the origin: up to 4
// to either side and 0 to 18 upwards in steps of 3. The draws stand in separate statements, so
// their order is fixed; moving one changes the burst that follows from a given state of the
// generator.
void MainMenuLayer::showBubblesAt(Vec2 origin, int count) {
    Audio::getInstace()->playBubbleSound();
    for (int i = 0; i < count; ++i) {
        char frame[32];
        std::snprintf(frame, sizeof frame, "%s-%d.png", BUBBLE, int(nextDraw() % BUBBLE_COUNT));
        Sprite* bubble = Sprite::createWithSpriteFrameName(frame);
        // Starts invisible, because the sequence below fades the bubble in after its wait.
        bubble->setOpacity(0);
        float dx = float(nextDraw() % 5);
        float x = (nextDraw() & 1u) ? origin.x + dx : origin.x - dx;
        float y = origin.y + float(nextDraw() % 7) * 3;
        bubble->setPosition(x, y);
        addChild(bubble, Middle_Z_Order);
        // The path has 50 to 74 points. The step spreads them over the screen height plus 30, so
        // that a bubble starting below the bottom edge leaves at about the top, whatever the
        // number of points.
        int n = int(nextDraw() % 25 + 50);
        float step = (visibleSize_.height + 30) / float(n);
        std::vector<Vec2> points;
        for (int k = 0; k < n; ++k) {
            float b = float(nextDraw() % 2);
            // The points are offsets from the bubble's own start. Odd ones lean left by 0 or 1 and
            // even ones right by 0 or 1, which gives the slight wobble.
            points.push_back({k % 2 ? -b : b, float(k) * step});
        }
        // The rise takes 4 to 5.79 s. With the longest wait of 0.36 s and the fade of 0.15 s a
        // bubble lasts about 6.3 s, well within the 19 s between bursts.
        float duration = 4 + float(nextDraw() % 180) * 0.01f;
        float wait = float(nextDraw() % 7) * 0.06f;
        auto opacity = uint8_t(180 + nextDraw() % 70);
        // The steps run one after another, so the bubble is fully faded in before it begins to
        // rise. RemoveSelf comes last and takes it off the layer; without it each burst would
        // leave its sprites behind.
        bubble->runAction(Sequence::create(DelayTime::create(wait), FadeTo::create(0.15f, opacity),
                                           CatmullRomBy::create(duration, points), RemoveSelf::create()));
    }
}

// When the registry gives no scene, nothing is replaced and the menu stays on screen.
void MainMenuLayer::openScene(const std::string& name, const std::vector<std::string>& args, float fade) {
    if (Scene* scene = scenes::createScene(name, args))
        Director::getInstance()->replaceScene(TransitionFade::create(fade, scene));
}

// The saved route supplies both the scene's name and its arguments, so the handler need not know
// whether a level or some other screen comes next.
void MainMenuLayer::enterAdventureModeGame(Ref* /*sender*/) {
    Audio::getInstace()->stopBgMusic();
    Audio::getInstace()->playBtnClick();
    StageRoute route = savedAdventureRoute();
    openScene(route.scene, route.args, 0.4f);
}

// The key names the body of the message; the heading is the same for each locked mode. The order
// of 100 puts the dialog over the buttons and captions, and it removes itself when its button is
// pressed.
void MainMenuLayer::showNotYetMessage(const std::string& key) {
    InfoDialogWithOneBtnLayer* dialog = InfoDialogWithOneBtnLayer::create(
        LumoLocalizedStringGetter::getStringByKey("notyet"), LumoLocalizedStringGetter::getStringByKey(key));
    if (!dialog)
        return;
    dialog->setRemoveSelfOnBtnPress(true);
    addChild(dialog, 100);
}

// Stays locked until GameData reports tank 1 as passed through; before that the press only clicks
// and shows the message.
void MainMenuLayer::enterTimeTrialModeGame(Ref* /*sender*/) {
    Audio::getInstace()->playBtnClick();
    GameData* data = GameData::getInstance();
    if (!data->getTank1IsAllPassthrough()) {
        showNotYetMessage("timetrialNotAllowEnterTipString");
        return;
    }
    // The saved choice of tank is turned into a scene name. An empty name means there is no such
    // tank to go on with, so the picker opens in its place.
    std::string tank = scenes::timeTrialTankScene(data->getTimeTrialWhichPlayingTankConfig());
    openScene(tank.empty() ? scenes::kTimeTrialTankPicker : tank, {}, 0.35f);
}

// Follows the same path as the time trial, but the gate is the adventure having reached its bonus
// part.
void MainMenuLayer::enterChallengeModeGame(Ref* /*sender*/) {
    Audio::getInstace()->playBtnClick();
    GameData* data = GameData::getInstance();
    if (!data->getAdventureIsBonusModule()) {
        showNotYetMessage("challengeNotAllowEnterTipString");
        return;
    }
    std::string tank = scenes::challengeTankScene(data->getChallengeModeWhichPlayingTankConfig());
    openScene(tank.empty() ? scenes::kChallengeTankPicker : tank, {}, 0.35f);
}

void MainMenuLayer::enterVirtualTankModeGame(Ref* /*sender*/) {
    Audio::getInstace()->playBtnClick();
    Audio::getInstace()->stopBgMusic();
    openScene(scenes::kVirtualTank, {}, 0.2f);
}

void MainMenuLayer::settingBtnPress(Ref* /*sender*/) {
    Audio::getInstace()->playBtnClick();
    OptionsPopupDialogLayer* dialog = OptionsPopupDialogLayer::create();
    if (!dialog)
        return;
    // The dialog is already standing on the main menu, so its button for going back there is
    // hidden.
    dialog->hideBackToMainMenuBtn();
    addChild(dialog, 100);
}

void MainMenuLayer::helpBtnPress(Ref* /*sender*/) {
    Audio::getInstace()->playBtnClick();
    openScene(scenes::kBasicsHelp, {}, 0.3f);
}
