#pragma once
// What the food-spitting pet reports to its tank.
// Senders hold a plain pointer to it, set by the owner right after creation and tested before each
// call; every operation defaults to doing nothing.

#include "engine/base/Geometry.h"

class BasePet;

class ZorfDelegate {
  public:
    // The pet spits a medium pellet at the point.
    virtual void petZorfSplitMiddleFoodAt(BasePet* /*zorf*/, engine::Vec2 /*point*/) {}

  protected:
    ~ZorfDelegate() = default;
};
