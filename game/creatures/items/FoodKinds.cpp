/*
 * Holds the fixed settings of each food type and looks them up by number, always giving back a
 * valid reference.
 */
#include "game/creatures/items/FoodKinds.h"

#include "game/foundation/NameConstants.h"

namespace {

// Rows are matched by their type field, so their order does not matter.
const FoodKind kFoodKinds[] = {
    {FoodTypeSmall, SMALL_FOOD, SMALL_FOOD, nullptr, 1, 10, 1},
    {FoodTypeMedium, MEDIUM_FOOD, MEDIUM_FOOD, nullptr, 2, 20, 3},
    {FoodTypeLarge, LARGE_FOOD, LARGE_FOOD, nullptr, 3, 28, 5},
    {FoodTypeLargest, LARGEST_FOOD, LARGE_FOOD, nullptr, 3, 28, 2}, // the two largest tumble alike
    {FoodTypeBlueDrug, nullptr, nullptr, nullptr, 4, 28, 2},
    {FoodTypeIceCream, nullptr, nullptr, "IceCream.png", 2, 20, 2},
    {FoodTypeChicken, nullptr, nullptr, "Chicken.png", 3, 20, 2},
    {FoodTypePizza, nullptr, nullptr, "Pizza.png", 2, 20, 2},
};

// Its type reads as FoodTypeSmall, so an unknown food shows by its null images, not by its type.
const FoodKind kNoFood = {FoodTypeSmall, nullptr, nullptr, nullptr, 0, 20, 2};

} // namespace

const FoodKind& foodKind(int type) {
    for (const FoodKind& kind : kFoodKinds)
        if (int(kind.type) == type)
            return kind;
    return kNoFood;
}
