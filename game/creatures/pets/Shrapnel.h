#pragma once
// Shrapnel: swims about on its own timer and, every 15 ticks (30 in the sandbox tank), drops a burning
// bomb after a warning blink of its hue two ticks before. A hit of the punching pet drops one more
// bomb without touching the count. The count stands still while monsters are present.

#include "game/creatures/pets/SwimmingPet.h"

class ShrapnelDelegate;

class Shrapnel : public SwimmingPet {
  public:
    static constexpr const char* kTimerKey = "scheduleDropBombTimer";
    static constexpr int kPeriod = 15;
    static constexpr int kSandboxPeriod = 30;
    // The blink starts this many ticks before the bomb.
    static constexpr int kWarningTicks = 2;
    static constexpr float kWarningHue = 1.6336281f;
    static constexpr float kWarningStep = 0.2f;

    static Shrapnel* create(Direction direction, int bombCounter);
    using SwimmingPet::init;
    bool init(Direction direction, int bombCounter);

    const SwimStyle& swimStyle() const override;
    std::string getPetName() const override;
    void petHitByPetWalterFist() override;

    void scheduleTimer();
    void startShrapnelWillDropBombWarningAnimate();
    int getBombCounter() const { return bombCounter; }
    ShrapnelDelegate* getDelegate() const { return delegate; }
    void setDelegate(ShrapnelDelegate* d) { delegate = d; }

  private:
    void tick();
    void dropBomb();

    int bombCounter = 0;
    ShrapnelDelegate* delegate = nullptr;
};
