// The fish bought beside the guppies, through the program, headless, by scripted touches and scene
// dumps: a carnivore bought in level 1-3 eats a small guppy and its diamond is collected by a tap; a
// cruncher bought in level 3-1 lets out a golden beetle that a tap collects; level 4-1 begins with one
// breeder. The first two resume a tank written into a fresh data folder by the game's own record
// writers (a few small guppies, the money and the bar the level shows by then); touches go where the
// program's own dumps show things. The runs are deterministic (fixed frame step, seed 1), so each
// later run replays the earlier ones' frames.

#include "AdventureRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace scenedump;
using DumpNode = scenedump::Node;
using adventurerun::SeededTank;

records::GuppyRecord smallGuppy(float x, float y) {
    records::GuppyRecord g;
    g.position = {x, y};
    g.fishType = 0;                         // small
    g.remainSecondForMonitorFishState = 60; // fed a while ago: no hunger within the runs
    return g;
}

class OtherFishPlayE2E : public ::testing::Test, protected adventurerun::AdventureRun {
  protected:
    void SetUp() override { makeWorkFolder("aquarium-other-fish"); }
    void TearDown() override { fs::remove_all(dir); }
};

// Coins of the kind (their frame names it) in the water.
std::vector<DumpNode> coinsNamed(const std::vector<DumpNode>& nodes, const std::string& kind) {
    std::vector<DumpNode> out;
    for (const DumpNode& n : allOfClass(nodes, "Coin"))
        if (n.visible && n.frame.find(kind) != std::string::npos)
            out.push_back(n);
    return out;
}

// Living guppies in the water (the bar's guppy item sits above y 360).
int guppiesIn(const std::vector<DumpNode>& nodes) {
    int n = 0;
    for (const DumpNode& node : nodes)
        n += node.frame.find("gubiFish") != std::string::npos && node.y < 360 &&
             node.frame.find("dead") == std::string::npos;
    return n;
}

// A level-1-3 or level-3-1 tank resumed with four small guppies and the bar showing the guppy, the
// food and the one fish item.
SeededTank tankWithFishItem(const char* stage, int money, const char* item, int price) {
    SeededTank tank;
    tank.stage = stage;
    tank.money = money;
    for (int i = 0; i < 4; ++i)
        tank.guppies.push_back(smallGuppy(200.0f + 100 * i, 150.0f + 20 * i));
    tank.bar.guppyItemShown = true;
    tank.bar.foodItemsShown = true;
    tank.bar.foodType = 1;
    tank.bar.foodCountLevel = 1;
    tank.bar.firstItem = {item, true, price};
    tank.bar.eggForm = records::TopMenuRecord::EggForm::Egg;
    tank.base.levelMarker2 = true; // the large-guppy reveal is behind it
    return tank;
}

// When the fish item is tapped, well after the continue dialog has gone.
constexpr int kBuyFrame = 200;

// The bar's fish item (its menu tag: 103 the carnivore, 105 the cruncher), as the dump shows it.
std::optional<DumpNode> fishItem(const std::vector<DumpNode>& nodes, int tag) {
    for (const DumpNode& n : nodes)
        if (n.type == "MenuItemImage" && n.tag == tag && n.visible)
            return n;
    return std::nullopt;
}

// Level 1-3 with 1100: the carnivore is bought at once; it hunts when it needs food (16 s on) and eats
// one of the small guppies (nothing else takes them: monsters come after 75 s, the guppies are fed for
// 60 s); its second diamond, dropped after the meal, is tapped before Snail on the floor reaches it.
TEST_F(OtherFishPlayE2E, ABoughtCarnivoreEatsASmallGuppyAndItsDiamondIsTapped) {
    fs::path seed = seededFolder(tankWithFishItem("TANK1-3", 1100, "carnivoreFish", 1000));
    std::vector<std::string> script = continueScript(seed);
    std::vector<DumpNode> nodes = run(kBuyFrame - 10, script, seed);
    ASSERT_EQ(status, 0) << errors();
    std::optional<DumpNode> item = fishItem(nodes, 103);
    ASSERT_TRUE(item);
    EXPECT_EQ(moneyOf(nodes), 1100);
    EXPECT_EQ(guppiesIn(nodes), 4);
    EXPECT_TRUE(allOfClass(nodes, "CarnivoreFish").empty());
    script.push_back(at(kBuyFrame, "tap", item->x, item->y));

    nodes = run(1200, script, seed);
    ASSERT_EQ(allOfClass(nodes, "CarnivoreFish").size(), 1u) << "bought";
    EXPECT_EQ(guppiesIn(nodes), 4) << "not hungry yet";

    constexpr int kDiamondFrame = 1480;
    nodes = run(kDiamondFrame, script, seed);
    EXPECT_EQ(guppiesIn(nodes), 3) << "one small guppy eaten";
    ASSERT_EQ(allOfClass(nodes, "CarnivoreFish").size(), 1u);
    std::vector<DumpNode> diamonds = coinsNamed(nodes, "diamond");
    ASSERT_EQ(diamonds.size(), 1u);
    const int before = moneyOf(nodes);

    std::vector<DumpNode> untouched = run(kDiamondFrame + 60, script, seed);
    script.push_back(at(kDiamondFrame + 1, "tap", diamonds[0].x, diamonds[0].y));
    std::vector<DumpNode> tapped = run(kDiamondFrame + 60, script, seed);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(coinsNamed(untouched, "diamond").size(), 1u) << "still falling";
    EXPECT_EQ(moneyOf(untouched), before);
    EXPECT_TRUE(coinsNamed(tapped, "diamond").empty());
    EXPECT_EQ(moneyOf(tapped), before + 200);
}

// Level 3-1 with 800: the cruncher bought sinks to the floor and lets out a golden beetle on its tenth
// tick; the beetle rises, and a tap collects it.
TEST_F(OtherFishPlayE2E, ABoughtCruncherLetsOutAGoldenBeetleThatATapCollects) {
    fs::path seed = seededFolder(tankWithFishItem("TANK3-1", 800, "GuppyCruncherFish", 750));
    std::vector<std::string> script = continueScript(seed);
    std::vector<DumpNode> nodes = run(kBuyFrame - 10, script, seed);
    ASSERT_EQ(status, 0) << errors();
    std::optional<DumpNode> item = fishItem(nodes, 105);
    ASSERT_TRUE(item);
    EXPECT_TRUE(allOfClass(nodes, "GuppyCruncherFish").empty());
    EXPECT_EQ(moneyOf(nodes), 800);
    script.push_back(at(kBuyFrame, "tap", item->x, item->y));

    nodes = run(700, script, seed);
    std::vector<DumpNode> crunchers = allOfClass(nodes, "GuppyCruncherFish");
    ASSERT_EQ(crunchers.size(), 1u);
    EXPECT_EQ(crunchers[0].y, 50) << "on the floor";
    EXPECT_EQ(moneyOf(nodes), 50);
    EXPECT_TRUE(coinsNamed(nodes, "Beetle").empty()) << "not before the tenth tick";

    constexpr int kBeetleFrame = 900;
    nodes = run(kBeetleFrame, script, seed);
    std::vector<DumpNode> beetles = coinsNamed(nodes, "golden-Beetle");
    ASSERT_EQ(beetles.size(), 1u);
    EXPECT_GT(beetles[0].y, 100) << "rising";

    std::vector<DumpNode> untouched = run(kBeetleFrame + 60, script, seed);
    script.push_back(at(kBeetleFrame + 1, "tap", beetles[0].x, beetles[0].y));
    std::vector<DumpNode> tapped = run(kBeetleFrame + 60, script, seed);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(coinsNamed(untouched, "golden-Beetle").size(), 1u);
    EXPECT_EQ(moneyOf(untouched), 50);
    EXPECT_TRUE(coinsNamed(tapped, "golden-Beetle").empty());
    EXPECT_EQ(moneyOf(tapped), 50 + 150);
}

// Level 4-1 from the menu with no saved tank: one breeder, no guppy.
TEST_F(OtherFishPlayE2E, LevelFourOneBeginsWithOneBreeder) {
    SeededTank tank;
    tank.stage = "TANK4-1";
    fs::path seed = seededFolder(tank);
    std::vector<DumpNode> nodes = run(120, {resumeTap(seed)}, seed);
    ASSERT_EQ(status, 0) << errors();
    ASSERT_TRUE(firstOfClass(nodes, "Tank41GameLayer"));
    EXPECT_EQ(allOfClass(nodes, "BreederFish").size(), 1u);
    EXPECT_TRUE(allOfClass(nodes, "GubiFish").empty());
    EXPECT_FALSE(firstOfClass(nodes, "ContinueGameOrNotDialogLayer"));
}

} // namespace
