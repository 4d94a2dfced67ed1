#pragma once
// EnergyBall: fired for Ulysses; the tank moves it toward a fish along both axes at its speeds. From
// 1.2 s after launch a tap on one of its quarters sends it away (a negative speed moves away from the
// target along that axis); the touch still reaches the tank.

#include "game/foundation/BaseSprite.h"

#include "engine/base/Ref.h"

class EnergyBall : public BaseSprite {
  public:
    static constexpr const char* kBeforeTouchImage = "eneryballBeforeTouch.png";
    static constexpr const char* kAfterTouchImage = "eneryballAfterTouch.png";
    static constexpr const char* kTouchableKey = "energyBallBecomesTouchable";

    static EnergyBall* create(engine::Vec2 speeds, bool isTouched, bool isTouchable);
    using BaseSprite::init;
    virtual bool init(engine::Vec2 speeds, bool isTouched, bool isTouchable);

    // The picture turns 66 degrees every 0.1 s.
    void startRotateAnimation();
    // The ball and its picture.
    void myPause();
    void myResume();

    // What a touch at a point of the ball's own coordinates does (the listener's step).
    void touchAt(engine::Vec2 location);

    engine::Vec2 getSpeeds() const { return {speedX, speedY}; }
    bool getIsTouched() const { return isTouched; }
    bool getIsTouchable() const { return isTouchable; }
    BaseSprite* getTarget() const { return target.get(); }
    void setTarget(BaseSprite* value) { target = value; }
    engine::Sprite* getImage() const { return image; }

  private:
    engine::Weak<BaseSprite> target;
    float speedX = 0;
    float speedY = 0;
    bool isTouched = false;
    engine::Sprite* image = nullptr; // a child
    bool isTouchable = false;
};
