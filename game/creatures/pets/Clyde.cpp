/*
 * Offers two straight swims that differ in speed and in how they use isFreeToMove: a chase can
 * start at any time, while a free swim blocks further free swims until it arrives.
 */
#include "game/creatures/pets/Clyde.h"

#include "game/foundation/NameConstants.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

using namespace engine;

Clyde* Clyde::create() {
    return engine::create<Clyde>();
}

bool Clyde::init() {
    if (!BasePet::init())
        return false;
    isFreeToMove = true;
    setSpriteFrame(std::string(PET_CLYDE_SWIMMING) + "-1.png");
    return true;
}

std::string Clyde::getPetName() const {
    return PET_CLYDE_NAME;
}

void Clyde::startSwimmingAnimation(float frameTime) {
    stopActionByTag(kSwimTag);
    runAction(getRepetForeverAnimate(kSwimTag, PET_CLYDE_SWIMMING, frameTime, true));
}

void Clyde::moveToCoin(Vec2 target) {
    // The stop below drops a free swim's closing callback, so the flag is set here or free swims
    // would stay blocked.
    isFreeToMove = true;
    stopAllActions();
    startSwimmingAnimation(kChaseFrameDelay);
    runAction(MoveTo::create(getPosition().distance(target) / kChaseSpeed, target));
}

void Clyde::moveFreedom(Vec2 target) {
    if (!isFreeToMove)
        return;
    isFreeToMove = false;
    stopAllActions();
    // Must follow the stop, which would also remove the swim loop.
    startSwimmingAnimation(kFreeFrameDelay);
    runAction(Sequence::create(MoveTo::create(getPosition().distance(target) / kFreeSpeed, target),
                               CallFunc::create([this] { isFreeToMove = true; })));
}
