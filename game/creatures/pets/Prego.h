#pragma once
// Prego: swims from one side of the tank to the other on its own and gives birth to a small guppy every
// 30 quiet ticks of its one-second timer (the first on the 31st). Its action and heading are saved, so
// a restored Prego goes on with what it was doing, a birth included.

#include "game/creatures/pets/BasePet.h"

class PregoDelegate;

class Prego : public BasePet {
  public:
    static constexpr const char* kBirthTimerKey = "schedulerTimeToPregoBirthChildOnce";
    static constexpr const char* kStartKey = "pregoStartMove";
    static constexpr int kPeriod = 30;
    static constexpr int kSwimTag = 1002;
    static constexpr int kTurnTag = 1001;
    static constexpr int kBirthTag = 1005;
    static constexpr int kBornTag = 1006;

    static Prego* create(engine::Vec2 position, Direction direction, PregoAtion action, int birthTicks);
    using BasePet::init;
    bool init(engine::Vec2 position, Direction direction, PregoAtion action, int birthTicks);

    std::string getPetName() const override;

    void startMove();
    void moveToLeft(float x);
    void moveToRight(float x);
    void turnLeft();
    void turnRight();
    void babying();

    // The target of a swim from x toward one side; x is held inside the tank first.
    engine::Vec2 leftTarget(float x);
    engine::Vec2 rightTarget(float x);

    Direction getDirection() const { return direction; }
    PregoAtion getPregoAction() const { return pregoAction; }
    int getBirthTicks() const { return birthTicks; }
    PregoDelegate* getDelegate() const { return delegate; }
    void setDelegate(PregoDelegate* d) { delegate = d; }

  private:
    void tick();
    void swimTo(engine::Vec2 target, float speed, bool thenTurnRight);
    float heldX(float x) const;

    PregoDelegate* delegate = nullptr;
    Direction direction = DirectionLeft;
    PregoAtion pregoAction = PregoAtionMoving;
    engine::Size visibleSize;
    int birthTicks = 0;
};
