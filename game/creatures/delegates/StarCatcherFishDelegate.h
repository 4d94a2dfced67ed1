#pragma once
// What a star catcher reports to its tank.
// Senders hold a plain pointer to it, set by the owner right after creation and tested before each
// call; every operation defaults to doing nothing.

#include "engine/base/Geometry.h"
#include "game/foundation/GameTypes.h"

class StarCatcherFish;

class StarCatcherFishDelegate {
  public:
    // A diamond rises from the fish.
    virtual void starCatcherFishPushOutDiamondAt(engine::Vec2 /*point*/) {}
    // A blue conch rises from the fish.
    virtual void starCatcherFishPushOutBlueConchShellType(StarCatcherFish* /*fish*/) {}
    // A musical fish starts its tune.
    virtual void starCatcherFishThatHasMusicGeniusStartPlayMidMusic(StarCatcherFish* /*fish*/) {}

  protected:
    ~StarCatcherFishDelegate() = default;
};
