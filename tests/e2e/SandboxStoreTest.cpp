// The sandbox store through the program, headless, by scripted taps, typing and scene dumps, on a data
// folder kept from run to run: the first shelf of day 0, the same shelf after back and a reopening the
// same day, a new shelf on the next day (--date), a guppy bought and named by typing that then swims in
// the tank with its name, the refusals of a price beyond the balance and of a bad name, and the names
// box of the set-up screen, which hides the name.

#include "engine/platform/SettingsStore.h"
#include "game/foundation/GameData.h"
#include "game/tank/records/SandboxFishRecords.h"

#include "ProgramRun.h"
#include "SceneDump.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

using DumpNode = scenedump::Node;

bool hasClass(const std::vector<DumpNode>& nodes, const std::string& cls) {
    for (const DumpNode& n : nodes)
        if (n.cls == cls)
            return true;
    return false;
}

bool hasText(const std::vector<DumpNode>& nodes, const std::string& text) {
    for (const DumpNode& n : nodes)
        if (n.visible && n.text == text)
            return true;
    return false;
}

// The store's slots where the default phone layout puts them: frame centres, and the height of their
// price label (the shell icon's).
struct SlotPlace {
    const char* name;
    float x, y, priceY;
};
constexpr SlotPlace kSlots[] = {{"A", 73, 403, 336},  {"B", 73, 268, 204},       {"upgrade", 73, 137, 72},
                                {"C", 295, 365, 299}, {"D", 425, 365, 299},      {"E", 570, 365, 299},
                                {"F", 708, 365, 299}, {"backdrop", 680, 101, 44}};

// Each slot's price label text.
std::map<std::string, std::string> pricesOf(const std::vector<DumpNode>& nodes) {
    std::map<std::string, std::string> prices;
    for (const DumpNode& n : nodes) {
        if (n.type != "Label" || !n.visible || n.text.empty())
            continue;
        for (const SlotPlace& s : kSlots)
            if (std::abs(n.y - s.priceY) < 1 && n.x > s.x - 80 && n.x < s.x + 95)
                prices[s.name] = n.text;
    }
    return prices;
}

// The offer's animation in each slot (the frame name without its number).
std::map<std::string, std::string> offersOf(const std::vector<DumpNode>& nodes) {
    std::map<std::string, std::string> offers;
    static const std::regex numbered("-[0-9]+\\.png$");
    for (const DumpNode& n : nodes) {
        if (!n.visible || n.frame.empty() || n.frame.rfind("VTStore", 0) == 0 ||
            n.frame.rfind("images/", 0) == 0 || n.frame.find("shell") != std::string::npos ||
            n.frame.find("backdropSlot") != std::string::npos)
            continue;
        for (const SlotPlace& s : kSlots)
            if (std::abs(n.y - s.y) < 2 && n.x >= s.x - 1 && n.x <= s.x + 36)
                offers[s.name] = std::regex_replace(n.frame, numbered, "");
    }
    return offers;
}

class SandboxStoreE2E : public ::testing::Test, protected programrun::ProgramRun {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("aquarium-store-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the program on the kept data folder, on the day given, for `frames` frames.
    std::vector<DumpNode> run(int frames, const std::string& date, const std::vector<std::string>& script) {
        return runProgram(frames, dir / "data", writeScript(script), date);
    }
    // Reads saved values of the kept data folder.
    template <class F> auto saved(F read) {
        engine::SettingsStore::instance().open((dir / "data").string());
        auto value = read(GameData::getInstance());
        engine::SettingsStore::instance().openInMemory();
        return value;
    }
    static std::string tap(int frame, float x, float y) {
        return std::to_string(frame) + " tap " + std::to_string(x) + " " + std::to_string(y);
    }

    // The main menu's sandbox button, the top bar's store and tank items, the welcome dialog's OK, the
    // store's back and buy, the naming dialog's field and "sure".
    static constexpr float kSandboxX = 625, kSandboxY = 150;
    static constexpr float kStoreItemX = 123, kTankItemX = 399, kItemY = 422;
    static constexpr float kWelcomeOkX = 400, kWelcomeOkY = 115;
    static constexpr float kBackX = 60, kBuyX = 170, kButtonY = 30;
    static constexpr float kFieldX = 400, kFieldY = 364, kSureX = 302, kSureY = 250;
};

TEST_F(SandboxStoreE2E, TheShelfHoldsForTheDayAndTheNextDayBringsANewOne) {
    // Day 0, from a fresh folder: the sandbox, its welcome dialog's OK, the store item.
    std::vector<DumpNode> first =
        run(140, "2026-12-31",
            {tap(5, kSandboxX, kSandboxY), tap(60, kWelcomeOkX, kWelcomeOkY), tap(80, kStoreItemX, kItemY)});
    ASSERT_EQ(status, 0) << errors();
    ASSERT_TRUE(hasClass(first, "VirtualTankStoreLayer"));
    std::map<std::string, std::string> prices = pricesOf(first);
    ASSERT_EQ(prices.size(), 8u);
    EXPECT_EQ(prices["A"], "25");
    EXPECT_EQ(prices["B"], "100");
    EXPECT_EQ(prices["upgrade"], "20000");
    EXPECT_EQ(prices["backdrop"], "15000");
    EXPECT_EQ(prices["F"], "30000");
    const std::map<std::string, std::string> offers = offersOf(first);
    EXPECT_GE(offers.size(), 6u);

    // The same day: no welcome dialog now; the store, back to the tank, the store again.
    std::vector<DumpNode> tank = run(40, "2026-12-31", {tap(5, kSandboxX, kSandboxY)});
    ASSERT_TRUE(hasClass(tank, "VirtualTankGameLayer"));
    EXPECT_FALSE(hasClass(tank, "VirtualTankWelcomeDialogLayer"));
    std::vector<DumpNode> again = run(160, "2026-12-31",
                                      {tap(5, kSandboxX, kSandboxY), tap(40, kStoreItemX, kItemY),
                                       tap(80, kBackX, kButtonY), tap(110, kStoreItemX, kItemY)});
    ASSERT_TRUE(hasClass(again, "VirtualTankStoreLayer"));
    EXPECT_EQ(pricesOf(again), prices);
    EXPECT_EQ(offersOf(again), offers);

    // The next day: a new shelf, slot F at day 1's price.
    std::vector<DumpNode> next =
        run(100, "2027-01-01", {tap(5, kSandboxX, kSandboxY), tap(40, kStoreItemX, kItemY)});
    ASSERT_TRUE(hasClass(next, "VirtualTankStoreLayer"));
    EXPECT_EQ(pricesOf(next)["F"], "25000");
    EXPECT_EQ(pricesOf(next)["A"], "25");
    const std::string record = saved([](GameData* d) { return d->getVirtualTankStoreConfig(); });
    EXPECT_EQ(record.rfind("2027-01-01|", 0), 0u) << record;
    EXPECT_EQ(saved([](GameData* d) { return d->getFirstTimeShowVTStoreDateString(); }), "2026-12-31");
}

TEST_F(SandboxStoreE2E, AGuppyIsBoughtAndNamedByTypingAndTheStoreRefusesWhatItMust) {
    const std::string day = "2026-12-31";
    std::vector<DumpNode> bought =
        run(200, day,
            {tap(5, kSandboxX, kSandboxY), tap(60, kWelcomeOkX, kWelcomeOkY), tap(80, kStoreItemX, kItemY),
             tap(120, 73, 403), tap(130, kBuyX, kButtonY), tap(140, kFieldX, kFieldY), "150 text  Fin 42 ",
             tap(160, kSureX, kSureY)});
    ASSERT_EQ(status, 0) << errors();
    EXPECT_EQ(pricesOf(bought)["A"], "Sold");
    EXPECT_TRUE(hasText(bought, "175")) << "the balance drops by 25 from 200";
    EXPECT_FALSE(hasClass(bought, "VTFishNameInputLayer"));
    const std::string guppies = saved([](GameData* d) { return d->getVirtualTankGubiFishesConfig(); });
    std::vector<records::VTSavedFish<records::VTGuppyRecord>> fish =
        records::readVTFishText<records::VTGuppyRecord>(guppies);
    ASSERT_EQ(fish.size(), 1u) << guppies;
    ASSERT_TRUE(fish[0].record);
    EXPECT_EQ(fish[0].record->common.name, "Fin 42");
    EXPECT_EQ(fish[0].record->common.price, 25);

    // Back in the tank: the guppy swims with its name.
    std::vector<DumpNode> tank = run(40, day, {tap(5, kSandboxX, kSandboxY)});
    EXPECT_TRUE(hasClass(tank, "GubiFish"));
    EXPECT_TRUE(hasText(tank, "Fin 42"));

    // Back in the store: slot A still sold, slot F beyond the balance.
    std::vector<DumpNode> shortOf = run(160, day,
                                        {tap(5, kSandboxX, kSandboxY), tap(40, kStoreItemX, kItemY),
                                         tap(80, 708, 365), tap(90, kBuyX, kButtonY)});
    EXPECT_EQ(pricesOf(shortOf)["A"], "Sold");
    EXPECT_TRUE(hasClass(shortOf, "SmallInfoDialogLayer"));
    EXPECT_TRUE(hasText(shortOf, "Not Enough Shells"));

    // Slot B with a name that is not letters, digits and spaces.
    std::vector<DumpNode> badName = run(
        180, day,
        {tap(5, kSandboxX, kSandboxY), tap(40, kStoreItemX, kItemY), tap(80, 73, 268),
         tap(90, kBuyX, kButtonY), tap(100, kFieldX, kFieldY), "110 text Mr.Fin", tap(120, kSureX, kSureY)});
    EXPECT_TRUE(hasClass(badName, "VTFishNameInputLayer"));
    EXPECT_TRUE(hasText(badName, "Invalid Name"));
    EXPECT_EQ(saved([](GameData* d) { return d->getTotalShelles(); }), 175);

    // The tank item: the set-up screen, its names box, back.
    std::vector<DumpNode> setup = run(80, day, {tap(5, kSandboxX, kSandboxY), tap(40, kTankItemX, kItemY)});
    ASSERT_TRUE(hasClass(setup, "VirtualTankSetupLayer"));
    std::optional<DumpNode> namesBox;
    for (const DumpNode& n : setup)
        if (n.cls == "MyCheckBox" && (!namesBox || n.y > namesBox->y))
            namesBox = n;
    ASSERT_TRUE(namesBox);
    std::vector<DumpNode> unticked = run(140, day,
                                         {tap(5, kSandboxX, kSandboxY), tap(40, kTankItemX, kItemY),
                                          tap(80, namesBox->x, namesBox->y), tap(90, 400, 40)});
    EXPECT_TRUE(hasClass(unticked, "VirtualTankGameLayer"));
    EXPECT_FALSE(saved([](GameData* d) { return d->getVTShowFishNamesConfig(); }));
    EXPECT_TRUE(hasClass(unticked, "GubiFish"));
    EXPECT_FALSE(hasText(unticked, "Fin 42")) << "the name is no longer shown";
}

} // namespace
