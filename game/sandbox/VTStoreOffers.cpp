/*
 * Decides what the store puts on its shelves and what each offer costs. Weighted kind tables, a
 * day-indexed cycle of properties and rules about which kinds may carry which properties turn
 * random draws into a SlotFItemStruct. A random offer of a fish with properties reuses the slot F
 * draw. The saved lists of bought names and backdrops are parsed to keep sold items out of the
 * draws, and the price functions choose a text key and price from the finished record. Nothing is
 * kept between calls but constant tables and the engine's shared random generator.
 */
#include "game/sandbox/VTStoreOffers.h"

#include "game/creatures/fish/ColoredFishConfig.h"
#include "game/foundation/GameTypes.h"
#include "game/foundation/NameConstants.h"
#include "game/sandbox/SandboxFishPurchase.h"
#include "game/tank/records/RecordText.h"

#include "engine/platform/Random.h"

#include <algorithm>

namespace storeoffers {

namespace {

uint32_t draw() {
    return engine::Random::instance().next();
}

// The list must not be empty, as the draw is taken modulo its size. Each position is about equally
// likely, so a value listed several times comes up that much more often.
template <class List> auto pick(const List& list) {
    return list[draw() % list.size()];
}

bool holds(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Slot F's kinds without the given ones, repeats kept.
int kindExcept(std::initializer_list<int> excluded) {
    std::vector<int> kinds;
    for (int kind : slotFKinds())
        if (std::find(excluded.begin(), excluded.end(), kind) == excluded.end())
            kinds.push_back(kind);
    return pick(kinds);
}

// Two different properties of `from`, the first drawn uniformly, the second drawn again until it differs.
std::vector<int> twoDifferent(const std::vector<int>& from) {
    const int first = pick(from);
    // Needs at least two different values in the list, or the loop would not end. With seven
    // distinct values each ordered pair has a chance of 1 in 42.
    int second = first;
    while (second == first)
        second = pick(from);
    return {first, second};
}

// Kinds numbered above the carnivore get no colour and take no draw; the others come coloured or
// plain by the lowest bit, half the time each.
int categoryForKind(int kind) {
    if (kind > FishGeneralTypeCarnivore)
        return FishCategoryPlainWithProperties;
    return (draw() & 1u) ? FishCategoryPlainWithProperties : FishCategoryColoredWithProperties;
}

} // namespace

// Repeats are weights: of 29 entries, 2 to 5 appear six times each and 6 to 10 once, so 2 is drawn
// about 21% of the time and 10 about 3%.
const std::vector<int>& slotEKinds() {
    static const std::vector<int> kinds = {2, 3, 4, 5, 6, 7, 8, 9, 10, 2, 3, 4, 5, 2, 3,
                                           4, 5, 2, 3, 4, 5, 2, 3, 4,  5, 2, 3, 4, 5};
    return kinds;
}

const std::vector<int>& slotFKinds() {
    static const std::vector<int> kinds = {0, 1, 3, 2, 4, 5, 6, 7, 8, 9, 10, 3, 2, 0, 1, 5, 4, 0, 3, 2, 5,
                                           4, 4, 1, 0, 0, 1, 3, 2, 0, 1, 4,  5, 1, 0, 1, 0, 1, 0, 1, 0, 10};
    return kinds;
}

// Empty fields and repeats are dropped, so "A||B|A" gives A and B. propertyCycle compares the
// number of names with four, so a repeat would count one fish twice.
std::vector<std::string> boughtNamedFish(const std::string& savedList) {
    std::vector<std::string> names;
    for (std::string& name : records::splitFields(savedList, '|'))
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(std::move(name));
    return names;
}

// The named-fish entry sits at index 9 of 19 entries until four names are bought; then the cycle
// has 18 and later days shift. Day 20 reads index 1 with it and index 2 without.
std::vector<int> propertyCycle(const std::vector<std::string>& boughtNames) {
    std::vector<int> cycle = {4, 1, 7, 1, 4, 7, 5, 1, 3};
    if (boughtNames.size() < 4)
        cycle.push_back(FishSpecialPropertyPreNamed);
    cycle.insert(cycle.end(), {4, 1, 7, 1, 4, 6, 1, 2, 8});
    return cycle;
}

const std::vector<int>& propertiesWithoutNamedFish() {
    static const std::vector<int> list = {4, 1, 2, 3, 5, 6, 7, 8};
    return list;
}

std::string swimAnimationOf(int kind) {
    switch (kind) {
    case FishGeneralTypeGubi:
        return SMALL_GUBIFISH_NORMAL_SWIMMING;
    case FishGeneralTypeCarnivore:
        return CARNIVORE_FISH_NORMAL_SWIMMING;
    case FishGeneralTypeStarCatcher:
        return STARCATCHER_NORMAL_SWIMMING;
    case FishGeneralTypeGuppyCruncher:
        return GUPPYCRUNCHER_NORMAL_SWIMMING;
    case FishGeneralTypeBeetleMuncher:
        return BEETLEMUNCHER_NORMAL_SWIMMING;
    case FishGeneralTypeBreeder:
        return SMALL_BREEDER_NORMAL_SWIMMING;
    case FishGeneralTypeUltravore:
        return ULTRAVORE_FISH_SWIMMING;
    case FishGeneralTypeBilaterusHeadCircle:
        return BILATERUS_HEAD_CIRCLE_SWIMMING;
    case FishGeneralTypeBilaterusHeadTip:
        return BILATERUS_HEAD_TIP_SWIMMING;
    case FishGeneralTypeMiniSylvester:
        return MONSTER_SMALLSYLV_SWIMMING;
    case FishGeneralTypeBallFish:
        return SMALL_BALL;
    default:
        return {};
    }
}

int preNameTypeByName(const std::string& name) {
    if (name == JOHNNY_V)
        return VTPreNameJohnnyV;
    if (name == KILGORE)
        return VTPreNameKilgore;
    if (name == LUDWIG)
        return VTPreNameLudwig;
    if (name == ROCKY)
        return VTPreNameRocky;
    return VTPreNameNone;
}

int kindOfNamedFish(int preName) {
    switch (preName) {
    case VTPreNameCookie:
        return FishGeneralTypeBeetleMuncher;
    case VTPreNameJohnnyV:
    case VTPreNameLudwig:
        return FishGeneralTypeCarnivore;
    case VTPreNameKilgore:
        return FishGeneralTypeUltravore;
    default:
        return FishGeneralTypeGubi;
    }
}

IntroPrice slotEIntroPrice(int kind) {
    switch (kind) {
    case FishGeneralTypeStarCatcher:
        return {"starcatcherInVirtualTankStoreIntroduce", 2500};
    case FishGeneralTypeGuppyCruncher:
        return {"GuppycruncherInVirtualTankStoreIntroduce", 2500};
    case FishGeneralTypeBeetleMuncher:
        return {"BeetlemuncherInVirtualTankStoreIntroduce", 3500};
    case FishGeneralTypeBreeder:
        return {"BreederFishInVirtualTankStoreIntroduce", 5000};
    case FishGeneralTypeUltravore:
        return {"UltravoresFishInVirtualTankStoreIntroduce", 10000};
    case FishGeneralTypeBilaterusHeadCircle:
    case FishGeneralTypeBilaterusHeadTip:
        return {"BilaterusHeadFishInVirtualTankStoreIntroduce", 10000};
    case FishGeneralTypeMiniSylvester:
        return {"MiniSylvestersFishInVirtualTankStoreIntroduce", 15000};
    case FishGeneralTypeBallFish:
        return {"BallFishInVirtualTankStoreIntroduce", 20000};
    // Gubi and carnivore have no entry here; randomOfferIntroPrice prices them itself before it
    // asks.
    default:
        return {};
    }
}

// A pair of properties is priced as extremely rare whatever the two are, so {4, 1} costs 40000,
// while a lone property has its own price. No properties at all counts as a named fish, priced by
// its name.
IntroPrice slotFIntroPrice(const std::vector<int>& properties, int preName) {
    const int entry = properties.empty()       ? FishSpecialPropertyPreNamed
                      : properties.size() >= 2 ? FishSpecialPropertyExtremelyRare
                                               : properties.front();
    switch (entry) {
    case FishSpecialPropertyExoticDiet:
        return {"ExoticDietSpecialPropertyIntroduce", 25000};
    case FishSpecialPropertyForwardlyChallenged:
        return {"ForwardlyChallengedPropertyIntroduce", 25000};
    case FishSpecialPropertyInvisible:
        return {"InvisibleSpecialPropertyIntroduce", 30000};
    case FishSpecialPropertyMusicalGenius:
        return {"MusicalGeniusSpecialPropertyIntroduce", 30000};
    case FishSpecialPropertySpeedy:
        return {"SpeedySpecialPropertyIntroduce", 30000};
    case FishSpecialPropertyVerySpecialDiet:
        return {"VerySpecialDietPropertyIntroduce", 30000};
    case FishSpecialPropertyVoracious:
        return {"VoraciousPropertyIntroduce", 30000};
    case FishSpecialPropertyExtremelyRare:
        return {"ExtremelyRarePropertyIntroduce", 40000};
    case FishSpecialPropertyPreNamed:
        switch (preName) {
        case VTPreNameJohnnyV:
            return {"PreNameJohnnyVPropertyIntroduce", 50000};
        case VTPreNameKilgore:
            return {"PreNameKilgorePropertyIntroduce", 50000};
        case VTPreNameLudwig:
            return {"PreNameLudwigPropertyIntroduce", 50000};
        case VTPreNameRocky:
            return {"PreNameRockyPropertyIntroduce", 50000};
        default:
            return {};
        }
    default:
        return {};
    }
}

IntroPrice randomOfferIntroPrice(const SlotFItemStruct& item) {
    if (item.category == FishCategoryPlain) {
        if (item.kind == FishGeneralTypeGubi)
            return {"NormalGubiFishAtSlotAInVirtualTankStoreIntroduce", kSlotAPrice};
        if (item.kind == FishGeneralTypeCarnivore)
            return {"NormalCarnivoreFishAtSlotAInVirtualTankStoreIntroduce", kSlotBPrice};
        return slotEIntroPrice(item.kind);
    }
    if (item.category == FishCategoryColored) {
        if (item.kind == FishGeneralTypeGubi)
            return {"ColoredGubiFishAtSlotAInVirtualTankStoreIntroduce", 500};
        if (item.kind == FishGeneralTypeCarnivore)
            return {"NormalCarnivoreFishAtSlotAInVirtualTankStoreIntroduce", 1000};
        return {};
    }
    return slotFIntroPrice(item.properties, item.preName);
}

IntroPrice upgradeIntroPrice(int type, const SlotFItemStruct& offer) {
    switch (type) {
    case UpgradeSlotBubbulator:
        return {"BubbulatorInVirtualTankStoreIntroduce", 20000};
    case UpgradeSlotAlienAttractor:
        return {"alienAttractorInVirtualTankStoreIntroduce", 50000};
    case UpgradeSlotLargeFoodUpgrade:
        return {"largeFoodUpgradeInVirtualTankStoreIntroduce", 20000};
    case UpgradeSlotCookieFish:
        return {"cookieFishInVirtualTankStoreIntroduce", 50000};
    case UpgradeSlotRandomFish:
        return randomOfferIntroPrice(offer);
    default:
        return {};
    }
}

int drawSlotEKind() {
    return pick(slotEKinds());
}

// The names not yet bought share the chance evenly: with two sold, each remaining one comes up
// half the time. With all four sold the result is no name.
int drawNamedFish(const std::vector<std::string>& boughtNames) {
    std::vector<int> candidates;
    for (const char* name : {JOHNNY_V, KILGORE, LUDWIG, ROCKY})
        if (std::find(boughtNames.begin(), boughtNames.end(), name) == boughtNames.end())
            candidates.push_back(preNameTypeByName(name));
    return candidates.empty() ? VTPreNameNone : pick(candidates);
}

SlotFItemStruct drawSlotFItem(bool random, int dayIndex, const std::vector<std::string>& boughtNames) {
    SlotFItemStruct item;
    item.kind = pick(slotFKinds());
    const std::vector<int> cycle = random ? propertiesWithoutNamedFish() : propertyCycle(boughtNames);
    // Clamped first, because a negative day cast to size_t would wrap to a huge value and land on
    // an unrelated entry.
    int entry = cycle[std::size_t(std::max(dayIndex, 0)) % cycle.size()];
    // A random offer replaces the day's entry with a draw, so dayIndex has no effect on it.
    if (random)
        entry = pick(cycle);

    const bool bottomFish =
        item.kind == FishGeneralTypeStarCatcher || item.kind == FishGeneralTypeGuppyCruncher;
    // The extremely rare entry stands for two properties, but a bottom fish gets one: musical
    // genius or the property numbered just below it. The entry is changed too, because the kind
    // check further down reads it.
    if (entry == FishSpecialPropertyExtremelyRare && bottomFish) {
        entry = FishSpecialPropertyMusicalGenius - int(draw() & 1u);
        item.properties = {entry};
    } else if (entry == FishSpecialPropertyExtremelyRare && item.kind == FishGeneralTypeMiniSylvester) {
        item.properties = twoDifferent({4, 1, 2, 3, 5, 7});
    } else if (entry == FishSpecialPropertyExtremelyRare) {
        item.properties = twoDifferent({4, 1, 2, 3, 5, 6, 7});
    } else {
        item.properties = {entry};
    }

    // A star catcher or guppy cruncher keeps its kind only when the entry is invisible or musical
    // genius; otherwise the kind is drawn again. A mini sylvester that drew the very special diet
    // is replaced too, and not by a bottom fish, which may not carry that diet either.
    if (bottomFish && entry != FishSpecialPropertyInvisible && entry != FishSpecialPropertyMusicalGenius)
        item.kind = kindExcept({FishGeneralTypeStarCatcher, FishGeneralTypeGuppyCruncher});
    else if (item.kind == FishGeneralTypeMiniSylvester &&
             holds(item.properties, FishSpecialPropertyVerySpecialDiet))
        item.kind = kindExcept(
            {FishGeneralTypeStarCatcher, FishGeneralTypeGuppyCruncher, FishGeneralTypeMiniSylvester});

    // Decided after any redraw, as the chance of a colour depends on the kind. An invisible fish
    // is kept uncoloured, with no draw made.
    item.category = holds(item.properties, FishSpecialPropertyInvisible)
                        ? int(FishCategoryPlainWithProperties)
                        : categoryForKind(item.kind);
    // A named fish overrides the kind, properties and category drawn above. Its colour is not
    // drawn, since lookOf goes by the name.
    if (entry == FishSpecialPropertyPreNamed) {
        item.preName = drawNamedFish(boughtNames);
        item.kind = kindOfNamedFish(item.preName);
        item.properties = {FishSpecialPropertyPreNamed};
        item.category = FishCategoryColoredWithProperties;
    } else if (item.category == FishCategoryColoredWithProperties && item.kind == FishGeneralTypeGubi) {
        item.gubiColor = int(draw() % GubiColoredFishTypeCount);
    } else if (item.category == FishCategoryColoredWithProperties && item.kind == FishGeneralTypeCarnivore) {
        item.carnivoreColor = int(draw() % CarnivoreColoredFishTypeCount);
    }
    // Foods come last because they are worked out from the final kind, properties and name.
    item.foods = sandbox::foodTypesFor(item.kind, item.properties, VTPreNameFishType(item.preName));
    return item;
}

SlotFItemStruct drawRandomOffer(int dayIndex) {
    SlotFItemStruct item;
    item.category = sandbox::randomFishCategory();
    if (item.category == FishCategoryPlain) {
        item.kind = int(draw() % 11u);
    } else if (item.category == FishCategoryColored) {
        if (draw() & 1u) {
            item.kind = FishGeneralTypeGubi;
            item.gubiColor = int(draw() % GubiColoredFishTypeCount);
        } else {
            item.kind = FishGeneralTypeCarnivore;
            item.carnivoreColor = int(draw() % CarnivoreColoredFishTypeCount);
        }
    } else {
        // The whole record is replaced, its category included: drawSlotFItem settles for itself
        // whether the fish is coloured.
        item = drawSlotFItem(true, dayIndex, {});
    }
    return item;
}

// The virtual tank is owned from the start, so drawBackdrop never offers it. Saved numbers outside
// the known range and repeats are skipped.
std::vector<int> ownedBackdrops(const std::string& savedList) {
    std::vector<int> owned = {VTBackdropTypeVirtualTank};
    for (const std::string& entry : records::splitFields(savedList, '|')) {
        int value = 0;
        records::parseInt(entry, value);
        if (value >= VTBackdropTypeVirtualTank && value <= VTBackdropTypeTank4 && !holds(owned, value))
            owned.push_back(value);
    }
    return owned;
}

int drawBackdrop(const std::string& savedList) {
    const std::vector<int> owned = ownedBackdrops(savedList);
    std::vector<int> candidates;
    for (int b = VTBackdropTypeVirtualTank; b <= VTBackdropTypeTank4; ++b)
        if (!holds(owned, b))
            candidates.push_back(b);
    // With every backdrop owned there is nothing to pick from, so a value of its own reports it.
    return candidates.empty() ? int(VTBackdropTypeNoneLeft) : pick(candidates);
}

} // namespace storeoffers
