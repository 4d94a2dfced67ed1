#pragma once
// The blue drug: bought on the purchase bar and placed by a tap, it falls swinging to the floor line and
// explodes there. One second after the explosion starts it tells its delegate, which marks it finished.

#include "game/creatures/items/BaseFoodSprite.h"

class BlueDrugDelegate;

class BlueDrug : public BaseFoodSprite {
  public:
    static constexpr int kSwingActionTag = 1001;
    // The floor line it falls to, and its speed in points per second.
    static constexpr float kLandingY = 20;
    static constexpr float kDropSpeed = 55;

    static BlueDrug* create() { return engine::create<BlueDrug>(); }
    // Shows the drug's first frame; FoodType 5.
    bool init() override;

    void setDelegate(BlueDrugDelegate* d) { delegate = d; }
    BlueDrugDelegate* getDelegate() const { return delegate; }

    // Runs the swing animation forever (once: a second call keeps the running one).
    void swing();
    // Falls from where it was put to the floor line, then explodes; explodes at once when already there.
    void dropAt(engine::Vec2 point);
    // Sets isExploding, plays the explosion, fades out with three smoke puffs and reports 1 s later.
    // The point is not used: the puffs sit around the drug's centre.
    void explodingAt(engine::Vec2 point);

  private:
    BlueDrugDelegate* delegate = nullptr;
};
