/*
 * Drives coins through falling, resting, fading and being collected, and checks what reaches a
 * recording delegate. A coin is created, given the delegate and a position, added to the scene and
 * then started with startDropAnimated; stepping the harness moves it on. Most timing checks stop a
 * frame or two before an expected moment and again just after it, so they pin the moment without
 * needing the exact frame. Nominal times are divided by the speed factor, 0.82 for normal coins
 * and 0.38 for slow ones.
 */
#include "game/creatures/items/Coin.h"
#include "game/creatures/delegates/CoinDelegate.h"

#include "CollectableTestSupport.h"

#include "engine/actions/Action.h"
#include "engine/director/Director.h"
#include "engine/director/EventDispatcher.h"
#include "engine/platform/Random.h"
#include "engine/scene/Layer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Keeps reports in order of arrival. Play money, sandbox shells and explosions have separate
// lists, so a test can also prove that the wrong kind of report did not come.
struct RecordingCoinDelegate : CoinDelegate {
    struct Money {
        int money, second;
    };
    std::vector<Money> money;
    std::vector<int> shells;
    std::vector<engine::Vec2> explosions;
    void coinDidCollectAnimateFinishWith(int m, int second) override { money.push_back({m, second}); }
    void coinInVirtulaTankCollectedAnimatedDidFinish(int s) override { shells.push_back(s); }
    void bombExplosionAnimateAt(engine::Vec2 p) override { explosions.push_back(p); }
};

class CoinTest : public testsupport::CollectableTest {
  protected:
    // The coin stays where it is put until startDropAnimated is called, so a test can still change
    // its flags first.
    Coin* addCoin(CoinType type, engine::Vec2 at, bool slow = false, bool touchable = true) {
        Coin* coin = Coin::create(type, slow, touchable);
        coin->setDelegate(&delegate);
        coin->setPosition(at);
        scene->addChild(coin);
        return coin;
    }
    RecordingCoinDelegate delegate;
};

TEST_F(CoinTest, EveryTypeReportsItsMoneyOrItsSandboxShellsOnlyWhenItsFlightEnds) {
    struct Case {
        CoinType type;
        int money, second, shells;
        const char* sound;
    };
    const Case cases[] = {
        {CoinTypeSilver, 15, 1, 0, "music/collectCoin.mp3"},
        {CoinTypeGold, 35, 1, 0, "music/collectCoin.mp3"},
        {CoinTypeStar, 45, 1, 3, "music/collectCoin.mp3"},
        {CoinTypeDiamond, 200, 4, 0, "music/diamond.wav"},
        {CoinTypePearl, 500, 2, 0, "music/PEARL.wav"},
        {CoinTypeGoldenBeetle, 150, 1, 7, "music/collectCoin.mp3"},
        {CoinTypeBurningBomb, 150, 2, 5, "music/collectCoin.mp3"},
        {CoinTypeTreasureBox, 2000, 5, 0, "music/TREASURE.mp3"},
        {CoinTypeRunnyNose, 1, 1, 0, "music/collectCoin.mp3"},
    };
    for (const Case& c : cases) {
        for (bool sandbox : {false, true}) {
            SCOPED_TRACE(testing::Message() << "type " << c.type << (sandbox ? " sandbox" : " play"));
            // Assigning a fresh value empties the lists but keeps the object's address, which the
            // coins hold.
            delegate = {};
            audio.clear();
            Coin* coin = addCoin(c.type, {300, 200});
            coin->setIsInVirtualTank(sandbox);
            coin->startDropAnimated();
            harness.stepFrames(10);
            // Collected directly, not by a tap, after only 10 frames of fall. The bomb is not yet
            // armed then, but it still pays out and does not explode.
            coin->coinDidCollect(true);
            EXPECT_EQ(effects(), std::vector<std::string>{c.sound});
            harness.stepFrames(20); // 0.33 s: still flying
            EXPECT_TRUE(delegate.money.empty() && delegate.shells.empty());
            EXPECT_FALSE(coin->getIsCanRemove());
            // 22 frames in all, about 0.37 s, by which time the flight is over and the report and
            // the removal flag are both due.
            harness.stepFrames(2);
            if (sandbox) {
                // A type worth no shells still reports once, with 0; the list must not be empty.
                EXPECT_EQ(delegate.shells, std::vector<int>{c.shells});
                EXPECT_TRUE(delegate.money.empty());
            } else {
                ASSERT_EQ(delegate.money.size(), 1u);
                EXPECT_EQ(delegate.money[0].money, c.money);
                EXPECT_EQ(delegate.money[0].second, c.second);
            }
            EXPECT_TRUE(delegate.explosions.empty());
            EXPECT_TRUE(coin->getIsCanRemove());
            EXPECT_NEAR(coin->getPositionX(), 750, 0.5f);
            EXPECT_NEAR(coin->getPositionY(), 450 - 85, 0.5f);
            coin->removeFromParent();
        }
    }
}

TEST_F(CoinTest, FallLingerAndFadeRunAtTheSpeedFactorAndFollowAChangeInMidFall) {
    // 40-point coin from y 200: falls 180 points at 58/s to rest at 20, lingers 0.6 s, fades 0.25 s.
    const double fall = 180.0 / 58.0, linger = 0.6, fade = 0.25;

    Coin* normal = addCoin(CoinTypeSilver, {100, 200});
    normal->startDropAnimated();
    // 180 points at 58 a second take 3.10 s, or 3.79 s at factor 0.82. This stops two frames
    // early, and the next three frames carry the coin to its resting height.
    harness.stepFrames(framesFor(fall / 0.82) - 2);
    EXPECT_GT(normal->getPositionY(), 20.0f);
    harness.stepFrames(3);
    EXPECT_FLOAT_EQ(normal->getPositionY(), 20.0f);
    EXPECT_EQ(normal->getOpacity(), 255);
    // The steps so far add up to one frame past the fall, so this brings the count to one frame
    // before the linger ends. The next step stops one frame before the end of the fade.
    harness.stepFrames(framesFor((fall + linger) / 0.82) - framesFor(fall / 0.82) - 2);
    EXPECT_EQ(normal->getOpacity(), 255) << "still lingering";
    harness.stepFrames(framesFor((fall + linger + fade) / 0.82) - framesFor((fall + linger) / 0.82));
    EXPECT_LT(normal->getOpacity(), 255);
    EXPECT_FALSE(normal->getIsCanRemove());
    harness.stepFrames(3);
    EXPECT_TRUE(normal->getIsCanRemove());

    // One second at 0.82, then the slowing pet arrives: the rest runs at 0.38, the spin too.
    Coin* slowed = addCoin(CoinTypeSilver, {100, 200});
    slowed->startDropAnimated();
    harness.stepFrames(60);
    // The change must reach actions already running, the spin included, and not just those started
    // later.
    slowed->setScaledActionsSpeed(Coin::kSlowSpeed);
    auto* spin = dynamic_cast<engine::Speed*>(slowed->getActionByTag(Coin::kSpinActionTag));
    ASSERT_NE(spin, nullptr);
    EXPECT_FLOAT_EQ(spin->getSpeed(), 0.38f);
    // The first second used up 0.82 of 3.95 nominal seconds. The remaining 3.13 take about 8.25 s
    // at 0.38.
    double rest = (fall + linger + fade - 0.82) / 0.38; // the nominal time left, slowed
    harness.stepFrames(framesFor(rest) - 3);
    EXPECT_FALSE(slowed->getIsCanRemove());
    harness.stepFrames(4);
    EXPECT_TRUE(slowed->getIsCanRemove());
    // The linger therefore remains 0.6 s; only its pace changes. A coin created slow waits 3 s
    // instead, as the next test shows.
    EXPECT_FALSE(slowed->getIsSlow()) << "the waits chosen at creation stay";
}

TEST_F(CoinTest, ASlowCoinLingersTheSlowWaitAtTheSlowFactor) {
    Coin* coin = addCoin(CoinTypeSilver, {100, 78}, /*slow=*/true); // 58 points: one nominal second of fall
    coin->startDropAnimated();
    // One second of fall, 3 of linger and 0.25 of fade make 4.25 nominal seconds, about 11.2 s at
    // 0.38.
    double total = (1.0 + 3.0 + 0.25) / 0.38;
    harness.stepFrames(framesFor(total) - 3);
    EXPECT_FALSE(coin->getIsCanRemove());
    harness.stepFrames(4);
    EXPECT_TRUE(coin->getIsCanRemove());
}

TEST_F(CoinTest, CoinsAlreadyInPlaceWaitTheirInPlaceTime) {
    struct Case {
        CoinType type;
        float y;
        double wait;
    };
    const Case cases[] = {
        {CoinTypePearl, 20, 2.5},          // on the floor: 2.5 s, not the 5 s after arriving
        {CoinTypeTreasureBox, 10, 4},      //
        {CoinTypeGold, 20, 0.35},          //
        {CoinTypeGoldenBeetle, 360, 0.35}, // above 450 - 85 - 12 = 353: in place at the top
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type);
        Coin* coin = addCoin(c.type, {200, c.y});
        coin->startDropAnimated();
        // The fade follows the wait and is scaled with it: gold takes 0.35 + 0.25 = 0.6 nominal
        // seconds, about 0.73 s.
        harness.stepFrames(framesFor((c.wait + 0.25) / 0.82) - 2);
        EXPECT_FALSE(coin->getIsCanRemove());
        EXPECT_FLOAT_EQ(coin->getPositionY(), c.y) << "does not move";
        harness.stepFrames(3);
        EXPECT_TRUE(coin->getIsCanRemove());
    }
}

TEST_F(CoinTest, BombsExplodeWhereTheyRestUnlessTappedAndArmAfterOneAndAHalfSeconds) {
    Coin* resting = addCoin(CoinTypeBurningBomb, {200, 20});
    resting->startDropAnimated();
    EXPECT_FALSE(resting->getIsBombArmed());
    // A bomb already at rest goes off after about 0.43 s, long before the 1.5 s needed for arming,
    // so exploding does not depend on being armed. It has no fade to wait for either.
    harness.stepFrames(framesFor(0.35 / 0.82) - 1); // 0.43 s
    EXPECT_TRUE(delegate.explosions.empty());
    harness.stepFrames(2);
    ASSERT_EQ(delegate.explosions.size(), 1u);
    EXPECT_FLOAT_EQ(delegate.explosions[0].x, 200);
    EXPECT_TRUE(resting->getIsCanRemove());

    Coin* falling = addCoin(CoinTypeBurningBomb, {300, 300});
    falling->startDropAnimated();
    // At 60 frames a second, 89 frames fall just short of 1.5 s and 91 just beyond it.
    harness.stepFrames(89);
    EXPECT_FALSE(falling->getIsBombArmed());
    harness.stepFrames(2);
    EXPECT_TRUE(falling->getIsBombArmed());
    harness.tap(falling->getPositionX(), falling->getPositionY());
    // Ten seconds outlast the whole fall from y 300, so an explosion still pending would have
    // shown. The count of 1 is the resting bomb's.
    harness.stepSeconds(10);
    EXPECT_EQ(delegate.explosions.size(), 1u) << "a tapped bomb never explodes";
    ASSERT_EQ(delegate.money.size(), 1u);
    EXPECT_EQ(delegate.money[0].money, 150);
}

TEST_F(CoinTest, ATapOnTheCoinIsSwallowedAndATapBesideItReachesTheTank) {
    auto* tank = engine::Layer::create();
    scene->addChild(tank);
    int tankTouches = 0;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](engine::Touch*, engine::Event*) {
        ++tankTouches;
        return true;
    };
    // The coin is a child of this layer, so with scene graph priority it is offered a touch before
    // the layer. The counter rises only when no coin swallowed the touch.
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  tank);
    Coin* coin = Coin::create(CoinTypeGold, false, true);
    coin->setDelegate(&delegate);
    coin->setPosition(400, 300);
    tank->addChild(coin);
    coin->startDropAnimated();
    harness.stepFrames(1);

    // Half the coin's width is 20, so 9 points more lies outside the picture but still counts as a
    // hit.
    harness.tap(400 + 20 + 9, coin->getPositionY()); // inside the 10-point margin
    EXPECT_EQ(tankTouches, 0);
    EXPECT_TRUE(coin->getIsCollected());
    EXPECT_TRUE(delegate.money.empty()) << "money only when the flight ends";

    harness.tap(coin->getPositionX(), coin->getPositionY()); // a collected coin declines
    EXPECT_EQ(tankTouches, 1);
    harness.tap(100, 100);
    EXPECT_EQ(tankTouches, 2);
    harness.stepFrames(22);
    ASSERT_EQ(delegate.money.size(), 1u);
    EXPECT_EQ(delegate.money[0].money, 35);

    // A coin being eaten by a fish declines the tap as well, so the tank's count goes up to 3.
    Coin* eaten = addCoin(CoinTypeGoldenBeetle, {600, 100});
    eaten->setIsEatenByFish(true);
    harness.tap(600, 100);
    EXPECT_FALSE(eaten->getIsCollected());
    EXPECT_EQ(tankTouches, 3);
}

TEST_F(CoinTest, FrameOneComesUpForZeroAndOneAndFrameZeroIsNeverAsked) {
    // The expected frames match the draw modulo 4, with 0 replaced by 1: draws 0 and 1 give frame
    // 1, and 4 wraps round to 0 and gives 1 again.
    const uint32_t draws[] = {0, 1, 2, 3, 4};
    engine::Random::instance().script(draws, 5);
    std::vector<std::string> frames;
    for (int i = 0; i < 5; ++i)
        frames.push_back(Coin::create(CoinTypeStar, false, false)->displayFrameName());
    EXPECT_EQ(frames, (std::vector<std::string>{"star-coin-1.png", "star-coin-1.png", "star-coin-2.png",
                                                "star-coin-3.png", "star-coin-1.png"}));
    EXPECT_EQ(Coin::create(CoinTypePearl, false, false)->displayFrameName(), "pearl.png");
}

TEST_F(CoinTest, NimbusThrowsTheCoinUpAndItFallsAndLingersAnew) {
    const uint32_t draws[] = {10, 0}; // y 312, 140 points a second
    Coin* coin = addCoin(CoinTypeGold, {250, 100});
    coin->startDropAnimated();
    harness.stepFrames(30);
    // Scripted only now, just before the throw, so that the throw takes both draws: 10 sets the
    // height and 0 the speed.
    engine::Random::instance().script(draws, 2);
    coin->startThroughUpByPetNimbusAnimated();
    EXPECT_TRUE(coin->getIsThrownUpByNimbus());
    float from = coin->getPositionY();
    // The climb runs at its full 140 points a second, without the 0.82 factor of the fall.
    harness.stepFrames(framesFor((312 - from) / 140.0));
    EXPECT_NEAR(coin->getPositionY(), 312, 1.0f);
    harness.stepFrames(1);
    EXPECT_FALSE(coin->getIsThrownUpByNimbus());
    ASSERT_NE(coin->getActionByTag(Coin::kDropActionTag), nullptr) << "dropping again";
    // Collecting has to win over the pet: a throw now would pull the coin out of its flight.
    coin->coinDidCollect(false);
    coin->startThroughUpByPetNimbusAnimated();
    EXPECT_FALSE(coin->getIsThrownUpByNimbus()) << "a collected coin is not thrown";
}

} // namespace
