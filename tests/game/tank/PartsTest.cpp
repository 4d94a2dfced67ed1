// The tank's lists and its fish, food, money and bar parts, each built alone on a plain layer with
// recording fakes of the interfaces it is given: what each owns, what it asks of the others, and how
// its entries leave.

#include "PartsTestSupport.h"

#include "game/creatures/items/FishFood.h"
#include "game/creatures/items/Shell.h"
#include "game/creatures/monsters/MonsterCreater.h"
#include "game/tank/FoodManager.h"
#include "game/tank/TopMenuPanel.h"
#include "game/tank/parts/FishSchool.h"
#include "game/tank/parts/PurchaseBar.h"
#include "game/tank/parts/TankFood.h"
#include "game/tank/parts/TankList.h"
#include "game/tank/parts/TankMoney.h"

using engine::Vec2;
using engine::Weak;

// ---- TankList

TEST_F(PartTest, AListEntryThatLeavesIsOutOfTheListAtOnceAndOutOfTheTreeAndFreedAtTheSweep) {
    // The four nodes leave in four ways: node 1 by a plain leave, node 2 on its own, node 0 by a
    // flagged sweep and node 3 by clear.
    TankList<engine::Node> list;
    engine::Node* nodes[4];
    Weak<engine::Node> handles[4];
    for (int i = 0; i < 4; ++i) {
        nodes[i] = engine::Node::create();
        layer->addChild(nodes[i]);
        list.add(nodes[i]);
        // Weak handles do not keep the nodes alive, so they show the difference between being out
        // of the tree and being freed.
        handles[i] = Weak<engine::Node>(nodes[i]);
    }
    EXPECT_TRUE(list.leave(nodes[1]));
    // The return value tells whether the node was still listed. A second true could make a caller
    // count or pay twice for one entry.
    EXPECT_FALSE(list.leave(nodes[1])) << "a second leave is no second removal";
    EXPECT_TRUE(list.leave(nodes[2], TreeExit::OnItsOwn));
    EXPECT_EQ(list.items(), (std::vector<engine::Node*>{nodes[0], nodes[3]}));
    EXPECT_EQ(nodes[1]->getParent(), layer) << "still in the tree until the sweep";
    // Both kinds of leaving wait for the sweep, including the one that the sweep will not take out
    // of the tree.
    EXPECT_EQ(list.leavingCount(), 2u);

    list.sweep();
    // The pointer can still be read here, since the node is only let go at the end of the frame.
    // After the next step only the handle may be asked.
    EXPECT_EQ(nodes[1]->getParent(), nullptr) << "out of the tree";
    harness.stepFrames(1); // the frame's end lets go of what was made in it
    EXPECT_FALSE(handles[1]) << "and freed";
    ASSERT_TRUE(handles[2]) << "one that leaves on its own stays in the tree";
    EXPECT_EQ(nodes[2]->getParent(), layer);
    EXPECT_EQ(list.leavingCount(), 0u);

    // Flagged entries leave in list order; the others keep theirs.
    list.sweep([&](engine::Node* n) { return n == nodes[0]; });
    harness.stepFrames(1);
    EXPECT_FALSE(handles[0]);
    EXPECT_EQ(list.items(), (std::vector<engine::Node*>{nodes[3]}));
    // Unlike leave, this needs no sweep afterwards: one frame later the node is already gone.
    list.clear();
    harness.stepFrames(1);
    EXPECT_TRUE(list.empty());
    EXPECT_FALSE(handles[3]) << "a restart takes every entry out of the tree now";
}

// ---- FishSchool

class SchoolTest : public PartTest {
  protected:
    void SetUp() override {
        PartTest::SetUp();
        tip = std::make_unique<TipLine>(facts);
        // The food, monster, weapon, effect and coin roles are played by the same fake, so a test
        // sets up the tank by writing to ports and reads there what the school asked for.
        school = std::make_unique<FishSchool>(facts, FishSchool::Needs{ports, ports, ports, ports, ports,
                                                                       ports, *tip, &fishDelegate, nullptr,
                                                                       nullptr, nullptr});
    }
    std::unique_ptr<TipLine> tip;
    std::unique_ptr<FishSchool> school;
};

// Pairs a live guppy with a dead one, so that a sweep which takes too much fails as clearly as one
// which takes nothing.
TEST_F(SchoolTest, GuppiesJoinTheLayerAndTheDeadLeaveAtTheSweepWithTheirWeaponsReleased) {
    GubiFish* live = guppyAt({200, 200});
    GubiFish* dead = guppyAt({300, 200});
    school->addGuppy(live);
    school->addGuppy(dead);
    EXPECT_EQ(live->getParent(), layer);
    EXPECT_EQ(school->guppies().size(), 2u);

    Weak<GubiFish> deadHandle(dead);
    dead->setFishState(FishStatusDead);
    // The test sets both the dead state and this flag, so the guppy is ready to go at the next
    // sweep without waiting for a death animation.
    dead->setIsFishDeadAndCanRemove(true);
    school->sweep();
    harness.stepFrames(1);
    EXPECT_EQ(school->guppies(), (std::vector<GubiFish*>{live}));
    EXPECT_FALSE(deadHandle) << "out of the tree and freed";
    // The fish is freed by now; only its address is compared, and the pointer must not be
    // followed.
    EXPECT_EQ(ports.released, (std::vector<BaseFish*>{dead})) << "its weapons are told first";
    // Only the live guppy is left, so a release recorded here would mean that its pursuers had
    // been called off for nothing.
    school->sweep();
    EXPECT_EQ(ports.released.size(), 1u) << "a live guppy is not swept";
}

TEST_F(SchoolTest, AFishTouchingALiveMonsterOrAShownPetKeepsItsDrawingOrder) {
    GubiFish* fish = guppyAt({300, 200});
    school->addGuppy(fish);
    // Keeps the fish from changing state or dropping coins by itself while the cases are run.
    fish->pauseAllStateChangeAndDropCoinTimer();
    MonsterBaseSprite* monster =
        MonsterCreater::create(MonsterTypeSylvester, DirectionRight, 10, 0, 0, 0, MonsterStateNormal, false);
    layer->addChild(monster);
    // The first box spans 290 to 330 by 190 to 230 and so covers the fish at (300, 200); the
    // second starts at x = 600, well clear of it.
    const engine::Rect petOnFish{290, 190, 40, 40}, petAway{600, 300, 40, 40};
    struct Case {
        const char* what;
        engine::Vec2 monsterAt; // (-500, -500): far from the fish
        bool monsterDead;
        std::vector<engine::Rect> pets;
        bool mayMove;
    };
    const Case cases[] = {
        {"alone", {-500, -500}, false, {}, true},
        {"on a live monster", {300, 200}, false, {}, false},
        {"on a dead monster only", {300, 200}, true, {}, true},
        {"on a shown pet", {-500, -500}, false, {petOnFish}, false},
        {"pets elsewhere", {-500, -500}, false, {petAway}, true},
    };
    // One monster serves each case and its death lasts. It is killed in the third case and stays
    // dead in the fourth and fifth, where it stands far away and does not matter. A new case that
    // needs a live monster must come before the third.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        monster->setPosition(c.monsterAt);
        if (c.monsterDead)
            monster->setMonsterDie();
        ports.monsters = {monster};
        ports.petBoxes = c.pets;
        EXPECT_EQ(school->isFishCanChangeZOrder(fish), c.mayMove);
        // The list must agree with the answer for the single fish: with one guppy in the school,
        // it holds one entry or none.
        const std::vector<engine::Node*> movers = school->getFishesThatCanChangeZOrder();
        EXPECT_EQ(movers.size(), c.mayMove ? 1u : 0u);
    }
}

// One method handles both kinds of meal. A pellet is passed on to the food part, while a guppy is
// killed by the school itself.
TEST_F(SchoolTest, MealsGoToTheFoodPartAndEatenGuppiesDieHiddenWithBlood) {
    BaseFoodSprite* pellet = FishFood::create(1);
    layer->addChild(pellet);
    // The school only reports the pellet. Removing it is the food part's business, and the fake
    // merely records it.
    school->gubiFishEatTheCorrectFood(pellet, VTFishNeedFoodTypeFlakes, false);
    EXPECT_EQ(ports.eatenFood, (std::vector<BaseFoodSprite*>{pellet}));

    GubiFish* prey = guppyAt({300, 200});
    school->addGuppy(prey);
    school->gubiFishEatTheCorrectFood(prey, VTFishNeedFoodTypeGuppies, true);
    // The eaten guppy is dead, hidden and marked for removal at once, yet it stays in the school
    // until the next sweep, so the pointer is still good here.
    EXPECT_EQ(prey->getFishStatus(), FishStatusDead);
    EXPECT_FALSE(prey->isVisible());
    EXPECT_TRUE(prey->getIsFishDeadAndCanRemove());
    EXPECT_EQ(ports.blood.size(), 1u);
    // The count stays at one from the pellet above, so a null target must be turned away before it
    // reaches the food part.
    school->gubiFishEatTheCorrectFood(nullptr, VTFishNeedFoodTypeFlakes, true);
    EXPECT_EQ(ports.eatenFood.size(), 1u) << "no target, no meal";
}

TEST_F(SchoolTest, AHungryGuppyLooksForFoodUnlessAGusIsInTheTank) {
    GubiFish* fish = guppyAt({300, 200});
    school->addGuppy(fish);
    // Without this the test could not tell a fish that looks for food from one that is not hungry.
    ASSERT_TRUE(fish->getIsNeedFood());
    // The fake has no food to offer and answers null, so the guppy stays hungry and would search
    // again in the second call if the Gus did not stop it.
    school->steerGuppies(1.0f / 60);
    EXPECT_EQ(ports.foodSearches, 1);
    ports.gus = true;
    school->steerGuppies(1.0f / 60);
    EXPECT_EQ(ports.foodSearches, 1) << "guppies leave the food to a Gus";
}

TEST_F(SchoolTest, TheDischargingPetSparesTheFirstPlainGuppyOfAPlayTankAndMintsADiamondPerKill) {
    GubiFish* fishes[3];
    // Three guppies at x = 200, 300 and 400, added in that order, so the one to be spared is the
    // one at index 0.
    for (int i = 0; i < 3; ++i) {
        fishes[i] = guppyAt({200.0f + 100 * float(i), 200});
        school->addGuppy(fishes[i]);
    }
    school->petAmpDischargeToTank();
    EXPECT_NE(fishes[0]->getFishStatus(), FishStatusDead);
    EXPECT_EQ(fishes[1]->getFishStatus(), FishStatusDead);
    EXPECT_EQ(fishes[2]->getFishStatus(), FishStatusDead);
    // Two kills, two diamonds. The fake mint records the type but returns null, so the school must
    // also cope with a coin that was not made.
    EXPECT_EQ(ports.mintedCoins, (std::vector<CoinType>{CoinTypeDiamond, CoinTypeDiamond}));
}

// ---- TankMoney

class MoneyPartTest : public PartTest {
  protected:
    void SetUp() override {
        PartTest::SetUp();
        // The last callback stands for redrawing the shell count; here it only counts how often it
        // is called.
        money = std::make_unique<TankMoney>(facts, TankMoney::Needs{ports, ports, ports, ports, nullptr,
                                                                    nullptr, [this] { ++shellRedraws; }});
    }
    std::unique_ptr<TankMoney> money;
    int shellRedraws = 0;
};

// Slowness is settled when a coin is made: the silver one comes before the pet is switched on and
// stays fast, the gold one comes after it and is slow.
TEST_F(MoneyPartTest, CoinsAreMadeSlowUnderTheSlowingPetAndFinishedOnesLeaveAtTheSweep) {
    Coin* fast = money->createCoin(CoinTypeSilver, {200, 300}, false, false, false, true, false);
    ports.slowingPet = true;
    Coin* slow = money->createCoin(CoinTypeGold, {300, 300}, false, false, false, true, false);
    ASSERT_TRUE(fast && slow);
    EXPECT_EQ(fast->getParent(), layer);
    EXPECT_FALSE(fast->getIsSlow());
    EXPECT_TRUE(slow->getIsSlow());

    Weak<Coin> fastHandle(fast);
    // Only a marked coin may go. The gold one is not marked and has to survive the same sweep.
    fast->setIsCanRemove(true);
    money->sweepCoins();
    harness.stepFrames(1);
    EXPECT_EQ(money->coins().items(), (std::vector<Coin*>{slow}));
    EXPECT_FALSE(fastHandle);

    money->coinDidCollectAnimateFinishWith(15);
    // The fake wallet starts at 100, so 15 more gives 115.
    EXPECT_EQ(ports.money, 115) << "a collected coin's money goes to the wallet";
    // The balance lives in a singleton, so the test compares with the value found and not with a
    // fixed number.
    const int shells = GameData::getInstance()->getTotalShelles();
    money->addShellsToBalance(3);
    EXPECT_EQ(GameData::getInstance()->getTotalShelles(), shells + 3);
    EXPECT_EQ(shellRedraws, 1);
}

TEST_F(MoneyPartTest, DropsFollowTheTank) {
    struct Case {
        const char* what;
        GameType type;
        bool finalBoss, shellsAllowed;
        size_t coins, shells;
    };
    const Case cases[] = {
        {"a play tank: a coin", GameTypeAdventure, false, true, 1, 0},
        {"the final boss tank: nothing", GameTypeAdventure, true, true, 0, 0},
        {"the sandbox: a blue conch", GameTypeVirtualTank, false, true, 0, 1},
        {"the sandbox, shells off: nothing", GameTypeVirtualTank, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        // The facts are changed after the part was made, so the part has to look at them at each
        // drop and not remember them from its construction.
        facts.gameType = c.type;
        facts.isFinalBossTank = c.finalBoss;
        GameData::getInstance()->setVTAllowFishToDropShellsConfig(c.shellsAllowed);
        money->clearCoins();
        // Coins are cleared for each case and can be counted outright. Shells pile up, so theirs
        // is counted as a difference: the third case adds one, and the fourth adds none to it.
        const size_t shellsBefore = money->shells().size();
        money->monsterDropCoinAt({300, 300}, CoinTypeGold);
        EXPECT_EQ(money->coins().size(), c.coins) << c.what;
        EXPECT_EQ(money->shells().size() - shellsBefore, c.shells) << c.what;
    }
}

TEST_F(MoneyPartTest, ABurningBombOnAFishKillsItAndLeavesAtTheSweep) {
    GubiFish* fish = guppyAt({300, 200});
    layer->addChild(fish);
    ports.fish = {fish};
    Coin* bomb = money->createCoin(CoinTypeBurningBomb, {300, 200}, false, false, false, true, false);
    ASSERT_NE(bomb, nullptr);
    // Fish and bomb share the point (300, 200), so the arming alone decides that nothing happens
    // yet.
    money->checkBombAndFishesRegionAndExploseIfCan();
    EXPECT_EQ(ports.smoke.size(), 0u) << "a bomb goes off only once armed";
    // The extra 0.05 s puts the clock past the delay, so the check does not depend on rounding at
    // the exact moment.
    harness.stepSeconds(Coin::kBombArmDelay + 0.05);
    ASSERT_TRUE(bomb->getIsBombArmed());
    // Fish and bomb may have moved in the time just stepped, so they are brought together again.
    fish->getFishSprite()->setPosition(bomb->getPosition());
    money->checkBombAndFishesRegionAndExploseIfCan();
    EXPECT_EQ(fish->getFishStatus(), FishStatusDead);
    EXPECT_EQ(ports.smoke.size(), 1u);
    EXPECT_TRUE(money->coins().empty()) << "out of the list at once";
    // The bomb has left the list but is still in the tree, so a handle can be taken now; after the
    // sweep and a frame it would be too late.
    Weak<Coin> handle(bomb);
    money->sweepCoins();
    harness.stepFrames(1);
    EXPECT_FALSE(handle) << "and out of the tank at the sweep";
}

// ---- TankFood

TEST_F(PartTest, FoodOnATapCostsFiveUnderTheLimitAndBlinksTheWalletBelowFive) {
    TankFood food(facts, ports);
    // The manager does not exist until build has run, and the lines below use it straight away.
    ASSERT_TRUE(food.build());
    EXPECT_EQ(food.manager()->getParent(), layer);
    struct Case {
        int money, taps;
        int pellets, moneyAfter, blinks;
    };
    // The hand-drop limit is one pellet; a tap over it costs nothing.
    const Case cases[] = {{4, 1, 0, 4, 1}, {5, 1, 1, 0, 0}, {100, 2, 1, 95, 0}};
    // With 4 coins the tap is refused: no pellet, one blink. With 5 the price is met exactly and 0
    // remain. With 100, the first tap leaves 95 and the second meets the limit of one pellet, so
    // it neither costs nor blinks.
    for (const Case& c : cases) {
        // Takes away the last case's pellets; one left over would use up the limit, and the next
        // tap would drop nothing.
        food.manager()->reset();
        ports.money = c.money;
        ports.blinks = 0;
        for (int i = 0; i < c.taps; ++i)
            food.dropFoodWhenTouch({300.0f + 20 * float(i), 300});
        EXPECT_EQ(int(food.manager()->getFoodSpriteVec().size()), c.pellets) << c.money;
        EXPECT_EQ(ports.money, c.moneyAfter) << c.money;
        EXPECT_EQ(ports.blinks, c.blinks) << c.money;
    }
}

TEST_F(PartTest, ExoticFoodIsSearchedAndFinishedOnesLeaveAtTheSweep) {
    TankFood food(facts, ports);
    ASSERT_TRUE(food.build());
    ExoticFood* pizza = ExoticFood::create(FoodTypePizza);
    pizza->setPosition(300, 200);
    layer->addChild(pizza);
    food.addExoticFood(pizza);
    // The search goes by type, not just by distance: the pizza is the only food there, and a
    // search for chicken still finds nothing.
    EXPECT_EQ(food.nearestExoticFood({0, 0}, FoodTypePizza), pizza);
    EXPECT_EQ(food.nearestExoticFood({0, 0}, FoodTypeChicken), nullptr);
    EXPECT_EQ(food.nearestFoodForGuppy({0, 0}), pizza) << "guppies see exotic food too";
    Weak<ExoticFood> handle(pizza);
    pizza->isCanRemove = true;
    // A finished pizza is passed over as soon as it is marked, although it stays in the list until
    // the sweep. No fish can choose it in between.
    EXPECT_EQ(food.nearestExoticFood({0, 0}, FoodTypePizza), nullptr);
    food.sweepExoticFood();
    harness.stepFrames(1);
    EXPECT_TRUE(food.exoticFoods().empty());
    EXPECT_FALSE(handle);
}

// ---- PurchaseBar

TEST_F(PartTest, WithoutABarTheMoneyIsZeroAndNothingIsAsked) {
    // Constructed but not built. The getters then answer with fixed defaults, which lets a tank
    // without a bar ask them without testing for a panel first.
    PurchaseBar bar(facts);
    EXPECT_EQ(bar.panel(), nullptr);
    EXPECT_EQ(bar.getMoney(), 0);
    EXPECT_EQ(bar.getWeaponLevel(), 0);
    EXPECT_EQ(bar.getFoodType(), FoodTypeSmall);
    EXPECT_EQ(bar.getFoodCountLevel(), 1);
    EXPECT_FALSE(bar.getIsBlueDrugItemSelected());
    bar.changeMoneyAnimatedBy(10); // all of these are safe without a bar
    bar.pause();
    bar.resetForRestart();
    bar.saveWithMoney(false);
    EXPECT_EQ(GameData::getInstance()->getTopMenuPanelConfig(GameTypeAdventure), "");
}

TEST_F(PartTest, TheBarIsBuiltOnTheLayerWithTheSavedMoney) {
    // Saved before the build because the bar takes its starting money from the record of the
    // tank's game type.
    GameData::getInstance()->saveMoney(240, GameTypeAdventure);
    PurchaseBar bar(facts);
    bar.build(nullptr, false, false);
    ASSERT_NE(bar.panel(), nullptr);
    EXPECT_EQ(bar.panel()->getParent(), layer);
    EXPECT_EQ(bar.panel()->getLocalZOrder(), PurchaseBar::kPurchaseBarZ);
    // The value comes through the bar's own getter, so it proves that the saved 240 reached the
    // panel.
    EXPECT_EQ(bar.getMoney(), 240);
    bar.saveWithMoney(false);
    EXPECT_NE(GameData::getInstance()->getTopMenuPanelConfig(GameTypeAdventure), "");
}
