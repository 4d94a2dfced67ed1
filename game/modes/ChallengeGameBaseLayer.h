#pragma once
// The base of the four challenge tanks: the hub in GameType 2 (its clock raises the bar's prices, an egg
// piece sets them back, the last piece pays the tank's reward) with the mode's name in the lower left
// corner.

#include "game/tank/BaseGameLayer.h"

class ChallengeGameBaseLayer : public BaseGameLayer {
  public:
    // Sets the challenge GameType, builds the hub, then adds the mode label.
    bool init() override;

    engine::Label* getModeLabel() const { return modeLabel_; }

  protected:
    ChallengeGameBaseLayer() = default;

  private:
    engine::Label* modeLabel_ = nullptr;
};
