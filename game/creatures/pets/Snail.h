#pragma once
// Snail: crawls along the tank floor where the tank sends it: to the nearest coin at once, or, with
// nothing to collect, to a free spot once its last free crawl has ended. The tank does the collecting.

#include "game/creatures/pets/BasePet.h"

namespace engine {
class FiniteTimeAction;
}

class Snail : public BasePet {
  public:
    static constexpr int kTurnRightTag = 1001;
    static constexpr int kTurnLeftTag = 1002;
    static constexpr int kCrawlTag = 1003;
    static constexpr float kSpeed = 60;
    static constexpr float kTurnFrameDelay = 0.06f;
    static constexpr float kCrawlFrameDelay = 0.1f;

    static Snail* create();
    bool init() override;

    std::string getPetName() const override;
    float txtPrestoPositionY() const override { return 8; }

    // Status swimming; the crawl animation runs with the frame time.
    void startMoveAnimation(float frameTime);
    void stopMoveAnimation();
    // Turning and facing that way at once; the turn animation to run.
    engine::FiniteTimeAction* getTurnRightAnimate(float frameTime);
    engine::FiniteTimeAction* getTurnLeftAnimate(float frameTime);
    // A targeted move cuts a free crawl short; a free move waits for the last one to end. Nothing while
    // turning.
    void moveTo(engine::Vec2 target, bool freeMove);

    virtual ActionStatus getTheActionStatus() const { return actionStatus; }
    virtual void setTheActionStatus(ActionStatus s) { actionStatus = s; }
    Direction getTheDirection() const { return direction; }
    void setTheDirection(Direction d) { direction = d; }
    // Also flips the art for right.
    void setTheDirectionFromLocalConfig(Direction d);
    bool getIsFreeToMove() const { return isFreeToMove; }
    void setIsFreeToMove(bool on) { isFreeToMove = on; }

  private:
    ActionStatus actionStatus = ActionStatusSwimming;
    Direction direction = DirectionLeft;
    bool isFreeToMove = true;
};
