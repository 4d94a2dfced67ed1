#pragma once
// Brinkley: swims to falling pellets (the tank steers it while it is hungry), eats one at a time with
// 1.8 s between meals, and every third pellet releases a reward: a star, every fifth reward a diamond
// or a pearl, every eighth big one a treasure box (in the sandbox tank a star, conches or a shell zone).
//
// Its mouth is a child box fixed in Brinkley's own space: it does not follow the flip.

#include "game/creatures/pets/BasePet.h"

namespace engine {
class FiniteTimeAction;
}

class BaseFoodSprite;
class BrinkleyDelegate;

class Brinkley : public BasePet {
  public:
    static constexpr const char* kNeedFoodKey = "NeedFoodTimer";
    static constexpr float kMealPause = 1.8f;
    static constexpr int kSwimTag = 100;
    static constexpr int kTurnLeftTag = 200;
    static constexpr int kTurnRightTag = 300;
    static constexpr engine::Vec2 kMouthAt{0, 26};
    static constexpr engine::Size kMouthSize{42, 28};
    // FishAction values.
    static constexpr int kFishActionSwimming = 1;
    static constexpr int kFishActionTurning = 2;

    static Brinkley* create(Direction direction, int foodsEaten, int rewardsGiven, int bigRewardsGiven,
                            bool hungry);
    using BasePet::init;
    bool init(Direction direction, int foodsEaten, int rewardsGiven, int bigRewardsGiven, bool hungry);

    std::string getPetName() const override;

    // Eats the food when it lies in the mouth while Brinkley is hungry.
    void checkEatableRangeAndEatTheFoodIfCan(BaseFoodSprite* food);
    // Steered: placed at the point at once; else a swim there. Nothing while turning or moving.
    void moveTo(engine::Vec2 point);
    // Whether the tank may steer Brinkley now (its own move is stopped); false while it turns.
    bool stopCurrentMoveFreedomAction();
    // Hungry again 1.8 s later; nothing while hungry.
    void startNeedFoodTimer();
    void callDelegate(CoinType type);
    void startSwimmingAnimation();
    void stopSwimmingAnimation();
    engine::FiniteTimeAction* getTurnLeftAnimate();
    engine::FiniteTimeAction* getTurnRightAnimate();
    // The mouth box in the parent's (the tank's) space.
    engine::Rect getMouthRect() const;

    Direction getDirection() const { return direction; }
    void setDirection(Direction d) { direction = d; }
    int getFishAction() const { return fishAction; }
    void setFishAction(int a) { fishAction = a; }
    bool getIsSteered() const { return steered; }
    void setIsSteered(bool on) { steered = on; }
    bool getIsHungry() const { return hungry; }
    bool getIsFreeToMove() const { return freeToMove; }
    int getFoodsEaten() const { return foodsEaten; }
    int getRewardsGiven() const { return rewardsGiven; }
    int getBigRewardsGiven() const { return bigRewardsGiven; }
    engine::Node* getMouth() const { return mouth; }
    BrinkleyDelegate* getDelegate() const { return delegate; }
    void setDelegate(BrinkleyDelegate* d) { delegate = d; }

  private:
    void releaseReward();

    bool steered = false;
    Direction direction = DirectionLeft;
    BrinkleyDelegate* delegate = nullptr;
    engine::Node* mouth = nullptr; // a child
    bool hungry = true;
    int foodsEaten = 0;
    int rewardsGiven = 0;
    int bigRewardsGiven = 0;
    bool freeToMove = true;
    int fishAction = 0;
};
