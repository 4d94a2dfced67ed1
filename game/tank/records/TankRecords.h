#pragma once
// The records of a running play tank, one plain struct per kind, each with its field list
// (RecordFields.h) in the order of its text: writing, reading and describing a record are built from
// it. `write` gives the record's text; `read` gives the record back, or nothing when the text is
// empty, too short or of a kind the reader does not make. Lists of records go through
// writeRecordList/readRecordList ("@").
//
// Enumerated fields are held as plain ints (the enum is named in the comment): saved texts are
// outside input and may hold any number, which an enum could not represent.

#include "game/tank/records/RecordFields.h"

#include "engine/base/Geometry.h"

#include <map>
#include <optional>
#include <string>

namespace records {

// A guppy or breeder of a play tank.
struct GuppyRecord {
    engine::Vec2 position;
    int direction = 0; // Direction
    int fishType = 0;  // GubiFishType
    int fishState = 0; // FishStatus
    int hasEatedFoodCount = 0;
    bool isStarFish = false;
    bool isSuckByPetWadsworth = false;
    long hasPassedSecondForDropCoin = 0;
    long remainSecondForMonitorFishState = 0;
    bool isNeedFood = false;
    int currentFoodType = 1; // FoodType
    int fishGeneralType = 0; // FishGeneralType: 0 guppy or 5 breeder; others are not read

    static constexpr auto fields() {
        return std::tuple{
            field<PositionValue, &GuppyRecord::position>("position", kRequired),
            field<IntValue, &GuppyRecord::direction>("direction"),
            field<IntValue, &GuppyRecord::fishType>("fishType"),
            field<IntValue, &GuppyRecord::fishState>("fishState"),
            field<IntValue, &GuppyRecord::hasEatedFoodCount>("hasEatedFoodCount"),
            field<FlagValue, &GuppyRecord::isStarFish>("isStarFish"),
            field<FlagValue, &GuppyRecord::isSuckByPetWadsworth>("isSuckByPetWadsworth"),
            field<LongValue, &GuppyRecord::hasPassedSecondForDropCoin>("hasPassedSecondForDropCoin"),
            field<LongValue, &GuppyRecord::remainSecondForMonitorFishState>(
                "remainSecondForMonitorFishState"),
            field<FlagValue, &GuppyRecord::isNeedFood>("isNeedFood"),
            field<IntValue, &GuppyRecord::currentFoodType>("currentFoodType"),
            field<IntValue, &GuppyRecord::fishGeneralType>("fishGeneralType")};
    }

    std::string write() const;
    static std::optional<GuppyRecord> read(const std::string& text);
    bool operator==(const GuppyRecord&) const = default;
};

// A special fish (carnivore, beetle muncher, ultravore, the two-headed fish's heads).
struct SpecialFishRecord {
    int fishGeneralType = 0; // FishGeneralType
    engine::Vec2 position;
    int direction = 0; // Direction
    int remainSecondForMonitorFishState = 0;
    long hasPassedSecondForDropMoney = 0;
    int fishStatus = 0; // FishStatus
    bool isNeedFood = false;

    static constexpr auto fields() {
        return std::tuple{
            field<IntValue, &SpecialFishRecord::fishGeneralType>("fishGeneralType"),
            field<PositionValue, &SpecialFishRecord::position>("position", kRequired),
            field<IntValue, &SpecialFishRecord::direction>("direction"),
            field<IntValue, &SpecialFishRecord::remainSecondForMonitorFishState>(
                "remainSecondForMonitorFishState"),
            field<LongValue, &SpecialFishRecord::hasPassedSecondForDropMoney>("hasPassedSecondForDropMoney"),
            field<IntValue, &SpecialFishRecord::fishStatus>("fishStatus"),
            field<FlagValue, &SpecialFishRecord::isNeedFood>("isNeedFood")};
    }

    std::string write() const;
    static std::optional<SpecialFishRecord> read(const std::string& text);
    bool operator==(const SpecialFishRecord&) const = default;
};

// A star catcher that is not dead.
struct StarCatcherRecord {
    engine::Vec2 position;
    int fishStatus = 0; // FishStatus
    long hungrySeconds = 0;
    bool isHasPushOutDaimond = false;
    bool didArriveToBottom = false;

    static constexpr auto fields() {
        return std::tuple{field<PositionValue, &StarCatcherRecord::position>("position", kRequired),
                          field<IntValue, &StarCatcherRecord::fishStatus>("fishStatus"),
                          field<LongValue, &StarCatcherRecord::hungrySeconds>("hungrySeconds"),
                          field<FlagValue, &StarCatcherRecord::isHasPushOutDaimond>("isHasPushOutDaimond"),
                          field<FlagValue, &StarCatcherRecord::didArriveToBottom>("didArriveToBottom")};
    }

    std::string write() const;
    static std::optional<StarCatcherRecord> read(const std::string& text);
    bool operator==(const StarCatcherRecord&) const = default;
};

// A guppy cruncher. Once it has arrived at the bottom its y is written as 50, the bottom line.
struct GuppyCruncherRecord {
    int fishStatus = 0; // FishStatus
    long secondsForGoldenBeetle = 0;
    long hungrySeconds = 0;
    bool arrivedBottom = false;
    engine::Vec2 position;
    bool isNeedFood = false; // false when an older record has no such field

    static constexpr auto fields() {
        return std::tuple{
            field<IntValue, &GuppyCruncherRecord::fishStatus>("fishStatus"),
            field<LongValue, &GuppyCruncherRecord::secondsForGoldenBeetle>("secondsForGoldenBeetle"),
            field<LongValue, &GuppyCruncherRecord::hungrySeconds>("hungrySeconds"),
            field<FlagValue, &GuppyCruncherRecord::arrivedBottom>("arrivedBottom"),
            field<PositionValue, &GuppyCruncherRecord::position>("position", kRequired),
            field<FlagValue, &GuppyCruncherRecord::isNeedFood>("isNeedFood")};
    }

    std::string write() const;
    static std::optional<GuppyCruncherRecord> read(const std::string& text);
    bool operator==(const GuppyCruncherRecord&) const = default;
};

// A coin or other item of the coin list that is not finished.
struct CoinRecord {
    int coinType = 0; // CoinType
    engine::Vec2 position;
    bool isCollected = false;

    static constexpr auto fields() {
        return std::tuple{field<IntValue, &CoinRecord::coinType>("coinType"),
                          field<PositionValue, &CoinRecord::position>("position", kRequired),
                          field<FlagValue, &CoinRecord::isCollected>("isCollected")};
    }

    std::string write() const;
    static std::optional<CoinRecord> read(const std::string& text);
    bool operator==(const CoinRecord&) const = default;
};

// A monster that is not dying.
struct MonsterRecord {
    int monsterType = 0; // MonsterType
    int weaponType = 0;
    int hitedCount = 0;
    int direction = 0; // Direction
    int eatedFoodCount = 0;
    engine::Vec2 position;
    int passedSecond = 0;
    int monsterState = 0; // 1 while in its recovery state
    int totalHitCountByTouchForChangeMonsterState = 0;
    bool isOnBottom = false;

    static constexpr auto fields() {
        return std::tuple{field<IntValue, &MonsterRecord::monsterType>("monsterType"),
                          field<IntValue, &MonsterRecord::weaponType>("weaponType"),
                          field<IntValue, &MonsterRecord::hitedCount>("hitedCount"),
                          field<IntValue, &MonsterRecord::direction>("direction"),
                          field<IntValue, &MonsterRecord::eatedFoodCount>("eatedFoodCount"),
                          field<PositionValue, &MonsterRecord::position>("position", kRequired),
                          field<IntValue, &MonsterRecord::passedSecond>("passedSecond"),
                          field<IntValue, &MonsterRecord::monsterState>("monsterState"),
                          field<IntValue, &MonsterRecord::totalHitCountByTouchForChangeMonsterState>(
                              "totalHitCountByTouchForChangeMonsterState"),
                          field<FlagValue, &MonsterRecord::isOnBottom>("isOnBottom")};
    }

    std::string write() const;
    static std::optional<MonsterRecord> read(const std::string& text);
    bool operator==(const MonsterRecord&) const = default;
};

// Where a missile's or energy ball's target fish is: its kind and its index in the list of that kind
// (see the hub's getFishIndexFromOwedVector); -1 for none.
struct FishTarget {
    int fishGeneralType = 0; // FishGeneralType
    int index = -1;
    bool operator==(const FishTarget&) const = default;
};

struct MissileRecord {
    float rotation = 0; // written "%f"
    engine::Vec2 position;
    FishTarget target;

    static constexpr auto fields() {
        return std::tuple{
            field<FloatValue, &MissileRecord::rotation>("rotation"),
            field<PositionValue, &MissileRecord::position>("position", kRequired),
            field<IntValue, &MissileRecord::target, &FishTarget::fishGeneralType>("target.fishGeneralType"),
            field<IntValue, &MissileRecord::target, &FishTarget::index>("target.index")};
    }

    std::string write() const;
    static std::optional<MissileRecord> read(const std::string& text);
    bool operator==(const MissileRecord&) const = default;
};

struct EnergyBallRecord {
    engine::Vec2 startPoint;
    engine::Vec2 position;
    bool isTouched = false; // already sent back by a touch
    FishTarget target;

    static constexpr auto fields() {
        return std::tuple{field<PositionValue, &EnergyBallRecord::startPoint>("startPoint", kRequired),
                          field<PositionValue, &EnergyBallRecord::position>("position", kRequired),
                          field<FlagValue, &EnergyBallRecord::isTouched>("isTouched"),
                          field<IntValue, &EnergyBallRecord::target, &FishTarget::fishGeneralType>(
                              "target.fishGeneralType"),
                          field<IntValue, &EnergyBallRecord::target, &FishTarget::index>("target.index")};
    }

    std::string write() const;
    static std::optional<EnergyBallRecord> read(const std::string& text);
    bool operator==(const EnergyBallRecord&) const = default;
};

// A food of the food manager that is not finished; its position is written "%f,%f".
struct FoodRecord {
    engine::Vec2 position;
    int foodType = 1; // FoodType; 5 is the blue drug
    bool isExploding = false;
    bool isSpitOutByPet = false;

    static constexpr auto fields() {
        return std::tuple{field<Position6Value, &FoodRecord::position>("position", kRequired),
                          field<IntValue, &FoodRecord::foodType>("foodType"),
                          field<FlagValue, &FoodRecord::isExploding>("isExploding"),
                          field<FlagValue, &FoodRecord::isSpitOutByPet>("isSpitOutByPet")};
    }

    std::string write() const;
    static std::optional<FoodRecord> read(const std::string& text);
    bool operator==(const FoodRecord&) const = default;
};

// The hub's own state. Every field starts at the hub's construction value; a short record leaves the
// fields it does not reach at those values.
struct BaseGameRecord {
    bool levelMarker1 = false; // the medium-guppy items were revealed
    bool levelMarker2 = false; // the large-guppy items were revealed
    bool isCarnivoreBought = false;
    // The mode clock (time trial: passed seconds; adventure and challenge: used seconds); nothing for
    // other modes, written as an empty field.
    std::optional<long> modeClock;
    bool levelMarker4 = false; // the star catcher was bought
    bool isMonsterComing = false;
    long secondsWithoutMonster = 0;
    bool isGuppyCruncherBought = false;
    bool isBeetleMuncherBought = false;
    bool isBossMonsterDead = false;
    // The monsters announced and not yet come, by MonsterType, with their arrival points.
    std::map<int, engine::Vec2> monstersWillComeOut;

    static constexpr auto fields() {
        return std::tuple{
            field<FlagValue, &BaseGameRecord::levelMarker1>("levelMarker1"),
            field<FlagValue, &BaseGameRecord::levelMarker2>("levelMarker2"),
            field<FlagValue, &BaseGameRecord::isCarnivoreBought>("isCarnivoreBought"),
            field<OptionalLongValue, &BaseGameRecord::modeClock>("modeClock"),
            field<FlagValue, &BaseGameRecord::levelMarker4>("levelMarker4").readFrom(10),
            field<FlagValue, &BaseGameRecord::isMonsterComing>("isMonsterComing").readFrom(10),
            field<LongValue, &BaseGameRecord::secondsWithoutMonster>("secondsWithoutMonster").readFrom(10),
            field<FlagValue, &BaseGameRecord::isGuppyCruncherBought>("isGuppyCruncherBought").readFrom(10),
            field<FlagValue, &BaseGameRecord::isBeetleMuncherBought>("isBeetleMuncherBought").readFrom(10),
            field<FlagValue, &BaseGameRecord::isBossMonsterDead>("isBossMonsterDead").readFrom(10),
            field<PointsByTypeValue, &BaseGameRecord::monstersWillComeOut>("monstersWillComeOut")
                .readFrom(11)};
    }

    std::string write() const;
    // Nothing only for an empty text.
    static std::optional<BaseGameRecord> read(const std::string& text);
    bool operator==(const BaseGameRecord&) const = default;
};

// The sandbox tank's base record.
struct VTBaseGameRecord {
    bool isMonsterComing = false;
    long secondsWithoutMonster = 0;

    static constexpr auto fields() {
        return std::tuple{
            field<FlagValue, &VTBaseGameRecord::isMonsterComing>("isMonsterComing"),
            field<LongValue, &VTBaseGameRecord::secondsWithoutMonster>("secondsWithoutMonster")};
    }

    std::string write() const;
    static std::optional<VTBaseGameRecord> read(const std::string& text);
    bool operator==(const VTBaseGameRecord&) const = default;
};

// A shell of the sandbox tank that is not finished.
struct ShellRecord {
    int shellType = 0; // ShellType
    engine::Vec2 position;
    bool isCollected = false;

    static constexpr auto fields() {
        return std::tuple{field<IntValue, &ShellRecord::shellType>("shellType"),
                          field<PositionValue, &ShellRecord::position>("position", kRequired),
                          field<FlagValue, &ShellRecord::isCollected>("isCollected")};
    }

    std::string write() const;
    static std::optional<ShellRecord> read(const std::string& text);
    bool operator==(const ShellRecord&) const = default;
};

// An exotic food of the sandbox tank; its position is written "%.2f,%2f" (y with six decimals).
struct ExoticFoodRecord {
    engine::Vec2 position;
    int foodType = 6; // FoodType 6 to 8

    static constexpr auto fields() {
        return std::tuple{field<ExoticFoodPositionValue, &ExoticFoodRecord::position>("position", kRequired),
                          field<IntValue, &ExoticFoodRecord::foodType>("foodType")};
    }

    std::string write() const;
    static std::optional<ExoticFoodRecord> read(const std::string& text);
    bool operator==(const ExoticFoodRecord&) const = default;
};

// The pet that Presto currently is and its change progress ("%f"); no record while Presto is itself.
struct PrestoShapeRecord {
    std::string petName;
    float changeProgress = 0;

    static constexpr auto fields() {
        return std::tuple{field<TextValue, &PrestoShapeRecord::petName>("petName"),
                          field<FloatValue, &PrestoShapeRecord::changeProgress>("changeProgress")};
    }

    std::string write() const;
    static std::optional<PrestoShapeRecord> read(const std::string& text);
    bool operator==(const PrestoShapeRecord&) const = default;
};

} // namespace records
