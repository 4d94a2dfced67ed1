#pragma once
// MonsterBoss: the final boss. It only swims freely (never steered, never bites), always wants its
// blood bar, and releases a small monster every 3.5 s from 1 s after its creation until it dies.

#include "game/creatures/monsters/MonsterBaseSprite.h"

class MonsterBoss : public MonsterBaseSprite {
  public:
    static constexpr const char* kReleaseTimerKey = "ReleaseSmallSylvMonsterTimer";

    static MonsterBoss* create(Direction direction, int hits);
    using MonsterBaseSprite::init;
    bool init(Direction direction, int hits, int eatedFoodCnt);

    MonsterType getMonsterType() const override { return MonsterTypeMonsterBoss; }
    void setSpriteFrame() override;
    void playMonsterPassThroughDoorSound() override;
    std::string getSwimmingAnimationKey() const override;
    std::string getTurnAroundAnimationKey() const override;
    float getMonsterMoveFreedomSpeed() override { return 45; }
    void setTargetHitsCount() override;
    // The release timer stops before the death.
    void setMonsterDie() override;

    void startReleaseSmallSylvMonsterTimer();
    void stopReleaseSmallSylvMonsterTimer();
};
