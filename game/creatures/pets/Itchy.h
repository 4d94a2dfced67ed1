#pragma once
// Itchy: swims where the tank sends it and, while the tank steers it through a monster, hits the monster
// at most once every 0.28 s. The tank calls moveTo every frame; a free move starts on 10 calls in 200 and
// the turn plays beside the move.

#include "game/creatures/pets/SwimmingPet.h"

#include "engine/base/Ref.h"

class ItchyDelegate;
class MonsterBaseSprite;

class Itchy : public SwimmingPet {
  public:
    static constexpr int kMoveTag = 1393421;
    static constexpr float kHitPause = 0.28f;
    static constexpr const char* kHitPauseKey = "PetItchyDelayToAttackTimeKey";

    static Itchy* create(Direction direction);
    using SwimmingPet::init;

    const SwimStyle& swimStyle() const override;
    std::string getPetName() const override;
    float txtPrestoPositionY() const override { return 10; }

    // Steered: placed at the point at once; free: a swim there on its chance. Nothing while a move runs.
    void moveTo(engine::Vec2 point);
    // Whether the tank may steer Itchy now (its own move is stopped); false while it turns.
    bool stopCurrentMoveFreedomAction();
    // Hits the monster when Itchy meets the band across its middle.
    void checkPetItchyCanAttackTheMonster(MonsterBaseSprite* monster);
    // The band a hit needs, in the tank's space.
    static engine::Rect strikeBand(const MonsterBaseSprite& monster);

    Direction getTheDirection() const { return getDirection(); }
    void setTheDirection(Direction d) { setDirection(d); }
    ActionStatus getTheAction() const { return getTheActionState(); }
    void setTheAction(ActionStatus s) { setTheActionState(s); }
    // Empty once the monster is gone.
    MonsterBaseSprite* getTheHittingMonster() const;
    void setTheHittingMonster(MonsterBaseSprite* monster);
    bool getIsPreparedToAttack() const { return isPreparedToAttack; }
    void setIsPreparedToAttack(bool on) { isPreparedToAttack = on; }
    bool getIsSteeredByHub() const { return isSteeredByHub; }
    void setIsSteeredByHub(bool on) { isSteeredByHub = on; }
    bool getCanHitMonster() const { return canHitMonster; }
    float getSteeringHeading() const { return steeringHeading; }
    void setSteeringHeading(float degrees) { steeringHeading = degrees; }
    ItchyDelegate* getDelegate() const { return delegate; }
    void setDelegate(ItchyDelegate* d) { delegate = d; }

  private:
    engine::Weak<engine::Ref> theHittingMonster; // a monster
    bool isPreparedToAttack = false;
    ItchyDelegate* delegate = nullptr;
    bool isSteeredByHub = false;
    bool canHitMonster = true;
    float steeringHeading = 0;
};
