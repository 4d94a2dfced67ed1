/*
 * Runs a pet that wanders, turns and, when tapped, punches with a spring fist. Its action status
 * is the shared gate: punching and turning set it, and moveFreedom and petDidSingleTouch refuse to
 * start anything until a closing callback puts it back to swimming. Moves run on the node itself
 * while turns and punches run on the child sprites, so a punch can play during a move. Sleep is
 * kept apart from that gate: it blocks taps but not swimming.
 */
#include "game/creatures/pets/Walter.h"

#include "game/foundation/AnimationActions.h"
#include "game/foundation/Audio.h"
#include "game/foundation/NameConstants.h"

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/platform/Random.h"

#include <cmath>

using namespace engine;

namespace {

// The foundation helpers return a plain Action, while the sequences here need finite ones; the
// cast gives null for any other kind.
FiniteTimeAction* finite(Action* action) {
    return dynamic_cast<FiniteTimeAction*>(action);
}

} // namespace

Walter* Walter::create(Direction direction, WalterState state, int punches, float slept) {
    return engine::create<Walter>(direction, state, punches, slept);
}

bool Walter::init(Direction d, WalterState state, int punches, float slept) {
    if (!BasePet::init())
        return false;
    // Any value but right counts as left, so later code has two cases to handle.
    direction = d == DirectionRight ? DirectionRight : DirectionLeft;
    walterState = state;
    punchCount = punches < 0 ? 0 : punches;
    // NaN and infinity become 0 as well, which keeps the time left to sleep computable.
    sleptTime = std::isfinite(slept) && slept > 0 ? slept : 0;
    isFreeToMove = true;
    theActionState = ActionStatusSwimming;
    // A saved sleep of 7 s has nothing left to wait for, so it starts awake with the counter
    // cleared. Past this point the remaining time given to sleep() is above zero.
    if (sleptTime >= kSleepSeconds) {
        walterState = WalterStateAwake;
        sleptTime = 0;
    }

    walterBody = Sprite::createWithSpriteFrameName(std::string(PET_WALTER_FIRE_FIST) + "-1.png");
    if (!walterBody)
        return false;
    addChild(walterBody, 2);
    // The size comes from the body and must be set before fistHome() is used, which measures from
    // it.
    setContentSize(walterBody->getContentSize());
    const Size& size = getContentSize();
    walterBody->setPosition(size.width / 2, size.height / 2);

    // The mark is optional: without its frame Walter still works, so every later use checks for
    // null. A missing body or fist fails init instead.
    sleepMark = Sprite::createWithSpriteFrameName("zzz.png");
    if (sleepMark) {
        addChild(sleepMark, 3);
        sleepMark->setAnchorPoint({0.5f, 0});
        sleepMark->setPosition(size.width / 2, size.height - 8);
        sleepMark->setVisible(walterState == WalterStateAsleep);
    }

    springFist = Sprite::createWithSpriteFrameName(std::string(SPRINGF_FIST) + "-1.png");
    if (!springFist)
        return false;
    // Added without a z-order, so the resting fist lies behind the body at 2.
    addChild(springFist);
    springFist->setPosition(fistHome());
    // Invisible at rest; the punch fades it in and out.
    springFist->setOpacity(0);

    if (direction == DirectionRight)
        setFlippedX(true);
    startSwimmingAnimation();
    schedule([this](float dt) { tick(dt); }, kTimerInterval, kRepeatForever, 0.5f, kTimerKey);
    enableTouch();
    // Sleeps just the rest: 4 s already slept leaves 2.5 s.
    if (walterState == WalterStateAsleep)
        sleep(kSleepSeconds - sleptTime);
    return true;
}

std::string Walter::getPetName() const {
    return PET_WALTER_NAME;
}

// Turns at once, without the turning animation. The direction is stored first because the flip
// places the fist by it.
void Walter::setDirection(Direction d) {
    direction = d == DirectionRight ? DirectionRight : DirectionLeft;
    setFlippedX(direction == DirectionRight);
}

void Walter::setFlippedX(bool flipped) {
    BasePet::setFlippedX(flipped);
    if (sleepMark)
        sleepMark->setFlippedX(flipped);
    if (walterBody)
        walterBody->setFlippedX(flipped);
    if (springFist) {
        springFist->setFlippedX(flipped);
        springFist->setPosition(fistHome());
    }
}

// Five points from the centre towards the side faced, and five above it. For a size of 80 by 60
// that is (35, 35) facing left and (45, 35) facing right.
Vec2 Walter::fistHome() const {
    const Size& size = getContentSize();
    return {size.width / 2 + (direction == DirectionLeft ? -5.0f : 5.0f), size.height / 2 + 5};
}

// Same height as fistHome(), so the fist travels level. With a width of 80 it reaches x = -40 on
// the left or 115 on the right, outside the body either way.
Vec2 Walter::fistFarPoint() const {
    const Size& size = getContentSize();
    return {direction == DirectionLeft ? -40.0f : size.width + 35, size.height / 2 + 5};
}

// The slept time is only counted here; the waking itself comes from the separate timer set in
// sleep().
void Walter::tick(float dt) {
    if (walterState == WalterStateAsleep)
        sleptTime += dt;
    moveFreedom(getRandomPosition(90, 100));
}

// Leaves sleptTime alone: init keeps the restored value, while a tap clears it beforehand.
void Walter::sleep(float remaining) {
    walterState = WalterStateAsleep;
    scheduleOnce([this](float) { wake(); }, remaining, kWakeKey);
}

// The punch count is kept, so the next sleep falls on the next multiple of five, such as 10 after
// 5.
void Walter::wake() {
    walterState = WalterStateAwake;
    if (sleepMark)
        sleepMark->setVisible(false);
    sleptTime = 0;
}

void Walter::petDidSingleTouch() {
    if (walterState == WalterStateAsleep || theActionState == ActionStatusFistOut ||
        theActionState == ActionStatusFistBack || theActionState == ActionStatusTurning)
        return;
    startFireFistAnimtion();
    if (!inVirtualTank) {
        ++punchCount;
        // Sleep begins while the fifth punch is still under way; that punch plays to its end,
        // since sleep() stops no action.
        if (punchCount % kPunchesBeforeSleep == 0) {
            sleptTime = 0;
            sleep(kSleepSeconds);
            if (sleepMark)
                sleepMark->runAction(Sequence::create(DelayTime::create(kMarkDelay), Show::create()));
        }
    }
    Audio::getInstace()->playBreederFishBirthBabySound();
}

void Walter::startSwimmingAnimation() {
    // Without the tag check the helper would hand back the action already running, and it would be
    // run a second time.
    if (!walterBody || walterBody->getActionByTag(kSwimTag))
        return;
    walterBody->runAction(
        foundation::repeatForeverAnimate(walterBody, kSwimTag, PET_WALTER_SWIMMING, 0.06f, false));
}

void Walter::stopSwimmingAction() {
    if (walterBody)
        walterBody->stopActionByTag(kSwimTag);
}

// One set of turning frames serves both ways: backwards for left, forwards for right.
FiniteTimeAction* Walter::getTurnLeftAnimate() {
    return finite(foundation::reverseAnimate(walterBody, kTurnLeftTag, PET_WALTER_TURNAROUND, 0.05f));
}

FiniteTimeAction* Walter::getTurnRightAnimate() {
    return finite(foundation::forwardAnimate(walterBody, kTurnRightTag, PET_WALTER_TURNAROUND, 0.05f));
}

void Walter::startFireFistAnimtion() {
    // Set before anything plays, so the next tick cannot start a move or turn during the punch.
    theActionState = ActionStatusFistOut;
    stopSwimmingAction();
    walterBody->runAction(Sequence::create(
        finite(foundation::forwardAnimate(walterBody, kPunchTag, PET_WALTER_FIRE_FIST, 0.012f)),
        DelayTime::create(0.55f),
        finite(foundation::reverseAnimate(walterBody, kPunchEndTag, PET_WALTER_FIRE_FIST, 0.012f))));
    springFist->stopAllActions();
    springFist->setPosition(fistHome());
    // This sequence, not the body's, drives the status: out, back, then swimming after the fade.
    // Both end points are computed now, when the punch starts.
    springFist->runAction(Sequence::create(
        Spawn::create(
            FadeIn::create(0.05f), EaseOut::create(MoveTo::create(0.26f, fistFarPoint()), 0.6f),
            finite(foundation::forwardAnimate(springFist, kSpringOutTag, SPRINGF_FIST, 0.0866667f))),
        CallFunc::create([this] { theActionState = ActionStatusFistBack; }),
        Spawn::create(
            EaseIn::create(MoveTo::create(0.26f, fistHome()), 0.6f),
            finite(foundation::reverseAnimate(springFist, kSpringBackTag, SPRINGF_FIST, 0.0866667f))),
        FadeOut::create(0.1f), CallFunc::create([this] {
            startSwimmingAnimation();
            theActionState = ActionStatusSwimming;
        })));
}

// A move already under way is not interrupted. The gate comes before the random draw, so a refused
// call draws nothing here.
void Walter::moveFreedom(Vec2 target) {
    if (!isFreeToMove || theActionState == ActionStatusTurning || theActionState == ActionStatusFistOut ||
        theActionState == ActionStatusFistBack)
        return;
    if (Random::instance().next() % 2 == 1)
        return;
    isFreeToMove = false;
    // Constant average speed: 200 points at 40 per second take 5 s.
    float seconds = getPosition().distance(target) / kSpeed;
    runAction(Sequence::create(EaseInOut::create(MoveTo::create(seconds, target), 1.5f),
                               CallFunc::create([this] { isFreeToMove = true; })));
    float x = getPositionX();
    auto end = [this] {
        return CallFunc::create([this] {
            theActionState = ActionStatusSwimming;
            startSwimmingAnimation();
        });
    };
    // A target straight above or below counts as right, so a left-facing Walter turns for it and a
    // right-facing one does not.
    if (direction == DirectionLeft && target.x >= x) {
        stopSwimmingAction();
        direction = DirectionRight;
        theActionState = ActionStatusTurning;
        // The turning frames are played unflipped, so a right turn flips after them and a left
        // turn unflips before them.
        walterBody->runAction(
            Sequence::create(getTurnRightAnimate(), CallFunc::create([this] { setFlippedX(true); }), end()));
    } else if (direction == DirectionRight && target.x < x) {
        direction = DirectionLeft;
        theActionState = ActionStatusTurning;
        stopSwimmingAction();
        walterBody->runAction(
            Sequence::create(CallFunc::create([this] { setFlippedX(false); }), getTurnLeftAnimate(), end()));
    }
}
