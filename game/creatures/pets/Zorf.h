#pragma once
// Zorf: swims about on its own one-second timer and spits a medium pellet at its mouth every few quiet
// ticks, the more often the more fish in the tank eat pellets. Nothing happens while monsters are
// present. A pellet due during a turn comes a little later.

#include "game/creatures/pets/SwimmingPet.h"

class ZorfDelegate;

class Zorf : public SwimmingPet {
  public:
    static constexpr const char* kTimerKey = "schedulerZorfTime";
    static constexpr const char* kLaterKey = "zorfFeedAfterTurn";
    static constexpr int kFeedTag = 600;
    static constexpr float kAfterTurnSeconds = 0.15f;

    static Zorf* create(Direction direction, int feedTicks);
    using SwimmingPet::init;
    bool init(Direction direction, int feedTicks);

    const SwimStyle& swimStyle() const override;
    std::string getPetName() const override;
    float txtPrestoPositionY() const override { return 5; }

    virtual int getCurrentEatNormalFoodTypeFishCount() const { return currentEatNormalFoodTypeFishCount; }
    virtual void setCurrentEatNormalFoodTypeFishCount(int n) { currentEatNormalFoodTypeFishCount = n; }
    // Ticks between pellets for this many pellet eaters.
    static int feedPeriod(int eaters);
    // One pellet, unless one is being spat.
    void startFeedingAnimation();
    // Where the pellet comes out: inside the edge Zorf faces, below its top.
    engine::Vec2 mouthPoint() const;

    int getFeedTicks() const { return feedTicks; }
    ZorfDelegate* getDelegate() const { return delegate; }
    void setDelegate(ZorfDelegate* d) { delegate = d; }

  private:
    void tick();

    ZorfDelegate* delegate = nullptr;
    int currentEatNormalFoodTypeFishCount = 0;
    int feedTicks = 0;
};
