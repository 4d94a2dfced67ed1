#pragma once
// What a missile reports to its tank.
// Senders hold a plain pointer to it, set by the owner right after creation and tested before each
// call; every operation defaults to doing nothing.

class Missile;

class MissileDelegate {
  public:
    // The player tapped the missile; it has exploded.
    virtual void missleDidDestoryByTouch(Missile* /*missile*/) {}

  protected:
    ~MissileDelegate() = default;
};
