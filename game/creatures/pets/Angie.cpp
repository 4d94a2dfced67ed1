/*
 * Steers a swimming pet that carries a pulsing aura and revives fish it comes close to. moveTo()
 * either glides at its own random pace or, when isSteeredByHub is set, jumps straight to the given
 * point. The turn and the tagged move run as separate actions, so the move can be replaced while a
 * turn finishes. checkReviveRegionAndReviveIfCan() tests one fish against the pet's position and
 * leaves the revival itself to the delegate.
 */
#include "game/creatures/pets/Angie.h"

#include "game/creatures/delegates/AngieDelegate.h"
#include "game/creatures/fish/BaseFish.h"
#include "game/foundation/NameConstants.h"

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/platform/Random.h"

using namespace engine;

Angie* Angie::create(Direction direction) {
    return engine::create<Angie>(direction);
}

bool Angie::init(Direction d) {
    if (!SwimmingPet::init(d))
        return false;
    // A missing image does not fail the init; the other uses of auraSprite check for null.
    auraSprite = Sprite::create(kAuraImage);
    if (auraSprite) {
        addChild(auraSprite, 0);
        auraSprite->runAction(RepeatForever::create(Sequence::create(FadeOut::create(1), FadeIn::create(1))));
        placeAura();
    }
    return true;
}

const SwimmingPet::SwimStyle& Angie::swimStyle() const {
    // Built once and shared by all instances. The values are matched by position, so their order
    // has to follow the fields of SwimStyle.
    static const SwimStyle style{
        PET_ANGIE_SWIMMING,    0.045f, false, 100, PET_ANGIE_TURNAROUND, 0.05f, 0.062f, 200, 300, 45, 1.3f,
        MoveChance::EveryCall, true};
    return style;
}

std::string Angie::getPetName() const {
    return PET_ANGIE_NAME;
}

void Angie::placeAura() {
    if (!auraSprite)
        return;
    const Size& size = getContentSize();
    // Facing right on a body 120 wide this gives 98.
    float x = direction == DirectionLeft ? 20 : size.width - 22;
    auraSprite->setPosition(x, size.height / 2 + 20);
}

void Angie::moveTo(Vec2 target) {
    if (!isFreeToMove)
        return;
    auto& random = Random::instance();
    // Values 0 to 9 out of 210 pass, so about one call in 21 starts a move. A steered pet skips
    // the draw.
    if (!isSteeredByHub && random.next() % 210 > 9)
        return;
    float distance = getPosition().distance(target);
    // Leaves before isFreeToMove is cleared, so a target already reached does not block the next
    // call.
    if (distance == 0)
        return;
    float x = getPositionX();
    bool turnRight = direction == DirectionLeft && target.x >= x;
    bool turnLeft = direction == DirectionRight && target.x < x;
    // A second turn cannot start during the first, but a move that needs no turn may.
    if ((turnRight || turnLeft) && actionStatus == ActionStatusTurning)
        return;
    isFreeToMove = false;
    // The unsteered speed is 35 to 54: 100 px at 50 takes 2 s.
    FiniteTimeAction* move =
        isSteeredByHub
            ? static_cast<FiniteTimeAction*>(Place::create(target))
            : EaseInOut::create(MoveTo::create(distance / float(35 + random.next() % 20), target), 1.3f);
    if (turnRight || turnLeft) {
        direction = turnRight ? DirectionRight : DirectionLeft;
        actionStatus = ActionStatusTurning;
        stopSwimmingAnimation();
        // Hidden during the turn, because the aura changes sides and is placed again only when the
        // turn ends.
        if (auraSprite)
            auraSprite->setVisible(false);
        auto* end = CallFunc::create([this] {
            actionStatus = ActionStatusSwimming;
            if (auraSprite)
                auraSprite->setVisible(true);
            placeAura();
            startSwimmingAnimation();
        });
        runAction(turnRight ? Sequence::create(getTurnRightAnimate(), FlipX::create(true), end)
                            : Sequence::create(FlipX::create(false), getTurnLeftAnimate(), end));
    }
    // Removes the earlier step first, so two moves never pull at the position together.
    stopActionByTag(kMoveTag);
    Action* step = Sequence::create(move, arrival());
    step->setTag(kMoveTag);
    runAction(step);
}

// True means the caller may go ahead. A steered pet has no glide to stop, and during a turn
// nothing is stopped and the answer is false.
bool Angie::stopCurrentMoveFreedomAction() {
    if (isSteeredByHub)
        return true;
    if (actionStatus == ActionStatusTurning)
        return false;
    stopActionByTag(kMoveTag);
    // Set by hand, because stopping the sequence also drops the arrival step behind the move.
    isFreeToMove = true;
    return true;
}

void Angie::checkReviveRegionAndReviveIfCan(BaseFish* fish) {
    if (!fish || !getParent())
        return;
    Sprite* body = fish->getFishSprite();
    // A fish still too faint, below kMinReviveOpacity, is passed over.
    if (!body || body->getOpacity() < kMinReviveOpacity)
        return;
    // The fish's sprite in Angie's parent's space.
    Rect box = body->getBoundingBox();
    Vec2 at = body->getPosition();
    if (Node* holder = body->getParent(); holder && holder != getParent()) {
        // Both corners are converted, not just the origin, so a difference in scale between the
        // two spaces also reaches the box's size.
        Vec2 low = getParent()->convertToNodeSpace(holder->convertToWorldSpace(box.origin));
        Vec2 high = getParent()->convertToNodeSpace(
            holder->convertToWorldSpace(box.origin + Vec2{box.size.width, box.size.height}));
        box = Rect(low.x, low.y, high.x - low.x, high.y - low.y);
        at = getParent()->convertToNodeSpace(holder->convertToWorldSpace(at));
    }
    Vec2 me = getPosition();
    // Being inside the fish's box or within kReach of its position is enough; a large fish can
    // thus be reached far from its centre.
    if (!box.containsPoint(me) && me.distance(at) > kReach)
        return;
    // Lifts the pet above the fish for kDepthSeconds, also when no delegate is set.
    setLocalZOrder(fish->getLocalZOrder() + 2);
    if (delegate)
        delegate->petAngieReviveTheFish(fish);
    scheduleOnce([this](float) { setLocalZOrder(Middle_Z_Order); }, kDepthSeconds, kDepthKey);
}

void Angie::myPause() {
    pause();
    // The aura runs its own pulse, so it is paused along with the pet, and myResume() mirrors
    // this.
    if (auraSprite)
        auraSprite->pause();
}

void Angie::myResume() {
    resume();
    if (auraSprite)
        auraSprite->resume();
}
