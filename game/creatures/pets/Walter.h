#pragma once
// Walter: a tap throws its spring fist out in front of it and back; while the fist is out the tank
// pushes and hits what it meets. After every fifth punch Walter sleeps 6.5 s under its "zzz" and takes
// no taps (never in the sandbox); the seconds slept are saved, so a restored Walter sleeps the rest.
// Between punches it swims about on its own timer, the turn beside the move.
//
// Walter draws nothing itself: its body, fist and sleep mark are children, and its own setFlippedX
// flips them together.

#include "game/creatures/pets/BasePet.h"

namespace engine {
class FiniteTimeAction;
class Sprite;
} // namespace engine

class Walter : public BasePet {
  public:
    static constexpr const char* kTimerKey = "petWalterFreedomTimer";
    static constexpr const char* kWakeKey = "petwalterchangeStateToNormalTimer";
    static constexpr float kTimerInterval = 0.02f;
    static constexpr float kSleepSeconds = 6.5f;
    static constexpr float kMarkDelay = 0.6f;
    static constexpr int kPunchesBeforeSleep = 5;
    static constexpr float kSpeed = 40;
    static constexpr int kSwimTag = 200;
    static constexpr int kTurnLeftTag = 700;
    static constexpr int kTurnRightTag = 800;
    static constexpr int kPunchTag = 1023;
    static constexpr int kPunchEndTag = 11222;
    static constexpr int kSpringOutTag = 9000;
    static constexpr int kSpringBackTag = 10000;

    // A negative count or time is 0; 6.5 s or more slept starts awake.
    static Walter* create(Direction direction, WalterState state, int punchCount, float sleptTime);
    using BasePet::init;
    bool init(Direction direction, WalterState state, int punchCount, float sleptTime);

    std::string getPetName() const override;
    // The punch request: ignored while tired, turning or while the fist is out.
    void petDidSingleTouch() override;
    void startFireFistAnimtion();
    // Nothing unless free to move and neither turning nor punching; a move on one random bit in two.
    void moveFreedom(engine::Vec2 target);

    // Flips the body, the fist and the mark and puts the fist at its resting place.
    void setFlippedX(bool flipped);
    void stopSwimmingAction();
    void startSwimmingAnimation();
    engine::FiniteTimeAction* getTurnLeftAnimate();
    engine::FiniteTimeAction* getTurnRightAnimate();
    // The fist's resting place and its far point, inside Walter.
    engine::Vec2 fistHome() const;
    engine::Vec2 fistFarPoint() const;

    Direction getDirection() const { return direction; }
    void setDirection(Direction d);
    ActionStatus getTheActionState() const { return theActionState; }
    void setTheActionState(ActionStatus s) { theActionState = s; }
    WalterState getWalterState() const { return walterState; }
    float getSleptTime() const { return sleptTime; }
    int getPunchCount() const { return punchCount; }
    bool getIsFreeToMove() const { return isFreeToMove; }
    engine::Sprite* getSpringFist() const { return springFist; }
    engine::Sprite* getBody() const { return walterBody; }
    engine::Sprite* getSleepMark() const { return sleepMark; }

  private:
    void tick(float dt);
    void sleep(float remaining);
    void wake();

    Direction direction = DirectionLeft;
    ActionStatus theActionState = ActionStatusSwimming;
    engine::Sprite* springFist = nullptr; // children
    WalterState walterState = WalterStateAwake;
    float sleptTime = 0;
    int punchCount = 0;
    bool isFreeToMove = true;
    engine::Sprite* walterBody = nullptr;
    engine::Sprite* sleepMark = nullptr;
};
