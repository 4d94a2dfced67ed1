// Runs the program headless for 60 frames and reads its scene dump and saved settings: the start-up ran
// to its end and the main menu scene is running.

#include "engine/platform/SettingsStore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

struct ProgramRun {
    int status = -1;
    std::string dump;
    std::string log;
};

std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

ProgramRun runProgram(const fs::path& dir, const std::string& extra) {
    fs::path dump = dir / "s.json";
    std::string command = std::string("'") + AQ_AQUARIUM_PROGRAM + "' --headless --frames 60 --dump-scene '" +
                          dump.string() + "' --data-dir '" + (dir / "data").string() + "' " + extra + " 2>'" +
                          (dir / "stderr.txt").string() + "'";
    ProgramRun run;
    int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.dump = readFile(dump);
    run.log = readFile(dir / "stderr.txt");
    return run;
}

class StartupE2E : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("aquarium-e2e-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(StartupE2E, HeadlessRunShowsTheMainMenuSceneAfterTheStartUp) {
    for (const char* device : {"phone", "phone960", "tablet"}) {
        ProgramRun run = runProgram(dir, std::string("--device ") + device);
        ASSERT_EQ(run.status, 0) << device;
        ASSERT_FALSE(run.dump.empty()) << device;
        // The data pack and the animation list agree: the start-up warns of nothing.
        EXPECT_EQ(run.log.find("[warning]"), std::string::npos) << run.log;
        EXPECT_EQ(run.log.find("[error]"), std::string::npos) << run.log;
        EXPECT_EQ(run.dump.rfind("{\"type\": \"Scene\"", 0), 0u) << run.dump.substr(0, 200);
        EXPECT_NE(run.dump.find("\"class\": \"MainMenuLayer\""), std::string::npos)
            << run.dump.substr(0, 400);
        // The main menu layer covers the design area of the device class.
        const char* height = std::string(device) == "tablet"     ? "\"height\": 600.0"
                             : std::string(device) == "phone960" ? "\"height\": 533.0"
                                                                 : "\"height\": 450.0";
        EXPECT_NE(run.dump.find(height), std::string::npos) << device << ": " << run.dump.substr(0, 400);
    }

    // The last launch step before the main menu wrote "justPreLoad" to the settings file.
    engine::SettingsStore store;
    ASSERT_TRUE(store.open((dir / "data").string()));
    EXPECT_EQ(store.getString("justPreLoad"), "1");
    store.close();
}

} // namespace
