// The pets with a weapon of their own: Stanley's two forms, Walter's spring fist and sleep, Amp's charge.

#include "game/creatures/PetTestSupport.h"

#include "game/creatures/delegates/AmpDelegate.h"
#include "game/creatures/pets/Amp.h"
#include "game/creatures/pets/Stanley.h"
#include "game/creatures/pets/Walter.h"
#include "game/foundation/NameConstants.h"

#include "engine/director/Director.h"
#include "engine/director/EventDispatcher.h"

using engine::Vec2;

namespace {

// Runs each pet through its states by stepping time in small amounts and checking the state, form,
// sprites and sounds just before and just after a change is due. Pets are built from a saved
// state, so a test can start one half charged, asleep or with damaged values. Where a pet's choice
// depends on chance, the random values are scripted first. Waiting goes through a bounded helper
// that returns the time it took, and tests that use several pets in a row remove each one before
// making the next.
constexpr double kFrame = 1.0 / 60;

// Counts how often Amp asks for a discharge, so a test can tell one from none or two.
class Discharges : public AmpDelegate {
  public:
    void petAmpDischargeToTank() override { ++count; }
    int count = 0;
};

} // namespace

class ArmedPets : public PetTest {
  protected:
    // Steps frame by frame until the pet's state is `state` (at most `limit` seconds); the seconds taken.
    template <class Pet> double stepUntil(Pet* pet, ActionStatus state, double limit = 3) {
        // The result is a whole number of frames, so callers allow one frame of slack. Reaching
        // the limit is not reported as a failure; a caller that depends on the state has to check
        // it afterwards.
        double waited = 0;
        while (pet->getTheActionState() != state && waited < limit) {
            step(kFrame);
            waited += kFrame;
        }
        return waited;
    }
    Discharges discharges;
};

// ---- Stanley.

TEST_F(ArmedPets, StanleyPlaysOneChangeForTwoArrivalsAndFiresOnlyInItsAttackingFormWhenFree) {
    auto* stanley = make<Stanley>(PET_STANLEY_NAME, petState(DirectionLeft));
    ASSERT_NE(stanley, nullptr);
    EXPECT_FALSE(stanley->getIsAttackingForm()) << "always made normal";
    EXPECT_FALSE(stanley->isCanStartRunFireAction()) << "normal form";
    stanley->setMonsterExist(true);
    // The second arrival comes while the first change is playing and must not queue another.
    stanley->setMonsterExist(true);
    EXPECT_EQ(stanley->getTheActionState(), ActionStatusChangingToAttack);
    EXPECT_FALSE(stanley->isCanStartRunFireAction()) << "while changing";
    double change = playSeconds(PET_STANLEY_TURN_TO_ATTACK, 0.03);
    // Stops two frames before the change should end, then steps four, landing two frames past it.
    // A second change in a row would still be playing at that point.
    step(change - 2 * kFrame);
    EXPECT_EQ(stanley->getTheActionState(), ActionStatusChangingToAttack);
    step(4 * kFrame);
    EXPECT_EQ(stanley->getTheActionState(), ActionStatusSwimming) << "one change, not two";
    // The swim animations of the two forms carry different tags, so exactly one of them should be
    // running; both at once would fight over the sprite's frame.
    EXPECT_NE(stanley->getActionByTag(Stanley::kAttackSwimTag), nullptr);
    EXPECT_EQ(stanley->getActionByTag(Stanley::kNormalSwimTag), nullptr);
    ASSERT_TRUE(stanley->isCanStartRunFireAction());

    stanley->startFireAnimation();
    EXPECT_EQ(stanley->getTheActionState(), ActionStatusFiring);
    EXPECT_FALSE(stanley->isCanStartRunFireAction()) << "while firing";
    // After the shot Stanley swims again in its attacking form and may fire once more, so firing
    // neither ends the form nor blocks the next shot.
    step(playSeconds(PET_STANLEY_FIRE_BALL, 0.02) + 2 * kFrame);
    EXPECT_EQ(stanley->getTheActionState(), ActionStatusSwimming);
    EXPECT_TRUE(stanley->isCanStartRunFireAction());
    EXPECT_NE(stanley->getActionByTag(Stanley::kAttackSwimTag), nullptr);
}

// A change asked while Stanley turns, fires or changes the other way comes within 0.1 s after that ends.
TEST_F(ArmedPets, StanleysChangeAskedWhileBusyWaitsAndComesATenthAfterAtTheLatest) {
    // Each value is a way of being busy when the request arrives. The turn is tried from the
    // normal form; the other two first need a completed change to the attacking form.
    enum class Busy { Turn, Shot, OppositeChange };
    for (Busy busy : {Busy::Turn, Busy::Shot, Busy::OppositeChange}) {
        auto* stanley = make<Stanley>(PET_STANLEY_NAME, petState(DirectionLeft));
        ASSERT_NE(stanley, nullptr);
        // The form asked for last. It is false just for the shot, where the monster leaves while
        // Stanley is firing.
        bool toAttack = true;
        if (busy == Busy::Turn) {
            scriptRandom({0});
            stanley->moveFreedom({400, 300}); // straight above: facing left, it turns right first
            ASSERT_EQ(stanley->getTheActionState(), ActionStatusTurning);
            EXPECT_EQ(stanley->getDirection(), DirectionRight);
            stanley->setMonsterExist(true);
        } else {
            stanley->setMonsterExist(true);
            // Waits for the first change to finish; otherwise the shot could not start and the
            // departure would not find Stanley in its attacking form.
            stepUntil(stanley, ActionStatusSwimming);
            if (busy == Busy::Shot) {
                stanley->startFireAnimation();
                stanley->setMonsterExist(false);
                toAttack = false;
            } else {
                stanley->setMonsterExist(false);
                ASSERT_EQ(stanley->getTheActionState(), ActionStatusChangingToNormal);
                // The monster returns while the change to normal is playing, so that change must
                // finish before the one back to attack begins.
                stanley->setMonsterExist(true);
            }
        }
        bool formBefore = stanley->getIsAttackingForm();
        ActionStatus busyState = stanley->getTheActionState();
        double busyFor = 0;
        // The state is checked before each frame while the busy action lasts. The limit of 3 s
        // keeps a pet that never gets free from hanging the test.
        while (stanley->getTheActionState() == busyState && busyFor < 3) {
            EXPECT_EQ(stanley->getIsAttackingForm(), formBefore) << int(busy) << ": no change while busy";
            EXPECT_FALSE(stanley->isCanStartRunFireAction()) << int(busy);
            step(kFrame);
            busyFor += kFrame;
        }
        // Being busy for more than a tenth of a second means that a retry after 0.1 s would still
        // have found Stanley occupied, so the wait is really exercised.
        EXPECT_GT(busyFor, 0.1) << int(busy);
        ActionStatus change = toAttack ? ActionStatusChangingToAttack : ActionStatusChangingToNormal;
        double waited = stepUntil(stanley, change, 0.5);
        // The extra frame covers the step size: a change due at 0.1 s may be seen one frame later.
        EXPECT_LE(waited, 0.1 + kFrame) << int(busy);
        EXPECT_EQ(stanley->getTheActionState(), change) << int(busy);
        EXPECT_FALSE(stanley->isCanStartRunFireAction());
        stepUntil(stanley, ActionStatusSwimming);
        EXPECT_EQ(stanley->getIsAttackingForm(), toAttack) << int(busy);
        EXPECT_NE(stanley->getActionByTag(toAttack ? Stanley::kAttackSwimTag : Stanley::kNormalSwimTag),
                  nullptr)
            << int(busy) << ": the swim art of the form it is in";
        // The swim animation of the form it left must be gone, not merely covered by the new one.
        EXPECT_EQ(stanley->getActionByTag(toAttack ? Stanley::kNormalSwimTag : Stanley::kAttackSwimTag),
                  nullptr);
        stanley->removeFromParent();
    }
}

TEST_F(ArmedPets, StanleyEndsInTheFormTheLastFlagAsksForAfterQuickArrivalsAndDepartures) {
    struct Case {
        std::vector<bool> flags;
        bool attacking;
    };
    // After arrive, leave, arrive it ends attacking; both lists that finish with a departure end
    // normal, whether they hold two flags or four.
    for (const Case& c : {Case{{true, false, true}, true}, Case{{true, false}, false},
                          Case{{true, false, true, false}, false}}) {
        auto* stanley = make<Stanley>(PET_STANLEY_NAME, petState(DirectionRight));
        for (bool flag : c.flags) {
            stanley->setMonsterExist(flag);
            // The flags come about 0.03 s apart, so later ones arrive before the first change has
            // played out.
            step(2 * kFrame);
        }
        // Long enough for the pending changes to play one after another and for Stanley to settle.
        step(2);
        EXPECT_EQ(stanley->getIsAttackingForm(), c.attacking) << c.flags.size();
        EXPECT_EQ(stanley->getTheActionState(), ActionStatusSwimming);
        EXPECT_EQ(stanley->isCanStartRunFireAction(), c.attacking);
        // The art faces left as drawn, so it is flipped exactly when Stanley faces right, whatever
        // changes it went through.
        EXPECT_EQ(stanley->isFlippedX(), stanley->getDirection() == DirectionRight);
        stanley->removeFromParent();
    }
}

// ---- Walter.

class WalterTest : public ArmedPets {
  protected:
    // The two values are the sleep state and the punch count, and the seconds hold the time
    // already slept. The defaults give an awake Walter facing left that has not punched yet.
    Walter* walter(std::vector<int> values = {0, 0}, float slept = 0, bool sandbox = false,
                   Direction facing = DirectionLeft) {
        PetState state = petState(facing, std::move(values));
        state.seconds = slept;
        return make<Walter>(PET_WALTER_NAME, state, sandbox);
    }
    // A tap once Walter swims (not turning); whether a punch started.
    bool punch(Walter* w) {
        // A tap is ignored while the fist is out, so this waits for the swimming state first. The
        // punch begins within the tap itself, which is why the state can be read without stepping
        // a frame.
        stepUntil(w, ActionStatusSwimming);
        w->petDidSingleTouch();
        return w->getTheActionState() == ActionStatusFistOut;
    }
    int punchSounds() const { return effectsEndingWith("SFX.mp3"); }
};

TEST_F(WalterTest, FiveSpacedTapsPunchFiveTimesThenWalterSleepsSixAndAHalfSecondsUnderItsMark) {
    Walter* w = walter();
    ASSERT_NE(w, nullptr);
    // The fifth punch is not waited for, so the times below all count from the moment it was
    // thrown.
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(punch(w)) << "punch " << i + 1;
        EXPECT_EQ(w->getPunchCount(), i + 1);
        if (i == 0) {
            // A tenth of a second after the punch the fist is still out, so this tap neither
            // counts nor makes a sound.
            step(0.1);
            w->petDidSingleTouch(); // the fist is out
            EXPECT_EQ(w->getPunchCount(), 1) << "not counted";
        }
        if (i < 4)
            stepUntil(w, ActionStatusSwimming);
    }
    EXPECT_EQ(punchSounds(), 5);
    EXPECT_EQ(w->getWalterState(), WalterStateAsleep) << "the fifth punch is still thrown, then it sleeps";
    // The mark is due at 0.6 s; the checks fall at 0.55 s and 0.65 s, one on each side.
    step(0.55);
    EXPECT_FALSE(w->getSleepMark()->isVisible());
    step(0.1);
    EXPECT_TRUE(w->getSleepMark()->isVisible()) << "0.6 s after the fifth";
    // Eleven half seconds on top of 0.65 s give 6.15 s asleep, with a tap after each. None of them
    // wakes Walter, raises the count or plays a sound.
    for (int i = 0; i < 11; ++i) {
        step(0.5);
        w->petDidSingleTouch();
    }
    EXPECT_EQ(w->getPunchCount(), 5);
    EXPECT_EQ(punchSounds(), 5) << "a sleeping Walter takes taps silently";
    EXPECT_NEAR(w->getSleptTime(), 6.15, 0.05);
    EXPECT_EQ(w->getWalterState(), WalterStateAsleep);
    // This reaches 6.55 s, just past the end of the sleep. Waking hides the mark and sets the
    // slept time back to 0, while the punch count goes on from 5 to 6.
    step(0.4);
    EXPECT_EQ(w->getWalterState(), WalterStateAwake) << "6.5 s after the fifth punch";
    EXPECT_FALSE(w->getSleepMark()->isVisible());
    EXPECT_EQ(w->getSleptTime(), 0);
    EXPECT_TRUE(punch(w));
    EXPECT_EQ(w->getPunchCount(), 6);
}

TEST_F(WalterTest, InTheSandboxWalterNeverCountsNorSleeps) {
    // Starts at 3, so with counting on, the second punch would be the fifth and bring sleep. After
    // seven punches the count is still 3, although each one was thrown and heard.
    Walter* w = walter({0, 3}, 0, true);
    for (int i = 0; i < 7; ++i) {
        ASSERT_TRUE(punch(w)) << i;
        stepUntil(w, ActionStatusSwimming);
    }
    EXPECT_EQ(w->getPunchCount(), 3);
    EXPECT_EQ(w->getWalterState(), WalterStateAwake);
    EXPECT_EQ(punchSounds(), 7);
}

TEST_F(WalterTest, ARestoredSleepLastsTheRestOfItsSixAndAHalfSeconds) {
    struct Case {
        int state;
        float slept;
        double wakesAfter; // < 0: awake at once
    };
    // With 2 s slept, 4.5 s remain. At 6.5 s or 9 s the sleep is already over. A negative time
    // counts as 0 and gives the full 6.5 s, and a state of 7 is not a known one, so Walter starts
    // awake.
    for (Case c : {Case{1, 2, 4.5}, Case{1, 6.5f, -1}, Case{1, 9, -1}, Case{1, -3, 6.5}, Case{7, 2, -1}}) {
        Walter* w = walter({c.state, 10}, c.slept);
        ASSERT_NE(w, nullptr);
        if (c.wakesAfter < 0) {
            EXPECT_EQ(w->getWalterState(), WalterStateAwake) << c.slept;
            EXPECT_FALSE(w->getSleepMark()->isVisible());
            EXPECT_TRUE(punch(w)) << c.state << " " << c.slept;
        } else {
            EXPECT_TRUE(w->getSleepMark()->isVisible());
            // Stops a tenth of a second before waking, where the slept time is 2 + 4.5 - 0.1 = 6.4
            // s; the later step of 0.2 s crosses the end.
            step(c.wakesAfter - 0.1);
            EXPECT_EQ(w->getWalterState(), WalterStateAsleep) << c.slept;
            EXPECT_NEAR(w->getSleptTime(), std::max(0.0f, c.slept) + c.wakesAfter - 0.1, 0.05);
            // Saving in the middle of a sleep has to keep the state, the count and the time slept,
            // since a restored Walter works out the rest of its sleep from them.
            PetState saved = PetCreater::save(*w);
            EXPECT_EQ(saved.values, (std::vector<int>{WalterStateAsleep, 10}));
            EXPECT_FLOAT_EQ(saved.seconds, w->getSleptTime());
            step(0.2);
            EXPECT_EQ(w->getWalterState(), WalterStateAwake) << c.slept;
        }
        w->removeFromParent();
    }
}

TEST_F(WalterTest, TheFistFliesToMinusFortyFacingLeftOrItsWidthPlusThirtyFiveFacingRightAndBack) {
    for (Direction facing : {DirectionLeft, DirectionRight}) {
        Walter* w = walter({0, 0}, 0, false, facing);
        ASSERT_NE(w, nullptr);
        float width = w->getContentSize().width;
        float height = w->getContentSize().height;
        EXPECT_EQ(width, kPetFrameSize.width) << "the body's size";
        EXPECT_EQ(w->getBody()->isFlippedX(), facing == DirectionRight);
        EXPECT_EQ(w->getSpringFist()->isFlippedX(), facing == DirectionRight);
        // The resting place is the centre of the body, shifted 5 towards the side Walter faces and
        // 5 up.
        Vec2 home{width / 2 + (facing == DirectionLeft ? -5.0f : 5.0f), height / 2 + 5};
        EXPECT_EQ(w->getSpringFist()->getPosition(), home);
        EXPECT_EQ(w->getSpringFist()->getOpacity(), 0);
        ASSERT_TRUE(punch(w));
        // By 0.3 s the fist has reached its far point but has not started back. The position is
        // relative to Walter, so -40 lies beyond the left edge and the width plus 35 beyond the
        // right one.
        step(0.3);
        EXPECT_EQ(w->getTheActionState(), ActionStatusFistOut);
        EXPECT_EQ(w->getSpringFist()->getPosition(),
                  (Vec2{facing == DirectionLeft ? -40.0f : width + 35, height / 2 + 5}));
        EXPECT_EQ(w->getSpringFist()->getOpacity(), 255);
        // The way back must begin within another 0.3 s.
        EXPECT_EQ(stepUntil(w, ActionStatusFistBack) < 0.3, true);
        stepUntil(w, ActionStatusSwimming);
        EXPECT_EQ(w->getSpringFist()->getPosition(), home);
        // At rest the fist is hidden by its opacity and not by its visible flag, so opacity is
        // what the test reads.
        EXPECT_EQ(w->getSpringFist()->getOpacity(), 0);
        EXPECT_NE(w->getBody()->getActionByTag(Walter::kSwimTag), nullptr);
        w->removeFromParent();
    }
}

// ---- Amp.

TEST_F(ArmedPets, AmpsFirstFlashComesOnTheHundredthQuietTickAndVisitsHoldTheCount) {
    // The two values are the flash level and the ticks counted so far. Four Amps run side by side
    // on the same clock, so their counts can be compared directly.
    auto* fresh = make<Amp>(PET_AMP_NAME, petState(DirectionLeft, {0, 0}));
    auto* restored = make<Amp>(PET_AMP_NAME, petState(DirectionLeft, {0, 57}));
    auto* visited = make<Amp>(PET_AMP_NAME, petState(DirectionLeft, {0, 0}));
    // A level of 9 and a count of -4 are both out of range and are read as 0.
    auto* damaged = make<Amp>(PET_AMP_NAME, petState(DirectionLeft, {9, -4}));
    ASSERT_NE(damaged, nullptr);
    EXPECT_EQ(damaged->getCurrentFlashLevel(), FlashLevel0);
    EXPECT_EQ(damaged->getChargeTicks(), 0);
    visited->setMonsterExist(true);
    // Ticks fall at 0.25 s, 1.25 s and so on. Ten of them, up to 9.25 s, pass during the visit and
    // are not counted.
    stepTo(10.1);
    EXPECT_EQ(visited->getChargeTicks(), 0) << "no count during a visit";
    visited->setMonsterExist(false);

    // Starting at 57, the 43rd tick makes 100 and falls at 42.25 s, so the checks stand at 42.2 s
    // with 99 and at 42.3 s with the flash lit.
    stepTo(42.2);
    EXPECT_EQ(restored->getCurrentFlashLevel(), FlashLevel0);
    EXPECT_EQ(restored->getChargeTicks(), 99);
    stepTo(42.3);
    EXPECT_EQ(restored->getCurrentFlashLevel(), FlashLevel1) << "43 quiet ticks after 57";
    EXPECT_EQ(restored->getChargeTicks(), 0);
    stepTo(99.2);
    EXPECT_EQ(fresh->getCurrentFlashLevel(), FlashLevel0);
    EXPECT_EQ(fresh->getFlashSprite(), nullptr);
    stepTo(99.3);
    EXPECT_EQ(fresh->getCurrentFlashLevel(), FlashLevel1) << "the 100th tick, 99.25 s in";
    ASSERT_NE(fresh->getFlashSprite(), nullptr);
    EXPECT_EQ(fresh->getFlashSprite()->displayFrameName(), "flash-level1.png");
    // One hundred ticks have passed and ten were lost to the visit. The count was held during it,
    // not started again.
    EXPECT_EQ(visited->getChargeTicks(), 90) << "ten ticks fewer";
    EXPECT_EQ(restored->getChargeTicks(), 0) << "a charged Amp does not count";
}

TEST_F(ArmedPets, TapsRaiseTheChargeAndTheThirdDischargesOnceThenTapsDoNothing) {
    auto* amp = make<Amp>(PET_AMP_NAME, petState(DirectionLeft, {1, 0}));
    ASSERT_NE(amp, nullptr);
    amp->setDelegate(&discharges);
    amp->enableAmpSingleTouch();
    // A visit holds the quiet count but must not block taps, so the whole sequence runs with a
    // monster present.
    amp->setMonsterExist(true); // taps are taken during a visit
    ASSERT_NE(amp->getFlashSprite(), nullptr);
    struct Step {
        FlashLevel after;
        const char* image; // null: no flash
        const char* sound;
        int discharges;
    };
    // From level 1 the taps lead to 2, to 3, and then to a discharge that drops the level to 0.
    // The last two taps find no charge: no sound, no flash, and the discharge count stays at 1.
    for (Step s :
         {Step{FlashLevel2, "flash-level2.png", "EEL1.mp3", 0},
          Step{FlashLevel3, "flash-level3.png", "EEL2.mp3", 0}, Step{FlashLevel0, nullptr, "EEL3.mp3", 1},
          Step{FlashLevel0, nullptr, nullptr, 1}, Step{FlashLevel0, nullptr, nullptr, 1}}) {
        // Counted before the tap, so the check below measures what this tap alone added.
        int sounds = s.sound ? effectsEndingWith(s.sound) : 0;
        harness.tap(amp->getPositionX(), amp->getPositionY());
        step(kFrame);
        EXPECT_EQ(amp->getCurrentFlashLevel(), s.after);
        EXPECT_EQ(discharges.count, s.discharges);
        if (s.sound) {
            EXPECT_EQ(effectsEndingWith(s.sound), sounds + 1) << s.sound;
        }
        if (s.image) {
            ASSERT_NE(amp->getFlashSprite(), nullptr);
            EXPECT_EQ(amp->getFlashSprite()->displayFrameName(), s.image);
        } else {
            EXPECT_EQ(amp->getFlashSprite(), nullptr);
        }
    }
    EXPECT_EQ(effectsEndingWith("EEL3.mp3"), 1);
    amp->setMonsterExist(false);
    // Three seconds hold three ticks wherever the first one falls. A total of 3 shows that the
    // discharge left no old ticks behind.
    step(3);
    EXPECT_EQ(amp->getChargeTicks(), 3) << "the count starts again from 0";
}

TEST_F(ArmedPets, ATouchOutsideAmpIsNotClaimedAndReachesTheTankBelow) {
    int below = 0;
    engine::Node* under = engine::Node::create();
    scene->addChild(under, 0);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Claims whatever gets through, so the counter tells whether Amp let the touch pass.
    listener->onTouchBegan = [&below](engine::Touch*, engine::Event*) {
        ++below;
        return true;
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  under);
    auto* amp = make<Amp>(PET_AMP_NAME, petState(DirectionLeft, {1, 0}));
    amp->enableAmpSingleTouch();
    // Five units beyond Amp's right edge: the node below gets the tap and the charge stays at
    // level 1. The second tap, on Amp's centre, does the reverse.
    harness.tap(amp->getPositionX() + kPetFrameSize.width / 2 + 5, amp->getPositionY());
    EXPECT_EQ(below, 1);
    EXPECT_EQ(amp->getCurrentFlashLevel(), FlashLevel1);
    harness.tap(amp->getPositionX(), amp->getPositionY());
    EXPECT_EQ(below, 1) << "a touch on Amp is swallowed";
    EXPECT_EQ(amp->getCurrentFlashLevel(), FlashLevel2);
}

TEST_F(ArmedPets, AmpsFlashSitsOnTheSideItFacesAndCrossesHiddenWhileItTurns) {
    auto* amp = make<Amp>(PET_AMP_NAME, petState(DirectionLeft, {2, 0}));
    ASSERT_NE(amp->getFlashSprite(), nullptr);
    engine::Sprite* flash = amp->getFlashSprite();
    float w = amp->getContentSize().width, h = amp->getContentSize().height;
    float half = flash->getContentSize().width / 2;
    // Facing left, the flash's left edge is 25 in from Amp's own left edge. Facing right it is
    // mirrored, 25 in from the right edge, and sits 3 higher.
    EXPECT_EQ(flash->getPosition(), (Vec2{half + 25, h / 2}));
    scriptRandom({1, 0}); // a move, at 55 px/s
    amp->moveFreedom({455, 200});
    EXPECT_EQ(amp->getTheActionState(), ActionStatusTurning);
    EXPECT_FALSE(flash->isVisible()) << "hidden while it turns";
    // The new place is already set at the start of the turn, while the flash is hidden, so it is
    // not seen jumping across.
    EXPECT_EQ(flash->getPosition(), (Vec2{w - half - 25, h / 2 + 3}));
    step(0.5);
    EXPECT_GT(amp->getPositionX(), 400) << "the move runs beside the turn";
    stepUntil(amp, ActionStatusSwimming);
    EXPECT_TRUE(flash->isVisible());
    EXPECT_TRUE(amp->isFlippedX());
    // With the half second before and the rest of the turn, at least 1.1 s have passed. The move
    // from 400 to 455 needs one second, so it is over and Amp is free again.
    step(1.1 - 0.5);
    EXPECT_EQ(amp->getPosition(), (Vec2{455, 200})) << "55 px in a second";
    EXPECT_TRUE(amp->getIsFreeToMove());
    scriptRandom({0});
    amp->moveFreedom({100, 200});
    EXPECT_TRUE(amp->getIsFreeToMove()) << "bit 0: no move";
}
