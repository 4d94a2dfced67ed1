#pragma once
// Coin: every money collectable of a tank (coins, stars, diamonds, pearls, golden beetles, bombs,
// treasure boxes, runny noses). It falls to the floor (a golden beetle rises to the bar), spins,
// lingers, fades and becomes removable; a tap or a collecting pet sends it to the money counter, and
// only when that flight ends does it report its worth to its delegate (shells in the sandbox tank).
//
// Its falls and waits run inside a Speed action (tag 1000) and its spin inside another (tag 1001) of
// factor 0.82, or 0.38 while the slowing pet is in the tank; the hub changes both through the tags.
// The hub removes the coin from the tank once `getIsCanRemove()` reads true.

#include "game/foundation/BaseSprite.h"
#include "game/foundation/GameTypes.h"

namespace engine {
class ActionInterval;
class Touch;
} // namespace engine

class CoinDelegate;

class Coin : public BaseSprite {
  public:
    // Action tags: the drop sequence, the spin, the endless animation inside the spin.
    static constexpr int kDropActionTag = 1000;
    static constexpr int kSpinActionTag = 1001;
    static constexpr int kSpinAnimateTag = 10000;
    static constexpr float kNormalSpeed = 0.82f;
    static constexpr float kSlowSpeed = 0.38f;
    // Fall and rise speed in points per second.
    static constexpr float kDropSpeed = 58.0f;
    static constexpr float kSpinFrameDelay = 0.065f;
    static constexpr float kFadeOutTime = 0.25f;
    static constexpr float kCollectFlightTime = 0.35f;
    static constexpr float kBombArmDelay = 1.5f;

    // What one kind is worth and how it behaves.
    struct Kind {
        const char* imageBase; // animation name, or the still image for the pearl
        int money;
        int shells;       // in the sandbox tank
        int secondReport; // second argument of the money report
        float arriveWait;
        float arriveWaitSlow;
        float inPlaceWait;
        void (*playCollectSound)();
    };
    // The table row of a type; an unknown type reads as silver.
    static const Kind& kindOf(CoinType type);
    static float speedFactor(bool slow) { return slow ? kSlowSpeed : kNormalSpeed; }

    // Null when initialisation fails.
    static Coin* create(CoinType type, bool slow, bool touchable);
    using BaseSprite::init;
    virtual bool init(CoinType type, bool slow, bool touchable);

    // Its own move to the resting place, linger, fade and end.
    void startDropAnimated();
    void startRollOverAnimation();
    void stopRollOverAnimation();
    // Collects the coin: spin, fly to the counter, report, removable.
    void coinDidCollect(bool playSound);
    // The Nimbus pet throws the coin up; it then falls and lingers anew.
    void startThroughUpByPetNimbusAnimated();

    // Sets the factor of the running drop and spin actions (tags 1000 and 1001); the hub's slow-down.
    void setScaledActionsSpeed(float factor);

    CoinDelegate* getDelegate() const { return delegate; }
    void setDelegate(CoinDelegate* d) { delegate = d; }
    bool getIsInVirtualTank() const { return isInVirtualTank; }
    void setIsInVirtualTank(bool on) { isInVirtualTank = on; }
    CoinType getCoinType() const { return coinType; }
    bool getIsCollected() const { return isCollected; }
    void setIsCollected(bool on) { isCollected = on; }
    bool getIsThrownUpByNimbus() const { return isThrownUpByNimbus; }
    bool getIsEatenByFish() const { return isEatenByFish; }
    void setIsEatenByFish(bool on) { isEatenByFish = on; }
    bool getIsBombArmed() const { return isBombArmed; }
    bool getIsCanRemove() const { return isCanRemove; }
    void setIsCanRemove(bool on) { isCanRemove = on; }
    bool getIsSlow() const { return isSlow; }

  private:
    bool onTouchBegan(engine::Touch* touch);
    void playCollectSound() const;
    // The explosion call (bombs) or the fade-out, then removable.
    engine::ActionInterval* endingAction();

    CoinDelegate* delegate = nullptr;
    bool isInVirtualTank = false;
    CoinType coinType = CoinTypeSilver;
    bool isCollected = false;
    bool isThrownUpByNimbus = false;
    bool isEatenByFish = false;
    bool isBombArmed = false;
    bool isCanRemove = false;
    bool isSlow = false;
};
