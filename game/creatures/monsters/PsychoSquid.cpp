/*
 * Drives a monster that alternates between a normal and a recovery form; monsterState is the
 * switch that the animation keys, the speeds and hit() read. hit() counts toward a random
 * threshold and then calls turnToRecoveryState(), which schedules turnToNormalState(). Both
 * changes keep one order: stop the running actions, mark kChangingForm, switch the state, tell the
 * delegate, play the change, then swim again. init() can also start in the recovery form, on a
 * shorter timer.
 */
#include "game/creatures/monsters/PsychoSquid.h"

#include "game/foundation/Audio.h"
#include "game/foundation/NameConstants.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/platform/Random.h"

using namespace engine;

namespace {
uint32_t roll() {
    return Random::instance().next();
}
} // namespace

PsychoSquid* PsychoSquid::create(Direction direction, int hits, int passedSecond, int hitsTowardStateChange,
                                 MonsterState state) {
    return engine::create<PsychoSquid>(direction, hits, 0, passedSecond, hitsTowardStateChange, state);
}

bool PsychoSquid::init(Direction direction, int hits, int eatedFoodCnt, int seconds, int /*hitsToward*/,
                       MonsterState state) {
    // Set ahead of the base init because the animation keys depend on it. A saved state other than
    // recovery becomes normal.
    monsterState = state == MonsterStateRecovery ? MonsterStateRecovery : MonsterStateNormal;
    if (!MonsterBaseSprite::init(direction, hits, eatedFoodCnt, true))
        return false;
    passedSecond = seconds;
    // A restored count is not kept: the squid starts counting again.
    initTurnToRecoveryDurationHitCount();
    // A restored rest lasts 4.5 s from here, however much of it had already passed. Its key
    // differs from the one turnToRecoveryState() checks, so this timer cannot keep a later rest
    // from scheduling its own end.
    if (monsterState == MonsterStateRecovery)
        scheduleOnce([this](float) { turnToNormalState(); }, 4.5f, kRestoredToNormalKey);
    return true;
}

void PsychoSquid::setSpriteFrame() {
    showFirstFrameOf(getSwimmingAnimationKey());
}

void PsychoSquid::initMonsterMoveStepByStepSpeed() {
    moveStepByStepSpeed = static_cast<float>(180 + roll() % 20);
}

void PsychoSquid::playMonsterPassThroughDoorSound() {
    Audio::getInstace()->playMonsterPsychoSquidComeOutSound();
}

std::string PsychoSquid::getSwimmingAnimationKey() const {
    return isMonsterInRecoveryState() ? MONSTER_PSYCHOSQUID_RECOVERY_MOVE : MONSTER_PSYCHOSQUID_NORMAL_MOVE;
}

std::string PsychoSquid::getTurnAroundAnimationKey() const {
    return isMonsterInRecoveryState() ? MONSTER_PSYCHOSQUID_RECOVERY_TURNAROUND
                                      : MONSTER_PSYCHOSQUID_NORMAL_TURNAROUND;
}

void PsychoSquid::setTargetHitsCount() {
    targetHitsCount = readConfigInt("PsychoSquid", "weapon0");
}

std::vector<Rect> PsychoSquid::getMonsterEatableRegionVec() const {
    return {{{12, 41}, {132, 55}}};
}

void PsychoSquid::initAllAroundDriveableRegionRect() {
    float w = getContentSize().width;
    float h = getContentSize().height;
    // Origin and size of the regions at the left, right, top and bottom of the body, in that
    // order. The right-facing set is written out separately, so a change to one does not reach the
    // other.
    pushFacingLeft = {
        {{-24, 52}, {80, 74}}, {{105, 52}, {w / 2, 70}}, {{56, h - 42}, {66, 74}}, {{18, -19}, {120, 71}}};
    pushFacingRight = {
        {{-24, 51}, {80, 71}}, {{105, 52}, {82, 70}}, {{40, 117}, {66, 76}}, {{17, -19}, {120, 71}}};
}

void PsychoSquid::initTurnToRecoveryDurationHitCount() {
    // Starting at 1 puts a threshold of 20 at the 19th counted hit.
    totalHitCountByTouchForChangeMonsterState = 1;
    turnToRecoveryHitCount = 20 + static_cast<int>(roll() % 20);
}

void PsychoSquid::hit(bool byFood, int /*amount*/) {
    MonsterBaseSprite::hit(byFood, 1);
    // Leaving here skips the heal as well as the count, but the base hit above has already been
    // applied.
    if (isDead || roll() % 12 == 0)
        return; // one hit in twelve is not counted
    int& counter = totalHitCountByTouchForChangeMonsterState;
    if (!byFood && monsterState == MonsterStateNormal)
        counter += 1;
    if (counter != 0 && !byFood && counter % turnToRecoveryHitCount == 0 &&
        monsterState == MonsterStateNormal)
        turnToRecoveryState();
    // Tested after the change above, so the hit that starts the rest also heals. With hitedCount 3
    // and a weapon power of 5 the result is 0, not -2.
    if (monsterState == MonsterStateRecovery) {
        hitedCount = std::max(0, hitedCount - getHitPowerByWeaponType(weaponType));
        updateBloodProgressBar();
        if (delegate)
            delegate->monsterWasHitWhenInRecoveryState(this);
    }
}

void PsychoSquid::turnToRecoveryState() {
    if (isDead || monsterState == MonsterStateRecovery)
        return;
    // Hits during the rest do not add to the counter, so resetting it on entry is enough for the
    // next normal phase to start from 1.
    initTurnToRecoveryDurationHitCount();
    stopAllMonsterActions();
    actionState = kChangingForm;
    monsterState = MonsterStateRecovery;
    if (delegate)
        delegate->monsterRecoveryStateBegin(this);
    auto* done = CallFunc::create([this] {
        startSwimmingAnimation();
        actionState = kSwimming;
    });
    // Without a finite change animation, done runs by itself; otherwise the squid would stay in
    // kChangingForm.
    if (auto* change = dynamic_cast<FiniteTimeAction*>(
            getAction(kFormTag, MONSTER_PSYCHOSQUID_TURNING_TO_RECOVERY, 0.03f)))
        runAction(Sequence::create(change, done));
    else
        runAction(done);
    // The 10 s begin with the change, so its animation is part of them.
    if (!isScheduled(kToNormalTimerKey))
        scheduleOnce([this](float) { turnToNormalState(); }, 10.0f, kToNormalTimerKey);
}

void PsychoSquid::turnToNormalState() {
    if (isDead || monsterState == MonsterStateNormal)
        return;
    stopAllMonsterActions();
    actionState = kChangingForm;
    monsterState = MonsterStateNormal;
    if (delegate)
        delegate->monsterRecoveryStateEnd(this);
    auto* done = CallFunc::create([this] {
        startSwimmingAnimation();
        actionState = kSwimming;
    });
    if (auto* change = dynamic_cast<FiniteTimeAction*>(
            getReverseAction(kFormTag, MONSTER_PSYCHOSQUID_TURNING_TO_RECOVERY, 0.03f)))
        runAction(Sequence::create(change, done));
    else
        runAction(done);
}
