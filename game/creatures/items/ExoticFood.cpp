/*
 * Makes a food sprite whose picture is looked up in the food table by its type.
 */
#include "game/creatures/items/ExoticFood.h"

#include "game/creatures/items/FoodKinds.h"

ExoticFood* ExoticFood::create(FoodType type) {
    return engine::create<ExoticFood>(type);
}

bool ExoticFood::init(FoodType type) {
    if (!BaseFoodSprite::init())
        return false;
    const char* image = foodKind(type).exoticImage;
    // A null image is a normal answer for types without exotic art.
    if (image)
        setSpriteFrame(image);
    setFoodType(type);
    return true;
}
