// The feeding, floor and guardian pets through the program, headless, by scripted touches and scene
// dumps: level 1-5 resumed with Zorf, Meryl, Prego, Nimbus, Blip and Wadsworth picked. The runs are
// deterministic (fixed frame step, seed 1), so each later run replays the earlier ones' frames.

#include "AdventureRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace scenedump;
using DumpNode = scenedump::Node;

// Each guppy's fish sprite: the node that follows the guppy in the dump.
std::vector<DumpNode> guppySprites(const std::vector<DumpNode>& nodes) {
    std::vector<DumpNode> sprites;
    for (size_t i = 0; i + 1 < nodes.size(); ++i)
        if (nodes[i].cls == "GubiFish")
            sprites.push_back(nodes[i + 1]);
    return sprites;
}

int countFrames(const std::vector<DumpNode>& nodes, const std::string& part) {
    return int(std::count_if(nodes.begin(), nodes.end(), [&](const DumpNode& n) {
        return n.visible && n.frame.find(part) != std::string::npos;
    }));
}

constexpr const char* kPets = "Zorf|Meryl|Prego|Nimbus|Blip|Wadsworth";

class FeederPetsE2E : public ::testing::Test, protected adventurerun::AdventureRun {
  protected:
    void SetUp() override { makeWorkFolder("aquarium-feeders"); }
    void TearDown() override { fs::remove_all(dir); }
};

// Level 1-5 resumed from the menu with the pets picked; a pellet tapped at (400, 300) every 2.5 s keeps
// the guppies fed. From frame 4720, while the level's first visit lasts, taps sweep a grid over the
// water every frame until both monsters are dead.
std::vector<std::string> levelScript(const std::string& resume) {
    std::vector<std::string> script{resume};
    for (int f = 60; f < 4700; f += 150)
        script.push_back(std::to_string(f) + " tap 400 300");
    std::vector<std::pair<int, int>> grid;
    for (int y = 60; y <= 360; y += 60)
        for (int x = 50; x < 800; x += 70)
            grid.emplace_back(x, y);
    for (int f = 4720, i = 0; f < 6150; ++f, i += 7) {
        auto [x, y] = grid[size_t(i) % grid.size()];
        script.push_back(std::to_string(f) + " tap " + std::to_string(x) + " " + std::to_string(y));
    }
    return script;
}

struct Counters {
    int zorf = -1, meryl = -1, prego = -1;
    bool sonarSent = false;
};

int lastField(const std::string& record) {
    size_t bar = record.rfind('|');
    return bar == std::string::npos ? -1 : std::atoi(record.c_str() + bar + 1);
}

Counters countersIn(const fs::path& folder) {
    engine::SettingsStore::instance().open(folder.string());
    GameData* data = GameData::getInstance();
    Counters c;
    c.zorf = lastField(data->getPetZorfConfig(GameTypeAdventure));
    c.meryl = lastField(data->getPetMerylConfig(GameTypeAdventure));
    c.prego = lastField(data->getPetPregoConfig(GameTypeAdventure));
    c.sonarSent = lastField(data->getPetBlipConfig(GameTypeAdventure)) == 1;
    engine::SettingsStore::instance().openInMemory();
    return c;
}

// The first 33 s of the level: the sonar reveals the bar, Zorf spits a medium pellet (a tap drops a
// small one), Prego's child is born beside it, Meryl's song makes the grown guppies drop coins and
// Nimbus throws falling coins back up.
TEST_F(FeederPetsE2E, TheyFeedRevealSingGiveBirthAndThrowCoinsUp) {
    fs::path plain = seededFolder("TANK1-5", kPets, "Zorf|Meryl|Prego|Nimbus|Wadsworth");
    fs::path control = dir / "control";
    fs::remove_all(control);
    fs::rename(plain, control);
    std::vector<DumpNode> withoutBlip = run(350, levelScript(resumeTap(control)), control);
    ASSERT_EQ(status, 0) << errors();

    fs::path seed = seededFolder("TANK1-5", kPets, kPets);
    std::vector<std::string> script = levelScript(resumeTap(seed));
    std::vector<DumpNode> nodes = run(350, script, seed);
    ASSERT_EQ(status, 0) << errors();
    for (const char* pet : {"Zorf", "Meryl", "Prego", "Nimbus", "Blip", "Wadsworth"})
        EXPECT_TRUE(firstOfClass(nodes, pet)) << pet << " in the dump";
    EXPECT_GT(countFrames(nodes, "menu_item_normal_bg"), countFrames(withoutBlip, "menu_item_normal_bg"))
        << "the sonar revealed the bar";

    nodes = run(700, script, seed);
    EXPECT_GE(countFrames(nodes, "medium-food"), 1) << "Zorf's pellets; the taps drop small ones";
    EXPECT_EQ(countFrames(withoutBlip, "medium-food"), 0) << "none before Zorf's tenth second";

    std::vector<DumpNode> beforeBirth = run(1800, script, seed);
    nodes = run(1880, script, seed);
    std::optional<DumpNode> prego = firstOfClass(nodes, "Prego");
    ASSERT_TRUE(prego);
    std::vector<DumpNode> guppies = guppySprites(nodes);
    ASSERT_EQ(guppies.size(), guppySprites(beforeBirth).size() + 1) << "Prego's child";
    bool besidePrego = std::any_of(guppies.begin(), guppies.end(), [&](const DumpNode& g) {
        return std::abs(g.x - prego->x) < 60 && std::abs(g.y - prego->y) < 60;
    });
    EXPECT_TRUE(besidePrego);
    EXPECT_EQ(countFrames(nodes, "music-note"), 1) << "Meryl sings";
    size_t coinsAtSong = allOfClass(nodes, "Coin").size();

    std::vector<DumpNode> later = run(1920, script, seed);
    EXPECT_GE(allOfClass(run(2000, script, seed), "Coin").size(), coinsAtSong + 3)
        << "three coins a grown guppy";
    bool thrownUp = false;
    for (const DumpNode& a : allOfClass(nodes, "Coin"))
        for (const DumpNode& b : allOfClass(later, "Coin"))
            thrownUp = thrownUp || (a.x == b.x && b.y > a.y + 20);
    EXPECT_TRUE(thrownUp) << "a coin rose: Nimbus threw it";
}

// The level's first visit: both monsters show their blood bars and every guppy hides in Wadsworth;
// once the monsters are dead the guppies are out again. The last frame saves the tank; a new run
// continues it, and the pets' counters go on from the saved ones.
TEST_F(FeederPetsE2E, AVisitHidesTheGuppiesInWadsworthAndTheSavedTankGoesOn) {
    fs::path seed = seededFolder("TANK1-5", kPets, kPets);
    std::vector<std::string> script = levelScript(resumeTap(seed));
    std::vector<DumpNode> nodes = run(4900, script, seed);
    ASSERT_EQ(status, 0) << errors();
    ASSERT_TRUE(firstOfClass(nodes, "Sylvester"));
    EXPECT_EQ(countFrames(nodes, "progressbar.png"), 2) << "a blood bar on each monster";
    std::vector<DumpNode> guppies = allOfClass(nodes, "GubiFish");
    ASSERT_FALSE(guppies.empty());
    for (const DumpNode& g : guppies)
        EXPECT_FALSE(g.visible) << "in Wadsworth's mouth";

    nodes = run(6600, script, seed);
    ASSERT_EQ(status, 0);
    EXPECT_FALSE(firstOfClass(nodes, "Sylvester"));
    EXPECT_FALSE(firstOfClass(nodes, "Balrog"));
    guppies = allOfClass(nodes, "GubiFish");
    ASSERT_FALSE(guppies.empty());
    for (const DumpNode& g : guppies)
        EXPECT_TRUE(g.visible) << "let out";
    fs::path saved = dir / "saved";
    fs::remove_all(saved);
    fs::copy(dir / "data", saved, fs::copy_options::recursive);
    Counters before = countersIn(saved);
    EXPECT_TRUE(before.sonarSent);
    EXPECT_GT(before.meryl, 60);

    nodes = run(670, continueScript(saved), saved);
    ASSERT_EQ(status, 0);
    EXPECT_GE(allOfClass(nodes, "GubiFish").size(), guppies.size()) << "every guppy came back";
    Counters after = countersIn(dir / "data");
    for (auto [name, was, now] :
         {std::tuple{"Zorf", before.zorf, after.zorf}, std::tuple{"Meryl", before.meryl, after.meryl},
          std::tuple{"Prego", before.prego, after.prego}}) {
        EXPECT_GE(now, was + 8) << name << ": ten seconds on from the saved count";
        EXPECT_LE(now, was + 11) << name;
    }
    EXPECT_TRUE(after.sonarSent);
}

} // namespace
