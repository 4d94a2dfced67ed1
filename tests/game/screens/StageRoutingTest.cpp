// The resume record's routes, damaged records included, and the main menu opening them.

#include "game/foundation/GameData.h"
#include "game/foundation/InfoDialogWithOneBtnLayer.h"
#include "game/foundation/StageRecord.h"
#include "game/screens/BuiltScreens.h"
#include "game/screens/MainMenuLayer.h"
#include "game/screens/ScreensFixture.h"
#include "game/screens/StageRoute.h"
#include "game/tank/BaseGameLayer.h"

#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"

#include "engine/platform/Random.h"

#include <algorithm>

namespace {

// Turns saved resume records into screens and checks the scene, arguments and log lines that
// result. The plain tests call the router directly and swap in their own log sink around the calls
// whose lines they count. The menu tests build on the screen fixture: saved data goes in first,
// then the menu is shown and tapped, and the result is read from the running scene, the caught log
// or the calls recorded by a stub. Both halves hold the same rule: a record that cannot be used
// still leads to a playable level and leaves a line in the log.
struct RouteCase {
    const char* record;
    const char* scene;
    scenes::Args args;
    bool fellBack;
};

// Pure table test of the router. Each row gives the record, the expected scene name, the expected
// arguments and whether the router had to give the record up. Tank levels carry their stage in the
// scene name and so have no arguments; the other kinds pass it on as an argument.
TEST(StageRouting, EachKindOpensItsScreenAndDamagedRecordsStartAtTheFirstLevel) {
    // The result rows also show how much damage is tolerated. Missing numbers become 0, and with
    // only one of the two last fields present both read 0, so "500|TANK2|1" gives "0", "0".
    // Numbers count up to the first character that does not fit: "12abc" is 12, "x" is 0 and "7z"
    // is 7. A missing or unknown stage is not tolerated and gives up the whole record.
    const RouteCase cases[] = {
        {"TANK|TANK1-1", "Tank11GameLayer", {}, false},
        {"TANK|TANK3-2", "Tank32GameLayer", {}, false},
        {"TANK|TANK4-5", "Tank45GameLayer", {}, false},
        {"TANK|FINAL BOSS", "FinalBossGameLayer", {}, false},
        {"PETHATCH|Zorf", "HatchPetLayer", {"Zorf"}, false},
        {"PETHATCH|Monster_Boss", "HatchPetLayer", {"Monster_Boss"}, false},
        {"PetPicker|TANK2-3", "AdventurePetPickerLayer", {"TANK2-3"}, false},
        {"BONUS_ROUND|TANK2", "BonusRoundGameLayer", {"TANK2"}, false},
        {"BONUS_ROUND|TANK3-4", "BonusRoundGameLayer", {"TANK3-4"}, false},
        {"BONUS_RESULT|500|TANK2|0|0", "BonusResultLayer", {"0", "500", "TANK2", "0", "0", "0", "0"}, false},
        {"BONUS_RESULT|0|TANK2|1|3", "BonusResultLayer", {"0", "0", "TANK2", "1", "3", "0", "0"}, false},
        {"BONUS_RESULT|500|TANK2", "BonusResultLayer", {"0", "500", "TANK2", "0", "0", "0", "0"}, false},
        {"BONUS_RESULT|500|TANK2|1", "BonusResultLayer", {"0", "500", "TANK2", "0", "0", "0", "0"}, false},
        {"BONUS_RESULT|12abc|FINAL BOSS|x|7z",
         "BonusResultLayer",
         {"0", "12", "FINAL BOSS", "0", "7", "0", "0"},
         false},
        // Damaged: unknown kind or stage, a missing argument.
        {"TANK|TANK5-1", "Tank11GameLayer", {}, true},
        {"TANK", "Tank11GameLayer", {}, true},
        {"TANK|", "Tank11GameLayer", {}, true},
        {"SANDBOX|TANK1-1", "Tank11GameLayer", {}, true},
        {"", "Tank11GameLayer", {}, true},
        {"PETHATCH", "Tank11GameLayer", {}, true},
        {"PETHATCH|Bogus", "Tank11GameLayer", {}, true},
        {"PetPicker|TANK9-9", "Tank11GameLayer", {}, true},
        {"PetPicker", "Tank11GameLayer", {}, true},
        {"BONUS_ROUND", "Tank11GameLayer", {}, true},
        {"BONUS_ROUND|TANK4", "Tank11GameLayer", {}, true},
        {"BONUS_RESULT|500", "Tank11GameLayer", {}, true},
        {"BONUS_RESULT|5|NOWHERE|0|0", "Tank11GameLayer", {}, true},
    };
    // Every check prints the record, because the loop would otherwise not show which row failed.
    for (const RouteCase& c : cases) {
        std::vector<std::string> lines;
        // The sink captures the local list by reference, so it must be taken out again before the
        // list goes out of scope at the end of the pass. Putting the previous sink back straight
        // after the call also keeps the checks themselves out of the count.
        engine::LogSink previous = engine::setLogSink(
            [&](engine::LogLevel, const std::string&, const std::string& text) { lines.push_back(text); });
        StageRoute route = routeStageRecord(c.record);
        engine::setLogSink(previous);
        EXPECT_EQ(route.scene, c.scene) << c.record;
        EXPECT_EQ(route.args, c.args) << c.record;
        EXPECT_EQ(route.fellBack, c.fellBack) << c.record;
        // A fallback must be reported exactly once, and a record that routes, even with tolerated
        // damage such as "12abc", must be silent.
        EXPECT_EQ(lines.size(), c.fellBack ? 1u : 0u) << c.record;
    }
}

// Pins the written text of the records, since saved games hold exactly these strings. A change to
// a writer alone would leave earlier saves unreadable.
TEST(StageRouting, TheWrittenRecordsReadBackAsTheirScreens) {
    EXPECT_EQ(tankStageRecord("TANK2-2"), "TANK|TANK2-2");
    EXPECT_EQ(petPickerStageRecord("TANK1-5"), "PetPicker|TANK1-5");
    EXPECT_EQ(petHatchStageRecord("Niko"), "PETHATCH|Niko");
    EXPECT_EQ(bonusResultStageRecord(0, "TANK3", true, 4), "BONUS_RESULT|0|TANK3|1|4");
    // Goes through writer and router together instead of comparing text: the stage put in must
    // come out as the only argument.
    EXPECT_EQ(routeStageRecord(bonusRoundStageRecord("TANK1")).args, scenes::Args{"TANK1"});
    // A leading minus sign counts as part of the number and the rest is dropped. Text without a
    // number at its start, empty text included, gives 0 and not an error.
    EXPECT_EQ(leadingNumber("-42x"), -42);
    EXPECT_EQ(leadingNumber("x42"), 0);
    EXPECT_EQ(leadingNumber(""), 0);
}

// Mutated resume records: each routes to the fresh start with one log line, or to a screen of its own
// kind whose record, written again, routes the same way.
TEST(StageRouting, MutatedRecordsFallBackOrRouteAsTheirKindWritesThem) {
    // One or more valid records of each kind, so that a small change often lands close to
    // something the router accepts.
    const std::vector<std::string> seeds = {"TANK|TANK2-4",      "TANK|FINAL BOSS",
                                            "PETHATCH|Zorf",     "PetPicker|TANK3-1",
                                            "BONUS_ROUND|TANK1", "BONUS_RESULT|500|TANK2|1|3"};
    // Separators, kinds, stages and a pet name let an edit build another valid record, not only
    // break one. The empty token turns a replacement into a plain deletion, and the last one is a
    // byte outside ASCII.
    const std::vector<std::string> tokens = {
        "|",       "TANK",    "PETHATCH",   "PetPicker", "BONUS_ROUND", "BONUS_RESULT",
        "TANK1-1", "TANK4-5", "FINAL BOSS", "Niko",      "-",           "9",
        "",        "\xff"};
    engine::Random& random = engine::Random::instance();
    // The fixed seed makes the drawn records repeat from run to run, so a failing text can be met
    // again.
    random.seed(20261231);
    int routed = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string text = seeds[random.uniform(uint32_t(seeds.size()))];
        // One or two edits for each record, the second working on the result of the first.
        for (uint32_t n = random.uniform(2) + 1; n > 0; --n) {
            // The position may equal the length, which appends. At most five characters are cut,
            // and never more than are left after the position.
            std::size_t at = random.uniform(uint32_t(text.size() + 1));
            std::size_t cut = std::min<std::size_t>(random.uniform(6), text.size() - at);
            // Half of the edits insert without removing anything. For example, position 0, cut 4
            // and the token "PetPicker" turn "TANK|TANK2-4" into "PetPicker|TANK2-4", a valid
            // record of another kind.
            text.replace(at, random.uniform(2) ? cut : 0, tokens[random.uniform(uint32_t(tokens.size()))]);
        }
        int lines = 0;
        engine::LogSink previous =
            engine::setLogSink([&](engine::LogLevel, const std::string&, const std::string&) { ++lines; });
        StageRoute route = routeStageRecord(text);
        engine::setLogSink(previous);
        // ASSERT ends the test at the first bad record, so thousands of passes do not repeat one
        // failure.
        ASSERT_EQ(lines, route.fellBack ? 1 : 0) << text;
        // A record that was given up must lead to the first level with no leftover arguments.
        // Nothing of it can be written again, so the pass ends here.
        if (route.fellBack) {
            ASSERT_EQ(route.scene, "Tank11GameLayer") << text;
            ASSERT_TRUE(route.args.empty()) << text;
            continue;
        }
        ++routed;
        // Without a separator, find returns npos and substr takes the whole text as the kind.
        const std::string kind = text.substr(0, text.find('|'));
        std::string again;
        if (kind == "TANK") {
            ASSERT_TRUE(route.args.empty()) << text;
            // A tank route has no arguments, so the stage is cut from the text itself: 5 is the
            // length of "TANK|". In "TANK|TANK2-4|9" the next separator is at 12, which leaves 7
            // characters, "TANK2-4". With no further separator the count is huge and substr stops
            // at the end. A bare "TANK" would be too short for this, but it has already left the
            // loop as a fallback.
            again = tankStageRecord(text.substr(5, text.find('|', 5) - 5));
        } else if (kind == "PETHATCH") {
            ASSERT_EQ(route.args.size(), 1u) << text;
            again = petHatchStageRecord(route.args[0]);
        } else if (kind == "PetPicker") {
            ASSERT_EQ(route.args.size(), 1u) << text;
            again = petPickerStageRecord(route.args[0]);
        } else if (kind == "BONUS_ROUND") {
            ASSERT_EQ(route.args.size(), 1u) << text;
            again = bonusRoundStageRecord(route.args[0]);
        } else {
            // Whatever still routes must be a result record, so a kind added to the router fails
            // here until it gets a branch of its own. Only the argument count is checked for
            // results; they are not written again.
            ASSERT_EQ(kind, "BONUS_RESULT") << text;
            ASSERT_EQ(route.args.size(), 7u) << text;
            continue;
        }
        // The round trip compares routes and not texts, because the mutated record may carry extra
        // fields that the writer does not reproduce.
        StageRoute back = routeStageRecord(again);
        EXPECT_FALSE(back.fellBack) << text << " -> " << again;
        EXPECT_EQ(back.scene, route.scene) << text << " -> " << again;
        EXPECT_EQ(back.args, route.args) << text << " -> " << again;
    }
    // The mutations must reach the routes, not only the fresh start.
    EXPECT_GT(routed, 500) << routed;
}

// Adds the main menu to the screen fixture, which gives each test empty settings and puts the
// registered screens back afterwards.
class MainMenuRouting : public ScreensTest {
  protected:
    // Replaces the running scene with a new menu and runs one frame before looking it up by type.
    // The result is null if the menu is not in the scene now running. Call it again after a tap
    // that has left the menu, or after changing saved data the menu should show.
    MainMenuLayer* showMenu() {
        harness.runScene(MainMenuLayer::createScene());
        harness.stepFrames(1);
        return running<MainMenuLayer>();
    }
};

// Nothing is saved here, so this covers both the missing progress label and the missing record.
TEST_F(MainMenuRouting, AFreshStartOpensLevelOneOneAfterTheFade) {
    MainMenuLayer* menu = showMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getProgressLabel(), nullptr);
    tapOn(menu->getAdventureButton());
    // The tap itself runs only one frame. The half second lets the transition finish, so that the
    // harness's scene is the new one and not the menu.
    harness.stepSeconds(0.5);
    // The empty check keeps the index valid; a scene without children then fails the ASSERT below
    // and does not crash the run.
    auto* layer = harness.scene()->getChildren().empty() ? nullptr : harness.scene()->getChildren()[0];
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->gameClassName(), "Tank11GameLayer");
}

TEST_F(MainMenuRouting, ADamagedRecordStartsLevelOneOneWithOneLogLine) {
    GameData::getInstance()->setGameLastStageInfo("TANK|TANK5-1");
    MainMenuLayer* menu = showMenu();
    // Lines written while the menu was being built are dropped, so the count covers the tap and
    // what follows it.
    logLines.clear();
    tapOn(menu->getAdventureButton());
    harness.stepSeconds(0.5);
    ASSERT_FALSE(harness.scene()->getChildren().empty());
    EXPECT_EQ(harness.scene()->getChildren()[0]->gameClassName(), "Tank11GameLayer");
    int stageLines = 0;
    // The fixture stores each line as the tag, a colon and the text. Searching backwards from
    // position 0 can only match at the start, so this counts the lines with the tag "stage".
    for (const std::string& line : logLines)
        stageLines += line.rfind("stage:", 0) == 0;
    EXPECT_EQ(stageLines, 1);
}

// The saved fish belong to the level named by the progress, not to the one in the resume record.
// The test checks that they come back only when the level that opens is that same one.
TEST_F(MainMenuRouting, ADamagedRecordResumesTheProgressLevelAndNoLevelRestoresAnothersTank) {
    // One saved live guppy in the adventure's tank records, written by the level the progress names.
    const char* oneGuppy = "400.00,200.00|0|0|0|0|0|0|0|10|0|1|0";
    struct Case {
        const char* record;
        const char* progress;
        const char* scene;
        const char* stage; // the progress afterwards
        size_t guppies;    // 1: the saved tank restored; 2: a fresh start
        int stageLines;
    };
    // With a damaged record the valid progress "TANK2-3" decides, and its single guppy returns. If
    // both are unusable, level 1-1 starts anew with two guppies and logs two lines. A valid record
    // for 1-3 beside progress 1-2 opens 1-3, but without the fish of 1-2, and logs one line. Only
    // when both agree is the tank restored in silence.
    const Case cases[] = {
        {"TANK|TANK5-1", "TANK2-3", "Tank23GameLayer", "TANK2-3", 1, 1},
        {"\x01\xfe\x7f", "TANK2-3", "Tank23GameLayer", "TANK2-3", 1, 1},
        {"TANK|TANK5-1", "TANK9-9", "Tank11GameLayer", "TANK1-1", 2, 2},
        {"TANK|TANK1-3", "TANK1-2", "Tank13GameLayer", "TANK1-3", 2, 1},
        {"TANK|TANK1-2", "TANK1-2", "Tank12GameLayer", "TANK1-2", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.record) + " / " + c.progress);
        // Starts every case with an empty store. The level opened in the case before has changed
        // the saved progress and could otherwise decide this one.
        engine::SettingsStore::instance().openInMemory();
        GameData* data = GameData::getInstance();
        data->saveGubiFishesConfig(oneGuppy, GameTypeAdventure);
        data->saveWhichTankForAdventureMenu(c.progress);
        data->setGameLastStageInfo(c.record);
        MainMenuLayer* menu = showMenu();
        logLines.clear();
        tapOn(menu->getAdventureButton());
        harness.stepSeconds(0.5);
        ASSERT_FALSE(harness.scene()->getChildren().empty());
        // The cast gives null for a screen that is not a tank level, and the ASSERT stops the test
        // before the fish are counted.
        auto* tank = dynamic_cast<BaseGameLayer*>(harness.scene()->getChildren()[0]);
        ASSERT_NE(tank, nullptr);
        EXPECT_EQ(tank->gameClassName(), c.scene);
        EXPECT_EQ(tank->getGubiFishes().size(), c.guppies);
        // The progress must follow the level that was opened, so the next save and resume name the
        // same tank: "TANK9-9" has become "TANK1-1" here.
        EXPECT_EQ(data->getWhichTankForAdventureMenu(), c.stage);
        int stageLines = 0;
        for (const std::string& line : logLines)
            stageLines += line.rfind("stage:", 0) == 0;
        EXPECT_EQ(stageLines, c.stageLines);
    }
}

// Saved text ends up in log lines, so control characters and extreme lengths must not pass through
// unchanged. Both saved strings are tried, the record and the progress.
TEST_F(MainMenuRouting, ADamagedSavedTextIsQuotedEscapedAndCutInItsLogLine) {
    const char* oneGuppy = "400.00,200.00|0|0|0|0|0|0|0|10|0|1|0";
    const std::string huge = "TANK|" + std::string(100000, '7');
    struct Case {
        std::string record;
        std::string progress; // the level that wrote the saved guppy
    };
    // The first two cases damage the record beside a valid progress. In the third the record is
    // fine, but the progress names no level that matches it, so the line logged is about the
    // progress.
    const Case cases[] = {
        {huge, "TANK1-1"},
        {std::string("\x1b[2J\x07\nTANK|\xff", 11), "TANK1-1"},
        {"TANK|TANK1-1", "\x1b[31m\n" + std::string(100000, '|')},
    };
    for (const Case& c : cases) {
        // The trace quotes and shortens the text too; a failure would otherwise print 100000
        // characters.
        SCOPED_TRACE(engine::quoteForLog(c.record, 20) + " / " + engine::quoteForLog(c.progress, 20));
        engine::SettingsStore::instance().openInMemory();
        GameData* data = GameData::getInstance();
        data->saveGubiFishesConfig(oneGuppy, GameTypeAdventure);
        data->saveWhichTankForAdventureMenu(c.progress);
        data->setGameLastStageInfo(c.record);
        MainMenuLayer* menu = showMenu();
        logLines.clear();
        tapOn(menu->getAdventureButton());
        harness.stepSeconds(0.5);
        int stageLines = 0;
        for (const std::string& line : logLines) {
            if (line.rfind("stage:", 0) != 0)
                continue;
            ++stageLines;
            // The length includes the tag that the fixture puts in front.
            EXPECT_LT(line.size(), 200u) << engine::quoteForLog(line, 200);
            // Only printable ASCII, 0x20 to 0x7e, may remain. A raw escape (0x1b) or line feed
            // (0x0a) fails.
            EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](unsigned char ch) {
                return ch >= 0x20 && ch < 0x7f;
            })) << engine::quoteForLog(line, 200);
        }
        EXPECT_EQ(stageLines, 1);
    }
}

TEST_F(MainMenuRouting, AScreenNotBuiltYetSaysSoInOneLineAndTheMenuStays) {
    // The round stands for any screen without a factory.
    scenes::SceneRegistry::instance().remove(scenes::kBonusRound);
    // The destructor registers the screens again however the body is left, also when a failed
    // ASSERT returns early.
    struct Rebuild {
        ~Rebuild() { scenes::registerBuiltScreens(scenes::SceneRegistry::instance()); }
    } rebuild;
    GameData::getInstance()->setGameLastStageInfo("BONUS_ROUND|TANK1");
    MainMenuLayer* menu = showMenu();
    logLines.clear();
    tapOn(menu->getAdventureButton());
    harness.stepSeconds(0.5);
    // The same pointer, not just the same type: the menu must stay and not be rebuilt.
    EXPECT_EQ(running<MainMenuLayer>(), menu);
    // This counts lines of every tag, so the failed opening may log nothing besides its one
    // message.
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("BonusRoundGameLayer is not built yet"), std::string::npos);
}

// The stub records what the registry hands to the factory, which shows that the menu passes the
// router's arguments on unchanged. No waiting is needed, as the factory has already run by the end
// of the tap's single frame.
TEST_F(MainMenuRouting, TheResultRecordReachesItsFactoryWithTheParsedArguments) {
    stubScreen(scenes::kBonusResult);
    GameData::getInstance()->setGameLastStageInfo("BONUS_RESULT|0|TANK2|1|3");
    tapOn(showMenu()->getAdventureButton());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].args, (scenes::Args{"0", "0", "TANK2", "1", "3", "0", "0"}));
}

// Both modes depend on saved flags. Without them the time trial button shows a dialog on the menu
// and opens nothing.
TEST_F(MainMenuRouting, TimeTrialAndChallengeAreClosedAtFirstAndThenResumeTheirTank) {
    stubScreen("TimeTrialTank3GameLayer");
    stubScreen(scenes::kChallengeTankPicker);
    MainMenuLayer* menu = showMenu();
    tapOn(menu->getTimeTrialButton());
    EXPECT_NE(engine::TestHarness::findByType<InfoDialogWithOneBtnLayer>(menu), nullptr);
    EXPECT_TRUE(opened.empty());

    GameData* data = GameData::getInstance();
    data->setTank1IsAllPassthrough(true);
    // The saved tank picks the time trial's scene: "TANK3" leads to "TimeTrialTank3GameLayer". No
    // tank is saved for the challenge, so that button is expected to open the tank picker.
    data->saveTimeTrialWhichPlayingTankConfig("TANK3");
    data->setAdventureIsBonusModule(true);
    menu = showMenu();
    tapOn(menu->getTimeTrialButton());
    // The tap before has opened another screen, so the second button needs a menu of its own.
    tapOn(showMenu()->getChallengeButton());
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].name, "TimeTrialTank3GameLayer");
    EXPECT_EQ(opened[1].name, scenes::kChallengeTankPicker);
}

// The expected text is a std::string because the tank rows are put together at run time from the
// localized word.
struct ProgressCase {
    const char* tank;
    int bossFight;
    std::string shown;
};

TEST_F(MainMenuRouting, TheProgressTextNamesTheTankOrTheBossFight) {
    const std::string tankWord = LumoLocalizedStringGetter::getStringByKey("tank");
    // No progress gives no text. For a level, the "TANK" in front is replaced by the localized
    // word, so "TANK3-2" shows that word followed by "3-2".
    const ProgressCase cases[] = {
        {"", 1, ""},
        {"TANK3-2", 1, tankWord + "3-2"},
        {"FINAL BOSS", 1, "1st FINAL BOSS"},
        {"FINAL BOSS", 2, "2nd FINAL BOSS"},
        {"FINAL BOSS", 3, "3rd FINAL BOSS"},
        {"FINAL BOSS", 4, "4th FINAL BOSS"},
        {"FINAL BOSS", 11, "11th FINAL BOSS"},
        {"FINAL BOSS", 21, "21th FINAL BOSS"},
    };
    GameData* data = GameData::getInstance();
    // Before any boss fight was counted the count reads 1.
    data->saveWhichTankForAdventureMenu("FINAL BOSS");
    // This must come before the loop, which stores a count for every row. The text is static and
    // needs no menu.
    EXPECT_EQ(MainMenuLayer::progressText(), "1st FINAL BOSS");
    for (const ProgressCase& c : cases) {
        data->saveWhichTankForAdventureMenu(c.tank);
        data->setWhichTimesPlayBossTank(c.bossFight);
        EXPECT_EQ(MainMenuLayer::progressText(), c.shown) << c.tank << " " << c.bossFight;
    }
    data->saveWhichTankForAdventureMenu("TANK3-2");
    MainMenuLayer* menu = showMenu();
    ASSERT_NE(menu->getProgressLabel(), nullptr);
    EXPECT_EQ(menu->getProgressLabel()->getString(), tankWord + "3-2");
    // The title stands 6 above the button's middle and the progress text is centred 10 below its bottom.
    engine::Label* title = menu->getAdventureTitle();
    // The position comes from the button's parent, the node that places the button on the menu.
    const engine::Vec2 button = menu->getAdventureButton()->getParent()->getPosition();
    EXPECT_FLOAT_EQ(title->getPositionY(), button.y + 6);
    EXPECT_FLOAT_EQ(menu->getProgressLabel()->getPositionX(), title->getPositionX());
    EXPECT_FLOAT_EQ(menu->getProgressLabel()->getPositionY(), title->getBoundingBox().getMinY() - 10);
}

} // namespace
