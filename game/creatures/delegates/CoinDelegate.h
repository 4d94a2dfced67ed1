#pragma once
// What a coin reports to its tank.
// Senders hold a plain pointer to it, set by the owner right after creation and tested before each
// call; every operation defaults to doing nothing.

#include "engine/base/Geometry.h"

class CoinDelegate {
  public:
    // A burning bomb went off.
    virtual void bombExplosionAnimateAt(engine::Vec2 /*point*/) {}
    // A collected coin reached the counter; only the money is read.
    virtual void coinDidCollectAnimateFinishWith(int /*money*/, int /*second*/) {}
    // A collected coin of the sandbox tank reached the counter.
    virtual void coinInVirtulaTankCollectedAnimatedDidFinish(int /*shells*/) {}

  protected:
    ~CoinDelegate() = default;
};
