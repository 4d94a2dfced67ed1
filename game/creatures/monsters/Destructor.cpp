/*
 * Adds a missile timer to the shared monster behaviour. init starts a one-second tick whose
 * counter decides when to fire, fireMissle hands the delegate a launch point, and death stops the
 * tick.
 */
#include "game/creatures/monsters/Destructor.h"

#include "game/foundation/Audio.h"
#include "game/foundation/NameConstants.h"

#include "engine/scene/Node.h"

Destructor* Destructor::create(Direction direction, int hits, int passedSecond, bool isOnBottom) {
    return engine::create<Destructor>(direction, hits, 0, passedSecond, isOnBottom);
}

bool Destructor::init(Direction direction, int hits, int eatedFoodCnt, int seconds, bool onBottom) {
    if (!MonsterBaseSprite::init(direction, hits, eatedFoodCnt, onBottom))
        return false;
    // The count must be stored before the timer is scheduled, because the first delay depends on
    // it.
    passedSecond = seconds;
    scheduleFireMissleTimer();
    return true;
}

void Destructor::setSpriteFrame() {
    showFirstFrameOf(getSwimmingAnimationKey());
}

void Destructor::playMonsterPassThroughDoorSound() {
    Audio::getInstace()->playInterferSound();
}

std::string Destructor::getSwimmingAnimationKey() const {
    return MONSTER_DESTRUCTOR_MOVE;
}

std::string Destructor::getTurnAroundAnimationKey() const {
    return MONSTER_DESTRUCTOR_TURNAROUND;
}

void Destructor::setTargetHitsCount() {
    targetHitsCount = readConfigInt("Destructor", "weapon0");
}

void Destructor::initAllAroundDriveableRegionRect() {
    float h = getContentSize().height;
    // regionHolds refuses the two empty rectangles, so only the side regions react to taps.
    PushRegions regions{{{-30, 0}, {92, h}}, {{102, 0}, {92, h}}, {}, {}};
    pushFacingLeft = regions;
    pushFacingRight = regions;
}

void Destructor::scheduleFireMissleTimer() {
    schedule(
        [this](float) {
            // The old count is tested, so 0, 7 and 14 fire. Restored at 10, it fires on the fifth
            // tick, when n is 14.
            int n = passedSecond++;
            if (n % 7 == 0)
                fireMissle();
        },
        1.0f, engine::kRepeatForever, passedSecond == 0 ? 3.0f : kFirstTickAtOnce, kFireTimerKey);
}

void Destructor::fireMissle() {
    if (isDead)
        return;
    const engine::Size& size = getContentSize();
    engine::Vec2 p = getPosition();
    // The launch point lies 10 units inside the leading edge: at x 300, width 200, facing left, it
    // is 210.
    float x = direction == DirectionLeft ? p.x - size.width / 2 + 10 : p.x + size.width / 2 - 10;
    if (delegate)
        delegate->monsterFireMissleAt({x, p.y + size.height / 2 + 20});
}

void Destructor::setMonsterDie() {
    if (isDead)
        return;
    MonsterBaseSprite::setMonsterDie();
    unschedule(kFireTimerKey);
}
