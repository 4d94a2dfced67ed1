/*
 * Two flags steer this pet: an action state that says whether it swims, turns, fires or changes
 * form, and a free flag that says whether a glide is under way. Glides and animations run as
 * separate actions, so a form change or a throw can play while the pet is still moving. Turns,
 * throws and form changes stop the swim loop, play once and end in the same callback, which
 * restores the swimming state. A form change that meets a busy state is put off through a single
 * pending retry.
 */
#include "game/creatures/pets/Stanley.h"

#include "game/foundation/NameConstants.h"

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

Stanley* Stanley::create(Direction direction, bool isAttackingForm) {
    return engine::create<Stanley>(direction, isAttackingForm);
}

bool Stanley::init(Direction d, bool attacking) {
    if (!BasePet::init())
        return false;
    // The form is set before the swim animation starts, because it selects the tag and the art.
    isAttackingForm = attacking;
    theActionState = ActionStatusSwimming;
    isFreeToMove = true;
    setSpriteFrame(std::string(attacking ? PET_STANLEY_FIRE_BALL : PET_STANLEY_NORMAL_SWIMMING) + "-1.png");
    setDirection(d);
    startSwimmingAnimation();
    // First attempt after 0.5 s, then one every 0.65 s; moveFreedom itself decides whether a move
    // starts.
    schedule([this](float) { moveFreedom(getRandomPosition(90, 100)); }, 0.65f, kRepeatForever, 0.5f,
             kTimerKey);
    return true;
}

std::string Stanley::getPetName() const {
    return PET_STANLEY_NAME;
}

void Stanley::setDirection(Direction d) {
    direction = d == DirectionRight ? DirectionRight : DirectionLeft;
    setFlippedX(direction == DirectionRight);
}

void Stanley::setMonsterExist(bool exist) {
    BasePet::setMonsterExist(exist);
    if (exist)
        turnToAttackingState();
    else
        turnToNormalState();
}

bool Stanley::isBusy() const {
    return theActionState == ActionStatusTurning || theActionState == ActionStatusFiring ||
           theActionState == ActionStatusChangingToAttack || theActionState == ActionStatusChangingToNormal;
}

// startFireAnimation does not test the state itself, so this is the question to ask before calling
// it.
bool Stanley::isCanStartRunFireAction() const {
    return isAttackingForm && !isBusy();
}

void Stanley::startSwimmingAnimation() {
    int tag = isAttackingForm ? kAttackSwimTag : kNormalSwimTag;
    if (getActionByTag(tag))
        return;
    runAction(getRepetForeverAnimate(
        tag, isAttackingForm ? PET_STANLEY_ATTACK_SWIMMING : PET_STANLEY_NORMAL_SWIMMING, 0.07f, false));
}

// Both tags are stopped because changeForm switches the form before calling this, and the loop
// still running belongs to the old form.
void Stanley::stopSwimmingAnimation() {
    stopActionByTag(kNormalSwimTag);
    stopActionByTag(kAttackSwimTag);
}

FiniteTimeAction* Stanley::getTurnLeftAnimate() {
    if (isAttackingForm)
        return finite(getReverseAction(kAttackTurnLeftTag, PET_STANLEY_ATTACK_TURNAROUND, 0.04f));
    return finite(getReverseAction(kNormalTurnLeftTag, PET_STANLEY_NORMAL_TURNAROUND, 0.05f));
}

FiniteTimeAction* Stanley::getTurnRightAnimate() {
    if (isAttackingForm)
        return finite(getAction(kAttackTurnRightTag, PET_STANLEY_ATTACK_TURNAROUND, 0.04f));
    return finite(getAction(kNormalTurnRightTag, PET_STANLEY_NORMAL_TURNAROUND, 0.05f));
}

// Without this last step the state would stay busy, blocking moves and leaving form changes to
// retry. The swim loop is picked when the callback runs, so after a change it is that of the new
// form.
FiniteTimeAction* Stanley::backToSwimming() {
    return CallFunc::create([this] {
        theActionState = ActionStatusSwimming;
        startSwimmingAnimation();
    });
}

void Stanley::startFireAnimation() {
    stopSwimmingAnimation();
    theActionState = ActionStatusFiring;
    runAction(Sequence::create(finite(getAction(kFireTag, PET_STANLEY_FIRE_BALL, 0.02f)), backToSwimming()));
}

// Requests made while one retry waits are merged into it. If monsters arrive during a turn and
// leave before the retry comes due, the retry reads a false flag and a normal Stanley stays
// normal.
void Stanley::scheduleRetry() {
    if (retryPending)
        return;
    retryPending = true;
    // The form the flag asks for when the retry comes due.
    scheduleOnce(
        [this](float) {
            // Cleared first, so that a Stanley who is still busy can arm the next retry from
            // within changeForm.
            retryPending = false;
            if (monsterExist)
                turnToAttackingState();
            else
                turnToNormalState();
        },
        kRetrySeconds, kRetryKey);
}

void Stanley::turnToAttackingState() {
    changeForm(true);
}

void Stanley::turnToNormalState() {
    changeForm(false);
}

void Stanley::changeForm(bool toAttacking) {
    // Tested before the form comparison, since isAttackingForm already holds the new form while
    // the change animation plays. Asking for normal during a change to attacking therefore waits
    // for that animation to end.
    if (isBusy()) {
        scheduleRetry();
        return;
    }
    if (isAttackingForm == toAttacking)
        return;
    isAttackingForm = toAttacking;
    theActionState = toAttacking ? ActionStatusChangingToAttack : ActionStatusChangingToNormal;
    stopSwimmingAnimation();
    FiniteTimeAction* change =
        toAttacking ? finite(getAction(kToAttackTag, PET_STANLEY_TURN_TO_ATTACK, 0.03f))
                    : finite(getReverseAction(kToNormalTag, PET_STANLEY_TURN_TO_ATTACK, 0.03f));
    runAction(Sequence::create(change, backToSwimming()));
}

void Stanley::moveFreedom(Vec2 target) {
    if (!isFreeToMove || theActionState != ActionStatusSwimming)
        return;
    if (Random::instance().next() % 2 == 1)
        return;
    // Freed by the move's own callback, while the turn restores the state separately; the next
    // move needs both. At 40 points per second, 200 points take 5 s, and the easing reshapes the
    // pace without altering that time.
    isFreeToMove = false;
    float seconds = getPosition().distance(target) / kSpeed;
    runAction(Sequence::create(EaseInOut::create(MoveTo::create(seconds, target), 1.5f),
                               CallFunc::create([this] { isFreeToMove = true; })));
    float x = getPositionX();
    // A target straight above or below counts as right: a pet facing left turns, one facing right
    // does not.
    if (direction == DirectionLeft && target.x >= x) {
        stopSwimmingAnimation();
        direction = DirectionRight;
        theActionState = ActionStatusTurning;
        runAction(Sequence::create(getTurnRightAnimate(), FlipX::create(true), backToSwimming()));
    } else if (direction == DirectionRight && target.x < x) {
        direction = DirectionLeft;
        theActionState = ActionStatusTurning;
        stopSwimmingAnimation();
        runAction(Sequence::create(FlipX::create(false), getTurnLeftAnimate(), backToSwimming()));
    }
}
