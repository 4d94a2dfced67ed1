#pragma once
// The fish kinds, one row each (by FishGeneralType): the class that plays it, the school's list that
// holds it (and saves it, in that list's order), and what a monster that eats one of it is fed. A new fish
// kind is one row here plus its class pair under game/creatures/fish/.

#include "game/foundation/GameTypes.h"

class GubiFish;
namespace records {
struct GuppyRecord;
}

// The school's lists; a weapon's saved target is an index into one of them.
enum FishList {
    FishListNone,
    FishListGuppies,
    FishListSpecialFish,
    FishListStarCatchers,
    FishListGuppyCrunchers
};

struct FishKind {
    FishGeneralType type;
    const char* className; // the class of game/creatures/fish/ that plays it; empty while it is not built
    FishList list;
    // The meal a monster is given for one fish of this kind at its growth stage.
    FishType (*monsterMealOf)(GubiFishType stage);
    // Kinds of the guppy list: one made again from its saved record (null when the kind is not built,
    // or cannot be made), and one bought on the bar.
    GubiFish* (*fromGuppyRecord)(const records::GuppyRecord& record);
    GubiFish* (*bought)();
};

// The row of a kind; numbers that are no kind get a row of FishListNone.
const FishKind& fishKind(int fishGeneralType);
