#pragma once
// TheBasicsHelpLayer: the first help page: guppies, coins, monsters and the egg; its egg icon cycles its
// three pieces.

#include "game/screens/HelpBaseLayer.h"

namespace engine {
class Scene;
} // namespace engine

class TheBasicsHelpLayer : public HelpBaseLayer {
  public:
    static engine::Scene* createScene();
    static TheBasicsHelpLayer* create();
    bool init() override;

    void previousBtnPress(engine::Ref* sender) override;
    void nextBtnPress(engine::Ref* sender) override;

    // Steps of the icon timer so far.
    int getCounter() const { return counter_; }
    void changeEggStatus(float dt);

  private:
    int counter_ = 0;
};
