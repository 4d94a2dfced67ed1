#pragma once
// Seymour: a slow swimmer moved by the tank's timer. While it is in the tank the tank makes every coin
// and shell move slowly; Seymour itself only swims.

#include "game/creatures/pets/SwimmingPet.h"

class Seymour : public SwimmingPet {
  public:
    static Seymour* create(Direction direction);
    using SwimmingPet::init;

    const SwimStyle& swimStyle() const override;
    std::string getPetName() const override;
};
