// The bonus round: its clock by stage, the shells it drops, chains, the menu button's save and the
// resume behind the continue dialog, and its two records.

#include "engine/platform/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "game/creatures/items/Barrel.h"
#include "game/creatures/items/Shell.h"
#include "game/foundation/ContinueGameOrNotDialogLayer.h"
#include "game/foundation/GameData.h"
#include "game/foundation/LumoCommonTool.h"
#include "game/foundation/RunningPlay.h"
#include "game/modes/BonusRoundGameLayer.h"
#include "game/screens/ScreensFixture.h"

#include "engine/director/Director.h"

#include <cstdint>
#include <vector>

namespace {

using Base = BonusRoundGameLayer::BaseRecord;
using ShellRec = BonusRoundGameLayer::ShellRecord;

// Tests drive the round by stepping frames and read its state through getters. The result screen
// is a stub, so the end of a round shows as an entry in opened, which stepToTick also uses to
// stop.
class BonusRoundTest : public ScreensTest {
  protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // The round opens with this countdown, and shells start to drop only after it, so its
        // length decides how long waitForDrops has to step.
        addFixtureAnimation("Countdown", 3, 1.0f);
        stubScreen(scenes::kBonusResult);
    }
    BonusRoundGameLayer* show(const std::string& stage) {
        harness.runScene(BonusRoundGameLayer::createScene(stage));
        // The frame makes the new scene the running one; without it the lookup below could still
        // see the scene before.
        harness.stepFrames(1);
        return running<BonusRoundGameLayer>();
    }
    // Steps frames until the round's clock has ticked `tick` times (or the round has ended).
    void stepToTick(BonusRoundGameLayer* round, int tick) {
        // The limit of 3600 frames keeps a stopped clock from hanging the test. An ended round no
        // longer ticks, hence the check of opened.
        for (int i = 0; i < 60 * 60 && round->getPassedSeconds() < tick && opened.empty(); ++i)
            harness.stepFrames(1);
    }
    // A shell of the type, tapped by the player.
    void catchShell(BonusRoundGameLayer* round, ShellType type) {
        // This skips the touch: the shell is marked as collected and reported to the round
        // directly, as its delegate. It needs a barrel, so callers first step past 2.5 s.
        Shell* shell = Shell::create(type, false, false);
        round->addChild(shell);
        shell->setPosition(300, 200);
        shell->setDelegate(round);
        shell->setDidCollected(true);
        round->shellDidCollect(shell);
    }
    // Closes the options overlay the menu button pushed.
    void closeOptions() {
        // The first frame lets the pushed overlay become the running scene, so that the pop
        // removes it and not the round; the second brings the round back.
        harness.stepFrames(1);
        engine::Director::getInstance()->popScene();
        harness.stepFrames(1);
    }
    // Scripts one drop tick of the shells (x draw, y draw, type draw each) and steps until it ran.
    void dropScripted(BonusRoundGameLayer* round, std::vector<uint32_t> perShell) {
        // Values come in threes, and the vector must describe two or three shells: the first draw
        // is the count minus 2, so 0 asks for two shells and 1 for three.
        size_t count = perShell.size() / 3;
        // The values live in a member, so they outlast this helper while the round may still draw
        // from them. Each shell takes five: its x, y and type, then two zeros for the further
        // draws made per shell.
        draws = {uint32_t(count - 2)};
        for (size_t i = 0; i < count; ++i)
            draws.insert(draws.end(), {perShell[3 * i], perShell[3 * i + 1], perShell[3 * i + 2], 0, 0});
        engine::Random::instance().script(draws.data(), int(draws.size()));
        size_t before = round->getShells().size();
        // The drop shows as a longer list of shells; 120 frames bound the wait if no drop comes.
        for (int i = 0; i < 120 && round->getShells().size() == before; ++i)
            harness.stepFrames(1);
    }
    void waitForDrops(BonusRoundGameLayer* round) {
        for (int i = 0; i < 600 && !round->isScheduled(BonusRoundGameLayer::kDropTimer); ++i)
            harness.stepFrames(1);
        // No shell may exist before the first drop tick. A failed ASSERT leaves only this helper,
        // not the test that called it.
        ASSERT_TRUE(round->getShells().empty());
    }
    static int scoreTexts(BonusRoundGameLayer* round) {
        int n = 0;
        for (engine::Node* child : round->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(child))
                n += !label->getString().empty() && label->getString()[0] == '+';
        return n;
    }
    GameData* data() { return GameData::getInstance(); }
    std::vector<uint32_t> draws;
};

// Drops stop three seconds before the end, the label stays at 00:00 for three further ticks, and
// then the result opens. For TANK1 with 15 seconds these are ticks 12, 15 and 18.
TEST_F(BonusRoundTest, TheClockRunsTheStagesLengthThenPaysTheBarrelOnceAndOpensTheResult) {
    struct Case {
        const char* stage;
        int seconds;
    };
    // TANK4 has no seconds at all, so its label starts at 00:00, yet the barrel must still arrive
    // and the result still open at tick 3.
    for (const Case& c : {Case{"TANK1", 15}, Case{"TANK2", 20}, Case{"TANK3", 25}, Case{"TANK2-3", 17},
                          Case{"TANK4-5", 29}, Case{"TANK4", 0}}) {
        SCOPED_TRACE(c.stage);
        // Entries of the stage before would spoil the count of openings below.
        opened.clear();
        data()->getTotalShelles(); // the first read sets the starting balance
        data()->saveTotalShelles(100);
        EXPECT_EQ(BonusRoundGameLayer::getTotalSecond(c.stage), c.seconds);
        BonusRoundGameLayer* round = show(c.stage);
        ASSERT_NE(round, nullptr);
        EXPECT_EQ(data()->getGameLastStageInfo(), std::string("BONUS_ROUND|") + c.stage);
        EXPECT_EQ(round->getTimeLabel()->getString(), LumoCommonTool::formatTimeString(c.seconds));
        harness.stepSeconds(2.6);
        ASSERT_NE(round->getBarrel(), nullptr) << "the barrel stands at 2.5 s";
        // A catch of 7 set by hand makes the payment visible: the balance must go from 100 to 107
        // and stay there.
        round->getBarrel()->setShellMoney(7);
        // A round of three seconds or less never reaches a tick with drops running, so these steps
        // would ask for negative or zero ticks.
        if (c.seconds > 3) {
            stepToTick(round, c.seconds - 4);
            EXPECT_TRUE(round->isScheduled(BonusRoundGameLayer::kDropTimer));
            stepToTick(round, c.seconds - 3);
            EXPECT_FALSE(round->isScheduled(BonusRoundGameLayer::kDropTimer));
            EXPECT_EQ(round->getTimeLabel()->getString(), "00:03");
            stepToTick(round, c.seconds - 1);
            EXPECT_EQ(round->getTimeLabel()->getString(), "00:01");
        }
        stepToTick(round, c.seconds);
        EXPECT_EQ(round->getTimeLabel()->getString(), "00:00");
        stepToTick(round, c.seconds + 2);
        EXPECT_EQ(round->getTimeLabel()->getString(), "00:00");
        EXPECT_TRUE(opened.empty());
        stepToTick(round, c.seconds + 3);
        ASSERT_EQ(opened.size(), 1u);
        // The second argument is the barrel's catch and the third the stage.
        EXPECT_EQ(opened[0].args, (scenes::Args{"0", "7", c.stage, "0", "0", "0", "0"}));
        EXPECT_EQ(data()->getTotalShelles(), 107);
        // The record must be gone once the barrel is paid; a round resumed from it could pay the
        // same catch again.
        EXPECT_EQ(data()->getBounsBoundBaseData(), "");
        // The menu button after the end writes nothing and the clock ticks no more.
        round->leftMenuBtnPress(nullptr);
        EXPECT_EQ(data()->getBounsBoundBaseData(), "");
        harness.stepFrames(2);
        EXPECT_EQ(data()->getTotalShelles(), 107);
        EXPECT_EQ(opened.size(), 1u);
        // Gives the change to the result screen time to run on before the next stage replaces the
        // scene.
        harness.stepSeconds(0.5);
    }
}

// The barrel, its number and the point caught shells fly to are placed separately, so moving one
// can break the others; this test ties them together.
TEST_F(BonusRoundTest, TheBarrelItsCatchAndWhereCaughtShellsFlyStandOnTheScreen) {
    BonusRoundGameLayer* round = show("TANK1");
    ASSERT_NE(round, nullptr);
    stepToTick(round, 1);
    Barrel* barrel = round->getBarrel();
    ASSERT_NE(barrel, nullptr);
    barrel->setShellMoney(120);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Converts two opposite corners of the node to world coordinates, so position and scale of its
    // parents are included. The rectangle is right only for nodes that are not rotated.
    auto box = [](engine::Node* n) {
        engine::Vec2 a = n->convertToWorldSpace({0, 0});
        engine::Vec2 b = n->convertToWorldSpace({n->getContentSize().width, n->getContentSize().height});
        return engine::Rect(a.x, a.y, b.x - a.x, b.y - a.y);
    };
    engine::Rect number = box(barrel->getMoneyLabel());
    EXPECT_GE(number.getMinY(), 0) << "the catch is drawn below the screen";
    EXPECT_LE(number.getMaxY(), visible.height);
    engine::Rect body = box(barrel);
    // One unit of tolerance allows the barrel to stand on the lower edge.
    EXPECT_GE(body.getMinY(), -1) << "the barrel stands below the screen's edge";
    // The point is the middle of the screen, 130 lower. It has to follow the target the round uses
    // for caught shells.
    EXPECT_TRUE(body.containsPoint({visible.width / 2, visible.height / 2 - 130}))
        << "caught shells fly to a point outside the barrel";
}

TEST_F(BonusRoundTest, EachDropTickFadesInTwoOrThreeShellsBelowTheBar) {
    BonusRoundGameLayer* round = show("TANK1");
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    // The lowest starting height, 50 below the upper edge: on a screen 640 high this is 590.
    const float top = size.height - 85 + 35;
    harness.stepSeconds(3.0);
    EXPECT_FALSE(round->isScheduled(BonusRoundGameLayer::kDropTimer)) << "the countdown still runs";
    waitForDrops(round);
    // The x draw is taken modulo the width and kept 100 from either edge.
    const uint32_t farRight = uint32_t(size.width) - 20;
    // The y draws 16, 14 and 30 wrap at 15 and add 1, 14 and 0 to the starting height. The type
    // draws 8, 3 and 7 wrap at 5 to 3, 3 and 2, so the first two shells are of the same type.
    dropScripted(round, {7, 16, 8, farRight, 14, 3, 350, 30, 7});
    ASSERT_EQ(round->getShells().size(), 3u);
    struct Want {
        float x, y;
        ShellType type;
    };
    const Want want[] = {{100, top + 1, ShellTypeSilverConch},
                         {size.width - 100, top + 14, ShellTypeSilverConch},
                         {350, top, ShellTypeBlueConch}};
    for (size_t i = 0; i < 3; ++i) {
        Shell* s = round->getShells()[i];
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(s->getPositionX(), want[i].x);
        EXPECT_FLOAT_EQ(s->getPositionY(), want[i].y) << "it falls only once faded in";
        EXPECT_EQ(s->getShellType(), want[i].type);
        EXPECT_FALSE(s->getIsBottom());
        EXPECT_LT(s->getOpacity(), 255) << "fading in";
    }
    // The fade must be over within 0.3 s of the drop.
    harness.stepSeconds(0.3);
    EXPECT_EQ(round->getShells()[0]->getOpacity(), 255);
    dropScripted(round, {500, 0, 0, 500, 0, 1});
    // Two shells join the three from before, none of which has left the list yet.
    EXPECT_EQ(round->getShells().size(), 5u);
}

// The n-th catch of the same kind in a row pays n times the shell's value, and another kind starts
// again at 1. White is worth 1 and yellow 2, so white, white, yellow gives 1, then 1 + 2 = 3, then
// 3 + 2 = 5.
TEST_F(BonusRoundTest, SameKindCatchesBuildAChainAndTheTenthPaysTheBonus) {
    struct Case {
        const char* name;
        std::vector<ShellType> catches;
        std::vector<int> barrelAfterEach;
        int chainAtEnd;
    };
    // Nine whites add up to 45. The tenth pays 20 instead of 10, giving 65, and ends the chain, so
    // the eleventh pays 1 again and the chain reads 1.
    std::vector<ShellType> elevenWhites(11, ShellTypeWhite);
    const Case cases[] = {
        {"white white yellow", {ShellTypeWhite, ShellTypeWhite, ShellTypeYellow}, {1, 3, 5}, 1},
        {"eleven whites", elevenWhites, {1, 3, 6, 10, 15, 21, 28, 36, 45, 65, 66}, 1},
        {"shell zone then conch",
         {ShellTypeShellZone, ShellTypeShellZone, ShellTypeSilverConch},
         {20, 60, 70},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BonusRoundGameLayer* round = show("TANK1");
        // Catches are paid into the barrel, which is there only from 2.5 s on.
        harness.stepSeconds(2.6);
        ASSERT_NE(round->getBarrel(), nullptr);
        size_t before = recorder.playedEffects().size();
        for (size_t i = 0; i < c.catches.size(); ++i) {
            catchShell(round, c.catches[i]);
            EXPECT_EQ(round->getBarrel()->getShellMoney(), c.barrelAfterEach[i]) << "catch " << i + 1;
        }
        EXPECT_EQ(round->getChain(), c.chainAtEnd);
        // One sound per catch, also for the tenth, whose bonus adds no sound of its own.
        EXPECT_EQ(recorder.playedEffects().size() - before, c.catches.size());
    }
}

// The pitch is 1 plus a tenth of the chain, so two yellows in a row play at 1.1 and 1.2.
TEST_F(BonusRoundTest, TheCatchSoundRisesWithTheChainAndScoreTextsGoWhenTheirRiseEnds) {
    BonusRoundGameLayer* round = show("TANK1");
    harness.stepSeconds(2.6);
    catchShell(round, ShellTypeYellow);
    catchShell(round, ShellTypeYellow);
    auto effects = recorder.callsOf("playEffect");
    ASSERT_GE(effects.size(), 2u);
    EXPECT_FLOAT_EQ(effects[effects.size() - 2].pitch, 1.1f);
    EXPECT_FLOAT_EQ(effects.back().pitch, 1.2f);
    EXPECT_EQ(scoreTexts(round), 2);
    // At 0.9 s both texts are still rising and at 1.1 s both are gone, which brackets a rise of
    // about one second. Texts that stayed would pile up as children of the round.
    harness.stepSeconds(0.9);
    EXPECT_EQ(scoreTexts(round), 2);
    harness.stepSeconds(0.2);
    EXPECT_EQ(scoreTexts(round), 0);
}

TEST_F(BonusRoundTest, TheMenuButtonSavesOnlyOnceTheBarrelHasDroppedAndOnlyShellsInPlay) {
    BonusRoundGameLayer* round = show("TANK2-1");
    // Before 2.5 s there is no barrel, so the menu button must leave both records empty.
    harness.stepSeconds(2.0);
    round->leftMenuBtnPress(nullptr);
    EXPECT_EQ(data()->getBounsBoundBaseData(), "");
    EXPECT_EQ(data()->getBonusRoundShellesData(), "");
    closeOptions();
    waitForDrops(round);
    // Two shells of type 2 and one of type 0, set well apart so that a tap on one cannot hit
    // another.
    dropScripted(round, {200, 0, 2, 500, 0, 2, 650, 0, 0});
    round->stopDropRandomShellesTimer(); // these three only
    harness.stepSeconds(1.0);
    ASSERT_EQ(round->getShells().size(), 3u);
    tapOn(round->getShells()[0]);
    tapOn(round->getShells()[1]);
    // A blue conch is worth 5, so the pair pays 5 + 10 = 15. The money is in the barrel at the
    // tap, before either shell gets there.
    EXPECT_EQ(round->getBarrel()->getShellMoney(), 15);
    // The nearer caught shell reaches the barrel and leaves the list; the other is still on its way.
    for (int i = 0; i < 240 && round->getShells().size() == 3; ++i)
        harness.stepFrames(1);
    ASSERT_EQ(round->getShells().size(), 2u);
    Shell* caught = round->getShells()[0];
    ASSERT_TRUE(caught->getDidCollected());
    round->leftMenuBtnPress(nullptr);
    // The fields are seconds passed, money in the barrel, type of the last catch and length of the
    // chain.
    EXPECT_EQ(data()->getBounsBoundBaseData(), std::to_string(round->getPassedSeconds()) + "|15|2|2");
    auto saved = BonusRoundGameLayer::readShellsRecord(data()->getBonusRoundShellesData());
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].type, 2);
    // The shell still flying is saved as caught, because its money is already part of the 15.
    // Saved as uncaught, it could be caught and paid a second time after a resume.
    EXPECT_TRUE(saved[0].caught);
    // The record keeps two decimals, hence the tolerance.
    EXPECT_NEAR(saved[0].x, caught->getPositionX(), 0.01f);
    EXPECT_EQ(saved[1].type, 0);
    EXPECT_FALSE(saved[1].caught);
    closeOptions();
}

TEST_F(BonusRoundTest, QuittingOrGoingToTheBackgroundSavesTheRoundInPlayButNotAnEndedOne) {
    BonusRoundGameLayer* round = show("TANK1");
    harness.stepSeconds(2.0);
    // True means that a round on the screen took the request, not that it wrote anything: without
    // a barrel the record stays empty.
    EXPECT_TRUE(RunningPlay::saveNow());
    EXPECT_EQ(data()->getBounsBoundBaseData(), "") << "no barrel yet: nothing saved";
    waitForDrops(round);
    catchShell(round, ShellTypeWhite);
    catchShell(round, ShellTypeWhite);
    ASSERT_TRUE(RunningPlay::saveNow());
    // Two whites make 1 + 2 = 3 with a chain of 2.
    EXPECT_EQ(BonusRoundGameLayer::readBaseRecord(data()->getBounsBoundBaseData()),
              (Base{round->getPassedSeconds(), 3, int(ShellTypeWhite), 2}));
    // Under the options overlay the menu button has saved; the round is off the screen.
    round->leftMenuBtnPress(nullptr);
    harness.stepFrames(1);
    EXPECT_FALSE(RunningPlay::saveNow());
    closeOptions();
    EXPECT_TRUE(RunningPlay::saveNow());
    // The ended round has paid the barrel and cleared its record; a quit during its fade keeps it so.
    stepToTick(round, 18);
    ASSERT_EQ(opened.size(), 1u);
    // The request is still answered, but the record must stay empty, or the next start would offer
    // a round that has already been paid.
    EXPECT_TRUE(RunningPlay::saveNow());
    EXPECT_EQ(data()->getBounsBoundBaseData(), "");
}

// Resuming restores clock, chain, barrel and shells at once but lets nothing move until the player
// chooses to continue.
TEST_F(BonusRoundTest, AResumedRoundWaitsBehindTheContinueDialogAndContinuesWithoutPayingTwice) {
    struct Case {
        const char* base;
        bool drops;
    };
    // TANK1 stops its drops at tick 12, so a round resumed at 10 must start the drop timer again,
    // while one resumed at 12 must not.
    for (const Case& c : {Case{"10|40|1|3", true}, Case{"12|40|1|3", false}}) {
        SCOPED_TRACE(c.base);
        data()->saveBounsBoundBaseData(c.base);
        // Entries are separated by @ and hold x,y, then the type, then 1 for caught. The first
        // shell can still be caught; the second has already been paid. Both records must be saved
        // before the round is shown, which reads them as it starts.
        data()->saveBonusRoundShellesData("120.00,300.00|0|0@400.00,250.00|3|1");
        BonusRoundGameLayer* round = show("TANK1");
        ASSERT_TRUE(round->isResumed());
        EXPECT_EQ(round->getPassedSeconds(), std::stoi(c.base));
        EXPECT_EQ(round->getChain(), 3);
        EXPECT_EQ(round->getLastShellType(), 1);
        EXPECT_EQ(round->getBarrel()->getShellMoney(), 40);
        ASSERT_EQ(round->getShells().size(), 2u);
        EXPECT_TRUE(round->getShells()[1]->getDidCollected());
        auto* dialog = dynamic_cast<ContinueGameOrNotDialogLayer*>(
            round->getChildByTag(BonusRoundGameLayer::kContinueDialogTag));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getLocalZOrder(), BonusRoundGameLayer::kDialogZ);
        // Two seconds would move a falling shell and the clock, so unchanged values show that both
        // are held.
        harness.stepSeconds(2);
        EXPECT_EQ(round->getShells()[0]->getPosition(), engine::Vec2(120, 300)) << "paused";
        EXPECT_EQ(round->getPassedSeconds(), std::stoi(c.base));
        // The options overlay's return does not run the entry again.
        round->leftMenuBtnPress(nullptr);
        closeOptions();
        int dialogs = 0;
        for (engine::Node* child : round->getChildren())
            dialogs += dynamic_cast<ContinueGameOrNotDialogLayer*>(child) != nullptr;
        // A second run of the entry would put another dialog on top of the first and show up here
        // as 2.
        EXPECT_EQ(dialogs, 1);
        // The button is found by its tag, so the test does not depend on the order of the menu's
        // items.
        engine::MenuItem* cont = nullptr;
        for (engine::Node* item : dialog->getMenu()->getChildren())
            if (item->getTag() == ContinueGameOrNotDialogLayer::kContinueTag)
                cont = dynamic_cast<engine::MenuItem*>(item);
        ASSERT_NE(cont, nullptr);
        tapOn(cont);
        EXPECT_TRUE(round->isScheduled(BonusRoundGameLayer::kCountDownTimer));
        EXPECT_EQ(round->isScheduled(BonusRoundGameLayer::kDropTimer), c.drops);
        harness.stepSeconds(1.0);
        ASSERT_FALSE(round->getShells().empty());
        EXPECT_LT(round->getShells()[0]->getPositionY(), 300.0f) << "the uncaught shell falls again";
        EXPECT_EQ(round->getBarrel()->getShellMoney(), 40) << "the caught shell paid before the save";
        opened.clear();
        stepToTick(round, 18);
        ASSERT_EQ(opened.size(), 1u);
        // The barrel's argument is still 40: a second payment for the caught shell would raise it.
        EXPECT_EQ(opened[0].args[1], "40");
        harness.stepSeconds(0.5);
    }
}

// A restart must clear the saved records as well as the state in memory; a record left behind
// would bring the old round back at the next start.
TEST_F(BonusRoundTest, ARestartFromTheContinueDialogStartsAFreshRoundAndAFreshChain) {
    data()->saveBounsBoundBaseData("5|40|0|6");
    data()->saveBonusRoundShellesData("120.00,300.00|0|0");
    BonusRoundGameLayer* round = show("TANK1");
    round->restart();
    EXPECT_EQ(data()->getBounsBoundBaseData(), "");
    EXPECT_EQ(data()->getBonusRoundShellesData(), "");
    EXPECT_EQ(round->getPassedSeconds(), 0);
    EXPECT_EQ(round->getBarrel(), nullptr);
    EXPECT_TRUE(round->getShells().empty());
    EXPECT_EQ(round->getTimeLabel()->getString(), "00:15");
    // The barrel of the old round is gone, so until the new one stands this press must not write a
    // record again.
    round->leftMenuBtnPress(nullptr);
    EXPECT_EQ(data()->getBounsBoundBaseData(), "") << "no barrel yet: nothing saved";
    closeOptions();
    harness.stepSeconds(2.6);
    ASSERT_NE(round->getBarrel(), nullptr);
    catchShell(round, ShellTypeWhite);
    // A first catch pays the plain value of 1. A chain kept from the old round, which stood at 6,
    // could multiply it.
    EXPECT_EQ(round->getBarrel()->getShellMoney(), 1);
}

// A record is accepted only as a whole: four numbers, with seconds and barrel not negative, a type
// from -1 to 4 and a chain from 0 to 9. A chain of 10 is refused because the tenth catch ends the
// chain, so the round never saves that number.
TEST_F(BonusRoundTest, ADamagedBaseRecordStartsAFreshRoundWithOneLogLine) {
    // Besides what does not read, numbers the round never writes: a negative barrel or chain would take
    // shells from the balance, and numbers at the edge of an int would overflow on the next tick or catch.
    for (const char* base :
         {"5|40|0", "5|40|0|x", "5|40|0|6|7", "a|b|c|d", "|||", "5|-40|0|0", "5|40|0|-3", "5|40|0|10",
          "5|40|5|0", "5|40|-2|0", "-1|40|0|0", "2147483647|40|0|0", "5|2147483647|0|0"}) {
        SCOPED_TRACE(base);
        // Cleared for each record, so that the single line counted below belongs to this one.
        logLines.clear();
        data()->saveBounsBoundBaseData(base);
        BonusRoundGameLayer* round = show("TANK1");
        EXPECT_FALSE(round->isResumed());
        EXPECT_EQ(round->getChildByTag(BonusRoundGameLayer::kContinueDialogTag), nullptr);
        // The countdown shows that the round really starts from the beginning and has not merely
        // skipped the dialog.
        EXPECT_NE(round->getCountdownSprite(), nullptr);
        size_t lines = 0;
        for (const std::string& line : logLines)
            lines += line.find("BonusRound") != std::string::npos;
        EXPECT_EQ(lines, 1u);
    }
}

TEST(BonusRoundRecords, BothRecordsRoundTripAndBrokenShellEntriesAreSkipped) {
    Base base{12, 345, 4, 9};
    EXPECT_EQ(BonusRoundGameLayer::writeBaseRecord(base), "12|345|4|9");
    EXPECT_EQ(BonusRoundGameLayer::readBaseRecord("12|345|4|9"), base);
    // A type of -1 is valid here and stands for no catch yet. In a shell's entry the same number
    // is refused.
    EXPECT_EQ(BonusRoundGameLayer::readBaseRecord("0|0|-1|0"), (Base{0, 0, -1, 0}));
    std::vector<ShellRec> shells{{1.5f, 2.25f, 0, false}, {640.0f, 80.0f, 4, true}};
    std::string text = BonusRoundGameLayer::writeShellsRecord(shells);
    EXPECT_EQ(text, "1.50,2.25|0|0@640.00,80.00|4|1");
    EXPECT_EQ(BonusRoundGameLayer::readShellsRecord(text), shells);
    // One fault per entry: a type above 4, a missing y, a missing caught flag, an x that is no
    // number and a type of -1. Only the last entry is whole, and it must survive the five before
    // it.
    const char* broken = "1.00,2.00|5|0@3.00|1|0@4.00,5.00|1@x,1.00|1|0@6.00,7.00|-1|1@8.00,9.00|2|1";
    EXPECT_EQ(BonusRoundGameLayer::readShellsRecord(broken), (std::vector<ShellRec>{{8, 9, 2, true}}));
    // A point off every screen: such a shell would never fall out nor reach the barrel.
    EXPECT_EQ(BonusRoundGameLayer::readShellsRecord("nan,1.00|1|0@inf,2.00|1|1@3.00,-inf|0|0@4.00,5.00|0|0"),
              (std::vector<ShellRec>{{4, 5, 0, false}}));
    EXPECT_TRUE(BonusRoundGameLayer::readShellsRecord("").empty());
}

// Small random edits of valid records reach cases near the border between readable and broken,
// which a list made by hand would miss.
TEST(BonusRoundRecords, MutatedRecordsNeverCrashAndWhatReadsWritesBackTheSame) {
    engine::Random& random = engine::Random::instance();
    // The fixed seed repeats the same 3000 rounds on every run, so a failure can be reproduced.
    random.seed(23);
    const std::string baseSeed = "12|345|4|9";
    const std::string shellsSeed = "1.50,2.25|0|0@640.00,80.00|4|1@3.00,4.00|2|1";
    // Holds the separators of both records as well as signs and letters, so edits can split or
    // join fields and spoil numbers.
    const std::string alphabet = "0123456789|@,.-x ";
    for (int i = 0; i < 3000; ++i) {
        std::string base = baseSeed;
        std::string shells = shellsSeed;
        for (std::string* s : {&base, &shells}) {
            int edits = 1 + int(random.uniform(3));
            // Each text gets one to three edits. A deletion can empty it, and then there is no
            // position left to draw.
            for (int e = 0; e < edits && !s->empty(); ++e) {
                size_t at = random.uniform(uint32_t(s->size()));
                char ch = alphabet[random.uniform(uint32_t(alphabet.size()))];
                switch (random.uniform(3)) {
                case 0:
                    (*s)[at] = ch;
                    break;
                case 1:
                    s->erase(at, 1);
                    break;
                default:
                    s->insert(at, 1, ch);
                    break;
                }
            }
        }
        if (auto read = BonusRoundGameLayer::readBaseRecord(base)) {
            // The values are compared and not the texts, because an edited text that still reads
            // need not look the way the writer would put it.
            EXPECT_EQ(BonusRoundGameLayer::readBaseRecord(BonusRoundGameLayer::writeBaseRecord(*read)), read)
                << base;
        }
        auto readShells = BonusRoundGameLayer::readShellsRecord(shells);
        for (const ShellRec& s : readShells) {
            // The round uses the number as a shell type, so whatever the edits did, the reader may
            // let only 0 to 4 through.
            EXPECT_TRUE(s.type >= 0 && s.type <= 4) << shells;
        }
        // Writing rounds positions to two decimals, so the shells read first may differ slightly
        // from those read back. From the first writing on, the text must no longer change.
        std::string again = BonusRoundGameLayer::writeShellsRecord(readShells);
        EXPECT_EQ(BonusRoundGameLayer::writeShellsRecord(BonusRoundGameLayer::readShellsRecord(again)), again)
            << shells;
    }
}

} // namespace
