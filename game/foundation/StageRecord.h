#pragma once
// The adventure's resume point, saved under "LastStageInfo": fields joined by "|", field 0 the kind
// ("TANK", "PetPicker", "PETHATCH", "BONUS_ROUND", "BONUS_RESULT"), then the kind's arguments. Each
// screen on the adventure's road writes its own; the main menu reads it (game/screens/StageRoute.h).

#include <string>

// The records themselves, as the screens write them.
std::string tankStageRecord(const std::string& stage);
std::string petPickerStageRecord(const std::string& stage);
std::string petHatchStageRecord(const std::string& name);
std::string bonusRoundStageRecord(const std::string& tank);
std::string bonusResultStageRecord(int shells, const std::string& stage, bool bought, int bonusPetType);
