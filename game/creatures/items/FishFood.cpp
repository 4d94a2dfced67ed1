/*
 * Stores the given level directly as the FoodType, without a range check.
 */
#include "game/creatures/items/FishFood.h"

FishFood* FishFood::create(int level) {
    return engine::create<FishFood>(level);
}

bool FishFood::init(int level) {
    if (!BaseFoodSprite::init())
        return false;
    setFoodType(FoodType(level));
    return true;
}
