#pragma once
// Stanley: swims about on its own timer and takes its attacking form while monsters are in the tank;
// in that form the tank throws balls through it. A form change asked while Stanley turns, fires or
// still changes waits and is tried again every 0.1 s; when it comes due it goes to the form the monster
// flag asks for then. The two forms have their own swim and turn art; the change plays one animation
// forward (to attacking) or backward (to normal).

#include "game/creatures/pets/BasePet.h"

namespace engine {
class FiniteTimeAction;
}

class Stanley : public BasePet {
  public:
    static constexpr const char* kTimerKey = "petNostradamusFreedomTimer";
    static constexpr const char* kRetryKey = "PetStanleyRetryFormChangeKey";
    static constexpr float kRetrySeconds = 0.1f;
    static constexpr float kSpeed = 40;
    static constexpr int kNormalSwimTag = 100;
    static constexpr int kAttackSwimTag = 200;
    static constexpr int kNormalTurnLeftTag = 500;
    static constexpr int kNormalTurnRightTag = 600;
    static constexpr int kAttackTurnLeftTag = 700;
    static constexpr int kAttackTurnRightTag = 800;
    static constexpr int kToAttackTag = 1700;
    static constexpr int kToNormalTag = 2700;
    static constexpr int kFireTag = 19000;

    static Stanley* create(Direction direction, bool isAttackingForm);
    using BasePet::init;
    bool init(Direction direction, bool isAttackingForm);

    std::string getPetName() const override;
    // Stores the flag and changes to the form it asks for (now, or when Stanley is free).
    void setMonsterExist(bool exist) override;

    // Attacking and neither turning, firing nor changing.
    bool isCanStartRunFireAction() const;
    // The throw's animation; the tank launches the ball itself.
    void startFireAnimation();
    void turnToAttackingState();
    void turnToNormalState();
    // Nothing unless free to move and swimming; a move on one random bit in two, at 40 px/s, the turn
    // beside it.
    void moveFreedom(engine::Vec2 target);
    engine::FiniteTimeAction* getTurnLeftAnimate();
    engine::FiniteTimeAction* getTurnRightAnimate();
    void startSwimmingAnimation();
    // Both forms' swim animations.
    void stopSwimmingAnimation();

    bool getIsAttackingForm() const { return isAttackingForm; }
    Direction getDirection() const { return direction; }
    void setDirection(Direction d);
    ActionStatus getTheActionState() const { return theActionState; }
    void setTheActionState(ActionStatus s) { theActionState = s; }
    bool getIsFreeToMove() const { return isFreeToMove; }

  private:
    // Busy: the change waits for the retry.
    bool isBusy() const;
    void changeForm(bool toAttacking);
    void scheduleRetry();
    engine::FiniteTimeAction* backToSwimming();

    bool isAttackingForm = false;
    Direction direction = DirectionLeft;
    ActionStatus theActionState = ActionStatusSwimming;
    bool isFreeToMove = true;
    bool retryPending = false;
};
