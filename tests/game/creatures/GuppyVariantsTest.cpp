// The guppy kinds: breeder, ball fish and mini sylvester.

#include "game/creatures/FishTestSupport.h"

#include "game/creatures/fish/BallFish.h"
#include "game/creatures/fish/BreederFish.h"
#include "game/creatures/fish/SpecialFishCreater.h"
#include "game/creatures/fish/SylvesterFish.h"
#include "game/creatures/items/BaseFoodSprite.h"
#include "game/foundation/LumoCommonTool.h"
#include "game/foundation/NameConstants.h"

#include "engine/backend/headless/TestHarness.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneDump.h"

#include <gtest/gtest.h>

#include <ctime>

using engine::Vec2;

namespace {

// Builds single fish from a setup, drives their state tick by hand, and compares what they report
// with exact tick counts and types. Births, coins, shells and growth arrive through one recording
// delegate, so a fish must have it set before its first tick or meal. Growth is reached by a real
// meal played out in the running scene, while birth and shell periods are counted without running
// it. The last checks look at arrival in the tank, animation keys and diet.
class GuppyVariantsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::SettingsStore::instance().openInMemory();
        fishtest::registerGuppyArt();
        fishtest::registerOtherFishArt();
        scene = harness.runEmptyScene();
    }
    void TearDown() override { engine::SettingsStore::instance().openInMemory(); }

    // Describes a fish that has just been fed and isn't hungry. A test that needs another state
    // changes the returned setup before creating the fish.
    GubiFishSetup setupAt(GubiFishType type, FishCategory category = FishCategoryNotFromStore) {
        GubiFishSetup setup;
        setup.position = Vec2(400, 200);
        setup.type = type;
        setup.category = category;
        setup.stateTimer = 1000;
        setup.needFood = false;
        setup.lastFedDate = LumoCommonTool::getCurrentTime();
        return setup;
    }
    // One meal run in the tank with the fish's own tick held, so that only the test's ticks count.
    void feedInTank(GubiFish* fish, FoodType food) {
        scene->addChild(fish);
        fish->pauseAllStateChangeAndDropCoinTimer();
        fish->setIsNeedFood(true);
        BaseFoodSprite* pellet = engine::create<BaseFoodSprite>();
        pellet->setFoodType(food);
        // The pellet sits exactly on the fish's sprite, so the region check below doesn't depend
        // on swimming or on the sprite's size.
        pellet->setPosition(fish->getFishSprite()->getPosition());
        scene->addChild(pellet);
        // A failed assert leaves only this helper, skipping the clean-up below, and the test goes
        // on. Callers therefore check the fish's stage afterwards.
        ASSERT_TRUE(fish->checkFishAndFoodRegionAndEatIfCan(pellet, VTFishNeedFoodTypeFlakes));
        // The meal takes effect over running frames, so growth can be checked only after this
        // wait.
        harness.stepSeconds(2);
        // The fish leaves the scene before its own tick is resumed. The caller still uses it
        // afterwards and should hold a reference, as the breeder test does with keep.
        fish->removeFromParent();
        fish->resumeAllStateChangeAndDropCoinTimer();
        fish->setIsNeedFood(false);
    }
    // The ticks (counted from 1) at which the breeder gave birth.
    std::vector<int> birthTicks(GubiFish* fish, int ticks) {
        std::vector<int> at;
        for (int k = 1; k <= ticks; ++k) {
            const size_t before = delegate.births.size();
            fish->monitorFishStateAndDropCoin();
            if (delegate.births.size() > before)
                at.push_back(k);
        }
        return at;
    }

    engine::TestHarness harness;
    engine::Scene* scene = nullptr;
    fishtest::RecordingGubiFishDelegate delegate;
};

TEST_F(GuppyVariantsTest, ABreederGivesBirthSixTicksAfterGrowingThenEveryThirtyAndEveryTwentyWhenLarge) {
    BreederFish* fish = BreederFish::createFromLocalConfig(setupAt(GubiFishTypeSmall));
    engine::RefPtr<BreederFish> keep(fish);
    fish->setDelegate(&delegate);
    EXPECT_TRUE(birthTicks(fish, 40).empty()) << "no birth while small";
    EXPECT_TRUE(delegate.coins.empty()) << "a breeder drops no coin";

    // Presets the meal count so that the single meal that follows is enough to reach medium.
    fish->setHasEatedFoodCount(4);
    feedInTank(fish, FoodTypeSmall);
    ASSERT_EQ(fish->getFishType(), GubiFishTypeMedium);
    EXPECT_EQ(delegate.breederToMedium, 1);
    EXPECT_EQ(delegate.toMedium, 0) << "not a guppy's growth";
    // The first birth comes at 6, then 6 + 30 = 36 and 36 + 30 = 66. The next would be at 96,
    // beyond the 70 ticks run.
    EXPECT_EQ(birthTicks(fish, 70), (std::vector<int>{6, 36, 66}));
    ASSERT_EQ(delegate.births[0], fish);

    fish->setHasEatedFoodCount(12);
    feedInTank(fish, FoodTypeMedium);
    ASSERT_EQ(fish->getFishType(), GubiFishTypeLarge);
    std::vector<int> large = birthTicks(fish, 70);
    ASSERT_GE(large.size(), 3u);
    // Only the gaps are checked, because ticks 67 to 70 of the medium run had already passed since
    // the last birth, and the first large birth isn't pinned to a tick.
    EXPECT_EQ(large[1] - large[0], 20);
    EXPECT_EQ(large[2] - large[1], 20);

    // Never a king, however much it eats.
    fish->setHasEatedFoodCount(500);
    feedInTank(fish, FoodTypeLarge);
    EXPECT_EQ(fish->getFishType(), GubiFishTypeLarge);
    EXPECT_EQ(fish->getFishGeneralType(), FishGeneralTypeBreeder);
}

TEST_F(GuppyVariantsTest, ASandboxBreederGivesBirthOnlyWhenLargeOnItsMoodsPeriod) {
    for (GubiFishType stage : {GubiFishTypeSmall, GubiFishTypeMedium}) {
        BreederFish* fish = BreederFish::createFromLocalConfig(setupAt(stage, FishCategoryPlain));
        fish->setDelegate(&delegate);
        EXPECT_TRUE(birthTicks(fish, 200).empty()) << stage;
    }
    BreederFish* large = BreederFish::createFromLocalConfig(setupAt(GubiFishTypeLarge, FishCategoryPlain));
    large->setDelegate(&delegate);
    const int period = large->getBreederGiveBirthDuration();
    EXPECT_EQ(period, 85) << "a contented fish";
    // With a period of 85 the births fall at 85 and 170, the second on the very last tick run.
    // There is no short first wait like the six ticks of the other category.
    EXPECT_EQ(birthTicks(large, 2 * period), (std::vector<int>{period, 2 * period}));
    EXPECT_TRUE(delegate.shells.empty());
}

TEST_F(GuppyVariantsTest, ABoughtBreederDropsInBelowTheBarWithItsOwnArt) {
    // The start height is 20 above the lower edge of the top bar. Resting 110 to 124 below it puts
    // the fish 90 to 104 under that edge.
    const float start = engine::Device::instance().getVisibleSize().height - TOP_MENU_HEIGHT + 20;
    BreederFish* fish = BreederFish::createFromMenuItem();
    scene->addChild(fish);
    EXPECT_FALSE(fish->getIsInTank());
    harness.stepSeconds(0.8);
    EXPECT_TRUE(fish->getIsInTank());
    EXPECT_LE(fish->getFishSprite()->getPositionY(), start - 110);
    EXPECT_GE(fish->getFishSprite()->getPositionY(), start - 124);
    EXPECT_EQ(fish->getSwimmingAnimateKey(), "small-normal-breeder-swimming");
    EXPECT_EQ(fish->getDeadAnimateKey(), "small-hungry-breeder-dead");
    EXPECT_NE(engine::dumpSceneJson(scene).find("\"class\": \"BreederFish\""), std::string::npos);
}

TEST_F(GuppyVariantsTest, BallFishAndMiniSylvesterDropShellsFromTheSmallStage) {
    struct Case {
        FishGeneralType kind;
        GubiFishType stage;
        ShellType shell;
    };
    const Case cases[] = {
        {FishGeneralTypeBallFish, GubiFishTypeSmall, ShellTypeWhite},
        {FishGeneralTypeBallFish, GubiFishTypeMedium, ShellTypeYellow},
        {FishGeneralTypeBallFish, GubiFishTypeLarge, ShellTypeBlueConch},
        {FishGeneralTypeMiniSylvester, GubiFishTypeSmall, ShellTypeSilverConch},
        {FishGeneralTypeMiniSylvester, GubiFishTypeMedium, ShellTypeShellZone},
    };
    for (const Case& c : cases) {
        // The recorder is shared by all the cases, so the previous fish's shell must go before
        // counting to one.
        delegate.shells.clear();
        GubiFishSetup setup = setupAt(c.stage, FishCategoryPlain);
        // The cast gives both branches the common base type, since pointers to two sibling classes
        // don't convert to each other.
        GubiFish* fish = c.kind == FishGeneralTypeBallFish
                             ? static_cast<GubiFish*>(BallFish::createFromLocalConfig(setup))
                             : SylvesterFish::createFromLocalConfig(setup);
        fish->setDelegate(&delegate);
        const int period = fish->getDropShellDuration();
        // Runs period + 1 ticks, because k starts at 0. Exactly one shell must fall in that span,
        // which also makes reading shells[0] valid.
        for (int k = 0; k <= period; ++k)
            fish->monitorFishStateAndDropCoin();
        ASSERT_EQ(delegate.shells.size(), 1u) << c.kind << "/" << c.stage;
        EXPECT_EQ(delegate.shells[0].type, c.shell) << c.kind << "/" << c.stage;
    }
}

TEST_F(GuppyVariantsTest, AGrownMiniSylvesterEatsUltravoresOnly) {
    GubiFishSetup setup = setupAt(GubiFishTypeSmall, FishCategoryPlain);
    setup.needFood = true;
    SylvesterFish* fish = SylvesterFish::createFromLocalConfig(setup);
    fish->setDelegate(&delegate);
    // The high feeding count and the purchase date 400 days back are both set before the meal, so
    // that this one meal brings the fish to medium.
    fish->setGrowthFeedings(10000);
    std::time_t longAgo = engine::Clock::instance().now() - std::time_t(400) * 24 * 3600;
    char date[16];
    std::strftime(date, sizeof date, "%Y-%m-%d", std::localtime(&longAgo));
    fish->setPurchaseDate(date);
    scene->addChild(fish);
    SpecialFishSetup carnivoreSetup;
    carnivoreSetup.position = fish->getFishSprite()->getPosition();
    carnivoreSetup.stateTimer = 28;
    BaseSpecialFish* carnivore =
        SpecialFishCreater::createFromLocalConfig(FishGeneralTypeCarnivore, carnivoreSetup);
    scene->addChild(carnivore);
    // While small, the fish still accepts a carnivore. After this meal its food list must hold
    // ultravores alone, so the diet changes with the stage.
    ASSERT_TRUE(fish->checkFishAndFoodRegionAndEatIfCan(carnivore, VTFishNeedFoodTypeCarnivores));
    harness.stepSeconds(2);
    ASSERT_EQ(fish->getFishType(), GubiFishTypeMedium);
    EXPECT_EQ(fish->getNeedFoodTypeVec(), std::vector<VTFishNeedFoodType>{VTFishNeedFoodTypeUltravores});
    EXPECT_EQ(fish->getSwimmingAnimateKey(), "MonsterSylvesterMove");
}

} // namespace
