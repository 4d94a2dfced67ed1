/*
 * Shared movement for pets that differ in their style table: art, tags, frame times, speed and the
 * chance of a move. Two entry points start moves, one for wandering and one for steering, and both
 * claim the free flag first. The action state covers the turn and the free flag covers the travel,
 * each given back by its own callback, so a new wander needs both to have finished. The style is
 * read through a virtual call returning a reference, so a kind must return an object that outlives
 * the call.
 */
#include "game/creatures/pets/SwimmingPet.h"

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/platform/Random.h"

using namespace engine;

namespace {

FiniteTimeAction* finite(Action* action) {
    return dynamic_cast<FiniteTimeAction*>(action);
}

} // namespace

bool SwimmingPet::init(Direction d) {
    if (!BasePet::init())
        return false;
    const SwimStyle& style = swimStyle();
    setSpriteFrame(std::string(style.swimAnimation) + "-1.png");
    isFreeToMove = true;
    actionStatus = ActionStatusSwimming;
    setDirection(d);
    startSwimmingAnimation();
    return true;
}

void SwimmingPet::setDirection(Direction d) {
    // Anything other than right is stored as left, so the turn tests below meet just two values.
    direction = d == DirectionRight ? DirectionRight : DirectionLeft;
    setFlippedX(direction == DirectionRight);
}

void SwimmingPet::startSwimmingAnimation() {
    const SwimStyle& style = swimStyle();
    // A loop already running under this tag is kept, so repeated calls neither stack nor restart
    // it.
    if (getActionByTag(style.swimTag))
        return;
    runAction(
        getRepetForeverAnimate(style.swimTag, style.swimAnimation, style.swimFrameDelay, style.swimBackToo));
}

void SwimmingPet::stopSwimmingAnimation() {
    stopActionByTag(swimStyle().swimTag);
}

FiniteTimeAction* SwimmingPet::getTurnLeftAnimate() {
    const SwimStyle& style = swimStyle();
    return finite(getReverseAction(style.turnLeftTag, style.turnAnimation, style.turnLeftFrameDelay));
}

FiniteTimeAction* SwimmingPet::getTurnRightAnimate() {
    const SwimStyle& style = swimStyle();
    return finite(getAction(style.turnRightTag, style.turnAnimation, style.turnRightFrameDelay));
}

// Touches the flags and the swim loop alone; a move or turn still running is not stopped here.
void SwimmingPet::restoreForMoveFreedom() {
    isFreeToMove = true;
    actionStatus = ActionStatusSwimming;
    stopSwimmingAnimation();
    startSwimmingAnimation();
}

// The duration is taken from the position at the time of the call, so the pet must not be
// displaced before the action starts. At speed 45, 90 points take 2 s.
FiniteTimeAction* SwimmingPet::moveAction(Vec2 target) {
    const SwimStyle& style = swimStyle();
    float seconds = getPosition().distance(target) / style.speed;
    return EaseInOut::create(MoveTo::create(seconds, target), style.easeRate);
}

FiniteTimeAction* SwimmingPet::arrival() {
    return CallFunc::create([this] { isFreeToMove = true; });
}

FiniteTimeAction* SwimmingPet::turnEnd() {
    return CallFunc::create([this] {
        actionStatus = ActionStatusSwimming;
        startSwimmingAnimation();
    });
}

void SwimmingPet::steerTo(Vec2 point, bool steered, uint32_t spread, int moveTag) {
    if (!isFreeToMove)
        return;
    Random& random = Random::instance();
    // Remainders 0 to 9 pass, 10 in 200 or one call in twenty; a steered call skips the draw.
    if (!steered && random.next() % 200 > 9)
        return;
    isFreeToMove = false;
    const SwimStyle& style = swimStyle();
    FiniteTimeAction* move = nullptr;
    if (steered) {
        move = Place::create(point);
    } else {
        // The spread is a divisor here and must be at least 1 for an unsteered call. Speed 45 with
        // spread 30 gives 45 to 74.
        float speed = style.speed + static_cast<float>(random.next() % spread);
        move =
            EaseInOut::create(MoveTo::create(getPosition().distance(point) / speed, point), style.easeRate);
    }
    float x = getPositionX();
    bool turnRight = direction == DirectionLeft && point.x >= x;
    bool turnLeft = direction == DirectionRight && point.x < x;
    if (turnRight || turnLeft) {
        // A move can end before the turn beside it, so the pet may be free and still turning. A
        // point needing another turn is then refused, and the flag is handed back because no move
        // will start to release it. A point on the side already faced goes ahead.
        if (actionStatus == ActionStatusTurning) {
            isFreeToMove = true;
            return;
        }
        direction = turnRight ? DirectionRight : DirectionLeft;
        actionStatus = ActionStatusTurning;
        stopSwimmingAnimation();
        if (turnRight) {
            runAction(Sequence::create(getTurnRightAnimate(), FlipX::create(true), turnEnd()));
        } else {
            runAction(Sequence::create(FlipX::create(false), getTurnLeftAnimate(), turnEnd()));
        }
    }
    petRunMoveAction(
        move, [this] { isFreeToMove = true; }, moveTag);
}

void SwimmingPet::moveFreedom(Vec2 target) {
    if (!isFreeToMove || actionStatus != ActionStatusSwimming)
        return;
    const SwimStyle& style = swimStyle();
    if (style.chance != MoveChance::EveryCall) {
        // The bit is drawn just for kinds with a chance. OnBitZero and OnBitOne each accept one of
        // its two values, so about half the calls pass.
        uint32_t bit = Random::instance().next() % 2;
        if (bit != (style.chance == MoveChance::OnBitZero ? 0u : 1u))
            return;
    }
    isFreeToMove = false;
    float x = getPositionX();
    bool turnRight = direction == DirectionLeft && target.x >= x;
    bool turnLeft = direction == DirectionRight && target.x < x;
    if (!turnRight && !turnLeft) {
        runAction(Sequence::create(moveAction(target), arrival()));
        return;
    }
    if (style.turnWhileMoving) {
        // The turn plays beside the move.
        if (turnRight && rightTurnStopsAllActions())
            stopAllActions();
        direction = turnRight ? DirectionRight : DirectionLeft;
        actionStatus = ActionStatusTurning;
        stopSwimmingAnimation();
        FiniteTimeAction* turn =
            turnRight ? Sequence::create(getTurnRightAnimate(), FlipX::create(true), turnEnd())
                      : Sequence::create(FlipX::create(false), getTurnLeftAnimate(), turnEnd());
        // Turn and travel start together and may end in either order; one resets the state, the
        // other the free flag.
        runAction(Spawn::create(turn, Sequence::create(moveAction(target), arrival())));
        return;
    }
    // This also ends the swim loop and other running actions, such as a kind's blink. turnEnd
    // restarts the loop ahead of the move, so the pet swims on its way to the target.
    stopAllActions();
    direction = turnRight ? DirectionRight : DirectionLeft;
    actionStatus = ActionStatusTurning;
    if (turnRight)
        runAction(Sequence::create(getTurnRightAnimate(), FlipX::create(true), turnEnd(), moveAction(target),
                                   arrival()));
    else
        runAction(Sequence::create(FlipX::create(false), getTurnLeftAnimate(), turnEnd(), moveAction(target),
                                   arrival()));
}
