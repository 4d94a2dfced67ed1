#pragma once
// What the coin-dropping skeleton fish reports to its tank.
// Senders hold a plain pointer to it, set by the owner right after creation and tested before each
// call; every operation defaults to doing nothing.

#include "engine/base/Geometry.h"

class VertDelegate {
  public:
    // A gold coin falls at the point.
    virtual void vertDropGlodCoinAt(engine::Vec2 /*point*/) {}

  protected:
    ~VertDelegate() = default;
};
