#pragma once
// The food kinds, one row each (by FoodType): the pellet's art and its tumble, the exotic food's image,
// how much of a monster's appetite one fills, and what one does for a guppy (the seconds of its state
// cycle after eating it, and how far it counts toward growing). A new food is one row here.

#include "game/foundation/GameTypes.h"

struct FoodKind {
    FoodType type;
    const char* pelletFrame; // null: no pellet of the food manager
    const char* tumble;      // the tumble animation; null: none
    const char* exoticImage; // null: not an exotic food
    int monsterUnits;
    int guppyStateSeconds;
    int guppyGrowth;
};

// The row of a type; a number that is no food reads as a row with no art, no units and the guppy's
// ordinary cycle.
const FoodKind& foodKind(int type);
