// The help pages through the program, headless and driven only by taps: basics, next, next, previous
// and the menu button. The taps are the committed script help_input.txt, written by modes_input_gen.py
// from the positions the scene dumps report; its header names the screens and the frames they are read
// at. When the play changes, the script is written anew with
//     tests/e2e/modes_input_gen.py build/release/app/aquarium build/release/tests/seed_progress tests/e2e

#include "ProgressSeeds.h"
#include "SceneDump.h"
#include "engine/platform/SettingsStore.h"
#include "game/foundation/GameData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using scenedump::Node;

class ModesE2E : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("aquarium-modes-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        seed = dir / "seed";
        ASSERT_TRUE(e2eseeds::seedProgress("timetrial", seed.string()));
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the program from a copy of the seeded folder for `frames` frames with the script; the data
    // folder it leaves is `dir/data`. The scene dump's text.
    std::string run(int frames, const fs::path& script) {
        fs::remove_all(dir / "data");
        fs::copy(seed, dir / "data", fs::copy_options::recursive);
        fs::path dump = dir / "dump.json";
        fs::remove(dump);
        std::string command = std::string("'") + AQ_AQUARIUM_PROGRAM + "' --headless --seed 1 --frames " +
                              std::to_string(frames) + " --dump-scene '" + dump.string() + "' --data-dir '" +
                              (dir / "data").string() + "' --input '" + script.string() + "' 2>'" +
                              (dir / "stderr.txt").string() + "'";
        int raw = std::system(command.c_str());
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        return scenedump::readFile(dump.string());
    }

    void readSaved(const std::function<void(GameData*)>& read) {
        engine::SettingsStore::instance().open((dir / "data").string());
        read(GameData::getInstance());
        engine::SettingsStore::instance().openInMemory();
    }

    fs::path dir, seed;
    int status = -1;
};

TEST_F(ModesE2E, TheHelpPagesAreTurnedByTheirButtonsAndTheMenuButtonLeaves) {
    const fs::path script = AQ_HELP_INPUT;
    const std::string text = scenedump::readFile(script.string());
    std::smatch m;
    ASSERT_TRUE(std::regex_search(text, m, std::regex("# Screens: ([^\\n]*)\\.")));
    std::vector<std::pair<int, std::string>> screens;
    const std::string list = m[1].str();
    static const std::regex entry("([0-9]+):([A-Za-z]+)");
    for (std::sregex_iterator e(list.begin(), list.end(), entry), end; e != end; ++e)
        screens.emplace_back(std::stoi((*e)[1].str()), (*e)[2].str());
    std::vector<std::string> expected = {"MainMenuLayer",    "TheBasicsHelpLayer",   "TheUpgradesHelpLayer",
                                         "ThePetsHelpLayer", "TheUpgradesHelpLayer", "MainMenuLayer"};
    std::vector<std::string> named;
    for (const auto& [frame, cls] : screens)
        named.push_back(cls);
    ASSERT_EQ(named, expected) << "the script's header";
    for (const auto& [frame, cls] : screens) {
        std::string dump = run(frame, script);
        ASSERT_EQ(status, 0);
        EXPECT_EQ(scenedump::screenClass(scenedump::nodesOf(dump)), cls) << "at frame " << frame;
    }
}

} // namespace
