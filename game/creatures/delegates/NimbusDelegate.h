#pragma once
// What the up-throwing pet reports to its tank.
// Senders hold a plain pointer to it, set by the owner right after creation and tested before each
// call; every operation defaults to doing nothing.

#include "engine/base/Geometry.h"

class NimbusDelegate {
  public:
    // Coins and food inside the rectangle are thrown up.
    virtual void petNimbusThrughUpCoinsOrFoodAt(engine::Rect /*rect*/) {}

  protected:
    ~NimbusDelegate() = default;
};
