#pragma once
// Destructor: a bottom walker that never bites. From 3 s after its creation (at once when restored
// with a count) it asks the tank for missiles every 7 s; the tank chooses their targets.

#include "game/creatures/monsters/MonsterBaseSprite.h"

class Destructor : public MonsterBaseSprite {
  public:
    static constexpr const char* kFireTimerKey = "scheduleFireMissleTimer";
    // A delay of 0 would wait a whole interval; this fires on the next frame.
    static constexpr float kFirstTickAtOnce = 0.001f;

    static Destructor* create(Direction direction, int hits, int passedSecond, bool isOnBottom);
    using MonsterBaseSprite::init;
    bool init(Direction direction, int hits, int eatedFoodCnt, int passedSecond, bool isOnBottom);

    MonsterType getMonsterType() const override { return MonsterTypeDestructor; }
    void setSpriteFrame() override;
    void playMonsterPassThroughDoorSound() override;
    bool canEatFish() const override { return false; }
    bool isOnlyMoveInBottom() const override { return true; }
    float getBottomMoveMonsterPositionY() const override { return 82; }
    std::string getSwimmingAnimationKey() const override;
    std::string getTurnAroundAnimationKey() const override;
    float getMonsterMoveFreedomSpeed() override { return 40; }
    void setTargetHitsCount() override;
    void initAllAroundDriveableRegionRect() override;
    // The fire timer stops with the death.
    void setMonsterDie() override;

    // A 1-s timer; every seventh tick (the first included) fires.
    void scheduleFireMissleTimer();
    void fireMissle();
};
