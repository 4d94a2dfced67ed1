#pragma once
// The records of a running play tank, one plain struct per kind. `write` gives the record's text;
// `read` gives the record back, or nothing when the text is empty, too short or of a kind the
// reader does not make. Lists of records go through writeRecordList/readRecordList ("@").
//
// Enumerated fields are held as plain ints (the enum is named in the comment): saved texts are
// outside input and may hold any number, which an enum could not represent.

#include "game/tank/records/RecordText.h"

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

    std::string write() const;
    static std::optional<GuppyCruncherRecord> read(const std::string& text);
    bool operator==(const GuppyCruncherRecord&) const = default;
};

// A coin or other item of the coin list that is not finished.
struct CoinRecord {
    int coinType = 0; // CoinType
    engine::Vec2 position;
    bool isCollected = false;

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

    std::string write() const;
    static std::optional<MissileRecord> read(const std::string& text);
    bool operator==(const MissileRecord&) const = default;
};

struct EnergyBallRecord {
    engine::Vec2 startPoint;
    engine::Vec2 position;
    bool isTouched = false; // already sent back by a touch
    FishTarget target;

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

    std::string write() const;
    // Nothing only for an empty text.
    static std::optional<BaseGameRecord> read(const std::string& text);
    bool operator==(const BaseGameRecord&) const = default;
};

// The sandbox tank's base record.
struct VTBaseGameRecord {
    bool isMonsterComing = false;
    long secondsWithoutMonster = 0;

    std::string write() const;
    static std::optional<VTBaseGameRecord> read(const std::string& text);
    bool operator==(const VTBaseGameRecord&) const = default;
};

// A shell of the sandbox tank that is not finished.
struct ShellRecord {
    int shellType = 0; // ShellType
    engine::Vec2 position;
    bool isCollected = false;

    std::string write() const;
    static std::optional<ShellRecord> read(const std::string& text);
    bool operator==(const ShellRecord&) const = default;
};

// An exotic food of the sandbox tank; its position is written "%.2f,%2f" (y with six decimals).
struct ExoticFoodRecord {
    engine::Vec2 position;
    int foodType = 6; // FoodType 6 to 8

    std::string write() const;
    static std::optional<ExoticFoodRecord> read(const std::string& text);
    bool operator==(const ExoticFoodRecord&) const = default;
};

// The pet that Presto currently is and its change progress ("%f"); no record while Presto is itself.
struct PrestoShapeRecord {
    std::string petName;
    float changeProgress = 0;

    std::string write() const;
    static std::optional<PrestoShapeRecord> read(const std::string& text);
    bool operator==(const PrestoShapeRecord&) const = default;
};

} // namespace records
