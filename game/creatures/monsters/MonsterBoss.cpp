/*
 * Sets up the final boss on top of the shared monster code and runs its release timer. Creation
 * starts the timer, each tick asks the delegate for a small monster, and death cancels it before
 * the shared death begins.
 */
#include "game/creatures/monsters/MonsterBoss.h"

#include "game/foundation/Audio.h"
#include "game/foundation/NameConstants.h"

#include "engine/scene/Node.h"

MonsterBoss* MonsterBoss::create(Direction direction, int hits) {
    return engine::create<MonsterBoss>(direction, hits, 0);
}

bool MonsterBoss::init(Direction direction, int hits, int eatedFoodCnt) {
    // Set before the shared creation step, so the flag is already true while that step runs.
    isBloodBarShown = true;
    if (!MonsterBaseSprite::init(direction, hits, eatedFoodCnt, true))
        return false;
    startReleaseSmallSylvMonsterTimer();
    return true;
}

void MonsterBoss::setSpriteFrame() {
    showFirstFrameOf(getSwimmingAnimationKey());
}

void MonsterBoss::playMonsterPassThroughDoorSound() {
    Audio::getInstace()->playEvilLaffSound();
}

std::string MonsterBoss::getSwimmingAnimationKey() const {
    return MONSTER_BOSS_SWIMMING;
}

std::string MonsterBoss::getTurnAroundAnimationKey() const {
    return MONSTER_BOSS_TURNAROUND;
}

void MonsterBoss::setTargetHitsCount() {
    targetHitsCount = readConfigInt("Boss", "weapon0");
}

void MonsterBoss::startReleaseSmallSylvMonsterTimer() {
    // Releases come 1 s, 4.5 s, 8 s and so on after creation.
    schedule(
        [this](float) {
            // The delegate is looked up at each tick, so it may be attached after creation; a tick
            // without one releases nothing.
            if (delegate)
                delegate->monsterBossReleaseSmallSylvMonster(this);
        },
        3.5f, engine::kRepeatForever, 1.0f, kReleaseTimerKey);
}

void MonsterBoss::stopReleaseSmallSylvMonsterTimer() {
    unschedule(kReleaseTimerKey);
}

void MonsterBoss::setMonsterDie() {
    if (isDead)
        return;
    stopReleaseSmallSylvMonsterTimer();
    MonsterBaseSprite::setMonsterDie();
}
