#pragma once
// The food of a tank: the food manager (pellets and the blue drug, a child node of the tank) and the
// exotic food of the sandbox. It drops a pellet on a tap, marks spat-out food that left the water,
// answers the fish's and the monsters' searches and bites, and sweeps what is finished.

#include "game/tank/parts/TankList.h"
#include "game/tank/parts/TankPorts.h"

class FoodManager;
struct TankFacts;

class TankFood : public FoodSource, public SandboxLarder {
  public:
    // What a tap on food costs.
    static constexpr int kFoodPrice = 5;

    TankFood(const TankFacts& facts, Wallet& wallet);

    // Makes the food manager and puts it in the tank; false when it cannot be made.
    bool build();
    FoodManager* manager() const { return manager_; }

    // ---- Each frame.
    // Spat-out food that left the water becomes removable.
    void checkFoodPositionAndSetRemoveIfOutOfRange();
    // Finished exotic food leaves; then finished pellets leave the manager.
    void sweepExoticFood();
    void sweepPellets();

    // ---- Taps.
    // A pellet for 5 money while fewer hand-dropped pellets fall than the limit; below 5 money the bar's
    // money warning blinks instead.
    void dropFoodWhenTouch(engine::Vec2 point);
    // Sandbox: the same pellet under the same limit, free.
    void dropFoodWhenTouchForVirtualTank(engine::Vec2 point);
    void dropBlueDrug(engine::Vec2 point);

    // ---- FoodSource.
    BaseFoodSprite* nearestFoodForGuppy(engine::Vec2 point) const override;
    ExoticFood* nearestExoticFood(engine::Vec2 point, FoodType type) const override;
    void foodEaten(BaseFoodSprite* food) override;
    engine::Vec2 nearestPelletPointForMonster(engine::Vec2 from, engine::Rect area) const override;
    engine::Vec2 nearestExoticFoodPointForMonster(engine::Vec2 from) const override;
    bool pelletEatenByMonsterAtRegion(engine::Rect region, MonsterBaseSprite* monster) override;
    bool exoticFoodEatenByMonsterAtRegion(engine::Rect region, MonsterBaseSprite* monster) override;

    // ---- Exotic food (children of the tank).
    static constexpr int kExoticFoodZ = 15;
    static constexpr float kExoticFallSpeed = 46;
    static constexpr float kExoticFadeSeconds = 0.25f;
    void addExoticFood(ExoticFood* food) { exotic_.add(food); }
    void addExoticFood(FoodType type, engine::Vec2 point) override;
    int getExoticFoodCountBy(FoodType type) const override;
    const TankList<ExoticFood>& exoticFoods() const { return exotic_; }

  private:
    const TankFacts& facts_;
    Wallet& wallet_;
    FoodManager* manager_ = nullptr;
    TankList<ExoticFood> exotic_;
};
