#pragma once
// ThePetsHelpLayer: the last help page: the pets.

#include "game/screens/HelpBaseLayer.h"

namespace engine {
class Scene;
} // namespace engine

class ThePetsHelpLayer : public HelpBaseLayer {
  public:
    static engine::Scene* createScene();
    static ThePetsHelpLayer* create();
    bool init() override;

    void previousBtnPress(engine::Ref* sender) override;
    void nextBtnPress(engine::Ref* sender) override;
};
