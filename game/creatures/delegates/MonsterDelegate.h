#pragma once
// What a monster reports to its tank.
// Senders hold a plain pointer to it, set by the owner right after creation and tested before each
// call; every operation defaults to doing nothing, unless its comment says otherwise.

#include "engine/base/Geometry.h"
#include "game/foundation/GameTypes.h"

class MonsterBaseSprite;

class MonsterDelegate {
  public:
    // A dying monster leaves a coin.
    virtual void monsterDropCoinAt(engine::Vec2 /*point*/, CoinType /*type*/) {}
    // The monster starts dying, in the frame of the fatal hit.
    virtual void monsterDidDead(MonsterBaseSprite* /*monster*/) {}
    // The monster fires a missile.
    virtual void monsterFireMissleAt(engine::Vec2 /*point*/) {}
    // The monster starts resting; hits now hurt the player.
    virtual void monsterRecoveryStateBegin(MonsterBaseSprite* /*monster*/) {}
    // The monster stops resting.
    virtual void monsterRecoveryStateEnd(MonsterBaseSprite* /*monster*/) {}
    // The player hit the monster while it rested.
    virtual void monsterWasHitWhenInRecoveryState(MonsterBaseSprite* /*monster*/) {}
    // The monster fires an energy ball.
    virtual void monsterFireEnergyBallAt(engine::Vec2 /*point*/) {}
    // Asked before firing an energy ball; no by default.
    virtual bool monsterCanFireEnergyBall() { return false; }
    // The boss releases small monsters.
    virtual void monsterBossReleaseSmallSylvMonster(MonsterBaseSprite* /*boss*/) {}

  protected:
    ~MonsterDelegate() = default;
};
