#pragma once
// What the fish-driving pet reports to its tank.
// Senders hold a plain pointer to it, set by the owner right after creation and tested before each
// call; every operation defaults to doing nothing.

#include "engine/base/Geometry.h"

class RhubarbDelegate {
  public:
    // Fish inside the rectangle are driven off.
    virtual void petRhubarbDrivingFishesAt(engine::Rect /*rect*/) {}

  protected:
    ~RhubarbDelegate() = default;
};
