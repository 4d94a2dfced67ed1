#pragma once
// Ball: thrown by the ball-throwing pet at a monster, a missile or an energy ball. It only spins; the
// tank holds its target, flies it and decides its hit.

#include "game/foundation/BaseSprite.h"

#include "engine/base/Ref.h"

enum BallType {
    BallTypeSmallBall = 0,
    BallTypeBasketball = 1,
    BallTypeBalloon = 2,
    BallTypeFootball = 3,
};

class Ball : public BaseSprite {
  public:
    static constexpr int kSpinTag = 100;

    static Ball* create(int ballType, bool canRemove);
    using BaseSprite::init;
    // The first frame and the endless animation of its type; any other type gets neither.
    virtual bool init(int ballType, bool canRemove);

    // The animation name of a type; empty for any other value.
    static const char* animationName(int ballType);

    bool canRemove = false;
    // Thrown by the shapeshifting pet's form of the thrower.
    bool byPrestoShape = false;
    int ballTargetType = BallTargetTypeMonster;

    int getBallType() const { return ballType; }
    BaseSprite* getTarget() const { return target.get(); }
    void setTarget(BaseSprite* value) { target = value; }

  private:
    engine::Weak<BaseSprite> target;
    int ballType = BallTypeSmallBall;
};
