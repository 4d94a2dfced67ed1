#pragma once
// PsychoSquid: a fast hunter that, after 19 to 38 counted hits, changes into a resting form for 10 s.
// While resting it swims slowly, neither hunts nor bites, takes no damage from taps, and every counted
// tap heals it by the weapon's power (the tank shows a stop-shooting tip).

#include "game/creatures/monsters/MonsterBaseSprite.h"

class PsychoSquid : public MonsterBaseSprite {
  public:
    static constexpr const char* kToNormalTimerKey = "scheduleChangeStateToNormalTimer";
    static constexpr const char* kRestoredToNormalKey = "turnToNormalState";
    static constexpr int kFormTag = 700;

    static PsychoSquid* create(Direction direction, int hits, int passedSecond, int hitsTowardStateChange,
                               MonsterState state);
    using MonsterBaseSprite::init;
    bool init(Direction direction, int hits, int eatedFoodCnt, int passedSecond, int hitsTowardStateChange,
              MonsterState state);

    MonsterType getMonsterType() const override { return MonsterTypePsychoSquid; }
    void setSpriteFrame() override;
    void initMonsterMoveStepByStepSpeed() override;
    void playMonsterPassThroughDoorSound() override;
    bool isMonsterInRecoveryState() const override { return monsterState == MonsterStateRecovery; }
    std::string getSwimmingAnimationKey() const override;
    std::string getTurnAroundAnimationKey() const override;
    float getMonsterMoveFreedomSpeed() override { return isMonsterInRecoveryState() ? 30 : 160; }
    float getSwimmingActionDefaultPerUnit() const override {
        return isMonsterInRecoveryState() ? 0.1f : 0.035f;
    }
    void setTargetHitsCount() override;
    float getEatNextEatDelayTime() const override { return 0.1f; }
    std::vector<engine::Rect> getMonsterEatableRegionVec() const override;
    void initAllAroundDriveableRegionRect() override;
    // The base hit with the weapon's power, then the count toward resting, or the heal while resting.
    void hit(bool byFood, int amount) override;

    // Counter back to 1 and a new threshold of 20 to 39.
    void initTurnToRecoveryDurationHitCount();
    void turnToRecoveryState();
    void turnToNormalState();

    MonsterState getMonsterState() const { return monsterState; }
    int getTurnToRecoveryHitCount() const { return turnToRecoveryHitCount; }

  private:
    MonsterState monsterState = MonsterStateNormal;
    int turnToRecoveryHitCount = 20;
};
