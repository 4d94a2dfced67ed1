#pragma once
// What the sneezing pet reports to its tank.
// Senders hold a plain pointer to it, set by the owner right after creation and tested before each
// call; every operation defaults to doing nothing.

#include "engine/base/Geometry.h"

class NostradamusDelegate {
  public:
    // A runny nose falls at the point.
    virtual void petNostradamusReleaseRunnyNose(engine::Vec2 /*point*/) {}

  protected:
    ~NostradamusDelegate() = default;
};
