/*
 * Supplies a monster's pictures, sound, rolled speed and hit limit, along with the boxes it bites
 * and is pushed by; MonsterBaseSprite does the rest.
 */
#include "game/creatures/monsters/Sylvester.h"

#include "game/foundation/Audio.h"
#include "game/foundation/NameConstants.h"

#include "engine/platform/Random.h"

namespace {
uint32_t roll() {
    return engine::Random::instance().next();
}
} // namespace

Sylvester* Sylvester::create(Direction direction, int hits) {
    return engine::create<Sylvester>(direction, hits, 0);
}

bool Sylvester::init(Direction direction, int hits, int eatedFoodCnt) {
    return MonsterBaseSprite::init(direction, hits, eatedFoodCnt, true);
}

void Sylvester::setSpriteFrame() {
    showFirstFrameOf(getSwimmingAnimationKey());
}

void Sylvester::initMonsterMoveStepByStepSpeed() {
    // Gives 130 to 147.
    moveStepByStepSpeed = static_cast<float>(130 + roll() % 18);
}

void Sylvester::playMonsterPassThroughDoorSound() {
    Audio::getInstace()->playRoarSound();
}

std::string Sylvester::getSwimmingAnimationKey() const {
    return MONSTER_SYLVESTER_MOVE;
}

std::string Sylvester::getTurnAroundAnimationKey() const {
    return MONSTER_SYLVESTER_TURNAROUND;
}

void Sylvester::setTargetHitsCount() {
    targetHitsCount = readConfigInt("Sylvester", "weapon0");
}

std::vector<engine::Rect> Sylvester::getMonsterEatableRegionVec() const {
    // Two bite boxes per facing, mirrored about x = 80: the upper one spans 36 to 82 facing left
    // and 78 to 124 facing right. Moving a box on one side means moving its twin.
    if (direction == DirectionLeft)
        return {{{36, 86}, {46, 35}}, {{37, 31}, {82, 30}}};
    return {{{78, 86}, {46, 35}}, {{41, 31}, {82, 30}}};
}

void Sylvester::initAllAroundDriveableRegionRect() {
    float w = getContentSize().width;
    float h = getContentSize().height;
    (void)w;
    // Order: left, right, top, bottom. The top box is tied to the height: it starts 49 below the
    // upper edge and, being 80 high, ends 31 above it.
    pushFacingLeft = {
        {{-25, 39}, {92, 72}}, {{106, 39}, {80, 93}}, {{26, h - 49}, {80, 80}}, {{27, -23}, {120, 62}}};
    pushFacingRight = {
        {{-29, 36}, {92, 75}}, {{106, 36}, {88, 75}}, {{54, h - 49}, {80, 80}}, {{17, -27}, {130, 62}}};
}
