/*
 * Plugs one monster into MonsterBaseSprite by overriding its hooks for looks, step speed, bite
 * boxes and push regions. No fields are added, so all its state lives in the base.
 */
#pragma once
// Sylvester: The cat-like monster: swims, hunts and bites fish; dies of damage.

#include "game/creatures/monsters/MonsterBaseSprite.h"

class Sylvester : public MonsterBaseSprite {
  public:
    static Sylvester* create(Direction direction, int hits);
    using MonsterBaseSprite::init;
    // Differs from create() in taking the eaten count, for which create() passes 0.
    bool init(Direction direction, int hits, int eatedFoodCnt);

    MonsterType getMonsterType() const override { return MonsterTypeSylvester; }
    void setSpriteFrame() override;
    void initMonsterMoveStepByStepSpeed() override;
    void playMonsterPassThroughDoorSound() override;
    std::string getSwimmingAnimationKey() const override;
    std::string getTurnAroundAnimationKey() const override;
    void setTargetHitsCount() override;
    float getEatNextEatDelayTime() const override { return 0.15f; }
    std::vector<engine::Rect> getMonsterEatableRegionVec() const override;
    void initAllAroundDriveableRegionRect() override;
};
