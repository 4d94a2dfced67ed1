#pragma once
// Presto: the shapeshifting pet. On its own it swims about on its own half-second timer; a long touch
// asks the tank to turn it into another pet (the tank runs the change). Its stored name is "Presdo".

#include "game/creatures/pets/SwimmingPet.h"

class Presto : public SwimmingPet {
  public:
    static constexpr const char* kTimerKey = "petPrestoMoveFreedomTimer";

    static Presto* create(Direction direction);
    using SwimmingPet::init;
    bool init(Direction direction);

    const SwimStyle& swimStyle() const override;
    std::string getPetName() const override;
};
