/*
 * Supplies the values of a monster whose death depends on how much it has eaten. The shared code
 * adds up meals and food hits in eatedFoodCnt, and the check here compares that sum with the
 * configured amount.
 */
#include "game/creatures/monsters/Gus.h"

#include "game/foundation/Audio.h"
#include "game/foundation/NameConstants.h"

#include "engine/platform/Random.h"

Gus* Gus::create(Direction direction, int hits, int eatedFoodCnt) {
    return engine::create<Gus>(direction, hits, eatedFoodCnt);
}

bool Gus::init(Direction direction, int hits, int eatedFoodCnt) {
    return MonsterBaseSprite::init(direction, hits, eatedFoodCnt, true);
}

void Gus::setSpriteFrame() {
    showFirstFrameOf(getSwimmingAnimationKey());
}

void Gus::initMonsterMoveStepByStepSpeed() {
    // Gives 90 to 109.
    moveStepByStepSpeed = static_cast<float>(90 + engine::Random::instance().next() % 20);
}

void Gus::playMonsterPassThroughDoorSound() {
    Audio::getInstace()->playHeheSound();
}

std::string Gus::getSwimmingAnimationKey() const {
    return MONSTER_GUS_MOVE;
}

std::string Gus::getTurnAroundAnimationKey() const {
    return MONSTER_GUS_TURNAROUND;
}

std::string Gus::getEatingAnimationKey() const {
    return MONSTER_GUS_EAT;
}

void Gus::setTargetHitsCount() {
    targetHitsCount = readConfigInt("Gus", "hitcnt");
}

void Gus::setTargetEatedFoodCnt() {
    targetEatedFoodCnt = readConfigInt("Gus", "needFoodCnt");
}

bool Gus::checkIfMonsterCanDie() {
    // This override replaces the base check, so it has to refresh the bar itself. The hit count
    // plays no part in the result.
    updateBloodProgressBar();
    return eatedFoodCnt >= targetEatedFoodCnt;
}

std::vector<engine::Rect> Gus::getMonsterEatableRegionVec() const {
    // One bite box for each facing, with slightly different sizes.
    if (direction == DirectionLeft)
        return {{{29, 34}, {92, 65}}};
    return {{{38, 33}, {90, 65}}};
}
