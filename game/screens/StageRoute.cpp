/*
 * Turns the saved resume record into a scene name plus text arguments. The record is split at "|",
 * its first field selects a branch, and each branch checks the field count before reading a field
 * and the names before using them. Every rejection goes through fallBack, which picks a level from
 * the saved progress, so the caller gets a route whatever the record holds.
 */
#include "game/screens/StageRoute.h"

#include "engine/platform/Log.h"
#include "game/foundation/GameData.h"
#include "game/foundation/LumoLocalizedStringGetter.h"
#include "game/foundation/NameConstants.h"
#include "game/modes/AdventureLevels.h"
#include "game/screens/HatchPetLayer.h"

#include <cctype>
#include <vector>

namespace {

bool isBonusRoundTank(const std::string& tank) {
    return tank == TANK1 || tank == TANK2 || tank == TANK3 || findAdventureLevel(tank) != nullptr;
}

// Accepts what isBonusRoundTank does and FINAL_BOSS as well, so a result record may name the final
// boss while a bonus round record may not.
bool isResultStage(const std::string& stage) {
    return stage == TANK1 || stage == TANK2 || stage == TANK3 || stage == FINAL_BOSS ||
           findAdventureLevel(stage) != nullptr;
}

// The level the progress names, else the first one.
StageRoute fallBack(const std::string& record, const char* why, const std::string& progress) {
    // Starts from the TANK11 level with fellBack set, then lets a recognised progress replace
    // scene and stage together. Empty or unknown progress leaves the default. The lookup is
    // dereferenced unchecked, so the level table must keep its TANK11 entry.
    StageRoute route{findAdventureLevel(TANK11)->className, {}, true};
    std::string stage = TANK11;
    // The final boss has its own scene constant, so it is matched before the level table is
    // searched.
    if (progress == FINAL_BOSS) {
        route.scene = scenes::kFinalBoss;
        stage = progress;
    } else if (const AdventureLevelConfig* level = findAdventureLevel(progress)) {
        route.scene = level->className;
        stage = progress;
    }
    engine::log(engine::LogLevel::Warning, "stage",
                "resume record " + engine::quoteForLog(record) + " " + why + "; starting at " + stage);
    return route;
}

} // namespace

// Reads up to the first non-digit: "12abc" gives 12, "-5x" gives -5, and "abc" or a lone "-" gives
// 0.
long leadingNumber(const std::string& field) {
    size_t i = 0;
    bool negative = false;
    if (i < field.size() && (field[i] == '-' || field[i] == '+'))
        negative = field[i++] == '-';
    long value = 0;
    bool any = false;
    for (; i < field.size() && std::isdigit(static_cast<unsigned char>(field[i])); ++i) {
        any = true;
        // Stops growing at twelve digits, which keeps a 64-bit long from overflowing; later digits
        // are still consumed but dropped, so 1234567890123 becomes 123456789012.
        if (value < 100000000000L)
            value = value * 10 + (field[i] - '0');
    }
    if (!any)
        return 0;
    return negative ? -value : value;
}

StageRoute routeStageRecord(const std::string& record, const std::string& progress) {
    auto freshStart = [&](const std::string& text, const char* why) { return fallBack(text, why, progress); };
    std::vector<std::string> f;
    SplitString(record, '|', f);
    if (f.empty())
        return freshStart(record, "is empty");
    const std::string& kind = f[0];
    if (kind == TANK) {
        if (f.size() < 2)
            return freshStart(record, "has no stage");
        if (f[1] == FINAL_BOSS)
            return {scenes::kFinalBoss, {}};
        const AdventureLevelConfig* level = findAdventureLevel(f[1]);
        if (!level)
            return freshStart(record, "names an unknown stage");
        // No arguments are passed, because the level's class name alone selects the scene.
        return {level->className, {}};
    }
    if (kind == PETHATCH) {
        if (f.size() < 2)
            return freshStart(record, "has no pet name");
        if (!HatchPetLayer::isKnownHatchName(f[1]))
            return freshStart(record, "names an unknown pet");
        return {scenes::kHatchPet, {f[1]}};
    }
    if (kind == PETPICKER) {
        if (f.size() < 2)
            return freshStart(record, "has no stage");
        if (!findAdventureLevel(f[1]))
            return freshStart(record, "names an unknown stage");
        return {scenes::kAdventurePetPicker, {f[1]}};
    }
    if (kind == BONUS_ROUND) {
        if (f.size() < 2)
            return freshStart(record, "has no tank");
        if (!isBonusRoundTank(f[1]))
            return freshStart(record, "names an unknown tank");
        return {scenes::kBonusRound, {f[1]}};
    }
    if (kind == BONUS_RESULT) {
        if (f.size() < 3)
            return freshStart(record, "lacks its stage");
        if (!isResultStage(f[2]))
            return freshStart(record, "names an unknown stage");
        // Parsing and printing again means the scene receives a plain decimal text, even from a
        // field such as "12abc".
        std::string shells = std::to_string(leadingNumber(f[1]));
        // Fields 3 and 4 count only when both are present. With "12", "1" and "2" in fields 1, 3
        // and 4, the arguments are "0", "12", the stage, "1", "2", "0", "0". Any nonzero field 3
        // becomes "1".
        if (f.size() >= 5)
            return {scenes::kBonusResult,
                    {"0", shells, f[2], leadingNumber(f[3]) != 0 ? "1" : "0",
                     std::to_string(leadingNumber(f[4])), "0", "0"}};
        return {scenes::kBonusResult, {"0", shells, f[2], "0", "0", "0", "0"}};
    }
    return freshStart(record, "is of an unknown kind");
}

StageRoute savedAdventureRoute() {
    GameData* data = GameData::getInstance();
    return routeStageRecord(data->getGameLastStageInfo(), data->getWhichTankForAdventureMenu());
}
