// The twenty levels over their table: what each stores and allows at creation, its pets, its reveals
// with their prices, its monster draws and where its egg leads.

#include "engine/platform/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/foundation/GameData.h"
#include "game/foundation/InfoDialogWithOneBtnLayer.h"
#include "game/modes/AdventureLevelGameLayer.h"
#include "game/modes/LevelTestSupport.h"
#include "game/screens/HatchPetLayer.h"

#include <map>

namespace {

// Levels are built by stage name through the same factory the game table feeds, so each test
// checks the table's row together with the hub's own behaviour.
class LevelsTest : public LevelTableTest {
  protected:
    // A fresh tank 4 has no breeders yet, so its hub leaves for the pet picker after a fade; the level
    // stays reachable until then.
    AdventureLevelGameLayer* build(const std::string& stage) {
        return runLevel<AdventureLevelGameLayer>(createAdventureLevelScene(stage));
    }
};

// One row per stage. The texts are compared exactly: cls with gameClassName(), hatch with the
// level's hatchName and, for two rows, with the pet on the hatch screen.
struct LevelCase {
    const char* stage;
    const char* cls;
    // Looked for as "bg" plus this number inside the backdrop's frame name, so TANK2-3 needs a
    // frame name containing "bg2".
    int tank;
    int interval; // 0: monsters not allowed (the hub's 30 stays)
    const char* hatch;
};

// Rows stay in stage order: the egg test takes kLevels[0] and kLevels[19] as the first and the
// last level, so a row inserted or moved changes what it covers.
const LevelCase kLevels[] = {
    {"TANK1-1", "Tank11GameLayer", 1, 0, "Snail"},    {"TANK1-2", "Tank12GameLayer", 1, 75, "Niko"},
    {"TANK1-3", "Tank13GameLayer", 1, 75, "Itchy"},   {"TANK1-4", "Tank14GameLayer", 1, 72, "Prego"},
    {"TANK1-5", "Tank15GameLayer", 1, 73, "Zorf"},    {"TANK2-1", "Tank21GameLayer", 2, 72, "Clyde"},
    {"TANK2-2", "Tank22GameLayer", 2, 73, "Vert"},    {"TANK2-3", "Tank23GameLayer", 2, 75, "Rufus"},
    {"TANK2-4", "Tank24GameLayer", 2, 75, "Meryl"},   {"TANK2-5", "Tank25GameLayer", 2, 73, "Wadsworth"},
    {"TANK3-1", "Tank31GameLayer", 3, 76, "Seymour"}, {"TANK3-2", "Tank32GameLayer", 3, 72, "Shrapnel"},
    {"TANK3-3", "Tank33GameLayer", 3, 70, "Gumbo"},   {"TANK3-4", "Tank34GameLayer", 3, 75, "Blip"},
    {"TANK3-5", "Tank35GameLayer", 3, 70, "Rhubarb"}, {"TANK4-1", "Tank41GameLayer", 4, 73, "Nimbus"},
    {"TANK4-2", "Tank42GameLayer", 4, 74, "Amp"},     {"TANK4-3", "Tank43GameLayer", 4, 75, "Gash"},
    {"TANK4-4", "Tank44GameLayer", 4, 73, "Angie"},   {"TANK4-5", "Tank45GameLayer", 4, 75, "Monster_Boss"},
};

// Both saved values are set to something else before each build, so a match afterwards shows that
// the level itself wrote them. For TANK1-1 the menu's tank already equals the expected one, and
// there only the last stage info proves the write.
TEST_F(LevelsTest, EachLevelStoresItsStageBeforeTheHubAndConfiguresItsPacing) {
    GameData* data = GameData::getInstance();
    for (const LevelCase& c : kLevels) {
        data->saveWhichTankForAdventureMenu("TANK1-1");
        data->setGameLastStageInfo("PETHATCH|Snail");
        AdventureLevelGameLayer* level = build(c.stage);
        ASSERT_NE(level, nullptr) << c.stage;
        EXPECT_EQ(level->gameClassName(), c.cls);
        // The hub picked its backdrop by the stage the level stored first.
        EXPECT_NE(level->getBackdrop()->displayFrameName().find("bg" + std::to_string(c.tank)),
                  std::string::npos)
            << c.stage << " " << level->getBackdrop()->displayFrameName();
        EXPECT_EQ(data->getWhichTankForAdventureMenu(), c.stage);
        EXPECT_EQ(data->getGameLastStageInfo(), std::string("TANK|") + c.stage);
        // Only TANK1-1 has interval 0: it must refuse monsters and still report 30. Each other row
        // expects its own interval.
        EXPECT_EQ(level->isMonsterAllowed, c.interval > 0) << c.stage;
        EXPECT_EQ(level->getMinShowMonsterInterval(), c.interval > 0 ? c.interval : 30) << c.stage;
        // Adding 4 to the pointer skips the letters "TANK": "TANK2-3" leaves "2-3", and the key
        // becomes "tank2-3".
        std::string key = std::string("tank") + (c.stage + 4);
        EXPECT_EQ(level->getTankInfoLabel()->getString(), LumoLocalizedStringGetter::getStringByKey(key));
        EXPECT_EQ(level->getLevel().hatchName, std::string(c.hatch));
    }
    // A stage without a table row must give a null scene rather than a default level.
    EXPECT_EQ(createAdventureLevelScene("TANK5-1"), nullptr);
}

// TANK1-1 to TANK1-4 ignore the saved picks and show a fixed list that grows by one pet per level.
// From TANK1-5 on the picks count, in the order they were saved.
TEST_F(LevelsTest, TheFirstLevelsBringTheirOwnPetsAndTheOthersThePickedOnes) {
    GameData* data = GameData::getInstance();
    // An empty or unknown name shows nothing.
    data->saveAdventureModePickedPetsConfig("Brinkley|Zorf||Vert|Nobody");
    // The saved text has five fields; the empty one and "Nobody" drop out, which leaves three pets
    // and no gap between Zorf and Vert.
    const std::map<std::string, std::vector<std::string>> expected = {
        {"TANK1-1", {}},
        {"TANK1-2", {"Snail"}},
        {"TANK1-3", {"Snail", "Niko"}},
        {"TANK1-4", {"Snail", "Niko", "Itchy"}},
        {"TANK1-5", {"Brinkley", "Zorf", "Vert"}},
        {"TANK3-3", {"Brinkley", "Zorf", "Vert"}},
    };
    for (const auto& [stage, pets] : expected)
        EXPECT_EQ(build(stage)->getShownPetNames(), pets) << stage;
    // The bonus module flag overrides the fixed lists, so even TANK1-1, which shows no pet
    // otherwise, brings the picked ones. It is set after the loop because it would change the
    // first four rows.
    data->setAdventureIsBonusModule(true);
    EXPECT_EQ(build("TANK1-2")->getShownPetNames(), (std::vector<std::string>{"Brinkley", "Zorf", "Vert"}));
    EXPECT_EQ(build("TANK1-1")->getShownPetNames(), (std::vector<std::string>{"Brinkley", "Zorf", "Vert"}));
}

// Each text is what shown() reports for the top bar: item names separated by blanks, with the
// price attached to egg and weapon. The comparison is exact, so the order of the names counts, and
// an empty text means that nothing is shown.
struct RevealCase {
    const char* stage;
    const char* medium; // after the first medium guppy
    const char* large;  // after the first large guppy too
    const char* sonar;  // a fresh tank after Blip's sonar alone
};

// Where sonar equals large (TANK1-1, TANK1-2, TANK1-5), growth alone reveals the whole bar;
// elsewhere sonar shows more, such as the egg. In tank 4 the medium guppy reveals nothing, and the
// large one leaves out the breeder that the sonar shows.
const RevealCase kReveals[] = {
    {"TANK1-1", "guppy", "guppy egg150", "guppy egg150"},
    {"TANK1-2", "guppy", "guppy food egg500", "guppy food egg500"},
    {"TANK1-3", "guppy", "guppy food carnivore", "guppy food carnivore egg2000 weapon1000"},
    {"TANK1-4", "guppy", "guppy food carnivore", "guppy food carnivore egg3000 weapon1000"},
    {"TANK1-5", "guppy", "guppy food carnivore egg5000 weapon1000",
     "guppy food carnivore egg5000 weapon1000"},
    {"TANK2-1", "guppy", "guppy food bluedrug", "guppy food bluedrug egg750"},
    {"TANK2-2", "guppy", "guppy food starcatcher bluedrug",
     "guppy food starcatcher bluedrug egg3000 weapon1000"},
    {"TANK2-3", "guppy", "guppy food starcatcher bluedrug",
     "guppy food starcatcher bluedrug egg5000 weapon1000"},
    {"TANK2-4", "guppy", "guppy food starcatcher bluedrug",
     "guppy food starcatcher bluedrug egg7500 weapon1000"},
    {"TANK2-5", "guppy", "guppy food starcatcher bluedrug",
     "guppy food starcatcher bluedrug egg10000 weapon1000"},
    {"TANK3-1", "guppy", "guppy food cruncher", "guppy food cruncher egg1000"},
    {"TANK3-2", "guppy", "guppy food cruncher", "guppy food cruncher beetle egg5000 weapon2000"},
    {"TANK3-3", "guppy", "guppy food cruncher", "guppy food cruncher beetle egg7500 weapon2000"},
    {"TANK3-4", "guppy", "guppy food cruncher", "guppy food cruncher beetle egg10000 weapon2000"},
    {"TANK3-5", "guppy", "guppy food cruncher", "guppy food cruncher beetle egg15000 weapon2000"},
    {"TANK4-1", "", "food carnivore", "breeder food carnivore egg3000"},
    {"TANK4-2", "", "food carnivore", "breeder food carnivore ultravore egg25000 weapon5000"},
    {"TANK4-3", "", "food carnivore", "breeder food carnivore ultravore egg50000 weapon5000"},
    {"TANK4-4", "", "food carnivore", "breeder food carnivore ultravore egg75000 weapon5000"},
    {"TANK4-5", "", "food carnivore", "breeder food carnivore ultravore egg99999 weapon5000"},
};

TEST_F(LevelsTest, GrowthAndSonarRevealTheLevelsItemsOnce) {
    for (const RevealCase& c : kReveals) {
        // One level goes through both growth steps, so the text for large contains what medium has
        // already revealed.
        AdventureLevelGameLayer* level = build(c.stage);
        TopMenuPanel* bar = level->getTopMenuPanel();
        level->smallGubiFishGrowUpToMiddleStatus();
        EXPECT_EQ(shown(bar), c.medium) << c.stage;
        // The marker is raised only where the medium step has something to reveal, so it stays
        // false throughout tank 4. The marker of the large step below is raised on every stage.
        EXPECT_EQ(level->levelMarker1, std::string(c.medium) != "") << c.stage;
        level->smallGubiFishGrowUpToLargeStatus();
        EXPECT_EQ(shown(bar), c.large) << c.stage;
        EXPECT_TRUE(level->levelMarker2) << c.stage;

        // The sonar needs a new level: on the grown one its reveals would mix with those of growth
        // and hide an item that the sonar misses.
        level = build(c.stage);
        level->petBlipSendSonarInfoToTopMenuPanel();
        EXPECT_EQ(shown(level->getTopMenuPanel()), c.sonar) << c.stage;
    }
}

// isCarnivoreBought is already true when the level's rule runs, so it cannot tell a first purchase
// from a later one. The rule needs a marker of its own; guarding it with the hub's flag would
// suppress even the first reveal.
TEST_F(LevelsTest, AGuardedPurchaseRevealsOnceAlthoughItsFlagIsAlreadySetByTheHub) {
    AdventureLevelGameLayer* level = build("TANK1-3");
    TopMenuPanel* bar = level->getTopMenuPanel();
    level->addCarnivoreFishBtnDidPress(nullptr);
    EXPECT_TRUE(level->isCarnivoreBought);
    // No guppy has grown here, so guppy, food and carnivore are absent and the text holds just
    // what the purchase reveals.
    EXPECT_EQ(shown(bar), "egg2000 weapon1000");
    level->addCarnivoreFishBtnDidPress(nullptr);
    EXPECT_EQ(shown(bar), "egg2000 weapon1000");

    // A resumed tank whose star catcher was bought before the save: no reveal at the next one.
    level = build("TANK2-2");
    // This marker guards the star catcher's rule on TANK2-2. Setting it by hand gives the state a
    // resumed tank would have, and the next purchase must then leave the bar empty.
    level->levelMarker4 = true;
    level->addStarCatcherBtnDidPress(nullptr);
    EXPECT_EQ(shown(level->getTopMenuPanel()), "");
}

// On TANK3-5 two events can show the egg, at different prices: the sonar at 15000 and the beetle
// purchase at 10000. Whichever comes first decides, and the other must not change the price.
TEST_F(LevelsTest, TheFirstShowOfTheEggFixesItsPrice) {
    AdventureLevelGameLayer* level = build("TANK3-5");
    level->petBlipSendSonarInfoToTopMenuPanel();
    level->buyGuppyCruncherItemDidPress(nullptr);
    level->addBeetleMuncherFishItemDidPress(nullptr);
    EXPECT_EQ(level->getTopMenuPanel()->getEggNeedMoney(), 15000);

    // The same events in the other order: the cruncher reveals the beetle, the beetle shows the
    // egg at 10000, and the sonar afterwards must not raise it to 15000.
    level = build("TANK3-5");
    level->buyGuppyCruncherItemDidPress(nullptr);
    EXPECT_EQ(shown(level->getTopMenuPanel()), "beetle");
    level->addBeetleMuncherFishItemDidPress(nullptr);
    level->petBlipSendSonarInfoToTopMenuPanel();
    EXPECT_EQ(level->getTopMenuPanel()->getEggNeedMoney(), 10000);

    // Unguarded rules run every time and change nothing once shown.
    level = build("TANK2-1");
    level->buyBlueDrugItemDidPress(nullptr);
    level->buyBlueDrugItemDidPress(nullptr);
    EXPECT_EQ(shown(level->getTopMenuPanel()), "egg750");

    level = build("TANK4-3");
    // Breeder growth and the first carnivore purchase together account for the whole text; the
    // second purchase repeats its rule without adding an item or changing a price.
    level->smallBreederFishGrowUpToMiddleStatus();
    level->addCarnivoreFishBtnDidPress(nullptr);
    level->addCarnivoreFishBtnDidPress(nullptr);
    EXPECT_EQ(shown(level->getTopMenuPanel()), "breeder ultravore egg50000 weapon5000");
}

// The script holds the raw random values the level will draw, in order. The expected types are
// listed in the order in which the map of coming monsters is walked.
struct DrawCase {
    const char* stage;
    std::vector<uint32_t> script;
    std::vector<MonsterType> expected;
};

TEST_F(LevelsTest, EachAnnouncementAddsTheLevelsDrawToTheComingMonsters) {
    using M = MonsterType;
    // In tank 2-5 each of up to four draws is taken modulo 5 and has one hitting remainder. So 6
    // hits at once (remainder 1) and gives Gus, while 0 misses and 7 (remainder 2) gives him on
    // the second draw. The third and fourth draws, 8 and 13, lead to Destructor, and four misses
    // bring Sylvester with Balrog.
    const DrawCase cases[] = {
        {"TANK1-1", {}, {}},
        {"TANK1-2", {}, {MonsterTypeSylvester}},
        {"TANK1-4", {}, {MonsterTypeBalrog}},
        {"TANK1-5", {1}, {MonsterTypeSylvester, MonsterTypeBalrog}},
        {"TANK1-5", {2, 3}, {MonsterTypeSylvester}},
        {"TANK1-5", {2, 4}, {MonsterTypeBalrog}},
        {"TANK2-3", {}, {MonsterTypeGus}},
        {"TANK2-4", {}, {MonsterTypeDestructor}},
        {"TANK2-5", {6}, {MonsterTypeGus}},
        {"TANK2-5", {0, 7}, {MonsterTypeGus}},
        {"TANK2-5", {0, 0, 8}, {MonsterTypeDestructor}},
        {"TANK2-5", {0, 0, 0, 13}, {MonsterTypeDestructor}},
        {"TANK2-5", {0, 0, 0, 0}, {MonsterTypeSylvester, MonsterTypeBalrog}},
        {"TANK3-2", {3}, {MonsterTypeGus}},
        {"TANK3-2", {4}, {MonsterTypeDestructor}},
        {"TANK3-3", {}, {MonsterTypePsychoSquid}},
        {"TANK3-5", {}, {MonsterTypeUlysses}},
        {"TANK4-2", {}, {MonsterTypeDestructor}},
        {"TANK4-3", {5}, {MonsterTypeGus}},
        {"TANK4-3", {6}, {MonsterTypeBalrog, MonsterTypePsychoSquid}},
        {"TANK4-4", {0}, {MonsterTypeDestructor, MonsterTypeUlysses}},
        {"TANK4-4", {1}, {MonsterTypeGus}},
        {"TANK4-4", {2}, {MonsterTypeBalrog, MonsterTypePsychoSquid}},
        {"TANK4-5", {2}, {MonsterTypeDestructor, MonsterTypePsychoSquid}},
    };
    for (const DrawCase& c : cases) {
        // Draws add to the monsters already announced, so each case needs a level whose list is
        // still empty.
        AdventureLevelGameLayer* level = build(c.stage);
        // Scripted only after the build, so that nothing drawn while the level is set up can use
        // up these values.
        engine::Random::instance().script(c.script.data(), int(c.script.size()));
        level->showMonsterWillComingWarnning();
        std::vector<M> got;
        for (const auto& [type, point] : level->getMonstersWillComeOut())
            got.push_back(type);
        EXPECT_EQ(got, c.expected) << c.stage << " first draw " << (c.script.empty() ? -1 : int(c.script[0]));
    }
}

// The script value 1 brings Gus, then 0 brings Destructor and Ulysses. The second announcement
// must add to the list, giving three entries, and leave the point chosen for Gus as it was.
TEST_F(LevelsTest, ATypeAlreadyAnnouncedKeepsItsEntry) {
    AdventureLevelGameLayer* level = build("TANK4-4");
    const uint32_t first[] = {1};
    engine::Random::instance().script(first, 1);
    level->showMonsterWillComingWarnning();
    engine::Vec2 gusPoint = level->getMonstersWillComeOut().at(MonsterTypeGus);
    const uint32_t second[] = {0};
    engine::Random::instance().script(second, 1);
    level->showMonsterWillComingWarnning();
    ASSERT_EQ(level->getMonstersWillComeOut().size(), 3u);
    EXPECT_EQ(level->getMonstersWillComeOut().at(MonsterTypeGus), gusPoint);
}

TEST_F(LevelsTest, TheDrawsFollowTheirOdds) {
    // Every residue of the four draws of tank 2-5, each draw mod 5: Gus 36 %, Destructor 23.04 %.
    std::map<std::vector<MonsterType>, int> counts;
    // The four loops cover all 5 x 5 x 5 x 5 = 625 combinations once, so the counts are exact and
    // need no tolerance.
    for (uint32_t a = 0; a < 5; ++a)
        for (uint32_t b = 0; b < 5; ++b)
            for (uint32_t c = 0; c < 5; ++c)
                for (uint32_t d = 0; d < 5; ++d) {
                    const uint32_t script[] = {a, b, c, d};
                    engine::Random::instance().script(script, 4);
                    ++counts[monsterdraws::tank25()];
                    // A hit on an early draw leaves the later values unread. The script is emptied
                    // here, before the local array goes out of scope.
                    engine::Random::instance().script(nullptr, 0);
                }
    // A hit on the first draw covers 125 combinations, a miss and then a hit 4 x 25 = 100.
    EXPECT_EQ(counts[{MonsterTypeGus}], 225);        // 36 % of 625
    // Two misses and a hit cover 4 x 4 x 5 = 80 combinations, three misses and a hit 4 x 4 x 4 =
    // 64.
    EXPECT_EQ(counts[{MonsterTypeDestructor}], 144); // 23.04 %
    // Four misses cover 4 x 4 x 4 x 4 = 256, and the three counts add up to 625, so no other
    // result can occur. The extra parentheses keep the macro from splitting its argument at the
    // comma inside the braces.
    EXPECT_EQ((counts[{MonsterTypeSylvester, MonsterTypeBalrog}]), 256);
}

TEST_F(LevelsTest, TheFirstGusOfTankTwoThreeBringsItsWarningOnce) {
    AdventureLevelGameLayer* level = build("TANK2-3");
    level->showMonsterWillComingWarnning();
    // The checks at 1.9 s and 2.1 s bracket the warning's delay of about two seconds after the
    // announcement.
    harness.stepSeconds(1.9);
    EXPECT_FALSE(GameData::getInstance()->getMonsterGusFirstComeOutShowWarningInfoDialog());
    harness.stepSeconds(0.2);
    // One more frame lets the dialog become the running scene before it is looked up.
    harness.stepFrames(1);
    EXPECT_TRUE(GameData::getInstance()->getMonsterGusFirstComeOutShowWarningInfoDialog());
    EXPECT_NE(running<WarningInfoDialogLayer>(), nullptr);
}

TEST_F(LevelsTest, TheEggLeadsToTheHatchScreenOrInTheBonusModuleToTheBonusRound) {
    // The first and the last row stand for the table: both ends must reach the hatch screen with
    // the pet of their own row.
    for (const LevelCase& c : {kLevels[0], kLevels[19]}) {
        AdventureLevelGameLayer* level = build(c.stage);
        level->eggDidUpdateToWholeStatus(nullptr);
        harness.stepFrames(1);
        HatchPetLayer* hatch = running<HatchPetLayer>();
        ASSERT_NE(hatch, nullptr) << c.stage;
        EXPECT_EQ(hatch->getName(), c.hatch);
    }
    // With the bonus round stubbed, opening it is recorded in opened with its arguments, so the
    // test can check the stage handed over without playing the round.
    stubScreen(scenes::kBonusRound);
    GameData::getInstance()->setAdventureIsBonusModule(true);
    build("TANK4-5")->eggDidUpdateToWholeStatus(nullptr);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].args, scenes::Args{"TANK4-5"});
}

} // namespace
