#pragma once
// What the rewarding pet reports to its tank.
// Senders hold a plain pointer to it, set by the owner right after creation and tested before each
// call; every operation defaults to doing nothing.

#include "engine/base/Geometry.h"
#include "game/foundation/GameTypes.h"

class BrinkleyDelegate {
  public:
    // A reward coin falls at the point.
    virtual void petBrinkleyReleaseTheCoin(CoinType /*type*/, engine::Vec2 /*point*/) {}
    // A star falls at the point (sandbox tank).
    virtual void petBrinkleyInVirtualTankReleaseStar(engine::Vec2 /*point*/) {}
    // A shell falls at the point (sandbox tank).
    virtual void petBrinkleyInVirtualTankReleaseShell(ShellType /*type*/, engine::Vec2 /*point*/) {}

  protected:
    ~BrinkleyDelegate() = default;
};
