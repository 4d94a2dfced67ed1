// The two fish of the tank bottom: the star catcher and the guppy cruncher.

#include "game/creatures/FishTestSupport.h"

#include "game/creatures/fish/GuppyCruncherFish.h"
#include "game/creatures/fish/StarCatcherFish.h"
#include "game/foundation/LumoCommonTool.h"

#include "engine/backend/headless/TestHarness.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneDump.h"

#include <gtest/gtest.h>

using engine::Vec2;

namespace {

// Each test gets its own harness, scene and recording delegates, so the recorded counts start
// empty. The settings store is one shared instance, so it is opened in memory both before and
// after every test.
class BottomFishTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::SettingsStore::instance().openInMemory();
        fishtest::registerGuppyArt();
        fishtest::registerOtherFishArt();
        scene = harness.runEmptyScene();
    }
    void TearDown() override { engine::SettingsStore::instance().openInMemory(); }

    // The catcher is not added to the scene here. A test that leaves it out ticks it only by
    // calling checkFishStatus itself; a test that needs actions or the fish's own clock must add
    // it. With needFood false and the feeding time set to now, the starting state depends on the
    // clock, hasEaten and the category.
    StarCatcherFish* catcher(long clock, bool hasEaten, FishCategory category = FishCategoryNotFromStore) {
        StarCatcherSetup setup;
        setup.starClock = clock;
        setup.hasEaten = hasEaten;
        setup.atBottom = true;
        setup.category = category;
        setup.needFood = false;
        setup.lastFedDate = LumoCommonTool::getCurrentTime();
        StarCatcherFish* fish = StarCatcherFish::create(setup);
        fish->setPosition(Vec2(300, 45));
        fish->setDelegate(&stars);
        return fish;
    }
    // Unlike the catcher, the cruncher joins the scene at once, so its own clock and actions move
    // on whenever the harness is stepped.
    GuppyCruncherFish* cruncher(long hunger = 0) {
        GuppyCruncherSetup setup;
        setup.hungerCounter = hunger;
        setup.atBottom = true;
        GuppyCruncherFish* fish = GuppyCruncherFish::create(setup);
        fish->setPosition(Vec2(300, 50));
        fish->setDelegate(&crunch);
        scene->addChild(fish);
        return fish;
    }
    GubiFish* guppyAt(Vec2 p) {
        GubiFishSetup setup;
        setup.position = p;
        GubiFish* fish = GubiFish::createWithSetup(setup);
        scene->addChild(fish);
        return fish;
    }

    engine::TestHarness harness;
    engine::Scene* scene = nullptr;
    fishtest::RecordingStarCatcherDelegate stars;
    fishtest::RecordingCruncherDelegate crunch;
};

TEST_F(BottomFishTest, AStarCatchersClockNeedsFoodAtTenIsHungryAtTwentyAndDiesAtThirty) {
    struct Case {
        FishCategory category;
        bool hasEaten;
        long needFood, hungry, dead; // the star clock seen by the tick of each event; -1 never
    };
    const Case cases[] = {
        {FishCategoryNotFromStore, true, 10, 20, 30},
        {FishCategoryNotFromStore, false, 0, 20, 30}, // bought: needs food at once but stays normal
        {FishCategoryPlain, true, 10, 20, -1},        // the sandbox star catcher never dies
    };
    for (const Case& c : cases) {
        StarCatcherFish* fish = catcher(0, c.hasEaten, c.category);
        long needFood = -1, hungry = -1, dead = -1;
        // The cap of 60 ends the run for the sandbox catcher, which never dies; the other two
        // leave the loop at their tick of death.
        for (int k = 0; k < 60 && dead < 0; ++k) {
            // Read before the tick, because checkFishStatus may move the clock on. The tables
            // therefore hold the value a tick judged, not the value it left behind.
            const long seen = fish->getStarClock();
            fish->checkFishStatus();
            if (needFood < 0 && fish->getIsNeedFood())
                needFood = seen;
            if (hungry < 0 && fish->getFishStatus() == FishStatusHungry)
                hungry = seen;
            if (fish->getFishStatus() == FishStatusDead)
                dead = seen;
            // Needing food is separate from the status: the catcher that has not eaten needs food
            // from clock 0 yet has to stay normal up to 19.
            if (seen < 20) {
                EXPECT_EQ(fish->getFishStatus(), FishStatusNormal) << seen;
            }
        }
        EXPECT_EQ(needFood, c.needFood) << c.category << c.hasEaten;
        EXPECT_EQ(hungry, c.hungry) << c.category << c.hasEaten;
        EXPECT_EQ(dead, c.dead) << c.category << c.hasEaten;
    }
    EXPECT_TRUE(stars.diamonds.empty());
}

TEST_F(BottomFishTest, AStarAtTwentyFiveMakesTheCatcherNormalAtOnceAndTheDiamondFollows) {
    // 25 lies between the hungry mark at 20 and death at 30, so a single tick turns the fish
    // hungry without killing it.
    StarCatcherFish* fish = catcher(25, true);
    scene->addChild(fish);
    fish->checkFishStatus();
    ASSERT_EQ(fish->getFishStatus(), FishStatusHungry);
    fish->eatStar();
    EXPECT_EQ(fish->getFishStatus(), FishStatusNormal);
    EXPECT_EQ(fish->getStarClock(), 0);
    // The two steps bracket the delay of the diamond: none after 0.15 s, one after 0.25 s. It
    // appears half the fish's height above its position.
    harness.stepSeconds(0.15);
    EXPECT_TRUE(stars.diamonds.empty());
    harness.stepSeconds(0.1);
    ASSERT_EQ(stars.diamonds.size(), 1u);
    EXPECT_FLOAT_EQ(stars.diamonds[0].x, 300);
    EXPECT_FLOAT_EQ(stars.diamonds[0].y, 45 + fish->getContentSize().height / 2);
    EXPECT_FALSE(fish->getIsNeedFood()) << "the clock's first run after the star";

    // A sandbox star catcher's star gives no diamond; a dying one eats nothing.
    StarCatcherFish* store = catcher(5, true, FishCategoryPlain);
    scene->addChild(store);
    store->eatStar();
    // At 30 the first tick already kills, so the star below meets a dead fish and must leave the
    // clock untouched.
    StarCatcherFish* dying = catcher(30, true);
    scene->addChild(dying);
    dying->checkFishStatus();
    ASSERT_EQ(dying->getFishStatus(), FishStatusDead);
    dying->eatStar();
    EXPECT_EQ(dying->getFishStatus(), FishStatusDead);
    EXPECT_EQ(dying->getStarClock(), 30) << "no star eaten";
    // One second is well past the 0.25 s in which a diamond showed up above, so a count still at 1
    // means neither of these two fish gave one.
    harness.stepSeconds(1);
    EXPECT_EQ(stars.diamonds.size(), 1u);
    harness.stepSeconds(2.5);
    EXPECT_TRUE(dying->getIsDiedAndCanRemove());
}

TEST_F(BottomFishTest, ASandboxCatcherThatNeedsFoodKeepsItsShellUntilItHasEaten) {
    // Clock 11 is past the food mark of 10. The sandbox category matters too: such a catcher
    // survives however many ticks the shell period takes.
    StarCatcherFish* fish = catcher(11, true, FishCategoryPlain);
    scene->addChild(fish);
    const int period = fish->getDropShellDuration();
    for (int k = 0; k < period + 3; ++k)
        fish->checkFishStatus();
    ASSERT_TRUE(fish->getIsNeedFood());
    // The wait gives a shell time to drop if one had been released. The shell stays due rather
    // than being lost, which is why it can follow after the meal.
    harness.stepSeconds(1);
    EXPECT_EQ(stars.conches, 0);
    EXPECT_TRUE(fish->getIsShellDue());
    fish->eatStar();
    harness.stepSeconds(0.05); // the clock's first run clears the need
    // With the need cleared, this tick finds the shell still due and releases it.
    fish->checkFishStatus();
    harness.stepSeconds(1);
    EXPECT_EQ(stars.conches, 1);
}

TEST_F(BottomFishTest, AStarMoveStopsAFreeMoveAndARevivedCatcherNeedsFoodSoon) {
    StarCatcherFish* fish = catcher(0, true);
    scene->addChild(fish);
    fish->moveFreedom(Vec2(600, 45));
    ASSERT_FALSE(fish->getIsFreeToMove());
    // Called while the free move towards x 600 is still running. Both moves would set the
    // position, so the first has to be gone, and the fish must end at 250.
    fish->moveToStar(Vec2(250, 45));
    EXPECT_EQ(fish->getActionByTag(StarCatcherFish::kFreeMoveTag), nullptr);
    EXPECT_NE(fish->getActionByTag(StarCatcherFish::kStarMoveTag), nullptr);
    harness.stepSeconds(2);
    EXPECT_NEAR(fish->getPositionX(), 250, 0.01);
    EXPECT_TRUE(fish->getIsFreeToMove());

    fish->setDeadAndDropAnimated();
    harness.stepSeconds(4);
    ASSERT_TRUE(fish->getIsDiedAndCanRemove());
    fish->revive();
    EXPECT_FALSE(fish->getIsDiedAndCanRemove());
    // The clock restarts at 9, one short of the mark of 10 at which food is needed, so a revived
    // fish is normal but soon wants a star.
    EXPECT_EQ(fish->getStarClock(), 9);
    harness.stepSeconds(1.5);
    EXPECT_TRUE(fish->isClockRunning());
    EXPECT_EQ(fish->getFishStatus(), FishStatusNormal);
    EXPECT_NE(engine::dumpSceneJson(scene).find("\"class\": \"StarCatcherFish\""), std::string::npos);
}

TEST_F(BottomFishTest, ACruncherReleasesABeetleEveryTenTicksAndStarvesAfterTwentyFive) {
    GuppyCruncherFish* fish = cruncher();
    int needFood = 0, hungry = 0, dead = 0;
    std::vector<int> beetles;
    // The scene is not stepped inside this loop, so these calls are the only ticks and k is the
    // tick number, counted from 1. Death at tick 26 ends the run before a third beetle could come
    // at 30.
    for (int k = 1; k <= 40 && !dead; ++k) {
        // A beetle is reported within the call itself, so comparing the count before and after
        // ties it to its tick.
        const size_t before = crunch.beetles.size();
        fish->monitorState();
        if (crunch.beetles.size() > before)
            beetles.push_back(k);
        if (!needFood && fish->getIsNeedFood())
            needFood = k;
        if (!hungry && fish->getFishStatus() == FishStatusHungry)
            hungry = k;
        if (fish->getFishStatus() == FishStatusDead)
            dead = k;
    }
    EXPECT_EQ(beetles, (std::vector<int>{10, 20}));
    EXPECT_EQ(needFood, 9);
    EXPECT_EQ(hungry, 20);
    EXPECT_EQ(dead, 26);
    EXPECT_FALSE(fish->isClockRunning());
    harness.stepSeconds(3);
    EXPECT_TRUE(fish->getIsDiedAndCanRemove());
    EXPECT_NE(engine::dumpSceneJson(scene).find("\"class\": \"GuppyCruncherFish\""), std::string::npos);
}

TEST_F(BottomFishTest, ACatchLowersTheHungerByTwentyButNotBelowWhatItWas) {
    // Pairs of hunger before and after a catch. Up to 20 the catch takes off 20, so 15 gives -5
    // and 3 gives -17; from 22 the result is 0, not 2.
    const std::pair<long, long> cases[] = {{15, -5}, {22, 0}, {20, 0}, {3, -17}};
    for (auto [at, after] : cases) {
        GuppyCruncherFish* fish = cruncher(at);
        GubiFish* guppy = guppyAt(Vec2(300, 150));
        fish->setTargetGubiFish(guppy);
        // The target alone is not enough for a jump; this flag must be set as well.
        fish->setTargetGubiFishAvailable(true);
        fish->jumpToHuntSmallGubiFish(guppy->getFishSprite()->getPosition());
        ASSERT_TRUE(fish->getIsHunting()) << at;
        EXPECT_TRUE(guppy->getIsHuntedByGuppyCruncher());
        EXPECT_FALSE(fish->isClockRunning()) << "stopped during the jump";
        // Checked before any frame has run: the hunger drops at take-off, not on landing.
        EXPECT_EQ(fish->getHungerCounter(), after) << at;
        harness.stepSeconds(1);
        EXPECT_FALSE(fish->getIsHunting());
        EXPECT_TRUE(fish->isClockRunning());
        EXPECT_EQ(fish->getTargetGubiFish(), nullptr);
        EXPECT_NEAR(fish->getPositionY(), 50, 0.01);
    }
    // The delegate is shared by all rounds, so this proves one report for each catch.
    EXPECT_EQ(crunch.catches.size(), std::size(cases));
}

TEST_F(BottomFishTest, OnlyOneOfTwoCrunchersUnderAGuppyCatchesIt) {
    GuppyCruncherFish* first = cruncher(12);
    GuppyCruncherFish* second = cruncher(12);
    GubiFish* guppy = guppyAt(Vec2(300, 150));
    for (GuppyCruncherFish* fish : {first, second}) {
        fish->setTargetGubiFish(guppy);
        fish->setTargetGubiFishAvailable(true);
    }
    first->jumpToHuntSmallGubiFish(Vec2(300, 150));
    // The first jump has marked the guppy as hunted, so this call must do nothing, although target
    // and flag are set. The hunger of 12 also stays, since no catch was begun.
    second->jumpToHuntSmallGubiFish(Vec2(300, 150));
    EXPECT_TRUE(first->getIsHunting());
    EXPECT_FALSE(second->getIsHunting()) << "the guppy is hunted";
    EXPECT_EQ(second->getHungerCounter(), 12);

    // No jump without a target in reach, or when dead.
    GuppyCruncherFish* waiting = cruncher(12);
    // This target is set without the availability flag, so the jump is refused.
    waiting->setTargetGubiFish(guppyAt(Vec2(200, 150)));
    waiting->jumpToHuntSmallGubiFish(Vec2(200, 150));
    EXPECT_FALSE(waiting->getIsHunting());

    harness.stepSeconds(1);
    ASSERT_EQ(crunch.catches.size(), 1u);
    EXPECT_EQ(crunch.catches[0], first);
}

TEST_F(BottomFishTest, ATargetFreedMidJumpIsDroppedWithoutAReport) {
    GuppyCruncherFish* fish = cruncher(12);
    GubiFish* guppy = guppyAt(Vec2(300, 250));
    fish->setTargetGubiFish(guppy);
    fish->setTargetGubiFishAvailable(true);
    fish->jumpToHuntSmallGubiFish(Vec2(300, 250));
    ASSERT_TRUE(fish->getIsHunting());
    // The cruncher must not keep a pointer to the freed guppy. One frame later the target has to
    // be null, and the jump then ends without a catch.
    guppy->removeFromParent(); // the tank let it go: the last reference
    harness.stepFrames(1);
    EXPECT_EQ(fish->getTargetGubiFish(), nullptr);
    harness.stepSeconds(2);
    EXPECT_TRUE(crunch.catches.empty());
    EXPECT_FALSE(fish->getIsHunting());
    EXPECT_TRUE(fish->isClockRunning()) << "the clock restarts";

    // A cruncher that dies lets its target go.
    GubiFish* next = guppyAt(Vec2(300, 250));
    fish->setTargetGubiFish(next);
    // The mark is set by hand, without a jump, to test the clean-up at death alone. A mark left
    // behind would make other crunchers refuse this guppy.
    next->setIsHuntedByGuppyCruncher(true);
    fish->setDeadAndDropAnimated();
    EXPECT_FALSE(next->getIsHuntedByGuppyCruncher());
    EXPECT_EQ(fish->getTargetGubiFish(), nullptr);
}

} // namespace
