// The adventure's main road through the program, headless and driven only by taps: from a fresh data
// folder, the main menu, level 1-1 played by feeding and collecting until the egg is bought, the hatch
// screen and level 1-2; then a new run of the program resumes the adventure at level 1-2. The taps of
// the first run are the committed script adventure_road_input.txt (written by adventure_input_gen.py
// from the positions the scene dump reports); the resume tap is read from the new run's own dump.
// When the play of level 1-1 changes, the script is written anew with
//     tests/e2e/adventure_input_gen.py build/release/app/aquarium tests/e2e/adventure_road_input.txt

#include "engine/platform/SettingsStore.h"
#include "game/foundation/GameData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct ProgramRun {
    int status = -1;
    std::string dump;
};

class AdventureRoadE2E : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("aquarium-road-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    ProgramRun run(int frames, const fs::path& input) {
        fs::path dump = dir / "dump.json";
        fs::remove(dump);
        std::string command = std::string("'") + AQ_AQUARIUM_PROGRAM + "' --headless --seed 1 --frames " +
                              std::to_string(frames) + " --dump-scene '" + dump.string() + "' --data-dir '" +
                              (dir / "data").string() + "'";
        if (!input.empty())
            command += " --input '" + input.string() + "'";
        command += " 2>'" + (dir / "stderr.txt").string() + "'";
        ProgramRun r;
        int raw = std::system(command.c_str());
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.dump = readFile(dump);
        return r;
    }

    // The class of the running scene's layer (the first node with a game class under the root).
    static std::string screenClass(const std::string& dump) {
        std::smatch m;
        return std::regex_search(dump, m, std::regex("\"class\": \"([A-Za-z0-9]+)\"")) ? m[1].str() : "";
    }

    // The centre of the shown label with this text, as the dump reports it.
    static bool labelCentre(const std::string& dump, const std::string& text, float& x, float& y) {
        std::smatch m;
        std::regex label("\"x\": ([-0-9.]+), \"y\": ([-0-9.]+), [^{}]*\"visible\": true, [^{}]*\"text\": \"" +
                         text + "\"");
        if (!std::regex_search(dump, m, label))
            return false;
        x = std::stof(m[1].str());
        y = std::stof(m[2].str());
        return true;
    }

    std::string savedStage(std::string& hatched, std::string& currentTank) {
        engine::SettingsStore::instance().open((dir / "data").string());
        GameData* data = GameData::getInstance();
        std::string stage = data->getGameLastStageInfo();
        hatched = data->getHatchedPetConfig();
        currentTank = data->getWhichTankForAdventureMenu();
        engine::SettingsStore::instance().openInMemory();
        return stage;
    }

    fs::path dir;
};

TEST_F(AdventureRoadE2E, LevelOneOneIsPlayedToItsEggAndARestartResumesAtLevelOneTwo) {
    const fs::path script = AQ_ROAD_INPUT;
    const std::string text = readFile(script);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(text, m, std::regex("Level 1-2 runs from frame ([0-9]+)"))) << script;
    const int levelTwoFrame = std::stoi(m[1].str());

    ProgramRun played = run(levelTwoFrame + 60, script);
    ASSERT_EQ(played.status, 0) << readFile(dir / "stderr.txt");
    EXPECT_EQ(screenClass(played.dump), "Tank12GameLayer");
    std::string hatched, currentTank;
    EXPECT_EQ(savedStage(hatched, currentTank), "TANK|TANK1-2");
    EXPECT_EQ(hatched, "Snail");
    EXPECT_EQ(currentTank, "TANK1-2");

    // A new run of the program: the menu, and the adventure button where its dump shows it.
    ProgramRun menu = run(3, {});
    ASSERT_EQ(menu.status, 0);
    ASSERT_EQ(screenClass(menu.dump), "MainMenuLayer");
    float x = 0, y = 0;
    ASSERT_TRUE(labelCentre(menu.dump, "Adventure", x, y)) << menu.dump.substr(0, 600);
    fs::path tap = dir / "resume.txt";
    std::ofstream(tap) << "5 tap " << x << " " << y << "\n";
    ProgramRun resumed = run(60, tap);
    ASSERT_EQ(resumed.status, 0);
    EXPECT_EQ(screenClass(resumed.dump), "Tank12GameLayer");
}

} // namespace
