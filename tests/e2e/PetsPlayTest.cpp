// Pets through the program, headless, by scripted touches and scene dumps: Snail collecting a coin
// nobody tapped in level 1-2 (reached from a fresh data folder by the adventure's road script), Niko's
// pearl in level 1-3, the shapeshifting pet turned into Vert by a long press and the picker, kept
// over a resume, the punching, charging and ball-throwing pets in level 1-5, and Stanley's balls alone
// killing a monster that visits a continued level-1-5 tank. Positions to touch are read from the
// program's own dumps; the runs are deterministic (fixed frame step, seed 1), so each later run replays
// the earlier ones' frames.

#include "AdventureRun.h"

#include "engine/platform/SettingsStore.h"
#include "game/foundation/GameData.h"
#include "game/foundation/LumoLocalizedStringGetter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace scenedump;
using DumpNode = scenedump::Node;

class PetsPlayE2E : public ::testing::Test, protected adventurerun::AdventureRun {
  protected:
    void SetUp() override { makeWorkFolder("aquarium-pets"); }
    void TearDown() override { fs::remove_all(dir); }
};

// Level 1-2 from a fresh data folder: the road script's taps, then pellets over the guppies until
// they grow and drop coins. Nothing touches the water after the last pellet; the coin that falls later
// reaches the counter because Snail crawls to it along the floor.
TEST_F(PetsPlayE2E, SnailCollectsACoinNobodyTappedAndTheMoneyRises) {
    std::vector<std::string> script;
    std::istringstream road(readFile(AQ_ROAD_INPUT));
    for (std::string line; std::getline(road, line);)
        if (!line.empty() && line[0] != '#')
            script.push_back(line);
    constexpr int kFirstPellet = 10160, kPellets = 40, kGap = 60;
    for (int i = 0; i < kPellets; ++i)
        script.push_back(at(kFirstPellet + kGap * i, "tap", 400, 300));
    const int lastTouch = kFirstPellet + kGap * (kPellets - 1);

    std::vector<DumpNode> before = run(12900, script, {});
    ASSERT_EQ(status, 0) << errors();
    ASSERT_GT(12900, lastTouch);
    EXPECT_EQ(firstOfClass(before, "Tank12GameLayer").has_value(), true);
    std::optional<DumpNode> snail = firstOfClass(before, "Snail");
    ASSERT_TRUE(snail);
    EXPECT_EQ(snail->y, 40) << "Snail keeps to the floor";
    ASSERT_TRUE(firstOfClass(before, "Coin")) << "a coin is in the water";
    int money = moneyOf(before);
    ASSERT_GT(money, 0);

    std::vector<DumpNode> after = run(13100, script, {});
    ASSERT_EQ(status, 0);
    EXPECT_GT(moneyOf(after), money) << "no touch since frame " << lastTouch;
    EXPECT_EQ(firstOfClass(after, "Snail")->y, 40);
}

// Level 1-3 resumed from the menu; Niko sits on tank 1's floor and opens after 39 s. A tap on the pearl
// adds 250 to what the same run shows without it.
TEST_F(PetsPlayE2E, NikosPearlTappedInLevelOneThreeAddsTwoHundredFifty) {
    fs::path seed = seededFolder("TANK1-3", "Snail|Niko", "");
    std::vector<std::string> script{resumeTap(seed)};
    for (int f = 60; f < 2600; f += 150)
        script.push_back(at(f, "tap", 400, 300)); // pellets, so the guppies live
    std::vector<DumpNode> open = run(2440, script, seed);
    ASSERT_EQ(status, 0) << errors();
    std::optional<DumpNode> niko = firstOfClass(open, "Niko");
    ASSERT_TRUE(niko);
    EXPECT_NE(niko->frame.find("pet-niko-open-with-pearl"), std::string::npos) << niko->frame;

    std::vector<DumpNode> untouched = run(2520, script, seed);
    script.push_back(at(2450, "tap", niko->x, niko->y));
    std::vector<DumpNode> tapped = run(2520, script, seed);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(moneyOf(tapped), moneyOf(untouched) + 250);
    EXPECT_NE(firstOfClass(tapped, "Niko")->frame.find("close-no-pearl"), std::string::npos)
        << "the pearl is gone";
}

// A tank with the shapeshifting pet picked: a 0.3 s press on it opens the picker of the hatched pets,
// the fourth button (Vert) puts a Vert where Presto swam, and the next run's continue keeps it.
TEST_F(PetsPlayE2E, ALongPressTurnsPrestoIntoVertAndAResumeKeepsIt) {
    fs::path seed = seededFolder("TANK1-5", "Snail|Niko|Presdo|Vert", "Presdo");
    std::vector<std::string> script{resumeTap(seed)};
    std::vector<DumpNode> nodes = run(120, script, seed);
    ASSERT_EQ(status, 0) << errors();
    std::optional<DumpNode> presto = firstOfClass(nodes, "Presto");
    ASSERT_TRUE(presto);
    EXPECT_TRUE(presto->visible);
    script.push_back(at(121, "down", presto->x, presto->y));
    script.push_back(at(139, "up", presto->x, presto->y));

    nodes = run(150, script, seed);
    std::optional<DumpNode> picker = firstOfClass(nodes, "PrestoChangePickerSprite");
    ASSERT_TRUE(picker);
    EXPECT_TRUE(picker->visible);
    std::vector<DumpNode> buttons;
    for (const DumpNode& n : nodes)
        if (n.type == "MenuItemSprite" && n.frame == "PetItemPickerBgNormalForPersdoChange.png")
            buttons.push_back(n);
    ASSERT_EQ(buttons.size(), 4u) << "one button per hatched pet";
    script.push_back(at(160, "tap", buttons[3].x, buttons[3].y));

    nodes = run(200, script, seed);
    std::optional<DumpNode> vert = firstOfClass(nodes, "Vert");
    ASSERT_TRUE(vert);
    EXPECT_TRUE(vert->visible);
    EXPECT_NEAR(vert->x, presto->x, 40) << "where Presto was";
    EXPECT_FALSE(firstOfClass(nodes, "Presto")->visible);
    EXPECT_FALSE(firstOfClass(nodes, "PrestoChangePickerSprite")->visible);

    // Past the autosave, with pellets so the guppies live; then a new run continues the saved tank.
    for (int f = 200; f < 1300; f += 150)
        script.push_back(at(f, "tap", 400, 300));
    run(1300, script, seed);
    ASSERT_EQ(status, 0);
    fs::path saved = dir / "saved";
    fs::remove_all(saved);
    fs::copy(dir / "data", saved, fs::copy_options::recursive);
    nodes = run(120, continueScript(saved), saved);
    ASSERT_EQ(status, 0);
    EXPECT_FALSE(firstOfClass(nodes, "ContinueGameOrNotDialogLayer").has_value() &&
                 firstOfClass(nodes, "ContinueGameOrNotDialogLayer")->visible);
    vert = firstOfClass(nodes, "Vert");
    ASSERT_TRUE(vert) << "the shape came back";
    EXPECT_TRUE(vert->visible);
    EXPECT_FALSE(firstOfClass(nodes, "Presto")->visible);
}

// The first node whose frame starts with the name, shown with some opacity.
std::optional<DumpNode> frameShown(const std::vector<DumpNode>& nodes, const std::string& name) {
    for (const DumpNode& n : nodes)
        if (n.frame.rfind(name, 0) == 0 && n.visible && n.opacity > 0)
            return n;
    return std::nullopt;
}

// Level 1-5 resumed with Stanley, Walter and Amp picked, Amp saved 97 ticks into its count. Walter
// punches on five taps and sleeps, Amp charges and three taps discharge it; the tank is left 2 s into
// Walter's sleep and continued, with Gash added to the saved tank 20 s into its hunger clock; Walter
// sleeps the rest, and Amp and Gash count on. Later a monster visits and Stanley takes its attacking form.
TEST_F(PetsPlayE2E, FightingPetsPunchChargeAndChangeAndTheirClocksGoOnOverAContinue) {
    fs::path seed = seededFolder("TANK1-5", "Snail|Stanley|Walter|Amp", "Stanley|Walter|Amp");
    engine::SettingsStore::instance().open(seed.string());
    GameData::getInstance()->savePetAmpConfig("500.00,200.00|1|0|97", GameTypeAdventure);
    GameData::getInstance()->flushOnBackgroundOrQuit();
    engine::SettingsStore::instance().openInMemory();
    std::vector<std::string> pellets;
    for (int f = 60; f < 6000; f += 150)
        pellets.push_back(at(f, "tap", 70, 320)); // so the guppies live
    std::vector<std::string> script{resumeTap(seed)};
    auto play = [&](int frames) {
        std::vector<std::string> all = script;
        for (const std::string& p : pellets)
            if (std::stoi(p) < frames)
                all.push_back(p);
        std::vector<DumpNode> nodes = run(frames, all, seed);
        EXPECT_EQ(status, 0) << errors();
        return nodes;
    };

    // Amp charged itself on its third tick; each tap is taken at once.
    int f = 300;
    std::vector<DumpNode> nodes = play(f);
    std::optional<DumpNode> flash = frameShown(nodes, "flash-level1.png");
    ASSERT_TRUE(flash) << "charged 100 ticks in";
    std::optional<DumpNode> charged = firstOfClass(nodes, "Amp");
    ASSERT_TRUE(charged);
    // The flash sits 25 px in from the edge of the side Amp faces: the dump's mirroring says which.
    float edge = charged->flipped ? charged->x + charged->width / 2 - flash->width / 2 - 25
                                  : charged->x - charged->width / 2 + flash->width / 2 + 25;
    EXPECT_NEAR(flash->x, edge, 1) << charged->flipped;
    for (const char* after : {"flash-level2.png", "flash-level3.png", ""}) {
        std::optional<DumpNode> amp = firstOfClass(nodes, "Amp");
        ASSERT_TRUE(amp);
        script.push_back(at(f + 1, "tap", amp->x, amp->y));
        f += 10;
        nodes = play(f);
        if (*after)
            EXPECT_TRUE(frameShown(nodes, after)) << after;
        else
            EXPECT_FALSE(frameShown(nodes, "flash-level")) << "discharged";
    }

    // Five punches, each tap where the dump shows Walter a frame before; a turning Walter takes none.
    int punches = 0;
    while (punches < 5 && f < 2400) {
        std::optional<DumpNode> walter = firstOfClass(play(f), "Walter");
        ASSERT_TRUE(walter);
        script.push_back(at(f + 1, "tap", walter->x, walter->y));
        if (frameShown(play(f + 12), "spring-fist")) {
            ++punches;
            f += 80;
        } else {
            f += 15;
        }
    }
    ASSERT_EQ(punches, 5);
    int fifth = f - 80 + 1;
    EXPECT_FALSE(frameShown(play(fifth + 30), "zzz.png"));
    EXPECT_TRUE(frameShown(play(fifth + 42), "zzz.png")) << "0.6 s after the fifth punch";

    // Left 2 s into the sleep: the saved records hold the sleep and Amp's count.
    play(fifth + 120);
    ASSERT_EQ(status, 0);
    fs::path saved = dir / "saved";
    fs::remove_all(saved);
    fs::copy(dir / "data", saved, fs::copy_options::recursive);
    engine::SettingsStore::instance().open(saved.string());
    std::vector<std::string> walterRecord, ampRecord, gashRecord;
    SplitString(GameData::getInstance()->getPetWalterConfig(GameTypeAdventure), '|', walterRecord);
    SplitString(GameData::getInstance()->getPetAmpConfig(GameTypeAdventure), '|', ampRecord);
    // Gash joins the saved tank past its first bite, 20 quiet seconds into its hunger clock.
    GameData::getInstance()->saveHatchedPetConfig("Snail|Stanley|Walter|Amp|Gash");
    GameData::getInstance()->saveAdventureModePickedPetsConfig("Stanley|Walter|Amp|Gash");
    GameData::getInstance()->savePetGashConfig("300.00,250.00|1|1|20|0", GameTypeAdventure);
    GameData::getInstance()->flushOnBackgroundOrQuit();
    engine::SettingsStore::instance().openInMemory();
    ASSERT_EQ(walterRecord.size(), 5u);
    EXPECT_EQ(walterRecord[2], "1") << "asleep";
    EXPECT_EQ(walterRecord[3], "5");
    EXPECT_NEAR(std::stof(walterRecord[4]), 2.0, 0.1);
    ASSERT_EQ(ampRecord.size(), 4u);
    EXPECT_EQ(ampRecord[2], "0");
    int ampTicks = std::stoi(ampRecord[3]);
    EXPECT_GT(ampTicks, 0) << "counting again after the discharge";

    std::vector<std::string> resumed = continueScript(saved);
    nodes = run(100, resumed, saved);
    EXPECT_TRUE(frameShown(nodes, "zzz.png")) << "still asleep after the continue";
    EXPECT_TRUE(firstOfClass(nodes, "Gash")) << "made from its saved record";
    // 4.5 s of sleep were left when the tank came back.
    EXPECT_FALSE(frameShown(run(100 + 300, resumed, saved), "zzz.png")) << "awake again";
    ASSERT_EQ(status, 0);
    engine::SettingsStore::instance().open((dir / "data").string());
    SplitString(GameData::getInstance()->getPetAmpConfig(GameTypeAdventure), '|', ampRecord = {});
    SplitString(GameData::getInstance()->getPetGashConfig(GameTypeAdventure), '|', gashRecord);
    engine::SettingsStore::instance().openInMemory();
    ASSERT_EQ(ampRecord.size(), 4u);
    EXPECT_GE(std::stoi(ampRecord[3]), ampTicks + 4) << "the count goes on";
    ASSERT_EQ(gashRecord.size(), 5u);
    EXPECT_EQ(gashRecord[2], "1") << "has bitten";
    EXPECT_EQ(gashRecord[4], "0") << "not hungry before its 42nd second";
    EXPECT_GE(std::stoi(gashRecord[3]), 20 + 4) << "Gash's hunger clock goes on";
    EXPECT_LT(std::stoi(gashRecord[3]), 42);

    // The visit (from about 79 s of play): Stanley takes its attacking form while the monster is in.
    std::vector<DumpNode> quiet = play(4300);
    ASSERT_TRUE(firstOfClass(quiet, "Stanley"));
    EXPECT_EQ(firstOfClass(quiet, "Stanley")->frame.find("ttack"), std::string::npos) << "normal before";
    int arrival = 0;
    for (int frame = 4330; frame < 5400 && !arrival; frame += 30)
        if (firstOfClass(play(frame), "Sylvester"))
            arrival = frame;
    ASSERT_GT(arrival, 0) << "a monster visits";
    nodes = play(arrival + 30);
    ASSERT_TRUE(firstOfClass(nodes, "Sylvester"));
    EXPECT_NE(firstOfClass(nodes, "Stanley")->frame.find("pet-stanley-attack"), std::string::npos)
        << firstOfClass(nodes, "Stanley")->frame;
}

// Stanley's frame in the dump; empty when it is not there.
std::string stanleyFrame(const std::vector<DumpNode>& nodes) {
    std::optional<DumpNode> stanley = firstOfClass(nodes, "Stanley");
    return stanley ? stanley->frame : std::string();
}

// Level 1-5 continued from a tank saved while a Sylvester was announced, with Stanley and Wadsworth
// picked: Wadsworth keeps the four guppies in its mouth during the visit, so nothing but Stanley's balls
// can end it. After the continue dialog nothing touches the tank.
TEST_F(PetsPlayE2E, StanleysBallsAloneKillAVisitingMonster) {
    adventurerun::SeededTank tank;
    tank.stage = "TANK1-5";
    tank.hatched = "Snail|Stanley|Wadsworth";
    tank.picked = "Stanley|Wadsworth";
    tank.money = 200;
    for (int i = 0; i < 4; ++i) {
        records::GuppyRecord& g = tank.guppies.emplace_back();
        g.position = {200.0f + 120 * i, 150.0f + 25 * i};
        g.remainSecondForMonitorFishState = 60; // fed: no hunger within the run
    }
    tank.bar.guppyItemShown = true;
    tank.bar.foodItemsShown = true;
    tank.bar.foodType = 1;
    tank.bar.foodCountLevel = 1;
    tank.base.isMonsterComing = true;
    tank.base.monstersWillComeOut[MonsterTypeSylvester] = {400, 250};
    fs::path seed = seededFolder(tank);
    const std::vector<std::string> script = continueScript(seed);
    int lastTouch = 0;
    for (const std::string& line : script)
        lastTouch = std::max(lastTouch, std::stoi(line));

    // The announced monster comes 3 s after the continue; Stanley plays its change to attacking.
    int arrival = 0;
    for (int f = 100; f < 400 && !arrival; f += 10) {
        std::vector<DumpNode> nodes = run(f, script, seed);
        ASSERT_EQ(status, 0) << errors();
        if (firstOfClass(nodes, "Sylvester"))
            arrival = f;
        else
            ASSERT_EQ(stanleyFrame(nodes).find("ttack"), std::string::npos) << "normal before, at " << f;
    }
    ASSERT_GT(arrival, 0) << "the monster came";
    ASSERT_LT(lastTouch, arrival) << "no touch during the visit";
    bool changing = false;
    for (int f = arrival; f <= arrival + 30 && !changing; f += 5)
        changing = stanleyFrame(run(f, script, seed)).find("pet-stanley-normalToAttack") == 0;
    EXPECT_TRUE(changing) << "the change plays";

    // A ball flies; later the monster dies: the dying monster stays 7 s in the dump, longer than a step.
    int thrown = 0;
    for (int f = arrival + 30; f < arrival + 1200 && !thrown; f += 30) {
        std::vector<DumpNode> nodes = run(f, script, seed);
        for (const DumpNode& ball : allOfClass(nodes, "Ball"))
            if (ball.visible && firstOfClass(nodes, "Sylvester")) {
                EXPECT_EQ(stanleyFrame(nodes).find("pet-stanley-attack"), 0u) << stanleyFrame(nodes);
                thrown = f;
            }
    }
    ASSERT_GT(thrown, 0) << "Stanley threw a ball";
    int dying = 0;
    std::vector<DumpNode> nodes;
    for (int f = thrown; f < arrival + 90 * 60 && !dying; f += 300) {
        nodes = run(f, script, seed);
        ASSERT_TRUE(firstOfClass(nodes, "Sylvester")) << "gone unseen dying, at " << f;
        for (const DumpNode& n : nodes)
            dying = n.frame.rfind("monsterDieBubble", 0) == 0 ? f : dying;
    }
    ASSERT_GT(dying, 0) << "the monster died";
    bool diamond = false;
    for (const DumpNode& coin : allOfClass(nodes, "Coin"))
        diamond = diamond || coin.frame.find("diamond") != std::string::npos;
    EXPECT_TRUE(diamond) << "a killed monster drops a diamond";

    nodes = run(dying + 8 * 60, script, seed);
    ASSERT_EQ(status, 0) << errors();
    EXPECT_FALSE(firstOfClass(nodes, "Sylvester")) << "the dead monster left the tank";
    EXPECT_EQ(stanleyFrame(nodes).find("pet-stanley-normal"), 0u) << "changed back: " << stanleyFrame(nodes);
    std::vector<DumpNode> guppies = allOfClass(nodes, "GubiFish");
    EXPECT_EQ(guppies.size(), 4u);
    for (const DumpNode& g : guppies)
        EXPECT_TRUE(g.visible) << "let out";
}

} // namespace
