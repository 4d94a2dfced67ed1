#pragma once
// Amp: swims about on its own 1 s timer and, on each tick without monsters while it holds no charge,
// counts toward its first charge (100 ticks), shown by a pulsing flash on the side it faces. A tap
// raises the charge to the second and third level; a tap at the third discharges it into the tank and
// the count starts again. Its own touch listener takes the taps at once; as a shape of the
// shapeshifting pet the base's tap detection does.

#include "game/creatures/pets/BasePet.h"

namespace engine {
class EventListenerTouchOneByOne;
class FiniteTimeAction;
class Sprite;
} // namespace engine

class AmpDelegate;

class Amp : public BasePet {
  public:
    static constexpr const char* kTimerKey = "PetAmpTimer";
    static constexpr int kChargeTicks = 100;
    static constexpr int kSwimTag = 100;
    static constexpr int kTurnLeftTag = 200;
    static constexpr int kTurnRightTag = 300;

    // A negative count is 0.
    static Amp* create(FlashLevel level, Direction direction, int chargeTicks);
    using BasePet::init;
    bool init(FlashLevel level, Direction direction, int chargeTicks);

    std::string getPetName() const override;
    void petDidSingleTouch() override;

    // A swallowing listener of Amp's own: a touch beginning inside Amp is a tap at once.
    void enableAmpSingleTouch();
    bool isAmpTouchEnabled() const { return ampListener_ != nullptr; }
    // The charge step: 1 -> 2 -> 3 -> discharge.
    void ampDidSingleTouchCallback();
    // Nothing unless free to move and not turning; a move on one random bit in two at 55-94 px/s, the
    // turn beside it with the flash hidden and moved across.
    void moveFreedom(engine::Vec2 target);
    void myPause() { pause(); }
    void myResume() { resume(); }

    void configFlashSprite(FlashLevel level);
    void adjustFlashSpritePosition();
    void showFlashSprite();
    void hideFlashSprite();
    static const char* getFlashImageName(FlashLevel level);
    void startSwimmingAnimation();
    void stopSwimmingAnimation();
    engine::FiniteTimeAction* getTurnLeftAnimate();
    engine::FiniteTimeAction* getTurnRightAnimate();

    Direction getDirection() const { return direction; }
    void setDirection(Direction d);
    FlashLevel getCurrentFlashLevel() const { return currentFlashLevel; }
    void setCurrentFlashLevel(FlashLevel level) { currentFlashLevel = level; }
    int getChargeTicks() const { return chargeTicks; }
    ActionStatus getTheActionState() const { return theActionState; }
    void setTheActionState(ActionStatus s) { theActionState = s; }
    bool getIsFreeToMove() const { return isFreeToMove; }
    engine::Sprite* getFlashSprite() const { return flashSprite; }
    AmpDelegate* getDelegate() const { return delegate; }
    void setDelegate(AmpDelegate* d) { delegate = d; }

  private:
    void tick();

    Direction direction = DirectionLeft;
    FlashLevel currentFlashLevel = FlashLevel0;
    AmpDelegate* delegate = nullptr;
    ActionStatus theActionState = ActionStatusSwimming;
    bool isFreeToMove = true;
    int chargeTicks = 0;
    engine::Sprite* flashSprite = nullptr;                      // a child while charged
    engine::EventListenerTouchOneByOne* ampListener_ = nullptr; // owned by the dispatcher
};
