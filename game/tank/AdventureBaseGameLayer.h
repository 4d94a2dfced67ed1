#pragma once
// The base of the adventure levels and the final boss tank: the hub in GameType 0 with the tank's name
// in the lower left corner (set by each level through setTankInfo).

#include "game/tank/BaseGameLayer.h"

class AdventureBaseGameLayer : public BaseGameLayer {
  public:
    // Sets the adventure GameType, builds the hub, then adds the empty tank-name label.
    bool init() override;

  protected:
    AdventureBaseGameLayer() = default;
};
