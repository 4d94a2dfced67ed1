/*
 * Builds play tanks that save and restore through the hub's own code, and keeps what they would
 * show as strings a test can compare. The fixture's SetUp has to come first, because it opens the
 * settings store, fixes clock and random seed and names the tank each mode plays. A test then
 * calls enter for a tank in the scene, or SaveTank::create for one that stays outside it. Both
 * read the shared store, so a second tank of the same mode is restored from what the first one
 * saved. The add helpers place creatures and shots directly, with their delegate or target set.
 */
#pragma once
// What the save and mode-end tests share: a play tank built through the hub's real construction,
// restore and purchase bar, whose screens are recorded instead of shown, and a fixture with an
// in-memory settings store, the guppy art, a fixed day and a seeded random source.

#include "TankTestSupport.h"
#include "game/creatures/FishTestSupport.h"

#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"
#include "engine/platform/SettingsStore.h"
#include "game/creatures/fish/GubiFish.h"
#include "game/creatures/items/EnergyBall.h"
#include "game/creatures/items/Missile.h"
#include "game/creatures/monsters/MonsterCreater.h"
#include "game/foundation/GameData.h"
#include "game/foundation/LumoLocalizedStringGetter.h"
#include "game/foundation/NameConstants.h"
#include "game/tank/BaseGameLayer.h"
#include "game/tank/FoodManager.h"
#include "game/tank/TopMenuPanel.h"

#include <functional>
#include <string>
#include <vector>

// The real hub with its outgoing screen calls overridden. Saving, restoring and the bar run the
// base class's code, so these tests fail when that code changes its texts.
class SaveTank : public BaseGameLayer {
  public:
    // The tank is not added to a scene here, so stepping frames does not run it. The result can be
    // null when building fails; enter checks for that, other callers must do it themselves.
    static SaveTank* create(GameType type, int maxSeconds = 300) {
        return createTestTank<SaveTank>([&](SaveTank& t) {
            t.gameType = type;
            t.maxSeconds = maxSeconds;
        });
    }

    // The base save runs first, so the texts are already in the store when onSave looks at the
    // tank. The counter counts calls and not commits: a call the base class ignores, as in the
    // sandbox, raises it too.
    void saveGameDataToLocal() override {
        BaseGameLayer::saveGameDataToLocal();
        ++saves;
        if (onSave)
            onSave();
    }
    int getTimeTrialMaxTimeInSecond() override { return maxSeconds; }
    // A fresh tank gets `freshGuppies` small guppies at known points (below 0: the hub's own two).
    void restGubiFishes() override {
        if (freshGuppies < 0) {
            BaseGameLayer::restGubiFishes();
            return;
        }
        // The guppies stand 100 apart from x 200 on, so the default two are at (200, 200) and
        // (300, 200). With 0 the tank starts without fish.
        for (int i = 0; i < freshGuppies; ++i) {
            GubiFishSetup setup;
            setup.position = {200.0f + 100 * i, 200};
            addGuppy(setup);
        }
    }

    void pushTimeTrialTimeUpDialog(engine::Node*, const std::string& title,
                                   const std::string& text) override {
        // The recording overrides join their arguments with '|' into one string per call, so a
        // test can check both the number of calls and their content.
        timeUps.push_back(title + "|" + text);
    }
    void showChallengeResult(int shells, const std::string& key, long used, long best) override {
        results.push_back(std::to_string(shells) + "|" + key + "|" + std::to_string(used) + "|" +
                          std::to_string(best));
    }
    void pushGameOverDialog(engine::Node*, const std::string& title, const std::string& text) override {
        gameOvers.push_back(title + "|" + text);
    }
    void showTimeTrialTankPicker() override { screens.push_back("TimeTrialTankPicker"); }
    void showChallengeTankPicker() override { screens.push_back("ChallengeTankPicker"); }
    void showAdventurePetPicker(const std::string& key) override { screens.push_back("PetPicker " + key); }

    // Gives the fish its delegate, parent and depth as well as its place in the school. The
    // restore test expects the same three on a fish that comes back from the text.
    GubiFish* addGuppy(const GubiFishSetup& setup) {
        GubiFish* fish = GubiFish::createWithSetup(setup);
        fish->setDelegate(this);
        addChild(fish, Middle_Z_Order);
        school().addGuppy(fish);
        return fish;
    }

    // The hub's own screen calls, bypassing the recording overrides.
    void openRealScreens(int shells, const std::string& key) {
        BaseGameLayer::pushTimeTrialTimeUpDialog(nullptr, "title", "text");
        BaseGameLayer::showChallengeResult(shells, key, 200, 180);
        BaseGameLayer::showTimeTrialTankPicker();
        BaseGameLayer::showChallengeTankPicker();
        BaseGameLayer::showAdventurePetPicker(key);
    }
    void pushRealGameOverDialog(engine::Node* shot, const std::string& title, const std::string& text) {
        BaseGameLayer::pushGameOverDialog(shot, title, text);
    }
    // Enters the monster through the path for restored ones, so the test decides its place and
    // hits. The fixed weapon type 3 is the value the restore test looks for.
    MonsterBaseSprite* addMonster(MonsterType type, engine::Vec2 at, int hits) {
        MonsterBaseSprite* monster =
            MonsterCreater::create(type, DirectionRight, hits, 0, 0, 0, MonsterStateNormal, false);
        addChild(monster, Middle_Z_Order);
        monster->setDelegate(this);
        monster->setPosition(at);
        monster->setWeaponType(3);
        monsterWatch().addRestoredMonster(monster);
        return monster;
    }
    // The depth 75 is also what the restore test expects of a missile read back from its text, so
    // the two numbers belong together.
    Missile* addMissile(BaseSprite* target, engine::Vec2 at, float rotation) {
        Missile* missile = Missile::create(rotation);
        addChild(missile, 75);
        missile->setPosition(at);
        missile->setTarget(target);
        projectiles().addMissile(missile);
        return missile;
    }
    // The speeds are fixed at 110 each and show up in the saved text as "110.00,110.00".
    EnergyBall* addEnergyBall(BaseSprite* target, engine::Vec2 at, bool touched) {
        EnergyBall* ball = EnergyBall::create({110, 110}, touched, false);
        addChild(ball, Middle_Z_Order);
        ball->setPosition(at);
        ball->setTarget(target);
        projectiles().addEnergyBall(ball);
        return ball;
    }

    using BaseGameLayer::checkIfGameOver;
    using BaseGameLayer::restartGameIfCheckNoLiveFishesAfterInitFunCall;
    using BaseGameLayer::secondsWithoutMonster;
    using BaseGameLayer::timeTrialTimeIsUp;

    int maxSeconds = 300;
    int freshGuppies = 2;
    int saves = 0;
    std::function<void()> onSave;
    std::vector<std::string> timeUps, results, gameOvers, screens;
};

// Gives each test the same start: empty settings, the same time, the same random numbers and a
// known tank for each mode.
class SaveTankTest : public TankTest {
  protected:
    void SetUp() override {
        TankTest::SetUp();
        // The store is replaced before the first GameData write below, so the tests neither read
        // nor change settings kept on disk.
        engine::SettingsStore::instance().openInMemory();
        engine::Clock::instance().setFixedTime(std::time_t(1798718400));
        engine::Random::instance().seed(11);
        fishtest::registerGuppyArt();
        LumoLocalizedStringGetter::resetCache();
        GameData* data = GameData::getInstance();
        // Each mode looks up its tank by these names, so they must be stored before a tank is
        // built. A test that needs another one, such as the final boss, overwrites the name first.
        data->saveWhichTankForAdventureMenu("TANK1-2");
        data->saveTimeTrialWhichPlayingTankConfig("TANK2");
        data->setChallengeModeWhichPlayingTankConfig("TANK1");
        data->getTotalShelles(); // past the first read's carry-over of an older balance
    }
    void TearDown() override {
        // A test may have opened the store on a folder of its own; going back to memory detaches
        // it before the next test.
        engine::SettingsStore::instance().openInMemory();
        engine::Clock::instance().setFixedTime(std::nullopt);
        TankTest::TearDown();
    }
    // Uses EXPECT and not ASSERT, because a fatal googletest check can only stand in a function
    // returning void. A null tank is therefore reported and still returned.
    SaveTank* enter(GameType type, int maxSeconds = 300) {
        SaveTank* tank = SaveTank::create(type, maxSeconds);
        EXPECT_NE(tank, nullptr);
        if (tank)
            scene->addChild(tank);
        return tank;
    }
    // One live small guppy, so that a tank built on the saved texts is a restored one.
    static constexpr const char* kOneGuppy = "400.00,200.00|0|0|0|0|0|0|0|10|0|1|0";
    static std::string text(const char* key) { return LumoLocalizedStringGetter::getStringByKey(key); }
};
