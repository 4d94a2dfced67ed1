#pragma once
// Meryl: swims where the tank's timer sends it and sings every 32 quiet ticks of its own one-second
// timer (120 in the sandbox tank); the tank makes the guppies drop coins on each song. A song due during
// a turn starts a second later. Pausing stops the song timer; resuming starts it again, keeping the count.

#include "game/creatures/pets/SwimmingPet.h"

class MerylDelegate;

class Meryl : public SwimmingPet {
  public:
    static constexpr const char* kTimerKey = "scheduleSingingTimer";
    static constexpr int kPeriod = 32;
    static constexpr int kSandboxPeriod = 120;
    static constexpr int kSingTag = 400;

    static Meryl* create(Direction direction, int singTicks);
    using SwimmingPet::init;
    bool init(Direction direction, int singTicks);

    const SwimStyle& swimStyle() const override;
    std::string getPetName() const override;
    // Meryl alone, not its children.
    void pause() override;
    void resume() override;

    int getSingTicks() const { return singTicks; }
    MerylDelegate* getDelegate() const { return delegate; }
    void setDelegate(MerylDelegate* d) { delegate = d; }

  private:
    void scheduleSingingTimer();
    void tick();
    engine::FiniteTimeAction* singing();

    MerylDelegate* delegate = nullptr;
    int singTicks = 0;
};
