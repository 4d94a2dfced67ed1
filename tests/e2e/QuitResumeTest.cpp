// Ending a run saves the tank being played: a headless run that reaches its last frame (the quit a
// closed window takes) and a windowed run sent SIGTERM keep the guppy bought and the money spent since
// the last autosave, and a new run resumes them. A damaged resume record brings the player back to the
// level they left, never into another level's tank. The taps are the first ones of the adventure's
// committed script (adventure_road_input.txt): level 1-1 from frame 11, a guppy bought at frame 2832,
// after the autosave at about frame 2740.

#include "engine/platform/SettingsStore.h"
#include "game/foundation/GameData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int exitStatus(int raw) {
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// Live guppies in a scene dump: guppy pictures below the purchase bar (whose guppy item shows one).
int guppiesIn(const std::string& dump) {
    int n = 0;
    std::regex frame("\"y\": ([-0-9.]+), [^{}]*\"frame\": \"([^\"]*gubiFish[^\"]*)\"");
    for (auto it = std::sregex_iterator(dump.begin(), dump.end(), frame); it != std::sregex_iterator(); ++it)
        n += std::stof((*it)[1].str()) < 360 && (*it)[2].str().find("dead") == std::string::npos;
    return n;
}

// The purchase bar's money label: its first all-digit text.
std::string moneyIn(const std::string& dump) {
    size_t bar = dump.find("\"class\": \"TopMenuPanel\"");
    if (bar == std::string::npos)
        return "";
    std::smatch m;
    std::string rest = dump.substr(bar);
    return std::regex_search(rest, m, std::regex("\"text\": \"([0-9]+)\"")) ? m[1].str() : "";
}

std::string screenClass(const std::string& dump) {
    std::smatch m;
    return std::regex_search(dump, m, std::regex("\"class\": \"([A-Za-z0-9]+)\"")) ? m[1].str() : "";
}

struct Saved {
    int guppies = 0;
    int money = 0;
    std::string stage, progress;
};

class QuitResumeE2E : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("aquarium-quit-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The committed script's taps up to `lastFrame`.
    fs::path scriptUpTo(int lastFrame) {
        std::istringstream in(readFile(AQ_ROAD_INPUT));
        fs::path path = dir / "input.txt";
        std::ofstream out(path);
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line[0] != '#' && std::stoi(line) <= lastFrame)
                out << line << "\n";
        return path;
    }

    std::string program(const std::string& options) const {
        return std::string("'") + AQ_AQUARIUM_PROGRAM + "' --seed 1 --data-dir '" + (dir / "data").string() +
               "' " + options + " 2>>'" + (dir / "stderr.txt").string() + "'";
    }

    int runHeadless(int frames, const fs::path& input, std::string& dump) {
        fs::path dumpFile = dir / "dump.json";
        fs::remove(dumpFile);
        std::string options =
            "--headless --frames " + std::to_string(frames) + " --dump-scene '" + dumpFile.string() + "'";
        if (!input.empty())
            options += " --input '" + input.string() + "'";
        int status = exitStatus(std::system(program(options).c_str()));
        dump = readFile(dumpFile);
        return status;
    }

    Saved saved() {
        engine::SettingsStore& store = engine::SettingsStore::instance();
        store.open((dir / "data").string());
        GameData* data = GameData::getInstance();
        Saved s;
        std::string guppies = data->getGubiFishesConfig(GameTypeAdventure);
        s.guppies = guppies.empty() ? 0 : 1 + int(std::count(guppies.begin(), guppies.end(), '@'));
        s.money = data->getMoney(GameTypeAdventure);
        s.stage = data->getGameLastStageInfo();
        s.progress = data->getWhichTankForAdventureMenu();
        store.openInMemory();
        return s;
    }

    // A new run of the program: the menu's adventure button, then 60 frames of what it opens.
    std::string resume() {
        std::string menu;
        EXPECT_EQ(runHeadless(3, {}, menu), 0);
        std::smatch m;
        std::regex label("\"x\": ([-0-9.]+), \"y\": ([-0-9.]+), [^{}]*\"visible\": true, [^{}]*\"text\": "
                         "\"Adventure\"");
        EXPECT_TRUE(std::regex_search(menu, m, label)) << menu.substr(0, 400);
        fs::path tap = dir / "resume.txt";
        std::ofstream(tap) << "5 tap " << m[1].str() << " " << m[2].str() << "\n";
        std::string dump;
        EXPECT_EQ(runHeadless(60, tap, dump), 0);
        return dump;
    }

    fs::path dir;
};

TEST_F(QuitResumeE2E, AHeadlessRunEndingAfterABuyKeepsTheGuppyAndTheMoneyForTheNextRun) {
    std::string before, after;
    ASSERT_EQ(runHeadless(2830, scriptUpTo(2829), before), 0) << readFile(dir / "stderr.txt");
    fs::remove_all(dir / "data");
    ASSERT_EQ(runHeadless(2900, scriptUpTo(2832), after), 0) << readFile(dir / "stderr.txt");
    ASSERT_EQ(screenClass(after), "Tank11GameLayer");
    ASSERT_EQ(guppiesIn(after), guppiesIn(before) + 1) << "the script buys a guppy at frame 2832";

    Saved s = saved();
    EXPECT_EQ(s.guppies, guppiesIn(after));
    EXPECT_EQ(std::to_string(s.money), moneyIn(after));

    std::string resumed = resume();
    EXPECT_EQ(screenClass(resumed), "Tank11GameLayer");
    EXPECT_EQ(guppiesIn(resumed), guppiesIn(after));
    EXPECT_EQ(moneyIn(resumed), moneyIn(after));
}

TEST_F(QuitResumeE2E, ADamagedResumeRecordBringsThePlayerBackToTheLevelTheyLeft) {
    std::string played;
    ASSERT_EQ(runHeadless(2900, scriptUpTo(2832), played), 0);
    const int guppies = guppiesIn(played);
    for (const char* record : {"TANK|TANK9-9", "\x01\x02garbage", ""}) {
        SCOPED_TRACE(record);
        engine::SettingsStore& store = engine::SettingsStore::instance();
        store.open((dir / "data").string());
        GameData::getInstance()->setGameLastStageInfo(record);
        store.openInMemory();
        std::string resumed = resume();
        EXPECT_EQ(screenClass(resumed), "Tank11GameLayer");
        EXPECT_EQ(guppiesIn(resumed), guppies) << "the level's own tank";
    }

    // The record names level 1-2 and the tank records are level 1-1's: level 1-2 starts fresh.
    engine::SettingsStore& store = engine::SettingsStore::instance();
    store.open((dir / "data").string());
    GameData::getInstance()->setGameLastStageInfo("TANK|TANK1-2");
    store.openInMemory();
    std::string resumed = resume();
    EXPECT_EQ(screenClass(resumed), "Tank12GameLayer");
    EXPECT_EQ(guppiesIn(resumed), 2) << "a fresh tank, not level 1-1's";
    EXPECT_EQ(saved().progress, "TANK1-2");
}

// A virtual display for the windowed run; empty when Xvfb cannot start here.
class VirtualDisplay {
  public:
    VirtualDisplay() {
        for (int n = 90 + int(::getpid() % 50); n < 200 && name_.empty(); n += 7) {
            std::string display = ":" + std::to_string(n);
            if (fs::exists("/tmp/.X11-unix/X" + std::to_string(n)))
                continue;
            pid_ = fork();
            if (pid_ == 0) {
                int null = ::open("/dev/null", O_RDWR);
                dup2(null, 1);
                dup2(null, 2);
                execlp("Xvfb", "Xvfb", display.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                       static_cast<char*>(nullptr));
                _exit(127);
            }
            for (int i = 0; i < 100; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                if (fs::exists("/tmp/.X11-unix/X" + std::to_string(n))) {
                    name_ = display;
                    break;
                }
                int status = 0;
                if (waitpid(pid_, &status, WNOHANG) == pid_) {
                    pid_ = -1;
                    break;
                }
            }
            if (name_.empty())
                stop();
        }
    }
    ~VirtualDisplay() { stop(); }
    const std::string& name() const { return name_; }

  private:
    void stop() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        pid_ = -1;
    }
    pid_t pid_ = -1;
    std::string name_;
};

TEST_F(QuitResumeE2E, SigtermToAWindowedRunSavesTheTankBeforeItQuits) {
    VirtualDisplay display;
    if (display.name().empty())
        GTEST_SKIP() << "Xvfb could not start a virtual display here";

    // The adventure button, then a pellet dropped (5 money) once level 1-1 runs.
    fs::path input = dir / "window.txt";
    std::ofstream(input) << "11 tap 625.0 377.0\n120 tap 400.0 200.0\n";
    // The system's display libraries keep allocations to the end, which the leak check would count.
    std::string command = "env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY=" + display.name() +
                          " SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 " +
                          program("--input '" + input.string() + "'");
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    // The level's start writes its first save; then the pellet's frame has to pass.
    bool started = false;
    for (int i = 0; i < 300 && !started; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (fs::exists(dir / "data" / engine::SettingsStore::kFileName)) {
            engine::SettingsStore probe;
            probe.open((dir / "data").string());
            started = !probe.getString("gubiFishesConfigAdventureType-V3").empty();
        }
    }
    ASSERT_TRUE(started) << readFile(dir / "stderr.txt");
    const Saved atStart = saved();
    std::this_thread::sleep_for(std::chrono::seconds(4));
    kill(pid, SIGTERM);
    int raw = 0;
    ASSERT_EQ(waitpid(pid, &raw, 0), pid);
    EXPECT_EQ(exitStatus(raw), 0) << readFile(dir / "stderr.txt");

    Saved s = saved();
    EXPECT_EQ(s.stage, "TANK|TANK1-1");
    EXPECT_EQ(s.guppies, 2);
    EXPECT_EQ(s.money, atStart.money - 5) << "the pellet since the level's first save";
    std::string resumed = resume();
    EXPECT_EQ(screenClass(resumed), "Tank11GameLayer");
    EXPECT_EQ(moneyIn(resumed), std::to_string(s.money));
}

} // namespace
