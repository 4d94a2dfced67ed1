#pragma once
// Nimbus: lives on the floor and throws back up what sinks into the column above it. The tank steers it
// every frame and asks it whether its target lies in the column; a throw leaves it alone for 0.35 s.
// Made by the shapeshifting pet, it first sinks to the floor and takes no request before it lands.

#include "game/creatures/pets/BasePet.h"

class NimbusDelegate;

class Nimbus : public BasePet {
  public:
    static constexpr int kSwimTag = 100;
    static constexpr int kTurnLeftTag = 200;
    static constexpr int kTurnRightTag = 300;
    static constexpr float kThrowSeconds = 0.35f;
    static constexpr const char* kThrowKey = "nimbusThrowEnd";
    static constexpr float kFloorY = 42;
    static constexpr float kFallSpeed = 150;

    static Nimbus* create(Direction direction);
    using BasePet::init;
    virtual bool init(Direction direction);

    std::string getPetName() const override;

    // The tank's move request: placed at once when steered, else a swim along the floor.
    void moveTo(engine::Vec2 target);
    // True when the tank may steer Nimbus now; false, changing nothing, while it turns, throws or falls.
    bool stopCurrentMoveFreedomAction();
    // The column above Nimbus in which it throws.
    engine::Rect throwColumn() const;
    void checkThrowUpRegionAndThrowIfCan(engine::Vec2 target);
    void fallToBottomWhileFromPrestoChange();

    virtual Direction getDirection() const { return direction; }
    virtual void setDirection(Direction d);
    virtual FishAction getFishAction() const { return fishAction; }
    virtual void setFishAction(FishAction a) { fishAction = a; }
    bool getIsSteeredByHub() const { return isSteeredByHub; }
    void setIsSteeredByHub(bool on) { isSteeredByHub = on; }
    bool getIsThrowing() const { return isThrowing; }
    bool getIsFreeToMove() const { return isFreeToMove; }
    bool getIsFallingFromPrestoChange() const { return isFallingFromPrestoChange; }
    NimbusDelegate* getDelegate() const { return delegate; }
    void setDelegate(NimbusDelegate* d) { delegate = d; }

  private:
    void startSwimmingAnimation();

    bool isSteeredByHub = false;
    bool isThrowing = false;
    Direction direction = DirectionLeft;
    NimbusDelegate* delegate = nullptr;
    FishAction fishAction = FishActionSwimming;
    bool isFreeToMove = true;
    bool isFallingFromPrestoChange = false;
};
