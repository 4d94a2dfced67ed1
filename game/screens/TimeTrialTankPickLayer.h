#pragma once
// TimeTrialTankPickLayer: the time trial's tank picker. Cards 2 to 4 open with the adventure's tanks 2
// to 4 cleared; a card press clears the time trial's saved tank and opens its pet picker.

#include "game/screens/TankPickerBaseLayer.h"

namespace engine {
class Scene;
}

class TimeTrialTankPickLayer : public TankPickerBaseLayer {
  public:
    static engine::Scene* createScene();
    static TimeTrialTankPickLayer* create();
    TimeTrialTankPickLayer() : TankPickerBaseLayer(GameTypeTimeTrial) {}

    void tankBtnDidPress(const std::string& tank) override;
    // The click, then the main menu after a 0.4 s fade.
    void ttMenuBtnDidPress(engine::Ref* sender);

  protected:
    bool isTankOpen(int tank) const override;
    void menuBtnDidPress(engine::Ref* sender) override { ttMenuBtnDidPress(sender); }
};
