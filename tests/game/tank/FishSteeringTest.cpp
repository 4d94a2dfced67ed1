// The hub's side of guppies: the nearest-food search, the steering by heading, meals and their clean-up,
// dead guppies leaving the lists, and a headless tank in which taps feed guppies until one grows and
// drops a coin while the unfed ones starve, sink and are taken out.

#include "TankTestSupport.h"
#include "game/creatures/FishTestSupport.h"

#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"
#include "engine/platform/SettingsStore.h"
#include "game/creatures/fish/GubiFish.h"
#include "game/creatures/items/BaseFoodSprite.h"
#include "game/creatures/items/Coin.h"
#include "game/creatures/items/ExoticFood.h"
#include "game/creatures/monsters/Gus.h"
#include "game/foundation/GameData.h"
#include "game/foundation/LumoCommonTool.h"
#include "game/foundation/NameConstants.h"
#include "game/tank/BaseGameLayer.h"
#include "game/tank/FoodManager.h"

#include <cmath>

using engine::Vec2;

namespace {

// A play tank that keeps a fake purchase bar's money, records coins and effects, and places the
// guppies the test gives it (no starting guppies).
class FishTank : public BaseGameLayer {
  public:
    static FishTank* create(GameType type = GameTypeAdventure) {
        return createTestTank<FishTank>([&](FishTank& t) { t.gameType = type; });
    }
    void restartThisTank() override {}
    void checkIfGameOver() override {} // the test ends the tank itself
    void saveGameDataToLocal() override {}
    void showBubbles() override {}
    int getMoney() const override { return money; }
    void changeMoneyAnimatedBy(int delta) override { money += delta; }
    // Records the coin for the test, then hands on to the real method so that the tank still makes
    // it; the last test checks both the record and the coin.
    void gubiFishDropCoinAt(CoinType type, Vec2 point) override {
        coinsDropped.push_back({type, point});
        BaseGameLayer::gubiFishDropCoinAt(type, point);
    }
    void showBlood(Vec2) override { ++bloodEffects; }
    void startBombExplosionAnimateAt(Vec2 point) override { bombs.push_back(point); }

    // A guppy needs three links: this tank as delegate, a place in the node tree so that frames
    // reach it, and an entry in the school, whose list the searches and the clean-up use.
    GubiFish* addGuppy(Vec2 at, GubiFishType type = GubiFishTypeSmall) {
        GubiFishSetup setup;
        setup.position = at;
        setup.type = type;
        GubiFish* fish = GubiFish::createWithSetup(setup);
        fish->setDelegate(this);
        addChild(fish, Middle_Z_Order);
        school().addGuppy(fish);
        return fish;
    }
    ExoticFood* addExoticFood(FoodType type, Vec2 at) {
        ExoticFood* food = ExoticFood::create(type);
        food->setPosition(at);
        addChild(food, Middle_Z_Order);
        // Qualified because the local variable food hides the member function of the same name.
        BaseGameLayer::food().addExoticFood(food);
        return food;
    }
    void addMonster(MonsterBaseSprite* monster) {
        addChild(monster, Middle_Z_Order);
        monsterWatch().addRestoredMonster(monster);
    }
    void removeMonsters() { monsterWatch().clear(); }

    int money = 1000;
    std::vector<fishtest::Coin> coinsDropped;
    int bloodEffects = 0;
    std::vector<Vec2> bombs;
};

class FishSteeringTest : public TankTest {
  protected:
    // The order matters: the in-memory store is opened before the tank choice is saved into it,
    // and the guppy art is registered before guppies are made. From addChild on the scene holds
    // the tank, so the fixture keeps a plain pointer.
    void SetUp() override {
        TankTest::SetUp();
        engine::SettingsStore::instance().openInMemory();
        GameData::getInstance()->saveWhichTankForAdventureMenu("TANK1-1");
        engine::Clock::instance().setFixedTime(std::time_t(1798718400)); // a fixed day
        counts = fishtest::registerGuppyArt();
        tank = FishTank::create();
        ASSERT_NE(tank, nullptr);
        scene->addChild(tank);
    }
    void TearDown() override {
        engine::SettingsStore::instance().openInMemory();
        TankTest::TearDown();
    }
    // A new pellet comes with actions that would move it, so it is stopped and put back at p;
    // searches by distance then have exact numbers to work on.
    BaseFoodSprite* pelletAt(Vec2 p) {
        BaseFoodSprite* food = tank->getFoodManager()->addFood(p);
        food->stopAllActions(); // stays where the test puts it
        food->setPosition(p);
        return food;
    }
    // Seconds of a guppy's meal (open and close mouth, 0.02 s a frame).
    double mealSeconds(const char* open, const char* close) { return (counts[open] + counts[close]) * 0.02; }

    FishTank* tank = nullptr;
    std::map<std::string, int> counts;
};

TEST_F(FishSteeringTest, NearestFoodStrictlyNearerWinsAndTiesKeepTheFirst) {
    const Vec2 from(400, 200);
    struct Case {
        const char* what;
        float first, second; // distances along x (second to the left)
        bool firstUsable;
        int expected; // 0 first, 1 second, -1 none
    };
    // The best distance is kept cut to a whole number, and a later pellet must be strictly below
    // it. With the first at 50.6 the kept value is 50: 50.3 is not below 50 and loses though it is
    // nearer, while 49.9 wins. At 50 against 50 the first stays.
    const Case cases[] = {
        {"tie keeps the first", 50, 50, true, 0},
        {"strictly nearer wins", 50, 30, true, 1},
        {"the best is held as a whole number", 50.6f, 50.3f, true, 0},
        {"below the whole number wins", 50.6f, 49.9f, true, 1},
        {"finished food is no target", 10, 80, false, 1},
    };
    for (const Case& c : cases) {
        tank->getFoodManager()->reset();
        BaseFoodSprite* a = pelletAt(from + Vec2(c.first, 0));
        BaseFoodSprite* b = pelletAt(from - Vec2(c.second, 0));
        if (!c.firstUsable)
            a->isCanRemove = true;
        BaseFoodSprite* found = tank->food().nearestFoodForGuppy(from);
        EXPECT_EQ(found, c.expected == 0 ? a : b) << c.what;
    }
    tank->getFoodManager()->reset();
    BaseFoodSprite* exploding = pelletAt(from);
    exploding->isExploding = true;
    EXPECT_EQ(tank->food().nearestFoodForGuppy(from), nullptr);
}

TEST_F(FishSteeringTest, NearestSmallGuppySkipsTakenHeldDeadAndGrownOnes) {
    // From (400, 200) the distances are 10 for taken, 5 for held, 1 for grown and 100 for far. The
    // small search passes over the three nearer ones, while the any-size search takes the grown
    // one at 1.
    GubiFish* taken = tank->addGuppy(Vec2(410, 200));
    taken->setIsTaken(true);
    GubiFish* held = tank->addGuppy(Vec2(405, 200));
    held->setIsSuckByPetWadsworth(true);
    GubiFish* grown = tank->addGuppy(Vec2(401, 200), GubiFishTypeMedium);
    GubiFish* far = tank->addGuppy(Vec2(300, 200));
    EXPECT_EQ(tank->school().getNearestNormalSmallGubiFish(Vec2(400, 200)), far);
    EXPECT_EQ(tank->school().getNearestGubiFishFrom(Vec2(400, 200)), grown) << "any size";
    grown->setIsTaken(true);
    GubiFish* next = tank->school().getNearestGubiFishFrom(Vec2(400, 200));
    EXPECT_NE(next, grown) << "one another eater has is left";
    EXPECT_NE(next, nullptr);
    for (GubiFish* fish : tank->getGubiFishes())
        if (fish != grown)
            fish->setIsFishDeadAndCanRemove(true);
    EXPECT_EQ(tank->school().getNearestGubiFishFrom(Vec2(400, 200)), nullptr) << "removed ones too";
}

TEST_F(FishSteeringTest, HeadingTurnsAtMostSixDegreesAFrameTowardTheFood) {
    GubiFish* fish = tank->addGuppy(Vec2(500, 200));
    fish->setHeading(0); // facing +x; the pellet lies behind, at 180 degrees
    fish->setIsFreeMoveEnded(true);
    pelletAt(Vec2(200, 200));
    float last = fish->getHeading();
    // Half a turn at 6 degrees a frame takes 30 frames, so 150 frames, 2.5 s, leave time to turn
    // and then to swim on toward the pellet.
    for (int frame = 0; frame < 150; ++frame) {
        harness.stepFrames(1);
        float turn = std::fabs(fish->getHeading() - last);
        EXPECT_LE(turn, 6.0f + 1e-3f) << "frame " << frame;
        last = fish->getHeading();
    }
    EXPECT_TRUE(fish->getIsChasing());
    // The double fmod wraps the heading into 0 to 360 even if it is negative: -30 stays -30 after
    // the first, becomes 330 after adding 360 and keeps that value in the second.
    float bearing = std::fmod(std::fmod(fish->getHeading(), 360.0f) + 360.0f, 360.0f);
    // +6 while less than 6 degrees past the whole-degree bearing, -6 beyond: it swings just past it.
    Vec2 p = fish->getFishSprite()->getPosition();
    // The minus sign flips atan2's direction of turning to the one headings use, and 57.29578
    // converts radians to degrees. The result is an int because the steering aims at a
    // whole-degree bearing.
    int toFood = LumoCommonTool::to360Angle(-std::atan2(200 - p.y, 200 - p.x) * 57.29578f);
    // Signed gap from -180 up to 180, so that angles on either side of 0 compare rightly: a
    // heading of 2 and food at 358 give 2 - 358 + 540 = 184, and minus 180 that is 4 past.
    float past = std::fmod(bearing - float(toFood) + 540.0f, 360.0f) - 180.0f;
    // From just under 6 past, one more +6 reaches just under 12, which sets the open upper bound;
    // a gap of 5 goes to 11, then back to 5. The lower bound leaves a full step, since the bearing
    // itself can shift while the guppy swims.
    EXPECT_GE(past, -6.0f);
    EXPECT_LT(past, 12.0f);
    EXPECT_LT(p.x, 500 - 20) << "it swam toward the food";
}

TEST_F(FishSteeringTest, AGuppyThatReachesAPelletEatsItAndTheNextCleanUpRemovesIt) {
    // Both face left with the food just ahead, so neither turns first.
    GubiFish* first = tank->addGuppy(Vec2(400, 200));
    GubiFish* second = tank->addGuppy(Vec2(400, 200));
    for (GubiFish* fish : {first, second}) {
        fish->setIsFreeMoveEnded(true);
        fish->setHeading(180);
    }
    BaseFoodSprite* pellet = pelletAt(Vec2(395, 196));
    // The weak handle empties when the pellet is freed, so it can be asked about after the raw
    // pointer has gone stale.
    engine::Weak<BaseFoodSprite> watch(pellet);
    // Both guppies could reach the pellet in this frame; the first one added takes it and the
    // pellet is marked exploding, so the second finds no target in the same frame.
    harness.stepFrames(1);
    EXPECT_EQ(first->getActionState(), BaseFish::kActionEating);
    EXPECT_NE(second->getActionState(), BaseFish::kActionEating) << "eaten food is no target for the next";
    EXPECT_TRUE(pellet->isExploding);
    EXPECT_EQ(tank->getFoodManager()->getFoodSpriteVec().size(), 1u) << "the meal has not ended";

    // Actions run before the hub's update in a frame: the meal's end marks the pellet and the clean-up
    // of that same frame takes it out of the list and the tank.
    int frames = 1;
    while (watch && frames < 120) {
        EXPECT_EQ(tank->getFoodManager()->getFoodSpriteVec().size(), 1u) << "frame " << frames;
        harness.stepFrames(1);
        ++frames;
    }
    EXPECT_FALSE(watch) << "out of the tank";
    EXPECT_TRUE(tank->getFoodManager()->getFoodSpriteVec().empty());
    // frames / 60.0 is the time in seconds; the slack of 2.5 frames allows for the meal's end
    // falling between two frames.
    EXPECT_NEAR(
        frames / 60.0,
        mealSeconds(SMALL_GUBIFISH_NORMAL_OPEN_MOUTH_BEFORE_EAT, SMALL_GUBIFISH_NORMAL_CLOSE_MOUTH_AFTER_EAT),
        2.5 / 60)
        << "at the end of the meal";
    // A small guppy starts with 4 seconds on this counter, and this meal adds 10 to give 14.
    EXPECT_EQ(first->getRemainSecondForMonitorFishState(), 4 + 10);
}

TEST_F(FishSteeringTest, SmallGuppyThatSwallowsTheBlueDrugDiesAndTheDrugExplodesThere) {
    GubiFish* fish = tank->addGuppy(Vec2(400, 200));
    fish->setIsFreeMoveEnded(true);
    fish->setHeading(180);
    BaseFoodSprite* drug = tank->getFoodManager()->addBlueDrug(Vec2(396, 198), false);
    drug->stopAllActions();
    drug->setPosition(Vec2(396, 198));
    harness.stepFrames(1);
    ASSERT_EQ(fish->getActionState(), BaseFish::kActionEating);
    harness.stepSeconds(mealSeconds(SMALL_GUBIFISH_NORMAL_OPEN_MOUTH_BEFORE_EAT,
                                    SMALL_GUBIFISH_NORMAL_CLOSE_MOUTH_AFTER_EAT) +
                        0.05);
    EXPECT_EQ(fish->getFishStatus(), FishStatusDead);
    ASSERT_EQ(tank->bombs.size(), 1u);
    EXPECT_EQ(tank->bombs[0], Vec2(396, 198));
}

TEST_F(FishSteeringTest, AGuppyEatenAsPreyIsDeadHiddenAndLeavesTheListNextFrame) {
    GubiFish* prey = tank->addGuppy(Vec2(300, 200));
    engine::Weak<GubiFish> watch(prey);
    tank->gubiFishEatTheCorrectFood(prey, VTFishNeedFoodTypeGuppies, true);
    EXPECT_EQ(prey->getFishStatus(), FishStatusDead);
    EXPECT_FALSE(prey->isVisible());
    EXPECT_TRUE(prey->getIsFishDeadAndCanRemove());
    EXPECT_EQ(tank->bloodEffects, 1);
    // The call marks the prey but leaves the list as it is; the clean-up of the next frame takes
    // it out. Code that runs in between can still meet a dead guppy in the list and has to look at
    // its state.
    EXPECT_EQ(tank->getGubiFishes().size(), 1u);
    harness.stepFrames(1);
    EXPECT_TRUE(tank->getGubiFishes().empty());
    EXPECT_FALSE(watch) << "removed from the tank with clean-up";
}

TEST_F(FishSteeringTest, PauseAndResumeOfEveryFishTick) {
    GubiFish* a = tank->addGuppy(Vec2(300, 200));
    GubiFish* b = tank->addGuppy(Vec2(500, 200));
    tank->school().stopAllFishesChangeStateAndDropCoinTimer();
    EXPECT_TRUE(a->isTickPaused());
    EXPECT_TRUE(b->isTickPaused());
    // 20 s is far beyond the 4 s a new small guppy starts with, so a guppy still ticking would
    // have had time to starve.
    harness.stepSeconds(20);
    EXPECT_EQ(tank->school().getAllLiveFishesVector().size(), 2u) << "no starving while paused";
    tank->school().resumeAllFishesChangeStateAndDropCoinTimer();
    EXPECT_FALSE(a->isTickPaused());
    EXPECT_FALSE(b->isTickPaused());

    // Pausing the tank freezes each guppy's actions and timers; one held by a pet stays paused.
    b->setIsSuckByPetWadsworth(true);
    tank->pauseAllMovedItem();
    harness.stepSeconds(3);
    // 4 is the starting value: the earlier pause and the 3 s frozen here took nothing off it.
    // After the resume, 2 s of ticks bring it to 2.
    EXPECT_EQ(a->getRemainSecondForMonitorFishState(), 4);
    tank->resumeAllMovedItem();
    EXPECT_FALSE(a->isPaused());
    EXPECT_TRUE(b->isPaused());
    harness.stepSeconds(2);
    EXPECT_EQ(a->getRemainSecondForMonitorFishState(), 2);
}

TEST_F(FishSteeringTest, SandboxGuppyChasesTheNearestOfWhatItEatsAndTiesGoToTheNeedListedFirst) {
    // This tank is not added to the scene, so the test steps no frames for it and calls the search
    // directly.
    FishTank* sandbox = FishTank::create(GameTypeVirtualTank);
    ASSERT_NE(sandbox, nullptr);
    GubiFish* fish = sandbox->addGuppy(Vec2(400, 200));
    fish->setFishCategory(FishCategoryPlain);
    // The flakes search sees exotic food too; ice cream is listed first.
    fish->getNeedFoodTypeVec() = {VTFishNeedFoodTypeIceCream, VTFishNeedFoodTypeFlakes};
    struct Case {
        float pellet, iceCream;
        VTFishNeedFoodType expected;
    };
    const Case cases[] = {{50, 30, VTFishNeedFoodTypeIceCream},
                          {30, 50, VTFishNeedFoodTypeFlakes},
                          {40, 40, VTFishNeedFoodTypeIceCream}};
    for (const Case& c : cases) {
        sandbox->getFoodManager()->reset();
        BaseFoodSprite* pellet = sandbox->getFoodManager()->addFood(Vec2(400 - c.pellet, 200));
        pellet->stopAllActions();
        pellet->setPosition(Vec2(400 - c.pellet, 200));
        ExoticFood* iceCream = sandbox->addExoticFood(FoodTypeIceCream, Vec2(400 + c.iceCream, 200));
        // The search reports the matching need through this argument. It starts as a type missing
        // from the guppy's list, so a value left unset would show.
        VTFishNeedFoodType need = VTFishNeedFoodTypeStars;
        engine::Node* target = sandbox->school().findGubiFishTarget(fish, Vec2(400, 200), need);
        EXPECT_EQ(need, c.expected) << c.pellet << " / " << c.iceCream;
        EXPECT_EQ(target,
                  c.expected == VTFishNeedFoodTypeFlakes ? static_cast<engine::Node*>(pellet) : iceCream);
        iceCream->isCanRemove = true; // no target for the next case
    }
    fish->getNeedFoodTypeVec() = {VTFishNeedFoodTypeFlakes};
    VTFishNeedFoodType need = VTFishNeedFoodTypeStars;
    sandbox->school().findGubiFishTarget(fish, Vec2(400, 200), need);
    EXPECT_EQ(need, VTFishNeedFoodTypeFlakes);
}

TEST_F(FishSteeringTest, OnlyFishThatTouchNoOtherChangeTheirDrawingOrder) {
    GubiFish* a = tank->addGuppy(Vec2(200, 200));
    GubiFish* b = tank->addGuppy(Vec2(220, 205)); // overlaps a
    GubiFish* alone = tank->addGuppy(Vec2(600, 200));
    GubiFish* takenNeighbour = tank->addGuppy(Vec2(620, 205));
    takenNeighbour->setIsTaken(true);
    for (GubiFish* fish : {a, b, alone, takenNeighbour})
        fish->pauseAllStateChangeAndDropCoinTimer();
    EXPECT_FALSE(tank->school().isFishCanChangeZOrder(a));
    EXPECT_FALSE(tank->school().isFishCanChangeZOrder(b));
    EXPECT_TRUE(tank->school().isFishCanChangeZOrder(alone)) << "a taken fish does not count";
    b->setIsSuckByPetWadsworth(true);
    EXPECT_TRUE(tank->school().isFishCanChangeZOrder(a)) << "a held fish does not count";
}

TEST_F(FishSteeringTest, FoodRightOnTheGuppyGivesAFiniteStepAndAMeal) {
    GubiFish* fish = tank->addGuppy(Vec2(300, 200));
    fish->setIsFreeMoveEnded(true);
    fish->setHeading(180);
    // With the food at the guppy's own position the distance is 0, and a step that divided by it
    // would give a position that is not a number; hence the isfinite check.
    pelletAt(Vec2(300, 200));
    harness.stepFrames(1);
    Vec2 p = fish->getFishSprite()->getPosition();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    EXPECT_LT(p.distance(Vec2(300, 200)), 5);
    EXPECT_EQ(fish->getActionState(), BaseFish::kActionEating);
}

// A guppy killed in the middle of its meal, by a missile (it sinks) or by a monster's bite (paused and
// taken away): a pellet it had already swallowed leaves the list and the tank, one it had not is food
// again for the next guppy.
TEST_F(FishSteeringTest, AMealCutShortByDeathLeavesNoPelletHalfTaken) {
    struct Case {
        bool swallowed;
        bool bitten;
    };
    for (const Case c : {Case{true, false}, Case{true, true}, Case{false, false}, Case{false, true}}) {
        SCOPED_TRACE(testing::Message() << "swallowed " << c.swallowed << " bitten " << c.bitten);
        GubiFish* fish = tank->addGuppy(Vec2(400, 200));
        fish->setIsFreeMoveEnded(true);
        fish->setHeading(180);
        BaseFoodSprite* pellet = pelletAt(Vec2(395, 196));
        engine::Weak<BaseFoodSprite> watch(pellet);
        harness.stepFrames(1);
        ASSERT_EQ(fish->getActionState(), BaseFish::kActionEating);
        ASSERT_TRUE(pellet->isVisible()) << "the mouth is still opening";
        // The pellet is hidden when swallowed, so its visibility tells the two halves of the meal
        // apart. The loop runs in the swallowed cases only and gives up after 60 frames.
        for (int frame = 0; c.swallowed && pellet->isVisible() && frame < 60; ++frame)
            harness.stepFrames(1);
        ASSERT_EQ(pellet->isVisible(), !c.swallowed);
        if (c.bitten) {
            // Sets by hand the state a bite leaves: dead, paused and ready for removal. With the
            // guppy paused, the meal cannot play on to its normal end, so the pellet has to be
            // settled some other way.
            fish->setFishState(FishStatusDead);
            fish->myPause();
            fish->setIsFishDeadAndCanRemove(true);
        } else {
            fish->setDeadAndDropAnimated();
        }
        harness.stepFrames(1);
        if (c.swallowed) {
            EXPECT_FALSE(watch) << "out of the tank";
            EXPECT_TRUE(tank->getFoodManager()->getFoodSpriteVec().empty());
        } else {
            // An unswallowed pellet must be whole again: its exploding flag is cleared, the search
            // finds it even from far off at (100, 100), and it still counts as one piece of food
            // added by hand.
            ASSERT_TRUE(watch);
            EXPECT_FALSE(pellet->isExploding);
            EXPECT_EQ(tank->food().nearestFoodForGuppy(Vec2(100, 100)), pellet);
            EXPECT_EQ(tank->getFoodManager()->getFoodCountAddedByManual(), 1);
        }
        // Both lists are emptied so that the next case starts with one guppy and one pellet of its
        // own.
        tank->school().clear();
        tank->getFoodManager()->reset();
    }
}

TEST_F(FishSteeringTest, NoGuppyChasesFoodWhileAGusIsInTheTank) {
    GubiFish* fish = tank->addGuppy(Vec2(400, 200));
    fish->setIsFreeMoveEnded(true);
    pelletAt(Vec2(200, 200));
    Gus* gus = Gus::create(DirectionLeft, 0, 0);
    ASSERT_NE(gus, nullptr);
    gus->setPosition(Vec2(600, 300));
    tank->addMonster(gus);
    EXPECT_TRUE(tank->monsterWatch().isGusMonsterExist());
    harness.stepFrames(10);
    EXPECT_FALSE(fish->getIsChasing());
    tank->removeMonsters();
    EXPECT_FALSE(tank->monsterWatch().isGusMonsterExist());
    // The ten frames may have started another free move, so it is ended again; otherwise the guppy
    // might not turn to the food in the single frame that follows.
    fish->setIsFreeMoveEnded(true);
    harness.stepFrames(1);
    EXPECT_TRUE(fish->getIsChasing());
}

// Three small guppies; taps drop pellets on them until one grows and drops a silver coin on its seventh
// tick as a medium guppy, and the tank makes that coin. Then nothing more is fed: every guppy starves on
// its tick, sinks, fades and leaves the lists and the tank.
TEST_F(FishSteeringTest, TappedFoodGrowsAGuppyThatDropsASilverCoinAndTheUnfedStarve) {
    GubiFish* guppies[3] = {tank->addGuppy(Vec2(250, 180)), tank->addGuppy(Vec2(400, 180)),
                            tank->addGuppy(Vec2(550, 180))};
    std::vector<engine::Weak<GubiFish>> watch(guppies, guppies + 3);
    EXPECT_EQ(tank->school().getNormalCategoryFishCount(FishGeneralTypeGubi), 3);

    GubiFish* grown = nullptr;
    int taps = 0;
    // Up to 360 quarter seconds, 90 s in all, with at most one tap in each: the break after a tap
    // leaves the other guppies for later quarters. A guppy that is dead, not hungry or in the
    // middle of a meal is passed over.
    for (int quarter = 0; quarter < 4 * 90 && !grown; ++quarter) {
        for (GubiFish* fish : guppies) {
            if (fish->getFishStatus() == FishStatusDead || !fish->getIsNeedFood() ||
                fish->getActionState() == BaseFish::kActionEating)
                continue;
            Vec2 p = fish->getFishSprite()->getPosition();
            // Tapped 20 above the guppy, so the pellet sinks onto it.
            harness.tap(p.x, p.y + 20);
            ++taps;
            break;
        }
        harness.stepSeconds(0.25);
        for (GubiFish* fish : guppies)
            if (fish->getFishType() == GubiFishTypeMedium)
                grown = fish;
    }
    ASSERT_NE(grown, nullptr) << "after " << taps << " taps, money " << tank->money << " eaten "
                              << guppies[0]->getHasEatedFoodCount() << guppies[1]->getHasEatedFoodCount()
                              << guppies[2]->getHasEatedFoodCount() << " status "
                              << guppies[0]->getFishStatus();
    EXPECT_LT(tank->money, 1000) << "taps that dropped food were charged";
    EXPECT_TRUE(tank->coinsDropped.empty()) << "no coin before the medium guppy's seventh tick";
    // With one tick a second, the seventh falls within these 8 s.
    harness.stepSeconds(8);
    ASSERT_FALSE(tank->coinsDropped.empty());
    EXPECT_EQ(tank->coinsDropped[0].type, CoinTypeSilver);
    ASSERT_FALSE(tank->getCoins().empty()) << "the tank made the coin";
    EXPECT_EQ(tank->getCoins()[0]->getCoinType(), CoinTypeSilver);
    EXPECT_EQ(tank->getCoins()[0]->getParent(), tank);

    // No more food: each guppy dies on its tick, sinks and is removed.
    harness.stepSeconds(40);
    // Removal is checked at each place that knew the guppies: the nodes are freed, the guppy list
    // and the school's full list are empty, and the count by kind is back to 0.
    for (const auto& fish : watch)
        EXPECT_FALSE(fish) << "removed from the tank";
    EXPECT_TRUE(tank->getGubiFishes().empty());
    EXPECT_TRUE(tank->school().getAllFishesVector().empty());
    EXPECT_EQ(tank->school().getNormalCategoryFishCount(FishGeneralTypeGubi), 0);
    EXPECT_FALSE(tank->isHasLiveFish());
}

} // namespace
