#pragma once
// MonsterBaseSprite: the base of the eight monsters that visit a tank. It holds what the kinds share:
// the arrival through the door, the free move and the hub's step-by-step move toward prey, the push away
// by a touch near one of its sides, the swim, turn and eat animations, the damage count and its blood
// bar, eating and its pause, the colour flash of a hit, and the death (sinking, bubbles and smoke, the
// diamond it leaves, removal 7 s later). The hub steers it and decides what it eats and what hits it; the
// monster reports only through its MonsterDelegate, which may be empty.
//
// The art faces left: a monster facing right (Direction 0) is drawn flipped. Regions (eat and push) are
// rectangles in the monster's own coordinates, origin at its lower left corner.

#include "game/creatures/delegates/MonsterDelegate.h"
#include "game/foundation/SpriteWithHue.h"

#include "engine/base/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Action;
class FiniteTimeAction;
class ProgressTimer;
class Sprite;
} // namespace engine

// The weapon level of the purchase bar, 0 to 10.
using WeaponType = int;

// A PsychoSquid's state.
enum MonsterState {
    MonsterStateNormal = 0,
    MonsterStateRecovery = 1,
};

class MonsterBaseSprite : public SpriteWithHue {
  public:
    // Action tags.
    static constexpr int kSwimTag = 200;
    static constexpr int kTurnLeftTag = 300;
    static constexpr int kTurnRightTag = 500;
    static constexpr int kEatTag = 600;
    static constexpr int kMoveTag = 9156;
    // What the monster is doing (`actionState`).
    static constexpr int kSwimming = 0;
    static constexpr int kTurning = 1;
    static constexpr int kEating = 2;
    static constexpr int kFiring = 3;
    static constexpr int kChangingForm = 4;
    // Which way a push sends it (`pushDirection`).
    static constexpr int kPushedLeft = 0;
    static constexpr int kPushedRight = 1;
    static constexpr int kPushedUp = 2;
    static constexpr int kPushedDown = 3;
    static constexpr int kNotPushed = 4;
    static constexpr const char* kConfigFile = "config/Monster.plist";
    static constexpr const char* kEatDelayKey = "ResetEatNextFoodScheduleTimeKey";

    using engine::Sprite::setSpriteFrame;
    using SpriteWithHue::init;

    // The shared creation step of every kind: fields, first frame, flip, push regions, swim animation,
    // and a touch listener that does not swallow.
    virtual bool init(Direction direction, int hitedCount, int eatedFoodCnt, bool isOnBottom);

    // A move request (free swim, hub step or push); ignored unless the monster is free to move.
    virtual void moveTo(engine::Vec2 target, bool forced);
    virtual MonsterType getMonsterType() const { return MonsterTypeNone; }
    // Shows the first frame of the swim animation ("<name>-1.png").
    virtual void setSpriteFrame() {}
    virtual Direction getDirection() const { return direction; }
    virtual void setDirection(Direction value) { direction = value; }
    virtual int getHitedCount() const { return hitedCount; }
    virtual void setHitedCount(int value) { hitedCount = value; }
    // Draws the speed of the hub's steps when the hub takes the monster over.
    virtual void initMonsterMoveStepByStepSpeed() {}
    // Whether touch hits count (outside the final boss tank).
    virtual bool isWeaponHitValid() const { return true; }
    // Dies of food instead of damage.
    virtual bool isCanHitByFood() const { return false; }
    virtual bool canEatFish() const { return true; }
    // A bottom walker.
    virtual bool isOnlyMoveInBottom() const { return false; }
    virtual float getBottomMoveMonsterPositionY() const { return 0; }
    // Eating a fish plays the eat animation and counts food units.
    virtual bool isNeedAnimateEatFish() const { return false; }
    // The roar of the door.
    virtual void playMonsterPassThroughDoorSound() = 0;
    // A touch hit: power of the weapon, or food units when `byFood`; one in six misses.
    virtual void hit(bool byFood, int amount);
    virtual void hitByEnergyBall();
    virtual void hitByBallThatFireByPetStanley();
    // Return whether the monster started to eat.
    virtual bool eatFood(FoodType type);
    virtual bool eatFish(FishType type);
    virtual bool isMonsterInRecoveryState() const { return false; }
    virtual void startSwimmingAnimation();
    virtual void stopSwimmingAnimation();
    virtual std::string getSwimmingAnimationKey() const { return {}; }
    // Points per second of a free move.
    virtual float getMonsterMoveFreedomSpeed();
    virtual float getMonsterMoveStepByStepSpeed() const { return moveStepByStepSpeed; }
    // Read the configuration.
    virtual void setTargetHitsCount() {}
    virtual int getTargetHitsCount() const { return targetHitsCount; }
    virtual void setTargetEatedFoodCnt() {}
    virtual int getTargetEatedFoodCnt() const { return targetEatedFoodCnt; }
    virtual float getSwimmingActionDefaultPerUnit() const;
    // Refreshes the blood bar, then says whether the monster has had enough (damage or food).
    virtual bool checkIfMonsterCanDie();
    virtual engine::Action* getTurnRightAnimate();
    virtual engine::Action* getTurnLeftAnimate();
    virtual engine::Action* getEatingAnimate();
    virtual std::string getTurnAroundAnimationKey() const { return {}; }
    virtual std::string getEatingAnimationKey() const { return {}; }
    virtual void monsterDieAnimate();
    virtual void showSmokeAt(engine::Vec2 point);
    // Starts the death once; a second call on a dead monster does nothing.
    virtual void setMonsterDie();
    virtual void setPassedSecond(int value) { passedSecond = value; }
    virtual int getPassedSecond() const { return passedSecond; }
    virtual int getTotalHitCountByTouchForChangeMonsterState() const {
        return totalHitCountByTouchForChangeMonsterState;
    }
    virtual void setBloodProgressBarVisible(bool visible);
    // Kinds fill the push regions; a kind that keeps the default cannot be pushed.
    virtual void initAllAroundDriveableRegionRect() {}
    // Eat regions for the current direction.
    virtual std::vector<engine::Rect> getMonsterEatableRegionVec() const { return {}; }
    // The eat pause after a bite.
    virtual void delayNextEat();
    virtual float getEatNextEatDelayTime() const { return 0; }
    virtual bool startEatAnimation();

    // ---- Operations of the base.
    // The weapon level that hits it; re-reads the hit target and refreshes the bar.
    void setWeaponType(WeaponType type);
    WeaponType getWeaponType() const { return weaponType; }
    // The door animation has ended (or a saved monster is restored); a bottom walker then falls.
    void setDidMonsterHavePassThrough(bool passed);
    bool getDidMonsterHavePassThrough() const { return didPassThroughDoor; }
    // Hands the monster to the hub's steering; false when it is busy, pushed or not yet in.
    bool stopCurrentMoveFreedomAction();
    void monsterRunMoveAction(engine::FiniteTimeAction* action, engine::FiniteTimeAction* end);
    void monsterRunMoveAction(engine::FiniteTimeAction* action, engine::FiniteTimeAction* delay,
                              engine::FiniteTimeAction* end);
    void forceMoveToLeft();
    void forceMoveToRight();
    void forceMoveToTop();
    void forceMoveToBottom();
    static int getHitPowerByWeaponType(WeaponType type);
    void setCurrentEatedFoodCntAfterEatFood(FoodType type);
    void setCurrentEatedFoodCntAfterEatFish(FishType type);
    static int foodUnits(FoodType type);
    static int fishUnits(FishType type);
    void updateBloodProgressBar();
    void showHitAnimatedEffect();
    void fallToBottomAnimated();
    // The hit flash's hue (times 2 pi) by kind.
    // The hue (of a full turn) a hit flashes in; the kind's table sets it at creation.
    void setHitFlashHue(float hue) { hitFlashHue_ = hue; }
    float getHitFlashHue() const { return hitFlashHue_; }
    // 0 to 100; full when the target is 0 (a missing configuration value).
    float getBloodPercentage() const;

    void setDelegate(MonsterDelegate* value) { delegate = value; }
    MonsterDelegate* getDelegate() const { return delegate; }
    bool getIsDead() const { return isDead; }
    bool getIsOnBottom() const { return isOnBottom; }
    bool getIsMoveFinished() const { return isMoveFinished; }
    int getActionState() const { return actionState; }
    int getPushDirection() const { return pushDirection; }
    int getEatedFoodCnt() const { return eatedFoodCnt; }
    bool getCanEatNow() const { return canEatNow; }
    bool getIsSteeredByHub() const { return isSteeredByHub; }
    void setIsSteeredByHub(bool value) { isSteeredByHub = value; }
    float getSteerHeading() const { return steerHeading; }
    void setSteerHeading(float value) { steerHeading = value; }
    bool getIsBloodBarShown() const { return isBloodBarShown; }
    void setIsBloodBarShown(bool value) { isBloodBarShown = value; }
    engine::ProgressTimer* getBloodBar() const;

  protected:
    struct PushRegions {
        engine::Rect right, left, down, up;
    };

    // Shows "<animation>-1.png" (a placeholder frame when the data pack lacks it).
    void showFirstFrameOf(const std::string& animation);
    // Stops every action of the monster; a push or move that was running is over with it.
    void stopAllMonsterActions();
    // Reads one integer of the kind's dictionary of the configuration; a missing, damaged or non-positive
    // one reads as the data pack's own value, said once in the log.
    static int readConfigInt(const std::string& kind, const std::string& key);
    // Whether a region of a push table holds the point (an empty region never does).
    static bool regionHolds(const engine::Rect& region, engine::Vec2 point);
    // Push targets; r is the one random draw of the push.
    void startPush(int direction, engine::Vec2 target);
    bool onTouchBegan(engine::Vec2 location);
    void endTurn();

    Direction direction = DirectionLeft;
    int hitedCount = 0;
    bool isSteeredByHub = false;
    float steerHeading = 0;
    bool isBloodBarShown = false;
    bool canEatNow = true;
    float moveStepByStepSpeed = 0;
    MonsterDelegate* delegate = nullptr;
    int passedSecond = 0;
    int targetHitsCount = 0;
    int targetEatedFoodCnt = 0;
    int eatedFoodCnt = 0;
    bool didPassThroughDoor = false;
    bool isDead = false;
    float hitFlashHue_ = 0.046277f;
    bool isOnBottom = true;
    bool isMoveFinished = true;
    int actionState = kSwimming;
    WeaponType weaponType = 0;
    int pushDirection = kNotPushed;
    PushRegions pushFacingLeft;
    PushRegions pushFacingRight;
    int totalHitCountByTouchForChangeMonsterState = 0;
    engine::Weak<engine::ProgressTimer> bloodBar;
    engine::Weak<engine::Sprite> bloodBarBox;
};
