#pragma once
// Shared set-up of the monster and projectile tests: the creature fixture on monster-sized frames (the
// data pack's search path holds config/Monster.plist), and a delegate that records what monsters report.

#include "game/creatures/CreatureTestSupport.h"

#include "game/creatures/monsters/MonsterBaseSprite.h"

#include <string>
#include <vector>

// Frames of every listed animation are this size, so regions and pushes are checked against one box.
inline constexpr engine::Size kMonsterFrameSize{160, 130};

class RecordingMonsterDelegate : public MonsterDelegate {
  public:
    void monsterDropCoinAt(engine::Vec2 point, CoinType type) override { coins.push_back({point, type}); }
    void monsterDidDead(MonsterBaseSprite* monster) override { deaths.push_back(monster); }
    void monsterFireMissleAt(engine::Vec2 point) override { missilePoints.push_back(point); }
    void monsterRecoveryStateBegin(MonsterBaseSprite*) override { ++recoveryBegins; }
    void monsterRecoveryStateEnd(MonsterBaseSprite*) override { ++recoveryEnds; }
    void monsterWasHitWhenInRecoveryState(MonsterBaseSprite*) override { ++hitsWhileResting; }
    void monsterFireEnergyBallAt(engine::Vec2 point) override { energyBallPoints.push_back(point); }
    bool monsterCanFireEnergyBall() override {
        ++energyBallQuestions;
        return allowEnergyBall;
    }
    void monsterBossReleaseSmallSylvMonster(MonsterBaseSprite*) override { ++releases; }

    std::vector<std::pair<engine::Vec2, CoinType>> coins;
    std::vector<MonsterBaseSprite*> deaths;
    std::vector<engine::Vec2> missilePoints;
    std::vector<engine::Vec2> energyBallPoints;
    int recoveryBegins = 0, recoveryEnds = 0, hitsWhileResting = 0, energyBallQuestions = 0, releases = 0;
    bool allowEnergyBall = true;
};

class MonsterTest : public ListedAnimationsTest {
  protected:
    MonsterTest() : ListedAnimationsTest(kMonsterFrameSize, 7) {}

    // Frames to step for a number of seconds (rounded up, plus one for the step that ends it).
    static int framesFor(double seconds) { return static_cast<int>(seconds * 60.0 + 0.999) + 1; }
};
