#include "game/tank/parts/FishKinds.h"

#include <array>

namespace {

FishType guppyMeal(GubiFishType stage) {
    switch (stage) {
    case GubiFishTypeMedium:
        return FishTypeMediumGubi;
    case GubiFishTypeLarge:
        return FishTypeLargeGubi;
    case GubiFishTypeKing:
        return FishTypeKingGubi;
    default:
        return FishTypeSmallGubi;
    }
}

const std::array<FishKind, 11> kFishKinds = {{
    {FishGeneralTypeGubi, "GubiFish", FishListGuppies, guppyMeal},
    {FishGeneralTypeCarnivore, "", FishListSpecialFish, guppyMeal},
    {FishGeneralTypeStarCatcher, "", FishListStarCatchers, guppyMeal},
    {FishGeneralTypeGuppyCruncher, "", FishListGuppyCrunchers, guppyMeal},
    {FishGeneralTypeBeetleMuncher, "", FishListSpecialFish, guppyMeal},
    {FishGeneralTypeBreeder, "", FishListGuppies, guppyMeal},
    {FishGeneralTypeUltravore, "", FishListSpecialFish, guppyMeal},
    {FishGeneralTypeBilaterusHeadCircle, "", FishListSpecialFish, guppyMeal},
    {FishGeneralTypeBilaterusHeadTip, "", FishListSpecialFish, guppyMeal},
    {FishGeneralTypeMiniSylvester, "", FishListGuppies, guppyMeal},
    {FishGeneralTypeBallFish, "", FishListGuppies, guppyMeal},
}};

const FishKind kNoKind = {FishGeneralTypeGubi, "", FishListNone, guppyMeal};

} // namespace

const FishKind& fishKind(int fishGeneralType) {
    for (const FishKind& kind : kFishKinds)
        if (int(kind.type) == fishGeneralType)
            return kind;
    return kNoKind;
}
