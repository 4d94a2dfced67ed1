#pragma once
// Vert: swims where the tank's timer sends it (turning while it moves) and drops a gold coin every 9
// ticks of its own one-second timer (30 in the sandbox tank), and one more when the punching pet hits
// it. Its count stands still while monsters are present and is saved with the tank.

#include "game/creatures/pets/SwimmingPet.h"

class VertDelegate;

class Vert : public SwimmingPet {
  public:
    static constexpr const char* kCoinTimerKey = "DropGlodCoinTimer";
    static constexpr int kPeriod = 9;
    static constexpr int kSandboxPeriod = 30;

    static Vert* create(Direction direction, int coinCounter);
    using SwimmingPet::init;
    bool init(Direction direction, int coinCounter);

    const SwimStyle& swimStyle() const override;
    std::string getPetName() const override;
    void petHitByPetWalterFist() override;

    void scheduleDropGlodCoinTimer();
    int getCoinCounter() const { return coinCounter; }
    VertDelegate* getDelegate() const { return delegate; }
    void setDelegate(VertDelegate* d) { delegate = d; }

  protected:
    bool rightTurnStopsAllActions() const override { return true; }

  private:
    void tick();

    int coinCounter = 0;
    VertDelegate* delegate = nullptr;
};
