/*
 * Answers what a fish kind number means for the rest of the tank: which list holds it, what a
 * monster is fed for it, and how to make one from a record or a purchase. fishKind scans a
 * constant table and falls back to a row without a list, so callers get a valid reference even for
 * an unknown number. The row's function pointers lead back to the small functions above the table,
 * which bound saved numbers before they reach the fish classes. Some of those pointers are null
 * and must be tested before a call.
 */
#include "game/tank/parts/FishKinds.h"

#include "game/creatures/fish/BreederFish.h"
#include "game/creatures/fish/GubiFish.h"
#include "game/tank/records/TankRecords.h"

#include <algorithm>
#include <array>

namespace {

// Saved numbers are outside input: each becomes an enumerator only within its range.
Direction toDirection(int value) {
    // Whatever isn't DirectionRight counts as left.
    return value == DirectionRight ? DirectionRight : DirectionLeft;
}
GubiFishType toGubiFishType(int value) {
    // Moves an outside number to the nearer end: above GubiFishTypeKing gives King, below
    // GubiFishTypeSmall gives Small.
    return GubiFishType(std::clamp(value, int(GubiFishTypeSmall), int(GubiFishTypeKing)));
}
FishStatus toFishStatus(int value) {
    return FishStatus(std::clamp(value, int(FishStatusNormal), int(FishStatusDead)));
}
FoodType toFoodType(int value) {
    // Unlike the clamps above, a number out of range at either end becomes FoodTypeSmall, so one
    // above FoodTypePizza doesn't turn into pizza.
    return value >= FoodTypeSmall && value <= FoodTypePizza ? FoodType(value) : FoodTypeSmall;
}

// The arguments after the food type are fixed, so a guppy made here is always one that isn't from
// the store.
GubiFish* guppyFromRecord(const records::GuppyRecord& r) {
    return GubiFish::createFromLocalConfig(
        r.position, toDirection(r.direction), toGubiFishType(r.fishType), toFishStatus(r.fishState),
        r.hasEatedFoodCount, r.isStarFish, r.isSuckByPetWadsworth, r.hasPassedSecondForDropCoin,
        r.remainSecondForMonitorFishState, r.isNeedFood, toFoodType(r.currentFoodType),
        FishCategoryNotFromStore, FishMoodContented, "", 0, 0, GubiColoredFishTypeFirst, VTPreNameNone,
        false);
}

GubiFish* boughtGuppy() {
    return GubiFish::createFromMenuItem(true);
}

GubiFish* breederFromRecord(const records::GuppyRecord& r) {
    GubiFishSetup setup;
    setup.position = r.position;
    setup.direction = toDirection(r.direction);
    // A breeder's growth stops at Large here: a record that says King is brought down to it.
    setup.type = std::min(toGubiFishType(r.fishType), GubiFishTypeLarge);
    setup.status = toFishStatus(r.fishState);
    setup.eaten = r.hasEatedFoodCount;
    setup.seconds = r.hasPassedSecondForDropCoin;
    setup.stateTimer = r.remainSecondForMonitorFishState;
    setup.needFood = r.isNeedFood;
    setup.foodType = toFoodType(r.currentFoodType);
    return BreederFish::createFromLocalConfig(setup);
}

GubiFish* boughtBreeder() {
    return BreederFish::createFromMenuItem();
}

// The stage goes unused; the parameter is there to fit FishKind::monsterMealOf. The four functions
// below do the same.
FishType specialMeal(GubiFishType) {
    return FishTypeCarnivore;
}
FishType beetleMuncherMeal(GubiFishType) {
    return FishTypeBeetleMuncher;
}
FishType ultravoreMeal(GubiFishType) {
    return FishTypeUltravore;
}
FishType starCatcherMeal(GubiFishType) {
    return FishTypeStarCatcher;
}
FishType cruncherMeal(GubiFishType) {
    return FishTypeGuppyCruncher;
}

// A guppy's meal depends on its growth stage, so it is looked up there.
FishType guppyMeal(GubiFishType stage) {
    return GubiFish::stageOf(stage).meal;
}

// Rows are found by their type, so their order is free, but each type should appear once because
// the first match wins. Keep the array size equal to the number of rows: with fewer rows the rest
// would be filled with zeros and null pointers.
const std::array<FishKind, 11> kFishKinds = {{
    {FishGeneralTypeGubi, "GubiFish", FishListGuppies, guppyMeal, guppyFromRecord, boughtGuppy},
    {FishGeneralTypeCarnivore, "CarnivoreFish", FishListSpecialFish, specialMeal, nullptr, nullptr},
    {FishGeneralTypeStarCatcher, "StarCatcherFish", FishListStarCatchers, starCatcherMeal, nullptr, nullptr},
    {FishGeneralTypeGuppyCruncher, "GuppyCruncherFish", FishListGuppyCrunchers, cruncherMeal, nullptr,
     nullptr},
    {FishGeneralTypeBeetleMuncher, "BeetleMuncherFish", FishListSpecialFish, beetleMuncherMeal, nullptr,
     nullptr},
    {FishGeneralTypeBreeder, "BreederFish", FishListGuppies, guppyMeal, breederFromRecord, boughtBreeder},
    {FishGeneralTypeUltravore, "UltravoreFish", FishListSpecialFish, ultravoreMeal, nullptr, nullptr},
    // Sandbox kinds: no play-tank records and not on the bar.
    {FishGeneralTypeBilaterusHeadCircle, "BilaterusHeadCircleFish", FishListSpecialFish, specialMeal, nullptr,
     nullptr},
    {FishGeneralTypeBilaterusHeadTip, "BilaterusHeadTipFish", FishListSpecialFish, specialMeal, nullptr,
     nullptr},
    {FishGeneralTypeMiniSylvester, "SylvesterFish", FishListGuppies, guppyMeal, nullptr, nullptr},
    {FishGeneralTypeBallFish, "BallFish", FishListGuppies, guppyMeal, nullptr, nullptr},
}};

// The type here is Gubi merely because the field needs a value. Recognise this row by
// FishListNone, not by its type.
const FishKind kNoKind = {FishGeneralTypeGubi, "", FishListNone, guppyMeal, nullptr, nullptr};

} // namespace

const FishKind& fishKind(int fishGeneralType) {
    for (const FishKind& kind : kFishKinds)
        if (int(kind.type) == fishGeneralType)
            return kind;
    return kNoKind;
}
