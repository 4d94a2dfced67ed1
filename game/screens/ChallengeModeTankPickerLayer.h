#pragma once
// ChallengeModeTankPickerLayer: the challenge's tank picker. Cards 2 to 4 open as challenge tanks 1 to 3
// are cleared; a card press resets the challenge's data (picked pets, playing tank, saved tank) and opens
// its pet picker.

#include "game/screens/TankPickerBaseLayer.h"

namespace engine {
class Scene;
}

class ChallengeModeTankPickerLayer : public TankPickerBaseLayer {
  public:
    static engine::Scene* createScene();
    static ChallengeModeTankPickerLayer* create();
    ChallengeModeTankPickerLayer() : TankPickerBaseLayer(GameTypeChallenge) {}

    void tankBtnDidPress(const std::string& tank) override;
    // The main menu after a 0.4 s fade, without a click.
    void cmMenuBtnDidPress(engine::Ref* sender);

  protected:
    bool isTankOpen(int tank) const override;
    void menuBtnDidPress(engine::Ref* sender) override { cmMenuBtnDidPress(sender); }
};
