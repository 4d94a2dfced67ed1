/*
 * Exercises the guppy from hatching to death: hunger, meals, growth, coins, shells, mood, colours,
 * special properties and the pets' effects on it. Rules that depend only on ticks are tested by
 * calling monitorFishStateAndDropCoin directly, one call for each tick, often on a fish outside
 * any scene. Rules with movement or animation add the fish to the scene and step the harness. The
 * fixture fixes the clock at a local noon, since feedings, mood and growth depend on dates, and
 * registers the art first, because the fish are built from it. Reports are read from a recording
 * delegate.
 */
#include "game/creatures/FishTestSupport.h"

#include "game/creatures/fish/ColoredFishConfig.h"
#include "game/creatures/items/BaseFoodSprite.h"
#include "game/foundation/GameData.h"
#include "game/foundation/NameConstants.h"

#include "engine/backend/headless/TestHarness.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneDump.h"
#include "support/LocalNoon.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Vec2;
using fishtest::RecordingGubiFishDelegate;

namespace {

// The date `days` before the fixed clock's day, as the game writes dates.
std::string daysAgo(int days) {
    // Whole 24-hour steps from noon, so a one-hour change of daylight time on the way cannot shift
    // the date. A negative count gives a later date, as with daysAgo(-3) in the growth test.
    std::time_t t = engine::Clock::instance().now() - std::time_t(days) * 24 * 3600;
    std::tm tm = *std::localtime(&t);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &tm);
    return text;
}

class GubiFishTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::SettingsStore::instance().openInMemory();
        // Set before any fish is made, so that today is 2026-12-31 throughout a test. The mood
        // test relies on this with a date written out.
        engine::Clock::instance().setFixedTime(localNoon(2026, 12, 31));
        // The counts are kept because several waits below are computed from the number of frames
        // of an animation.
        counts = fishtest::registerGuppyArt();
        scene = harness.runEmptyScene();
    }
    void TearDown() override { engine::SettingsStore::instance().openInMemory(); }

    // A guppy of the play modes placed in the middle of the tank (not yet added).
    GubiFish* makeGuppy(GubiFishType type = GubiFishTypeSmall, FoodType food = FoodTypeSmall) {
        GubiFishSetup setup;
        setup.position = Vec2(400, 200);
        setup.type = type;
        setup.foodType = food;
        GubiFish* fish = GubiFish::createWithSetup(setup);
        // The fish reports to the fixture's delegate unless a test replaces it with a local one,
        // as the tests with several cases do to keep their records apart.
        fish->setDelegate(&delegate);
        return fish;
    }
    // Only a fish in the scene is run by the harness. Tests that count ticks by hand leave the
    // fish out, so that no other tick comes between.
    GubiFish* addGuppy(GubiFish* fish) {
        scene->addChild(fish, 15);
        return fish;
    }
    BaseFoodSprite* pelletAt(Vec2 p, FoodType type) {
        BaseFoodSprite* food = engine::create<BaseFoodSprite>();
        food->setFoodType(type);
        food->setPosition(p);
        scene->addChild(food);
        return food;
    }
    // The meal of a guppy that needs food, eaten where it swims.
    bool feed(GubiFish* fish, FoodType type) {
        // A guppy that needs no food refuses it, so the need is set first. The pellet lies on the
        // body, which leaves only the fish's own state to decide; a fish still eating or turning
        // returns false.
        fish->setIsNeedFood(true);
        return fish->checkFishAndFoodRegionAndEatIfCan(pelletAt(fish->getFishSprite()->getPosition(), type),
                                                       VTFishNeedFoodTypeFlakes);
    }
    // The tick at which each event first happens, within `ticks` ticks.
    struct Timeline {
        // 0 means that the event did not happen, since ticks are counted from 1.
        int needFood = 0, hungry = 0, dead = 0;
    };
    // Ends at the tick of death. needFood records a change from false to true, so for a fish that
    // already needed food at the start it stays 0.
    Timeline runTicks(GubiFish* fish, int ticks) {
        Timeline t;
        for (int k = 1; k <= ticks && !t.dead; ++k) {
            bool neededBefore = fish->getIsNeedFood();
            fish->monitorFishStateAndDropCoin();
            if (!neededBefore && fish->getIsNeedFood() && !t.needFood)
                t.needFood = k;
            if (fish->getFishStatus() == FishStatusHungry && !t.hungry)
                t.hungry = k;
            if (fish->getFishStatus() == FishStatusDead)
                t.dead = k;
        }
        return t;
    }

    engine::TestHarness harness;
    engine::Scene* scene = nullptr;
    std::map<std::string, int> counts;
    RecordingGubiFishDelegate delegate;
};

TEST_F(GubiFishTest, TheSceneDumpNamesAGuppyByItsClass) {
    addGuppy(makeGuppy());
    EXPECT_NE(engine::dumpSceneJson(scene).find("{\"type\": \"Sprite\", \"class\": \"GubiFish\""),
              std::string::npos);
}

TEST_F(GubiFishTest, StarvationTimelineAfterOneMealByFoodType) {
    struct Case {
        FoodType food;
        int needFood, hungry, dead;
    };
    // State time 10, 20 or 28 s; food needed again at 4, 8 or 12 s left; dead on the tick that sees -8.
    const Case cases[] = {
        {FoodTypeSmall, 7, 11, 19},    {FoodTypeMedium, 13, 21, 29},   {FoodTypeLarge, 17, 29, 37},
        {FoodTypeLargest, 17, 29, 37}, {FoodTypeIceCream, 13, 21, 29},
    };
    // Tick k sees the food time less k - 1. For a small pellet, tick 7 sees 10 - 6 = 4, tick 11
    // sees 0 and tick 19 sees -8. For a large one, tick 17 sees 28 - 16 = 12, tick 29 sees 0 and
    // tick 37 sees -8.
    for (const Case& c : cases) {
        GubiFish* fish = makeGuppy();
        // Starting from 0 makes the timer after the meal exactly the time of that food, because a
        // meal adds to what is left.
        fish->setRemainSecondForMonitorFishState(0);
        ASSERT_TRUE(feed(fish, c.food));
        EXPECT_FALSE(fish->getIsNeedFood());
        fish->setActionState(BaseFish::kActionSwimming); // the meal is over (no scene runs it here)
        Timeline t = runTicks(fish, 60);
        EXPECT_EQ(t.needFood, c.needFood) << "food " << c.food;
        EXPECT_EQ(t.hungry, c.hungry) << "food " << c.food;
        EXPECT_EQ(t.dead, c.dead) << "food " << c.food;
    }
}

TEST_F(GubiFishTest, NewGuppyTurnsHungryOnItsFifthTickAndDiesOnItsThirteenthInATank) {
    GubiFish* fish = addGuppy(makeGuppy());
    ASSERT_TRUE(fish->isTickRunning());
    // The checks sit half a second between ticks, so small rounding in the steps cannot move one
    // across. A new guppy starts with 4, so tick 5 sees 0 and tick 13 sees -8.
    harness.stepSeconds(4.5);
    EXPECT_EQ(fish->getFishStatus(), FishStatusNormal);
    harness.stepSeconds(1);
    EXPECT_EQ(fish->getFishStatus(), FishStatusHungry);
    harness.stepSeconds(7);
    EXPECT_EQ(fish->getFishStatus(), FishStatusHungry) << "12 ticks";
    harness.stepSeconds(1);
    EXPECT_EQ(fish->getFishStatus(), FishStatusDead) << "13 ticks";
    EXPECT_FALSE(fish->isTickRunning());
    EXPECT_FALSE(fish->getIsFishDeadAndCanRemove()) << "still sinking";
    // Death animation, a 40-point rise, the sink to y 30 at 70 points a second, a 0.45 s fade.
    double sink = (200 + 40 - 30) / 70.0;
    // The sink covers 210 points at 70 a second, 3 s. The 0.5 s allows for the rise before it, and
    // the last 0.05 s is slack.
    harness.stepSeconds(counts[SMALL_GUBIFISH_DEAD] * 0.03 + 0.5 + sink + 0.45 + 0.05);
    EXPECT_TRUE(fish->getIsFishDeadAndCanRemove());
    EXPECT_NEAR(fish->getFishSprite()->getPositionY(), 30, 0.01);
    EXPECT_EQ(fish->getFishSprite()->getOpacity(), 0);
}

TEST_F(GubiFishTest, EatingFromANegativeTimerStartsTheFoodTimeFromZero) {
    GubiFish* fish = makeGuppy();
    // A plain sum would give -5 + 10 = 5. The time below zero is dropped, so the result is 10,
    // while a positive rest is kept: 3 + 20 = 23.
    fish->setRemainSecondForMonitorFishState(-5);
    ASSERT_TRUE(feed(fish, FoodTypeSmall));
    EXPECT_EQ(fish->getRemainSecondForMonitorFishState(), 10);
    fish->setRemainSecondForMonitorFishState(3);
    fish->setActionState(BaseFish::kActionSwimming);
    ASSERT_TRUE(feed(fish, FoodTypeMedium));
    EXPECT_EQ(fish->getRemainSecondForMonitorFishState(), 23);
}

// Each refusal changes one condition and leaves the fish otherwise ready to eat. The accepted meal
// has to come last, because it leaves the fish in the eating state.
TEST_F(GubiFishTest, NoMealWhenNotHungryBusyOrTheFoodIsTaken) {
    GubiFish* fish = makeGuppy();
    Vec2 at = fish->getFishSprite()->getPosition();
    fish->setIsNeedFood(false);
    EXPECT_FALSE(
        fish->checkFishAndFoodRegionAndEatIfCan(pelletAt(at, FoodTypeSmall), VTFishNeedFoodTypeFlakes));
    fish->setIsNeedFood(true);
    // The flag marks food that another fish has already taken. It alone must be enough for a
    // refusal, although the pellet still lies within reach.
    BaseFoodSprite* exploding = pelletAt(at, FoodTypeBlueDrug);
    exploding->isExploding = true;
    EXPECT_FALSE(fish->checkFishAndFoodRegionAndEatIfCan(exploding, VTFishNeedFoodTypeFlakes));
    BaseFoodSprite* gone = pelletAt(at, FoodTypeSmall);
    gone->isCanRemove = true;
    EXPECT_FALSE(fish->checkFishAndFoodRegionAndEatIfCan(gone, VTFishNeedFoodTypeFlakes));
    EXPECT_FALSE(fish->checkFishAndFoodRegionAndEatIfCan(pelletAt(at + Vec2(0, 100), FoodTypeSmall),
                                                         VTFishNeedFoodTypeFlakes))
        << "out of reach";
    fish->setActionState(BaseFish::kActionTurning);
    EXPECT_FALSE(
        fish->checkFishAndFoodRegionAndEatIfCan(pelletAt(at, FoodTypeSmall), VTFishNeedFoodTypeFlakes));
    fish->setActionState(BaseFish::kActionSwimming);
    BaseFoodSprite* pellet = pelletAt(at, FoodTypeLarge);
    // A meal marks the pellet at once, not when the mouth closes, so two fish cannot eat the same
    // one.
    EXPECT_TRUE(fish->checkFishAndFoodRegionAndEatIfCan(pellet, VTFishNeedFoodTypeFlakes));
    EXPECT_TRUE(pellet->isExploding) << "no target for the next fish";
    EXPECT_EQ(fish->getCurrentFoodType(), FoodTypeLarge);
    EXPECT_EQ(fish->getActionState(), BaseFish::kActionEating);
}

TEST_F(GubiFishTest, GrowthPointsPerFoodType) {
    const std::pair<FoodType, int> cases[] = {{FoodTypeSmall, 1},    {FoodTypeMedium, 3},
                                              {FoodTypeLarge, 5},    {FoodTypeLargest, 2},
                                              {FoodTypeBlueDrug, 2}, {FoodTypePizza, 2}};
    for (auto [food, points] : cases) {
        // The large stage is used because it survives the blue drug, which kills small and medium
        // guppies, and all the foods can then be compared on the same stage.
        GubiFish* fish = makeGuppy(GubiFishTypeLarge);
        ASSERT_TRUE(feed(fish, food));
        EXPECT_EQ(fish->getHasEatedFoodCount(), points) << "food " << food;
    }
}

TEST_F(GubiFishTest, StageThresholdsWithTheCoinTossOfEachMeal) {
    struct Case {
        GubiFishType stage;
        int eaten;
        uint32_t toss;
        bool grows;
    };
    const Case cases[] = {
        {GubiFishTypeSmall, 2, 1, false},   {GubiFishTypeSmall, 3, 1, true},
        {GubiFishTypeSmall, 3, 0, false},   {GubiFishTypeSmall, 4, 0, true},
        {GubiFishTypeMedium, 10, 0, false}, {GubiFishTypeMedium, 11, 0, true},
        {GubiFishTypeMedium, 11, 1, false}, {GubiFishTypeMedium, 12, 1, true},
        {GubiFishTypeLarge, 99, 1, false},  {GubiFishTypeLarge, 100, 0, true},
        {GubiFishTypeKing, 5000, 1, false},
    };
    // The toss shifts the threshold by one. A small guppy grows at 3 points on a 1 but needs 4 on
    // a 0; a medium one grows at 11 on a 0 but needs 12 on a 1. A large one is tried with 99 and
    // 100, and a king stays a king.
    for (const Case& c : cases) {
        GubiFish* fish = makeGuppy(c.stage);
        fish->setHasEatedFoodCount(c.eaten);
        engine::Random::instance().script(&c.toss, 1);
        EXPECT_EQ(fish->isCanUpdateFishType(), c.grows) << "stage " << c.stage << " eaten " << c.eaten;
    }
    GubiFish* feeder = makeGuppy();
    // Shown in the sandbox but without a store category. Its 50 points are far above the small
    // stage's threshold, so only this flag can hold it back.
    feeder->setIsShownInVirtualTank(true);
    feeder->setHasEatedFoodCount(50);
    EXPECT_FALSE(feeder->isCanUpdateFishType()) << "a sandbox feeder guppy never grows";
}

TEST_F(GubiFishTest, CoinKindAndTicksPerStage) {
    struct Case {
        GubiFishType stage;
        bool star;
        CoinType coin;
    };
    const Case cases[] = {{GubiFishTypeMedium, false, CoinTypeSilver},
                          {GubiFishTypeMedium, true, CoinTypeStar},
                          {GubiFishTypeLarge, false, CoinTypeGold},
                          {GubiFishTypeLarge, true, CoinTypeStar},
                          {GubiFishTypeKing, false, CoinTypeDiamond}};
    for (const Case& c : cases) {
        RecordingGubiFishDelegate record;
        GubiFish* fish = makeGuppy(c.stage, FoodTypeLarge);
        fish->setDelegate(&record);
        fish->setIsStarFish(c.star);
        // Enough for all 20 ticks, so that hunger cannot interfere with the coins.
        fish->setRemainSecondForMonitorFishState(100);
        std::vector<int> dropTicks;
        // Comparing the size of the list before and after each call finds the tick of each coin:
        // the first at 7, then one every six ticks.
        for (int k = 1; k <= 20; ++k) {
            size_t before = record.coins.size();
            fish->monitorFishStateAndDropCoin();
            if (record.coins.size() > before)
                dropTicks.push_back(k);
        }
        EXPECT_EQ(dropTicks, (std::vector<int>{7, 13, 19})) << "stage " << c.stage;
        ASSERT_FALSE(record.coins.empty());
        EXPECT_EQ(record.coins[0].type, c.coin) << "stage " << c.stage;
        const engine::Sprite* body = fish->getFishSprite();
        // Five points above the bottom edge of the body. A medium guppy is 56 tall, so its coin
        // appears at y 200 - 28 + 5 = 177; a king is 80 tall and gives 165.
        EXPECT_EQ(record.coins[0].point, Vec2(400, 200 - body->getContentSize().height / 2 + 5));
    }
    RecordingGubiFishDelegate record;
    GubiFish* small = makeGuppy();
    small->setDelegate(&record);
    small->setRemainSecondForMonitorFishState(100);
    // The counter itself stays at 0, so a guppy that grows to medium has no saved-up time and
    // waits for its first coin.
    for (int k = 0; k < 20; ++k)
        small->monitorFishStateAndDropCoin();
    EXPECT_TRUE(record.coins.empty()) << "a small guppy drops nothing";
    EXPECT_EQ(small->getHasPassedSecondForDropCoin(), 0);
}

TEST_F(GubiFishTest, PausedOrHeldTickDoesNothing) {
    GubiFish* fish = addGuppy(makeGuppy(GubiFishTypeMedium));
    // Thirty seconds are far more than the 13 ticks that kill a new guppy, so an unchanged timer
    // of 4 shows that no tick took effect.
    fish->pauseAllStateChangeAndDropCoinTimer();
    harness.stepSeconds(30);
    EXPECT_EQ(fish->getFishStatus(), FishStatusNormal);
    EXPECT_EQ(fish->getRemainSecondForMonitorFishState(), 4);
    fish->resumeAllStateChangeAndDropCoinTimer();
    // The timer has been resumed just before, so here the hold by the pet is the only thing that
    // stops the countdown. After release, two seconds take it from 4 to 2.
    fish->setIsSuckByPetWadsworth(true);
    harness.stepSeconds(30);
    EXPECT_EQ(fish->getRemainSecondForMonitorFishState(), 4);
    fish->setIsSuckByPetWadsworth(false);
    harness.stepSeconds(2);
    EXPECT_EQ(fish->getRemainSecondForMonitorFishState(), 2);
}

TEST_F(GubiFishTest, BlueDrugByStage) {
    struct Case {
        GubiFishType stage;
        bool dies, star;
    };
    const Case cases[] = {{GubiFishTypeSmall, true, false},
                          {GubiFishTypeMedium, true, false},
                          {GubiFishTypeLarge, false, true},
                          {GubiFishTypeKing, false, false}};
    for (const Case& c : cases) {
        RecordingGubiFishDelegate record;
        GubiFish* fish = addGuppy(makeGuppy(c.stage));
        fish->setDelegate(&record);
        // The drug is accepted at every stage, fatal or not. What it does is checked a second
        // later, when the meal in the scene has ended.
        ASSERT_TRUE(feed(fish, FoodTypeBlueDrug));
        harness.stepSeconds(1);
        EXPECT_EQ(fish->getFishStatus() == FishStatusDead, c.dies) << "stage " << c.stage;
        EXPECT_EQ(fish->getIsStarFish(), c.star) << "stage " << c.stage;
        // Each drug is reported exactly once: in drugs if it kills, in eaten if the fish survives.
        EXPECT_EQ(record.drugs.size(), c.dies ? 1u : 0u);
        EXPECT_EQ(record.eaten.size(), c.dies ? 0u : 1u) << "a fatal drug is not a correct meal";
        if (c.star) {
            EXPECT_EQ(fish->getFishSprite()->getBlendMode(), engine::BlendMode::Additive);
        }
        fish->removeFromParent();
    }
}

TEST_F(GubiFishTest, ThreeMealsGrowASmallGuppyOnceTheMealEnds) {
    GubiFish* fish = addGuppy(makeGuppy());
    // The pellet adds one point, making 4, which is enough for a small guppy on a 0 and on a 1. No
    // toss has to be scripted.
    fish->setHasEatedFoodCount(3); // grows on either toss after a pellet
    ASSERT_TRUE(feed(fish, FoodTypeSmall));
    EXPECT_EQ(fish->getFishType(), GubiFishTypeSmall) << "growth waits for the end of the meal";
    // The meal lasts as long as the opening and closing mouth animations together, at 0.02 s a
    // frame, with 0.05 s of slack.
    harness.stepSeconds((counts[SMALL_GUBIFISH_NORMAL_OPEN_MOUTH_BEFORE_EAT] +
                         counts[SMALL_GUBIFISH_NORMAL_CLOSE_MOUTH_AFTER_EAT]) *
                            0.02 +
                        0.05);
    EXPECT_EQ(fish->getFishType(), GubiFishTypeMedium);
    EXPECT_EQ(delegate.toMedium, 1);
    ASSERT_EQ(delegate.eaten.size(), 1u);
    EXPECT_TRUE(delegate.blood[0]);
    EXPECT_EQ(fish->getActionState(), BaseFish::kActionSwimming);
    EXPECT_NE(fish->getFishSprite()->getActionByTag(GubiFish::kSwimmingTag), nullptr);
}

TEST_F(GubiFishTest, StoreFishNeverStarvesAndShowsHungerOnlyBelowThreeFeedingsToday) {
    GubiFish* fish = makeGuppy(GubiFishTypeMedium);
    // A store category together with the sandbox flag makes a store fish. The feeder at the end
    // has only the flag and starves like a play guppy.
    fish->setFishCategory(FishCategoryPlain);
    fish->setIsShownInVirtualTank(true);
    fish->setRemainSecondForMonitorFishState(0);
    // The feedings count only for the day of the last meal, so the date must be today or the three
    // feedings would be cleared.
    fish->setLastFedDate(LumoCommonTool::getCurrentTime());
    fish->setFeedingsToday(3);
    runTicks(fish, 40);
    EXPECT_NE(fish->getFishStatus(), FishStatusDead);
    EXPECT_EQ(fish->getFishStatus(), FishStatusNormal) << "fed three times today: not hungry";
    // The need for food and the hungry status are separate here: the fish still accepts a pellet
    // although it does not look hungry.
    EXPECT_TRUE(fish->getIsNeedFood());

    fish->setFeedingsToday(1);
    // The timer has run below zero in the 40 ticks before. Back at 0, the very next tick decides
    // the status, this time with a single feeding.
    fish->setRemainSecondForMonitorFishState(0);
    runTicks(fish, 1);
    EXPECT_EQ(fish->getFishStatus(), FishStatusHungry);
    runTicks(fish, 40);
    EXPECT_EQ(fish->getFishStatus(), FishStatusHungry) << "a store fish never dies of hunger";

    GubiFish* feeder = makeGuppy(GubiFishTypeSmall);
    feeder->setIsShownInVirtualTank(true);
    EXPECT_EQ(runTicks(feeder, 20).dead, 13) << "a sandbox feeder guppy dies like a play guppy";
}

TEST_F(GubiFishTest, StoreFishOwesAShellOnItsThirdMealAndDropsItOnceFed) {
    GubiFish* fish = makeGuppy(GubiFishTypeMedium);
    fish->setFishCategory(FishCategoryPlain);
    fish->setIsShownInVirtualTank(true);
    fish->setFishMood(FishMoodHappy);
    fish->setLastFedDate(LumoCommonTool::getCurrentTime());
    for (int meal = 1; meal <= 4; ++meal) {
        // The fish is in no scene, so nothing ends its meal. Without this reset the next feed
        // would be refused while it is still eating.
        fish->setActionState(BaseFish::kActionSwimming);
        ASSERT_TRUE(feed(fish, FoodTypeSmall));
        // Only the third meal of the day lifts the mood by a step; the fourth leaves it as it is.
        EXPECT_EQ(fish->getFishMood(), meal >= 3 ? FishMoodChipper : FishMoodHappy) << "meal " << meal;
    }
    EXPECT_EQ(fish->getFeedingsToday(), 4);
    EXPECT_TRUE(fish->getIsShellDue());
    // A single tick drops the shell that is owed and clears the debt, so it is not dropped again.
    fish->monitorFishStateAndDropCoin();
    ASSERT_EQ(delegate.shells.size(), 1u);
    EXPECT_TRUE(delegate.coins.empty()) << "store fish drop shells, never coins";
    EXPECT_EQ(delegate.shells[0].type, ShellTypeWhite);
    EXPECT_FALSE(fish->getIsShellDue());
}

TEST_F(GubiFishTest, MoodFallsOncePerDayUnfedNotOnEveryTick) {
    GubiFish* fish = makeGuppy(GubiFishTypeMedium);
    fish->setFishCategory(FishCategoryPlain);
    fish->setIsShownInVirtualTank(true);
    fish->setFishMood(FishMoodChipper);
    // From the 28th to the 31st only the 29th and 30th are full days without food. The current day
    // is not charged yet, which gives two steps down from Chipper.
    fish->setLastFedDate("2026-12-28"); // three days ago
    fish->setFeedingsToday(2);
    // Fifty ticks of food keep starvation out of the way, so that only the dates act on the mood.
    fish->setRemainSecondForMonitorFishState(50);
    fish->monitorFishStateAndDropCoin();
    EXPECT_EQ(fish->getFishMood(), FishMoodContented) << "two steps for three days";
    EXPECT_EQ(fish->getFeedingsToday(), 0);
    for (int k = 0; k < 10; ++k)
        fish->monitorFishStateAndDropCoin();
    EXPECT_EQ(fish->getFishMood(), FishMoodContented) << "charged once, not on every tick";
    // Saved and restored three times the same day, the gap is charged from the same meal each time.
    FishMoodType saved = fish->getFishMoodAtLastMeal();
    // The mood at the last meal is what gets saved, not the lowered one. If the lowered mood were
    // saved, each reopening would take off the same two steps again.
    EXPECT_EQ(saved, FishMoodChipper);
    for (int reopening = 0; reopening < 3; ++reopening) {
        GubiFish* reopened = makeGuppy(GubiFishTypeMedium);
        reopened->setFishCategory(FishCategoryPlain);
        reopened->setIsShownInVirtualTank(true);
        reopened->setFishMood(saved);
        reopened->setLastFedDate(fish->getLastFedDate());
        reopened->setRemainSecondForMonitorFishState(50);
        reopened->monitorFishStateAndDropCoin();
        EXPECT_EQ(reopened->getFishMood(), FishMoodContented) << reopening;
        saved = reopened->getFishMoodAtLastMeal();
    }
    // The date is now four days after the last meal, so three full days are charged in all: one
    // step more than before.
    engine::Clock::instance().advance(24 * 3600);
    fish->monitorFishStateAndDropCoin();
    EXPECT_EQ(fish->getFishMood(), FishMoodQuiteHungry) << "one more day unfed";
}

TEST_F(GubiFishTest, HungryMarkOfAPlayGuppyOnlyWithBlip) {
    GubiFish* fish = addGuppy(makeGuppy());
    fish->setRemainSecondForMonitorFishState(0);
    fish->monitorFishStateAndDropCoin();
    ASSERT_EQ(fish->getFishStatus(), FishStatusHungry);
    // A play guppy can be hungry without showing it. The mark needs the pet as well as the hunger,
    // so both are tried in turn.
    EXPECT_FALSE(fish->isNeedShowHungryMark());
    fish->setIsPetBlipExist(true);
    EXPECT_TRUE(fish->isNeedShowHungryMark());
    fish->checkIfNeedShowHungryMarkNow();
    ASSERT_NE(fish->getHungryMark(), nullptr);
    EXPECT_TRUE(fish->getHungryMark()->isVisible());
    // As a child of the body sprite, the mark moves along with the fish.
    EXPECT_EQ(fish->getHungryMark()->getParent(), fish->getFishSprite());
}

TEST_F(GubiFishTest, NameLabelUsesTheDeviceLanguageFont) {
    // Names are shown only when this setting is on, so it is set before the fish is made.
    GameData::getInstance()->setVTShowFishNamesConfig(true);
    engine::Device::instance().setLanguage(engine::DeviceLanguage::Korean);
    GubiFish* fish = makeGuppy();
    fish->setFishName("물고기");
    addGuppy(fish);
    engine::Label* label = fish->getFishNameLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getFontFile(), Korean_TTF_Font);
    EXPECT_EQ(label->getString(), "물고기");
    EXPECT_TRUE(label->isVisible());
    // Half of the small guppy's 50-point width, and ten points below its bottom edge.
    EXPECT_EQ(label->getPosition(), Vec2(25, -10));
    // The device object is shared by all tests, so the language is put back for the next one.
    engine::Device::instance().setLanguage(engine::DeviceLanguage::Other);
}

TEST_F(GubiFishTest, TheThirtyOneGuppyColours) {
    const std::map<int, float> hueOnly = {{3, 3.8902781f},  {6, 4.4892230f},  {8, 5.0320210f},
                                          {11, 5.8865972f}, {15, 1.1199840f}, {17, 1.9060985f},
                                          {20, 2.8544323f}};
    // The colours fall into three groups: the rainbow with a range of hues, seven that only shift
    // the hue, and the rest with art of their own. No type has both a prefix and a hue.
    for (int type = 0; type < GubiColoredFishTypeCount; ++type) {
        ColoredFishConfig look = GubiFish::getColoredFishConfigByType(type);
        if (type == GubiColoredFishTypeRainbow) {
            EXPECT_FLOAT_EQ(look.hueLow, 0.2f);
            EXPECT_FLOAT_EQ(look.hueHigh, float(2 * M_PI - 0.2));
            EXPECT_FLOAT_EQ(look.hue, 0.2f);
            EXPECT_TRUE(look.texturePrefix.empty());
        } else if (hueOnly.count(type)) {
            EXPECT_TRUE(look.texturePrefix.empty()) << type;
            EXPECT_FLOAT_EQ(look.hue, hueOnly.at(type)) << type;
        } else {
            // Types count from 0 and prefixes from 1, so type 4 draws with CFT5-.
            EXPECT_EQ(look.texturePrefix, "CFT" + std::to_string(type + 1) + "-") << type;
            EXPECT_EQ(look.hue, 0) << type;
            // The art of every prefix exists.
            EXPECT_EQ(counts[SMALL_GUBIFISH_NORMAL_SWIMMING],
                      int(engine::AnimationCache::instance()
                              .getAnimation(look.texturePrefix + SMALL_GUBIFISH_NORMAL_SWIMMING)
                              ->getFrameCount()))
                << type;
        }
        EXPECT_EQ(GubiFish::getPriceOfColoredGubiFishWithNoSpecialProperyByType(type),
                  type == 30 ? 2500 : 500);
    }
    // A type outside 0 to 30 on either side yields the default look and no error.
    EXPECT_EQ(GubiFish::getColoredFishConfigByType(31), ColoredFishConfig{});
    EXPECT_EQ(GubiFish::getColoredFishConfigByType(-1), ColoredFishConfig{});
    EXPECT_EQ(GubiFish::getRockyColoredFishConfig().texturePrefix, "Rocky-");
    EXPECT_EQ(GubiFish::getSantaColoredFishConfig().texturePrefix, "Santa-");
}

TEST_F(GubiFishTest, ColouredGuppyDrawsItsLookUnlessHungryOrKing) {
    GubiFishSetup setup;
    setup.position = Vec2(300, 200);
    setup.category = FishCategoryColored;
    setup.sandboxShown = true;
    setup.lastFedDate = LumoCommonTool::getCurrentTime();
    setup.coloredType = 4; // "CFT5-"
    GubiFish* prefixed = GubiFish::createWithSetup(setup);
    EXPECT_EQ(prefixed->getSwimmingAnimateKey(), std::string("CFT5-") + SMALL_GUBIFISH_NORMAL_SWIMMING);
    EXPECT_EQ(prefixed->getFishSprite()->getSpriteFrame()->getName().rfind("CFT5-", 0), 0u);
    // The colour gives way to the plain hungry art and returns with the normal state. A king
    // likewise uses the plain king's animation.
    prefixed->setFishState(FishStatusHungry);
    EXPECT_EQ(prefixed->getSwimmingAnimateKey(), SMALL_GUBIFISH_HUNGRY_SWIMMING);
    prefixed->setFishState(FishStatusNormal);
    prefixed->setFishType(GubiFishTypeKing);
    EXPECT_EQ(prefixed->getSwimmingAnimateKey(), KING_GUBIFISH_NORMAL_SWIMMING);

    setup.coloredType = 3; // hue only
    GubiFish* tinted = GubiFish::createWithSetup(setup);
    EXPECT_FLOAT_EQ(tinted->getFishSprite()->getHue(), 3.8902781f);
    tinted->setFishState(FishStatusHungry);
    // A hue stays on the sprite until it is changed, so the hungry look needs this call to set it
    // back to 0.
    tinted->adjustGubiFishDHDLDSValue();
    EXPECT_EQ(tinted->getFishSprite()->getHue(), 0);

    GubiFish* plain = makeGuppy();
    // The colour type alone is not enough: without a coloured store category the fish keeps its
    // natural hue.
    plain->setColoredGubiFishType(3);
    EXPECT_EQ(plain->getFishSprite()->getHue(), 0) << "a play guppy has no colour look";
}

TEST_F(GubiFishTest, RainbowHueSweepsWithinItsRangeAndStopsWhenHungry) {
    GubiFishSetup setup;
    setup.position = Vec2(300, 200);
    setup.category = FishCategoryColoredWithProperties;
    setup.sandboxShown = true;
    setup.lastFedDate = LumoCommonTool::getCurrentTime();
    setup.coloredType = GubiColoredFishTypeRainbow;
    // Long enough for the 20 seconds below, since hunger would stop the sweep.
    setup.stateTimer = 1000;
    GubiFish* fish = addGuppy(GubiFish::createWithSetup(setup));
    ASSERT_NE(fish->getActionByTag(GubiFish::kRainbowTag), nullptr);
    const float low = 0.2f, high = 6.0831852f;
    // outside counts frames in a row beyond the range and turns counts reversals. At about 1.8 s a
    // sweep, 20 s give around eleven turns, so asking for eight leaves room.
    int outside = 0, turns = 0;
    float last = fish->getFishSprite()->getHue(), lastStep = 0;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        harness.stepFrames(1);
        float hue = fish->getFishSprite()->getHue();
        float step = hue - last;
        // The hue changes every 0.03 s but a frame lasts about 0.017 s, so many frames show no
        // change. Those are skipped, or they would fail the step size and hide a reversal.
        if (std::fabs(step) > 1e-6f) {
            EXPECT_NEAR(std::fabs(step), 0.1f, 1e-4f);
            if (lastStep != 0 && (step > 0) != (lastStep > 0))
                ++turns;
            lastStep = step;
        }
        // A sweep may overshoot by one step before it turns, and one step is visible for up to two
        // frames. Coming back into the range starts the count again.
        outside = (hue < low - 1e-4f || hue > high + 1e-4f) ? outside + 1 : 0;
        EXPECT_LE(outside, 2) << "outside the range for more than one step (frame " << frame << ")";
        last = hue;
    }
    // 0.1 every 0.03 s: one sweep of 5.9 radians takes about 1.8 s.
    EXPECT_GE(turns, 8);
    fish->setFishState(FishStatusHungry);
    fish->adjustGubiFishDHDLDSValue();
    EXPECT_EQ(fish->getActionByTag(GubiFish::kRainbowTag), nullptr);
    EXPECT_EQ(fish->getFishSprite()->getHue(), 0);
}

TEST_F(GubiFishTest, SpecialPropertiesOnlyForStoreFish) {
    GubiFish* fish = makeGuppy();
    // The properties are stored but have no effect on a play guppy. Changing the category below
    // switches them on without setting them again.
    fish->initFishSpecialProperty({FishSpecialPropertySpeedy, FishSpecialPropertyVoracious});
    EXPECT_FALSE(fish->isFishHasSpecialPropertyOfSpeedy());
    EXPECT_EQ(fish->getMoveFreedomSpeed(), 76);
    fish->setFishCategory(FishCategoryPlainWithProperties);
    EXPECT_TRUE(fish->isFishHasSpecialPropertyOfSpeedy());
    EXPECT_TRUE(fish->isFishHasSpecialPropertyOfVoracious());
    EXPECT_FALSE(fish->isFishHasSpecialPropertyOfInvisible());
    // The speed is drawn from a range for a speedy fish, 121 to 181, so the test checks the bounds
    // and not one value.
    int speed = fish->getMoveFreedomSpeed();
    EXPECT_GE(speed, 121);
    EXPECT_LE(speed, 181);
    // The name alone brings the musical gift, which is not in the list set above.
    fish->setPreNameFishType(VTPreNameLudwig);
    EXPECT_TRUE(fish->isFishHasSpecialPropertyOfMusicGenius());
}

TEST_F(GubiFishTest, RestoredStarvedGuppyIsDeadAndSinksAtNinetyFive) {
    // The saved status says hungry, but the saved timer of -9 is already past the -8 at which a
    // guppy starves, so the fish comes back dead.
    GubiFish* fish = GubiFish::createFromLocalConfig(
        Vec2(200, 125), DirectionRight, GubiFishTypeMedium, FishStatusHungry, 5, false, false, 3, -9, true,
        FoodTypeSmall, FishCategoryNotFromStore, FishMoodContented, "", 0, 0, 0, VTPreNameNone, false);
    ASSERT_NE(fish, nullptr);
    EXPECT_EQ(fish->getFishStatus(), FishStatusDead);
    // The body shows frame 10 of the death animation from the start, so the death is not played a
    // second time after loading.
    EXPECT_EQ(fish->getFishSprite()->getSpriteFrame()->getName(),
              std::string(MEDIUM_GUBIFISH_DEAD) + "-10.png");
    EXPECT_TRUE(fish->getFishSprite()->isFlippedX()) << "faces right";
    addGuppy(fish);
    EXPECT_FALSE(fish->isTickRunning());
    // From y 125 to 30 are 95 points, one second at 95 a second, followed by the 0.45 s fade and a
    // little slack.
    harness.stepSeconds(1.0 + 0.45 + 0.05);
    EXPECT_TRUE(fish->getIsFishDeadAndCanRemove());
}

TEST_F(GubiFishTest, SandboxGrowthByFeedingsAndDaysSinceTheLastGrowth) {
    // 135 feedings and 45 days are the full need; any of four mixes of the two is enough.
    struct Case {
        int feedings, days;
        bool grows;
    };
    // The mixes fit these shares of feedings and days: 75% of both (101.25 and 33.75), 200% with
    // 60% (270 and 27), 300% with 50% (405 and 22.5), and 50% with 200% (67.5 and 90). The numbers
    // stand just at or just below these limits, so 102 with 34 grows and 101 with 34 does not.
    const Case cases[] = {{102, 34, true},  {101, 34, false}, {102, 33, false},
                          {270, 27, true},  {269, 27, false}, {405, 23, true},
                          {405, 22, false}, {68, 90, true},   {67, 90, false}};
    for (const Case& c : cases) {
        GubiFish* fish = makeGuppy(GubiFishTypeMedium);
        fish->setFishCategory(FishCategoryPlain);
        fish->setIsShownInVirtualTank(true);
        // Bought ten days before the last growth. If the days were counted from the purchase, a
        // case such as 102 feedings and 33 days would see 43 days and grow.
        fish->setPurchaseDate(daysAgo(c.days + 10));
        fish->setLastGrowthDate(daysAgo(c.days));
        fish->setGrowthFeedings(c.feedings);
        EXPECT_EQ(fish->checkIfFishCanGroupUpInVirtualTank(), c.grows)
            << c.feedings << " feedings, " << c.days << " days";
    }
    GubiFish* fish = makeGuppy(GubiFishTypeSmall);
    fish->setFishCategory(FishCategoryPlain);
    fish->setGrowthFeedings(1000);
    fish->setPurchaseDate(daysAgo(100));
    EXPECT_TRUE(fish->checkIfFishCanGroupUpInVirtualTank()) << "never grew: counted from the purchase";
    // The date lies three days ahead. A negative number of days must not count as growth time,
    // even with 1000 feedings.
    fish->setPurchaseDate(daysAgo(-3));
    EXPECT_FALSE(fish->checkIfFishCanGroupUpInVirtualTank()) << "a purchase date after today";
    fish->setPurchaseDate(daysAgo(100));
    fish->setPreNameFishType(VTPreNameRocky);
    EXPECT_FALSE(fish->checkIfFishCanGroupUpInVirtualTank()) << "Rocky never grows";
    fish->setPreNameFishType(VTPreNameSanta);
    // No feedings at all, so the growth can only come from the rule for this name and not from one
    // of the mixes.
    fish->setGrowthFeedings(0);
    EXPECT_TRUE(fish->checkIfFishCanGroupUpInVirtualTank()) << "Santa grows at every meal";
    fish->setFishType(GubiFishTypeLarge);
    EXPECT_FALSE(fish->checkIfFishCanGroupUpInVirtualTank()) << "but never becomes a king";
    // The name is cleared first, so that the coloured category is the only thing left to keep the
    // large fish from becoming a king.
    fish->setPreNameFishType(VTPreNameNone);
    fish->setFishCategory(FishCategoryColored);
    fish->setGrowthFeedings(1000);
    EXPECT_FALSE(fish->checkIfFishCanGroupUpInVirtualTank()) << "a large colour variant stays large";
}

TEST_F(GubiFishTest, WalterTwiceWithinTheCooldownGivesOneCoin) {
    GubiFish* fish = addGuppy(makeGuppy(GubiFishTypeLarge));
    // The hits come at 0, 0.1 and 0.5 s. The second falls into the cooldown of the first and gives
    // nothing; the third comes after it. Each coin needs a moment to appear, hence the 0.3 s
    // before each count.
    fish->hitByPetWalterFist();
    harness.stepSeconds(0.1);
    fish->hitByPetWalterFist();
    harness.stepSeconds(0.3);
    ASSERT_EQ(delegate.coins.size(), 1u);
    EXPECT_EQ(delegate.coins[0].type, CoinTypeGold);
    // Coins from a hit leave the regular coin timer alone: it is still at 0.
    EXPECT_EQ(fish->getHasPassedSecondForDropCoin(), 0);
    harness.stepSeconds(0.1);
    fish->hitByPetWalterFist();
    harness.stepSeconds(0.3);
    EXPECT_EQ(delegate.coins.size(), 2u) << "after the cooldown";
    GubiFish* small = addGuppy(makeGuppy());
    small->hitByPetWalterFist();
    harness.stepSeconds(0.3);
    EXPECT_EQ(delegate.coins.size(), 2u) << "a small guppy drops nothing";
}

TEST_F(GubiFishTest, RhubarbLeavesBusyDeadAndDroppingFishAlone) {
    GubiFish* turning = addGuppy(makeGuppy());
    // Set directly, since only the state matters: a fish in the middle of a turn must not be
    // driven off. The other two are held back by the drop-in and by death, and the free one shows
    // that the call does work.
    turning->setActionState(BaseFish::kActionTurning);
    GubiFish* dropping = GubiFish::createFromMenuItem(true);
    addGuppy(dropping);
    GubiFish* dead = addGuppy(makeGuppy());
    dead->setDeadAndDropAnimated();
    GubiFish* free = addGuppy(makeGuppy());
    for (GubiFish* fish : {turning, dropping, dead, free})
        fish->drivedFarAwayFromTankBottomByPetRhubarb();
    EXPECT_FALSE(turning->getIsDrivedByPetRhubarb());
    EXPECT_FALSE(dropping->getIsDrivedByPetRhubarb());
    EXPECT_FALSE(dead->getIsDrivedByPetRhubarb());
    EXPECT_TRUE(free->getIsDrivedByPetRhubarb());
    harness.stepSeconds(0.7);
    EXPECT_FALSE(free->getIsDrivedByPetRhubarb()) << "cleared when it arrives";
    EXPECT_GE(free->getFishSprite()->getPositionY(), 150);
}

TEST_F(GubiFishTest, BoughtGuppyDropsInBelowTheBarThenIsInTheTank) {
    GubiFish* fish = GubiFish::createFromMenuItem(true);
    ASSERT_NE(fish, nullptr);
    addGuppy(fish);
    // Read before any step, because the drop-in starts moving the fish with the first frame.
    const Vec2 start = fish->getFishSprite()->getPosition();
    // Twenty points above the lower edge of the top bar; the x is drawn at random between 100 and
    // 700.
    EXPECT_EQ(start.y, 450 - TOP_MENU_HEIGHT + 20);
    EXPECT_GE(start.x, 100);
    EXPECT_LE(start.x, 700);
    EXPECT_FALSE(fish->getIsInTank());
    harness.stepSeconds(0.6);
    // The fish counts as in the tank only once the drop is over, between 0.6 and 0.75 s. One made
    // without the drop counts at once.
    EXPECT_FALSE(fish->getIsInTank());
    harness.stepSeconds(0.15);
    EXPECT_TRUE(fish->getIsInTank());
    const float y = fish->getFishSprite()->getPositionY();
    // The two moves of the drop-in overlap (their steps add up), so it lands near, not at, 80 below.
    EXPECT_LE(y, start.y - 70);
    EXPECT_GE(y, start.y - 80 - 30);
    EXPECT_TRUE(GubiFish::createFromMenuItem(false)->getIsInTank());
}

TEST_F(GubiFishTest, ForwardlyChallengedFishFacingLeftSwimsRightWithoutTurning) {
    GubiFish* fish = addGuppy(makeGuppy());
    fish->setFishCategory(FishCategoryPlainWithProperties);
    fish->initFishSpecialProperty({FishSpecialPropertyForwardlyChallenged});
    fish->setCanSlowDown(false); // no random rest
    fish->moveTo(Vec2(600, 200));
    EXPECT_EQ(fish->getActionState(), BaseFish::kActionSwimming);
    // It keeps facing left while it swims right. The plain guppy below gets the same target from
    // the same place and does turn, so the property makes the difference.
    EXPECT_EQ(fish->getDirection(), DirectionLeft);
    harness.stepSeconds(0.5);
    EXPECT_GT(fish->getFishSprite()->getPositionX(), 400);

    GubiFish* plain = addGuppy(makeGuppy());
    plain->setCanSlowDown(false);
    plain->moveTo(Vec2(600, 200));
    EXPECT_EQ(plain->getActionState(), BaseFish::kActionTurning);
    EXPECT_EQ(plain->getDirection(), DirectionRight);
}

TEST_F(GubiFishTest, InvisibleFishFadesToTenAndBackForAMeal) {
    GubiFish* fish = makeGuppy(GubiFishTypeMedium);
    fish->setFishCategory(FishCategoryPlainWithProperties);
    fish->initFishSpecialProperty({FishSpecialPropertyInvisible});
    addGuppy(fish);
    // One second is enough for the fade after the fish enters the scene. It ends at 10 and not at
    // 0, so the fish stays faintly visible.
    harness.stepSeconds(1);
    EXPECT_EQ(fish->getFishSprite()->getOpacity(), 10);
    ASSERT_TRUE(feed(fish, FoodTypeSmall));
    harness.stepSeconds(0.5);
    // The fish comes back in steps of 20 from 10. Twelve steps give 250, and a thirteenth would
    // pass the maximum of 255.
    EXPECT_EQ(fish->getFishSprite()->getOpacity(), 10 + 20 * 12);
    harness.stepSeconds(2);
    EXPECT_EQ(fish->getFishSprite()->getOpacity(), 10) << "fades out again 2 s after the meal";
}

TEST_F(GubiFishTest, MusicalGeniusPlaysAtItsFirstMealThenAfterItsMoodsTicks) {
    GubiFish* fish = makeGuppy(GubiFishTypeMedium);
    fish->setFishCategory(FishCategoryPlainWithProperties);
    fish->initFishSpecialProperty({FishSpecialPropertyMusicalGenius});
    fish->setFishMood(FishMoodContented); // a tune every 240 ticks
    fish->setLastFedDate(LumoCommonTool::getCurrentTime());
    // The loop below needs 240 ticks, so the food time is set well above that to keep hunger out.
    fish->setRemainSecondForMonitorFishState(1000);
    addGuppy(fish);
    fish->monitorFishStateAndDropCoin();
    EXPECT_TRUE(fish->getIsMusicDue()) << "a counter of 0 is due";
    fish->setIsNeedFood(true);
    ASSERT_TRUE(feed(fish, FoodTypeSmall));
    // Beginning the meal uses up the due tune and restarts the count at 1, while the tune itself
    // sounds half a second later.
    EXPECT_EQ(fish->getMusicCounter(), 1);
    harness.stepSeconds(0.4);
    EXPECT_EQ(delegate.tunes, 0);
    harness.stepSeconds(0.15);
    EXPECT_EQ(delegate.tunes, 1) << "0.5 s after the meal began";
    int ticks = 0;
    // The counter goes from 1 to 240 in 239 calls, and the 240th finds it due and leaves it there.
    // The limit of 1000 ends the loop with a failed check if the tune does not come due.
    while (!fish->getIsMusicDue() && ticks < 1000) {
        fish->monitorFishStateAndDropCoin();
        ++ticks;
    }
    EXPECT_EQ(ticks, 240);
    EXPECT_EQ(fish->getMusicCounter(), 240);
}

} // namespace
