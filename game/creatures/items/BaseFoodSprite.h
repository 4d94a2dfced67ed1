#pragma once
// Everything fish eat: a sprite with its FoodType and the flags the food manager, the hub and the fish
// read. The food manager runs the pellets' falls; the blue drug runs its own.

#include "engine/scene/Sprite.h"
#include "game/foundation/GameTypes.h"

class BaseFoodSprite : public engine::Sprite {
  public:
    // Clears the finished and thrown-up flags once the sprite is made.
    bool init() override;

    virtual FoodType getFoodType() const { return foodType; }
    virtual void setFoodType(FoodType type) { foodType = type; }
    virtual bool getIsSpitOutByPet() const { return isSpitOutByPet; }
    virtual void setIsSpitOutByPet(bool spat) { isSpitOutByPet = spat; }

    // Finished: eaten, fallen and faded, out of the tank, or a drug that began to explode. The next
    // clean-up takes it out of its list and the tank.
    bool isCanRemove = false;
    // A blue drug exploding (or food restored as such): no target, never counted as dropped by hand.
    bool isExploding = false;
    // Set while the up-throwing pet throws the food up.
    bool isThrownUpByNimbus = false;

  protected:
    FoodType foodType = FoodType(0);
    // Spat out by a pet: not counted as dropped by hand, removed once it leaves the tank.
    bool isSpitOutByPet = false;
};
