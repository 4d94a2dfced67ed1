// The sandbox's owned-fish screen through the program, headless, by scripted taps and scene dumps: a
// data folder with three bought fish, one of them kept out of the tank. The top bar's fish item opens
// the screen; a double tap keeps a fish out and back leaves it out of the new tank; show brings it
// back and a typed name renames it; a sale of a fish bought today pays its price into the balance and
// its record goes. Taps go where the program's own dumps show things; each run replays the earlier
// runs' frames (fixed frame step, seed 1).

#include "engine/platform/SettingsStore.h"
#include "game/foundation/GameData.h"
#include "game/foundation/LumoCommonTool.h"
#include "game/sandbox/SandboxFishPurchase.h"
#include "game/tank/records/SandboxFishRecords.h"

#include "ProgramRun.h"
#include "SceneDump.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace scenedump;
using DumpNode = scenedump::Node;

constexpr long kShells = 500;

class OwnedFishPlayE2E : public ::testing::Test, protected programrun::ProgramRun {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("aquarium-owned-fish-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        seed = dir / "seed";
        fs::create_directories(seed);
        engine::SettingsStore::instance().open(seed.string());
        GameData* data = GameData::getInstance();
        data->getTotalShelles();
        data->saveTotalShelles(kShells);
        data->setIsNeedShowVitrualTankGuide(false);
        sandbox::FishPurchase guppy;
        guppy.name = "Alpha";
        guppy.price = 25;
        guppy.needFoodTypes = sandbox::standardFoodTypes(FishGeneralTypeGubi);
        sandbox::FishPurchase carnivore;
        carnivore.name = "Beta";
        carnivore.price = 100;
        carnivore.needFoodTypes = sandbox::standardFoodTypes(FishGeneralTypeCarnivore);
        sandbox::FishPurchase muncher;
        muncher.name = "Gamma";
        muncher.price = 200;
        muncher.needFoodTypes = sandbox::standardFoodTypes(FishGeneralTypeBeetleMuncher);
        records::VTSpecialFishRecord keptOut =
            sandbox::purchasedSpecialFishRecord(muncher, FishGeneralTypeBeetleMuncher);
        keptOut.common.isShown = false;
        data->saveVirtualTankGubiFishesData(
            sandbox::purchasedGuppyRecord(guppy, FishGeneralTypeGubi).write());
        data->saveVirtualTankSpecialFishesConfigData(
            sandbox::purchasedSpecialFishRecord(carnivore, FishGeneralTypeCarnivore).write() + "@" +
            keptOut.write());
        data->flushOnBackgroundOrQuit();
        engine::SettingsStore::instance().openInMemory();
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the program from a copy of the seed for `frames` frames with the script. The dump's nodes.
    std::vector<DumpNode> run(int frames) { return runProgram(frames, dataFrom(seed), writeScript(script)); }
    void tap(int frame, float x, float y) {
        script.push_back(std::to_string(frame) + " tap " + std::to_string(x) + " " + std::to_string(y));
    }

    fs::path seed;
    std::vector<std::string> script;
};

// The node's centre as a tap.
struct Spot {
    float x = 0, y = 0;
};

std::optional<Spot> spotOf(const std::vector<DumpNode>& nodes, const std::string& type,
                           const std::string& text) {
    for (const DumpNode& n : nodes)
        if (n.type == type && n.text == text && n.visible)
            return Spot{n.x, n.y};
    return std::nullopt;
}

// The screen's tiles by screen index (the tile sprite's tag) and its visible hidden marks by cell.
std::map<int, Spot> tilesOf(const std::vector<DumpNode>& nodes) {
    std::map<int, Spot> tiles;
    for (const DumpNode& n : nodes)
        if (n.cls == "VTPFishItemPickerSprite")
            tiles[n.tag] = {n.x, n.y};
    return tiles;
}

std::vector<int> marksOf(const std::vector<DumpNode>& nodes) {
    std::vector<int> cells;
    for (const DumpNode& n : nodes)
        if (n.type == "Label" && n.tag >= 8888 && n.tag < 8888 + 20 && n.visible)
            cells.push_back(n.tag - 8888);
    return cells;
}

TEST_F(OwnedFishPlayE2E, HideShowAndSellThroughTheScreenAndBack) {
    std::vector<DumpNode> nodes = run(3);
    std::optional<Spot> sandboxButton = spotOf(nodes, "Label", "Virtual Tank");
    ASSERT_TRUE(sandboxButton);
    tap(5, sandboxButton->x, sandboxButton->y);
    int frame = 60;
    std::vector<DumpNode> tank; // the sandbox tank's nodes, as the last openScreen found it
    // Opens the screen from the sandbox tank's fish item; the screen's nodes.
    auto openScreen = [&] {
        tank = run(frame);
        EXPECT_TRUE(firstOfClass(tank, "VirtualTankGameLayer")) << "frame " << frame;
        std::optional<Spot> fishItem; // the top bar's second item
        for (const DumpNode& n : tank)
            if (n.type == "MenuItemImage" && n.tag == 1 &&
                n.frame == "VirtualTankTopMenuSubItemBtnNormal.png")
                fishItem = Spot{n.x, n.y};
        EXPECT_TRUE(fishItem);
        tap(frame + 1, fishItem ? fishItem->x : 0, fishItem ? fishItem->y : 0);
        frame += 60;
        std::vector<DumpNode> screen = run(frame);
        EXPECT_TRUE(firstOfClass(screen, "VTPurchasedFishesConfigLayer")) << "frame " << frame;
        return screen;
    };
    auto press = [&](const std::vector<DumpNode>& screen, const std::string& button) {
        std::optional<Spot> spot = spotOf(screen, "MenuItemSprite", button);
        ASSERT_TRUE(spot) << button;
        tap(++frame, spot->x, spot->y);
        frame += 10;
    };

    nodes = openScreen();
    ASSERT_EQ(status, 0) << errors();
    std::map<int, Spot> tiles = tilesOf(nodes);
    ASSERT_EQ(tiles.size(), 3u) << "the guppy, the beetle muncher and the carnivore";
    EXPECT_TRUE(firstOfClass(tank, "CarnivoreFish"));
    EXPECT_FALSE(firstOfClass(tank, "BeetleMuncherFish")) << "kept out of the tank";
    // The tank saved before the screen opened: the fish kept out come first in their text.
    EXPECT_EQ(marksOf(nodes), std::vector<int>{1}) << "the beetle muncher is kept out";
    EXPECT_TRUE(firstOfClass(nodes, "SpriteWithHue")) << "animated pictures";

    // A double tap on the carnivore (6 frames, 0.1 s apart), then back.
    tap(frame + 1, tiles[2].x, tiles[2].y);
    tap(frame + 7, tiles[2].x, tiles[2].y);
    frame += 20;
    nodes = run(frame);
    EXPECT_EQ(marksOf(nodes), (std::vector<int>{1, 2}));
    press(nodes, "Back to Tank");
    frame += 50;

    nodes = openScreen();
    EXPECT_EQ(marksOf(nodes), (std::vector<int>{1, 2})) << "the carnivore was written kept out";
    EXPECT_FALSE(firstOfClass(tank, "CarnivoreFish")) << "gone from the tank";
    tap(frame + 1, tiles[2].x, tiles[2].y);
    frame += 20;
    nodes = run(frame);
    EXPECT_TRUE(spotOf(nodes, "Label", "Beta")) << "its details";
    press(nodes, "Show");
    nodes = run(frame);
    EXPECT_EQ(marksOf(nodes), std::vector<int>{1});
    // Rename it: the naming dialog's field takes the typed name, sure hands it over.
    press(nodes, "Rename");
    nodes = run(frame);
    std::optional<DumpNode> field;
    for (const DumpNode& n : nodes)
        if (n.type == "TextField" && n.shown)
            field = n;
    ASSERT_TRUE(field) << "the naming dialog";
    tap(++frame, field->x, field->y);
    script.push_back(std::to_string(frame + 2) + " text Bubbles");
    frame += 5;
    press(nodes, "Sure");
    nodes = run(frame);
    EXPECT_FALSE(firstOfClass(nodes, "VTFishNameInputLayer"));
    EXPECT_TRUE(spotOf(nodes, "Label", "Bubbles")) << "the new name at once";
    press(nodes, "Back to Tank");
    frame += 50;

    // Sell the guppy, bought today for 25.
    nodes = openScreen();
    EXPECT_EQ(marksOf(nodes), std::vector<int>{1}) << "the carnivore is back in the tank";
    EXPECT_TRUE(firstOfClass(tank, "CarnivoreFish")) << "it swims again";
    tap(frame + 1, tiles[0].x, tiles[0].y);
    frame += 20;
    nodes = run(frame);
    EXPECT_TRUE(spotOf(nodes, "Label", "25 shells")) << "its resale value";
    press(nodes, "Sell");
    nodes = run(frame);
    ASSERT_TRUE(firstOfClass(nodes, "SmallInfoDialogLayer"));
    press(nodes, "Sure");
    nodes = run(frame);
    EXPECT_FALSE(firstOfClass(nodes, "SmallInfoDialogLayer"));
    press(nodes, "Back to Tank");
    frame += 50;
    nodes = run(frame);
    ASSERT_EQ(status, 0) << errors();
    ASSERT_TRUE(firstOfClass(nodes, "VirtualTankGameLayer"));
    EXPECT_TRUE(spotOf(nodes, "Label", std::to_string(kShells + 25))) << "the top bar's balance";

    engine::SettingsStore::instance().open((dir / "data").string());
    GameData* data = GameData::getInstance();
    EXPECT_EQ(data->getTotalShelles(), kShells + 25);
    EXPECT_EQ(data->getVirtualTankGubiFishesConfig(), "") << "the guppy's record is gone";
    const std::string specials = data->getVirtualTankSpecialFishesConfigData();
    engine::SettingsStore::instance().openInMemory();
    const auto saved = records::readVTFishText<records::VTSpecialFishRecord>(specials);
    ASSERT_EQ(saved.size(), 2u) << specials;
    ASSERT_TRUE(saved[0].record && saved[1].record) << specials;
    EXPECT_EQ(saved[0].record->common.name, "Gamma");
    EXPECT_FALSE(saved[0].record->common.isShown) << "the beetle muncher is still kept out, first";
    EXPECT_EQ(saved[1].record->common.name, "Bubbles") << "renamed";
    EXPECT_TRUE(saved[1].record->common.isShown) << "the carnivore is in the tank again";
}

} // namespace
