#include "game/creatures/pets/Itchy.h"

#include "game/creatures/delegates/ItchyDelegate.h"
#include "game/creatures/monsters/MonsterBaseSprite.h"
#include "game/foundation/NameConstants.h"

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/platform/Random.h"

using namespace engine;

Itchy* Itchy::create(Direction direction) {
    return engine::create<Itchy>(direction);
}

const SwimmingPet::SwimStyle& Itchy::swimStyle() const {
    static const SwimStyle style{
        PET_ITCHY_SWIMMING,    0.035f, false, 1003, PET_ITCHY_TURNAROUND, 0.035f, 15202, 1502, 65, 1.5f,
        MoveChance::EveryCall, true};
    return style;
}

std::string Itchy::getPetName() const {
    return PET_ITCHY_NAME;
}

void Itchy::moveTo(Vec2 point) {
    if (!isFreeToMove)
        return;
    Random& random = Random::instance();
    if (!isSteeredByHub && random.next() % 200 > 9)
        return;
    isFreeToMove = false;
    FiniteTimeAction* move = nullptr;
    if (isSteeredByHub) {
        move = Place::create(point);
    } else {
        float speed = 65.0f + static_cast<float>(random.next() % 15);
        move = EaseInOut::create(MoveTo::create(getPosition().distance(point) / speed, point), 1.5f);
    }
    float x = getPositionX();
    bool turnRight = direction == DirectionLeft && point.x >= x;
    bool turnLeft = direction == DirectionRight && point.x < x;
    if (turnRight || turnLeft) {
        if (actionStatus == ActionStatusTurning) {
            isFreeToMove = true;
            return;
        }
        direction = turnRight ? DirectionRight : DirectionLeft;
        actionStatus = ActionStatusTurning;
        stopSwimmingAnimation();
        runAction(turnRight ? Sequence::create(getTurnRightAnimate(), FlipX::create(true), turnEnd())
                            : Sequence::create(FlipX::create(false), getTurnLeftAnimate(), turnEnd()));
    }
    petRunMoveAction(
        move, [this] { isFreeToMove = true; }, kMoveTag);
}

bool Itchy::stopCurrentMoveFreedomAction() {
    if (isSteeredByHub)
        return true;
    if (actionStatus == ActionStatusTurning)
        return false;
    stopActionByTag(kMoveTag);
    isFreeToMove = true;
    isSteeredByHub = true;
    return true;
}

Rect Itchy::strikeBand(const MonsterBaseSprite& monster) {
    float height = monster.getBoundingBox().size.height;
    Vec2 at = monster.getPosition();
    return Rect(at.x - 15, at.y - 0.375f * height, 30, 0.75f * height);
}

void Itchy::checkPetItchyCanAttackTheMonster(MonsterBaseSprite* monster) {
    if (!canHitMonster || !monster || monster->getIsDead() || actionStatus == ActionStatusTurning)
        return;
    if (!getBoundingBox().intersectsRect(strikeBand(*monster)))
        return;
    canHitMonster = false;
    scheduleOnce([this](float) { canHitMonster = true; }, kHitPause, kHitPauseKey);
    if (delegate)
        delegate->petItchyHitMonster(monster);
}

MonsterBaseSprite* Itchy::getTheHittingMonster() const {
    return static_cast<MonsterBaseSprite*>(theHittingMonster.get());
}

void Itchy::setTheHittingMonster(MonsterBaseSprite* monster) {
    theHittingMonster = monster;
}
