#pragma once
// TheUpgradesHelpLayer: the second help page: guppy growth, food type, food count and weapon; its food and
// weapon icons cycle.

#include "game/screens/HelpBaseLayer.h"

namespace engine {
class Scene;
} // namespace engine

class TheUpgradesHelpLayer : public HelpBaseLayer {
  public:
    static engine::Scene* createScene();
    static TheUpgradesHelpLayer* create();
    bool init() override;

    void previousBtnPress(engine::Ref* sender) override;
    void nextBtnPress(engine::Ref* sender) override;

    // Steps of the icon timer so far.
    int getCounter() const { return counter_; }
    void changeEggStatus(float dt);

  private:
    int counter_ = 0;
};
