#pragma once
// What the birthing pet reports to its tank.
// Senders hold a plain pointer to it, set by the owner right after creation and tested before each
// call; every operation defaults to doing nothing.

#include "engine/base/Geometry.h"

class BasePet;

class PregoDelegate {
  public:
    // A small guppy is born at the point.
    virtual void petPregoChildBirthAt(BasePet* /*prego*/, engine::Vec2 /*point*/) {}

  protected:
    ~PregoDelegate() = default;
};
