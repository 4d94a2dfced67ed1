#pragma once
// End-to-end runs that resume the adventure: the saved progress a run starts from, written into a fresh
// data folder through GameData (the level, the hatched and picked pets and, when it holds guppies, a
// saved tank), and the touches that open it from the main menu, where the program's own dumps show
// the buttons.

#include "ProgramRun.h"
#include "SceneDump.h"

#include "engine/platform/SettingsStore.h"
#include "game/foundation/GameData.h"
#include "game/tank/records/RecordText.h"
#include "game/tank/records/TankRecords.h"
#include "game/tank/records/TopMenuRecord.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace adventurerun {

namespace fs = std::filesystem;

// What the data folder holds when a run starts.
struct SeededTank {
    std::string stage;
    // Written when given.
    std::optional<std::string> hatched, picked;
    // The saved tank, written when it holds guppies.
    int money = 0;
    std::vector<records::GuppyRecord> guppies;
    records::TopMenuRecord bar;
    records::BaseGameRecord base;
};

// A fixture's runs, in a working folder of its own.
class AdventureRun : public programrun::ProgramRun {
  protected:
    // A fresh working folder in the temporary folder, named by the prefix, the process and the test.
    void makeWorkFolder(const std::string& prefix) {
        dir = fs::temp_directory_path() / (prefix + "-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }

    // Runs the program from a copy of the data folder `from` (empty: a fresh one) for `frames` frames
    // with the script lines. The scene dump's nodes.
    std::vector<scenedump::Node> run(int frames, const std::vector<std::string>& script,
                                     const fs::path& from) {
        return runProgram(frames, dataFrom(from), writeScript(script));
    }

    // `dir/seed`, a fresh data folder holding the tank's progress.
    fs::path seededFolder(const SeededTank& tank) {
        fs::path folder = dir / "seed";
        fs::remove_all(folder);
        fs::create_directories(folder);
        engine::SettingsStore::instance().open(folder.string());
        GameData* data = GameData::getInstance();
        data->setGameLastStageInfo("TANK|" + tank.stage);
        data->saveWhichTankForAdventureMenu(tank.stage);
        if (tank.hatched)
            data->saveHatchedPetConfig(*tank.hatched);
        if (tank.picked)
            data->saveAdventureModePickedPetsConfig(*tank.picked);
        if (!tank.guppies.empty()) {
            data->saveMoney(tank.money, GameTypeAdventure);
            data->saveGubiFishesConfig(records::writeRecordList(tank.guppies), GameTypeAdventure);
            data->saveTopMenuPanelConfig(tank.bar.write(), GameTypeAdventure);
            data->saveBaseGameConfig(tank.base.write(), GameTypeAdventure);
        }
        data->flushOnBackgroundOrQuit();
        engine::SettingsStore::instance().openInMemory();
        return folder;
    }

    // A data folder whose adventure resumes at the level, with these pets hatched and picked.
    fs::path seededFolder(const std::string& level, const std::string& hatched, const std::string& picked) {
        SeededTank tank;
        tank.stage = level;
        tank.hatched = hatched;
        tank.picked = picked;
        return seededFolder(tank);
    }

    // The main menu's Adventure button, as the menu's first frames show it.
    std::string resumeTap(const fs::path& folder) {
        for (const scenedump::Node& n : run(3, {}, folder))
            if (n.type == "Label" && n.text == "Adventure")
                return "5 tap " + std::to_string(n.x) + " " + std::to_string(n.y);
        ADD_FAILURE() << "no Adventure button in the menu";
        return {};
    }

    // The menu's Adventure button, then the continue dialog's continue.
    std::vector<std::string> continueScript(const fs::path& folder) {
        std::vector<std::string> script{resumeTap(folder)};
        for (const scenedump::Node& n : run(60, script, folder))
            if (n.type == "MenuItemSprite" && n.tag == 1 && n.visible) {
                script.push_back(at(70, "tap", n.x, n.y));
                return script;
            }
        ADD_FAILURE() << "no continue dialog";
        return script;
    }

    static std::string at(int frame, const char* what, float x, float y) {
        return std::to_string(frame) + " " + what + " " + std::to_string(x) + " " + std::to_string(y);
    }
};

} // namespace adventurerun
