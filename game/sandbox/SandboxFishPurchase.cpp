/*
 * Decides what a fish bought in the sandbox eats and builds the record it is saved as.
 * foodTypesFor combines the fish's special properties, its preset name and the standard diet of
 * its kind. The purchased...Record functions copy a FishPurchase, with its food list already
 * filled in, into the record type of the kind and add a random starting place. Random choices made
 * here come from the shared engine generator, so the number and order of draws affect later
 * results.
 */
#include "game/sandbox/SandboxFishPurchase.h"

#include "game/foundation/LumoCommonTool.h"

#include "engine/platform/Random.h"

#include <algorithm>

namespace sandbox {

namespace {

bool holds(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

uint32_t draw() {
    return engine::Random::instance().next();
}

// Food of the very special diet by kind; none for a kind without one.
std::vector<int> verySpecialDietFood(int kind) {
    switch (kind) {
    case FishGeneralTypeGubi:
        // Subtracts 0 or 1 from the enum value, giving Ultravores or the food declared just before
        // it. Reordering the food enum changes this diet.
        return {int(VTFishNeedFoodTypeUltravores - (draw() & 1u))};
    case FishGeneralTypeCarnivore:
        return {VTFishNeedFoodTypeUltravores};
    case FishGeneralTypeStarCatcher:
        return {VTFishNeedFoodTypeStars};
    case FishGeneralTypeGuppyCruncher:
        // The same trick upward: Carnivores or the food with the next higher value.
        return {int(VTFishNeedFoodTypeCarnivores + (draw() & 1u))};
    case FishGeneralTypeBeetleMuncher: {
        static constexpr int kFoods[] = {VTFishNeedFoodTypeCarnivores, VTFishNeedFoodTypeUltravores,
                                         VTFishNeedFoodTypeGuppies};
        return {kFoods[draw() % 3u]};
    }
    case FishGeneralTypeBreeder:
        return {VTFishNeedFoodTypeGuppies};
    default:
        return {};
    }
}

// Four preset names have a diet of their own. For any other name the empty result lets
// foodTypesFor fall back to the standard food.
std::vector<int> namedFishFood(VTPreNameFishType preName) {
    switch (preName) {
    case VTPreNameRocky:
        return {VTFishNeedFoodTypeUltravores};
    case VTPreNameJohnnyV:
        return {VTFishNeedFoodTypePizza};
    case VTPreNameKilgore:
        return {VTFishNeedFoodTypeCarnivores};
    case VTPreNameLudwig:
        return {VTFishNeedFoodTypeGuppies};
    default:
        return {};
    }
}

// The fields every kind fills alike at purchase.
records::VTFishCommon purchasedCommon(const FishPurchase& purchase) {
    // Fields not set below keep the defaults of the record type. The food list is copied as given,
    // so the caller has to work it out beforehand.
    records::VTFishCommon common;
    common.isShown = true;
    common.fishCategory = purchase.category;
    common.name = purchase.name;
    common.hometown = LumoCommonTool::getARandomFishHometown();
    common.purchaseDate = LumoCommonTool::getCurrentTime();
    common.moodType = FishMoodContented;
    common.specialProperties = purchase.specialProperties;
    common.needFoodTypes = purchase.needFoodTypes;
    common.price = purchase.price;
    return common;
}

constexpr float kPlaceMarginX = 80;
constexpr float kPlaceMarginY = 65;
// Crunchers and star catchers get only a random x, with this wider side margin, and a fixed height
// each from the two lines below.
constexpr float kBottomMarginX = 150;
constexpr float kCruncherLineY = 50;
constexpr float kStarCatcherLineY = 45;

} // namespace

// Most kinds eat one food; the breeder accepts four. A kind not listed gets an empty list, which
// foodTypesFor then returns unchanged if no property supplied a food.
std::vector<int> standardFoodTypes(int fishGeneralType) {
    switch (fishGeneralType) {
    case FishGeneralTypeGubi:
        return {VTFishNeedFoodTypeFlakes};
    case FishGeneralTypeCarnivore:
    case FishGeneralTypeGuppyCruncher:
    case FishGeneralTypeBilaterusHeadCircle:
    case FishGeneralTypeBilaterusHeadTip:
    case FishGeneralTypeBallFish:
        return {VTFishNeedFoodTypeGuppies};
    case FishGeneralTypeStarCatcher:
        return {VTFishNeedFoodTypeStars};
    case FishGeneralTypeBeetleMuncher:
        return {VTFishNeedFoodTypeBeetles};
    case FishGeneralTypeBreeder:
        return {VTFishNeedFoodTypeFlakes, VTFishNeedFoodTypeIceCream, VTFishNeedFoodTypeChicken,
                VTFishNeedFoodTypePizza};
    case FishGeneralTypeUltravore:
    case FishGeneralTypeMiniSylvester:
        return {VTFishNeedFoodTypeCarnivores};
    default:
        return {};
    }
}

// Exotic and very special diets add up, a preset name overrides both, and the standard diet fills
// in only when nothing is left. Example: a guppy with both diets and draws 7 and 8 gets chicken (7
// % 3 = 1) and ultravores (8 is even).
std::vector<int> foodTypesFor(int fishGeneralType, const std::vector<int>& specialProperties,
                              VTPreNameFishType preName) {
    std::vector<int> foods;
    if (holds(specialProperties, FishSpecialPropertyExoticDiet)) {
        static constexpr int kExotic[] = {VTFishNeedFoodTypeIceCream, VTFishNeedFoodTypeChicken,
                                          VTFishNeedFoodTypePizza};
        foods.push_back(kExotic[draw() % 3u]);
    }
    // A kind without a very special diet adds nothing, so an exotic food chosen above stays the
    // only one.
    if (holds(specialProperties, FishSpecialPropertyVerySpecialDiet)) {
        for (int food : verySpecialDietFood(fishGeneralType))
            foods.push_back(food);
    }
    // Assigns instead of appending, so foods drawn above are lost. A fish named Rocky eats
    // ultravores whatever its other properties; a name without a diet empties the list and leads
    // to the standard food.
    if (holds(specialProperties, FishSpecialPropertyPreNamed))
        foods = namedFishFood(preName);
    if (foods.empty())
        foods = standardFoodTypes(fishGeneralType);
    return foods;
}

// Picks by the remainder of one draw: 6 % 4 = 2 gives FishCategoryColored.
FishCategory randomFishCategory() {
    static constexpr FishCategory kCategories[] = {FishCategoryColoredWithProperties,
                                                   FishCategoryPlainWithProperties, FishCategoryColored,
                                                   FishCategoryPlain};
    return kCategories[draw() % 4u];
}

// The kind comes as a separate argument because FishPurchase does not supply it. The guppy starts
// anywhere within the margins, facing one of two directions and in need of food.
records::VTGuppyRecord purchasedGuppyRecord(const FishPurchase& purchase, FishGeneralType kind) {
    records::VTGuppyRecord r;
    r.common = purchasedCommon(purchase);
    r.coloredFishType = purchase.coloredFishType;
    r.position = LumoCommonTool::getRandomPosition(kPlaceMarginX, kPlaceMarginY);
    r.direction = int(draw() & 1u);
    r.isNeedFood = true;
    r.currentFoodType = 1;
    r.preNameType = purchase.preName;
    r.fishGeneralType = kind;
    return r;
}

// Serves several kinds with one record type, so fishGeneralType is what tells them apart later and
// must be right.
records::VTSpecialFishRecord purchasedSpecialFishRecord(const FishPurchase& purchase, FishGeneralType kind) {
    records::VTSpecialFishRecord r;
    r.common = purchasedCommon(purchase);
    r.fishGeneralType = kind;
    r.position = LumoCommonTool::getRandomPosition(kPlaceMarginX, kPlaceMarginY);
    r.direction = int(draw() & 1u);
    r.remainSecondForMonitorFishState = 20;
    r.isNeedFood = true;
    r.coloredFishType = purchase.coloredFishType;
    r.preNameType = purchase.preName;
    return r;
}

// Takes only the common fields from the purchase: colour type and preset name are not stored, so a
// preset name has its effect through the food list alone.
records::VTGuppyCruncherRecord purchasedGuppyCruncherRecord(const FishPurchase& purchase) {
    records::VTGuppyCruncherRecord r;
    r.common = purchasedCommon(purchase);
    r.position = engine::Vec2(LumoCommonTool::getRandomX(kBottomMarginX), kCruncherLineY);
    r.isNeedFood = true;
    return r;
}

// Like the cruncher's record, but placed on the star catcher's own line, 45 instead of 50.
records::VTStarCatcherRecord purchasedStarCatcherRecord(const FishPurchase& purchase) {
    records::VTStarCatcherRecord r;
    r.common = purchasedCommon(purchase);
    r.position = engine::Vec2(LumoCommonTool::getRandomX(kBottomMarginX), kStarCatcherLineY);
    r.isNeedFood = true;
    return r;
}

} // namespace sandbox
