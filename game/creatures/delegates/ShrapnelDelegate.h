#pragma once
// What the bomb-dropping pet reports to its tank.
// Senders hold a plain pointer to it, set by the owner right after creation and tested before each
// call; every operation defaults to doing nothing.

#include "engine/base/Geometry.h"

class ShrapnelDelegate {
  public:
    // A burning bomb falls at the point.
    virtual void petShrapnelDropBombAt(engine::Vec2 /*point*/) {}

  protected:
    ~ShrapnelDelegate() = default;
};
