/*
 * Supplies the Balrog's animations, sounds, speed, hit target, bite boxes and push regions to the
 * shared monster code, which calls these overrides from its init and while the monster lives.
 */
#include "game/creatures/monsters/Balrog.h"

#include "game/foundation/Audio.h"
#include "game/foundation/NameConstants.h"

#include "engine/platform/Random.h"

namespace {
uint32_t roll() {
    return engine::Random::instance().next();
}
} // namespace

Balrog* Balrog::create(Direction direction, int hits) {
    return engine::create<Balrog>(direction, hits, 0);
}

bool Balrog::init(Direction direction, int hits, int eatedFoodCnt) {
    // The last argument places it on the floor from the start, so no fall is needed.
    return MonsterBaseSprite::init(direction, hits, eatedFoodCnt, true);
}

void Balrog::setSpriteFrame() {
    showFirstFrameOf(getSwimmingAnimationKey());
}

void Balrog::initMonsterMoveStepByStepSpeed() {
    // Gives 130 to 149.
    moveStepByStepSpeed = static_cast<float>(130 + roll() % 20);
}

void Balrog::playMonsterPassThroughDoorSound() {
    Audio::getInstace()->playRoarSound();
}

std::string Balrog::getSwimmingAnimationKey() const {
    return MONSTER_BALROG_MOVE;
}

std::string Balrog::getTurnAroundAnimationKey() const {
    return MONSTER_BALROG_TURNAROUND;
}

void Balrog::setTargetHitsCount() {
    targetHitsCount = readConfigInt("Balrog", "weapon0");
}

std::vector<engine::Rect> Balrog::getMonsterEatableRegionVec() const {
    // Each facing has its own hand-set boxes, so a change to one side needs a matching change to
    // the other.
    if (direction == DirectionLeft)
        return {{{14, 95}, {45, 29}}, {{33, 18}, {77, 36}}};
    return {{{107, 92}, {45, 29}}, {{56, 21}, {77, 36}}};
}

void Balrog::initAllAroundDriveableRegionRect() {
    float w = getContentSize().width;
    float h = getContentSize().height;
    (void)w;
    // The sizes depend on the content size, so the sprite frame must be set before this runs, as
    // the base init does.
    pushFacingLeft = {{{-30, 32}, {w / 2, h / 2}},
                      {{80, 32}, {w / 2, 82}},
                      {{15, h - 50}, {75, 80}},
                      {{17, -31}, {120, 62}}};
    pushFacingRight = {
        {{-35, 35}, {90, 80}}, {{110, 35}, {92, 80}}, {{45, h - 45}, {109, 80}}, {{17, -27}, {130, 62}}};
}
