#pragma once
// Rufus: walks the bottom where the tank sends it (11 calls in 200 start a free walk) and strikes a
// monster that comes down to it; the hit lands 0.12 s into the strike. It never turns: the walk plays
// forward and back. Made by the shapeshifting pet, it first sinks to the bottom.

#include "game/creatures/pets/BasePet.h"

#include "engine/base/Ref.h"

class MonsterBaseSprite;
class RufusDelegate;

class Rufus : public BasePet {
  public:
    static constexpr int kWalkTag = 200;
    static constexpr int kStrikeTag = 300;
    static constexpr int kMoveTag = 100029;
    static constexpr float kWalkSpeed = 32;
    static constexpr float kHitDelay = 0.12f;
    static constexpr float kBottomY = 40;
    static constexpr float kFallSpeed = 100;

    static Rufus* create();
    using BasePet::init;
    bool init() override;

    std::string getPetName() const override;
    float txtPrestoPositionY() const override { return 8; }

    // Steered: placed at the point at once; free: a walk there on its chance. Nothing while a move, a
    // strike or the fall runs.
    void moveTo(engine::Vec2 point);
    // Whether the tank may steer Rufus now (its walk is stopped); false while it strikes or falls.
    bool stopCurrentMoveFreedomAction();
    // The strike; the hit is dropped when the monster is gone by the time it lands.
    void attackTheMonster(MonsterBaseSprite* monster);
    // Sinks to the bottom at 100 px/s, taking no move until it lands.
    void fallToBottomWhileFromPrestoChange();
    void startWalkingAnimation();
    void stopWalkingAnimation();

    ActionStatus getTheActionState() const { return theActionState; }
    bool getIsFreeToMove() const { return isFreeToMove; }
    bool getIsSteeredByHub() const { return isSteeredByHub; }
    void setIsSteeredByHub(bool on) { isSteeredByHub = on; }
    RufusDelegate* getDelegate() const { return delegate; }
    void setDelegate(RufusDelegate* d) { delegate = d; }

  private:
    RufusDelegate* delegate = nullptr;
    bool isSteeredByHub = false;
    bool isFreeToMove = true;
    ActionStatus theActionState = ActionStatusSwimming;
};
