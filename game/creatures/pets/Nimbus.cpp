/*
 * Moves a pet along the floor, plays its turns beside the moves and reports a throw when a target
 * enters its column. Three flags gate the requests: isFreeToMove is down during a free move,
 * isThrowing after a throw and isFallingFromPrestoChange until landing. A move, throw or fall
 * raises or clears its flag at the start, and a callback puts it back.
 */
#include "game/creatures/pets/Nimbus.h"

#include "game/creatures/delegates/NimbusDelegate.h"
#include "game/foundation/NameConstants.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

using namespace engine;

namespace {

FiniteTimeAction* finite(Action* action) {
    return dynamic_cast<FiniteTimeAction*>(action);
}

// Marks the absence of a target; checkThrowUpRegionAndThrowIfCan() turns it away by exact
// comparison.
const Vec2 kNoTarget{-1000, -1000};

} // namespace

Nimbus* Nimbus::create(Direction direction) {
    return engine::create<Nimbus>(direction);
}

bool Nimbus::init(Direction d) {
    if (!BasePet::init())
        return false;
    setSpriteFrame(std::string(PET_NIMBUS_SWIMMING) + "-1.png");
    setDirection(d);
    startSwimmingAnimation();
    return true;
}

std::string Nimbus::getPetName() const {
    return PET_NIMBUS_NAME;
}

void Nimbus::setDirection(Direction d) {
    direction = d == DirectionRight ? DirectionRight : DirectionLeft;
    setFlippedX(direction == DirectionRight);
}

void Nimbus::startSwimmingAnimation() {
    if (!getActionByTag(kSwimTag))
        runAction(getRepetForeverAnimate(kSwimTag, PET_NIMBUS_SWIMMING, 0.07f, false));
}

void Nimbus::moveTo(Vec2 target) {
    if (fishAction == FishActionTurning || !isFreeToMove || isThrowing || isFallingFromPrestoChange)
        return;
    FiniteTimeAction* move = floorMove(target, isSteeredByHub, 66, 60, 1.3f);
    // With no move to make, nothing has been changed yet, so the next request starts afresh.
    if (!move)
        return;
    isFreeToMove = false;
    FiniteTimeAction* step = Sequence::create(move, CallFunc::create([this] { isFreeToMove = true; }));
    float x = getPositionX();
    // A target straight above counts as right: at x 200 with target 200, a pet facing left turns
    // and one facing right does not.
    bool turnRight = direction == DirectionLeft && target.x >= x;
    bool turnLeft = direction == DirectionRight && target.x < x;
    if (!turnRight && !turnLeft) {
        runAction(step);
        return;
    }
    // Clears the swimming loop so it does not compete with the turn frames. The new step is not
    // running yet and is unaffected.
    stopAllActions();
    direction = turnRight ? DirectionRight : DirectionLeft;
    fishAction = FishActionTurning;
    auto* turnEnd = CallFunc::create([this] {
        fishAction = FishActionSwimming;
        startSwimmingAnimation();
    });
    // The turn frames play unflipped in both directions. Going right, the flip follows them; going
    // left, it is removed first and the frames run backwards. This is why direction is set above
    // without setDirection(), which would flip at once.
    FiniteTimeAction* turn =
        turnRight ? Sequence::create(finite(getAction(kTurnRightTag, PET_NIMBUS_TURNAROUND, 0.035f)),
                                     FlipX::create(true), turnEnd)
                  : Sequence::create(FlipX::create(false),
                                     finite(getReverseAction(kTurnLeftTag, PET_NIMBUS_TURNAROUND, 0.035f)),
                                     turnEnd);
    runAction(Spawn::create(turn, step));
}

bool Nimbus::stopCurrentMoveFreedomAction() {
    if (isSteeredByHub)
        return true;
    if (fishAction == FishActionTurning || isThrowing || isFallingFromPrestoChange)
        return false;
    // This removes the swimming loop and the callback that would have set isFreeToMove, so both
    // are restored by hand.
    stopAllActions();
    isFreeToMove = true;
    startSwimmingAnimation();
    return true;
}

Rect Nimbus::throwColumn() const {
    Rect box = getBoundingBox();
    // The bottom is fixed at 28. A box at x 100, 60 wide, with content height 80 gives x 85 to 175
    // and y 28 to 120.
    return Rect(box.origin.x - 15, 28, box.size.width + 30, getContentSize().height / 2 + 52);
}

void Nimbus::checkThrowUpRegionAndThrowIfCan(Vec2 target) {
    if (isThrowing || target == kNoTarget || isFallingFromPrestoChange)
        return;
    Rect column = throwColumn();
    if (!column.containsPoint(target))
        return;
    // Raised before the delegate runs, so a further check cannot start a second throw until the
    // timer clears it.
    isThrowing = true;
    if (delegate)
        delegate->petNimbusThrughUpCoinsOrFoodAt(column);
    scheduleOnce([this](float) { isThrowing = false; }, kThrowSeconds, kThrowKey);
}

void Nimbus::fallToBottomWhileFromPrestoChange() {
    isFreeToMove = false;
    isFallingFromPrestoChange = true;
    fallToFloor(kFloorY, kFallSpeed, [this] {
        isFallingFromPrestoChange = false;
        isFreeToMove = true;
    });
}
