#include "game/creatures/items/ExoticFood.h"

ExoticFood* ExoticFood::create(FoodType type) {
    return engine::create<ExoticFood>(type);
}

bool ExoticFood::init(FoodType type) {
    if (!BaseFoodSprite::init())
        return false;
    const char* image = nullptr;
    switch (type) {
    case FoodTypeIceCream:
        image = "IceCream.png";
        break;
    case FoodTypeChicken:
        image = "Chicken.png";
        break;
    case FoodTypePizza:
        image = "Pizza.png";
        break;
    default:
        break;
    }
    if (image)
        setSpriteFrame(image);
    setFoodType(type);
    return true;
}
