// The adventure's shell-paying ends through the program, headless and driven only by taps, from saved
// progress written through GameData (ProgressSeeds.h): the bonus round resumed from the main menu, its
// shells tapped into the barrel, the result screen paying the barrel's money and selling the first bonus
// pet, its continue and a relaunch; and the final boss tank played by two hatched pets, the boss and its
// small monsters tapped to death, the egg paying 5000 shells and the hatch screen after it. The taps
// are the committed scripts bonus_round_input.txt and boss_tank_input.txt, written by
// shell_ends_input_gen.py from the positions the scene dumps report; each header names the frames the
// checks are read at. When the play of either end changes, the scripts are written anew with
//     tests/e2e/shell_ends_input_gen.py build/release/app/aquarium build/release/tests/seed_progress
//     tests/e2e

#include "ProgramRun.h"
#include "ProgressSeeds.h"
#include "SceneDump.h"
#include "engine/platform/SettingsStore.h"
#include "game/foundation/GameData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using programrun::headerFrames;
using scenedump::Node;

// The number shown right of a heading, on its line.
std::optional<long> valueBeside(const std::vector<Node>& nodes, const std::string& heading) {
    std::optional<Node> h = scenedump::shownText(nodes, heading);
    if (!h)
        return std::nullopt;
    for (const Node& n : nodes)
        if (n.shown && n.type == "Label" && n.x > h->x && std::abs(n.y - h->y) < 6 && !n.text.empty() &&
            n.text.find_first_not_of("0123456789") == std::string::npos)
            return std::stol(n.text);
    return std::nullopt;
}

bool showsFrameWith(const std::vector<Node>& nodes, const std::string& part) {
    for (const Node& n : nodes)
        if (n.shown && n.frame.find(part) != std::string::npos)
            return true;
    return false;
}

class ShellEndsE2E : public ::testing::Test, protected programrun::ProgramRun {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("aquarium-shell-ends-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path seeded(const std::string& progress) {
        fs::path folder = dir / ("seed-" + progress);
        fs::remove_all(folder);
        EXPECT_TRUE(e2eseeds::seedProgress(progress, folder.string()));
        return folder;
    }

    // Runs the program from a copy of the folder for `frames` frames with the script (none: no input);
    // the data folder it leaves is `dir/data`. The scene dump's nodes.
    std::vector<Node> run(int frames, const fs::path& script, const fs::path& from) {
        return runProgram(frames, dataFrom(from), script);
    }

    // Reads saved values from the data folder a run left.
    void readSaved(const std::function<void(GameData*)>& read) {
        engine::SettingsStore::instance().open((dir / "data").string());
        read(GameData::getInstance());
        engine::SettingsStore::instance().openInMemory();
    }

    // A copy of the data folder the last run left.
    fs::path keep(const std::string& name) {
        fs::path copy = dir / name;
        fs::remove_all(copy);
        fs::copy(dir / "data", copy, fs::copy_options::recursive);
        return copy;
    }

    // A script of one tap on the main menu's Adventure button, where the menu's dump shows it.
    fs::path adventureTap(const fs::path& folder) {
        std::vector<Node> menu = run(3, {}, folder);
        std::optional<Node> adventure = scenedump::shownText(menu, "Adventure");
        EXPECT_TRUE(adventure.has_value()) << "no Adventure button in the menu";
        fs::path script = dir / "adventure.txt";
        std::ofstream(script) << "5 tap " << (adventure ? adventure->x : 0) << " "
                              << (adventure ? adventure->y : 0) << "\n";
        return script;
    }
};

TEST_F(ShellEndsE2E, TheBonusRoundPaysItsBarrelTheResultSellsBrinkleyAndARelaunchShowsItBought) {
    const fs::path script = AQ_BONUS_ROUND_INPUT;
    std::map<std::string, int> at = headerFrames(scenedump::readFile(script.string()));
    for (const char* mark :
         {"The round's barrel holds all its money", "The result screen shows its count-ups finished",
          "Bought", "the bought pet shows", "The pet picker runs"})
        ASSERT_TRUE(at.count(mark)) << "the script's header names no frame for: " << mark;
    const fs::path seed = seeded("bonus");

    std::vector<Node> round = run(at["The round's barrel holds all its money"], script, seed);
    ASSERT_EQ(status, 0) << errors();
    ASSERT_EQ(scenedump::screenClass(round), "BonusRoundGameLayer");
    long barrel = -1;
    bool inBarrel = false;
    for (const Node& n : round) {
        if (n.cls == "Barrel")
            inBarrel = true;
        else if (inBarrel && n.type == "Label") {
            barrel = n.text.empty() ? 0 : std::stol(n.text);
            break;
        }
    }
    ASSERT_GT(barrel, 0) << "shells were tapped into the barrel";

    std::vector<Node> result = run(at["The result screen shows its count-ups finished"], script, seed);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(scenedump::screenClass(result), "BonusResultLayer");
    EXPECT_EQ(valueBeside(result, "Reward"), barrel);
    EXPECT_EQ(valueBeside(result, "New Balance"), e2eseeds::kBonusSeededShells + barrel);
    EXPECT_TRUE(scenedump::shownText(result, "Buy Bonus Pet #1"));
    readSaved([&](GameData* data) {
        EXPECT_EQ(data->getTotalShelles(), e2eseeds::kBonusSeededShells + barrel);
        EXPECT_EQ(data->getGameLastStageInfo(), "BONUS_RESULT|" + std::to_string(barrel) + "|TANK1|0|0");
        EXPECT_EQ(data->getBounsBoundBaseData(), "") << "the round's record is blanked";
    });

    // Buy and yes: the balance pays 20000, Brinkley is hatched and shown, the buy row is gone.
    std::vector<Node> bought = run(at["the bought pet shows"], script, seed);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(scenedump::screenClass(bought), "BonusResultLayer");
    EXPECT_TRUE(showsFrameWith(bought, "pet-brinkley-swimming"));
    EXPECT_FALSE(scenedump::shownText(bought, "Buy Bonus Pet #1"));
    readSaved([&](GameData* data) {
        EXPECT_EQ(data->getTotalShelles(), barrel);
        EXPECT_EQ(data->getHatchedPetConfig(), "Snail|Niko|Itchy|Prego|Zorf|Brinkley");
        EXPECT_EQ(data->getGameLastStageInfo(), "BONUS_RESULT|0|TANK1|1|1");
    });

    // A relaunch before continue comes back to the result with Brinkley bought and nothing to count.
    const fs::path afterBuying = keep("after-buying");
    std::vector<Node> relaunched = run(60, adventureTap(afterBuying), afterBuying);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(scenedump::screenClass(relaunched), "BonusResultLayer");
    EXPECT_TRUE(showsFrameWith(relaunched, "pet-brinkley-swimming"));
    EXPECT_FALSE(scenedump::shownText(relaunched, "Buy Bonus Pet #1"));
    EXPECT_FALSE(scenedump::shownText(relaunched, "Reward")) << "no count-up again";
    readSaved([&](GameData* data) { EXPECT_EQ(data->getTotalShelles(), barrel); });

    // Continue: the pet picker of level 2-1, which offers the bought pet.
    std::vector<Node> picker = run(at["The pet picker runs"] + 30, script, seed);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(scenedump::screenClass(picker), "AdventurePetPickerLayer");
    EXPECT_TRUE(showsFrameWith(picker, "pet-brinkley-swimming"));
    readSaved([&](GameData* data) {
        EXPECT_EQ(data->getGameLastStageInfo(), "PetPicker|TANK2-1");
        EXPECT_EQ(data->getTotalShelles(), barrel);
    });
}

TEST_F(ShellEndsE2E, TheBossTankWithTwoHatchedPetsIsWonByTapsAndItsEggPaysFiveThousand) {
    const fs::path script = AQ_BOSS_TANK_INPUT;
    std::map<std::string, int> at = headerFrames(scenedump::readFile(script.string()));
    for (const char* mark :
         {"The boss is in the tank", "No monster is left and the egg shows", "The hatch screen runs"})
        ASSERT_TRUE(at.count(mark)) << "the script's header names no frame for: " << mark;
    const fs::path seed = seeded("boss");

    std::vector<Node> fight = run(at["The boss is in the tank"], script, seed);
    ASSERT_EQ(status, 0) << errors();
    ASSERT_EQ(scenedump::screenClass(fight), "FinalBossGameLayer");
    std::optional<Node> boss = scenedump::firstOfClass(fight, "MonsterBoss");
    ASSERT_TRUE(boss);
    EXPECT_TRUE(boss->shown);
    for (const char* pet : {"Snail", "Vert"}) {
        std::optional<Node> p = scenedump::firstOfClass(fight, pet);
        ASSERT_TRUE(p) << pet;
        EXPECT_TRUE(p->shown) << pet;
    }
    EXPECT_FALSE(scenedump::firstOfClass(fight, "GubiFish")) << "no fish in the boss tank";

    std::vector<Node> won = run(at["No monster is left and the egg shows"], script, seed);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(scenedump::screenClass(won), "FinalBossGameLayer");
    bool egg = false;
    for (const Node& n : won) {
        egg = egg || (n.shown && n.tag == 108 && n.type.rfind("MenuItem", 0) == 0);
        if (n.cls == "MonsterBoss" || n.cls == "SmallSylv") {
            EXPECT_LT(n.opacity, 255) << n.cls << " still alive at " << n.x << "," << n.y;
        }
    }
    EXPECT_TRUE(egg);
    readSaved([&](GameData* data) {
        EXPECT_EQ(data->getTotalShelles(), e2eseeds::kBossSeededShells);
        EXPECT_EQ(data->getWhichTimesPlayBossTank(), 1);
    });

    // The egg: 5000 shells, the second fight next, and the hatch screen for Presdo (who joins the
    // hatched pets once the egg has broken).
    std::vector<Node> hatch = run(at["The hatch screen runs"] + 300, script, seed);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(scenedump::screenClass(hatch), "HatchPetLayer");
    EXPECT_TRUE(showsFrameWith(hatch, "pet-presdo-swimming"));
    readSaved([&](GameData* data) {
        EXPECT_EQ(data->getTotalShelles(), e2eseeds::kBossSeededShells + 5000);
        EXPECT_EQ(data->getWhichTimesPlayBossTank(), 2);
        EXPECT_EQ(data->getGameLastStageInfo(), "PETHATCH|Presdo");
        EXPECT_EQ(data->getHatchedPetConfig(), "Snail|Vert|Presdo");
        EXPECT_EQ(data->getBossTankPetNameConfig(GameTypeAdventure), "")
            << "the boss tank's record is cleared";
        EXPECT_GT(data->getAdventureGameModuleClearTankUsedTime("FINAL BOSS"), 0);
    });
}

} // namespace
