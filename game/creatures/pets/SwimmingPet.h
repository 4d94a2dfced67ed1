#pragma once
// SwimmingPet: the free-swimming pets that share the common move idiom: a direction (the art faces left;
// facing right draws it flipped), a swimming or turning state, a free-to-move flag, a swim animation
// repeated for ever and a turn-around animation (forward to face right, reversed to face left).
//
// moveFreedom(target) does nothing while a move, a turn or a kind's own action (a song, a meal) runs, and
// only on the kind's chance; then the pet turns when the target lies behind it and moves there at its speed,
// eased in and out. Most kinds turn first and then move; a kind may turn while it moves.

#include "game/creatures/pets/BasePet.h"

#include <cstdint>

namespace engine {
class FiniteTimeAction;
}

class SwimmingPet : public BasePet {
  public:
    // Chance of a move per call: every call, or the random bit that starts one.
    enum class MoveChance { EveryCall, OnBitZero, OnBitOne };

    struct SwimStyle {
        const char* swimAnimation;
        float swimFrameDelay;
        bool swimBackToo; // forward then backward
        int swimTag;
        const char* turnAnimation;
        float turnLeftFrameDelay;
        float turnRightFrameDelay;
        int turnLeftTag;  // reversed play
        int turnRightTag; // forward play
        float speed;      // points per second
        float easeRate;
        MoveChance chance;
        bool turnWhileMoving;
    };
    virtual const SwimStyle& swimStyle() const = 0;

    using BasePet::init;
    // The first swim frame, the direction (0 flips), swimming, free to move, the swim animation.
    bool init(Direction direction);

    void moveFreedom(engine::Vec2 target);
    // Free to move again with the swim animation running (after a move was cut off).
    void restoreForMoveFreedom();
    void startSwimmingAnimation();
    void stopSwimmingAnimation();
    engine::FiniteTimeAction* getTurnLeftAnimate();
    engine::FiniteTimeAction* getTurnRightAnimate();

    Direction getDirection() const { return direction; }
    // Also flips the art: right is drawn flipped.
    void setDirection(Direction d);
    ActionStatus getTheActionState() const { return actionStatus; }
    void setTheActionState(ActionStatus s) { actionStatus = s; }
    bool getIsFreeToMove() const { return isFreeToMove; }

  protected:
    // The tank's per-frame move request to a fighter: placed at once when `steered`, else on 10 calls in
    // 200 a move eased at the kind's speed plus a random 0 to `spread` - 1, under `moveTag`. A target
    // behind the pet turns it beside the move; a request during a turn is dropped.
    void steerTo(engine::Vec2 point, bool steered, uint32_t spread, int moveTag);
    // The move to the target at the kind's speed, then free to move again.
    engine::FiniteTimeAction* moveAction(engine::Vec2 target);
    engine::FiniteTimeAction* arrival();
    engine::FiniteTimeAction* turnEnd();
    // A turn to the right that plays beside the move first stops every action of the pet, not only the
    // swim animation.
    virtual bool rightTurnStopsAllActions() const { return false; }

    Direction direction = DirectionLeft;
    ActionStatus actionStatus = ActionStatusSwimming;
    bool isFreeToMove = true;
};
