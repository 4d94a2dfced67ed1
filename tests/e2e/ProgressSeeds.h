#pragma once
// The saved progress the shell-paying end-to-end runs start from, written through GameData into a data
// folder: by the test itself and by seed_progress, the program their input generator runs.
//   "bonus": the bonus round of tank 1 is where the adventure resumes (Zorf just hatched), with a
//            balance that buys the first bonus pet.
//   "boss":  the final boss tank is where it resumes, with two hatched pets.
//   "timetrial": adventure tank 1 cleared, so the time trial opens, with four hatched pets (two
//            of them fight monsters).
//   "challenge": the adventure's bonus module on, so the challenge opens, with two hatched pets.

#include "engine/platform/SettingsStore.h"
#include "game/foundation/GameData.h"

#include <string>

namespace e2eseeds {

inline constexpr long kBonusSeededShells = 20000;
inline constexpr long kBossSeededShells = 300;
inline constexpr long kTimeTrialSeededShells = 1000;
inline constexpr long kChallengeSeededShells = 500;

// False for a name that is none of the above, or a folder that cannot be written.
inline bool seedProgress(const std::string& name, const std::string& folder) {
    if (name != "bonus" && name != "boss" && name != "timetrial" && name != "challenge")
        return false;
    engine::SettingsStore& store = engine::SettingsStore::instance();
    if (!store.open(folder))
        return false;
    GameData* data = GameData::getInstance();
    data->getTotalShelles(); // the first read's carry-over, so the balance below stands
    if (name == "bonus") {
        data->setGameLastStageInfo("BONUS_ROUND|TANK1");
        data->saveWhichTankForAdventureMenu("TANK2-1");
        data->saveHatchedPetConfig("Snail|Niko|Itchy|Prego|Zorf");
        data->setTank1IsAllPassthrough(true);
        data->saveTotalShelles(kBonusSeededShells);
    } else if (name == "timetrial") {
        data->setTank1IsAllPassthrough(true);
        data->saveHatchedPetConfig("Itchy|Gash|Snail|Niko");
        data->saveTotalShelles(kTimeTrialSeededShells);
    } else if (name == "challenge") {
        data->setTank1IsAllPassthrough(true);
        data->setAdventureIsBonusModule(true);
        data->saveHatchedPetConfig("Snail|Niko");
        data->saveTotalShelles(kChallengeSeededShells);
    } else {
        data->setGameLastStageInfo("TANK|FINAL BOSS");
        data->saveWhichTankForAdventureMenu("FINAL BOSS");
        data->saveHatchedPetConfig("Snail|Vert");
        data->saveTotalShelles(kBossSeededShells);
    }
    data->flushOnBackgroundOrQuit();
    store.openInMemory();
    return true;
}

} // namespace e2eseeds
