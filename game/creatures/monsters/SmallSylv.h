/*
 * Overrides the hooks through which MonsterBaseSprite asks for a monster's looks, speed and bite
 * region, and adds no state of its own.
 */
#pragma once
// SmallSylv: The small monster the boss releases: fast, hunts and bites; cannot be pushed.

#include "game/creatures/monsters/MonsterBaseSprite.h"

class SmallSylv : public MonsterBaseSprite {
  public:
    static SmallSylv* create(Direction direction, int hits);
    using MonsterBaseSprite::init;
    // The using line above keeps the base's init overloads visible, which this one would otherwise
    // hide.
    bool init(Direction direction, int hits, int eatedFoodCnt);

    MonsterType getMonsterType() const override { return MonsterTypeSmallSylv; }
    void setSpriteFrame() override;
    void initMonsterMoveStepByStepSpeed() override;
    void playMonsterPassThroughDoorSound() override;
    std::string getSwimmingAnimationKey() const override;
    std::string getTurnAroundAnimationKey() const override;
    // The same for each instance, unlike the step speed rolled in
    // initMonsterMoveStepByStepSpeed().
    float getMonsterMoveFreedomSpeed() override { return 110; }
    void setTargetHitsCount() override;
    float getEatNextEatDelayTime() const override { return 0.15f; }
    std::vector<engine::Rect> getMonsterEatableRegionVec() const override;
};
