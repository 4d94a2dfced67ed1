#pragma once
// Clyde: swims straight to the coin the tank picks (shells in the sandbox tank), or slowly about when
// there is none. Its art never flips. The tank does the collecting.

#include "game/creatures/pets/BasePet.h"

class Clyde : public BasePet {
  public:
    static constexpr int kSwimTag = 1000;
    static constexpr float kChaseSpeed = 80;
    static constexpr float kFreeSpeed = 30;
    static constexpr float kChaseFrameDelay = 0.06f;
    static constexpr float kFreeFrameDelay = 0.15f;

    static Clyde* create();
    bool init() override;

    std::string getPetName() const override;

    void startSwimmingAnimation(float frameTime);
    // A chase leaves Clyde free to move, so a free move may cut it short.
    void moveToCoin(engine::Vec2 target);
    // Only when free to move.
    void moveFreedom(engine::Vec2 target);
    bool getIsFreeToMove() const { return isFreeToMove; }
    void setIsFreeToMove(bool on) { isFreeToMove = on; }

  private:
    bool isFreeToMove = true;
};
