#pragma once
// The food of one tank: pellets dropped by a tap or spat out by a pet, and the blue drug. It makes them,
// lets them fall to the floor line, linger and fade, counts the pellets dropped by hand that still
// fall, throws food up for the up-throwing pet, pauses them and removes the finished ones. Each food is
// a child of the manager and listed in creation order until the clean-up erases it.

#include "engine/scene/Node.h"
#include "game/creatures/delegates/BlueDrugDelegate.h"
#include "game/foundation/GameTypes.h"

#include <vector>

class BaseFoodSprite;

class FoodManager : public engine::Node, public BlueDrugDelegate {
  public:
    // Tag of a food's tumbling animation.
    static constexpr int kRollOverActionTag = 1022;
    // The floor line pellets fall to, their speed, and how long they lie and fade there.
    static constexpr float kFloorY = 20;
    static constexpr float kFallSpeed = 46;
    static constexpr float kLingerSeconds = 0.5f;
    static constexpr float kFadeSeconds = 0.5f;

    static FoodManager* create() { return engine::create<FoodManager>(); }
    bool init() override;

    // One pellet of the current food type, dropped by hand.
    BaseFoodSprite* addFood(engine::Vec2 position);
    // One food of any type 1 to 5; a pet's pellet is also thrown 0.4 s sideways in its direction.
    BaseFoodSprite* addFood(engine::Vec2 position, FoodType type, bool isExploding, bool isSpitOutByPet,
                            Direction direction);
    BaseFoodSprite* addBlueDrug(engine::Vec2 position, bool isExploding);

    // The fall from a point: tumble down to the floor line, lie, fade, finished. Outside the tank it is
    // finished at once; below the floor line it only fades.
    void startFishFoodDropAction(BaseFoodSprite* food, engine::Vec2 from);
    // Stops the food's actions and tumbles it by its size; food with no tumble is finished instead.
    void startFoodRollOverAnimation(BaseFoodSprite* food);
    void stopFoodRollOverAnimation(BaseFoodSprite* food);
    // The up-throwing pet flings the food up, then it falls again from where it is.
    void startFishFoodThroughedUpByPetNimbusAnimation(BaseFoodSprite* food);
    void setFoodInCanRemoveState(BaseFoodSprite* food);
    // One second into a blue drug's explosion.
    void blueDrugBeginExploding(BaseFoodSprite* drug) override;

    // Pellets dropped by hand that still fall (not spat out, not the drug, not finished or exploding).
    int getFoodCountAddedByManual() const;
    // Takes every finished food out of the list and the tank, keeping the others' order.
    void earseTheRemoveableFoodFromVector();
    // Food type and hand-drop limit back to 1, every food gone.
    void reset();
    // The manager, every food and the food's own children.
    void myPause();
    void myResume();

    const std::vector<BaseFoodSprite*>& getFoodSpriteVec() const { return foodSprites; }
    FoodType getCurrentFoodType() const { return currentFoodType; }
    void setCurrentFoodType(FoodType type) { currentFoodType = type; }
    int getMaxManualDropCount() const { return maxManualDropCount; }
    void setMaxManualDropCount(int count) { maxManualDropCount = count; }

  private:
    void appendFood(BaseFoodSprite* food);

    engine::Size visibleSize;
    FoodType currentFoodType = FoodTypeSmall;
    // Children of this node, in creation order.
    std::vector<BaseFoodSprite*> foodSprites;
    int maxManualDropCount = 1;
    int nextFoodTag = 0;
};
