// The time trial, the challenge and the help pages through the program, headless and driven only by taps.
// The time trial starts from saved progress written through GameData (ProgressSeeds.h: tank 1 cleared, four
// hatched pets): the main menu, the tank picker's first card, three pets on the pet picker, tank 1 played
// by feeding, collecting and fighting, with one step of the time-trial egg, the time-up dialog, 20 s under
// it, its button, the result screen and its continue back to the tank picker. The challenge (bonus module
// on): the tank picker's first card, the pet picker and tank 1 fed until the guppy shows on the bar and its
// price rises; then a saved challenge tank 1 (money enough, the egg on the bar) continued from the main
// menu, its egg bought piece by piece to the result screen and back to the tank picker. The help pages:
// basics, next, next, previous and the menu button. The taps are the committed scripts
// time_trial_input.txt, challenge_input.txt, challenge_resumed_input.txt and help_input.txt, written by
// modes_input_gen.py from the positions the scene dumps report; each header names the frames the checks are
// read at. When the play changes, the scripts are written anew with
//     tests/e2e/modes_input_gen.py build/release/app/aquarium build/release/tests/seed_progress tests/e2e

#include "ProgramRun.h"
#include "ProgressSeeds.h"
#include "SceneDump.h"
#include "engine/platform/SettingsStore.h"
#include "game/foundation/GameData.h"
#include "game/foundation/LumoCommonTool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using programrun::headerFrames;
using scenedump::Node;

std::vector<std::string> names(const std::string& list) {
    std::vector<std::string> out;
    LumoCommonTool::split(list, '|', out);
    out.erase(std::remove(out.begin(), out.end(), std::string()), out.end());
    return out;
}

// The prices the bar shows ("$N"), left to right.
std::vector<int> barPrices(const std::vector<Node>& all) {
    static const std::regex price("\\$([0-9]+)");
    std::vector<std::pair<float, int>> shown;
    for (const Node& n : all)
        if (std::smatch m; n.shown && std::regex_match(n.text, m, price))
            shown.emplace_back(n.x, std::stoi(m[1].str()));
    std::sort(shown.begin(), shown.end());
    std::vector<int> out;
    for (const auto& [x, p] : shown)
        out.push_back(p);
    return out;
}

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

// The time trial's records as the store holds them: the saved tank, the run's pets and tank.
struct TimeTrialStore {
    long shells = 0;
    int money = 0;
    std::string guppies, base, bar, picked, tank;
};

TEST_F(ModesE2E, ATimeTrialRunIsPlayedToTimeUpAndItsResultPaysFivePercentOfTheMoney) {
    const fs::path script = AQ_TIME_TRIAL_INPUT;
    std::map<std::string, int> at = headerFrames(scenedump::readFile(script.string()));
    for (const char* mark :
         {"The egg is bought", "The time-up dialog shows", "The result screen runs", "The tank picker runs"})
        ASSERT_TRUE(at.count(mark)) << "the script's header names no frame for: " << mark;
    auto store = [this] {
        TimeTrialStore s;
        readSaved([&s](GameData* d) {
            s.shells = d->getTotalShelles();
            s.money = d->getTimeTrialPayingTankObtainMoney();
            s.guppies = d->getGubiFishesConfig(GameTypeTimeTrial);
            s.base = d->getBaseGameConfig(GameTypeTimeTrial);
            s.bar = d->getTopMenuPanelConfig(GameTypeTimeTrial);
            s.picked = d->getTimeTrialModePickedPetConfig();
            s.tank = d->getTimeTrialWhichPlayingTankConfig();
        });
        return s;
    };

    // Two seconds after the egg's step: a fourth hatched pet joined the three picked.
    std::string dump = run(at["The egg is bought"] + 120, script);
    ASSERT_EQ(status, 0) << scenedump::readFile((dir / "stderr.txt").string());
    EXPECT_EQ(scenedump::screenClass(scenedump::nodesOf(dump)), "TimeTrialTank1GameLayer");
    TimeTrialStore s = store();
    EXPECT_EQ(s.tank, "TANK1");
    std::vector<std::string> picked = names(s.picked);
    std::sort(picked.begin(), picked.end());
    EXPECT_EQ(picked, (std::vector<std::string>{"Gash", "Itchy", "Niko", "Snail"})) << s.picked;

    // Time up: the dialog over the tank, 5% of the money in shells, the run's records blank.
    dump = run(at["The time-up dialog shows"] + 30, script);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(scenedump::screenClass(scenedump::nodesOf(dump)), "TimeTrialGameTimeUpDialogLayer");
    const size_t covered = dump.find("\"covered\"");
    ASSERT_NE(covered, std::string::npos) << "the dialog is pushed over the tank";
    EXPECT_NE(dump.find("TimeTrialTank1GameLayer", covered), std::string::npos);
    s = store();
    EXPECT_GT(s.money, 0);
    EXPECT_EQ(s.shells, e2eseeds::kTimeTrialSeededShells + s.money / 20);
    EXPECT_EQ(s.guppies + s.base + s.bar + s.picked + s.tank, "");
    const TimeTrialStore atTimeUp = s;

    // After 20 s under the dialog and its button: the result alone, the balance counted to the store's.
    dump = run(at["The result screen runs"] + 240, script);
    ASSERT_EQ(status, 0);
    std::vector<Node> nodes = scenedump::nodesOf(dump);
    EXPECT_EQ(scenedump::screenClass(nodes), "BonusResultLayer");
    EXPECT_EQ(dump.find("\"covered\""), std::string::npos) << "the tank left with the dialog";
    EXPECT_TRUE(scenedump::shownText(nodes, std::to_string(atTimeUp.money / 20)).has_value())
        << "the reward, 5% of " << atTimeUp.money;
    EXPECT_TRUE(scenedump::shownText(nodes, std::to_string(atTimeUp.shells)).has_value()) << "the balance";
    s = store();
    EXPECT_EQ(s.shells, atTimeUp.shells);
    EXPECT_EQ(s.guppies + s.base + s.bar + s.picked + s.tank, "");

    dump = run(at["The tank picker runs"] + 30, script);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(scenedump::screenClass(scenedump::nodesOf(dump)), "TimeTrialTankPickLayer");
}

TEST_F(ModesE2E, InChallengeTank1TheBarsPricesRiseEveryFiveSeconds) {
    const fs::path script = AQ_CHALLENGE_INPUT;
    std::map<std::string, int> at = headerFrames(scenedump::readFile(script.string()));
    for (const char* mark : {"The first challenge tank runs", "The guppy is on the bar"})
        ASSERT_TRUE(at.count(mark)) << "the script's header names no frame for: " << mark;
    fs::remove_all(seed);
    ASSERT_TRUE(e2eseeds::seedProgress("challenge", seed.string()));

    // Entered through the picker's first card and the pet picker: the tank key written, nothing on
    // the bar until the first medium guppy.
    std::string dump = run(at["The first challenge tank runs"] + 30, script);
    ASSERT_EQ(status, 0) << scenedump::readFile((dir / "stderr.txt").string());
    std::vector<Node> nodes = scenedump::nodesOf(dump);
    EXPECT_EQ(scenedump::screenClass(nodes), "ChallengeTank1GameLayer");
    std::string tank;
    readSaved([&tank](GameData* d) { tank = d->getChallengeModeWhichPlayingTankConfig(); });
    EXPECT_EQ(tank, "TANK1");
    EXPECT_EQ(barPrices(nodes), std::vector<int>{});

    // From the guppy's reveal at its begin price of 100, read every half second for 16 s: +1 at a
    // time, each rise 5 s after the one before.
    const int shown = at["The guppy is on the bar"];
    std::vector<std::pair<int, int>> rises; // frame, price
    int last = 0;
    for (int frame = shown; frame <= shown + 16 * 60; frame += 30) {
        nodes = scenedump::nodesOf(run(frame, script));
        ASSERT_EQ(status, 0);
        ASSERT_EQ(scenedump::screenClass(nodes), "ChallengeTank1GameLayer") << "at frame " << frame;
        std::vector<int> now = barPrices(nodes);
        ASSERT_EQ(now.size(), 1u) << "the guppy alone at frame " << frame;
        if (frame == shown)
            EXPECT_EQ(now[0], 100);
        else if (now[0] != last) {
            EXPECT_EQ(now[0], last + 1) << "at frame " << frame;
            rises.emplace_back(frame, now[0]);
        }
        last = now[0];
    }
    ASSERT_GE(rises.size(), 3u);
    for (size_t i = 1; i < rises.size(); ++i)
        EXPECT_EQ(rises[i].first - rises[i - 1].first, 300) << "rise to " << rises[i].second;
}

TEST_F(ModesE2E, EggPiecesInAResumedChallengeTankSetThePricesBackAndTheWholeEggOpensTank2) {
    const fs::path script = AQ_CHALLENGE_RESUMED_INPUT;
    const std::string text = scenedump::readFile(script.string());
    std::map<std::string, int> at = headerFrames(text);
    for (const char* mark : {"The saved tank is continued", "The result screen runs", "The tank picker runs"})
        ASSERT_TRUE(at.count(mark)) << "the script's header names no frame for: " << mark;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(text, m,
                                  std::regex("# The egg pieces are bought at frames ([0-9]+) ([0-9]+) "
                                             "([0-9]+)\\.")));
    const int pieces[3] = {std::stoi(m[1].str()), std::stoi(m[2].str()), std::stoi(m[3].str())};
    fs::remove_all(seed);
    ASSERT_TRUE(e2eseeds::seedProgress("challengetank", seed.string()));

    // The saved tank restored, as the main menu's challenge button opens it: guppy, food type, food
    // count, weapon and egg at their saved prices; they rise once it is continued.
    std::vector<Node> nodes = scenedump::nodesOf(run(at["The saved tank is continued"] + 20, script));
    ASSERT_EQ(status, 0) << scenedump::readFile((dir / "stderr.txt").string());
    EXPECT_EQ(scenedump::screenClass(nodes), "ChallengeTank1GameLayer");
    EXPECT_EQ(barPrices(nodes), (std::vector<int>{100, 200, 300, 1000, 5000}));
    EXPECT_TRUE(scenedump::shownText(nodes, std::to_string(e2eseeds::kChallengeTankSeededMoney)).has_value());
    nodes = scenedump::nodesOf(run(pieces[0] - 1, script));
    std::vector<int> risen = barPrices(nodes);
    ASSERT_EQ(risen.size(), 5u);
    EXPECT_GT(risen[3], 1000) << "the weapon's price rose";

    // Each piece: every price but the egg's back at its begin price and held there for 5 s; the egg's
    // picture one piece further.
    const char* eggAfter[2] = {"egg-2.png", "egg-3.png"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE("piece " + std::to_string(i + 1));
        std::vector<int> before = barPrices(scenedump::nodesOf(run(pieces[i] - 1, script)));
        ASSERT_EQ(before.size(), 5u);
        nodes = scenedump::nodesOf(run(pieces[i] + 10, script));
        std::vector<int> after = barPrices(nodes);
        EXPECT_EQ(after, (std::vector<int>{100, 200, 300, 1000, before[4]}));
        EXPECT_TRUE(std::any_of(nodes.begin(), nodes.end(),
                                [&](const Node& n) { return n.shown && n.frame == eggAfter[i]; }));
        EXPECT_EQ(barPrices(scenedump::nodesOf(run(pieces[i] + 295, script))), after) << "held for 5 s";
        if (i == 0) {
            // The clock's next 5 s tick after the hold; where a tick falls inside the hold, the
            // rise waits for the one after.
            std::vector<int> next = barPrices(scenedump::nodesOf(run(pieces[1] - 1, script)));
            ASSERT_EQ(next.size(), 5u);
            EXPECT_GT(next[3], 1000) << "risen after the hold";
        }
    }

    // The third press makes the egg whole: the result screen counted up to the reward and the new
    // balance, the shells paid, tank 1 passed, the run's tank key blank; back on the picker, card 2
    // is open.
    nodes = scenedump::nodesOf(run(at["The result screen runs"] + 290, script));
    ASSERT_EQ(status, 0);
    EXPECT_EQ(scenedump::screenClass(nodes), "BonusResultLayer");
    EXPECT_TRUE(scenedump::shownText(nodes, "2000").has_value()) << "the reward";
    EXPECT_TRUE(
        scenedump::shownText(nodes, std::to_string(e2eseeds::kChallengeSeededShells + 2000)).has_value())
        << "the balance";
    long shells = 0;
    bool passed = false;
    std::string tank = "unread";
    readSaved([&](GameData* d) {
        shells = d->getTotalShelles();
        passed = d->getChallengeModeTank1PassThrough();
        tank = d->getChallengeModeWhichPlayingTankConfig();
    });
    EXPECT_EQ(shells, e2eseeds::kChallengeSeededShells + 2000);
    EXPECT_TRUE(passed);
    EXPECT_EQ(tank, "");
    nodes = scenedump::nodesOf(run(at["The tank picker runs"] + 30, script));
    ASSERT_EQ(status, 0);
    EXPECT_EQ(scenedump::screenClass(nodes), "ChallengeModeTankPickerLayer");
    EXPECT_FALSE(scenedump::shownText(nodes, "Clear challenge Tank 1 to unlock.").has_value());
    EXPECT_TRUE(scenedump::shownText(nodes, "Clear challenge Tank 2 to unlock.").has_value());
    EXPECT_TRUE(std::any_of(nodes.begin(), nodes.end(), [](const Node& n) {
        return n.shown && n.frame == "images/btn-tank2-en-normal.png";
    })) << "card 2 open";
}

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
