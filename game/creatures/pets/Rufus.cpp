/*
 * Combines a looping walk animation, a tagged move and a strike, each stopped or replaced on its
 * own. The action state guards strikes and falls, while isFreeToMove guards moves; callbacks at
 * the end of the actions reset both.
 */
#include "game/creatures/pets/Rufus.h"

#include "game/creatures/delegates/RufusDelegate.h"
#include "game/creatures/monsters/MonsterBaseSprite.h"
#include "game/foundation/NameConstants.h"

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/platform/Random.h"

using namespace engine;

Rufus* Rufus::create() {
    return engine::create<Rufus>();
}

bool Rufus::init() {
    if (!BasePet::init())
        return false;
    setSpriteFrame(std::string(PET_RUFUS_SWIMMING) + "-1.png");
    isFreeToMove = true;
    theActionState = ActionStatusSwimming;
    startWalkingAnimation();
    return true;
}

std::string Rufus::getPetName() const {
    return PET_RUFUS_NAME;
}

// The tag check makes repeated calls harmless, since a second loop is not started.
void Rufus::startWalkingAnimation() {
    if (getActionByTag(kWalkTag))
        return;
    runAction(getRepetForeverAnimate(kWalkTag, PET_RUFUS_SWIMMING, 0.08f, true));
}

void Rufus::stopWalkingAnimation() {
    stopActionByTag(kWalkTag);
}

void Rufus::moveTo(Vec2 point) {
    if (!isFreeToMove || theActionState == ActionStatusAttacking)
        return;
    if (!isSteeredByHub && Random::instance().next() % 200 > 10)
        return;
    isFreeToMove = false;
    FiniteTimeAction* move = nullptr;
    if (isSteeredByHub)
        move = Place::create(point);
    else
        move = EaseInOut::create(MoveTo::create(getPosition().distance(point) / kWalkSpeed, point), 1.5f);
    Action* walk = Sequence::create(move, CallFunc::create([this] { isFreeToMove = true; }));
    // The tag covers the move and its callback together, so stopping it leaves the walk animation
    // running.
    walk->setTag(kMoveTag);
    runAction(walk);
}

bool Rufus::stopCurrentMoveFreedomAction() {
    if (isSteeredByHub)
        return true;
    if (theActionState == ActionStatusAttacking || theActionState == ActionStatusFallingAfterShapeshift)
        return false;
    stopActionByTag(kMoveTag);
    // The stopped callback can no longer free the pet, so it is done here. Success also switches
    // to steered mode, in which the next moveTo places the pet directly.
    isFreeToMove = true;
    isSteeredByHub = true;
    return true;
}

// The strike animation and the hit run as separate sequences, so the hit keeps its own delay
// whatever the animation's length. A second call during a strike is ignored, which gives one hit
// at most per strike.
void Rufus::attackTheMonster(MonsterBaseSprite* monster) {
    if (theActionState == ActionStatusAttacking || theActionState == ActionStatusFallingAfterShapeshift)
        return;
    stopWalkingAnimation();
    theActionState = ActionStatusAttacking;
    auto* strike = dynamic_cast<FiniteTimeAction*>(getAction(kStrikeTag, PET_RUFUS_ATTACKING, 0.035f));
    runAction(Sequence::create(strike, CallFunc::create([this] {
                                   theActionState = ActionStatusSwimming;
                                   startWalkingAnimation();
                               })));
    // A weak reference, because the monster may be destroyed during the delay; get then returns
    // null.
    Weak<MonsterBaseSprite> target = monster;
    runAction(Sequence::create(DelayTime::create(kHitDelay), CallFunc::create([this, target] {
                                   if (MonsterBaseSprite* m = target.get(); m && delegate)
                                       delegate->petRufusHitMonster(m);
                               })));
}

void Rufus::fallToBottomWhileFromPrestoChange() {
    theActionState = ActionStatusFallingAfterShapeshift;
    // Needed beside the state, as moveTo tests only for attacking and would otherwise start a move
    // during the fall.
    isFreeToMove = false;
    Vec2 bottom{getPositionX(), kBottomY};
    // Only y differs, so a fall from 240 to 40 is 200 px and takes 2 s.
    float seconds = getPosition().distance(bottom) / kFallSpeed;
    runAction(
        Sequence::create(EaseInOut::create(MoveTo::create(seconds, bottom), 0.7f), CallFunc::create([this] {
                             theActionState = ActionStatusSwimming;
                             isFreeToMove = true;
                         })));
}
