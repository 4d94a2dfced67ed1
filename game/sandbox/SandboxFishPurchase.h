#pragma once
// What a sandbox fish eats and the record the store writes when one is bought. Every draw comes from
// engine::Random, today's date from LumoCommonTool::getCurrentTime.

#include "game/foundation/GameTypes.h"
#include "game/tank/records/SandboxFishRecords.h"

#include <string>
#include <vector>

namespace sandbox {

// The standard food list of a kind (FishGeneralType); empty for a value that is no kind.
std::vector<int> standardFoodTypes(int fishGeneralType);

// The food list of an offered fish: a drawn exotic food for the exotic diet, then the very special
// diet's food by kind; a named fish (property 9) eats only its name's food; a list still empty is the
// kind's standard one.
std::vector<int> foodTypesFor(int fishGeneralType, const std::vector<int>& specialProperties,
                              VTPreNameFishType preName);

// A category for a random fish offer, each of the four store categories with chance 1/4.
FishCategory randomFishCategory();

// What the store hands to the record of a fish it sells.
struct FishPurchase {
    FishCategory category = FishCategoryPlain;
    std::string name;
    std::vector<int> specialProperties;
    std::vector<int> needFoodTypes;
    VTPreNameFishType preName = VTPreNameNone;
    int coloredFishType = 0; // GubiColoredFishType or CarnivoreColoredFishType; 0 when plain
    int price = 0;           // in shells
};

// The record of a fish bought today: in the tank, a random hometown, never fed, contented, at a
// random place (margins 80 and 65; crunchers and star catchers at a random x, margin 150, on their
// lines 50 and 45).
records::VTGuppyRecord purchasedGuppyRecord(const FishPurchase& purchase, FishGeneralType kind);
records::VTSpecialFishRecord purchasedSpecialFishRecord(const FishPurchase& purchase, FishGeneralType kind);
records::VTGuppyCruncherRecord purchasedGuppyCruncherRecord(const FishPurchase& purchase);
records::VTStarCatcherRecord purchasedStarCatcherRecord(const FishPurchase& purchase);

} // namespace sandbox
