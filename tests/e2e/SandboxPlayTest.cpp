// The sandbox tank through the program, headless, by scripted taps and scene dumps. From a fresh data
// folder: the main menu's sandbox button, the welcome dialog and its OK (the buy-fish hint shows), taps
// that drop free pellets, a feed with no fish that does nothing, the pet picker and back, and back to
// the main menu (the welcome dialog shows again on the way until the store has been opened). From a folder
// holding a named guppy that eats guppies: its name in the tank, and feed adding one feeder guppy, then
// nothing. Taps go where the program's own dumps show things; each run replays the earlier runs' frames
// (fixed frame step, seed 1).

#include "engine/platform/SettingsStore.h"
#include "game/foundation/GameData.h"
#include "game/tank/records/SandboxFishRecords.h"

#include "ProgramRun.h"
#include "SceneDump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace scenedump;
using DumpNode = scenedump::Node;

// The top bar's items by their tag.
enum Item { kStore, kFish, kPets, kTank, kFeed, kBack };

class SandboxPlayE2E : public ::testing::Test, protected programrun::ProgramRun {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("aquarium-sandbox-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the program for `frames` frames with the script so far, from a copy of `seed` (none: a fresh
    // data folder). The dump's nodes.
    std::vector<DumpNode> run(int frames) { return runProgram(frames, dataFrom(seed), writeScript(script)); }
    void tap(int frame, float x, float y) {
        script.push_back(std::to_string(frame) + " tap " + std::to_string(x) + " " + std::to_string(y));
    }
    void tapOn(int frame, const std::optional<DumpNode>& node) {
        ASSERT_TRUE(node) << "nothing to tap at frame " << frame;
        tap(frame, node->x, node->y);
    }
    // The top bar's item button.
    static std::optional<DumpNode> item(const std::vector<DumpNode>& nodes, Item which) {
        for (const DumpNode& n : nodes)
            if (n.type == "MenuItemImage" && n.tag == which && n.shown &&
                n.frame == "VirtualTankTopMenuSubItemBtnNormal.png")
                return n;
        return std::nullopt;
    }
    static std::optional<DumpNode> framed(const std::vector<DumpNode>& nodes, const std::string& frame) {
        for (const DumpNode& n : nodes)
            if (n.frame == frame && n.shown)
                return n;
        return std::nullopt;
    }
    static size_t countOf(const std::vector<DumpNode>& nodes, const std::string& cls) {
        return size_t(
            std::count_if(nodes.begin(), nodes.end(), [&](const DumpNode& n) { return n.cls == cls; }));
    }
    // The sandbox button of the menu's first frames, tapped at frame 5.
    void enterSandbox() {
        std::vector<DumpNode> menu = run(3);
        ASSERT_EQ(status, 0) << errors();
        tapOn(5, shownText(menu, "Virtual Tank"));
    }

    fs::path seed;
    std::vector<std::string> script;
};

TEST_F(SandboxPlayE2E, AFreshTankWelcomesFeedsFreeAndReachesThePetPickerAndTheMenu) {
    enterSandbox();
    std::vector<DumpNode> nodes = run(50);
    ASSERT_EQ(status, 0) << errors();
    EXPECT_EQ(screenClass(nodes), "VirtualTankGameLayer");
    ASSERT_TRUE(firstOfClass(nodes, "VTTopMenuPanel"));
    ASSERT_TRUE(firstOfClass(nodes, "VirtualTankWelcomeDialogLayer"));
    EXPECT_FALSE(framed(nodes, "ClickHereToByFishTipEn.png"));
    EXPECT_TRUE(shownText(nodes, "200")) << "the top bar's shell balance";

    tap(51, 300, 250); // the dialog takes it
    tapOn(52, framed(nodes, "okBtnNormal.png"));
    nodes = run(60);
    EXPECT_FALSE(firstOfClass(nodes, "VirtualTankWelcomeDialogLayer"));
    EXPECT_TRUE(framed(nodes, "ClickHereToByFishTipEn.png")) << "the buy-fish hint";
    EXPECT_EQ(countOf(nodes, "FishFood"), 0u);

    tap(61, 300, 250);
    tap(62, 500, 250);
    nodes = run(70);
    EXPECT_EQ(countOf(nodes, "FishFood"), 2u) << "two free pellets";
    EXPECT_TRUE(shownText(nodes, "200")) << "the balance is unchanged";

    tapOn(71, item(nodes, kFeed));
    nodes = run(90);
    EXPECT_FALSE(firstOfClass(nodes, "VTMultiFoodPickerPanel"));
    EXPECT_EQ(countOf(nodes, "GubiFish"), 0u) << "no fish: feed does nothing";

    tapOn(91, item(nodes, kPets));
    nodes = run(150);
    EXPECT_EQ(screenClass(nodes), "VirtualTankPetPickerLayer");
    std::optional<DumpNode> back;
    for (const DumpNode& n : nodes)
        if (n.type == "MenuItemSprite" && n.text == "Back to Tank" && n.shown)
            back = n;
    tapOn(151, back);
    nodes = run(210);
    EXPECT_EQ(screenClass(nodes), "VirtualTankGameLayer");
    ASSERT_TRUE(firstOfClass(nodes, "VirtualTankWelcomeDialogLayer")) << "until the store is opened";
    tapOn(212, framed(nodes, "okBtnNormal.png"));
    tapOn(213, item(nodes, kBack));
    nodes = run(270);
    ASSERT_EQ(status, 0) << errors();
    EXPECT_EQ(screenClass(nodes), "MainMenuLayer");
}

TEST_F(SandboxPlayE2E, ANamedGuppyThatEatsGuppiesShowsItsNameAndFeedAddsOneFeederGuppy) {
    seed = dir / "seed";
    fs::create_directories(seed);
    engine::SettingsStore::instance().open(seed.string());
    GameData* data = GameData::getInstance();
    data->setIsNeedShowVitrualTankGuide(false);
    records::VTGuppyRecord nemo;
    nemo.common.fishCategory = FishCategoryPlain;
    nemo.common.name = "Nemo";
    nemo.common.purchaseDate = "2026-12-01";
    nemo.common.needFoodTypes = {VTFishNeedFoodTypeGuppies};
    nemo.position = engine::Vec2(300, 200);
    nemo.isNeedFood = false;
    nemo.remainSecondForMonitorFishState = 100; // not hungry during the run
    data->saveVirtualTankGubiFishesData(nemo.write());
    data->flushOnBackgroundOrQuit();
    engine::SettingsStore::instance().openInMemory();

    enterSandbox();
    std::vector<DumpNode> nodes = run(60);
    ASSERT_EQ(status, 0) << errors();
    EXPECT_EQ(screenClass(nodes), "VirtualTankGameLayer");
    EXPECT_TRUE(shownText(nodes, "Nemo")) << "its name";
    EXPECT_EQ(countOf(nodes, "GubiFish"), 1u);

    tapOn(61, item(nodes, kFeed));
    nodes = run(120);
    EXPECT_FALSE(firstOfClass(nodes, "VTMultiFoodPickerPanel")) << "one kind: fed at once";
    EXPECT_EQ(countOf(nodes, "GubiFish"), 2u) << "one feeder guppy";
    tapOn(121, item(nodes, kFeed));
    nodes = run(180);
    ASSERT_EQ(status, 0) << errors();
    EXPECT_EQ(countOf(nodes, "GubiFish"), 2u) << "the one that eats guppies has its one";
}

} // namespace
