#pragma once
// Where the adventure's resume point (game/foundation/StageRecord.h) leads: only the main menu reads
// the record, through routeStageRecord, which checks its stage, tank or pet against the level table and
// the hatch screen's names.

#include "game/foundation/SceneRegistry.h"

#include <string>

struct StageRoute {
    std::string scene; // a SceneRegistry name
    scenes::Args args;
    // The record was damaged and this is the fresh start's route instead.
    bool fellBack = false;
};

// The screen a record names, with its arguments as texts. A record of an unknown kind, with an unknown
// stage, tank or pet name, or without an argument its kind needs, routes instead to the level that
// `progress` names (the saved "saveWhichTankForAdventureMenu": a level's stage key or "FINAL BOSS"),
// else to "TANK1-1", with one log line: a damaged record never locks the adventure nor loses the
// player's place. "BONUS_RESULT" takes its numbers as their leading decimal digits (0 without any);
// with three or four fields it is not bought and of type 0.
StageRoute routeStageRecord(const std::string& record, const std::string& progress = std::string());

// Where the main menu's adventure button leads: the saved record routed against the saved progress.
StageRoute savedAdventureRoute();

// The leading decimal integer of a field (an optional sign, then digits); 0 without one.
long leadingNumber(const std::string& field);
