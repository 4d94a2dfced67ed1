/*
 * Each accepted move replaces whatever the snail was doing with one sequence: a turn if the target
 * lies behind, the crawl animation, the glide and a final callback. The status blocks new moves
 * during the turn, and the free flag holds back free moves until that callback runs. Asking for a
 * turn animation already changes status and direction, so it should be requested just when the
 * turn is about to run.
 */
#include "game/creatures/pets/Snail.h"

#include "game/foundation/NameConstants.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

using namespace engine;

namespace {

FiniteTimeAction* finite(Action* action) {
    return dynamic_cast<FiniteTimeAction*>(action);
}

} // namespace

Snail* Snail::create() {
    return engine::create<Snail>();
}

bool Snail::init() {
    if (!BasePet::init())
        return false;
    setSpriteFrame(std::string(PET_SNAIL_CRAWL) + "-1.png");
    direction = DirectionLeft;
    actionStatus = ActionStatusSwimming;
    isFreeToMove = true;
    return true;
}

std::string Snail::getPetName() const {
    return PET_SNAIL_NAME;
}

void Snail::setTheDirectionFromLocalConfig(Direction d) {
    direction = d == DirectionRight ? DirectionRight : DirectionLeft;
    setFlippedX(direction == DirectionRight);
}

void Snail::startMoveAnimation(float frameTime) {
    setTheActionStatus(ActionStatusSwimming);
    // The lookup may hand back the crawl that is already running under this tag; running it a
    // second time is avoided.
    Action* crawl = getRepetForeverAnimate(kCrawlTag, PET_SNAIL_CRAWL, frameTime, false);
    if (crawl != getActionByTag(kCrawlTag))
        runAction(crawl);
}

void Snail::stopMoveAnimation() {
    stopActionByTag(kCrawlTag);
}

FiniteTimeAction* Snail::getTurnRightAnimate(float frameTime) {
    // Turning status lasts until startMoveAnimation sets swimming again, which moveTo arranges as
    // the step after the turn.
    setTheActionStatus(ActionStatusTurning);
    direction = DirectionRight;
    return finite(getAction(kTurnRightTag, PET_SNAIL_TURNAROUND, frameTime));
}

FiniteTimeAction* Snail::getTurnLeftAnimate(float frameTime) {
    setTheActionStatus(ActionStatusTurning);
    direction = DirectionLeft;
    return finite(getReverseAction(kTurnLeftTag, PET_SNAIL_TURNAROUND, frameTime));
}

void Snail::moveTo(Vec2 target, bool freeMove) {
    if (getTheActionStatus() == ActionStatusTurning || (freeMove && !isFreeToMove))
        return;
    isFreeToMove = false;
    float x = getPositionX();
    // Duration follows from distance, so speed stays constant: 300 points at 60 per second take 5
    // s.
    auto* move = MoveTo::create(getPosition().distance(target) / kSpeed, target);
    auto* arrived = CallFunc::create([this] { isFreeToMove = true; });
    auto* crawl = CallFunc::create([this] { startMoveAnimation(kCrawlFrameDelay); });
    // Drops the old move together with its arrival callback; the new sequence carries its own,
    // which frees the snail again.
    stopAllActions();
    if (target.x > x && direction == DirectionLeft) {
        runAction(Sequence::create(getTurnRightAnimate(kTurnFrameDelay), FlipX::create(true), crawl, move,
                                   arrived));
    } else if (target.x < x && direction == DirectionRight) {
        // The turn art is drawn unflipped, so a left turn removes the flip before the reversed
        // play, while a right turn adds it after the forward play. An equal x needs no turn.
        runAction(Sequence::create(FlipX::create(false), getTurnLeftAnimate(kTurnFrameDelay), crawl, move,
                                   arrived));
    } else {
        startMoveAnimation(kCrawlFrameDelay);
        runAction(Sequence::create(move, arrived));
    }
}
