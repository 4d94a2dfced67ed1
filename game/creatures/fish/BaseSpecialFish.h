#pragma once
// BaseSpecialFish: the larger fish that eat other things than pellets (carnivore, beetle muncher,
// ultravore and the two bilaterus ends). One one-second tick drops coins (shells for a sandbox-store
// fish) and makes the fish need food, go hungry and, in the play modes, die; it swims between points the
// tank gives it, lets the tank steer it to its prey and eats the prey with a mouth animation. The kinds
// differ only in their tuning getters, art names and looks. The fish is its own sprite; every event goes
// to the tank through BaseSpecialFishDelegate.

#include "game/creatures/fish/BaseFish.h"

#include "engine/base/Ref.h"

#include <string>

class BaseSpecialFishDelegate;

namespace engine {
class ActionInterval;
} // namespace engine

// Everything a special fish is made from; the defaults are those of a bought one.
struct SpecialFishSetup {
    engine::Vec2 position;
    Direction direction = DirectionLeft;
    long stateTimer = 0;
    // Restored fish are in the tank at once; a bought one is after its drop-in.
    bool ready = true;
    long seconds = 0;
    FishStatus status = FishStatusNormal;
    bool needFood = false;
    FishCategory category = FishCategoryNotFromStore;
    FishMoodType mood = FishMoodContented;
    std::string name;
    std::string lastFedDate;
    int feedingsToday = 0;
    long musicCounter = 0;
    // The carnivore's looks (other kinds ignore them).
    int coloredType = CarnivoreColoredFishTypeFirst;
    VTPreNameFishType preName = VTPreNameNone;
    bool sandbox = false;
};

class BaseSpecialFish : public BaseFish {
  public:
    // Action tags (the move is BaseFish::kMoveActionTag).
    static constexpr int kSwimmingTag = 100;
    static constexpr int kTurnLeftTag = 200;
    static constexpr int kTurnRightTag = 210;
    static constexpr int kMouthTag = 2122;
    static constexpr int kReviveTag = 1200;
    static constexpr const char* kTickKey = "scheduleMonitorSpecialFishStateAndDropMoneyTimer";
    static constexpr float kHungryUltravoreHue = 3.964979f;

    bool initWithSetup(const SpecialFishSetup& setup);

    void setDelegate(BaseSpecialFishDelegate* delegate) { delegate_ = delegate; }
    BaseSpecialFishDelegate* getDelegate() const { return delegate_; }

    // ---- BaseFish.
    void moveTo(engine::Vec2 point) override;
    FishStatus getFishStatus() override { return FishStatus(fishState_); }
    void setDeadAndDropAnimated() override;
    FishGeneralType getFishGeneralType() override { return FishGeneralTypeCarnivore; }
    float getMoveToFoodStepByStepSpeed() override { return 180.0f; }
    int getMoveFreedomSpeed() override { return 80; }
    void hitByPetWalterFist() override;
    void revive() override;
    void resetRemainTimeForMonitorFishStateForVirtualTank() override;

    // ---- State read and written by the tank and the records.
    virtual Direction getDirection() const { return direction_; }
    virtual void setDirection(Direction direction) { direction_ = direction; }
    virtual long getHasPassedSecondForDropMoney() const { return seconds_; }
    virtual void setHasPassedSecondForDropMoney(long n) { seconds_ = n; }
    virtual long getRemainSecondForMonitorFishState() const { return stateTimer_; }
    virtual void setRemainSecondForMonitorFishState(long n) { stateTimer_ = n; }
    virtual bool getIsFishDeadAndCanRemove() const { return deadRemovable_; }
    virtual void setIsFishDeadAndCanRemove(bool on) { deadRemovable_ = on; }
    virtual void setFishStatus(FishStatus status) { fishState_ = status; }
    int getColoredCarnivoreFishType() const { return coloredType_; }
    void setColoredCarnivoreFishType(int type);
    bool getIsInVirtualTank() const { return sandbox_; }

    // ---- The kind's tuning and art.
    virtual float getDropDownFromTopMenuItemOffset() { return 130.0f; }
    virtual void changeFishStatus(FishStatus status) { fishState_ = status; }
    virtual void changeToNormalDSDLSHValueIfNeed() {}
    virtual void adjustSpecialFishDHDLDSValue() {}
    virtual std::string getSpriteFrameName() { return {}; }
    virtual std::string getSwimmingAnimateKey() { return {}; }
    virtual std::string getTurnAroundAnimateKey() { return {}; }
    virtual std::string getReviveAnimateKey() { return {}; }
    virtual int getChangeFishStateDuration() { return 5; }
    virtual int getFishDeadTimePoint() { return -8; }
    virtual int getDropCoinDuration() { return 10; }
    // Whole part of 0.42 x the state duration, rounded.
    virtual int getNeedFoodTimePoint();
    virtual CoinType getDropCoinType() { return CoinTypeDiamond; }
    virtual std::string getDeadAnimateKey() { return {}; }
    virtual void changeFishToHungryState();

    // ---- Called by the tank.
    void scheduleMonitorSpecialFishStateAndDropMoneyTimer();
    void stopMonitorSpecialFishStateAndDropMoneyTimer();
    bool isTickRunning() const;
    // One tick of the one-second timer (also run by tests).
    void monitorSpecialFishStateAndDropMoney();
    // The tank may steer the fish now; false while it may not be cut yet.
    bool stopCurrentMoveFreedomAction();
    // Eats `target` when the fish reaches it; true when the meal began.
    bool checkEatFoodRegionAndEatIfCan(engine::Node* target, VTFishNeedFoodType type);
    // Where the fish bites, in tank coordinates.
    engine::Rect getMouthRect();
    bool isEating() const { return actionState_ == kActionEating; }
    // The prey of the meal under way, until its bite.
    engine::Node* getMealPrey() const { return prey_.get(); }
    virtual void myPause();
    virtual void myResume();

  protected:
    // Where a bought fish starts: a random x below the purchase bar, facing either way.
    static SpecialFishSetup boughtSetup();
    // A kind's bought fish (dropping in) and restored fish.
    template <class T> static T* bought() {
        SpecialFishSetup setup = boughtSetup();
        T* fish = make<T>([&](T& f) {
            setup.stateTimer = f.getChangeFishStateDuration();
            return f.initWithSetup(setup);
        });
        if (fish)
            fish->dropInFromTopMenu();
        return fish;
    }
    template <class T> static T* restored(const SpecialFishSetup& setup) {
        SpecialFishSetup s = setup;
        s.ready = true;
        return make<T>([&](T& f) { return f.initWithSetup(s); });
    }
    // Drop-in of a bought fish to below the purchase bar.
    void dropInFromTopMenu();
    void onEnter() override;
    void onExit() override;
    void startEatingAnimation(engine::Node* target, VTFishNeedFoodType type);
    void startSwimmingAnimation();
    void stopSwimmingAnimation();
    void startDeadAnimation(bool restored);
    void startPlayMidMusic();
    engine::ActionInterval* getTurnLeftAnimate();
    engine::ActionInterval* getTurnRightAnimate();
    engine::ActionInterval* getReviveAnimate();
    void runMove(engine::ActionInterval* move);
    // A meal cut short before its bite lets its prey go: no longer taken, resumed if it was paused.
    void freeUnbittenPrey();
    void endMeal();
    bool isMouthOnTheLeft() const;
    void refreshFrame();

    BaseSpecialFishDelegate* delegate_ = nullptr;
    Direction direction_ = DirectionLeft;
    long seconds_ = 0;
    long stateTimer_ = 0;
    bool deadRemovable_ = false;
    int coloredType_ = CarnivoreColoredFishTypeFirst;
    bool sandbox_ = false;
    engine::Weak<engine::Node> prey_;
    VTFishNeedFoodType preyType_ = VTFishNeedFoodTypeGuppies;
};
