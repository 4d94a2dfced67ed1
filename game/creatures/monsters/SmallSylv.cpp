/*
 * Supplies the pictures, sound, speed, hit limit and bite region of a small monster, and leaves
 * its behaviour to MonsterBaseSprite.
 */
#include "game/creatures/monsters/SmallSylv.h"

#include "game/foundation/Audio.h"
#include "game/foundation/NameConstants.h"

#include "engine/platform/Random.h"

namespace {
uint32_t roll() {
    return engine::Random::instance().next();
}
} // namespace

SmallSylv* SmallSylv::create(Direction direction, int hits) {
    return engine::create<SmallSylv>(direction, hits, 0);
}

bool SmallSylv::init(Direction direction, int hits, int eatedFoodCnt) {
    return MonsterBaseSprite::init(direction, hits, eatedFoodCnt, true);
}

void SmallSylv::setSpriteFrame() {
    showFirstFrameOf(getSwimmingAnimationKey());
}

void SmallSylv::initMonsterMoveStepByStepSpeed() {
    // Rolled per call: 180 to 199.
    moveStepByStepSpeed = static_cast<float>(180 + roll() % 20);
}

void SmallSylv::playMonsterPassThroughDoorSound() {
    Audio::getInstace()->playRoarSound();
}

std::string SmallSylv::getSwimmingAnimationKey() const {
    return MONSTER_SMALLSYLV_SWIMMING;
}

std::string SmallSylv::getTurnAroundAnimationKey() const {
    return MONSTER_SMALLSYLV_TURNAROUND;
}

void SmallSylv::setTargetHitsCount() {
    targetHitsCount = readConfigInt("SmallSylv", "weapon0");
}

std::vector<engine::Rect> SmallSylv::getMonsterEatableRegionVec() const {
    // The bite box follows the facing: x runs from 3 to 43 facing left and from 36 to 76 facing
    // right, a mirror image about 39.5. The right-facing box also sits 3 higher.
    if (direction == DirectionLeft)
        return {{{3, 21}, {40, 35}}};
    return {{{36, 24}, {40, 35}}};
}
