/*
 * Checks the life of the larger fish: being made by the factory, getting hungry, eating, dropping
 * coins or shells, dying, and how they look and turn. Two clocks are in play. Hunger and coin
 * timelines are driven by calling the monitor method directly, one call a tick, while meals,
 * sinking, turning and hue changes need the harness to step frames. Fish from make() share one
 * recording delegate, so tests that count coins or meals depend on what was recorded before. A
 * category other than FishCategoryNotFromStore also makes the fish a sandbox one, which changes
 * whether it can die and what it drops.
 */
#include "game/creatures/FishTestSupport.h"

#include "game/creatures/fish/BeetleMuncherFish.h"
#include "game/creatures/fish/CarnivoreFish.h"
#include "game/creatures/fish/SpecialFishCreater.h"
#include "game/creatures/fish/UltravoreFish.h"
#include "game/creatures/items/Coin.h"
#include "game/foundation/Audio.h"
#include "game/foundation/LumoCommonTool.h"
#include "game/foundation/NameConstants.h"

#include "engine/backend/headless/RecordingAudioEngine.h"
#include "engine/backend/headless/TestHarness.h"
#include "engine/platform/Device.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneDump.h"

#include <gtest/gtest.h>

#include <algorithm>

using engine::Vec2;
using fishtest::RecordingSpecialFishDelegate;

namespace {

class SpecialFishTest : public ::testing::Test {
  protected:
    // The store and audio engine are process-wide, so they are replaced before any fish is made.
    // Both config readers answer true so that sounds are played and can be counted.
    void SetUp() override {
        engine::SettingsStore::instance().openInMemory();
        engine::AudioEngine::setInstance(&audio);
        Audio::setConfigReaders([] { return true; }, [] { return true; });
        fishtest::registerGuppyArt();
        fishtest::registerOtherFishArt();
        scene = harness.runEmptyScene();
    }
    // Undoes the global settings. The audio engine must be unset here because the instance is a
    // member of this fixture and would otherwise leave a dangling pointer for the next test.
    void TearDown() override {
        Audio::setConfigReaders(nullptr, nullptr);
        engine::AudioEngine::setInstance(nullptr);
        engine::SettingsStore::instance().openInMemory();
    }

    // stateTimer is the hunger counter: it starts at the kind's state time after a meal, counts
    // down, and goes below zero while the fish starves. The fish is not added to the scene;
    // callers do that when they need animation or a meal. The result is null for a kind the
    // factory does not make, which one test relies on.
    BaseSpecialFish* make(int kind, long stateTimer, FishCategory category = FishCategoryNotFromStore) {
        SpecialFishSetup setup;
        setup.position = Vec2(400, 220);
        setup.stateTimer = stateTimer;
        setup.category = category;
        setup.sandbox = category != FishCategoryNotFromStore;
        setup.lastFedDate = LumoCommonTool::getCurrentTime();
        BaseSpecialFish* fish = SpecialFishCreater::createFromLocalConfig(kind, setup);
        if (fish)
            fish->setDelegate(&delegate);
        return fish;
    }
    // A prey of the kind's need, at `p` in the tank.
    engine::Node* preyFor(BaseSpecialFish* fish, Vec2 p) {
        // Guppies feed the carnivore, carnivores feed the ultravore, and the remaining kinds get a
        // golden beetle. The prey is put in the scene here, but the eater has to be added by the
        // caller. Keep this in step with needOf().
        switch (fish->getFishGeneralType()) {
        case FishGeneralTypeCarnivore: {
            GubiFishSetup setup;
            setup.position = p;
            GubiFish* guppy = GubiFish::createWithSetup(setup);
            scene->addChild(guppy);
            return guppy;
        }
        case FishGeneralTypeUltravore: {
            // This prey comes from make(), so it reports to the same delegate as the eater. Its
            // counter is a carnivore's full state time, so it is well fed.
            BaseSpecialFish* carnivore = make(FishGeneralTypeCarnivore, 28);
            carnivore->setPosition(p);
            scene->addChild(carnivore);
            return carnivore;
        }
        default: {
            Coin* beetle = Coin::create(CoinTypeGoldenBeetle, false, false);
            beetle->setPosition(p);
            scene->addChild(beetle);
            return beetle;
        }
        }
    }
    // The food type that goes with the prey from preyFor(). The two switches have to agree, or a
    // meal is offered under the wrong type.
    static VTFishNeedFoodType needOf(BaseSpecialFish* fish) {
        switch (fish->getFishGeneralType()) {
        case FishGeneralTypeCarnivore:
            return VTFishNeedFoodTypeGuppies;
        case FishGeneralTypeUltravore:
            return VTFishNeedFoodTypeCarnivores;
        default:
            return VTFishNeedFoodTypeBeetles;
        }
    }

    // Tick numbers at which something first happened. Ticks count from 1, so 0 means that it did
    // not happen.
    struct Timeline {
        int needFood = 0, hungry = 0, dead = 0, firstCoin = 0;
    };
    // Calls the monitor method by hand and notes the tick of each first change, stopping at death.
    // The need for food is caught as a change from false to true, so a fish that needs food before
    // the first tick leaves needFood at 0.
    Timeline runTicks(BaseSpecialFish* fish, int ticks) {
        Timeline t;
        for (int k = 1; k <= ticks && !t.dead; ++k) {
            // Both values are read before the tick, as the tick itself may change them.
            const bool needed = fish->getIsNeedFood();
            const size_t coins = delegate.coins.size();
            fish->monitorSpecialFishStateAndDropMoney();
            if (!needed && fish->getIsNeedFood() && !t.needFood)
                t.needFood = k;
            if (fish->getFishStatus() == FishStatusHungry && !t.hungry)
                t.hungry = k;
            if (fish->getFishStatus() == FishStatusDead)
                t.dead = k;
            if (delegate.coins.size() > coins && !t.firstCoin)
                t.firstCoin = k;
        }
        return t;
    }
    // Matches any part of the file name, so a short piece such as "deat" is enough.
    int effectCount(const std::string& name) const {
        std::vector<std::string> played = audio.playedEffects();
        return int(std::count_if(played.begin(), played.end(),
                                 [&](const std::string& e) { return e.find(name) != std::string::npos; }));
    }

    // Members are destroyed in reverse order, so the recorder, declared first, outlives the
    // harness and its scene.
    engine::RecordingAudioEngine audio;
    engine::TestHarness harness;
    engine::Scene* scene = nullptr;
    RecordingSpecialFishDelegate delegate;
};

TEST_F(SpecialFishTest, EachKindsTimelineFromPurchaseAndAfterAMeal) {
    struct Case {
        int kind;
        FishCategory category;
        int duration, needFood, hungry, dead, firstCoin;
        CoinType coin;
    };
    // Ticks count from the purchase (the counter at the state time); a tick sees the counter before
    // lowering it: need food at 0.42 x the state time, hungry at 0, dead at the kind's dead point; the
    // first coin on the tick that sees the coin period. A sandbox-store fish never dies and drops no coin.
    const Case cases[] = {
        {FishGeneralTypeCarnivore, FishCategoryNotFromStore, 28, 17, 29, 37, 11, CoinTypeDiamond},
        {FishGeneralTypeCarnivore, FishCategoryPlain, 21, 13, 22, 0, 0, CoinTypeDiamond},
        {FishGeneralTypeBeetleMuncher, FishCategoryNotFromStore, 10, 7, 11, 18, 8, CoinTypePearl},
        {FishGeneralTypeUltravore, FishCategoryNotFromStore, 15, 10, 16, 24, 8, CoinTypeTreasureBox},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " category " << c.category);
        // Made to read the state time from the fish itself, since the next fish is started with
        // the table's value.
        BaseSpecialFish* probe = make(c.kind, 0, c.category);
        ASSERT_EQ(probe->getChangeFishStateDuration(), c.duration);

        delegate.coins.clear();
        BaseSpecialFish* bought = make(c.kind, c.duration, c.category);
        Timeline t = runTicks(bought, 80);
        EXPECT_EQ(t.needFood, c.needFood);
        EXPECT_EQ(t.hungry, c.hungry);
        EXPECT_EQ(t.dead, c.dead);
        EXPECT_EQ(t.firstCoin, c.firstCoin);
        if (c.firstCoin) {
            EXPECT_EQ(delegate.coins.front().type, c.coin);
            // Coins fall at tick 1 + n x period, and the last one must come before the tick of
            // death, so n is at most (dead - 2) / period. The carnivore has 35 / 10 = 3, at ticks
            // 11, 21 and 31; the beetle muncher 16 / 7 = 2.
            EXPECT_EQ(delegate.coins.size(), size_t((c.dead - 2) / (c.firstCoin - 1)))
                << "one coin a period until death";
        } else {
            EXPECT_TRUE(delegate.coins.empty());
        }

        // A meal at -5 starts the state time from 0.
        BaseSpecialFish* fed = make(c.kind, -5, c.category);
        scene->addChild(fed);
        fed->setIsNeedFood(true);
        ASSERT_TRUE(fed->checkEatFoodRegionAndEatIfCan(preyFor(fed, fed->getPosition()), needOf(fed)));
        EXPECT_EQ(fed->getRemainSecondForMonitorFishState(), c.duration);
        EXPECT_FALSE(fed->getIsNeedFood());
        // No frames are stepped here, so the meal's animation does not run to its end. The
        // swimming state is put back by hand before ticking.
        fed->setActionState(BaseFish::kActionSwimming);
        Timeline after = runTicks(fed, 80);
        EXPECT_EQ(after.needFood, c.needFood);
        EXPECT_EQ(after.hungry, c.hungry);
        EXPECT_EQ(after.dead, c.dead);
    }
}

// The fist pays out at once and sets the coin counter back, so it moves the next coin and does not
// add one to the old schedule.
TEST_F(SpecialFishTest, WaltersFistDropsACoinNowAndRestartsTheCoinPeriod) {
    BaseSpecialFish* fish = make(FishGeneralTypeCarnivore, 28);
    scene->addChild(fish);
    for (int k = 0; k < 5; ++k)
        fish->monitorSpecialFishStateAndDropMoney();
    fish->hitByPetWalterFist();
    ASSERT_EQ(delegate.coins.size(), 1u);
    EXPECT_EQ(delegate.coins[0].type, CoinTypeDiamond);
    fish->hitByPetWalterFist();
    EXPECT_EQ(delegate.coins.size(), 1u) << "the fist's cooldown";
    // Lets the fist's cooldown pass before ticking on.
    harness.stepSeconds(0.4);
    int next = 0;
    // Five ticks had been spent before the fist. Had the period gone on, the next coin would come
    // at tick 6; after a restart the tick that sees the full period of 10 is tick 11.
    for (int k = 1; k <= 12 && !next; ++k) {
        fish->monitorSpecialFishStateAndDropMoney();
        if (delegate.coins.size() == 2)
            next = k;
    }
    EXPECT_EQ(next, 11) << "a full period after the fist";

    // No coin from a dead fish or from a plain fish of the sandbox tank.
    BaseSpecialFish* dead = make(FishGeneralTypeCarnivore, -8);
    ASSERT_EQ(dead->getFishStatus(), FishStatusDead);
    dead->hitByPetWalterFist();
    BaseSpecialFish* feeder = make(FishGeneralTypeCarnivore, 28);
    feeder->setIsShownInVirtualTank(true);
    feeder->hitByPetWalterFist();
    // 12 ticks go past tick 11, where a normal carnivore drops its first coin, so an unchanged
    // count shows that the period is off too and not just the fist.
    for (int k = 0; k < 12; ++k)
        feeder->monitorSpecialFishStateAndDropMoney();
    EXPECT_EQ(delegate.coins.size(), 2u);
}

// The comparison is strict. With a dead point of -8 the limit is -12: -11 counts as fed and -12
// does not. The beetle muncher's -7 gives -10.5, which puts the change between -10 and -11.
TEST_F(SpecialFishTest, FedSinceStarvingIsSetAtCreationAboveOneAndAHalfTimesTheDeadPoint) {
    struct Case {
        int kind;
        long counter;
        bool fed;
    };
    const Case cases[] = {
        {FishGeneralTypeCarnivore, 5, true},       {FishGeneralTypeCarnivore, -11, true},
        {FishGeneralTypeCarnivore, -12, false},    {FishGeneralTypeCarnivore, -20, false},
        {FishGeneralTypeBeetleMuncher, -10, true}, {FishGeneralTypeBeetleMuncher, -11, false},
        {FishGeneralTypeUltravore, -11, true},     {FishGeneralTypeUltravore, -12, false},
    };
    // The sandbox category lets a fish exist with a counter below its dead point.
    for (const Case& c : cases)
        EXPECT_EQ(make(c.kind, c.counter, FishCategoryPlain)->getHasEatenSinceStarving(), c.fed)
            << "kind " << c.kind << " counter " << c.counter;
    // Guppies are made through their own setup type, so the same limit is checked for them
    // separately.
    for (auto [counter, fed] : {std::pair{-11L, true}, std::pair{-12L, false}}) {
        GubiFishSetup setup;
        setup.stateTimer = counter;
        setup.category = FishCategoryPlain;
        setup.lastFedDate = LumoCommonTool::getCurrentTime();
        EXPECT_EQ(GubiFish::createWithSetup(setup)->getHasEatenSinceStarving(), fed) << "guppy " << counter;
    }
}

// The two ways into the factory accept different numbers: kinds 7 and 8 can be made from a local
// config but not from the menu. Other numbers tried here give null, so callers must check the
// result.
TEST_F(SpecialFishTest, FactoryMakesTheKindsOfItsNumbersAndNoOther) {
    const std::pair<int, const char*> menu[] = {{FishGeneralTypeCarnivore, "CarnivoreFish"},
                                                {FishGeneralTypeBeetleMuncher, "BeetleMuncherFish"},
                                                {FishGeneralTypeUltravore, "UltravoreFish"}};
    for (auto [kind, name] : menu) {
        BaseSpecialFish* fish = SpecialFishCreater::createFromMenuItem(kind);
        ASSERT_NE(fish, nullptr) << kind;
        EXPECT_EQ(fish->getFishGeneralType(), kind);
        scene->addChild(fish);
        // The number alone would not show which class was built, so the class name is looked up in
        // the scene dump. Removing the fish afterwards keeps it out of the next dump.
        EXPECT_NE(engine::dumpSceneJson(scene).find(std::string("\"class\": \"") + name + "\""),
                  std::string::npos)
            << name;
        scene->removeChild(fish);
    }
    for (int kind : {0, 2, 3, 5, 7, 8, 9, 10, 11, -1})
        EXPECT_EQ(SpecialFishCreater::createFromMenuItem(kind), nullptr) << kind;
    for (int kind : {7, 8})
        EXPECT_EQ(make(kind, 15)->getFishGeneralType(), kind);
    for (int kind : {0, 2, 3, 5, 9, 10, 11})
        EXPECT_EQ(make(kind, 15), nullptr) << kind;
}

TEST_F(SpecialFishTest, ABoughtFishDropsItsKindsDistanceBelowTheBar) {
    const std::pair<int, float> cases[] = {{FishGeneralTypeCarnivore, 100},
                                           {FishGeneralTypeBeetleMuncher, 115},
                                           {FishGeneralTypeUltravore, 150}};
    // Twenty points above the lower edge of the top bar, where the drop begins.
    const float start = engine::Device::instance().getVisibleSize().height - TOP_MENU_HEIGHT + 20;
    for (auto [kind, offset] : cases) {
        BaseSpecialFish* fish = SpecialFishCreater::createFromMenuItem(kind);
        scene->addChild(fish);
        EXPECT_FLOAT_EQ(fish->getPositionY(), start);
        EXPECT_FALSE(fish->getIsInTank());
        // A bought fish starts with a full counter, so its first hunger is one whole state time
        // away.
        EXPECT_EQ(fish->getRemainSecondForMonitorFishState(), fish->getChangeFishStateDuration());
        // The fish counts as in the tank once the drop is over, which 0.8 s must cover for the
        // longest one.
        harness.stepSeconds(0.8);
        EXPECT_TRUE(fish->getIsInTank()) << kind;
        // The drop ends a few points past its goal at random (the two moves of the drop-in overlap).
        EXPECT_LE(fish->getPositionY(), start - offset) << kind;
        // A carnivore has to end between 100 and 114 points below the start. The lower limit must
        // leave room for the random overshoot.
        EXPECT_GE(fish->getPositionY(), start - offset - 14) << kind;
    }
}

// A meal has two steps: checkEatFoodRegionAndEatIfCan() claims and pauses the prey at once, and
// the bite comes later in the animation. The prey or the eater may go in between, so the bite has
// to look at the prey again and an interrupted meal has to release it. The parts below share one
// delegate, so eaten.size() staying at 1 is the sign that no later meal was reported.
TEST_F(SpecialFishTest, ABitePreyIsCheckedAgainAndAMealCutShortFreesItsPrey) {
    // Eaten normally: the bite reports the prey.
    BaseSpecialFish* fish = make(FishGeneralTypeCarnivore, 5);
    scene->addChild(fish);
    fish->setIsNeedFood(true);
    auto* guppy = static_cast<GubiFish*>(preyFor(fish, fish->getPosition()));
    ASSERT_TRUE(fish->checkEatFoodRegionAndEatIfCan(guppy, VTFishNeedFoodTypeGuppies));
    EXPECT_TRUE(guppy->getIsTaken());
    EXPECT_TRUE(guppy->isPaused());
    // Need is set again so that the refusal below can come from the meal in progress and not from
    // a fish that is full.
    fish->setIsNeedFood(true);
    EXPECT_FALSE(
        fish->checkEatFoodRegionAndEatIfCan(preyFor(fish, fish->getPosition()), VTFishNeedFoodTypeGuppies))
        << "busy eating";
    harness.stepSeconds(2);
    ASSERT_EQ(delegate.eaten.size(), 1u);
    EXPECT_EQ(delegate.eaten[0], guppy);
    EXPECT_EQ(delegate.eatenTypes[0], VTFishNeedFoodTypeGuppies);
    // Eating hides the prey and reports it. This delegate just records, so the guppy stays in the
    // scene and can still be read.
    EXPECT_FALSE(guppy->isVisible());
    EXPECT_EQ(fish->getActionState(), BaseFish::kActionSwimming);
    EXPECT_EQ(effectCount("middleEat"), 1);

    // The prey leaves the tank (and is freed) before the bite: nothing is reported, the meal ends.
    fish->setIsNeedFood(true);
    auto* gone = static_cast<GubiFish*>(preyFor(fish, fish->getPosition()));
    ASSERT_TRUE(fish->checkEatFoodRegionAndEatIfCan(gone, VTFishNeedFoodTypeGuppies));
    // Nothing here keeps a reference, so gone must not be used after this call.
    gone->removeFromParent();
    harness.stepSeconds(2);
    EXPECT_EQ(delegate.eaten.size(), 1u);
    EXPECT_EQ(fish->getActionState(), BaseFish::kActionSwimming);
    EXPECT_EQ(fish->getFishStatus(), FishStatusNormal);

    // A prey found dead-and-removable at the bite is not reported either.
    fish->setIsNeedFood(true);
    auto* sunk = static_cast<GubiFish*>(preyFor(fish, fish->getPosition()));
    ASSERT_TRUE(fish->checkEatFoodRegionAndEatIfCan(sunk, VTFishNeedFoodTypeGuppies));
    // This guppy is still in the tree, so the check for a prey that left would not catch it; the
    // flag has to be read as well.
    sunk->setIsFishDeadAndCanRemove(true);
    harness.stepSeconds(2);
    EXPECT_EQ(delegate.eaten.size(), 1u);

    // The eater dies before the bite: the prey is let go and runs again.
    fish->setIsNeedFood(true);
    auto* spared = static_cast<GubiFish*>(preyFor(fish, fish->getPosition()));
    ASSERT_TRUE(fish->checkEatFoodRegionAndEatIfCan(spared, VTFishNeedFoodTypeGuppies));
    // No frames are stepped before the next checks: the claim must be dropped inside this call, or
    // the guppy would stay frozen beside a dead fish.
    fish->setDeadAndDropAnimated();
    EXPECT_FALSE(spared->getIsTaken());
    EXPECT_FALSE(spared->isPaused());
    harness.stepSeconds(2);
    EXPECT_EQ(delegate.eaten.size(), 1u);
    EXPECT_TRUE(spared->isVisible());

    // A beetle muncher removed from the tank mid-meal gives its beetle back.
    BaseSpecialFish* muncher = make(FishGeneralTypeBeetleMuncher, 5);
    scene->addChild(muncher);
    muncher->setIsNeedFood(true);
    auto* beetle = static_cast<Coin*>(preyFor(muncher, muncher->getPosition()));
    ASSERT_TRUE(muncher->checkEatFoodRegionAndEatIfCan(beetle, VTFishNeedFoodTypeBeetles));
    EXPECT_TRUE(beetle->getIsEatenByFish());
    // Leaving the scene must release the beetle at once. The muncher may be freed here, so only
    // the beetle is read afterwards.
    muncher->removeFromParent();
    EXPECT_FALSE(beetle->getIsEatenByFish());
}

// Compares a fish that is dead when created with one that dies on a tick: both stop ticking, sink
// to height 30 and become removable, but the first makes no death sound.
TEST_F(SpecialFishTest, ADyingFishSinksAndARestoredDeadOneSinksFasterWithoutSound) {
    BaseSpecialFish* restored = make(FishGeneralTypeUltravore, -8);
    scene->addChild(restored);
    ASSERT_EQ(restored->getFishStatus(), FishStatusDead);
    EXPECT_FALSE(restored->isTickRunning());
    EXPECT_FLOAT_EQ(restored->getHue(), UltravoreFish::kHungryUltravoreHue);
    // make() places fish at height 220, so the way down to 30 is 190 points, 2 s at 95 points a
    // second.
    const double sink = (220 - 30) / 95.0;
    // At 2.3 s the fish has landed but is still fading; at 2.5 s it may be removed. The flag has
    // to wait for the fade, or the fish would vanish in mid-fade.
    harness.stepSeconds(sink + 0.3);
    EXPECT_FALSE(restored->getIsFishDeadAndCanRemove()) << "fading";
    harness.stepSeconds(0.2);
    EXPECT_TRUE(restored->getIsFishDeadAndCanRemove());
    EXPECT_NEAR(restored->getPositionY(), 30, 0.01);
    EXPECT_EQ(effectCount("deat"), 0);

    BaseSpecialFish* dying = make(FishGeneralTypeCarnivore, -7);
    scene->addChild(dying);
    // This tick sees -7 and lowers the counter to -8; the next one sees -8 and the fish dies.
    // Death is thus one tick later than the counter alone suggests.
    dying->monitorSpecialFishStateAndDropMoney();
    EXPECT_EQ(dying->getFishStatus(), FishStatusNormal);
    dying->monitorSpecialFishStateAndDropMoney();
    EXPECT_EQ(dying->getFishStatus(), FishStatusDead);
    EXPECT_EQ(effectCount("deat"), 1);
    EXPECT_FALSE(dying->isTickRunning());
    // A generous wait, as the sinking time of this path is not under test here.
    harness.stepSeconds(10);
    EXPECT_TRUE(dying->getIsFishDeadAndCanRemove());
    EXPECT_NEAR(dying->getPositionY(), 30, 0.01);
}

// A counter of 1000 keeps the first fish contented throughout. The second one starts far below the
// point at which its kind would die in the normal game.
TEST_F(SpecialFishTest, ASandboxStoreFishNeverDiesAndDropsShellsByMood) {
    BaseSpecialFish* fish = make(FishGeneralTypeCarnivore, 1000, FishCategoryPlain);
    ASSERT_EQ(fish->getFishMood(), FishMoodContented);
    const int period = fish->getDropShellDuration();
    // One tick more than the period, because the first tick sees the shell counter before it has
    // moved, as with coins.
    for (int k = 0; k < period + 1; ++k)
        fish->monitorSpecialFishStateAndDropMoney();
    ASSERT_EQ(delegate.shells.size(), 1u);
    EXPECT_EQ(delegate.shells[0].type, ShellTypeBlueConch);
    EXPECT_TRUE(delegate.coins.empty());

    BaseSpecialFish* starving = make(FishGeneralTypeBeetleMuncher, -30, FishCategoryPlain);
    EXPECT_NE(starving->getFishStatus(), FishStatusDead);
    // 50 more ticks take the counter further down, and the fish must stay alive with its own tick
    // still running.
    for (int k = 0; k < 50; ++k)
        starving->monitorSpecialFishStateAndDropMoney();
    EXPECT_NE(starving->getFishStatus(), FishStatusDead);
    EXPECT_TRUE(starving->isTickRunning());
}

// Each row gives the inputs and the resulting swimming animation and hue. A colour either has its
// own pictures, named with the colour number plus one (3 gives CFT4, 11 gives CFT12), or uses the
// common pictures with a hue (0 and 6). A hungry fish loses the coloured or named look and its
// hue, and the colour number is ignored outside the coloured category.
TEST_F(SpecialFishTest, CarnivoreLooksByCategoryNameColourAndState) {
    struct Case {
        FishCategory category;
        VTPreNameFishType preName;
        int colour;
        FishStatus status;
        const char* swim;
        float hue;
    };
    const Case cases[] = {
        {FishCategoryNotFromStore, VTPreNameNone, 3, FishStatusNormal, "carnivoreFish-normal-swimming", 0},
        {FishCategoryColored, VTPreNameNone, 3, FishStatusNormal, "CFT4-carnivoreFish-normal-swimming", 0},
        {FishCategoryColored, VTPreNameNone, 11, FishStatusNormal, "CFT12-carnivoreFish-normal-swimming", 0},
        {FishCategoryColored, VTPreNameNone, 3, FishStatusHungry, "carnivoreFish-hungry-swimming", 0},
        {FishCategoryColored, VTPreNameNone, 0, FishStatusNormal, "carnivoreFish-normal-swimming",
         4.014892578125f},
        {FishCategoryColored, VTPreNameNone, 6, FishStatusNormal, "carnivoreFish-normal-swimming",
         1.7564456f},
        {FishCategoryColored, VTPreNameNone, 0, FishStatusHungry, "carnivoreFish-hungry-swimming", 0},
        {FishCategoryPlain, VTPreNameNone, 3, FishStatusNormal, "carnivoreFish-normal-swimming", 0},
        {FishCategoryPlain, VTPreNameJohnnyV, 0, FishStatusNormal, "JohnnyV-carnivoreFish-normal-swimming",
         0},
        {FishCategoryPlain, VTPreNameJohnnyV, 0, FishStatusHungry, "carnivoreFish-hungry-swimming", 0},
        {FishCategoryPlain, VTPreNameLudwig, 0, FishStatusNormal, "Ludwig-carnivoreFish-normal-swimming", 0},
    };
    for (const Case& c : cases) {
        SpecialFishSetup setup;
        setup.position = Vec2(300, 200);
        setup.stateTimer = 20;
        setup.category = c.category;
        setup.preName = c.preName;
        setup.coloredType = c.colour;
        // The status is passed in directly, so a row can be hungry although its counter is 20.
        setup.status = c.status;
        setup.sandbox = c.category != FishCategoryNotFromStore;
        CarnivoreFish* fish = CarnivoreFish::createFromLocalConfig(setup);
        EXPECT_EQ(fish->getSwimmingAnimateKey(), c.swim) << c.category << "/" << c.preName << "/" << c.colour;
        EXPECT_FLOAT_EQ(fish->getHue(), c.hue) << c.category << "/" << c.preName << "/" << c.colour;
    }
    // The price depends on the colour: type 12 costs five times as much as type 3.
    EXPECT_EQ(CarnivoreFish::getColoredCarnivoreFishPriceByType(12), 5000);
    EXPECT_EQ(CarnivoreFish::getColoredCarnivoreFishPriceByType(3), 1000);
}

// The hue climbs in steps of 0.1 until it has passed the top, then goes down until it has passed 1
// and turns again. It turns after crossing a limit and not on it, so the checks allow one step
// beyond each end.
TEST_F(SpecialFishTest, ARainbowCarnivoreSwingsItsHueBetweenOneAndTheTopOfItsRange) {
    SpecialFishSetup setup;
    setup.position = Vec2(300, 200);
    setup.stateTimer = 1000;
    setup.category = FishCategoryColored;
    setup.coloredType = CarnivoreColoredFishTypeRainbow;
    setup.sandbox = true;
    CarnivoreFish* fish = CarnivoreFish::createFromLocalConfig(setup);
    scene->addChild(fish);
    EXPECT_FLOAT_EQ(fish->getHue(), 1.0f) << "the rainbow's starting hue";
    ASSERT_TRUE(fish->isRainbowRunning());
    std::vector<float> hues;
    for (int f = 0; f < 60 * 8; ++f) {
        harness.stepFrames(1);
        // The hue need not change on each frame, so just the changes are kept and neighbours in
        // the list are one step apart.
        if (hues.empty() || hues.back() != fish->getHue())
            hues.push_back(fish->getHue());
    }
    const auto peak = std::max_element(hues.begin(), hues.end());
    EXPECT_GT(*peak, 5.2831855f);
    // From 1.0 the 43rd step reaches about 5.3, the first value above the limit. The extra 0.0001
    // leaves room for float rounding.
    EXPECT_LT(*peak, 5.2831855f + 0.1001f);
    EXPECT_NEAR(hues[1] - hues[0], 0.1f, 1e-4f) << "steps of 0.1";
    // The search starts at the peak, since the starting value of 1.0 would otherwise be mixed up
    // with the low turning point.
    const auto trough = std::min_element(peak, hues.end());
    EXPECT_LT(*trough, 1.0f);
    EXPECT_GT(*trough, 0.899f);
    // Guards the read of the next entry: the run has to be long enough to include a step after the
    // turn.
    ASSERT_NE(trough + 1, hues.end());
    EXPECT_GT(*(trough + 1), *trough) << "climbs again";

    // Hunger must stop the running change as well as clear the hue, or the next step would tint
    // the hungry fish again.
    fish->setFishStatus(FishStatusHungry);
    EXPECT_FALSE(fish->isRainbowRunning());
    EXPECT_FLOAT_EQ(fish->getHue(), 0.0f);
}

// A meal must bring back the hue that belongs to the fish's name and not simply clear the hungry
// tint: 0 for an unnamed fish, Kilgore's own value otherwise.
TEST_F(SpecialFishTest, AnUltravoreIsTintedWhileHungryAndKilgoreKeepsItsHueAfterAMeal) {
    for (auto [preName, after] : {std::pair{VTPreNameNone, 0.0f}, std::pair{VTPreNameKilgore, 1.5193684f}}) {
        BaseSpecialFish* fish = make(FishGeneralTypeUltravore, 1);
        fish->setPreNameFishType(preName);
        scene->addChild(fish);
        // With a counter of 1 the first tick sees 1 and the second sees 0, which is when hunger
        // sets in. By then the fish needs food, so the flag is not set by hand as in other tests.
        fish->monitorSpecialFishStateAndDropMoney();
        fish->monitorSpecialFishStateAndDropMoney();
        ASSERT_EQ(fish->getFishStatus(), FishStatusHungry);
        EXPECT_FLOAT_EQ(fish->getHue(), UltravoreFish::kHungryUltravoreHue);
        ASSERT_TRUE(fish->checkEatFoodRegionAndEatIfCan(preyFor(fish, fish->getPosition()),
                                                        VTFishNeedFoodTypeCarnivores));
        harness.stepSeconds(2);
        EXPECT_EQ(fish->getFishStatus(), FishStatusNormal);
        EXPECT_FLOAT_EQ(fish->getHue(), after) << preName;
    }
}

// A goal behind the fish needs a turn, which cannot start during another turn or a meal. The move
// is then given up and marked as arrived, so the fish is free to take a new goal and does not wait
// for one it cannot reach.
TEST_F(SpecialFishTest, ATurningOrEatingFishGivesUpAMoveThatNeedsATurn) {
    BaseSpecialFish* fish = make(FishGeneralTypeCarnivore, 20);
    scene->addChild(fish);
    // Switches off the random rest, which could otherwise upset the result.
    fish->setCanSlowDown(false);
    ASSERT_EQ(fish->getDirection(), DirectionLeft);
    for (int state : {BaseFish::kActionTurning, BaseFish::kActionEating}) {
        fish->setActionState(state);
        fish->moveTo(fish->getPosition() + Vec2(200, 0));
        EXPECT_TRUE(fish->getDidArriveTargetPosition()) << state;
        EXPECT_EQ(fish->getDirection(), DirectionLeft) << state;
    }
    fish->setActionState(BaseFish::kActionSwimming);
    fish->moveTo(fish->getPosition() + Vec2(200, 0));
    EXPECT_FALSE(fish->getDidArriveTargetPosition());
    // The direction changes as soon as the turn begins, while the picture's flip is checked after
    // the turn has run. Code that needs the visible side should not rely on the direction during a
    // turn.
    EXPECT_EQ(fish->getDirection(), DirectionRight);
    EXPECT_EQ(fish->getActionState(), BaseFish::kActionTurning);
    harness.stepSeconds(5);
    EXPECT_TRUE(fish->isFlippedX());
    EXPECT_EQ(fish->getActionState(), BaseFish::kActionSwimming);
}

TEST_F(SpecialFishTest, AForwardlyChallengedFishTurnsToSwimBackwards) {
    // The art faces left unflipped; a turn right ends flipped, a turn left unflipped, so an ordinary
    // fish faces where it swims and a Forwardly Challenged one faces away from it.
    struct Case {
        bool challenged;
        float dx; // the next goal, from where the fish is
        Direction after;
    };
    // Order matters. Both fish start facing left, so each one's first goal must be one that makes
    // it turn: right for the ordinary fish, left for the challenged one. The second row then turns
    // it back, and swapping a pair would leave its first move without a turn.
    const Case cases[] = {
        {false, 200, DirectionRight},
        {false, -200, DirectionLeft},
        {true, -200, DirectionRight},
        {true, 200, DirectionLeft},
    };
    BaseSpecialFish* ordinary = make(FishGeneralTypeCarnivore, 1000, FishCategoryPlainWithProperties);
    BaseSpecialFish* challenged = make(FishGeneralTypeCarnivore, 1000, FishCategoryPlainWithProperties);
    // The property is given after creation, so the two fish differ in nothing else that is set
    // here.
    challenged->initFishSpecialProperty({FishSpecialPropertyForwardlyChallenged});
    for (BaseSpecialFish* fish : {ordinary, challenged}) {
        scene->addChild(fish);
        fish->setCanSlowDown(false); // no random rest
        ASSERT_EQ(fish->getDirection(), DirectionLeft);
        ASSERT_FALSE(fish->isFlippedX());
    }
    for (const Case& c : cases) {
        BaseSpecialFish* fish = c.challenged ? challenged : ordinary;
        const float from = fish->getPositionX();
        fish->moveTo(Vec2(from + c.dx, fish->getPositionY()));
        EXPECT_EQ(fish->getActionState(), BaseFish::kActionTurning) << c.challenged << " " << c.dx;
        harness.stepSeconds(3);
        EXPECT_EQ(fish->getDirection(), c.after) << c.challenged << " " << c.dx;
        EXPECT_EQ(fish->isFlippedX(), c.after == DirectionRight) << c.challenged << " " << c.dx;
        // Half the distance of 200 is enough to tell the way it swam, without asking for the exact
        // goal to be reached in 3 s.
        const bool swamRight = fish->getPositionX() > from + 100;
        EXPECT_EQ(swamRight, c.dx > 0) << c.challenged << " " << c.dx;
        // For the challenged fish with a goal of -200 the picture ends flipped, so it faces right,
        // while swamRight is false. The two differ, as they must; for the ordinary fish they
        // agree.
        EXPECT_EQ(fish->isFlippedX() == swamRight, !c.challenged)
            << (c.challenged ? "swims backwards" : "faces where it swims") << " after a goal " << c.dx;
    }
}

} // namespace
