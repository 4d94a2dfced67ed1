/*
 * Joins a kind and its arguments into one text record with "|" between the fields. Arguments are
 * not escaped, so they must not contain "|" themselves.
 */
#include "game/foundation/StageRecord.h"

#include "game/foundation/NameConstants.h"

std::string tankStageRecord(const std::string& stage) {
    return std::string(TANK) + "|" + stage;
}

std::string petPickerStageRecord(const std::string& stage) {
    return std::string(PETPICKER) + "|" + stage;
}

std::string petHatchStageRecord(const std::string& name) {
    return std::string(PETHATCH) + "|" + name;
}

std::string bonusRoundStageRecord(const std::string& tank) {
    return std::string(BONUS_ROUND) + "|" + tank;
}

// Shells 12, stage "TANK1-5", bought and pet type 3 give the fields 12|TANK1-5|1|3 after the kind.
std::string bonusResultStageRecord(int shells, const std::string& stage, bool bought, int bonusPetType) {
    return std::string(BONUS_RESULT) + "|" + std::to_string(shells) + "|" + stage + "|" +
           (bought ? "1" : "0") + "|" + std::to_string(bonusPetType);
}
