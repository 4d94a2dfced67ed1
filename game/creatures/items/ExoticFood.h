#pragma once
// The sandbox tank's exotic food (ice cream, chicken, pizza), also used as the food picker's icons.

#include "game/creatures/items/BaseFoodSprite.h"

class ExoticFood : public BaseFoodSprite {
  public:
    // Types 6 to 8 show their image; any other type shows none but keeps its FoodType.
    static ExoticFood* create(FoodType type);
    virtual bool init(FoodType type);
    using BaseFoodSprite::init;
};
