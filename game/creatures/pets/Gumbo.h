#pragma once
// Gumbo: wanders on its own timer in its normal state; lit (while monsters visit) it runs no timer and
// goes, fast, wherever the tank sends it, and the guppies follow it. A change of state asked during a
// turn is tried again a tenth of a second later.

#include "game/creatures/pets/SwimmingPet.h"

class Gumbo : public SwimmingPet {
  public:
    static constexpr const char* kTimerKey = "MoveFreedomTimer";
    static constexpr const char* kStateLaterKey = "gumboStateAfterTurn";
    static constexpr float kStateRetrySeconds = 0.1f;

    static Gumbo* create(Direction direction, PetGumboState state);
    using SwimmingPet::init;
    bool init(Direction direction, PetGumboState state);

    const SwimStyle& swimStyle() const override;
    std::string getPetName() const override;
    float txtPrestoPositionX() const override { return 35; }
    float txtPrestoPositionY() const override { return -2; }

    void moveTo(engine::Vec2 target) { moveFreedom(target); }
    void setState(PetGumboState state);
    PetGumboState getState() const { return gumboState; }
    void scheduleMoveFreedomTimer();
    void stopMoveFreedomTimer();

  private:
    PetGumboState gumboState = PetGumboStateNormal;
};
