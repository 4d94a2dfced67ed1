#pragma once
// What the biting guardian pet reports to its tank.
// Senders hold a plain pointer to it, set by the owner right after creation and tested before each
// call; every operation defaults to doing nothing.

class GubiFish;
class MonsterBaseSprite;

class GashDelegate {
  public:
    // The hungry pet bit a guppy.
    virtual void petGashEatTheGubiFish(GubiFish* /*guppy*/) {}
    // The pet bit a monster.
    virtual void petGashAttackTheMonster(MonsterBaseSprite* /*monster*/) {}

  protected:
    ~GashDelegate() = default;
};
