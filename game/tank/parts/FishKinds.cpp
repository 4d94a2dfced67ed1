#include "game/tank/parts/FishKinds.h"

#include "game/creatures/fish/GubiFish.h"
#include "game/tank/records/TankRecords.h"

#include <algorithm>
#include <array>

namespace {

// Saved numbers are outside input: each becomes an enumerator only within its range.
Direction toDirection(int value) {
    return value == DirectionRight ? DirectionRight : DirectionLeft;
}
GubiFishType toGubiFishType(int value) {
    return GubiFishType(std::clamp(value, int(GubiFishTypeSmall), int(GubiFishTypeKing)));
}
FishStatus toFishStatus(int value) {
    return FishStatus(std::clamp(value, int(FishStatusNormal), int(FishStatusDead)));
}
FoodType toFoodType(int value) {
    return value >= FoodTypeSmall && value <= FoodTypePizza ? FoodType(value) : FoodTypeSmall;
}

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

FishType guppyMeal(GubiFishType stage) {
    return GubiFish::stageOf(stage).meal;
}

const std::array<FishKind, 11> kFishKinds = {{
    {FishGeneralTypeGubi, "GubiFish", FishListGuppies, guppyMeal, guppyFromRecord, boughtGuppy},
    {FishGeneralTypeCarnivore, "", FishListSpecialFish, guppyMeal, nullptr, nullptr},
    {FishGeneralTypeStarCatcher, "", FishListStarCatchers, guppyMeal, nullptr, nullptr},
    {FishGeneralTypeGuppyCruncher, "", FishListGuppyCrunchers, guppyMeal, nullptr, nullptr},
    {FishGeneralTypeBeetleMuncher, "", FishListSpecialFish, guppyMeal, nullptr, nullptr},
    // Tank 4 starts with two guppies until the breeder's class is built.
    {FishGeneralTypeBreeder, "", FishListGuppies, guppyMeal, nullptr, nullptr},
    {FishGeneralTypeUltravore, "", FishListSpecialFish, guppyMeal, nullptr, nullptr},
    {FishGeneralTypeBilaterusHeadCircle, "", FishListSpecialFish, guppyMeal, nullptr, nullptr},
    {FishGeneralTypeBilaterusHeadTip, "", FishListSpecialFish, guppyMeal, nullptr, nullptr},
    {FishGeneralTypeMiniSylvester, "", FishListGuppies, guppyMeal, nullptr, nullptr},
    {FishGeneralTypeBallFish, "", FishListGuppies, guppyMeal, nullptr, nullptr},
}};

const FishKind kNoKind = {FishGeneralTypeGubi, "", FishListNone, guppyMeal, nullptr, nullptr};

} // namespace

const FishKind& fishKind(int fishGeneralType) {
    for (const FishKind& kind : kFishKinds)
        if (int(kind.type) == fishGeneralType)
            return kind;
    return kNoKind;
}
