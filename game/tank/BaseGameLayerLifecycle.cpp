// The hub's construction, entering and leaving, the per-frame update, the named timers with the mode
// clocks, and the pause and resume of everything it owns.
//
// Sections: construction, entering, update, timers, clocks, pause, shared operations.

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/director/ActionManager.h"
#include "engine/director/Director.h"
#include "engine/director/EventDispatcher.h"
#include "engine/platform/Device.h"
#include "engine/platform/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/creatures/items/ExoticFood.h"
#include "game/foundation/Audio.h"
#include "game/foundation/GameData.h"
#include "game/foundation/LumoCommonTool.h"
#include "game/foundation/NameConstants.h"
#include "game/foundation/RunningPlay.h"
#include "game/tank/BaseGameLayer.h"
#include "game/tank/FoodManager.h"
#include "game/tank/parts/FishSchool.h"

#include <cmath>

using namespace engine;

// ---- Construction

BaseGameLayer::BaseGameLayer()
    : tip_(*this), bar_(*this), food_(*this, *this),
      money_(*this, {*this, *this, school_, *this, this, this, [this] { updateVirtualTankShellCount(); }}),
      projectiles_(*this, {school_, *this, *this, monsters_, this}),
      monsters_(*this, {*this, school_, food_, *this, *this, projectiles_, *this, tip_, *this, this}),
      school_(*this, {food_, monsters_, projectiles_, *this, *this, money_, tip_, this, this, this, this}),
      recorder_(*this, {*this, school_, food_, money_, monsters_, projectiles_, bar_, tip_, *this, *this,
                        [this] { return getMoney(); }, [this] { return getTimeTrialMaxTimeInSecond(); },
                        [this](int seconds) { showTimeTrialRemainTime(seconds); }}),
      pets_(*this), sandbox_(*this, {school_, monsters_, money_, food_, *this}) {
    layer = this;
}

BaseGameLayer::~BaseGameLayer() = default;

// Builds the scene, then restores the saved tank. A false result means that the base layer or the
// food part failed to build, and nothing has been restored by then.
bool BaseGameLayer::init() {
    if (!Layer::init())
        return false;
    visibleSize = Director::getInstance()->getVisibleSize();
    // The tank stands still until entering clears this flag; update() returns at once while it is
    // set.
    isUpdateSuspended = true;
    // Seconds without a monster between two warnings in the play modes. The clocks compare
    // secondsWithoutMonster with it.
    minShowMonsterInterval = 30;
    isMonsterAllowed = false;

    buildBackdrop();
    showBubbulator();
    showAlienAttactor();
    if (gameType == GameTypeTimeTrial)
        buildTimeTrialRemainLabel();
    registerTouchListener();

    // Must come before any restoring, because both branches below rely on the food part and its
    // manager.
    if (!food_.build())
        return false;

    if (gameType == GameTypeVirtualTank) {
        GameData* data = GameData::getInstance();
        recorder_.restoreSandboxFoodAndBaseRecord();
        // Limit and pellet type are set after the base record is restored, so these values are the
        // ones that stand.
        food_.manager()->setMaxManualDropCount(6);
        food_.manager()->setCurrentFoodType(data->isVTFishFoodHasUpgraded() ? FoodTypeLarge : FoodTypeSmall);
        recorder_.restoreSandboxFishAndShells();
        // The shape Presto had taken comes back before the picked pets, as in the play tanks.
        restorePrestoShape();
        buildVirtualTank();
        recorder_.restoreSandboxExoticFoodAndCoins();
        sandbox_.startNeedMapTimer();
    } else {
        // Also decides isFinalBossTank, which hasSomethingAlive() needs as soon as the layer is
        // entered.
        restorePlayTank();
        bar_.build(this, isTank4(), isBossTank());
    }
    recorder_.restoreMonstersMissilesAndEnergyBalls();
    // The sandbox chooses its sound later, in enterVirtualTank(), because that depends on whether
    // monsters were restored.
    if (gameType != GameTypeVirtualTank)
        startPlayBGMusic();
    return true;
}

// Puts the name together from a base and a device suffix. The second tank gives "bg2", which
// becomes "bg2-ipad.jpg" on a tablet and "bg2-4s.jpg" on a phone whose frame is 960 wide.
std::string BaseGameLayer::backdropFileName() const {
    std::string name;
    if (isBossTank()) {
        name = "boss";
    } else {
        int tank = isTank1() ? 1 : isTank2() ? 2 : isTank3() ? 3 : isTank4() ? 4 : 0;
        if (gameType == GameTypeVirtualTank) {
            VTBackdropType kind = GameData::getInstance()->getVirtuakTankCurrentUsingBackdropType();
            // The enum value itself serves as the file number, so the four tank constants have to
            // stay in step with the names of the bg files. Any other kind falls back to 0 and so
            // to "vtbg0".
            tank = kind >= VTBackdropTypeTank1 && kind <= VTBackdropTypeTank4 ? int(kind) : 0;
        }
        name = tank ? "bg" + std::to_string(tank) : "vtbg0";
    }
    const Device& device = Device::instance();
    if (device.getDeviceClass() == DeviceClass::Tablet)
        name += "-ipad";
    else if (device.getDeviceClass() == DeviceClass::Phone && device.getFrameSize().width == 960)
        name += "-4s";
    return std::string(BG_FLODER_NAME) + name + ".jpg";
}

void BaseGameLayer::buildBackdrop() {
    backdrop = Sprite::create(backdropFileName());
    backdrop->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    addChild(backdrop);
}

// Called for the time trial alone; in the other modes the label stays null. It starts out showing
// the full time, before the clock has ticked.
void BaseGameLayer::buildTimeTrialRemainLabel() {
    timeTrialRemainLabel =
        Label::createWithTTF(LumoCommonTool::formatTimeString(getTimeTrialMaxTimeInSecond()),
                             English_TTF_Font, 26, Size{100, 35}, TextHAlignment::Left, TextVAlignment::Top);
    timeTrialRemainLabel->setTextColor(getTimeTrialRemainLabelTextColor());
    timeTrialRemainLabel->setPosition(visibleSize.width - 50, 16);
    timeTrialRemainLabel->enableOutline({0, 0, 0, 255}, 1);
    addChild(timeTrialRemainLabel, 80);
}

void BaseGameLayer::showTimeTrialRemainTime(int seconds) {
    // The recorder may call this through its callback too, so a mode without the label has to be
    // harmless here.
    if (timeTrialRemainLabel)
        timeTrialRemainLabel->setString(LumoCommonTool::formatTimeString(seconds));
}

void BaseGameLayer::registerTouchListener() {
    touchListener = EventListenerTouchOneByOne::create();
    // Touches are left unswallowed so that listeners behind this layer can still receive them.
    touchListener->setSwallowTouches(false);
    touchListener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener,
                                                                                          this);
}

// In the boss tank the pets are what has to survive, so they are brought back instead of fish.
void BaseGameLayer::restorePlayTank() {
    if (isBossTank()) {
        isFinalBossTank = true;
        showBossTankSavedLivePets();
        recorder_.restoreBaseRecord();
    } else {
        isFinalBossTank = false;
        recorder_.restorePlayTankCreatures();
    }
}

// ---- Entering

void BaseGameLayer::onEnter() {
    Layer::onEnter();
    // The set-up for entering runs once per layer. When the scene is entered again, for example
    // after a dialog on top of it closes, timers and restart must not run a second time.
    if (hasEntered)
        return;
    hasEntered = true;
    if (gameType == GameTypeVirtualTank)
        enterVirtualTank();
    else
        enterPlayTank();
}

void BaseGameLayer::enterVirtualTank() {
    resumeAllMovedItem();
    isUpdateSuspended = false;
    startAllTimer();
    // startAllTimer() has no clock for the sandbox in its switch, so the sandbox clock is started
    // separately.
    scheduleVirtualTankCountingTimer();
    scheduleUpdate();
    // The sandbox plays its fish's tunes instead of a tank tune; a visit in progress goes on with the
    // battle tune, the fish's clocks held and the pets told.
    if (!monsters_.hasMonsters()) {
        Audio::getInstace()->stopBgMusic();
    } else {
        playMonsterBattleBgMusic();
        monsters_.onMonstersPresentAtEntry();
    }
}

// A tank with something alive is held still behind the question whether to continue; an empty one
// is set up afresh and starts at once.
void BaseGameLayer::enterPlayTank() {
    const auto start = GameData::change();
    if (hasSomethingAlive()) {
        isPausedByDialog = true;
        pauseAllMovedItem();
        stopAllTimer();
        // The update has not been scheduled on this path, so clearing the flag sets nothing
        // moving. The check at the end of the method pauses everything again while the dialog is
        // open.
        isUpdateSuspended = false;
        showContinueGameOrNotDialog();
    } else {
        // The restart comes before the timers and the save, so the first record written is that of
        // the fresh tank.
        restartThisTank();
        isUpdateSuspended = false;
        resumeAllMovedItem();
        startAllTimer();
        saveGameDataToLocal();
        scheduleUpdate();
    }
    if (isPausedByDialog)
        pauseAllMovedItem();
}

// Tag 0 leaves for the main menu, 1 continues the restored tank and 2 asks for confirmation before
// a restart. Other tags are ignored.
void BaseGameLayer::onContinueDialogButton(int tag) {
    switch (tag) {
    case 0:
        backToMainMenuScene();
        break;
    case 1:
        continueRestoredTank();
        break;
    case 2:
        isPausedByDialog = false;
        showConfirmRestartGameDialog();
        break;
    default:
        break;
    }
}

// Does what enterPlayTank() held back while the dialog was open: schedules the update, then
// resumes the creatures and the timers.
void BaseGameLayer::continueRestoredTank() {
    isPausedByDialog = false;
    scheduleUpdate();
    resumeAllMovedItem();
    startAllTimer();
    // A visit that was already announced is announced again and gets a new wait of three seconds.
    // The wait is an action of this layer, so pauseAllMovedItem() holds it too.
    if (isMonsterComing) {
        playMonsterBattleBgMusic();
        monsters_.showMonsterComingCrossHaires();
        runAction(Sequence::create(DelayTime::create(3.0f), CallFunc::create([this] { showMonster(); })));
    }
    if (monsters_.hasMonsters()) {
        playMonsterBattleBgMusic();
        monsters_.onMonstersPresentAtEntry();
    }
}

void BaseGameLayer::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    // enterPlayTank() has normally refilled an empty play tank by now. If nothing lives even so,
    // the mode decides: time trial and challenge go to their tank picker, adventure restarts or
    // goes to the pet picker, and the sandbox stays as it is.
    if (!hasSomethingAlive())
        restartGameIfCheckNoLiveFishesAfterInitFunCall();
}

void BaseGameLayer::onExit() {
    if (gameType == GameTypeVirtualTank)
        sandbox_.stopAllTunes();
    Layer::onExit();
}

// The one test of life behind the continue dialog, the game over and the restart. The boss tank
// counts pets, the others fish.
bool BaseGameLayer::hasSomethingAlive() const {
    return isFinalBossTank ? isHasLivePet() : isHasLiveFish();
}

bool BaseGameLayer::isHasLiveFish() const {
    return school_.isHasLiveFish();
}

// ---- Update

void BaseGameLayer::update(float dt) {
    // Pausing leaves the update scheduled and relies on this flag, so resuming needs no new
    // scheduling.
    if (isUpdateSuspended)
        return;
    food_.checkFoodPositionAndSetRemoveIfOutOfRange(); // 1
    // Sweeping follows the range check, so food marked in this frame goes in this frame, and it
    // precedes the steering, so creatures do not head for things already finished.
    sweepRemoved();                                    // 2
    school_.steerGuppies(dt);                          // 3
    letSpecialFishesMove(dt);
    letPetsMoveBeforeBombs(dt);                       // 4
    money_.checkBombAndFishesRegionAndExploseIfCan(); // 5
    monsters_.huntEatableThingForMonster(Rect(), dt); // 6
    monsters_.checkMonsterEatRegionAndEatFishIfCan();
    letPetsCollectCoinsAndItchyMove(dt);                           // 7
    checkStarCatcherFishEatStarRegionAndEatIfCan();                // 8
    releaseAllSuckByPetWadsworthAfterNoMonster();                  // 9
    letGuppyCruncherFishesMoveToProperPositionAndCheckIfCanHunt(); // 10
    projectiles_.updateMissiles(dt);                               // 11
    projectiles_.updateEnergyBalls(dt);                            // 12
    projectiles_.updateBallTrackPosition(dt);                      // 13
    projectiles_.checkBallAndTargetSpritePositionAndDamageIfCan();
    checkFishesAndPetsWhenPetWalterFireFist(); // 14
    // Comes last so that every death of this frame counts. When the tank is empty it unschedules
    // the update, so the game over is started once.
    checkIfGameOver();                         // 15
}

void BaseGameLayer::letSpecialFishesMove(float dt) {
    school_.steerSpecialFishes(dt);
}

void BaseGameLayer::checkStarCatcherFishEatStarRegionAndEatIfCan() {
    school_.letStarCatchersEatStars();
}

void BaseGameLayer::letStarCatcherFishesMoveToProperPosition() {
    school_.moveStarCatchers();
}

void BaseGameLayer::letGuppyCruncherFishesMoveToProperPositionAndCheckIfCanHunt() {
    school_.steerGuppyCrunchers();
}

// Takes finished objects out of all the parts in one place, before the rest of the frame works
// with their lists.
void BaseGameLayer::sweepRemoved() {
    money_.sweepCoins();
    money_.sweepShells();
    food_.sweepExoticFood();
    // Has to run before the fish and the pellets are swept, while both sides of an interrupted
    // meal are still listed.
    school_.releaseInterruptedMeals();
    school_.sweep();
    food_.sweepPellets();
    monsters_.sweep();
    projectiles_.sweep();
    pets_.sweep();
}

// ---- Timers

void BaseGameLayer::startAllTimer() {
    startAllPetTimers();
    startSaveGameDataTimer();
    // Delays the first bubbles by 0 to 5 whole seconds, after which they come every 22 seconds.
    const float bubblesDelay = float(Random::instance().next() % 6);
    schedule([this](float) { showBubbles(); }, 22.0f, kRepeatForever, bubblesDelay, kBubblesTimerKey);
    // The star catchers move on this timer, about 20 times a second, and not in update(), which
    // only lets them eat.
    schedule([this](float) { letStarCatcherFishesMoveToProperPosition(); }, 0.05f, kRepeatForever, 0.01f,
             kStarCatcherTimerKey);
    // Only the clock of the current mode runs. The sandbox falls to the default and gets its clock
    // in enterVirtualTank().
    switch (gameType) {
    case GameTypeTimeTrial:
        scheduleTimeTrialTimer();
        break;
    case GameTypeAdventure:
        scheduleAdventureGameCountingTimeTimer();
        break;
    case GameTypeChallenge:
        scheduleChallengeModeTimer();
        break;
    default:
        break;
    }
    schedule([this](float) { changeAllFishesLocalZOrder(); }, 10.0f, kRepeatForever, 5.0f, kZOrderTimerKey);
}

void BaseGameLayer::stopAllTimer() {
    stopAllPetTimers();
    stopSaveGameDataTimer();
    unschedule(kBubblesTimerKey);
    unschedule(kStarCatcherTimerKey);
    switch (gameType) {
    case GameTypeTimeTrial:
        unScheduleTimeTrialTimer();
        break;
    case GameTypeAdventure:
        unscheduleAdventureGameCountingTimeTimer();
        break;
    case GameTypeChallenge:
        unscheduleChallengeModeTimer();
        break;
    default:
        break;
    }
    unschedule(kZOrderTimerKey);
}

void BaseGameLayer::startSaveGameDataTimer() {
    // One closure serves both the timer and RunningPlay, so the two write the same record for the
    // mode.
    auto save = [this] {
        if (gameType == GameTypeVirtualTank)
            saveAllVirtualTankGameDataToLocal();
        else
            saveGameDataToLocal();
    };
    schedule([save](float) { save(); }, 15.0f, kRepeatForever, 0.0f, kSaveTimerKey);
    // The quit and background paths save what this timer would.
    RunningPlay::keep(this, save);
}
// Ends both ways of saving. The mode ends call this before they clear the saved tank; otherwise a
// later save would write the finished tank back.
void BaseGameLayer::stopSaveGameDataTimer() {
    RunningPlay::drop(this);
    unschedule(kSaveTimerKey);
}

void BaseGameLayer::scheduleAdventureGameCountingTimeTimer() {
    schedule([this](float) { adventureClockTick(); }, 1.0f, kRepeatForever, 0.0f, kAdventureClockKey);
}
void BaseGameLayer::unscheduleAdventureGameCountingTimeTimer() {
    unschedule(kAdventureClockKey);
}

void BaseGameLayer::scheduleTimeTrialTimer() {
    schedule([this](float) { timeTrialClockTick(); }, 1.0f, kRepeatForever, 0.0f, kTimeTrialClockKey);
}
void BaseGameLayer::unScheduleTimeTrialTimer() {
    unschedule(kTimeTrialClockKey);
}

void BaseGameLayer::scheduleChallengeModeTimer() {
    schedule([this](float) { challengeClockTick(); }, 1.0f, kRepeatForever, 0.5f, kChallengeClockKey);
}
void BaseGameLayer::unscheduleChallengeModeTimer() {
    unschedule(kChallengeClockKey);
}

void BaseGameLayer::scheduleVirtualTankCountingTimer() {
    schedule([this](float) { virtualTankClockTick(); }, 1.0f, kRepeatForever, 0.25f, kVirtualTankClockKey);
}
void BaseGameLayer::unscheduleVirtualTankCountingTimer() {
    unschedule(kVirtualTankClockKey);
}

// Shuffles who swims in front of whom. The offset stays below Z_Order_Offset, so a fish remains
// within that distance of Middle_Z_Order on either side.
void BaseGameLayer::changeAllFishesLocalZOrder() {
    Random& random = Random::instance();
    for (Node* fish : school_.getFishesThatCanChangeZOrder()) {
        bool below = random.next() % 2 == 1;
        int amount = int(random.next() % Z_Order_Offset);
        fish->setLocalZOrder(Middle_Z_Order + (below ? -amount : amount));
    }
    // The pellets share one node and are placed at the middle or above it, never below.
    food_.manager()->setLocalZOrder(Middle_Z_Order + int(random.next() % Z_Order_Offset));
}

// ---- Clocks

namespace {

// secondsWithoutMonster is a non-zero multiple of the interval; an interval below 1 never warns.
bool isWarningSecond(long seconds, int interval) {
    // The interval is tested first so that the remainder is never taken by zero. With an interval
    // of 30, the seconds 30 and 60 warn, while 0 and 29 do not.
    return interval > 0 && seconds != 0 && seconds % interval == 0;
}

} // namespace

// secondsWithoutMonster stands still while monsters are present or on their way. It is tested
// before it is raised: starting from 0 with an interval of 30, tick 30 raises it to 30 and tick 31
// gives the warning.
void BaseGameLayer::adventureClockTick() {
    ++adventureUsedSeconds;
    setTheNumberOfFishesThatEatNormalFoodTypeToPetZorf();
    bool monstersPresent = monsters_.countMonstersForClock() > 0;
    if (isMonsterAllowed && isWarningSecond(secondsWithoutMonster, minShowMonsterInterval)) {
        if (monstersPresent)
            return;
        if (!isMonsterComing)
            showMonsterWillComingWarnning();
    } else if (monstersPresent) {
        return;
    }
    if (!isMonsterComing)
        ++secondsWithoutMonster;
}

void BaseGameLayer::timeTrialClockTick() {
    ++timeTrialPassedSeconds;
    setTheNumberOfFishesThatEatNormalFoodTypeToPetZorf();
    int maxSeconds = getTimeTrialMaxTimeInSecond();
    // With a limit of 300 seconds, the first tick shows 299.
    showTimeTrialRemainTime(maxSeconds - timeTrialPassedSeconds);
    if (timeTrialPassedSeconds < maxSeconds) {
        if (isMonsterAllowed && isWarningSecond(secondsWithoutMonster, minShowMonsterInterval) &&
            !isMonsterComing)
            showMonsterWillComingWarnning();
    } else {
        // Reached when the passed seconds equal the limit. timeTrialTimeIsUp() unschedules this
        // clock, so the run ends once.
        timeTrialTimeIsUp();
    }
    if (monsters_.countMonstersForClock() == 0 && !isMonsterComing)
        ++secondsWithoutMonster;
}

void BaseGameLayer::challengeClockTick() {
    ++challengeUsedSeconds;
    setTheNumberOfFishesThatEatNormalFoodTypeToPetZorf();
    // Prices rise after every fifth second that is not frozen. Pressing the egg item freezes the
    // count without resetting it: frozen at 13, it goes on with 14 and the next rise comes at 15.
    if (!isChallengePriceRiseFrozen) {
        ++challengePriceRiseSeconds;
        if (challengePriceRiseSeconds % 5 == 0)
            increaseAllVisibleItemsPrice();
    }
    bool monstersPresent = monsters_.countMonstersForClock() > 0;
    if (isMonsterAllowed && isWarningSecond(secondsWithoutMonster, minShowMonsterInterval) &&
        !monstersPresent && !isMonsterComing)
        showMonsterWillComingWarnning();
    if (!monstersPresent && !isMonsterComing)
        ++secondsWithoutMonster;
}

void BaseGameLayer::virtualTankClockTick() {
    setTheNumberOfFishesThatEatNormalFoodTypeToPetZorf();
    GameData* data = GameData::getInstance();
    // Without a bought and enabled attractor the sandbox neither counts quiet seconds nor
    // announces monsters; the count keeps its value until the attractor is on again.
    if (!data->isAlienAttractorDidBought() || !data->getVTEnableAlienAttractorConfig())
        return;
    bool monstersPresent = monsters_.countMonstersForClock() > 0;
    // Here the count is raised before the test, so the warning comes on the very tick that reaches
    // the interval, one tick earlier than in the adventure and challenge clocks.
    if (!monstersPresent && !isMonsterComing)
        ++secondsWithoutMonster;
    if (isWarningSecond(secondsWithoutMonster, kVirtualTankMonsterInterval) && !monstersPresent &&
        !isMonsterComing)
        showMonsterWillComingWarnning();
}

// ---- Pause

void BaseGameLayer::pauseAllMovedItem() {
    // Stops the per-frame work. Timers made with schedule() are not stopped here, so a caller that
    // wants the clocks held as well also calls stopAllTimer(), as enterPlayTank() does.
    isUpdateSuspended = true;
    // The hub's own delays (a monster on its way, the battle tune, bubbles of a death) wait too.
    Director::getInstance()->getActionManager()->pauseTarget(this);
    school_.pauseAll();
    food_.manager()->myPause();
    pauseTopMenuPanel();
    money_.pauseCoins();
    monsters_.pauseAll();
    pets_.pauseAllPets();
    projectiles_.pauseAll();
}

// The exact counterpart of pauseAllMovedItem(). A part added to one has to be added to the other,
// or it would stay frozen or keep moving.
void BaseGameLayer::resumeAllMovedItem() {
    isUpdateSuspended = false;
    Director::getInstance()->getActionManager()->resumeTarget(this);
    school_.resumeAll();
    food_.manager()->myResume();
    resumeTopMenuPanel();
    money_.resumeCoins();
    monsters_.resumeAll();
    pets_.resumeAllPets();
    projectiles_.resumeAll();
}

// ---- Shared operations

std::string BaseGameLayer::currentStageKey() const {
    GameData* data = GameData::getInstance();
    switch (gameType) {
    case GameTypeAdventure:
        return data->getWhichTankForAdventureMenu();
    case GameTypeTimeTrial:
        return data->getTimeTrialWhichPlayingTankConfig();
    case GameTypeChallenge:
        return data->getChallengeModeWhichPlayingTankConfig();
    default:
        return {};
    }
}

bool BaseGameLayer::isBossTank() const {
    return gameType == GameTypeAdventure &&
           GameData::getInstance()->getWhichTankForAdventureMenu() == "FINAL BOSS";
}

// Compares whole keys, not beginnings. For number 1, "TANK1" and "TANK1-1" to "TANK1-5" match,
// while "TANK1-6" and "TANK10" do not.
bool BaseGameLayer::isTankNumber(int number) const {
    const std::string tank = "TANK" + std::to_string(number);
    const std::string key = currentStageKey();
    if (key == tank)
        return true;
    for (int level = 1; level <= 5; ++level)
        if (key == tank + "-" + std::to_string(level))
            return true;
    return false;
}

void BaseGameLayer::startPlayBGMusic() {
    Audio* audio = Audio::getInstace();
    // The old tune stops first in any case, so a stage that is none of the four tanks is left
    // without music.
    audio->stopBgMusic();
    if (isTank1())
        audio->playTank1BgMusic();
    else if (isTank2())
        audio->playTank2BgMusic();
    else if (isTank3())
        audio->playTank3BgMusic();
    else if (isTank4())
        audio->playTank4BgMusic();
}

void BaseGameLayer::setTankInfo(const std::string& text) {
    if (tankInfoLabel)
        tankInfoLabel->setString(text);
}

void BaseGameLayer::showBuyFishGuide() {
    // The guide is made on first use and then kept; hiding and showing it again only switches its
    // visibility.
    if (!buyFishGuide) {
        bool chinese = Device::instance().getLanguage() == DeviceLanguage::Chinese;
        buyFishGuide = Sprite::createWithSpriteFrameName(chinese ? "ClickHereToByFishTipChs.png"
                                                                 : "ClickHereToByFishTipEn.png");
        // With the anchor at the lower left corner, the position below gives that corner: 142 from
        // the left and 130 under the top edge.
        buyFishGuide->setAnchorPoint({0, 0});
        buyFishGuide->setPosition(142, visibleSize.height - 130);
        addChild(buyFishGuide, 200);
    }
    buyFishGuide->setVisible(true);
}

void BaseGameLayer::hideBuyFishGuide() {
    if (buyFishGuide)
        buyFishGuide->setVisible(false);
}

void BaseGameLayer::playMonsterBattleBgMusic() {
    Audio* audio = Audio::getInstace();
    audio->stopBgMusic();
    // Picks one of the two battle tunes at random on each call, so a visit that is resumed may
    // change its tune.
    if (Random::instance().next() % 2 == 0)
        audio->playAlienBattelBgMusic1();
    else
        audio->playAlienBattelBgMusic2();
}
