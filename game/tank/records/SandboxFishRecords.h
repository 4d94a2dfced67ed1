#pragma once
// The four records of the sandbox tank's fish, kept from day to day. Fish were bought with shells
// and must never be lost, so a record that cannot be read is carried forward as its text: reading a
// text gives every record with its own text and, when it reads, its fields; the next save writes the
// texts of the fish kept out of the tank and of the unreadable records back unchanged, then the fish
// of the tank.
//
// A record reads only with exactly its number of fields and a fish kind that its reader makes. A
// position that does not read leaves `position` empty: the fish is built at a random place.
// Enumerated fields are plain ints (the enum is named in the comment).

#include "game/tank/records/RecordFields.h"

#include "engine/base/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace records {

// Fields every sandbox fish keeps, whatever its kind.
struct VTFishCommon {
    bool isShown = true;  // in the tank; 0 when the owned-fish screen keeps it aside
    int fishCategory = 0; // FishCategory
    std::string name;     // written without "|", "@", "," and "#"
    std::string hometown;
    std::string purchaseDate;      // "%d-%02d-%02d"
    std::string lastMoodCheckDate; // empty when never fed
    int feedingsOnLastFedDay = 0;
    int moodType = 3;                   // FishMoodType
    std::vector<int> specialProperties; // FishSpecialProperty
    std::vector<int> needFoodTypes;     // VTFishNeedFoodType
    long musicSeconds = 0;
    int price = 0; // in shells

    bool operator==(const VTFishCommon&) const = default;

    // The shown flag and the category, first in every kind's record.
    template <class Record> static constexpr auto headFields() {
        return std::tuple{field<FlagValue, &Record::common, &VTFishCommon::isShown>("isShown"),
                          field<IntValue, &Record::common, &VTFishCommon::fishCategory>("fishCategory")};
    }
    // Name, hometown, purchase date, last mood-check date and feedings, together in every kind's record.
    template <class Record> static constexpr auto identityFields() {
        return std::tuple{
            field<CleanNameValue, &Record::common, &VTFishCommon::name>("name"),
            field<CleanTextValue, &Record::common, &VTFishCommon::hometown>("hometown"),
            field<CleanTextValue, &Record::common, &VTFishCommon::purchaseDate>("purchaseDate"),
            field<CleanTextValue, &Record::common, &VTFishCommon::lastMoodCheckDate>("lastMoodCheckDate"),
            field<IntValue, &Record::common, &VTFishCommon::feedingsOnLastFedDay>("feedingsOnLastFedDay")};
    }
};

// Guppy, breeder, mini sylvester fish and ball fish: 28 fields.
struct VTGuppyRecord {
    static constexpr std::size_t kFieldCount = 28;

    VTFishCommon common;
    int coloredFishType = 0; // GubiColoredFishType
    int hasEatedFoodCount = 0;
    std::optional<engine::Vec2> position = engine::Vec2(); // empty when the saved text is no position
    int direction = 0;                                     // Direction
    int fishType = 0;                                      // GubiFishType
    int fishStatus = 0;                                    // FishStatus
    bool isSuckByPetWadsworth = false;
    long hasPassedSecondForDropCoin = 0;
    long remainSecondForMonitorFishState = 0;
    bool isNeedFood = true;
    int currentFoodType = 1; // FoodType
    std::string keptText;    // kept with the fish and written back unchanged (its last growth date)
    int preNameType = 0;     // VTPreNameFishType
    int babiesBorn = 0;
    int fishGeneralType = 0; // FishGeneralType: 0, 5, 9 or 10
    bool isBornInTank = false;

    static constexpr auto fields() {
        return std::tuple_cat(
            VTFishCommon::headFields<VTGuppyRecord>(),
            std::tuple{field<IntValue, &VTGuppyRecord::coloredFishType>("coloredFishType")},
            VTFishCommon::identityFields<VTGuppyRecord>(),
            std::tuple{
                field<IntValue, &VTGuppyRecord::hasEatedFoodCount>("hasEatedFoodCount"),
                field<MaybePositionValue, &VTGuppyRecord::position>("position"),
                field<IntValue, &VTGuppyRecord::direction>("direction"),
                field<IntValue, &VTGuppyRecord::fishType>("fishType"),
                field<IntValue, &VTGuppyRecord::fishStatus>("fishStatus"),
                field<FlagValue, &VTGuppyRecord::isSuckByPetWadsworth>("isSuckByPetWadsworth"),
                field<LongValue, &VTGuppyRecord::hasPassedSecondForDropCoin>("hasPassedSecondForDropCoin"),
                field<LongValue, &VTGuppyRecord::remainSecondForMonitorFishState>(
                    "remainSecondForMonitorFishState"),
                field<FlagValue, &VTGuppyRecord::isNeedFood>("isNeedFood"),
                field<IntValue, &VTGuppyRecord::currentFoodType>("currentFoodType"),
                field<IntValue, &VTGuppyRecord::common, &VTFishCommon::moodType>("moodType"),
                field<CleanTextValue, &VTGuppyRecord::keptText>("keptText"),
                field<IntListValue, &VTGuppyRecord::common, &VTFishCommon::specialProperties>(
                    "specialProperties"),
                field<LongValue, &VTGuppyRecord::common, &VTFishCommon::musicSeconds>("musicSeconds"),
                field<IntValue, &VTGuppyRecord::preNameType>("preNameType"),
                field<IntListValue, &VTGuppyRecord::common, &VTFishCommon::needFoodTypes>("needFoodTypes"),
                field<IntValue, &VTGuppyRecord::babiesBorn>("babiesBorn"),
                field<IntValue, &VTGuppyRecord::fishGeneralType>("fishGeneralType"),
                field<FlagValue, &VTGuppyRecord::isBornInTank>("isBornInTank"),
                field<IntValue, &VTGuppyRecord::common, &VTFishCommon::price>("price")});
    }

    std::string write() const;
    static std::optional<VTGuppyRecord> read(const std::string& text);
    bool operator==(const VTGuppyRecord&) const = default;
};

// Carnivore, beetle muncher, ultravore and the two heads of the two-headed fish: 21 fields.
struct VTSpecialFishRecord {
    static constexpr std::size_t kFieldCount = 21;

    VTFishCommon common;
    int fishGeneralType = 1;                               // FishGeneralType: 1, 4, 6, 7 or 8
    std::optional<engine::Vec2> position = engine::Vec2(); // empty when the saved text is no position
    int direction = 0;                                     // Direction
    int remainSecondForMonitorFishState = 20;
    long hasPassedSecondForDropMoney = 0;
    int fishStatus = 0; // FishStatus
    bool isNeedFood = true;
    int coloredFishType = 0; // CarnivoreColoredFishType
    int preNameType = 0;     // VTPreNameFishType

    static constexpr auto fields() {
        return std::tuple_cat(
            VTFishCommon::headFields<VTSpecialFishRecord>(),
            VTFishCommon::identityFields<VTSpecialFishRecord>(),
            std::tuple{
                field<IntValue, &VTSpecialFishRecord::common, &VTFishCommon::moodType>("moodType"),
                field<IntValue, &VTSpecialFishRecord::fishGeneralType>("fishGeneralType"),
                field<MaybePositionValue, &VTSpecialFishRecord::position>("position"),
                field<IntValue, &VTSpecialFishRecord::direction>("direction"),
                field<IntValue, &VTSpecialFishRecord::remainSecondForMonitorFishState>(
                    "remainSecondForMonitorFishState"),
                field<LongValue, &VTSpecialFishRecord::hasPassedSecondForDropMoney>(
                    "hasPassedSecondForDropMoney"),
                field<IntValue, &VTSpecialFishRecord::fishStatus>("fishStatus"),
                field<FlagValue, &VTSpecialFishRecord::isNeedFood>("isNeedFood"),
                field<IntValue, &VTSpecialFishRecord::coloredFishType>("coloredFishType"),
                field<IntListValue, &VTSpecialFishRecord::common, &VTFishCommon::needFoodTypes>(
                    "needFoodTypes"),
                field<LongValue, &VTSpecialFishRecord::common, &VTFishCommon::musicSeconds>("musicSeconds"),
                field<IntListValue, &VTSpecialFishRecord::common, &VTFishCommon::specialProperties>(
                    "specialProperties"),
                field<IntValue, &VTSpecialFishRecord::preNameType>("preNameType"),
                field<IntValue, &VTSpecialFishRecord::common, &VTFishCommon::price>("price")});
    }

    std::string write() const;
    static std::optional<VTSpecialFishRecord> read(const std::string& text);
    bool operator==(const VTSpecialFishRecord&) const = default;
};

// Guppy cruncher: 17 fields. Its y is always written as 50, the bottom line it lives on.
struct VTGuppyCruncherRecord {
    static constexpr std::size_t kFieldCount = 17;

    VTFishCommon common;
    std::optional<engine::Vec2> position = engine::Vec2(); // empty when the saved text is no position
    int fishStatus = 0;                                    // FishStatus
    bool isNeedFood = true;
    long secondsForNextDrop = 0;
    long hungrySeconds = 0;

    static constexpr auto fields() {
        return std::tuple_cat(
            VTFishCommon::headFields<VTGuppyCruncherRecord>(),
            VTFishCommon::identityFields<VTGuppyCruncherRecord>(),
            std::tuple{
                field<IntValue, &VTGuppyCruncherRecord::common, &VTFishCommon::moodType>("moodType"),
                field<MaybePositionValue, &VTGuppyCruncherRecord::position>("position"),
                field<IntValue, &VTGuppyCruncherRecord::fishStatus>("fishStatus"),
                field<FlagValue, &VTGuppyCruncherRecord::isNeedFood>("isNeedFood"),
                field<LongValue, &VTGuppyCruncherRecord::secondsForNextDrop>("secondsForNextDrop"),
                field<LongValue, &VTGuppyCruncherRecord::hungrySeconds>("hungrySeconds"),
                field<LongValue, &VTGuppyCruncherRecord::common, &VTFishCommon::musicSeconds>("musicSeconds"),
                field<IntListValue, &VTGuppyCruncherRecord::common, &VTFishCommon::needFoodTypes>(
                    "needFoodTypes"),
                field<IntListValue, &VTGuppyCruncherRecord::common, &VTFishCommon::specialProperties>(
                    "specialProperties"),
                field<IntValue, &VTGuppyCruncherRecord::common, &VTFishCommon::price>("price")});
    }

    std::string write() const;
    static std::optional<VTGuppyCruncherRecord> read(const std::string& text);
    bool operator==(const VTGuppyCruncherRecord&) const = default;
};

// Star catcher: the cruncher's layout with its real position and its own two clocks.
struct VTStarCatcherRecord {
    static constexpr std::size_t kFieldCount = 17;

    VTFishCommon common;
    std::optional<engine::Vec2> position = engine::Vec2(); // empty when the saved text is no position
    int fishStatus = 0;                                    // FishStatus
    bool isNeedFood = true;
    long hungrySeconds = 0; // since its last star
    long secondsForNextShell = 0;

    static constexpr auto fields() {
        return std::tuple_cat(
            VTFishCommon::headFields<VTStarCatcherRecord>(),
            VTFishCommon::identityFields<VTStarCatcherRecord>(),
            std::tuple{
                field<IntValue, &VTStarCatcherRecord::common, &VTFishCommon::moodType>("moodType"),
                field<MaybePositionValue, &VTStarCatcherRecord::position>("position"),
                field<IntValue, &VTStarCatcherRecord::fishStatus>("fishStatus"),
                field<FlagValue, &VTStarCatcherRecord::isNeedFood>("isNeedFood"),
                field<LongValue, &VTStarCatcherRecord::hungrySeconds>("hungrySeconds"),
                field<LongValue, &VTStarCatcherRecord::secondsForNextShell>("secondsForNextShell"),
                field<LongValue, &VTStarCatcherRecord::common, &VTFishCommon::musicSeconds>("musicSeconds"),
                field<IntListValue, &VTStarCatcherRecord::common, &VTFishCommon::needFoodTypes>(
                    "needFoodTypes"),
                field<IntListValue, &VTStarCatcherRecord::common, &VTFishCommon::specialProperties>(
                    "specialProperties"),
                field<IntValue, &VTStarCatcherRecord::common, &VTFishCommon::price>("price")});
    }

    std::string write() const;
    static std::optional<VTStarCatcherRecord> read(const std::string& text);
    bool operator==(const VTStarCatcherRecord&) const = default;
};

// One record of a saved sandbox fish text: its text as saved and its fields when it reads.
template <class Record> struct VTSavedFish {
    std::string text;
    std::optional<Record> record;

    // Whether the hub puts this fish into the tank.
    bool goesIntoTank() const { return record && record->common.isShown; }
    // Whether the next save writes `text` back unchanged: a fish kept aside or a record that
    // cannot be read.
    bool isCarriedForward() const { return !goesIntoTank(); }
};

// Every non-empty record of a saved text, in order.
template <class Record> std::vector<VTSavedFish<Record>> readVTFishText(const std::string& text);

// The next text: the carried-forward records of `saved` unchanged and in order, then one record per
// fish of the tank, in order.
template <class Record>
std::string writeVTFishText(const std::vector<VTSavedFish<Record>>& saved,
                            const std::vector<Record>& tankFish);

} // namespace records
