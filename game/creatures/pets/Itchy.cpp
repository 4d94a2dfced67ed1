/*
 * Swims freely or under steering and turns contact with a monster into timed hits.
 * stopCurrentMoveFreedomAction() hands control to the tank by raising isSteeredByHub, which
 * moveTo() then passes on with each point. Hits go to the delegate, with canHitMonster as the gate
 * between them.
 */
#include "game/creatures/pets/Itchy.h"

#include "game/creatures/delegates/ItchyDelegate.h"
#include "game/creatures/monsters/MonsterBaseSprite.h"
#include "game/foundation/NameConstants.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

using namespace engine;

Itchy* Itchy::create(Direction direction) {
    return engine::create<Itchy>(direction);
}

const SwimmingPet::SwimStyle& Itchy::swimStyle() const {
    static const SwimStyle style{PET_ITCHY_SWIMMING,
                                 0.035f,
                                 false,
                                 1003,
                                 PET_ITCHY_TURNAROUND,
                                 0.035f,
                                 0.035f,
                                 15202,
                                 1502,
                                 65,
                                 1.5f,
                                 MoveChance::EveryCall,
                                 true};
    return style;
}

std::string Itchy::getPetName() const {
    return PET_ITCHY_NAME;
}

void Itchy::moveTo(Vec2 point) {
    steerTo(point, isSteeredByHub, 15, kMoveTag);
}

bool Itchy::stopCurrentMoveFreedomAction() {
    if (isSteeredByHub)
        return true;
    if (actionStatus == ActionStatusTurning)
        return false;
    // Stopping by tag ends the free move and leaves the swimming animation running. The stopped
    // move cannot report its end, so isFreeToMove is set here.
    stopActionByTag(kMoveTag);
    isFreeToMove = true;
    isSteeredByHub = true;
    return true;
}

Rect Itchy::strikeBand(const MonsterBaseSprite& monster) {
    float height = monster.getBoundingBox().size.height;
    Vec2 at = monster.getPosition();
    // The band is centred on the monster's position: a height of 80 at (200, 300) gives x 185 to
    // 215 and y 270 to 330.
    return Rect(at.x - 15, at.y - 0.375f * height, 30, 0.75f * height);
}

void Itchy::checkPetItchyCanAttackTheMonster(MonsterBaseSprite* monster) {
    if (!canHitMonster || !monster || monster->getIsDead() || actionStatus == ActionStatusTurning)
        return;
    if (!getBoundingBox().intersectsRect(strikeBand(*monster)))
        return;
    // The pause starts before the delegate is told, and also without a delegate. At 60 frames a
    // second the next hit is about 17 frames away.
    canHitMonster = false;
    scheduleOnce([this](float) { canHitMonster = true; }, kHitPause, kHitPauseKey);
    if (delegate)
        delegate->petItchyHitMonster(monster);
}

MonsterBaseSprite* Itchy::getTheHittingMonster() const {
    // The cast holds because the setter takes nothing but monsters; an empty reference gives null.
    return static_cast<MonsterBaseSprite*>(theHittingMonster.get());
}

void Itchy::setTheHittingMonster(MonsterBaseSprite* monster) {
    theHittingMonster = monster;
}
