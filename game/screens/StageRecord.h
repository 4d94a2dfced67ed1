#pragma once
// The adventure's resume point, saved under "LastStageInfo": fields joined by "|", field 0 the kind
// ("TANK", "PetPicker", "PETHATCH", "BONUS_ROUND", "BONUS_RESULT"), then the kind's arguments. Only the
// main menu reads it, through routeStageRecord; each screen on the adventure's road writes its own.

#include "game/screens/SceneRegistry.h"

#include <string>

struct StageRoute {
    std::string scene; // a SceneRegistry name
    scenes::Args args;
    // The record was damaged and this is the fresh start's route instead.
    bool fellBack = false;
};

// The screen a record names, with its arguments as texts. A record of an unknown kind, with an unknown
// stage, tank or pet name, or without an argument its kind needs, routes as "TANK|TANK1-1" (with one
// log line): a damaged record never locks the adventure. "BONUS_RESULT" takes its numbers as their
// leading decimal digits (0 without any); with three or four fields it is not bought and of type 0.
StageRoute routeStageRecord(const std::string& record);

// The records themselves, as the screens write them.
std::string tankStageRecord(const std::string& stage);
std::string petPickerStageRecord(const std::string& stage);
std::string petHatchStageRecord(const std::string& name);
std::string bonusRoundStageRecord(const std::string& tank);
std::string bonusResultStageRecord(int shells, const std::string& stage, bool bought, int bonusPetType);

// The leading decimal integer of a field (an optional sign, then digits); 0 without one.
long leadingNumber(const std::string& field);
