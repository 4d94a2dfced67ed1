/*
 * Drives missiles, energy balls and balls by adding them to the fixture's scene, tapping at
 * worked-out points and stepping the clock by hand. Missiles come from launch(), which ties them
 * to a recording delegate, so a test can tell one blown up by a tap from one that was removed or
 * faded for another reason. The waiting times and sizes in the steps follow the game code's own
 * delays and tap areas, so a change there has to be carried over here.
 */
#include "game/creatures/MonsterTestSupport.h"

#include "game/creatures/items/Ball.h"
#include "game/creatures/items/EnergyBall.h"
#include "game/creatures/items/Missile.h"

#include "engine/scene/ParticleSystem.h"

namespace {

class RecordingMissileDelegate : public MissileDelegate {
  public:
    // Stores the pointer and leaves the missile alone, so its removal stays with its own timer.
    // The spelling has to match the interface: with override, renaming one side stops the build.
    void missleDidDestoryByTouch(Missile* missile) override { destroyed.push_back(missile); }
    std::vector<Missile*> destroyed;
};

} // namespace

class Projectiles : public MonsterTest {
  protected:
    // Gives one 30 x 14 frame a second name, the one in Missile::kImage, so that the tap area has
    // a known size to calculate from.
    void SetUp() override {
        MonsterTest::SetUp();
        addSizedAnimation("missile-fixture", 1, {30, 14});
        engine::SpriteFrameCache::instance().addSpriteFrame(
            engine::SpriteFrameCache::instance().getSpriteFrameByName("missile-fixture-1.png"),
            Missile::kImage);
    }
    // The returned pointer is plain. A test that goes on after the missile may be gone reads a
    // Weak handle, and one that needs it to survive holds a RefPtr.
    Missile* launch() {
        Missile* m = Missile::create(0);
        m->setDelegate(&missileDelegate);
        m->setPosition(300, 200);
        scene->addChild(m, 75);
        return m;
    }
    RecordingMissileDelegate missileDelegate;
};

TEST_F(Projectiles, MissileTrailsSmokeAndATapJustOutsideItsPictureStillBlowsItUp) {
    Missile* m = launch();
    ASSERT_NE(m->getSmokeTrail(), nullptr);
    EXPECT_TRUE(m->getSmokeTrail()->isActive());
    engine::Weak<Missile> handle(m);
    // The picture is 30 x 14 around (300, 200); the tap area reaches 5 points further right and up.
    harness.tap(300 + 15 + 7, 200);
    EXPECT_TRUE(missileDelegate.destroyed.empty()) << "too far right";
    // 319 is inside 300 + 15 + 5 = 320 and 211 inside 200 + 7 + 5 = 212, while the earlier 322 was
    // outside.
    harness.tap(300 + 15 + 4, 200 + 7 + 4);
    ASSERT_EQ(missileDelegate.destroyed.size(), 1u);
    EXPECT_TRUE(m->getCanRemove());
    EXPECT_FALSE(m->hasTouchListener());
    EXPECT_FALSE(m->getSmokeTrail()->isActive());
    EXPECT_EQ(effectsEndingWith("explode.mp3"), 1);
    harness.tap(300, 200);
    EXPECT_EQ(missileDelegate.destroyed.size(), 1u) << "a finished missile takes no tap";
    harness.stepSeconds(1.75);
    EXPECT_TRUE(handle);
    // Brings the total to 1.85 s. From here m may dangle, so the weak handle alone is read.
    harness.stepSeconds(0.1);
    EXPECT_FALSE(handle) << "it removes itself 1.8 s after the explosion";
}

TEST_F(Projectiles, AShotDownMissileLeavesTheTankWithItsTrail) {
    Missile* m = launch();
    engine::Weak<Missile> handle(m);
    engine::Weak<engine::ParticleSystem> trail(m->getSmokeTrail());
    // Takes the missile out without the explosion: the listener goes at once, so a tap on its
    // centre reports nothing, and both objects are freed soon after.
    m->setCanRemove();
    EXPECT_TRUE(m->getCanRemove());
    EXPECT_FALSE(m->hasTouchListener());
    harness.tap(300, 200);
    EXPECT_TRUE(missileDelegate.destroyed.empty());
    harness.stepSeconds(0.15);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(trail);
}

TEST_F(Projectiles, AMissileKeptAfterLeavingTheTreeCanStillBeShotDownAndTakesNoTap) {
    // Without this reference the missile could be freed on leaving the scene, and the calls below
    // would touch a dead object.
    engine::RefPtr<Missile> kept(launch());
    kept->removeFromParent(); // the dispatcher lets go of its listener here
    harness.stepFrames(1);
    kept->setCanRemove();
    EXPECT_TRUE(kept->getCanRemove());
    EXPECT_FALSE(kept->hasTouchListener());
    harness.tap(300, 200);
    EXPECT_TRUE(missileDelegate.destroyed.empty());
}

TEST_F(Projectiles, MissileThatLostItsTargetFadesWithoutExploding) {
    Missile* m = launch();
    m->disapearBecauseOfTheTargerFishDead();
    EXPECT_TRUE(m->getCanRemove());
    harness.stepSeconds(0.55);
    EXPECT_EQ(m->getOpacity(), 0);
    EXPECT_EQ(effectsEndingWith("explode.mp3"), 0);
}

TEST_F(Projectiles, EnergyBallIgnoresTapsForItsFirstSecondsThenQuartersSendItAway) {
    EnergyBall* ball = EnergyBall::create({110, 110}, false, false);
    ball->setPosition(400, 200); // its 100 x 100 box spans (350, 150) to (450, 250)
    scene->addChild(ball, 15);
    harness.tap(440, 240);
    EXPECT_EQ(ball->getSpeeds(), (engine::Vec2{110, 110})) << "untouchable for 1.2 s";
    harness.stepSeconds(1.25);
    EXPECT_TRUE(ball->getIsTouchable());
    // A tap pushes the ball away from the tapped quarter, so the upper right makes both speeds
    // negative. Their size changes too, hence bounds and not exact values.
    harness.tap(440, 240); // upper right
    EXPECT_LT(ball->getSpeeds().x, -114);
    EXPECT_LT(ball->getSpeeds().y, -114);
    EXPECT_GT(ball->getSpeeds().x, -165);
    EXPECT_TRUE(ball->getIsTouched());
    EXPECT_EQ(ball->getImage()->getScale(), 1.2f);
    harness.tap(360, 160); // lower left
    EXPECT_GT(ball->getSpeeds().x, 109);
    EXPECT_GT(ball->getSpeeds().y, 109);
    harness.tap(360, 240); // upper left
    EXPECT_GT(ball->getSpeeds().x, 0);
    EXPECT_LT(ball->getSpeeds().y, 0);
    harness.tap(440, 160); // lower right
    EXPECT_LT(ball->getSpeeds().x, 0);
    EXPECT_GT(ball->getSpeeds().y, 0);
    engine::Vec2 speeds = ball->getSpeeds();
    harness.tap(600, 400);
    EXPECT_EQ(ball->getSpeeds(), speeds) << "a tap away from the ball leaves it alone";

    // With both flags true the ball starts as if already tapped: no wait, and the larger picture.
    EnergyBall* restored = EnergyBall::create({-120, 110}, true, true);
    EXPECT_TRUE(restored->getIsTouchable());
    EXPECT_EQ(restored->getImage()->getScale(), 1.2f);
}

TEST_F(Projectiles, EnergyBallPictureTurnsAndPausesWithTheBall) {
    EnergyBall* ball = EnergyBall::create({110, 110}, false, false);
    scene->addChild(ball);
    harness.stepSeconds(0.2);
    float turned = ball->getImage()->getRotation();
    // 0.2 s at 660 degrees a second.
    EXPECT_NEAR(turned, 132, 1);
    ball->myPause();
    harness.stepSeconds(2);
    EXPECT_EQ(ball->getImage()->getRotation(), turned);
    EXPECT_FALSE(ball->getIsTouchable()) << "the touchable delay waits while paused";
    ball->myResume();
    // 0.2 s before the pause and 1.1 s after it make 1.3 s, past the 1.2 s delay.
    harness.stepSeconds(1.1);
    EXPECT_TRUE(ball->getIsTouchable());
}

TEST_F(Projectiles, BallShowsAndSpinsItsTypeAndNothingForAnUnknownType) {
    for (int type : {0, 1, 2, 3}) {
        Ball* ball = Ball::create(type, false);
        ASSERT_NE(ball, nullptr);
        scene->addChild(ball);
        EXPECT_EQ(ball->displayFrameName(), std::string(Ball::animationName(type)) + "-1.png");
        EXPECT_NE(ball->getActionByTag(Ball::kSpinTag), nullptr);
    }
    // An unknown type still gives a ball and not null; the missing spin action is what sets it
    // apart.
    Ball* odd = Ball::create(7, true);
    ASSERT_NE(odd, nullptr);
    EXPECT_TRUE(odd->canRemove);
    EXPECT_EQ(odd->getActionByTag(Ball::kSpinTag), nullptr);
}
