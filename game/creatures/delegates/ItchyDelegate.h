#pragma once
// What the biting pet reports to its tank.
// Senders hold a plain pointer to it, set by the owner right after creation and tested before each
// call; every operation defaults to doing nothing.

class MonsterBaseSprite;

class ItchyDelegate {
  public:
    // The pet bit a monster.
    virtual void petItchyHitMonster(MonsterBaseSprite* /*monster*/) {}

  protected:
    ~ItchyDelegate() = default;
};
