// The tank hub: construction, entering a fresh or a restored tank, the named timers on their seconds,
// pause and resume, the tap rules and the purchase-bar buttons. The purchase bar is a fake kept by the
// test tank; what the hub asks of it and charges is recorded.

#include "TankTestSupport.h"

#include "engine/director/EventDispatcher.h"
#include "engine/platform/Device.h"
#include "engine/platform/Random.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Label.h"
#include "engine/scene/RenderTexture.h"
#include "game/creatures/items/BaseFoodSprite.h"
#include "game/foundation/GameData.h"
#include "game/screens/MainMenuLayer.h"
#include "game/tank/AdventureBaseGameLayer.h"
#include "game/tank/BaseGameLayer.h"
#include "game/tank/FoodManager.h"
#include "game/tank/TopMenuPanel.h"

using engine::Vec2;

namespace {

// A level class for tests: a fake purchase bar, counters on the hooks the timers and screens call.
class TestTank : public BaseGameLayer {
  public:
    // The type and the alive flag must be in place before the tank is built and entered: the
    // backdrop is picked from the type during creation, and the alive flag decides on entering
    // between starting and asking.
    static TestTank* create(GameType type, bool alive = false) {
        return createTestTank<TestTank>([&](TestTank& t) {
            t.gameType = type;
            t.alive = alive;
        });
    }

    // Steers what entering does: false starts the timers at once, true leaves the tank paused
    // behind the continue dialog.
    bool hasSomethingAlive() const override { return alive; }
    // Runs empty: no starting guppies, no game over, no second set-up after entering.
    void restGubiFishes() override {}
    void checkIfGameOver() override {}
    void restartGameIfCheckNoLiveFishesAfterInitFunCall() override {}
    // Counts the save instead of performing it, so the tests can tell exactly when one was asked
    // for.
    void saveGameDataToLocal() override { ++saves; }
    void saveAllVirtualTankGameDataToLocal() override { ++sandboxSaves; }
    void showBubbles() override { ++bubbles; }
    // Sets the coming flag as well as counting. The adventure clock stops its monster counter on
    // that flag; without it the warning could repeat on later ticks.
    void showMonsterWillComingWarnning() override {
        ++warnings;
        isMonsterComing = true;
    }
    void showContinueGameOrNotDialog() override { ++continueDialogs; }
    void showConfirmRestartGameDialog() override { ++restartDialogs; }
    void pushOptionsDialog(engine::Node* snapshot) override {
        ++optionsPushes;
        lastSnapshot = snapshot;
    }

    int getMoney() const override { return money; }
    // Has no lower limit, so a charge that should not have been made shows up as a negative
    // amount.
    void changeMoneyAnimatedBy(int delta) override { money += delta; }
    void blinkNotEnoughMoney() override { ++blinks; }
    int getTopMenuWeaponLevel() const override { return weaponLevel; }
    bool getIsBlueDrugItemSelected() const override { return blueDrugSelected; }
    void setIsBlueDrugItemSelected(bool selected) override { blueDrugSelected = selected; }
    int getTopMenuFoodType() const override { return barFoodType; }
    int getTopMenuFoodCountLevel() const override { return barFoodCount; }
    // With the 100 money a test tank starts with, buying one drug leaves -150.
    int getBlueDrugPrice() const override { return 250; }
    void increaseAllVisibleItemsPrice() override { ++priceRises; }

    using BaseGameLayer::minShowMonsterInterval;

    bool alive = false;
    int sandboxSaves = 0;
    int saves = 0, bubbles = 0, warnings = 0, continueDialogs = 0, restartDialogs = 0, optionsPushes = 0;
    int money = 100, blinks = 0, weaponLevel = 0, barFoodType = 1, barFoodCount = 1, priceRises = 0;
    bool blueDrugSelected = false;
    engine::Node* lastSnapshot = nullptr;
    // 300 seconds is what the time trial label shows as 05:00.
    int maxSeconds = 300;
    int getTimeTrialMaxTimeInSecond() override { return maxSeconds; }
};

// The four timers that run in each mode tested here. The mode clocks are left out because which of
// them runs depends on the game type.
const char* const kHubTimerKeys[] = {BaseGameLayer::kSaveTimerKey, BaseGameLayer::kBubblesTimerKey,
                                     BaseGameLayer::kStarCatcherTimerKey, BaseGameLayer::kZOrderTimerKey};

class HubTest : public TankTest {
  protected:
    // The settings live in memory and are opened anew for each test, then the adventure stage is
    // put on a plain first tank. Tests that need another stage save it before they create their
    // tank.
    void SetUp() override {
        TankTest::SetUp();
        engine::SettingsStore::instance().openInMemory();
        GameData::getInstance()->saveWhichTankForAdventureMenu("TANK1-1");
    }
    // Device and SettingsStore are shared instances that outlive a test. A tablet class left
    // behind by the backdrop test would change the backdrop file in the tests that follow.
    void TearDown() override {
        engine::Device::instance().setDeviceClass(engine::DeviceClass::Other);
        engine::SettingsStore::instance().openInMemory();
        TankTest::TearDown();
    }
    // Adding the tank to the scene makes it enter, so the timers or the continue dialog are
    // already in place when this returns. EXPECT_NE is used because the ASSERT macros need a
    // function that returns void.
    TestTank* enter(GameType type, bool alive = false) {
        TestTank* tank = TestTank::create(type, alive);
        EXPECT_NE(tank, nullptr);
        scene->addChild(tank);
        return tank;
    }
    static int scheduledHubTimers(const TestTank* tank) {
        int n = 0;
        // Each bool adds 0 or 1, so 4 means that all are running and 0 that none is.
        for (const char* key : kHubTimerKeys)
            n += tank->isScheduled(key);
        return n;
    }
    // Counts what is in the manager's list, including blue drugs and food spat out by pets, unlike
    // the hand-drop count that the tap limit uses.
    static size_t foodCount(const TestTank* tank) {
        return tank->getFoodManager()->getFoodSpriteVec().size();
    }
};

// The tank is created but not added to the scene, so this is the state before entering: update is
// still suspended. The backdrop sits at the middle of the 800 by 450 tank.
TEST_F(HubTest, ATankIsBuiltWithItsBackdropFoodManagerAndOneTouchListener) {
    TestTank* tank = TestTank::create(GameTypeAdventure);
    ASSERT_NE(tank, nullptr);
    EXPECT_EQ(tank->getBackdrop()->displayFrameName(), "BgV1/bg1.jpg");
    EXPECT_EQ(tank->getBackdrop()->getPosition(), (Vec2{400, 225}));
    ASSERT_NE(tank->getFoodManager(), nullptr);
    EXPECT_EQ(tank->getFoodManager()->getParent(), tank);
    EXPECT_EQ(tank->getFoodManager()->getLocalZOrder(), 15);
    EXPECT_TRUE(tank->getTouchListener()->isRegistered());
    // Touches are passed on, so a tap handled here can still reach other listeners.
    EXPECT_FALSE(tank->getTouchListener()->isSwallowTouches());
    EXPECT_EQ(tank->getMinShowMonsterInterval(), 30);
    EXPECT_FALSE(tank->isMonsterAllowed);
    EXPECT_TRUE(tank->getIsUpdateSuspended());
    EXPECT_FALSE(tank->getIsFinalBossTank());
}

// An adventure level as the level classes make one.
class TestAdventureLevel : public AdventureBaseGameLayer {
  public:
    static TestAdventureLevel* create() { return engine::create<TestAdventureLevel>(); }
    bool init() override {
        // Saved before the base init runs, because the tank reads its stage while it is being
        // built. It replaces the fixture's "TANK1-1", and isTank2 then follows from the "TANK2"
        // part.
        GameData::getInstance()->saveWhichTankForAdventureMenu("TANK2-3");
        gameType = GameTypeTimeTrial; // the adventure base sets its own
        return AdventureBaseGameLayer::init();
    }
};

TEST_F(HubTest, AnAdventureLevelShowsItsNameInTheCorner) {
    TestAdventureLevel* level = TestAdventureLevel::create();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getGameType(), GameTypeAdventure);
    EXPECT_TRUE(level->isTank2());
    engine::Label* info = level->getTankInfoLabel();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getString(), "");
    EXPECT_EQ(info->getAnchorPoint(), (Vec2{0, 0}));
    EXPECT_EQ(info->getPosition(), (Vec2{20, 10}));
    EXPECT_EQ(info->getLocalZOrder(), 60);
    EXPECT_EQ(info->getTextColor(), (engine::Color4B{255, 255, 255, 60}));
    level->setTankInfo("Tank 2-3");
    EXPECT_EQ(info->getString(), "Tank 2-3");
    // Other tanks have no such label.
    TestTank* timeTrial = TestTank::create(GameTypeTimeTrial);
    EXPECT_EQ(timeTrial->getTankInfoLabel(), nullptr);
    // There is nothing to check afterwards: with no label the call must simply return without
    // touching one.
    timeTrial->setTankInfo("ignored");
}

// Hiding keeps the sprite and only makes it invisible. Comparing the pointers after the second
// show proves that no second hint was stacked on the first.
TEST_F(HubTest, TheBuyFishHintIsMadeOnceAndShownAgain) {
    TestTank* sandbox = TestTank::create(GameTypeVirtualTank);
    sandbox->showBuyFishGuide();
    engine::Sprite* guide = sandbox->getBuyFishGuide();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->displayFrameName(), "ClickHereToByFishTipEn.png");
    EXPECT_EQ(guide->getPosition(), (Vec2{142, 320}));
    EXPECT_EQ(guide->getLocalZOrder(), 200);
    sandbox->hideBuyFishGuide();
    EXPECT_FALSE(guide->isVisible());
    sandbox->showBuyFishGuide();
    EXPECT_EQ(sandbox->getBuyFishGuide(), guide);
    EXPECT_TRUE(guide->isVisible());
}

// The stage picks the picture and the device picks its variant: tablets get "-ipad", a phone 960
// wide gets "-4s" and one 1136 wide the plain file. The frame height is the same throughout, so
// between the two phone cases the width alone decides.
TEST_F(HubTest, TheBackdropFollowsTheTankAndTheDevice) {
    struct Case {
        GameType type;
        const char* stage;
        engine::DeviceClass device;
        float frameWidth;
        const char* file;
    };
    const Case cases[] = {
        {GameTypeAdventure, "TANK2-5", engine::DeviceClass::Other, 800, "BgV1/bg2.jpg"},
        {GameTypeAdventure, "TANK3-1", engine::DeviceClass::Tablet, 1024, "BgV1/bg3-ipad.jpg"},
        {GameTypeAdventure, "TANK4-2", engine::DeviceClass::Phone, 960, "BgV1/bg4-4s.jpg"},
        {GameTypeAdventure, "TANK4-2", engine::DeviceClass::Phone, 1136, "BgV1/bg4.jpg"},
        {GameTypeAdventure, "FINAL BOSS", engine::DeviceClass::Other, 800, "BgV1/boss.jpg"},
        {GameTypeTimeTrial, "TANK3", engine::DeviceClass::Other, 800, "BgV1/bg3.jpg"},
        {GameTypeChallenge, "TANK1", engine::DeviceClass::Tablet, 1024, "BgV1/bg1-ipad.jpg"},
    };
    GameData* data = GameData::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Each mode keeps its stage under its own key. All three are written for every case, so
        // the stage of the case before cannot decide this one.
        data->saveWhichTankForAdventureMenu(c.type == GameTypeAdventure ? c.stage : "TANK1-1");
        data->saveTimeTrialWhichPlayingTankConfig(c.type == GameTypeTimeTrial ? c.stage : "");
        data->setChallengeModeWhichPlayingTankConfig(c.type == GameTypeChallenge ? c.stage : "");
        // Class and frame size have to be set before the tank is created, since the file name is
        // checked right after creation.
        engine::Device::instance().setDeviceClass(c.device);
        engine::Device::instance().setFrameSize({c.frameWidth, 600});
        TestTank* tank = TestTank::create(c.type);
        ASSERT_NE(tank, nullptr);
        EXPECT_EQ(tank->getBackdrop()->displayFrameName(), c.file);
        EXPECT_EQ(tank->getIsFinalBossTank(), std::string(c.stage) == "FINAL BOSS");
    }
    // The final boss stage key means nothing outside the adventure.
    data->saveWhichTankForAdventureMenu("FINAL BOSS");
    // The adventure key still says final boss while the trial key says tank 2. The trial tank must
    // follow its own key and answer to exactly one of the four tank numbers.
    data->saveTimeTrialWhichPlayingTankConfig("TANK2");
    TestTank* timeTrial = TestTank::create(GameTypeTimeTrial);
    EXPECT_FALSE(timeTrial->isBossTank());
    EXPECT_TRUE(timeTrial->isTank2());
    EXPECT_FALSE(timeTrial->isTank1() || timeTrial->isTank3() || timeTrial->isTank4());
}

// The other half of the choice made on entering: with nothing alive there is no question to ask.
// The save made here is why later tests count saves from 1.
TEST_F(HubTest, AFreshTankStartsItsTimersAndUpdateAtOnceAndSavesOnce) {
    TestTank* tank = enter(GameTypeAdventure);
    EXPECT_EQ(tank->continueDialogs, 0);
    EXPECT_FALSE(tank->getIsUpdateSuspended());
    EXPECT_TRUE(tank->isUpdateScheduled());
    EXPECT_EQ(scheduledHubTimers(tank), 4);
    EXPECT_TRUE(tank->isScheduled(BaseGameLayer::kAdventureClockKey));
    EXPECT_EQ(tank->saves, 1);
}

TEST_F(HubTest, EachModeRunsOnlyItsOwnClock) {
    struct Case {
        GameType type;
        const char* clock;
    };
    const Case cases[] = {{GameTypeAdventure, BaseGameLayer::kAdventureClockKey},
                          {GameTypeTimeTrial, BaseGameLayer::kTimeTrialClockKey},
                          {GameTypeChallenge, BaseGameLayer::kChallengeClockKey}};
    for (const Case& c : cases) {
        // Tanks from earlier rounds stay in the scene. That does no harm, as the keys are looked
        // up on the tank of this round.
        TestTank* tank = enter(c.type);
        for (const char* key : {BaseGameLayer::kAdventureClockKey, BaseGameLayer::kTimeTrialClockKey,
                                BaseGameLayer::kChallengeClockKey, BaseGameLayer::kVirtualTankClockKey})
            EXPECT_EQ(tank->isScheduled(key), std::string(key) == c.clock) << c.clock << " / " << key;
        // Has to stop the mode clock too, not just the four shared timers.
        tank->stopAllTimer();
        EXPECT_EQ(scheduledHubTimers(tank), 0);
        EXPECT_FALSE(tank->isScheduled(c.clock));
    }
}

// While the question is open nothing may run or be saved, as the player may still choose to start
// over. Button 1 then does what a fresh tank does on entering.
TEST_F(HubTest, ARestoredTankWithSomethingAliveWaitsPausedForTheContinueDialog) {
    TestTank* tank = enter(GameTypeAdventure, true);
    EXPECT_EQ(tank->continueDialogs, 1);
    EXPECT_TRUE(tank->getIsPausedByDialog());
    EXPECT_TRUE(tank->getIsUpdateSuspended());
    EXPECT_FALSE(tank->isUpdateScheduled());
    EXPECT_EQ(scheduledHubTimers(tank), 0);
    EXPECT_FALSE(tank->isScheduled(BaseGameLayer::kAdventureClockKey));
    EXPECT_TRUE(tank->getFoodManager()->isPaused());
    EXPECT_EQ(tank->saves, 0);
    // Longer than the 15 s autosave period and worth 20 clock ticks, so a timer that had been left
    // running would be noticed.
    harness.stepSeconds(20);
    EXPECT_EQ(tank->getAdventureUsedSeconds(), 0);
    EXPECT_EQ(tank->saves, 0);

    // Entering again (a pushed scene popped) does not ask twice.
    tank->onExit();
    // The dialog is asked for once per tank, not once per entering; otherwise returning from a
    // pushed screen would bring it up again.
    tank->onEnter();
    EXPECT_EQ(tank->continueDialogs, 1);

    tank->onContinueDialogButton(1);
    EXPECT_FALSE(tank->getIsPausedByDialog());
    EXPECT_FALSE(tank->getIsUpdateSuspended());
    EXPECT_FALSE(tank->getFoodManager()->isPaused());
    EXPECT_EQ(scheduledHubTimers(tank), 4);
    harness.stepSeconds(1);
    // The clock starts from 0 after the wait: the 20 s spent in the dialog are not added.
    EXPECT_EQ(tank->getAdventureUsedSeconds(), 1);
}

TEST_F(HubTest, TheRestartChoiceAsksForConfirmationAndLeavesThePause) {
    TestTank* tank = enter(GameTypeChallenge, true);
    // Button 2 clears the pause flag but starts no timer. The tank stays still while the
    // confirmation is open.
    tank->onContinueDialogButton(2);
    EXPECT_EQ(tank->restartDialogs, 1);
    EXPECT_FALSE(tank->getIsPausedByDialog());
    EXPECT_EQ(scheduledHubTimers(tank), 0);
}

TEST_F(HubTest, TheNamedTimersFireOnTheirExactSeconds) {
    static const uint32_t bubbleDelay[] = {3};
    // The script must be loaded before the tank enters, because the first bubble delay is drawn as
    // the timers start.
    engine::Random::instance().script(bubbleDelay, 1);
    TestTank* tank = enter(GameTypeAdventure);
    ASSERT_EQ(tank->saves, 1);
    // Autosave every 15 s.
    harness.stepFrames(899);
    EXPECT_EQ(tank->saves, 1);
    harness.stepFrames(1);
    EXPECT_EQ(tank->saves, 2);
    // Frame 1800, or 30 s: one save on entering plus those at 15 s and 30 s make 3.
    harness.stepFrames(900);
    EXPECT_EQ(tank->saves, 3);
    // Bubbles first after the drawn 3 s, then every 22 s: at 3 and 25 s so far.
    EXPECT_EQ(tank->bubbles, 2);
    // Stops at frame 2819, one short of 47 s, so the third bubbles (3 + 22 + 22) are checked to
    // the frame.
    harness.stepFrames(1019);
    EXPECT_EQ(tank->bubbles, 2);
    harness.stepFrames(1);
    EXPECT_EQ(tank->bubbles, 3); // 47 s
    // The mode clock: one second a tick.
    EXPECT_EQ(tank->getAdventureUsedSeconds(), 47);
}

// The new order is the base 15 plus the drawn number, not an addition to the last order: drawing 4
// gives 19, and drawing 2 afterwards gives 17, not 21.
TEST_F(HubTest, TheDrawingOrderIsReshuffledFirstAfterFiveSecondsThenEveryTen) {
    TestTank* tank = enter(GameTypeAdventure);
    FoodManager* food = tank->getFoodManager();
    static const uint32_t draws[] = {4, 2};
    harness.stepFrames(299);
    // Loaded one frame before the shuffle, so that draws made earlier, such as the bubble delay,
    // cannot use up the number.
    engine::Random::instance().script(draws, 1);
    EXPECT_EQ(food->getLocalZOrder(), 15);
    harness.stepFrames(1);
    EXPECT_EQ(food->getLocalZOrder(), 19);
    // The gap is now 600 frames, against 300 for the first shuffle. This stops one frame short of
    // 15 s.
    harness.stepFrames(599);
    engine::Random::instance().script(draws + 1, 1);
    EXPECT_EQ(food->getLocalZOrder(), 19);
    harness.stepFrames(1);
    EXPECT_EQ(food->getLocalZOrder(), 17);
}

// Each tick compares the counter with the interval before adding to it. Tick 30 takes it from 29
// to 30 without a warning; tick 31 finds 30, warns and does not count. The counter then stays at
// 30 while the used seconds run on to 36.
TEST_F(HubTest, TheAdventureClockWarnsOnTheTickAfterThirtySecondsWithoutMonster) {
    TestTank* tank = enter(GameTypeAdventure);
    tank->isMonsterAllowed = true;
    harness.stepSeconds(30);
    EXPECT_EQ(tank->getSecondsWithoutMonster(), 30);
    EXPECT_EQ(tank->warnings, 0);
    harness.stepSeconds(1);
    EXPECT_EQ(tank->warnings, 1);
    // While the monster is coming the counter stands still.
    harness.stepSeconds(5);
    EXPECT_EQ(tank->getSecondsWithoutMonster(), 30);
    EXPECT_EQ(tank->warnings, 1);
    EXPECT_EQ(tank->getAdventureUsedSeconds(), 36);
}

TEST_F(HubTest, MonstersNotAllowedOrAZeroIntervalNeverWarn) {
    TestTank* tank = enter(GameTypeAdventure);
    harness.stepSeconds(61);
    EXPECT_EQ(tank->warnings, 0);
    // The counter runs on past the interval of 30 even though no monster is allowed. Allowing one
    // later would therefore warn on the next tick.
    EXPECT_EQ(tank->getSecondsWithoutMonster(), 61);
    tank->isMonsterAllowed = true;
    // Zero switches the warning off and does not mean "at once": the counter is already at 61
    // here, and still nothing is shown.
    tank->setMinShowMonsterInterval(0);
    harness.stepSeconds(5);
    EXPECT_EQ(tank->warnings, 0);
}

TEST_F(HubTest, TheTimeTrialClockCountsDownOnItsLabel) {
    // The stage is saved before the tank enters, as the tank reads it while it is being built.
    GameData::getInstance()->saveTimeTrialWhichPlayingTankConfig("TANK1");
    TestTank* tank = enter(GameTypeTimeTrial);
    engine::Label* remain = tank->getTimeTrialRemainLabel();
    ASSERT_NE(remain, nullptr);
    EXPECT_EQ(remain->getString(), "05:00");
    EXPECT_EQ(remain->getPosition(), (Vec2{750, 16}));
    EXPECT_EQ(remain->getTextColor(), (engine::Color4B{255, 255, 255, 60}));
    harness.stepSeconds(61);
    EXPECT_EQ(tank->getTimeTrialPassedSeconds(), 61);
    // 300 - 61 = 239 seconds left, which is 3 minutes and 59 seconds. Both parts are padded to two
    // digits.
    EXPECT_EQ(remain->getString(), "03:59");
}

// The ticks come at 0.5, 1.5, 2.5, 3.5 and 4.5 s. After 3.5 s four are counted and prices have not
// moved; the fifth raises them.
TEST_F(HubTest, TheChallengeClockTicksFromHalfASecondAndRaisesPricesEveryFiveCountedSeconds) {
    TestTank* tank = enter(GameTypeChallenge);
    harness.stepFrames(29);
    EXPECT_EQ(tank->getChallengeUsedSeconds(), 0);
    harness.stepFrames(1);
    EXPECT_EQ(tank->getChallengeUsedSeconds(), 1);
    harness.stepSeconds(3);
    EXPECT_EQ(tank->priceRises, 0);
    harness.stepSeconds(1); // the fifth tick, at 4.5 s
    EXPECT_EQ(tank->priceRises, 1);
    // Freezing stops the price counter but not the clock. It is held at 5, itself a multiple of
    // five, so the frozen ticks must also not repeat the rise that value has already caused.
    tank->isChallengePriceRiseFrozen = true;
    harness.stepSeconds(10);
    EXPECT_EQ(tank->priceRises, 1);
    EXPECT_EQ(tank->getChallengePriceRiseSeconds(), 5);
    EXPECT_EQ(tank->getChallengeUsedSeconds(), 15);
}

TEST_F(HubTest, PausingHoldsEverythingTheHubOwnsAndResumingRestartsIt) {
    TestTank* tank = enter(GameTypeAdventure);
    harness.tap(300, 300);
    ASSERT_EQ(foodCount(tank), 1u);
    BaseFoodSprite* pellet = tank->getFoodManager()->getFoodSpriteVec()[0];
    harness.stepFrames(10);
    // Two calls are made here, one for what moves and one for the timers, and two again to carry
    // on. The test checks the result of each pair together.
    tank->pauseAllMovedItem();
    tank->stopAllTimer();
    const Vec2 held = pellet->getPosition();
    const long seconds = tank->getAdventureUsedSeconds();
    // 16 s is past the next autosave, and an unpaused pellet from y 300 would be gone after about
    // 7.1 s (280 / 46 to fall, then 1 to lie and fade).
    harness.stepSeconds(16);
    EXPECT_EQ(pellet->getPosition(), held);
    EXPECT_TRUE(tank->getIsUpdateSuspended());
    EXPECT_EQ(tank->getAdventureUsedSeconds(), seconds);
    EXPECT_EQ(tank->saves, 1);

    tank->resumeAllMovedItem();
    tank->startAllTimer();
    harness.stepSeconds(1);
    EXPECT_LT(pellet->getPositionY(), held.y);
    // The clock goes on from the value it was stopped at, so the paused 16 s are not counted.
    EXPECT_EQ(tank->getAdventureUsedSeconds(), seconds + 1);
}

// A fresh tank allows one falling pellet at a time and a pellet costs 5. The limit is looked at
// before anything is charged or played, which is why the second tap leaves no trace, not even a
// blink.
TEST_F(HubTest, ATapBelowTheBandBuysAPelletWhileFewerFallThanTheLimit) {
    TestTank* tank = enter(GameTypeAdventure);
    harness.tap(300, 200);
    ASSERT_EQ(foodCount(tank), 1u);
    EXPECT_EQ(tank->getFoodManager()->getFoodSpriteVec()[0]->getPosition(), (Vec2{300, 200}));
    EXPECT_EQ(tank->money, 95);
    EXPECT_EQ(effectsPlayed("music/dropFood.mp3"), 1);
    // At the limit: nothing, not even a sound.
    harness.tap(320, 200);
    EXPECT_EQ(foodCount(tank), 1u);
    EXPECT_EQ(tank->money, 95);
    EXPECT_EQ(effectsPlayed("music/dropFood.mp3"), 1);
    EXPECT_EQ(tank->blinks, 0);
    // Once the pellet has fallen and faded (4.9 s from y 200), the clean-up frees the limit.
    harness.stepSeconds(5);
    EXPECT_EQ(foodCount(tank), 0u);
    harness.tap(320, 200);
    EXPECT_EQ(foodCount(tank), 1u);
    EXPECT_EQ(tank->money, 90);
}

// The limits of the price check: 4 is refused and stays 4, while exactly 5 is enough and leaves 0.
// The refused tap drops nothing, so it does not count towards the falling limit and the second tap
// can go through.
TEST_F(HubTest, WithLessThanFiveMoneyTheMoneyBlinksAndNothingDrops) {
    TestTank* tank = enter(GameTypeAdventure);
    tank->money = 4;
    harness.tap(300, 200);
    EXPECT_EQ(tank->blinks, 1);
    EXPECT_EQ(foodCount(tank), 0u);
    EXPECT_EQ(tank->money, 4);
    tank->money = 5;
    harness.tap(300, 200);
    EXPECT_EQ(foodCount(tank), 1u);
    EXPECT_EQ(tank->money, 0);
    EXPECT_EQ(tank->blinks, 1);
}

// A level class with nothing replaced: the real purchase bar keeps the money.
class PlainTank : public BaseGameLayer {
  public:
    static PlainTank* create() { return engine::create<PlainTank>(); }
    // Runs empty, with the saved money.
    void restartThisTank() override {}
    void checkIfGameOver() override {}
};

TEST_F(HubTest, ThePurchaseBarKeepsTheSavedMoneyAndPaysForPellets) {
    // Saved before the tank is created, so that the bar finds it. PlainTank sets no game type, and
    // it is the adventure's money that the bar then holds.
    GameData::getInstance()->saveMoney(5, GameTypeAdventure);
    PlainTank* tank = PlainTank::create();
    ASSERT_NE(tank, nullptr);
    scene->addChild(tank);
    TopMenuPanel* bar = tank->getTopMenuPanel();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getParent(), tank);
    EXPECT_EQ(bar->getLocalZOrder(), 100);
    // The cast picks out the delegate part of the tank. With several base classes its address can
    // differ from that of the tank itself, so the comparison has to be made on that type.
    EXPECT_EQ(bar->getDelegate(), static_cast<TopMenuPanelDelegate*>(tank));
    EXPECT_EQ(tank->getMoney(), 5);
    harness.tap(300, 200);
    EXPECT_EQ(bar->getMoney(), 0);
    EXPECT_EQ(tank->getFoodManager()->getFoodSpriteVec().size(), 1u);
    // Spending the last 5 is a normal purchase and must not sound the buzzer.
    EXPECT_EQ(effectsPlayed("music/BUZZER.mp3"), 0);
    harness.stepSeconds(5); // the pellet has gone: the limit no longer holds the tap back
    harness.tap(300, 200);
    // With 0 money left the real bar answers a refused purchase with the buzzer, where the fake
    // one counts a blink.
    EXPECT_EQ(effectsPlayed("music/BUZZER.mp3"), 1);
    EXPECT_EQ(tank->getFoodManager()->getFoodSpriteVec().size(), 0u);
    EXPECT_EQ(bar->getMoney(), 0);
}

TEST_F(HubTest, TheBandOfThePurchaseBarNeverReachesTheTank) {
    TestTank* tank = enter(GameTypeAdventure);
    // Raised so that the falling limit cannot hide a result: a tap that got through the band would
    // really add a pellet.
    tank->getFoodManager()->setMaxManualDropCount(5);
    // y 365 still belongs to the 85-point band, as does 449 near the top. The first row that
    // reaches the tank is 364, tapped below.
    harness.tap(300, 450 - 85);
    harness.tap(300, 449);
    EXPECT_EQ(foodCount(tank), 0u);
    EXPECT_EQ(tank->money, 100);
    harness.tap(300, 450 - 86);
    EXPECT_EQ(foodCount(tank), 1u);
}

// Thrown to the right, the first pellet travels from 790 towards 840 and passes 805. The second
// goes left to about 345, and the one dropped by hand keeps its x of 799, so both of these stay.
TEST_F(HubTest, APetsPelletThatLeavesTheTankIsClearedAndAHandDroppedOneIsNot) {
    TestTank* tank = enter(GameTypeAdventure);
    FoodManager* food = tank->getFoodManager();
    BaseFoodSprite* spat = food->addFood({790, 300}, FoodTypeMedium, false, true, DirectionRight);
    BaseFoodSprite* inside = food->addFood({400, 300}, FoodTypeMedium, false, true, DirectionLeft);
    BaseFoodSprite* byHand = food->addFood({799, 300});
    // The weak reference is taken while the food is still alive and reads as empty once it is
    // destroyed. The plain pointer spat must not be used after the step.
    engine::Weak<BaseFoodSprite> gone = spat;
    // The throw carries the first past the right edge (805) within 0.4 s: marked and cleared in one frame.
    harness.stepSeconds(0.4);
    EXPECT_FALSE(gone);
    EXPECT_FALSE(inside->isCanRemove);
    EXPECT_FALSE(byHand->isCanRemove);
    EXPECT_EQ(food->getFoodSpriteVec(), (std::vector<BaseFoodSprite*>{inside, byHand}));
}

// The drug is paid for when it is placed, not when it is selected: pressing the button shows the
// tip, and the tap charges 250 (100 to -150), clears the selection and hides the tip.
TEST_F(HubTest, APlacedBlueDrugIsChargedOnceAndClearsTheSelection) {
    TestTank* tank = enter(GameTypeAdventure);
    tank->blueDrugSelected = true;
    tank->buyBlueDrugItemDidPress(nullptr);
    ASSERT_NE(tank->getTipLabel(), nullptr);
    EXPECT_TRUE(tank->getTipLabel()->isVisible());
    EXPECT_EQ(tank->getTipLabel()->getPosition(), (Vec2{400, 20}));
    EXPECT_EQ(tank->getTipLabel()->getLocalZOrder(), 59);
    EXPECT_EQ(tank->getTipLabel()->getTextColor(), (engine::Color4B{255, 50, 96, 255}));
    // The bar checked the money when the drug was selected: the drop happens even without it now.
    tank->money = 100;
    harness.tap(250, 300);
    ASSERT_EQ(foodCount(tank), 1u);
    EXPECT_EQ(tank->getFoodManager()->getFoodSpriteVec()[0]->getFoodType(), FoodTypeBlueDrug);
    EXPECT_EQ(tank->money, -150);
    EXPECT_FALSE(tank->blueDrugSelected);
    EXPECT_FALSE(tank->getTipLabel()->isVisible());
    EXPECT_EQ(effectsPlayed("music/dropFood.mp3"), 1);
    tank->money = 100;
    harness.tap(250, 300); // the next tap is a pellet again
    // The pellet is allowed although the drug is still falling and the limit is one, because a
    // blue drug is not part of the hand-drop count.
    EXPECT_EQ(tank->money, 95);
}

// The two tanks are free for different reasons: in the final boss tank a tap does nothing at all,
// while in the sandbox it drops food without a charge, up to a limit of 6.
TEST_F(HubTest, TapsInTheFinalBossAndSandboxTanksCostNothing) {
    GameData::getInstance()->saveWhichTankForAdventureMenu("FINAL BOSS");
    TestTank* boss = enter(GameTypeAdventure);
    harness.tap(300, 200);
    EXPECT_EQ(foodCount(boss), 0u);
    EXPECT_EQ(boss->money, 100);
    EXPECT_EQ(boss->blinks, 0);
    // The listener does not swallow touches, so a boss tank left in the scene would also receive
    // the taps meant for the sandbox.
    boss->removeFromParent();

    TestTank* sandbox = enter(GameTypeVirtualTank);
    EXPECT_EQ(sandbox->getFoodManager()->getMaxManualDropCount(), 6);
    sandbox->money = 0;
    for (int i = 0; i < 8; ++i)
        harness.tap(100.0f + 50 * i, 200);
    // Eight taps with 0 money give six pellets. The last two are stopped by the limit and not by
    // the money, hence no blink.
    EXPECT_EQ(foodCount(sandbox), 6u);
    EXPECT_EQ(sandbox->money, 0);
    EXPECT_EQ(sandbox->blinks, 0);
}

// Opening the options takes over from the waiting dialog, so its pause flag has to go. The tank
// had not saved while it waited, so the one save counted here comes from the button.
TEST_F(HubTest, TheMenuButtonSavesAndOpensTheOptionsAndTheBarButtonsReachTheFood) {
    TestTank* tank = enter(GameTypeAdventure, true);
    ASSERT_TRUE(tank->getIsPausedByDialog());
    tank->leftMenuBtnPress(nullptr);
    EXPECT_FALSE(tank->getIsPausedByDialog());
    EXPECT_EQ(tank->saves, 1);
    EXPECT_EQ(tank->optionsPushes, 1);
    // The snapshot is read straight after the press, before any frame is stepped. It covers the
    // whole 800 by 450 tank and is centred on it.
    auto* snapshot = dynamic_cast<engine::RenderTexture*>(tank->lastSnapshot);
    ASSERT_NE(snapshot, nullptr);
    EXPECT_EQ(snapshot->getPixelsWide(), 800);
    EXPECT_EQ(snapshot->getPixelsHigh(), 450);
    EXPECT_EQ(snapshot->getPosition(), (Vec2{400, 225}));
    EXPECT_EQ(effectsPlayed("music/buttonclick.mp3"), 1);

    // The bar holds the new value first and the press handler then copies it to the food manager.
    // Changing the bar alone would not affect the next pellet.
    tank->barFoodType = FoodTypeLarge;
    tank->updateFoodTypeBtnDidPress(nullptr);
    EXPECT_EQ(tank->getFoodManager()->getCurrentFoodType(), FoodTypeLarge);
    tank->barFoodCount = 3;
    tank->updateFoodCountBtnDidPress(nullptr);
    EXPECT_EQ(tank->getFoodManager()->getMaxManualDropCount(), 3);
}

// Sandbox tanks use a save of their own: both buttons go through it, and the normal save is not
// called, not even on entering.
TEST_F(HubTest, TheSandboxBarSavesTheTankBeforeTheOptionsOrTheMainMenu) {
    TestTank* sandbox = enter(GameTypeVirtualTank);
    sandbox->virtualTankTopMenuPanelTopRightMenuBtnDidPress();
    EXPECT_EQ(sandbox->sandboxSaves, 1);
    EXPECT_EQ(sandbox->optionsPushes, 1);
    EXPECT_EQ(effectsPlayed("music/buttonclick.mp3"), 1);
    sandbox->virtualTankTopMenuPanelReturnBackBtnDidPress();
    EXPECT_EQ(sandbox->sandboxSaves, 2);
    EXPECT_EQ(sandbox->saves, 0);
    // The step outlasts the fade, so the change of scene is complete. From here on harness.scene()
    // is the main menu, and the sandbox pointer must not be used any more.
    harness.stepSeconds(0.5); // the 0.3 s fade
    EXPECT_NE(engine::TestHarness::findByType<MainMenuLayer>(harness.scene()), nullptr);
    EXPECT_EQ(engine::TestHarness::findByType<BaseGameLayer>(harness.scene()), nullptr);
}

// Draws are clamped, not scaled. With margins 120 and 130, x is held to 120..680 (800 - 120) and y
// to 130..235 (365 - 130), so a draw of (790, 360) becomes (680, 235) and (400, 200) stays as it
// is.
TEST_F(HubTest, RandomPointsAreHeldInsideTheirMargins) {
    TestTank* tank = TestTank::create(GameTypeAdventure);
    struct Case {
        uint32_t x, y;
        Vec2 expected;
    };
    // Width 800, height 450 less the 85-point band: y below 365.
    const Case cases[] = {{10, 10, {120, 130}}, {790, 360, {680, 235}}, {400, 200, {400, 200}}};
    for (const Case& c : cases) {
        // The x draw is taken before the y draw. The tank is never entered, so no timer can use up
        // one of the two numbers.
        const uint32_t draws[] = {c.x, c.y};
        engine::Random::instance().script(draws, 2);
        EXPECT_EQ(tank->getRandomPosition(120, 130), c.expected);
    }
}

} // namespace
