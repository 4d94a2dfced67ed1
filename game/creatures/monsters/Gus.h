#pragma once
// Gus: the monster that is fed to death. Taps do not hurt it outside the final boss tank: they drop
// food, and it dies once it has eaten its configured amount (fish and food both count, with its eat
// animation).

#include "game/creatures/monsters/MonsterBaseSprite.h"

class Gus : public MonsterBaseSprite {
  public:
    static Gus* create(Direction direction, int hits, int eatedFoodCnt);
    using MonsterBaseSprite::init;
    bool init(Direction direction, int hits, int eatedFoodCnt);

    MonsterType getMonsterType() const override { return MonsterTypeGus; }
    void setSpriteFrame() override;
    void initMonsterMoveStepByStepSpeed() override;
    void playMonsterPassThroughDoorSound() override;
    bool isWeaponHitValid() const override { return false; }
    bool isCanHitByFood() const override { return true; }
    bool isNeedAnimateEatFish() const override { return true; }
    std::string getSwimmingAnimationKey() const override;
    std::string getTurnAroundAnimationKey() const override;
    std::string getEatingAnimationKey() const override;
    float getMonsterMoveFreedomSpeed() override { return 70; }
    void setTargetHitsCount() override;
    void setTargetEatedFoodCnt() override;
    // Only the food counts.
    bool checkIfMonsterCanDie() override;
    float getEatNextEatDelayTime() const override { return 0.1f; }
    std::vector<engine::Rect> getMonsterEatableRegionVec() const override;
};
