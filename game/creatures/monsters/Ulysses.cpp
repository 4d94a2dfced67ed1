/*
 * Runs a monster whose one-second timer counts passedSecond and, on multiples of seven, asks the
 * delegate whether it may fire. fireEnergyBall() then waits out a turn, stops the other actions
 * and plays the firing animation, while a separate delayed action hands the launch point to the
 * delegate. Death cancels both the timer and a waiting retry.
 */
#include "game/creatures/monsters/Ulysses.h"

#include "game/foundation/Audio.h"
#include "game/foundation/NameConstants.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

using namespace engine;

Ulysses* Ulysses::create(Direction direction, int hits, int passedSecond, bool isOnBottom) {
    return engine::create<Ulysses>(direction, hits, 0, passedSecond, isOnBottom);
}

bool Ulysses::init(Direction direction, int hits, int eatedFoodCnt, int seconds, bool onBottom) {
    if (!MonsterBaseSprite::init(direction, hits, eatedFoodCnt, onBottom))
        return false;
    // Must come before the scheduling, which picks its first delay from this count.
    passedSecond = seconds;
    scheduleFireEnergyBallTimer();
    return true;
}

void Ulysses::setSpriteFrame() {
    showFirstFrameOf(getSwimmingAnimationKey());
}

void Ulysses::playMonsterPassThroughDoorSound() {
    Audio::getInstace()->playUlyssesComeOutSound();
}

std::string Ulysses::getSwimmingAnimationKey() const {
    return MONSTER_ULYSSES_MOVE;
}

std::string Ulysses::getTurnAroundAnimationKey() const {
    return MONSTER_ULYSSES_TURNAROUND;
}

void Ulysses::setTargetHitsCount() {
    targetHitsCount = readConfigInt("Ulysses", "weapon0");
}

void Ulysses::initAllAroundDriveableRegionRect() {
    float h = getContentSize().height;
    // Full-height regions at the left and right only; the top and bottom ones stay empty. Both
    // facings share the set.
    PushRegions regions{{{-35, 0}, {92, h}}, {{102, 0}, {92, h}}, {}, {}};
    pushFacingLeft = regions;
    pushFacingRight = regions;
}

void Ulysses::scheduleFireEnergyBallTimer() {
    schedule(
        [this](float) {
            // The old value is tested. A fresh count fires on its first tick with n = 0, then at n
            // = 7, seven ticks later. A restored count of 5 ticks almost at once and reaches 7 on
            // its third tick.
            int n = passedSecond++;
            if (n % 7 != 0 || !delegate)
                return;
            // On a refusal at n = 7 the count is already 8 and becomes 12, so the following ticks
            // see 12, 13 and 14, and 14 asks again.
            if (delegate->monsterCanFireEnergyBall())
                fireEnergyBall();
            else
                passedSecond += 4; // try again three ticks later
        },
        1.0f, kRepeatForever, passedSecond == 0 ? 3.0f : kFirstTickAtOnce, kFireTimerKey);
}

Vec2 Ulysses::energyBallLaunchPoint() const {
    Rect box = getBoundingBox();
    return {direction == DirectionLeft ? box.getMinX() + 20 : box.getMaxX() - 20, box.getMaxY()};
}

void Ulysses::fireEnergyBall() {
    if (isDead)
        return;
    // Stopping the actions in mid-turn would cut the turn off, so this tries again each 0.1 s
    // until it is over.
    if (actionState == kTurning) {
        scheduleOnce([this](float) { fireEnergyBall(); }, 0.1f, kRetryKey);
        return;
    }
    stopAllMonsterActions();
    actionState = kFiring;
    auto* forward = dynamic_cast<FiniteTimeAction*>(getAction(kFireTag, MONSTER_ULYSSES_FIRE, 0.025f));
    // Playing the frames forward and then backward brings the picture back to where the firing
    // began.
    auto* backward = forward ? forward->reverse() : nullptr;
    auto* done = CallFunc::create([this] {
        actionState = kSwimming;
        startSwimmingAnimation();
    });
    if (forward && backward)
        runAction(Sequence::create(forward, backward, done));
    else
        runAction(done);
    // Run apart from the animation, so the ball leaves even when there are no firing frames. The
    // launch point is read at that moment, not when firing starts.
    runAction(Sequence::create(DelayTime::create(0.25f), CallFunc::create([this] {
                                   if (delegate)
                                       delegate->monsterFireEnergyBallAt(energyBallLaunchPoint());
                               })));
}

void Ulysses::setMonsterDie() {
    if (isDead)
        return;
    MonsterBaseSprite::setMonsterDie();
    unschedule(kFireTimerKey);
    unschedule(kRetryKey);
}
