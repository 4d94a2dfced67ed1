#pragma once
// What the ramming pet reports to its tank.
// Senders hold a plain pointer to it, set by the owner right after creation and tested before each
// call; every operation defaults to doing nothing.

class MonsterBaseSprite;

class RufusDelegate {
  public:
    // The pet rammed a monster.
    virtual void petRufusHitMonster(MonsterBaseSprite* /*monster*/) {}

  protected:
    ~RufusDelegate() = default;
};
