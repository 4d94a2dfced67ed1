#pragma once
// The four time-trial and four challenge tanks, "TANK1" to "TANK4" of each mode, as one table: each row
// names the tank's mode, stage and class, the time trial's length, its monster pacing and draw, which
// purchase-bar items each event reveals (with the challenge's begin prices) and the challenge's reward.
// ModeLevelGameLayer reads its row and answers the hub's hooks by it; the eight level classes only pick
// their row.

#include "game/foundation/GameTypes.h"
#include "game/modes/AdventureLevels.h"

#include <string>
#include <vector>

// When a purchase rule runs.
enum class RuleTiming {
    Once,   // guarded by the event's reveal flag, tested and set before the hub's operation
    Before, // at every such event, before the hub's operation
    After,  // at every such event, after it
};

struct ModeRule {
    LevelEvent event;
    RuleTiming timing;
    RevealList items;
};

// The reveal flags of the hub, as a level sets them.
enum class RevealFlag {
    MiddleGuppy,
    LargeGuppy,
    Carnivore,
    StarCatcher,
    Cruncher,
    BeetleMuncher,
};

struct ModeLevelConfig {
    GameType mode;               // GameTypeTimeTrial or GameTypeChallenge
    const char* stage;           // "TANK1"
    const char* className;       // "TimeTrialTank1GameLayer"
    int seconds;                 // the time trial's length; 0 in the challenge
    int monsterInterval;         // seconds
    MonsterDraw monsters;        // the announcement's draw
    RevealList firstMediumGuppy; // once; empty: no rule
    RevealList firstLargeGuppy;  // once
    std::vector<ModeRule> rules;
    std::vector<RevealFlag> sonarFlags; // set by Blip's sonar before it reveals
    RevealList sonar;
    int reward; // shells for the challenge's egg
};

const std::vector<ModeLevelConfig>& modeLevels();
// Null for anything but "TANK1" to "TANK4" of the two modes.
const ModeLevelConfig* findModeLevel(GameType mode, const std::string& stage);

namespace monsterdraws {
// Odd Destructor, even Gus.
std::vector<MonsterType> timeTrialTank2();
// Odd PsychoSquid, even Ulysses.
std::vector<MonsterType> timeTrialTank3();
// mod 4: 0 Destructor, 1 Gus, 2 and 3 none.
std::vector<MonsterType> challengeTank2();
// mod 3: 0 PsychoSquid, 1 Ulysses, 2 PsychoSquid and Balrog.
std::vector<MonsterType> challengeTank3();
// mod 3: 0 PsychoSquid and Balrog, 1 Ulysses, 2 Destructor.
std::vector<MonsterType> challengeTank4();
} // namespace monsterdraws
