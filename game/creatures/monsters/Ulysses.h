#pragma once
// Ulysses: a bottom walker that never bites. From 3 s after its creation it tries every 7 s to fire
// energy balls (3 s later again when the tank refuses); firing stops it for the length of its firing
// animation, and the ball leaves 0.25 s into it.

#include "game/creatures/monsters/MonsterBaseSprite.h"

class Ulysses : public MonsterBaseSprite {
  public:
    static constexpr const char* kFireTimerKey = "scheduleFireEnergyBallTimer";
    // A delay of 0 would wait a whole interval; this fires on the next frame.
    static constexpr float kFirstTickAtOnce = 0.001f;
    static constexpr const char* kRetryKey = "retryFireEnergyBall";
    static constexpr int kFireTag = 700;

    static Ulysses* create(Direction direction, int hits, int passedSecond, bool isOnBottom);
    using MonsterBaseSprite::init;
    bool init(Direction direction, int hits, int eatedFoodCnt, int passedSecond, bool isOnBottom);

    MonsterType getMonsterType() const override { return MonsterTypeUlysses; }
    void setSpriteFrame() override;
    void playMonsterPassThroughDoorSound() override;
    bool canEatFish() const override { return false; }
    bool isOnlyMoveInBottom() const override { return true; }
    float getBottomMoveMonsterPositionY() const override { return 82; }
    std::string getSwimmingAnimationKey() const override;
    std::string getTurnAroundAnimationKey() const override;
    float getMonsterMoveFreedomSpeed() override { return 32; }
    float getSwimmingActionDefaultPerUnit() const override { return 0.1f; }
    void setTargetHitsCount() override;
    void initAllAroundDriveableRegionRect() override;
    // The fire timer stops with the death.
    void setMonsterDie() override;

    void scheduleFireEnergyBallTimer();
    void fireEnergyBall();
    // Where the ball leaves: the top corner of the side it faces, 20 inside.
    engine::Vec2 energyBallLaunchPoint() const;
};
