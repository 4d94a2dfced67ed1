#pragma once
// Nostradamus: swims about on its own timer and sneezes out a runny nose every 7 ticks, in every tank.
// Its presence lets the tank turn monster visits away; a hit of the punching pet makes it sneeze once
// more. The count stands still while monsters are present.

#include "game/creatures/pets/SwimmingPet.h"

class NostradamusDelegate;

class Nostradamus : public SwimmingPet {
  public:
    static constexpr const char* kTimerKey = "petNostradamusFreedomTimer";
    static constexpr int kPeriod = 7;

    static Nostradamus* create(Direction direction, int sneezeCounter);
    using SwimmingPet::init;
    bool init(Direction direction, int sneezeCounter);

    const SwimStyle& swimStyle() const override;
    std::string getPetName() const override;
    void petHitByPetWalterFist() override;

    void scheduleTimer();
    int getSneezeCounter() const { return sneezeCounter; }
    NostradamusDelegate* getDelegate() const { return delegate; }
    void setDelegate(NostradamusDelegate* d) { delegate = d; }

  private:
    void tick();

    int sneezeCounter = 0;
    NostradamusDelegate* delegate = nullptr;
};
