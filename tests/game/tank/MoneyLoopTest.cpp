// The hub's side of money: coins made by the factory and collected by taps, the bar's money that they
// raise, the clean-up, the slow-down, bubbles, Amp's discharge and a guppy bought on the bar.

#include "../creatures/CollectableTestSupport.h"
#include "../creatures/FishTestSupport.h"

#include "game/creatures/fish/GubiFish.h"
#include "game/creatures/fish/StarCatcherFish.h"
#include "game/creatures/items/BaseFoodSprite.h"
#include "game/creatures/items/Coin.h"
#include "game/creatures/items/Shell.h"
#include "game/creatures/monsters/MonsterCreater.h"
#include "game/foundation/GameData.h"
#include "game/foundation/NameConstants.h"
#include "game/tank/BaseGameLayer.h"
#include "game/tank/FoodManager.h"
#include "game/tank/TopMenuPanel.h"

#include "TankTestSupport.h"
#include "engine/actions/Action.h"
#include "engine/platform/Random.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Label.h"

#include <algorithm>

using engine::Vec2;

namespace {

// A play tank with the real purchase bar and no starting fish.
class MoneyTank : public BaseGameLayer {
  public:
    // The type goes in through the callback and not after the return, because the set-up already
    // depends on it: the mode's saved money and bar are loaded by the time create returns.
    static MoneyTank* create(GameType type = GameTypeAdventure) {
        return createTestTank<MoneyTank>([&](MoneyTank& t) { t.gameType = type; });
    }
    void restartThisTank() override {}
    // Runs empty: no game over, no second set-up after entering.
    void checkIfGameOver() override {}
    void restartGameIfCheckNoLiveFishesAfterInitFunCall() override {}
    // Saving is switched off so that a tank stepped for several seconds does not write over the
    // values a test has put into GameData.
    void saveGameDataToLocal() override {}
    // A guppy has to be joined up in three ways: the delegate carries its calls to the tank, the
    // child link gets it stepped and drawn, and the school's list is where the tank looks for its
    // fish, for instance during Amp's discharge.
    GubiFish* addGuppy(Vec2 at) {
        GubiFishSetup setup;
        setup.position = at;
        GubiFish* fish = GubiFish::createWithSetup(setup);
        fish->setDelegate(this);
        addChild(fish, Middle_Z_Order);
        school().addGuppy(fish);
        return fish;
    }
    // A monster in the hub's list, kept out of the tank's update.
    void addIdleMonster() {
        MonsterBaseSprite* monster =
            MonsterCreater::create(MonsterTypeSylvester, DirectionLeft, 0, 0, 0, 0, MonsterStateNormal, true);
        addChild(monster, 15);
        monster->pause();
        // Being on this list is what makes the tank count as visited by a monster. The monster
        // node itself is paused and does nothing.
        monsterWatch().addRestoredMonster(monster);
    }
    void setFinalBoss(bool on) { isFinalBossTank = on; }
    using BaseGameLayer::showBubbles;
    // Stands in for the slowing pet.
    void setSlowingPetPresent(bool on) { slowingPet = on; }
    bool isSlowingPetInTank() const override { return slowingPet; }
    bool slowingPet = false;
};

class MoneyLoopTest : public testsupport::CollectableTest {
  protected:
    void SetUp() override {
        CollectableTest::SetUp();
        // The stage and the art are put in place before the tank is made, since creating it
        // already builds the bar and reads the saved state.
        GameData::getInstance()->saveWhichTankForAdventureMenu("TANK1-1");
        fishtest::registerGuppyArt();
        registerAnimation("bubble", 5);
        addFrame("bubble-0.png", 10, 10);
        tank = MoneyTank::create();
        ASSERT_NE(tank, nullptr);
        scene->addChild(tank);
        bar = tank->getTopMenuPanel();
        ASSERT_NE(bar, nullptr);
    }
    // Shows whether a tap got through to the tank: one that a coin swallowed leaves this count
    // unchanged.
    size_t pellets() const { return tank->getFoodManager()->getFoodSpriteVec().size(); }
    // Bubbles are told from other sprites by their frame name. rfind with position 0 matches only
    // at the start, so each comparison adds 1 or 0. Only direct children of the tank are looked
    // at.
    size_t bubbles() const {
        size_t n = 0;
        for (engine::Node* child : tank->getChildren())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child))
                n += sprite->displayFrameName().rfind("bubble-", 0) == 0;
        return n;
    }

    MoneyTank* tank = nullptr;
    TopMenuPanel* bar = nullptr;
};

TEST_F(MoneyLoopTest, TheBarIsBuiltAtDepthHundredWithTheSavedMoneyAndNoItems) {
    EXPECT_EQ(bar->getParent(), tank);
    EXPECT_EQ(bar->getLocalZOrder(), 100);
    EXPECT_EQ(bar->getMoney(), 200);
    EXPECT_FALSE(bar->isGubiFishItemShowOut() || bar->isEggItemShowOut() || bar->isUpdateFoodItemShowOut());

    // The values are saved after the first tank was built and show up in a second one that never
    // enters the scene, so creation alone restores the bar.
    GameData::getInstance()->saveMoney(1234, GameTypeAdventure);
    // Items are separated by @ and their fields by |. StarcatcherFish|1|750 brings back the star
    // catcher at 750, and the last group gives the egg its price of 2000.
    GameData::getInstance()->saveTopMenuPanelConfig("1@1|1|1@null|0|0@StarcatcherFish|1|750@0|0|0@1|1|2000",
                                                    GameTypeAdventure);
    MoneyTank* restored = MoneyTank::create();
    TopMenuPanel* restoredBar = restored->getTopMenuPanel();
    EXPECT_EQ(restoredBar->getMoney(), 1234);
    EXPECT_EQ(restoredBar->getMoneyLabel()->getString(), "1234");
    EXPECT_TRUE(restoredBar->isGubiFishItemShowOut() && restoredBar->isUpdateFoodItemShowOut());
    EXPECT_EQ(restoredBar->getBuyStarCatcherNeedMoney(), 750);
    EXPECT_EQ(restoredBar->getEggNeedMoney(), 2000);
}

TEST_F(MoneyLoopTest, ATappedCoinSwallowsItsTouchAndPaysTheBarWhenItsFlightEnds) {
    tank->gubiFishDropCoinAt(CoinTypeGold, {400, 300});
    ASSERT_EQ(tank->getCoins().size(), 1u);
    Coin* coin = tank->getCoins()[0];
    // The weak pointer turns false once the coin is destroyed, so it shows that the clean-up
    // dropped the node too and not just the list entry.
    engine::Weak<Coin> watch(coin);
    EXPECT_EQ(coin->getParent(), tank);
    EXPECT_EQ(coin->getLocalZOrder(), Middle_Z_Order);
    harness.stepFrames(2);
    // The coin has been falling for two frames, so its present position is tapped and not the one
    // it was dropped at.
    harness.tap(coin->getPositionX(), coin->getPositionY());
    EXPECT_EQ(pellets(), 0u) << "the tank got no pellet";
    EXPECT_EQ(bar->getMoney(), 200);
    // The flight takes 0.35 s, or 21 frames at 60 a second. After 20 frames the bar still shows
    // 200, and two frames later the gold coin's 35 has arrived.
    harness.stepFrames(20);
    EXPECT_EQ(bar->getMoney(), 200);
    harness.stepFrames(2);
    EXPECT_EQ(bar->getMoney(), 235);
    EXPECT_EQ(bar->getMoneyLabel()->getString(), "235");
    // Payment and clean-up are separate steps: the coin pays when its flight ends and is taken out
    // a frame later.
    harness.stepFrames(1);
    EXPECT_TRUE(tank->getCoins().empty()) << "the clean-up took it out";
    EXPECT_FALSE(watch) << "and out of the tank";

    // With the coin gone the tap reaches the tank, which drops a pellet and charges 5 for it: 235
    // becomes 230.
    harness.tap(100, 200);
    EXPECT_EQ(pellets(), 1u) << "a tap beside any coin drops food";
    EXPECT_EQ(bar->getMoney(), 230);
}

TEST_F(MoneyLoopTest, RisingAndPoppedCoinsMoveUpFirstAndTheSlowDownReachesEveryFreeCoin) {
    Coin* popped = tank->createCoin(CoinTypeDiamond, {200, 330}, false, false, true, true, true);
    EXPECT_EQ(popped->getLocalZOrder(), Middle_Z_Order + 3);
    harness.stepSeconds(0.3);
    EXPECT_GT(popped->getPositionY(), 330);
    EXPECT_LE(popped->getPositionY(), 450 - 85) << "a pop is capped under the bar";

    Coin* plain = tank->createCoin(CoinTypeSilver, {300, 300}, false, false, false, true, false);
    Coin* collected = tank->createCoin(CoinTypeSilver, {500, 300}, true, false, false, true, false);
    EXPECT_TRUE(collected->getIsCollected());
    tank->money().setAllCoinSlowDown(true);
    // The tagged action is an engine::Speed around the actual motion, so slowing down changes a
    // factor, from 0.82 to 0.38, and does not restart the fall or the spin.
    auto speedOf = [](Coin* c, int tag) {
        return dynamic_cast<engine::Speed*>(c->getActionByTag(tag))->getSpeed();
    };
    EXPECT_FLOAT_EQ(speedOf(plain, Coin::kDropActionTag), 0.38f);
    EXPECT_FLOAT_EQ(speedOf(plain, Coin::kSpinActionTag), 0.38f);
    EXPECT_FLOAT_EQ(speedOf(popped, Coin::kDropActionTag), 0.38f);
    EXPECT_FLOAT_EQ(speedOf(collected, Coin::kSpinActionTag), 0.82f) << "a collected coin keeps its pace";
    tank->money().setAllCoinSlowDown(false);
    EXPECT_FLOAT_EQ(speedOf(plain, Coin::kDropActionTag), 0.82f);

    // The slow-down also applies at birth: a coin created while the slowing pet is present starts
    // slow, with no call to setAllCoinSlowDown.
    tank->setSlowingPetPresent(true);
    EXPECT_TRUE(tank->createCoin(CoinTypeStar, {100, 300}, false, false, false, true, false)->getIsSlow());
    tank->setSlowingPetPresent(false);
    // The count comes from the coins in the tank, so clearing them has to bring it back to zero
    // together with the list.
    EXPECT_EQ(tank->money().getStarTypeCoinCount(), 1);
    tank->money().clearCoins();
    EXPECT_TRUE(tank->getCoins().empty());
    EXPECT_EQ(tank->money().getStarTypeCoinCount(), 0);
}

TEST_F(MoneyLoopTest, TheSlowDownReachesEveryFreeShellsFallAndSwimAndLeavesACollectedOne) {
    Shell* free = tank->createShell(ShellTypeYellow, {300, 300}, false, false, false);
    Shell* other = tank->createShell(ShellTypeBlueConch, {400, 300}, false, false, false);
    Shell* collected = tank->createShell(ShellTypeYellow, {500, 300}, true, false, false);
    harness.stepFrames(1);
    // A missing action gives -1, which matches neither 0.82 nor 0.38, so the comparison fails with
    // a readable value.
    auto speedOf = [](Shell* s, int tag) {
        auto* speed = dynamic_cast<engine::Speed*>(s->getActionByTag(tag));
        return speed ? speed->getSpeed() : -1.0f;
    };
    for (Shell* s : {free, other}) {
        EXPECT_FLOAT_EQ(speedOf(s, Shell::kDropActionTag), 0.82f);
        EXPECT_FLOAT_EQ(speedOf(s, Shell::kSwimActionTag), 0.82f);
    }
    // The pace is read and not assumed, because the rule is only that the slow-down leaves a
    // collected shell as it was.
    const float collectedSwim = speedOf(collected, Shell::kSwimActionTag);
    tank->money().setAllShellAnimationSlowDown(true);
    for (Shell* s : {free, other}) {
        EXPECT_FLOAT_EQ(speedOf(s, Shell::kDropActionTag), 0.38f);
        EXPECT_FLOAT_EQ(speedOf(s, Shell::kSwimActionTag), 0.38f);
    }
    EXPECT_FLOAT_EQ(speedOf(collected, Shell::kSwimActionTag), collectedSwim)
        << "a collected shell keeps its pace";
    tank->money().setAllShellAnimationSlowDown(false);
    EXPECT_FLOAT_EQ(speedOf(free, Shell::kDropActionTag), 0.82f);
    EXPECT_FLOAT_EQ(speedOf(other, Shell::kSwimActionTag), 0.82f);
}

TEST_F(MoneyLoopTest, AStarFlyingToTheCounterStillCountsUntilItIsRemovable) {
    Coin* star = tank->createCoin(CoinTypeStar, {300, 200}, false, false, false, true, false);
    tank->createCoin(CoinTypeGoldenBeetle, {300, 100}, false, false, false, true, false);
    // A second special coin is in the tank to show that the two kinds are counted apart. It must
    // not raise the star count checked in the loop.
    EXPECT_EQ(tank->money().getGoldenBeetleCount(), 1);
    star->coinDidCollect(false);
    engine::Weak<Coin> watch(star);
    int frames = 0;
    // The weak pointer is tested first because the clean-up may destroy the coin between frames.
    // The limit of 60 ends the loop if the coin never becomes removable.
    while (watch && !watch->getIsCanRemove() && frames < 60) {
        EXPECT_EQ(tank->money().getStarTypeCoinCount(), 1) << "frame " << frames;
        harness.stepFrames(1);
        ++frames;
    }
    // 0.35 s is about 21 frames. The lower bound makes sure the loop really watched a flight, as a
    // coin removable at once would skip every check inside it.
    EXPECT_GE(frames, 20) << "it flew for 0.35 s";
    EXPECT_EQ(tank->money().getStarTypeCoinCount(), 0);
}

TEST_F(MoneyLoopTest, AmpSparesTheFirstPlainGuppyAndPopsADiamondAtEachOther) {
    // With a single guppy the discharge must do nothing at all: no death and no diamond.
    GubiFish* first = tank->addGuppy({200, 150});
    tank->petAmpDischargeToTank();
    EXPECT_NE(first->getFishStatus(), FishStatusDead);
    EXPECT_TRUE(tank->getCoins().empty());

    // These two join the school after the first. The spared guppy is the first one in the list, so
    // on the second discharge both newcomers die.
    GubiFish* second = tank->addGuppy({400, 150});
    GubiFish* third = tank->addGuppy({600, 150});
    tank->petAmpDischargeToTank();
    EXPECT_NE(first->getFishStatus(), FishStatusDead);
    EXPECT_EQ(second->getFishStatus(), FishStatusDead);
    EXPECT_EQ(third->getFishStatus(), FishStatusDead);
    ASSERT_EQ(tank->getCoins().size(), 2u);
    EXPECT_EQ(tank->getCoins()[0]->getCoinType(), CoinTypeDiamond);
    // The diamonds are made in the order of the fish, so the second belongs to the third guppy.
    // Its place is compared with the fish's sprite, which is where the guppy is seen.
    EXPECT_FLOAT_EQ(tank->getCoins()[1]->getPositionX(), third->getFishSprite()->getPositionX());
}

TEST_F(MoneyLoopTest, BubbleBurstsRiseAndLeaveAndAGuppyBoughtOnTheBarBringsTwoOrThree) {
    tank->showBubblesAt({300, -20}, 4, true);
    EXPECT_EQ(bubbles(), 4u);
    EXPECT_EQ(effects(), std::vector<std::string>{"music/bubble.mp3"});
    // The burst starts at y = -20, below the lower edge, so the bubbles have the whole height to
    // rise through before they go.
    harness.stepSeconds(7);
    EXPECT_EQ(bubbles(), 0u) << "each bubble removes itself at the top";

    bar->showGubiFish(100);
    // The earlier burst's sound is dropped here, so the list compared below holds the purchase
    // sounds alone.
    audio.clear();
    ASSERT_TRUE(bar->pressItemWithTag(TopMenuItemTagGuppy));
    EXPECT_EQ(bar->getMoney(), 100);
    ASSERT_EQ(tank->getGubiFishes().size(), 1u);
    EXPECT_EQ(tank->getGubiFishes()[0]->getParent(), tank);
    std::vector<std::string> played = effects();
    EXPECT_EQ(played, (std::vector<std::string>{"music/BUY.mp3", "music/SPLASH.mp3"}));
    // The purchase bubbles come after a delay of about 0.3 s: there are none at frame 17 and two
    // or three by frame 19.
    harness.stepFrames(17);
    EXPECT_EQ(bubbles(), 0u);
    harness.stepFrames(2);
    EXPECT_GE(bubbles(), 2u);
    EXPECT_LE(bubbles(), 3u);
    EXPECT_EQ(effects(), played) << "purchase bubbles are silent";
}

} // namespace

namespace {

TEST_F(MoneyLoopTest, APausedTankHoldsItsCoinsStillAndTheyIgnoreTaps) {
    tank->gubiFishDropCoinAt(CoinTypeSilver, {300, 300});
    Coin* coin = tank->getCoins()[0];
    harness.stepFrames(1);
    // The pause has to stop both the movement and the touches. The position is taken right after
    // it and must be exactly the same a second later.
    tank->pauseAllMovedItem();
    Vec2 at = coin->getPosition();
    harness.stepSeconds(1);
    EXPECT_EQ(coin->getPosition(), at);
    harness.tap(at.x, at.y);
    EXPECT_FALSE(coin->getIsCollected());
    tank->resumeAllMovedItem();
    // After the resume the coin falls again, so y gets smaller, and the same kind of tap that was
    // ignored before now collects it.
    harness.stepFrames(2);
    EXPECT_LT(coin->getPositionY(), at.y);
    harness.tap(coin->getPositionX(), coin->getPositionY());
    EXPECT_TRUE(coin->getIsCollected());
}

} // namespace

namespace {

TEST_F(MoneyLoopTest, AGuppyBoughtWhileAMonsterVisitsStartsPausedWithoutBubbles) {
    tank->addIdleMonster();
    bar->showGubiFish(100);
    ASSERT_TRUE(bar->pressItemWithTag(TopMenuItemTagGuppy));
    ASSERT_EQ(tank->getGubiFishes().size(), 1u);
    EXPECT_TRUE(tank->getGubiFishes()[0]->isTickPaused());
    // A second is well past the 0.3 s after which a normal purchase sends its bubbles, so a late
    // burst would be seen.
    harness.stepSeconds(1);
    EXPECT_EQ(bubbles(), 0u);
}

TEST_F(MoneyLoopTest, MonstersAndVertDropByTankKindAndSandboxShellsGoOntoTheLastingBalance) {
    tank->monsterDropCoinAt({200, 300}, CoinTypeDiamond);
    tank->vertDropGlodCoinAt({300, 300});
    ASSERT_EQ(tank->getCoins().size(), 2u);
    EXPECT_EQ(tank->getCoins()[1]->getCoinType(), CoinTypeGold);
    // Both calls are repeated with the same arguments and only this flag changed, so the count
    // staying at 2 is due to the final boss tank.
    tank->setFinalBoss(true);
    tank->monsterDropCoinAt({200, 300}, CoinTypeDiamond);
    tank->vertDropGlodCoinAt({300, 300});
    EXPECT_EQ(tank->getCoins().size(), 2u) << "no coin from monsters or Vert in the final boss tank";

    MoneyTank* sandbox = MoneyTank::create(GameTypeVirtualTank);
    scene->addChild(sandbox);
    GameData* data = GameData::getInstance();
    // The sandbox gives shells in place of coins. This setting stops those of fish and monsters,
    // while Vert's yellow shell comes regardless.
    data->setVTAllowFishToDropShellsConfig(false);
    sandbox->monsterDropCoinAt({200, 300}, CoinTypeDiamond);
    sandbox->gubiFishDropShellAt(ShellTypeWhite, {200, 300});
    EXPECT_TRUE(sandbox->money().shells().items().empty());
    sandbox->vertDropGlodCoinAt({300, 300});
    ASSERT_EQ(sandbox->money().shells().items().size(), 1u) << "Vert still gives shells";
    EXPECT_EQ(sandbox->money().shells().items()[0]->getShellType(), ShellTypeYellow);
    data->setVTAllowFishToDropShellsConfig(true);
    // With the setting on, the diamond a monster would drop turns into a blue conch. It is the
    // second shell in the list, after Vert's.
    sandbox->monsterDropCoinAt({200, 300}, CoinTypeDiamond);
    ASSERT_EQ(sandbox->money().shells().items().size(), 2u);
    EXPECT_EQ(sandbox->money().shells().items()[1]->getShellType(), ShellTypeBlueConch);

    long before = data->getTotalShelles();
    Shell* shell = sandbox->money().shells().items()[1];
    engine::Weak<Shell> watch(shell);
    harness.stepFrames(1);
    harness.tap(shell->getPositionX(), shell->getPositionY());
    harness.stepSeconds(1);
    // The conch adds 5 to the lasting balance and not to the bar. The star created below as
    // already collected adds 3 more, so the end is 8 above the start.
    EXPECT_EQ(data->getTotalShelles(), before + 5);
    Coin* star = sandbox->createCoin(CoinTypeStar, {500, 300}, true, false, false, true, false);
    EXPECT_TRUE(star->getIsInVirtualTank());
    harness.stepSeconds(1);
    EXPECT_EQ(data->getTotalShelles(), before + 5 + 3);
    // Either outcome will do: the shell may already be destroyed, or it may still be waiting to be
    // taken out. Testing watch first avoids reading a destroyed one.
    EXPECT_TRUE(!watch || watch->getIsCanRemove()) << "finished, for the clean-up";
}

} // namespace

namespace {

TEST_F(MoneyLoopTest, ATimerFiringSendsABurstAfterSomeSecondsAndSometimesASecondOne) {
    const uint32_t draws[] = {3, 1, 2}; // first burst after 3 s, a second one 0.4 s after it
    engine::Random::instance().script(draws, 3);
    tank->showBubbles();
    // The steps of 2.9 s and 0.2 s bracket the first burst at 3 s. Another 0.4 s leads to 3.5 s,
    // just past the second one at 3.4.
    harness.stepSeconds(2.9);
    EXPECT_EQ(bubbles(), 0u);
    harness.stepSeconds(0.2);
    size_t first = bubbles();
    EXPECT_GE(first, 2u);
    EXPECT_LE(first, 4u);
    harness.stepSeconds(0.4);
    // A burst brings at least two bubbles, and those of the first are still rising, so the total
    // must have grown by two or more.
    EXPECT_GE(bubbles(), first + 2);
    EXPECT_EQ(effects(), (std::vector<std::string>{"music/bubble.mp3", "music/bubble.mp3"}))
        << "one sound a burst";
}

} // namespace

namespace {

TEST_F(MoneyLoopTest, TheChallengeClockRaisesTheShownPricesEveryFiveSecondsUnlessFrozen) {
    GameData::getInstance()->setChallengeModeWhichPlayingTankConfig("TANK1");
    MoneyTank* challenge = MoneyTank::create(GameTypeChallenge);
    scene->addChild(challenge);
    TopMenuPanel* prices = challenge->getTopMenuPanel();
    prices->setBeginMoney(1000);
    prices->showGubiFish(100);
    prices->showWeapon(1000, 0);
    engine::Label* guppy = prices->getPriceLabel(TopMenuItemTagGuppy);
    // Frames until the label changes, at most `limit`.
    auto framesUntilRise = [&](int limit) {
        std::string before = guppy->getString();
        int n = 0;
        while (guppy->getString() == before && n < limit) {
            harness.stepFrames(1);
            ++n;
        }
        return n;
    };
    int first = framesUntilRise(400);
    EXPECT_LE(first, 300) << "the fifth tick of the clock";
    EXPECT_EQ(guppy->getString(), "$101");
    // The weapon goes from 1000 to 1010 in the same tick that takes the guppy from 100 to 101: a
    // rise is one percent and not a fixed amount.
    EXPECT_EQ(prices->getPriceLabel(TopMenuItemTagWeapon)->getString(), "$1010");
    EXPECT_EQ(guppy->getTextColor(), (engine::Color4B{239, 90, 19, 255}));
    // A risen price is shown in a different colour for a moment, and 13 frames later, a little
    // over 0.2 s, the usual one is back.
    harness.stepFrames(13);
    EXPECT_EQ(guppy->getTextColor(), (engine::Color4B{250, 155, 110, 255}));
    // The 13 frames stepped for the colour check belong to the same interval, so they are added to
    // reach the full 300 frames, 5 s at 60 a second.
    EXPECT_EQ(framesUntilRise(400) + 13, 300) << "every 5 s";
    EXPECT_EQ(guppy->getString(), "$102");
    challenge->isChallengePriceRiseFrozen = true;
    // Six seconds are longer than one interval, so at least one rise falls into the freeze and is
    // held back.
    harness.stepSeconds(6);
    EXPECT_EQ(guppy->getString(), "$102") << "frozen";
    challenge->isChallengePriceRiseFrozen = false;
    EXPECT_LE(framesUntilRise(400), 300);
    // The rise missed during the freeze is not made up for: the price goes on from 102 to 103.
    EXPECT_EQ(guppy->getString(), "$103");
    ASSERT_TRUE(prices->pressItemWithTag(TopMenuItemTagGuppy));
    EXPECT_EQ(prices->getMoney(), 1000 - 103) << "a purchase pays the risen price";
}

} // namespace

namespace {

TEST_F(MoneyLoopTest, RisingCoinsAndShellsAndTheStarCatchersDiamondReachTheirHeightsInTime) {
    // Brinkley's coin rises to 450 - 85 - 40 = 325 at 280 points a second in scaled time.
    tank->petBrinkleyReleaseTheCoin(CoinTypeGold, {300, 100});
    Coin* risen = tank->getCoins().back();
    // From 100 to 325 is 225 points, 0.80 s at 280 a second. The speed factor of 0.82 stretches
    // that to about 0.98 s, or 59 frames.
    harness.stepFrames(framesFor(225.0 / 280 / 0.82));
    EXPECT_NEAR(risen->getPositionY(), 325, 1.0f);
    harness.stepSeconds(0.5);
    EXPECT_LT(risen->getPositionY(), 325) << "then it drops";

    // The star catcher's diamond: 0.75 s up to 450 - 85 - 20, not scaled, no spin on the way.
    tank->starCatcherFishPushOutDiamondAt({500, 100});
    Coin* diamond = tank->getCoins().back();
    EXPECT_EQ(diamond->getActionByTag(Coin::kSpinActionTag), nullptr);
    // This rise takes 0.75 s and is not stretched by the factor, so 45 frames bring the diamond to
    // 450 - 85 - 20 = 345.
    harness.stepFrames(45);
    EXPECT_NEAR(diamond->getPositionY(), 345, 0.5f);
    harness.stepFrames(2);
    // The drop action is added only when the push is over, so its presence marks the change from
    // rising to falling.
    EXPECT_NE(diamond->getActionByTag(Coin::kDropActionTag), nullptr);

    // A shell popped up rises 70 points at 267 a second, drawn above its neighbours.
    Shell* shell = tank->createShell(ShellTypeWhite, {200, 100}, false, true, false);
    EXPECT_EQ(shell->getLocalZOrder(), Middle_Z_Order + 3);
    // 70 points at 267 a second take 0.26 s, which the factor of 0.82 stretches to about 0.32 s,
    // some 19 frames, ending at 170.
    harness.stepFrames(framesFor(70.0 / 267 / 0.82));
    EXPECT_NEAR(shell->getPositionY(), 170, 1.0f);
}

TEST_F(MoneyLoopTest, ASandboxStarCatchersBlueConchIsPushedUpLikeTheDiamondWhileFishMayDropShells) {
    fishtest::registerOtherFishArt();
    MoneyTank* sandbox = MoneyTank::create(GameTypeVirtualTank);
    scene->addChild(sandbox);
    StarCatcherSetup setup;
    setup.atBottom = true;
    setup.category = FishCategoryPlain;
    StarCatcherFish* fish = StarCatcherFish::create(setup);
    ASSERT_NE(fish, nullptr);
    fish->setPosition(500, 45);
    sandbox->addChild(fish, Middle_Z_Order);
    GameData* data = GameData::getInstance();

    data->setVTAllowFishToDropShellsConfig(false);
    sandbox->starCatcherFishPushOutBlueConchShellType(fish);
    EXPECT_TRUE(sandbox->money().shells().items().empty()) << "shells are off";

    data->setVTAllowFishToDropShellsConfig(true);
    // Counts how often the purchase sound has played. The difference around the call is checked,
    // so sounds played earlier do not matter.
    auto buys = [this] {
        const std::vector<std::string> played = effects();
        return std::count(played.begin(), played.end(), std::string("music/BUY.mp3"));
    };
    const long buysBefore = buys();
    sandbox->starCatcherFishPushOutBlueConchShellType(fish);
    ASSERT_EQ(sandbox->money().shells().items().size(), 1u);
    Shell* conch = sandbox->money().shells().items()[0];
    EXPECT_EQ(conch->getShellType(), ShellTypeBlueConch);
    EXPECT_EQ(buys(), buysBefore + 1);
    EXPECT_NE(conch->getActionByTag(Shell::kSwimActionTag), nullptr) << "it swims on the way up";
    // The conch differs from the star catcher's diamond here: it already swims while being pushed,
    // whereas the diamond does not spin until later. Neither has a drop action on the way up.
    EXPECT_EQ(conch->getActionByTag(Shell::kDropActionTag), nullptr) << "the push is not speed-scaled";
    // 0.75 s up to 450 - 85 - 20, then the fall to the floor.
    harness.stepFrames(45);
    // The push goes straight up, so x stays at the fish's 500 while y reaches 345.
    EXPECT_NEAR(conch->getPositionX(), 500, 0.01f);
    EXPECT_NEAR(conch->getPositionY(), 345, 0.5f);
    harness.stepFrames(2);
    EXPECT_NE(conch->getActionByTag(Shell::kDropActionTag), nullptr);
}

} // namespace
