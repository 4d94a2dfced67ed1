#pragma once
// Gash: bites monsters the tank steers it to and, once it has bitten one, grows hungry after every 42
// seconds counted without monsters and eats the nearest guppy. The tank calls moveTo every frame; a
// free move starts on 10 calls in 200 and the turn plays beside the move.

#include "game/creatures/pets/SwimmingPet.h"

class GashDelegate;
class GubiFish;

class Gash : public SwimmingPet {
  public:
    static constexpr int kMoveTag = 193234;
    static constexpr int kBiteTag = 400;
    static constexpr int kHungerPeriod = 42;
    static constexpr const char* kHungerKey = "PetGashTime";

    static Gash* create(Direction direction, bool hasAttackedMonster, int passTimeInSecond, int isHungry);
    using SwimmingPet::init;
    bool init(Direction direction, bool hasAttackedMonster, int passTimeInSecond, int isHungry);

    const SwimStyle& swimStyle() const override;
    std::string getPetName() const override;

    // Steered: placed at the point at once; free: a swim there on its chance. Nothing while a move or a
    // bite runs.
    void moveTo(engine::Vec2 point);
    // Whether the tank may steer Gash now (its own move is stopped); false while it turns or bites.
    bool stopCurrentMoveFreedomAction();
    // Bites the monster or eats the guppy when its mouth meets it.
    void checkAttackRegionAndAttackIfCan(engine::Node* target, GashAttackTargetType kind);
    // The mouth box in the tank's space.
    engine::Rect mouthRect() const;
    // Whether Gash may go for this guppy: no other eater has it and it is alive and free.
    static bool isEatable(GubiFish& guppy);

    bool getHasAttackedMonster() const { return hasAttackedMonster; }
    void setHasAttackedMonster(bool on) { hasAttackedMonster = on; }
    int getPassTimeInSecond() const { return passTimeInSecond; }
    void setPassTimeInSecond(int seconds) { passTimeInSecond = seconds; }
    bool getIsHungry() const { return isHungry; }
    void setIsHungry(bool on) { isHungry = on; }
    bool getIsSteeredByHub() const { return isSteeredByHub; }
    void setIsSteeredByHub(bool on) { isSteeredByHub = on; }
    float getSteeringHeading() const { return steeringHeading; }
    void setSteeringHeading(float degrees) { steeringHeading = degrees; }
    GashDelegate* getDelegate() const { return delegate; }
    void setDelegate(GashDelegate* d) { delegate = d; }

  private:
    void tick();
    void bite(float frameDelay);

    bool hasAttackedMonster = false;
    int passTimeInSecond = 0;
    bool isHungry = false;
    bool isSteeredByHub = false;
    GashDelegate* delegate = nullptr;
    float steeringHeading = 0;
};
