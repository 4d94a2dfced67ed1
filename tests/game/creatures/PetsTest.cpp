/*
 * Drives the tank's pets on a stepped clock and checks them from outside: where they stand, what
 * their getters say and what the fixture's delegate records. A test makes a pet from a registry
 * name and a saved state, asks something of it, advances time with step (a duration) or stepTo (a
 * point on the clock), then reads the reports with their seconds and places. Pets also act on
 * their own timers and on chance, so tests that need an exact place first unschedule callbacks or
 * stop actions, and scripted random bits are queued before the call that draws them. Reports and
 * clock run on within a test, so loops that count reports clear them for each case, and some
 * measure from a noted start.
 */
#include "game/creatures/PetTestSupport.h"

#include "game/creatures/fish/GubiFish.h"
#include "game/creatures/items/BaseFoodSprite.h"
#include "game/creatures/pets/Angie.h"
#include "game/creatures/pets/Blip.h"
#include "game/creatures/pets/Brinkley.h"
#include "game/creatures/pets/Clyde.h"
#include "game/creatures/pets/Gash.h"
#include "game/creatures/pets/Gumbo.h"
#include "game/creatures/pets/Itchy.h"
#include "game/creatures/pets/Meryl.h"
#include "game/creatures/pets/Niko.h"
#include "game/creatures/pets/Nimbus.h"
#include "game/creatures/pets/Nostradamus.h"
#include "game/creatures/pets/Prego.h"
#include "game/creatures/pets/Presto.h"
#include "game/creatures/pets/Rhubarb.h"
#include "game/creatures/pets/Seymour.h"
#include "game/creatures/pets/Shrapnel.h"
#include "game/creatures/pets/Snail.h"
#include "game/creatures/pets/Vert.h"
#include "game/creatures/pets/Wadsworth.h"
#include "game/creatures/pets/Zorf.h"
#include "game/foundation/NameConstants.h"

#include "engine/director/Director.h"
#include "engine/director/EventDispatcher.h"
#include "engine/scene/ProgressTimer.h"

#include <cmath>

using engine::Vec2;

namespace {

// A pet with nothing of its own: what the base does alone.
class ProbePet : public BasePet {
  public:
    static ProbePet* create() { return engine::create<ProbePet>(); }
    bool init() override {
        if (!BasePet::init())
            return false;
        // The touch tests take the pet to be 80 points wide, so that at x 400 it spans 360 to 440.
        // A picture of another width would move those edges.
        setSpriteFrame("pet-presdo-swimming-1.png");
        return true;
    }
    std::string getPetName() const override { return "Probe"; }
    // Counts short taps only; a long touch is reported to the delegate instead, so the two
    // outcomes of a press are read in two places.
    void petDidSingleTouch() override { ++taps; }
    int taps = 0;
};

// One frame of the game clock. Timers can fire only on a frame, so a report may come up to this
// much after its nominal second; the time checks allow for it.
constexpr double kFrame = 1.0 / 60;

} // namespace

// ---- The pet base: touches, the recharge bar, death, pause.

class PetBase : public PetTest {
  protected:
    // Sets a touch-claiming node under the pet, so that a touch the pet lets through leaves a
    // trace in belowTouches. The base set-up runs first because the scene used here belongs to it.
    void SetUp() override {
        PetTest::SetUp();
        below = engine::Node::create();
        scene->addChild(below, 0);
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++belowTouches;
            return true;
        };
        // Scene graph priority asks the nodes drawn in front first. The pet is added at order 15
        // and this node at 0, so a touch gets here only when the pet has not claimed it.
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
            listener, below);
        pet = ProbePet::create();
        scene->addChild(pet, 15);
        pet->setPosition(400, 200);
        // This pet does not come from make(), so its delegate is handed over by hand; without it
        // the long touches would have nowhere to be recorded.
        pet->setCommonDelegate(&delegate);
        pet->enableTouch();
    }
    engine::Node* below = nullptr;
    int belowTouches = 0;
    ProbePet* pet = nullptr;
};

// The four holds bracket both limits: 0.05 s is a tap, 0.15 s is already too long for a tap but
// too short for a long touch, and 0.3 s and 1.0 s are long touches.
TEST_F(PetBase, APressIsATapALongTouchOrNeitherByHowLongTheGameClockSaysItWasHeld) {
    struct Case {
        double held;
        int taps, longTouches;
    };
    for (Case c : {Case{0.05, 1, 0}, Case{0.3, 0, 1}, Case{0.15, 0, 0}, Case{1.0, 0, 1}}) {
        pet->taps = 0;
        delegate.longTouches.clear();
        harness.touchDown(410, 205);
        step(c.held);
        harness.touchUp(410, 205);
        // Waits after the release so that anything firing late, such as a second long touch, is
        // still counted in this case and not in the next one.
        step(0.5);
        EXPECT_EQ(pet->taps, c.taps) << "held " << c.held;
        EXPECT_EQ(delegate.longTouches.size(), size_t(c.longTouches)) << "held " << c.held;
    }
    // Taken over all four cases, so the 0.15 s press that counts as nothing must still have been
    // claimed by the pet.
    EXPECT_EQ(belowTouches, 0) << "a touch on the pet is swallowed";
}

// x 470 lies 30 points past the pet's right edge. The hold of 0.4 s would be a long touch on the
// pet itself, so the empty list shows that the place, not the time, ruled it out.
TEST_F(PetBase, ATouchOutsideThePetIsNotClaimedAndReachesTheTankBelow) {
    harness.touchDown(470, 200); // the pet spans 360..440
    step(0.4);
    harness.touchUp(470, 200);
    EXPECT_EQ(belowTouches, 1);
    EXPECT_EQ(pet->taps, 0);
    EXPECT_TRUE(delegate.longTouches.empty());
}

// The cancel comes after 0.1 s and the wait runs to 0.6 s, well past the 0.3 s at which a held
// press counts as long. A long-touch timer that outlived the cancel would therefore show here.
TEST_F(PetBase, ACancelledTouchIsNoLongTouch) {
    harness.touchDown(400, 200);
    step(0.1);
    harness.touchCancel(400, 200);
    step(0.5);
    EXPECT_TRUE(delegate.longTouches.empty());
    EXPECT_EQ(pet->taps, 0);
}

// A full charge takes 7 s, so starting at 40 leaves 60% of it, which is 4.2 s. After 2.1 s half of
// the missing 60 is filled, giving 70; at 4.15 s the bar is just short of full and at 4.25 s it is
// full.
TEST_F(PetBase, RechargeBarFillsFromWhereItStartsToFullInTheRestOfSevenSeconds) {
    pet->startPrestoChangeProgressAnimated(40);
    ASSERT_NE(pet->getRechargeBar(), nullptr);
    ASSERT_NE(pet->getRechargeText(), nullptr);
    EXPECT_FLOAT_EQ(pet->getPrestoChangePorgress(), 40);
    step(2.1);
    // One frame moves the bar by about 0.24 (100 / 7 / 60), so half a point leaves room for two
    // frames of rounding.
    EXPECT_NEAR(pet->getPrestoChangePorgress(), 70, 0.5);
    step(2.05);
    EXPECT_LT(pet->getPrestoChangePorgress(), 100);
    step(0.1);
    EXPECT_FLOAT_EQ(pet->getPrestoChangePorgress(), 100);

    // Starting at 100 leaves nothing to fill. The value must be right before any frame has run,
    // and no action may be left on the bar.
    ProbePet* full = ProbePet::create();
    scene->addChild(full);
    full->startPrestoChangeProgressAnimated(100);
    EXPECT_FLOAT_EQ(full->getPrestoChangePorgress(), 100) << "full at once";
    EXPECT_EQ(full->getRechargeBar()->getNumberOfRunningActions(), 0u);
}

TEST_F(PetBase, KilledByAMonsterThePetHidesAndNoTimerOfItsOwnFiresAgain) {
    Vert* vert = make<Vert>(PET_VERT_NAME, petState(DirectionLeft, {9}));
    ASSERT_NE(vert, nullptr);
    // Set beforehand so that the check below can see the death clear it.
    vert->setLockedByMissle(true);
    vert->killedByMonster();
    step(20);
    EXPECT_EQ(delegate.count("coin"), 0);
    EXPECT_TRUE(vert->getIsDead());
    EXPECT_FALSE(vert->isVisible());
    EXPECT_FALSE(vert->isLockedByMissle());
    EXPECT_FALSE(vert->isScheduled(Vert::kCoinTimerKey));
    EXPECT_EQ(vert->getNumberOfRunningActions(), 0u);
}

// Both effects are started and then paused before a single frame runs, which is why the cloud must
// still be at exactly 255 and the bar at exactly 0 a second later. After the resume, 1.1 s of the
// 7 s charge gives about 15.7.
TEST_F(PetBase, PausingAPetPausesTheCloudAndBarAndResumingGoesOn) {
    pet->showPetPresdoShapeShiftingCouldAnimted();
    pet->startPrestoChangeProgressAnimated(0);
    pet->pause();
    step(1);
    EXPECT_TRUE(pet->getShapeCloud()->isPaused());
    EXPECT_EQ(pet->getShapeCloud()->getOpacity(), 255);
    EXPECT_FLOAT_EQ(pet->getPrestoChangePorgress(), 0);
    pet->resume();
    step(1.1);
    EXPECT_EQ(pet->getShapeCloud()->getOpacity(), 0) << "the cloud fades out in 1 s";
    EXPECT_GT(pet->getPrestoChangePorgress(), 10);
}

// The mark still stands at 0.25 s and is gone at 0.35 s, which brackets the third of a second.
TEST_F(PetBase, TheWalterHitMarkClearsItselfAfterAThirdOfASecond) {
    pet->setIsHitByPetWalterFist(true);
    step(0.25);
    EXPECT_TRUE(pet->getIsHitByPetWalterFist());
    step(0.1);
    EXPECT_FALSE(pet->getIsHitByPetWalterFist());
}

// ---- Timers of the pets that count: keys, first ticks, periods, all frozen while monsters visit.

struct TimerCase {
    // The registry name handed to make(); it also begins the name of the generated test.
    const char* name;
    std::vector<int> values; // the saved counter
    bool sandbox;
    // The schedule key under which the pet's counting timer must be found as soon as the pet is
    // made.
    const char* key;
    // The name under which the delegate files the report that the full counter causes.
    const char* report;
    double first, second; // seconds of the first two reports
};

class PetTimers : public PetTest, public ::testing::WithParamInterface<TimerCase> {};

// Checks one counting pet in three stretches: two reports on their ticks, none while monsters are
// there, then one more after they leave. Stopping half a second after the second report means that
// a report too many would break the count of two.
TEST_P(PetTimers, ReportsOnTheExactTicksAndNotAtAllWhileMonstersArePresent) {
    const TimerCase& c = GetParam();
    BasePet* pet = make(c.name, petState(DirectionLeft, c.values), c.sandbox);
    ASSERT_NE(pet, nullptr);
    EXPECT_TRUE(pet->isScheduled(c.key));
    stepTo(c.second + 0.5);
    std::vector<double> at = delegate.seconds(c.report);
    ASSERT_EQ(at.size(), 2u) << c.name;
    EXPECT_NEAR(at[0], c.first, kFrame + 1e-6);
    EXPECT_NEAR(at[1], c.second, kFrame + 1e-6);

    delegate.reports.clear();
    // The wait with monsters is longer than the whole first stretch, so a counter that still ran
    // would be sure to report.
    pet->setMonsterExist(true);
    step(c.second + 5);
    EXPECT_EQ(delegate.count(c.report), 0) << "counters stand still while monsters are present";
    pet->setMonsterExist(false);
    // Waits one period plus 1.5 s, since the next tick may be up to a second away, yet less than
    // two periods. For Vert from 0 the count stands at its last report, so nine more ticks are
    // needed; 10.5 s holds them but not eighteen.
    step(c.second - c.first + 1.5);
    EXPECT_EQ(delegate.count(c.report), 1) << "and go on from where they stood";
}

// Vert ticks at 0.1 s and then every second; Shrapnel at 1 s; Nostradamus at 0.5 s.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PetTimers,
    ::testing::Values(TimerCase{PET_VERT_NAME, {0}, false, Vert::kCoinTimerKey, "coin", 9.1, 18.1},
                      TimerCase{PET_VERT_NAME, {9}, false, Vert::kCoinTimerKey, "coin", 0.1, 9.1},
                      TimerCase{PET_VERT_NAME, {0}, true, Vert::kCoinTimerKey, "coin", 30.1, 60.1},
                      TimerCase{PET_SHRAPNEL_NAME, {0}, false, Shrapnel::kTimerKey, "bomb", 15, 30},
                      TimerCase{PET_SHRAPNEL_NAME, {0}, true, Shrapnel::kTimerKey, "bomb", 30, 60},
                      TimerCase{PET_NOSTRADAMUS_NAME, {0}, false, Nostradamus::kTimerKey, "nose", 6.5, 13.5},
                      TimerCase{PET_NOSTRADAMUS_NAME, {0}, true, Nostradamus::kTimerKey, "nose", 6.5, 13.5}),
    [](const auto& info) {
        // Generated test names must be unique and made of letters, digits and underscores. The
        // saved count and the sandbox mark tell apart the three Vert cases, which end in 0, 9 and
        // Sandbox0. Reading the first value needs a list that is not empty.
        return std::string(info.param.name) + (info.param.sandbox ? "Sandbox" : "") +
               std::to_string(info.param.values[0]);
    });

// Each fist hit reports its item at once and leaves the saved count alone. From a pet at (400,
// 200) the coin appears 20 points below, the bomb 25 below and the third item at the pet itself;
// the reports come in the order of the three calls.
TEST_F(PetTest, ItemsFallBelowThePetAndAWalterHitDropsOneMoreWithoutTouchingTheCount) {
    Vert* vert = make<Vert>(PET_VERT_NAME, petState(DirectionLeft, {9}));
    Shrapnel* shrapnel = make<Shrapnel>(PET_SHRAPNEL_NAME, petState(DirectionLeft, {5}));
    Nostradamus* nose = make<Nostradamus>(PET_NOSTRADAMUS_NAME, petState(DirectionLeft, {3}));
    vert->stopAllActions(); // no swim: positions stay put
    vert->petHitByPetWalterFist();
    shrapnel->petHitByPetWalterFist();
    nose->petHitByPetWalterFist();
    ASSERT_EQ(delegate.reports.size(), 3u);
    EXPECT_EQ(delegate.reports[0].at, (Vec2{400, 180}));
    EXPECT_EQ(delegate.reports[1].at, (Vec2{400, 175}));
    EXPECT_EQ(delegate.reports[2].at, (Vec2{400, 200}));
    EXPECT_EQ(vert->getCoinCounter(), 9);
    EXPECT_EQ(shrapnel->getBombCounter(), 5);
    EXPECT_EQ(nose->getSneezeCounter(), 3);
    // Only Vert ticks within 0.15 s (at 0.1 s); the other two first tick at 1 s and 0.5 s. The
    // fourth report must therefore be Vert's counted coin, which starts 15 points below it and not
    // 20 like the one from the hit.
    step(0.15);
    ASSERT_EQ(delegate.count("coin"), 2) << "a restored 9 drops at the first tick";
    EXPECT_EQ(delegate.reports[3].at, (Vec2{400, 185}));
}

TEST_F(PetTest, ShrapnelBlinksForOneAndAFifthSecondsEndingAtHueZeroTwoTicksBeforeItsBomb) {
    Shrapnel* s = make<Shrapnel>(PET_SHRAPNEL_NAME);
    stepTo(12.95);
    EXPECT_FLOAT_EQ(s->getHue(), 0);
    stepTo(13.1);
    EXPECT_FLOAT_EQ(s->getHue(), Shrapnel::kWarningHue) << "the blink starts at the 13th tick";
    stepTo(14.25);
    EXPECT_FLOAT_EQ(s->getHue(), 0);
    EXPECT_EQ(delegate.count("bomb"), 0);
    stepTo(15.05);
    EXPECT_EQ(delegate.count("bomb"), 1);
}

// The hit lands 0.1 s into the blink. The sample at 13.5 s still lies in the span up to 14.2 s
// that the blink would have filled, so a hue of zero there means it was really stopped and not
// merely reset once.
TEST_F(PetTest, AWalterHitDuringTheBlinkEndsItAndDropsAnExtraBombWithoutResettingTheCount) {
    Shrapnel* s = make<Shrapnel>(PET_SHRAPNEL_NAME);
    stepTo(13.1);
    ASSERT_NE(s->getHue(), 0);
    s->petHitByPetWalterFist();
    EXPECT_FLOAT_EQ(s->getHue(), 0);
    stepTo(13.5);
    EXPECT_FLOAT_EQ(s->getHue(), 0) << "the blink does not come back";
    EXPECT_EQ(delegate.count("bomb"), 1);
    stepTo(15.05);
    // One bomb came from the hit and one from the count. Had the hit reset the counter, the second
    // would not be due until long after this.
    EXPECT_EQ(delegate.count("bomb"), 2) << "the counted bomb still comes at 15";
}

// ---- The common move idiom.

struct SwimCase {
    const char* name;
    // Points a second. The test sends the pet three seconds' worth of distance, so one pair of
    // time checks serves all speeds.
    float speed;
    uint32_t movingBit; // the random bit that starts a move; 2: every call moves
};

class PetSwims : public PetTest, public ::testing::WithParamInterface<SwimCase> {};

// The target lies to the left of a pet facing left, so no turn adds to the time. At 46 points a
// second it is 138 points off, at x 262; the pet must still be swimming after 2.9 s and be there
// after 3.05 s.
TEST_P(PetSwims, MovesAtItsSpeedOnItsChanceAndNotWhileAMoveRuns) {
    const SwimCase& c = GetParam();
    auto* pet = make<SwimmingPet>(c.name, petState(DirectionLeft, {0}));
    ASSERT_NE(pet, nullptr);
    pet->unscheduleAllCallbacks(); // only the test moves it
    Vec2 target{400 - c.speed * 3, 200};
    if (c.movingBit != 2) {
        // For a pet that leaves its start to chance, the opposite bit is tried first and must
        // leave it free and in place; then the right bit is queued for the real move.
        scriptRandom({1 - c.movingBit});
        pet->moveFreedom(target);
        EXPECT_TRUE(pet->getIsFreeToMove()) << "the other bit does nothing";
        step(0.5);
        EXPECT_EQ(pet->getPosition(), (Vec2{400, 200}));
        scriptRandom({c.movingBit});
    }
    pet->moveFreedom(target);
    EXPECT_FALSE(pet->getIsFreeToMove());
    EXPECT_EQ(pet->getTheActionState(), ActionStatusSwimming) << "ahead of it: no turn";
    // Aims the other way during the move. Landing on the first target, at the expected time, shows
    // that this call changed nothing.
    pet->moveFreedom({700, 200});
    step(2.9);
    EXPECT_FALSE(pet->getIsFreeToMove());
    EXPECT_GT(pet->getPositionX(), target.x);
    step(0.15);
    EXPECT_TRUE(pet->getIsFreeToMove());
    EXPECT_EQ(pet->getPosition(), target);
}

// Vert starts on a 0 where the other chance-driven pets here start on a 1, and Nostradamus starts
// on each call, which the 2 stands for.
INSTANTIATE_TEST_SUITE_P(Kinds, PetSwims,
                         ::testing::Values(SwimCase{PET_PRESDO_NAME, 46, 1},
                                           SwimCase{PET_SEYMOUR_NAME, 30, 1}, SwimCase{PET_VERT_NAME, 55, 0},
                                           SwimCase{PET_SHRAPNEL_NAME, 45, 1},
                                           SwimCase{PET_NOSTRADAMUS_NAME, 45, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// A target with the same x counts as lying to the right, so a pet facing left has to turn although
// it swims straight up.
TEST_F(PetTest, APetFacingLeftSentStraightUpTurnsRightFirstAndIgnoresCallsWhileTurning) {
    auto* presto = make<Presto>(PET_PRESDO_NAME);
    presto->unscheduleAllCallbacks();
    // A 1 starts this pet's move. The second 1 is there so that the call made during the turn
    // cannot be refused by chance, only because the pet is turning.
    scriptRandom({1, 1});
    presto->moveFreedom({400, 300});
    EXPECT_EQ(presto->getTheActionState(), ActionStatusTurning);
    EXPECT_EQ(presto->getDirection(), DirectionRight);
    presto->moveFreedom({100, 100});
    // The length of the turn is worked out from its animation and 0.06 s a frame, so the checks
    // just before and just after its end follow the art.
    double turn = playSeconds(PET_PRESDO_TURNAROUND, 0.06);
    step(turn - 0.05);
    EXPECT_EQ(presto->getPosition(), (Vec2{400, 200})) << "it turns before it moves";
    // Turning right, the direction changes at once but the flip waits for the end of the turn,
    // since the art is drawn facing left.
    EXPECT_FALSE(presto->isFlippedX());
    step(0.1);
    EXPECT_TRUE(presto->isFlippedX());
    EXPECT_EQ(presto->getTheActionState(), ActionStatusSwimming);
    // The 100 points up take about 2.17 s at 46 points a second; the added 0.1 s makes sure the
    // swim has ended.
    step(100 / 46.0 + 0.1);
    EXPECT_EQ(presto->getPosition(), (Vec2{400, 300})) << "the call made while turning was ignored";
}

// The mirror image of a turn to the right: the flip is dropped on the first frame and the turn
// then plays backwards, so the order of flip and animation differs between the two sides.
TEST_F(PetTest, APetFacingRightIsDrawnFlippedAndTurnsBeforeSwimmingLeft) {
    auto* presto = make<Presto>(PET_PRESDO_NAME, petState(DirectionRight));
    presto->unscheduleAllCallbacks();
    EXPECT_TRUE(presto->isFlippedX());
    scriptRandom({1});
    presto->moveFreedom({300, 200});
    step(kFrame);
    EXPECT_FALSE(presto->isFlippedX()) << "the flip comes first, then the reversed turn";
    EXPECT_EQ(presto->getDirection(), DirectionLeft);
    step(playSeconds(PET_PRESDO_TURNAROUND, 0.06) - 0.05);
    EXPECT_EQ(presto->getPositionX(), 400);
    // About 0.15 s of this falls after the turn, enough to swim some 7 points to the left.
    step(0.2);
    EXPECT_LT(presto->getPositionX(), 400);
}

// Unlike Presto, which holds its place until the turn is over, Vert starts swimming at once: after
// 0.3 s it has left x 400 while its state is still turning. A 0 is its starting bit.
TEST_F(PetTest, VertTurnsWhileItMoves) {
    auto* vert = make<Vert>(PET_VERT_NAME);
    vert->unscheduleAllCallbacks();
    scriptRandom({0});
    vert->moveFreedom({600, 200});
    EXPECT_EQ(vert->getTheActionState(), ActionStatusTurning);
    step(0.3);
    EXPECT_GT(vert->getPositionX(), 400);
    EXPECT_EQ(vert->getTheActionState(), ActionStatusTurning);
}

namespace {

struct TurnCase {
    const char* name;
    // The animation whose length, at the delay for the side turned to, gives the time the turn
    // must take.
    const char* turnAnimation;
    double rightDelay, leftDelay; // seconds a frame of the turn to each side
};

// A move toward the point: the pets the tank steers take a steered step, the others a free move.
void moveToward(SwimmingPet& pet, Vec2 to) {
    // In each of these branches the steering flag is set before the move is asked for, so that the
    // move already counts as a steered one.
    if (auto* itchy = dynamic_cast<Itchy*>(&pet)) {
        itchy->setIsSteeredByHub(true);
        itchy->moveTo(to);
    } else if (auto* gash = dynamic_cast<Gash*>(&pet)) {
        gash->setIsSteeredByHub(true);
        gash->moveTo(to);
    } else if (auto* angie = dynamic_cast<Angie*>(&pet)) {
        angie->setIsSteeredByHub(true);
        angie->moveTo(to);
    } else {
        pet.moveFreedom(to);
    }
}

} // namespace

// Runs ten pets to both sides. The two delays differ for Gash and Angie (0.062 s to the right,
// 0.05 s to the left) and, by only a thousandth, for Zorf, so swapping the sides would show.
TEST_F(PetTest, EachSwimmerTurnsToEachSideAtThatSidesFrameDelay) {
    for (TurnCase c : {TurnCase{PET_PRESDO_NAME, PET_PRESDO_TURNAROUND, 0.06, 0.06},
                       TurnCase{PET_SEYMOUR_NAME, PET_SEYMOUR_TURNAROUND, 0.06, 0.06},
                       TurnCase{PET_ITCHY_NAME, PET_ITCHY_TURNAROUND, 0.035, 0.035},
                       TurnCase{PET_GASH_NAME, PET_GASH_TURNAROUND, 0.062, 0.05},
                       TurnCase{PET_ZORF_NAME, PET_ZORF_TURNAROUND, 0.046, 0.045},
                       TurnCase{PET_MERYL_NAME, PET_MERYL_TURNAROUND, 0.06, 0.06},
                       TurnCase{PET_WADSWORTH_NAME, PET_WADSWORTH_TURNAROUND, 0.06, 0.06},
                       TurnCase{PET_GUMBO_NAME, PET_GUMBO_NORMAL_TURNAROUND, 0.06, 0.06},
                       TurnCase{PET_ANGIE_NAME, PET_ANGIE_TURNAROUND, 0.062, 0.05},
                       TurnCase{PET_BLIP_NAME, PET_BLIP_TURNAROUND, 0.06, 0.06}}) {
        for (bool right : {true, false}) {
            // The pet is made facing away from its target, which forces the move to begin with a
            // turn.
            auto* pet = make<SwimmingPet>(c.name, petState(right ? DirectionLeft : DirectionRight));
            ASSERT_NE(pet, nullptr) << c.name;
            pet->unscheduleAllCallbacks();
            // A 1 starts the move in the pets that leave it to chance; there are spare ones for a
            // pet that draws more than once.
            scriptRandom({1, 1, 1, 1});
            moveToward(*pet, {right ? 600.0f : 200.0f, 200});
            ASSERT_EQ(pet->getTheActionState(), ActionStatusTurning) << c.name;
            // Milliseconds, so that a frame delay a thousandth off shows.
            double turned = 0;
            // The 3 s bound keeps a turn that never ends from hanging the loop; the length check
            // then fails instead.
            while (pet->getTheActionState() == ActionStatusTurning && turned < 3) {
                // Calls the main loop directly with 1 ms, because a normal frame of about 17 ms
                // would hide the differences. In a turn of ten frames, a delay off by 0.001 s adds
                // 10 ms, well past the 3 ms allowed.
                engine::Director::getInstance()->mainLoop(0.001f);
                turned += 0.001;
            }
            EXPECT_NEAR(turned, playSeconds(c.turnAnimation, right ? c.rightDelay : c.leftDelay), 0.003)
                << c.name << (right ? " turning right" : " turning left");
            pet->removeFromParent();
        }
    }
}

// ---- Collectors.

TEST_F(PetTest, SnailCrawlsToItsOwnXWithoutTurningAndAtSixtyPointsASecond) {
    Snail* snail = make<Snail>(PET_SNAIL_NAME);
    snail->setPosition(400, 40);
    // The second argument tells a free crawl (true) from one toward a target (false). Here the
    // distance is zero: the snail must neither turn nor stay busy, and be free again within 0.05
    // s.
    snail->moveTo({400, 40}, true);
    EXPECT_EQ(snail->getTheActionStatus(), ActionStatusSwimming);
    EXPECT_EQ(snail->getTheDirection(), DirectionLeft);
    step(0.05);
    EXPECT_TRUE(snail->getIsFreeToMove());
    // The 120 points take 2 s at 60 points a second, so the snail is still crawling after 1.9 s
    // and has arrived after 2.05 s.
    snail->moveTo({280, 40}, true);
    step(1.9);
    EXPECT_FALSE(snail->getIsFreeToMove());
    step(0.15);
    EXPECT_EQ(snail->getPosition(), (Vec2{280, 40}));
    EXPECT_TRUE(snail->getIsFreeToMove());
}

TEST_F(PetTest, AFreeSnailCrawlWaitsButATargetedOneCutsItShort) {
    Snail* snail = make<Snail>(PET_SNAIL_NAME);
    snail->setPosition(400, 40);
    snail->moveTo({100, 40}, true);
    step(0.5);
    snail->moveTo({200, 40}, true);
    step(2);
    EXPECT_LT(snail->getPositionX(), 300) << "the second free crawl was ignored";
    // By now the snail has crawled 2.5 s to the left and is near x 250, so 300 lies behind it. The
    // targeted crawl starts with a turn at once, without waiting for the unfinished free one.
    snail->moveTo({300, 40}, false);
    EXPECT_EQ(snail->getTheActionStatus(), ActionStatusTurning) << "the coin lies behind it";
    EXPECT_EQ(snail->getTheDirection(), DirectionRight);
    // The 50 points back take less than a second; the rest of the wait is room for the turn.
    step(6);
    EXPECT_EQ(snail->getPosition(), (Vec2{300, 40}));
    EXPECT_TRUE(snail->isFlippedX());
}

// A chase leaves the pet marked as free, which is what lets the later free swim replace it; a free
// swim marks it as busy until it arrives.
TEST_F(PetTest, ClydeChasesAtEightyAndAFreeSwimMayCutAChaseShort) {
    Clyde* clyde = make<Clyde>(PET_CLYDE_NAME);
    clyde->moveToCoin({400, 40});
    EXPECT_TRUE(clyde->getIsFreeToMove());
    step(1.0);
    // One second at 80 points brings it from y 200 to 120. The tolerance of 1.5 covers one frame
    // of that speed, about 1.33 points.
    EXPECT_NEAR(clyde->getPositionY(), 120, 1.5);
    clyde->moveFreedom({400, 150});
    EXPECT_FALSE(clyde->getIsFreeToMove());
    // From 120 to 150 in this second gives a free speed of 30, well below the chase's 80.
    step(1.0);
    EXPECT_NEAR(clyde->getPositionY(), 150, 1.5) << "30 points in one second";
    step(0.05);
    EXPECT_TRUE(clyde->getIsFreeToMove());
    clyde->moveFreedom({0, 150});
    step(1);
    EXPECT_LT(clyde->getPositionX(), 400);
    EXPECT_FALSE(clyde->isFlippedX()) << "Clyde's art never flips";
}

// ---- Brinkley.

class BrinkleyMeals : public PetTest {
  protected:
    // Feeds one pellet at the mouth; true when it was eaten.
    bool feed(Brinkley* b) {
        auto* food = new BaseFoodSprite();
        food->init();
        // Gives up the reference that new returned. The pellet is then kept by the scene and the
        // release pool, so it can still be read after Brinkley has dealt with it.
        food->autorelease();
        scene->addChild(food);
        // The middle of the mouth box, so a refusal is never due to the pellet being out of reach.
        food->setPosition(b->getMouthRect().getMidX(), b->getMouthRect().getMidY());
        b->checkEatableRangeAndEatTheFoodIfCan(food);
        // A pellet that was eaten is marked for removal, not deleted, and that mark is the answer
        // given here.
        return food->isCanRemove;
    }
    std::vector<RecordingPetDelegate::Report> feedMany(Brinkley* b, int n) {
        for (int i = 0; i < n; ++i) {
            EXPECT_TRUE(feed(b)) << "pellet " << i + 1;
            // Waits just past the meal pause, since a pellet offered sooner is refused.
            step(Brinkley::kMealPause + 0.05);
        }
        // Returns a copy of all reports since the last clear, not only those of this call.
        return delegate.reports;
    }
};

TEST_F(BrinkleyMeals, EveryThirdPelletRewardsAndTheFifthAndEighthBigRewardsAreRarer) {
    // The fourth saved value says whether Brinkley is hungry. With a 1 the first pellet is taken
    // at once; with a 0 it would be refused.
    auto* b = make<Brinkley>(PET_BRINKLEY_NAME, petState(DirectionLeft, {0, 0, 0, 1}));
    b->stopAllActions();
    // Three pellets make one reward, so 120 make 40. Each fifth reward is a big one, which makes
    // 8, and the eighth big one is reward 40.
    auto reports = feedMany(b, 120);
    ASSERT_EQ(reports.size(), 40u);
    // Rewards are counted from 1 to keep the rule readable. The check for 40 comes before the one
    // for 5, since 40 is a multiple of both.
    for (size_t r = 1; r <= reports.size(); ++r) {
        int type = reports[r - 1].type;
        if (r % 40 == 0)
            EXPECT_EQ(type, CoinTypeTreasureBox) << "reward " << r;
        else if (r % 5 == 0)
            EXPECT_TRUE(type == CoinTypeDiamond || type == CoinTypePearl) << "reward " << r;
        else
            EXPECT_EQ(type, CoinTypeStar) << "reward " << r;
    }
    EXPECT_EQ(b->getFoodsEaten(), 120);
    EXPECT_EQ(b->getRewardsGiven(), 40);
    EXPECT_EQ(b->getBigRewardsGiven(), 8);
}

TEST_F(BrinkleyMeals, InTheSandboxRewardsAreAStarConchesAndAShellZone) {
    auto* b = make<Brinkley>(PET_BRINKLEY_NAME, petState(DirectionLeft, {0, 0, 0, 1}), true);
    b->stopAllActions();
    // The counting is the same as outside the sandbox, only the prizes differ: index 0 is an
    // ordinary reward, index 4 the fifth and index 39 the fortieth, which is the eighth big one.
    auto reports = feedMany(b, 120);
    ASSERT_EQ(reports.size(), 40u);
    EXPECT_EQ(reports[0].what, "star");
    EXPECT_EQ(reports[4].what, "shell");
    EXPECT_TRUE(reports[4].type == ShellTypeBlueConch || reports[4].type == ShellTypeSilverConch);
    EXPECT_EQ(reports[39].what, "shell");
    EXPECT_EQ(reports[39].type, ShellTypeShellZone);
}

// Starting out not hungry lasts no longer than one meal pause. After a meal, a pellet at 1.7 s is
// refused and one at 1.85 s is taken, so a refused pellet does not start the wait again.
TEST_F(BrinkleyMeals, NoSecondPelletWithinOnePointEightSecondsAndNoneWhileFull) {
    auto* b = make<Brinkley>(PET_BRINKLEY_NAME, petState(DirectionLeft, {0, 0, 0, 0}));
    b->stopAllActions();
    EXPECT_FALSE(feed(b)) << "made not hungry";
    step(Brinkley::kMealPause + 0.05);
    EXPECT_TRUE(feed(b));
    step(1.7);
    EXPECT_FALSE(feed(b));
    step(0.15);
    EXPECT_TRUE(feed(b));
}

// The mouth box does not follow the flip: for a pet at (400, 200) it starts at (360, 196)
// whichever way Brinkley faces. Code that aims food at the mouth must ask for the box and not
// mirror it.
TEST_F(BrinkleyMeals, TheMouthBoxStaysOnTheLeftWhenBrinkleyFacesRight) {
    auto* left = make<Brinkley>(PET_BRINKLEY_NAME, petState(DirectionLeft, {0, 0, 0, 1}));
    auto* right = make<Brinkley>(PET_BRINKLEY_NAME, petState(DirectionRight, {0, 0, 0, 1}));
    EXPECT_TRUE(right->isFlippedX());
    EXPECT_EQ(left->getMouthRect().origin, right->getMouthRect().origin);
    EXPECT_EQ(left->getMouthRect().origin, (Vec2{360, 196}));
    EXPECT_EQ(left->getMouthRect().size, (engine::Size{42, 28}));
}

TEST_F(BrinkleyMeals, SteeredItIsPlacedAtOnceAndWhileTurningTheHubMayNotSteerIt) {
    auto* b = make<Brinkley>(PET_BRINKLEY_NAME, petState(DirectionLeft, {0, 0, 0, 1}));
    b->moveTo({500, 200});
    EXPECT_EQ(b->getFishAction(), Brinkley::kFishActionTurning);
    // A false answer tells the hub to leave the pet alone; it turns true once the turn is over.
    EXPECT_FALSE(b->stopCurrentMoveFreedomAction());
    step(playSeconds(PET_BRINKLEY_TURNAROUND, 0.04) + 0.05);
    EXPECT_EQ(b->getFishAction(), Brinkley::kFishActionSwimming);
    EXPECT_TRUE(b->stopCurrentMoveFreedomAction());
    b->setIsSteered(true);
    b->moveTo(b->getPosition() + Vec2{2, 1});
    // Read after the request on purpose: the steered step has not been applied yet, and the next
    // frame carries it out in full, leaving the pet free for another step in the same frame's
    // time.
    Vec2 before = b->getPosition();
    step(kFrame);
    EXPECT_EQ(b->getPosition(), before + (Vec2{2, 1}));
    EXPECT_TRUE(b->getIsFreeToMove());
}

// ---- Niko.

TEST_F(PetTest, NikoOpensOnTheFortiethTickForFiveSecondsAndCountsNeitherOpenNorWithMonsters) {
    Niko* niko = make<Niko>(PET_NIKO_NAME);
    // The ticks come at 0.1 s and then each second, so by 39.05 s there have been 39 (the last at
    // 38.1 s); the 40th follows at 39.1 s.
    stepTo(39.05);
    EXPECT_EQ(niko->getPearlCounter(), 39);
    EXPECT_EQ(effectsEndingWith("nikoopen.wav"), 0);
    // The 5 s that the clam stays open start when the opening animation ends, not at the tick, so
    // its length goes into all the times below.
    double open = playSeconds(PET_NIKO_OPEN_WITH_PEARL, 0.05);
    stepTo(39.1 + open + 0.05);
    EXPECT_TRUE(niko->getIsOpen());
    EXPECT_EQ(effectsEndingWith("nikoopen.wav"), 1);
    stepTo(39.1 + open + 4.9);
    EXPECT_TRUE(niko->getIsOpen());
    EXPECT_EQ(niko->getPearlCounter(), 40) << "no count while open";
    stepTo(39.1 + open + 5.1);
    EXPECT_FALSE(niko->getIsOpen());
    niko->setMonsterExist(true);
    // Longer than the 40 ticks of a whole round, so a count that ran on with monsters there would
    // have opened the clam again.
    step(50);
    EXPECT_EQ(niko->getPearlCounter(), 40);
    EXPECT_FALSE(niko->getIsOpen());
}

TEST_F(PetTest, APearlIsTakenOnceAndTheClamThenClosesWithoutIt) {
    // A saved count of 39 puts the opening on the very first tick, 0.1 s in, which spares the test
    // the long wait.
    Niko* niko = make<Niko>(PET_NIKO_NAME, petState(DirectionLeft, {39}));
    harness.tap(400, 200);
    EXPECT_EQ(delegate.count("pearl"), 0) << "a closed clam has no pearl to take";
    step(0.1 + playSeconds(PET_NIKO_OPEN_WITH_PEARL, 0.05) + 0.1);
    ASSERT_TRUE(niko->getIsOpen());
    harness.tap(470, 200);
    EXPECT_EQ(delegate.count("pearl"), 0) << "outside the clam";
    harness.tap(400, 200);
    // The clam is still open at this second tap, so only the pearl already being taken can refuse
    // it.
    harness.tap(400, 200);
    EXPECT_EQ(delegate.count("pearl"), 1);
    EXPECT_TRUE(niko->getIsPearlTaken());
    step(5);
    EXPECT_FALSE(niko->getIsOpen());
    // The frame on show carries the name of its animation, which tells the closing without a pearl
    // from the one with it.
    EXPECT_NE(niko->displayFrameName().find(PET_NIKO_CLOSE_NO_PEARL), std::string::npos);
}

// ---- The registry, walked.

class EveryPetKind : public PetTest, public ::testing::WithParamInterface<std::string> {};

// Takes each registered kind through ten seconds of mixed requests. Hardly anything is checked on
// the way; the point is that no order of moves, touches, visits, pause and hit breaks a pet, and
// that nothing still holds it once it has left.
TEST_P(EveryPetKind, SwimsIsTouchedPausedAndKilledForSixHundredFramesThenLeavesCleanly) {
    // The same four values go to all kinds, whatever number of them a kind keeps, so a pet has to
    // cope with a list not made for it.
    BasePet* pet = make(GetParam(), petState(DirectionRight, {1, 2, 3, 1}));
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->getPetName(), GetParam());
    pet->enableTouch();
    // Holds no reference of its own, so at the end it is empty only if the pet was really freed.
    engine::Weak<BasePet> handle(pet);
    auto& random = engine::Random::instance();
    for (int frame = 0; frame < 600; ++frame) {
        Vec2 somewhere = pet->getRandomPosition(90, 90);
        // These are separate ifs, not a chain, because one pet can match several: Angie is also a
        // swimmer and so gets a free move and a steered one in the same frame.
        if (auto* swimmer = dynamic_cast<SwimmingPet*>(pet))
            swimmer->moveFreedom(somewhere);
        if (auto* snail = dynamic_cast<Snail*>(pet))
            snail->moveTo({somewhere.x, 40}, frame % 90 != 0);
        if (auto* clyde = dynamic_cast<Clyde*>(pet))
            frame % 100 < 50 ? clyde->moveToCoin(somewhere) : clyde->moveFreedom(somewhere);
        if (auto* brinkley = dynamic_cast<Brinkley*>(pet))
            brinkley->moveTo(somewhere);
        if (auto* nimbus = dynamic_cast<Nimbus*>(pet)) {
            nimbus->moveTo({somewhere.x, 42});
            nimbus->checkThrowUpRegionAndThrowIfCan(somewhere);
        }
        if (auto* rhubarb = dynamic_cast<Rhubarb*>(pet)) {
            rhubarb->moveTo({somewhere.x, 47});
            rhubarb->checkDriveableRegionAndDriveIfCan(somewhere);
        }
        if (auto* angie = dynamic_cast<Angie*>(pet)) {
            // Steered for the first 100 of each 200 frames, and then only if the pet agrees to be
            // stopped. In the other half the left side is false, so the pet is not even asked to
            // stop.
            angie->setIsSteeredByHub(frame % 200 < 100 && angie->stopCurrentMoveFreedomAction());
            angie->moveTo(somewhere);
        }
        if (auto* wadsworth = dynamic_cast<Wadsworth*>(pet))
            frame % 60 < 30 ? wadsworth->openMouth() : wadsworth->closeMouth();
        if (auto* gumbo = dynamic_cast<Gumbo*>(pet); gumbo && frame % 70 == 0)
            gumbo->setState(gumbo->getState() == PetGumboStateNormal ? PetGumboStateLighting
                                                                     : PetGumboStateNormal);
        if (frame % 40 == 0)
            harness.tap(pet->getPositionX() + float(random.next() % 60) - 30, pet->getPositionY());
        // Switches the visit on or off at frames 100, 250, 400 and 550, so the pause and the hit
        // fall on both sides of a switch.
        if (frame % 150 == 100)
            pet->setMonsterExist(!pet->getMonsterExist());
        if (frame == 300) {
            // Here the cloud and the bar are started on a pet that is already paused, the reverse
            // of the order in the pause test above; it resumes a second later.
            pet->pause();
            pet->showPetPresdoShapeShiftingCouldAnimted();
            pet->startPrestoChangeProgressAnimated(50);
        }
        if (frame == 360)
            pet->resume();
        if (frame == 500)
            pet->petHitByPetWalterFist();
        harness.stepFrames(1);
    }
    // Saved while the pet is still alive and in the scene, since killing it comes next.
    PetState saved = PetCreater::save(*pet);
    EXPECT_EQ(saved.position, pet->getPosition());
    pet->killedByMonster();
    harness.stepFrames(10);
    pet->removeFromParent();
    // One more frame lets the release pool empty; after it, any action, timer or touch listener
    // still holding the pet would keep the handle filled.
    harness.stepFrames(1);
    EXPECT_FALSE(handle);
}

// The cases are read from the registry itself, so a new row is covered without a change here. Its
// name becomes part of a test name and so must be unique and hold no spaces or signs.
INSTANTIATE_TEST_SUITE_P(Registry, EveryPetKind, ::testing::ValuesIn([] {
                             std::vector<std::string> names;
                             for (const PetCreater::Row& row : PetCreater::rows())
                                 names.push_back(row.name);
                             return names;
                         }()),
                         [](const auto& info) { return info.param; });

// The count is fixed on purpose: adding or removing a pet has to be repeated here, while the walk
// above follows the registry by itself. The names tried include the empty one, and nothing may be
// made for them.
TEST_F(PetTest, TheRegistryHoldsTheBuiltPetsAndMakesNothingForOtherNames) {
    std::vector<std::string> names;
    for (const PetCreater::Row& row : PetCreater::rows())
        names.push_back(row.name);
    EXPECT_EQ(names.size(), 24u);
    for (const char* name : {"", "Nobody", "presdo", "walter"})
        EXPECT_EQ(PetCreater::create(name, {}), nullptr) << name;
}

// The values follow the order in which that kind saves them, and the list is empty for kinds that
// keep only place and direction.
struct StateCase {
    const char* name;
    Direction direction;
    std::vector<int> values;
};

class PetStates : public PetTest, public ::testing::WithParamInterface<StateCase> {};

// No frame runs between making and saving, so no tick can change a counter. The coordinates have
// exact float forms (halves and quarters), which allows comparing them for equality.
TEST_P(PetStates, WhatAPetIsMadeFromIsWhatItSavesBack) {
    const StateCase& c = GetParam();
    BasePet* pet = make(c.name, petState(c.direction, c.values));
    ASSERT_NE(pet, nullptr);
    pet->setPosition(123.5f, 77.25f);
    PetState saved = PetCreater::save(*pet);
    EXPECT_EQ(saved.position, (Vec2{123.5f, 77.25f}));
    EXPECT_EQ(saved.direction, c.direction);
    EXPECT_EQ(saved.values, c.values);
}

// Brinkley's values agree with its reward rule: 31 pellets make 10 rewards, and 10 rewards make 2
// big ones. The last value is its hunger.
INSTANTIATE_TEST_SUITE_P(Kinds, PetStates,
                         ::testing::Values(StateCase{PET_SNAIL_NAME, DirectionRight, {}},
                                           StateCase{PET_NIKO_NAME, DirectionLeft, {17}},
                                           StateCase{PET_CLYDE_NAME, DirectionLeft, {}},
                                           StateCase{PET_VERT_NAME, DirectionRight, {4}},
                                           StateCase{PET_SEYMOUR_NAME, DirectionRight, {}},
                                           StateCase{PET_SHRAPNEL_NAME, DirectionLeft, {12}},
                                           StateCase{PET_PRESDO_NAME, DirectionRight, {}},
                                           StateCase{PET_BRINKLEY_NAME, DirectionRight, {31, 10, 2, 0}},
                                           StateCase{PET_NOSTRADAMUS_NAME, DirectionLeft, {6}},
                                           StateCase{PET_ITCHY_NAME, DirectionRight, {}},
                                           StateCase{PET_GASH_NAME, DirectionRight, {1, 57, 1}},
                                           StateCase{PET_RUFUS_NAME, DirectionLeft, {}},
                                           StateCase{PET_STANLEY_NAME, DirectionRight, {}},
                                           StateCase{PET_WALTER_NAME, DirectionLeft, {WalterStateAsleep, 14}},
                                           StateCase{PET_AMP_NAME, DirectionRight, {FlashLevel2, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The pets that feed, work the floor and guard the fish.

INSTANTIATE_TEST_SUITE_P(Helpers, PetStates,
                         ::testing::Values(StateCase{PET_ZORF_NAME, DirectionRight, {13}},
                                           StateCase{PET_MERYL_NAME, DirectionLeft, {40}},
                                           StateCase{PET_PREGO_NAME, DirectionRight, {PregoAtionTurned, 44}},
                                           StateCase{PET_NIMBUS_NAME, DirectionRight, {}},
                                           StateCase{PET_RHUBARB_NAME, DirectionLeft, {}},
                                           StateCase{PET_WADSWORTH_NAME, DirectionRight, {}},
                                           StateCase{PET_GUMBO_NAME, DirectionLeft, {PetGumboStateLighting}},
                                           StateCase{PET_ANGIE_NAME, DirectionRight, {}},
                                           StateCase{PET_BLIP_NAME, DirectionLeft, {1}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Meryl's first tick is at 0.02 s; a song reports when it starts. Prego's first at 0.22 s; a birth
// reports after the birth animation (10 frames of 0.1 s).
INSTANTIATE_TEST_SUITE_P(
    Helpers, PetTimers,
    ::testing::Values(
        TimerCase{PET_MERYL_NAME, {0}, false, Meryl::kTimerKey, "song", 31.02, 63.02},
        TimerCase{PET_MERYL_NAME, {100}, true, Meryl::kTimerKey, "song", 19.02, 139.02},
        TimerCase{
            PET_PREGO_NAME, {PregoAtionMoving, 0}, false, Prego::kBirthTimerKey, "birth", 31.22, 61.22}),
    [](const auto& info) {
        // Takes the last value, not the first as in the other list, because Prego saves its action
        // first and its count last.
        return std::string(info.param.name) + (info.param.sandbox ? "Sandbox" : "") +
               std::to_string(info.param.values.back());
    });

TEST_F(PetTest, ZorfSpitsOnThePeriodOfTheEatersCountedAtEachTickAndNotAtAllDuringAVisit) {
    // Tick n comes at n - 0.9 s, so the stages spit on ticks 4, 8, 10, 14, 21, 30 and 40. With
    // eleven eaters these are multiples of 4 and with three multiples of 7: one running count is
    // kept, and a change in the number of eaters does not restart it.
    Zorf* zorf = make<Zorf>(PET_ZORF_NAME, petState(DirectionLeft, {0}));
    // The pellet leaves 0.32 s after its tick (0.1 s, then every second); a turn may add up to 0.46 s.
    struct Stage {
        int eaters;
        double pelletTick; // seconds of the tick that spits
    };
    for (Stage st : {Stage{11, 3.1}, Stage{11, 7.1}, Stage{10, 9.1}, Stage{3, 13.1}, Stage{3, 20.1},
                     Stage{2, 29.1}, Stage{0, 39.1}}) {
        zorf->setCurrentEatNormalFoodTypeFishCount(st.eaters);
        delegate.reports.clear();
        // The pellet may come up to 0.78 s after its tick (0.32 s plus a turn of 0.46 s), and the
        // next tick is a whole second off, so 0.85 s catches the one without reaching the other.
        stepTo(st.pelletTick + 0.85);
        std::vector<double> at = delegate.seconds("pellet");
        ASSERT_EQ(at.size(), 1u) << st.eaters << " eaters, tick at " << st.pelletTick;
        // Only the early side is bounded, since a turn may delay the pellet by an unknown part of
        // its length.
        EXPECT_GE(at[0], st.pelletTick + 0.32 - kFrame);
    }
    EXPECT_EQ(zorf->getFeedTicks(), 40);

    delegate.reports.clear();
    zorf->setMonsterExist(true);
    Vec2 stood = zorf->getPosition();
    step(30);
    EXPECT_EQ(zorf->getFeedTicks(), 40) << "no count during a visit";
    EXPECT_EQ(zorf->getPosition(), stood) << "and no move";
    EXPECT_EQ(delegate.count("pellet"), 0);
}

// The mouth is 30 points to the side Zorf faces and 20 points up, so a pellet measured before the
// turn would come from the wrong place.
TEST_F(PetTest, APelletDueInATurnComesOnceAfterItFromTheMouthOfTheSideZorfFaces) {
    struct Case {
        Direction facing;
        Vec2 mouth; // a 80 x 60 Zorf at (400, 200)
    };
    for (Case c : {Case{DirectionLeft, {370, 220}}, Case{DirectionRight, {430, 220}}}) {
        delegate.reports.clear();
        Zorf* zorf = make<Zorf>(PET_ZORF_NAME, petState(c.facing, {0}));
        zorf->unscheduleAllCallbacks();
        // The state is set by hand with no animation behind it, so the turn lasts exactly until
        // the test ends it.
        zorf->setTheActionState(ActionStatusTurning);
        zorf->startFeedingAnimation();
        step(0.1);
        // A second try during the turn restarts the 0.15 s wait. At 0.2 s, only 0.1 s after it,
        // Zorf is still swimming although the first try's wait would be over; at 0.3 s it feeds.
        zorf->startFeedingAnimation();
        EXPECT_EQ(zorf->getTheActionState(), ActionStatusTurning);
        zorf->setTheActionState(ActionStatusSwimming);
        step(0.1);
        EXPECT_EQ(zorf->getTheActionState(), ActionStatusSwimming);
        step(0.1);
        EXPECT_EQ(zorf->getTheActionState(), ActionStatusFeeding) << "0.15 s after the last try";
        // Asked again while it already feeds; the single pellet below shows that this adds none.
        zorf->startFeedingAnimation();
        step(1.0);
        ASSERT_EQ(delegate.count("pellet"), 1) << "once";
        EXPECT_EQ(delegate.reports[0].at, c.mouth);
        EXPECT_EQ(zorf->getTheActionState(), ActionStatusSwimming);
        zorf->removeFromParent();
    }
}

TEST_F(PetTest, MerylSingsASecondLateInATurnAndAPauseKeepsItsCount) {
    struct Case {
        bool turning;
        double song;
    };
    for (Case c : {Case{false, 0.02}, Case{true, 1.02}}) {
        delegate.reports.clear();
        double start = delegate.now;
        // The saved 31 makes the first tick, at 0.02 s, the 32nd, on which the song is due. In a
        // turn it is put off by a second, to 1.02 s.
        Meryl* meryl = make<Meryl>(PET_MERYL_NAME, petState(DirectionLeft, {31}));
        if (c.turning)
            meryl->setTheActionState(ActionStatusTurning);
        step(1.5);
        std::vector<double> at = delegate.seconds("song");
        ASSERT_EQ(at.size(), 1u) << "turning " << c.turning;
        EXPECT_NEAR(at[0] - start, c.song, kFrame + 1e-6) << "turning " << c.turning;
        meryl->removeFromParent();
    }

    delegate.reports.clear();
    double start = delegate.now;
    Meryl* meryl = make<Meryl>(PET_MERYL_NAME, petState(DirectionLeft, {0}));
    step(19.5);
    EXPECT_EQ(meryl->getSingTicks(), 20);
    // Pausing takes the timer off the schedule altogether but keeps the 20 ticks counted so far,
    // so the 10 s that follow add nothing.
    meryl->pause();
    EXPECT_FALSE(meryl->isScheduled(Meryl::kTimerKey));
    step(10);
    meryl->resume();
    double resumed = delegate.now;
    step(12.5);
    std::vector<double> at = delegate.seconds("song");
    ASSERT_EQ(at.size(), 1u);
    // The resume starts the timer afresh with its first tick after 0.02 s. From 20 to 32 takes 12
    // ticks, so the last one comes 0.02 + 11 s later.
    EXPECT_NEAR(at[0] - resumed, 11.02, kFrame + 1e-6) << "the 12th tick after the resume";
    EXPECT_GT(at[0] - start, 40);
}

TEST_F(PetTest, ASongPutOffByATurnStillComesWhenAFreeMoveTurnsMerylRightMeanwhile) {
    Meryl* meryl = make<Meryl>(PET_MERYL_NAME, petState(DirectionLeft, {31}));
    meryl->setTheActionState(ActionStatusTurning);
    step(0.1); // the 32nd tick comes during the turn: the song waits a second
    ASSERT_EQ(delegate.count("song"), 0);
    meryl->setTheActionState(ActionStatusSwimming);
    scriptRandom({1});
    meryl->moveFreedom({600, 200});
    ASSERT_EQ(meryl->getDirection(), DirectionRight);
    // This reaches 1.1 s, past the delayed song at 1.02 s. The free move has started a turn in the
    // meantime, so the wait must not be among the things that a turn stops.
    step(1.0);
    EXPECT_EQ(delegate.count("song"), 1) << "the turn plays beside the waiting song";
}

TEST_F(PetTest, PregoBeginsItsBirthOnThe31stQuietTickAndARestoredBirthPlaysAgain) {
    Prego* prego = make<Prego>(PET_PREGO_NAME, petState(DirectionLeft, {PregoAtionMoving, 0}));
    // The first tick is at 0.22 s, so the 30th comes at 29.22 s and the 31st at 30.22 s, between
    // the two samples. The birth animation takes 1 s, hence the report by 31.3 s.
    stepTo(30.2);
    EXPECT_NE(prego->getPregoAction(), PregoAtionGivingBirth);
    EXPECT_EQ(prego->getBirthTicks(), 30);
    stepTo(30.25);
    EXPECT_EQ(prego->getPregoAction(), PregoAtionGivingBirth);
    stepTo(31.3);
    ASSERT_EQ(delegate.count("birth"), 1);
    EXPECT_EQ(delegate.reports.back().at, prego->getPosition()) << "born where Prego is";

    // The first Prego stays in the scene, but its next birth is about 30 s away, so a birth in the
    // next 1.25 s can only be the restored one's.
    delegate.reports.clear();
    double start = delegate.now;
    PetState mid = petState(DirectionRight, {PregoAtionGivingBirth, 45});
    mid.position = {300, 250};
    Prego* restored = make<Prego>(PET_PREGO_NAME, mid);
    restored->setPosition(300, 250);
    step(0.25);
    EXPECT_TRUE(restored->isFlippedX()) << "heading right";
    EXPECT_EQ(restored->getPregoAction(), PregoAtionGivingBirth);
    step(1.0);
    std::vector<double> at = delegate.seconds("birth");
    ASSERT_EQ(at.size(), 1u);
    // The restored birth begins about 0.2 s after the pet is made and plays its full second again,
    // whatever part of it had gone by when it was saved.
    EXPECT_NEAR(at[0] - start, 1.2, kFrame + 1e-6);
}

TEST_F(PetTest, PregosNextTargetLiesInTheTankFromAnyPlaceEvenOutsideIt) {
    Prego* prego = make<Prego>(PET_PREGO_NAME, petState(DirectionLeft, {PregoAtionMoving, 0}));
    const engine::Size visible = prego->getVisibleSize();
    // Tries places on both edges, a hair inside them and well outside, where the room on one side
    // is zero or negative. The targets are drawn at random, so each place is tried 20 times.
    for (float x :
         {-40.0f, 0.0f, 0.5f, 1.0f, 300.0f, visible.width - 1, visible.width, visible.width + 500}) {
        for (int draw = 0; draw < 20; ++draw) {
            for (Vec2 target : {prego->leftTarget(x), prego->rightTarget(x)}) {
                EXPECT_TRUE(std::isfinite(target.x) && std::isfinite(target.y)) << x;
                EXPECT_GE(target.x, 0) << x;
                EXPECT_LE(target.x, visible.width) << x;
                EXPECT_GE(target.y, 0) << x;
                // The upper limit leaves out the menu strip, so no target lies behind it.
                EXPECT_LE(target.y, visible.height - TOP_MENU_HEIGHT) << x;
            }
        }
    }
    prego->setPosition(0, 200);
    // Makes the real move from the very edge, where there is no way left to go.
    prego->moveToLeft(0);
    step(10);
    EXPECT_GE(prego->getPositionX(), 0);
    EXPECT_LE(prego->getPositionX(), visible.width);
}

TEST_F(PetTest, NimbusThrowsForATargetInItsColumnOnceInAThirdOfASecond) {
    Nimbus* nimbus = make<Nimbus>(PET_NIMBUS_NAME, petState(DirectionLeft));
    nimbus->setPosition(400, 42); // its box spans x 360..440
    struct Case {
        Vec2 target;
        int throws;
    };
    // The cases bracket the throwing zone. Sideways it reaches 14 points past the box (454 and 346
    // count) but not 16 (456 does not). For the height, 30 and 100 are accepted while 27 and 111
    // are refused.
    for (Case c : {Case{{454, 30}, 1}, Case{{454, 27}, 0}, Case{{456, 30}, 0}, Case{{346, 100}, 1},
                   Case{{400, 111}, 0}}) {
        delegate.reports.clear();
        nimbus->checkThrowUpRegionAndThrowIfCan(c.target);
        EXPECT_EQ(delegate.count("throw"), c.throws) << c.target.x << ", " << c.target.y;
        // Lets the throw end, since a target offered during it is refused and the next case would
        // fail for the wrong reason.
        step(0.4);
    }
    delegate.reports.clear();
    nimbus->checkThrowUpRegionAndThrowIfCan({400, 40});
    step(0.3);
    EXPECT_TRUE(nimbus->getIsThrowing());
    EXPECT_FALSE(nimbus->stopCurrentMoveFreedomAction()) << "left alone while it throws";
    nimbus->checkThrowUpRegionAndThrowIfCan({410, 50});
    EXPECT_EQ(delegate.count("throw"), 1);
    step(0.1);
    // The same target was refused at 0.3 s and is accepted at 0.4 s, which puts the end of a throw
    // between the two.
    nimbus->checkThrowUpRegionAndThrowIfCan({410, 50});
    EXPECT_EQ(delegate.count("throw"), 2);
}

TEST_F(PetTest, RhubarbDrivesForAFishUpTo150PointsAboveTheFloorAndOnlyOnceADrive) {
    Rhubarb* rhubarb = make<Rhubarb>(PET_RHUBARB_NAME);
    rhubarb->setPosition(400, 47);
    // The limit is on the fish's own y: 151 is too high and 149 is not. Rhubarb is right below in
    // both calls, so only the height decides.
    rhubarb->checkDriveableRegionAndDriveIfCan({400, 151});
    EXPECT_EQ(delegate.count("drive"), 0);
    rhubarb->checkDriveableRegionAndDriveIfCan({400, 149});
    EXPECT_EQ(delegate.count("drive"), 1);
    EXPECT_TRUE(rhubarb->getIsDriving());
    EXPECT_FALSE(rhubarb->stopCurrentMoveFreedomAction());
    // This fish is well within reach, so the unchanged count comes from the drive still running.
    rhubarb->checkDriveableRegionAndDriveIfCan({400, 100});
    EXPECT_EQ(delegate.count("drive"), 1);
    step(playSeconds(PET_RHUBARB_DRIVING, 0.08) + 0.05);
    EXPECT_FALSE(rhubarb->getIsDriving());
    rhubarb->checkDriveableRegionAndDriveIfCan({400, 100});
    EXPECT_EQ(delegate.count("drive"), 2);
}

TEST_F(PetTest, AfterAShapeChangeTheFloorPetsSinkAtTheirSpeedAndTakeNoRequestBeforeLanding) {
    struct Case {
        const char* name;
        // The time is the way down over the speed: from 300 to 42 is 258 points at 150 a second,
        // or 1.72 s, and from 300 to 47 is 253 points at 170, or about 1.49 s.
        float floor, seconds; // from y 300
    };
    for (Case c : {Case{PET_NIMBUS_NAME, 42, 258.0f / 150}, Case{PET_RHUBARB_NAME, 47, 253.0f / 170}}) {
        delegate.reports.clear();
        BasePet* pet = make(c.name, petState(DirectionLeft));
        pet->setPosition(400, 300);
        auto* nimbus = dynamic_cast<Nimbus*>(pet);
        auto* rhubarb = dynamic_cast<Rhubarb*>(pet);
        nimbus ? nimbus->fallToBottomWhileFromPrestoChange() : rhubarb->fallToBottomWhileFromPrestoChange();
        step(c.seconds - 0.1);
        EXPECT_GT(pet->getPositionY(), c.floor) << c.name;
        EXPECT_FALSE(nimbus ? nimbus->stopCurrentMoveFreedomAction()
                            : rhubarb->stopCurrentMoveFreedomAction());
        // The requests use the pet's own column, where they would be granted after landing, so
        // only the fall can be the reason for turning them down.
        Vec2 p = pet->getPosition();
        if (nimbus) {
            nimbus->moveTo({100, 42});
            nimbus->checkThrowUpRegionAndThrowIfCan({p.x, 40});
        } else {
            rhubarb->moveTo({100, 47});
            rhubarb->checkDriveableRegionAndDriveIfCan({p.x, 100});
        }
        EXPECT_EQ(delegate.reports.size(), 0u) << c.name;
        step(0.15);
        // An x still at 400 shows that the move toward 100 asked for on the way down was dropped
        // and not kept for later.
        EXPECT_EQ(pet->getPosition(), (Vec2{400, c.floor})) << c.name << " sank straight down";
        EXPECT_TRUE(nimbus ? nimbus->getIsFreeToMove() : rhubarb->getIsFreeToMove());
        pet->removeFromParent();
    }
}

// The distance is zero, so there is nothing to swim. The pet must not be marked busy even for the
// frame of the call, steered or free.
TEST_F(PetTest, AStepToWhereAFloorPetOrAngieAlreadyIsIsNoStep) {
    for (const char* name : {PET_NIMBUS_NAME, PET_RHUBARB_NAME, PET_ANGIE_NAME}) {
        BasePet* pet = make(name, petState(DirectionLeft));
        for (bool steered : {true, false}) {
            if (auto* n = dynamic_cast<Nimbus*>(pet)) {
                n->setIsSteeredByHub(steered);
                n->moveTo(pet->getPosition());
                EXPECT_TRUE(n->getIsFreeToMove()) << name;
            } else if (auto* r = dynamic_cast<Rhubarb*>(pet)) {
                r->setIsSteeredByHub(steered);
                r->moveTo(pet->getPosition());
                EXPECT_TRUE(r->getIsFreeToMove()) << name;
            } else if (auto* a = dynamic_cast<Angie*>(pet)) {
                a->setIsSteeredByHub(steered);
                scriptRandom({0, 0});
                a->moveTo(pet->getPosition());
                EXPECT_TRUE(a->getIsFreeToMove()) << name;
            }
            step(0.1);
            EXPECT_EQ(pet->getPosition(), (Vec2{400, 200})) << name << (steered ? " steered" : " free");
        }
        pet->removeFromParent();
    }
}

class HelperGuppies : public PetTest {
  protected:
    // Adds the guppy to the scene and returns a plain pointer. The scene is then its keeper, so
    // taking it out frees it unless something else holds a reference.
    GubiFish* guppy(GubiFishType type, Vec2 at = {300, 200}) {
        GubiFishSetup setup;
        setup.position = at;
        setup.type = type;
        GubiFish* fish = GubiFish::createWithSetup(setup);
        scene->addChild(fish, 15);
        return fish;
    }
};

TEST_F(HelperGuppies, WadsworthOpensOnceHoldsLiveGuppiesAndLetsThemOutWhereItIs) {
    Wadsworth* wadsworth = make<Wadsworth>(PET_WADSWORTH_NAME, petState(DirectionLeft));
    wadsworth->unscheduleAllCallbacks();
    wadsworth->openMouth();
    EXPECT_EQ(wadsworth->getTheActionState(), ActionStatusOpeningMouth);
    EXPECT_FALSE(wadsworth->getIsMouthClosed());
    // Asked during the opening, so it has to be refused and not queued: the state is still open
    // right after, and swimming once the animation ends.
    wadsworth->closeMouth();
    EXPECT_FALSE(wadsworth->getIsMouthClosed()) << "a close asked while opening is dropped";
    step(playSeconds(PET_WADSWORTH_OPENMOUTH, 0.03) + 0.05);
    EXPECT_EQ(wadsworth->getTheActionState(), ActionStatusSwimming);

    GubiFish* small = guppy(GubiFishTypeSmall);
    GubiFish* medium = guppy(GubiFishTypeMedium);
    GubiFish* dead = guppy(GubiFishTypeSmall);
    dead->setDeadAndDropAnimated();
    GubiFish* gone = guppy(GubiFishTypeSmall);
    gone->setIsFishDeadAndCanRemove(true);
    // Five requests leave two guppies: the one dropping dead and the one marked for removal are
    // refused, and the second request for the small one adds nothing.
    for (GubiFish* fish : {small, medium, dead, gone, small})
        wadsworth->suckTheGubiFish(fish);
    EXPECT_EQ(wadsworth->getSuckedGubiFishes().size(), 2u) << "each live guppy once";
    EXPECT_TRUE(small->getIsSuckByPetWadsworth());
    step(1.0);
    EXPECT_FALSE(small->isVisible()) << "inside the mouth";

    // A restart took one away meanwhile: it is only let go.
    engine::Weak<GubiFish> left(medium);
    // Wadsworth's own reference keeps this guppy alive outside the scene, so letting the guppies
    // out must cope with one that has no parent and then drop that reference.
    medium->removeFromParent();
    wadsworth->setPosition(500, 250);
    wadsworth->relaseAllSuckedGubiFishes();
    EXPECT_TRUE(wadsworth->getSuckedGubiFishes().empty());
    EXPECT_FALSE(small->getIsSuckByPetWadsworth());
    // The guppies come out where Wadsworth is now, not where they were taken in; the place is read
    // from the fish's sprite.
    EXPECT_EQ(small->getFishSprite()->getPosition(), (Vec2{500, 250}));
    EXPECT_TRUE(small->isVisible());
    harness.stepFrames(2);
    EXPECT_FALSE(left) << "the reference was dropped";
}

TEST_F(PetTest, GumboChangesStateAfterATurnAndLitRunsFastWithoutItsTimer) {
    Gumbo* gumbo = make<Gumbo>(PET_GUMBO_NAME, petState(DirectionLeft, {PetGumboStateNormal}));
    EXPECT_TRUE(gumbo->isScheduled(Gumbo::kTimerKey));
    EXPECT_EQ(gumbo->getContentSize(), (engine::Size{80, 80}));
    // Takes away the timer checked above, so that Gumbo makes no move the test did not ask for.
    gumbo->unscheduleAllCallbacks();
    scriptRandom({1});
    gumbo->moveTo({450, 200}); // behind it: a turn first
    ASSERT_EQ(gumbo->getTheActionState(), ActionStatusTurning);
    // Asked twice during the turn. The change waits under one key, so the second request must not
    // leave another one waiting after the first is done.
    gumbo->setState(PetGumboStateLighting);
    gumbo->setState(PetGumboStateLighting);
    EXPECT_EQ(gumbo->getState(), PetGumboStateNormal);
    double turn = playSeconds(PET_GUMBO_NORMAL_TURNAROUND, 0.06);
    // The waiting change looks again after 0.1 s steps, so it may come that long after the turn;
    // two frames are added for rounding.
    step(turn + 0.1 + 2 * kFrame);
    EXPECT_EQ(gumbo->getState(), PetGumboStateLighting) << "within 0.1 s after the turn";
    EXPECT_FALSE(gumbo->isScheduled(Gumbo::kTimerKey));
    EXPECT_FALSE(gumbo->isScheduled(Gumbo::kStateLaterKey)) << "asked twice, changed once";

    Vec2 from = gumbo->getPosition();
    // Covers 260 points: still under way after 0.9 s and done after 1.05 s, which fits a lit speed
    // of 260 points a second.
    gumbo->moveTo({from.x + 260, from.y}); // it faces right now: no turn, every call moves
    step(0.9);
    EXPECT_FALSE(gumbo->getIsFreeToMove());
    step(0.15);
    EXPECT_TRUE(gumbo->getIsFreeToMove());
    EXPECT_EQ(gumbo->getPosition(), (Vec2{from.x + 260, from.y}));

    // Not turning now, so the change is made at once, and the normal state brings back the timer
    // that the lit state does without.
    gumbo->setState(PetGumboStateNormal);
    EXPECT_TRUE(gumbo->isScheduled(Gumbo::kTimerKey));
}

TEST_F(HelperGuppies, AngieRevivesAFishStillVisibleEnoughAndIsDrawnInFrontOfItForAMoment) {
    Angie* angie = make<Angie>(PET_ANGIE_NAME, petState(DirectionLeft));
    ASSERT_NE(angie->getAura(), nullptr);
    EXPECT_NE(angie->getAura()->getTexture(), engine::TextureCache::instance().getPlaceholder())
        << "the halo's picture is in the data pack";
    GubiFish* fish = guppy(GubiFishTypeSmall, {400, 200});
    // Not the usual order, so that the 22 expected of Angie must come from this fish: two above
    // it.
    fish->setLocalZOrder(20);
    struct Case {
        uint8_t opacity;
        int revives;
    };
    // The limit lies between 49 and 50: a fish fainter than that is past saving. Angie stands on
    // the fish, so distance plays no part here.
    for (Case c : {Case{40, 0}, Case{49, 0}, Case{50, 1}, Case{60, 1}}) {
        delegate.reports.clear();
        fish->getFishSprite()->setOpacity(c.opacity);
        angie->checkReviveRegionAndReviveIfCan(fish);
        EXPECT_EQ(delegate.count("revive"), c.revives) << int(c.opacity);
    }
    EXPECT_EQ(angie->getLocalZOrder(), 22);
    step(0.5);
    EXPECT_EQ(angie->getLocalZOrder(), 22);
    // Angie is still in front at 0.5 s and back at her usual order by 0.6 s.
    step(0.1);
    EXPECT_EQ(angie->getLocalZOrder(), Middle_Z_Order);

    delegate.reports.clear();
    // Fully opaque, so the 200 points between them are the only reason left to refuse.
    fish->getFishSprite()->setOpacity(255);
    angie->setPosition(400 + 200, 200);
    angie->checkReviveRegionAndReviveIfCan(fish);
    EXPECT_EQ(delegate.count("revive"), 0) << "out of reach";
}

TEST_F(PetTest, BlipSendsItsSonarOnceFiveSecondsAfterItComesAndNeverWhenTheRecordSaysSent) {
    struct Case {
        int sent;
        int sonars;
    };
    for (Case c : {Case{0, 1}, Case{1, 0}}) {
        delegate.reports.clear();
        double start = delegate.now;
        Blip* blip = make<Blip>(PET_BLIP_NAME, petState(DirectionLeft, {c.sent}));
        step(4.9);
        EXPECT_EQ(delegate.count("sonar"), 0);
        // Runs to nearly 25 s, far past the 5 s mark, so a sonar sent again and again would break
        // the count of one.
        step(20);
        std::vector<double> at = delegate.seconds("sonar");
        ASSERT_EQ(int(at.size()), c.sonars) << "sent " << c.sent;
        if (c.sonars) {
            EXPECT_NEAR(at[0] - start, 5.0, kFrame + 1e-6);
        }
        EXPECT_TRUE(blip->getHasSentSonar());
        // Both cases end with a saved 1, and the second case shows what that leads to: a pet
        // restored from it sends no sonar again.
        EXPECT_EQ(PetCreater::save(*blip).values, std::vector<int>{1});
        blip->removeFromParent();
    }
}
