#pragma once
// A pellet of one of the four sizes. It carries no art of its own: the food manager gives it its frame
// and runs its fall.

#include "game/creatures/items/BaseFoodSprite.h"

class FishFood : public BaseFoodSprite {
  public:
    // level: FoodType 1 to 4. Null when creation fails.
    static FishFood* create(int level);
    virtual bool init(int level);
    using BaseFoodSprite::init;
};
