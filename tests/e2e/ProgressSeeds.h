#pragma once
// The saved progress the shell-paying end-to-end runs start from, written through GameData into a data
// folder: by the test itself and by seed_progress, the program their input generator runs.
//   "bonus": the bonus round of tank 1 is where the adventure resumes (Zorf just hatched), with a
//            balance that buys the first bonus pet.
//   "boss":  the final boss tank is where it resumes, with two hatched pets.
//   "timetrial": adventure tank 1 cleared, so the time trial opens, with four hatched pets (two
//            of them fight monsters).
//   "challenge": the adventure's bonus module on, so the challenge opens, with two hatched pets.
//   "challengetank": as "challenge", with challenge tank 1 saved: two medium guppies, money that
//            buys the whole egg, the egg at 5000 and the weapon at 1000 on the bar.

#include "engine/platform/SettingsStore.h"
#include "game/foundation/GameData.h"
#include "game/tank/records/TankRecords.h"
#include "game/tank/records/TopMenuRecord.h"

#include <string>
#include <vector>

namespace e2eseeds {

inline constexpr long kBonusSeededShells = 20000;
inline constexpr long kBossSeededShells = 300;
inline constexpr long kTimeTrialSeededShells = 1000;
inline constexpr long kChallengeSeededShells = 500;
inline constexpr int kChallengeTankSeededMoney = 40000;

// False for a name that is none of the above, or a folder that cannot be written.
inline bool seedProgress(const std::string& name, const std::string& folder) {
    if (name != "bonus" && name != "boss" && name != "timetrial" && name != "challenge" &&
        name != "challengetank")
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
    } else if (name == "challenge" || name == "challengetank") {
        data->setTank1IsAllPassthrough(true);
        data->setAdventureIsBonusModule(true);
        data->saveHatchedPetConfig("Snail|Niko");
        data->saveTotalShelles(kChallengeSeededShells);
        if (name == "challengetank") {
            data->setChallengeModeWhichPlayingTankConfig("TANK1");
            data->saveChallengeModePickedPetsConfig("Snail");
            data->saveMoney(kChallengeTankSeededMoney, GameTypeChallenge);
            std::vector<records::GuppyRecord> guppies(2);
            guppies[0].position = {300, 200};
            guppies[1].position = {500, 250};
            for (records::GuppyRecord& g : guppies)
                g.fishType = GubiFishTypeMedium;
            data->saveGubiFishesConfig(records::writeRecordList(guppies), GameTypeChallenge);
            records::ChallengeTopMenuRecord bar;
            bar.guppyItemKind = 0;
            bar.guppyPrice = 100;
            bar.foodItemsShown = true;
            bar.foodType = 1;
            bar.foodCountLevel = 1;
            bar.foodCountPrice = 300;
            bar.foodTypePrice = 200;
            bar.weaponShown = true;
            bar.weaponPrice = 1000;
            bar.weaponBeginPrice = 1000;
            bar.eggShown = true;
            bar.eggPieces = 1;
            bar.eggPrice = 5000;
            data->saveTopMenuPanelConfig(bar.write(), GameTypeChallenge);
        }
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
