// How a mode ends: the time trial's time up (5% of the money to shells, once), the challenge clear with
// its reward and best time, the adventure egg, the game over of an empty tank with its stage record and
// message, the boss warning's ordinals, and a restart that clears the mode's saved tank and starts from
// scratch, or leaves for the picker of the mode.

#include "SaveTankSupport.h"

#include "engine/director/Director.h"
#include "game/foundation/InfoDialogWithOneBtnLayer.h"
#include "game/foundation/SceneRegistry.h"
#include "game/screens/BuiltScreens.h"

using engine::Vec2;

namespace {

class ModeEndsTest : public SaveTankTest {
  protected:
    // This changes only the status and leaves the fish in the tank's list. The game over therefore
    // has to come from the tank's own update, which is why the empty-tank test steps a frame after
    // the call.
    static void killAll(SaveTank* tank) {
        for (GubiFish* fish : tank->getGubiFishes())
            fish->setFishState(FishStatusDead);
    }
};

// Each case resumes a saved run shortly before its limit, lets the clock run past it and then
// reads back everything the end of the run should have written: shells, earned money, cleared
// picks and the cleared save.
TEST_F(ModeEndsTest, TimeUpGivesFivePercentOfTheMoneyAsShellsOnceAndTheTimeUpText) {
    struct Case {
        int maxSeconds, money;
        long shellsBefore, shellsAfter;
        int minutes;
    };
    // The bonus is cut to whole shells, not rounded: 19 gives 0.95 and so adds nothing, 20 gives
    // exactly one, and 99999 gives 4999.95, which takes 500 to 5499. The minutes in the text are
    // maxSeconds / 60.
    const Case cases[] = {
        {300, 1234, 500, 561, 5}, // 1234 x 0.05 = 61.7
        {600, 19, 500, 500, 10},
        {600, 20, 500, 501, 10},
        {300, 99999, 500, 5499, 5},
    };
    GameData* d = GameData::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money);
        d->saveTimeTrialWhichPlayingTankConfig("TANK2");
        d->saveTimeTrialModePickedPetsConfig("Niko|Zorf");
        d->saveTotalShelles(c.shellsBefore);
        // The fourth field holds the seconds already used. With a limit of 300 the run resumes at
        // 298, so about two more seconds end it instead of five minutes of frames.
        d->saveBaseGameConfig("0|0|0|" + std::to_string(c.maxSeconds - 2), GameTypeTimeTrial);
        SaveTank* tank = enter(GameTypeTimeTrial, c.maxSeconds);
        tank->getTopMenuPanel()->setBeginMoney(c.money);
        // Five seconds run well past the limit on purpose: a second time-up, or a late save that
        // brings the cleared tank back, would show in the checks below.
        harness.stepSeconds(5);
        ASSERT_EQ(tank->timeUps.size(), 1u) << "the run ends once";
        EXPECT_EQ(tank->timeUps[0],
                  text("timeup") + "|" +
                      LumoLocalizedStringGetter::fillNumbers(text("minutesAreUpFormatString"), {c.minutes}));
        EXPECT_EQ(d->getTotalShelles(), c.shellsAfter);
        EXPECT_EQ(d->getTimeTrialPayingTankObtainMoney(), c.money);
        EXPECT_EQ(d->getTimeTrialWhichPlayingTankConfig(), "");
        EXPECT_EQ(d->getTimeTrialModePickedPetConfig(), "");
        EXPECT_EQ(d->getBaseGameConfig(GameTypeTimeTrial), "") << "the saved tank is cleared and stays so";
        // Kept as the result screen reads them: under the blanked stage key.
        EXPECT_EQ(d->getTimeTrialModeEarnedMoneryWhileClearTank(""), c.money);
        // The store is shared by the cases, so the highest amount carries over: the first case
        // sets 1234, 19 and 20 leave it alone, and 99999 replaces it.
        EXPECT_EQ(d->getTimeTrialModeHightestEarnedMoney(""), std::max(c.money, 1234));
        EXPECT_FALSE(engine::SettingsStore::instance().hasPendingWrites()) << "written and flushed";
        // The finished tank leaves the scene so that it is not stepped along with the next case's
        // tank while both use the same GameData.
        tank->removeFromParent();
    }
}

TEST_F(ModeEndsTest, TheChallengeClearPaysByTankAndKeepsTheBestTime) {
    struct Case {
        const char* tank;
        long best, used;
        int reward;
        long bestAfter;
    };
    // A best of 0 means no time has been kept yet, so 200 and 90 are taken as they come. Otherwise
    // the smaller time wins: 180 stands against 200, while 250 gives way to 200.
    const Case cases[] = {
        {"TANK1", 0, 200, 2000, 200},
        {"TANK2", 180, 200, 5000, 180},
        {"TANK3", 250, 200, 10000, 200},
        {"TANK4", 0, 90, 20000, 90},
    };
    GameData* d = GameData::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tank);
        d->setChallengeModeWhichPlayingTankConfig(c.tank);
        d->saveChallengeModeClearTankBestTime("", c.best);
        d->saveTotalShelles(1000);
        // The pass flags live in GameData and outlast a case. Without this reset TANK1's flag
        // would still be set when the TANK2 row expects it to be false.
        d->setChallengeModeTank1PassThrough(false);
        d->setChallengeModeTank2PassThrough(false);
        d->setChallengeModeTank3PassThrough(false);
        d->saveBaseGameConfig("0|0|0|" + std::to_string(c.used), GameTypeChallenge);
        // A tank with nothing alive on entering leaves for its picker, as a later test shows, so a
        // guppy is saved together with the clock.
        d->saveGubiFishesConfig(kOneGuppy, GameTypeChallenge);
        SaveTank* tank = enter(GameTypeChallenge);
        // A restored tank waits behind the continue dialog, and this answers it. No frame is
        // stepped between here and the clear, so the used time stays exactly c.used.
        tank->onContinueDialogButton(1);
        ASSERT_EQ(tank->getChallengeUsedSeconds(), c.used);
        tank->eggDidUpdateToWholeStatus(nullptr);
        // The save timer has to be stopped by the clear, because a later tick would save the tank
        // again after its config was emptied.
        EXPECT_FALSE(tank->isScheduled(BaseGameLayer::kSaveTimerKey));
        ASSERT_EQ(tank->results.size(), 1u);
        // The recorded line is reward, an empty field, used time and best time, so the TANK2 row
        // gives 5000||200|180: the best shown is the kept one, not the time of this run.
        EXPECT_EQ(tank->results[0], std::to_string(c.reward) + "||" + std::to_string(c.used) + "|" +
                                        std::to_string(c.bestAfter));
        EXPECT_EQ(d->getTotalShelles(), 1000 + c.reward);
        EXPECT_EQ(d->getChallengeModeClearTankBestTime(""), c.bestAfter);
        EXPECT_EQ(d->getChallengeModeWhichPlayingTankConfig(), "");
        EXPECT_EQ(d->getBaseGameConfig(GameTypeChallenge), "");
        // Each flag must follow its own tank only. The TANK4 row matches none of the three names,
        // so there all three have to stay false.
        EXPECT_EQ(d->getChallengeModeTank1PassThrough(), std::string(c.tank) == "TANK1");
        EXPECT_EQ(d->getChallengeModeTank2PassThrough(), std::string(c.tank) == "TANK2");
        EXPECT_EQ(d->getChallengeModeTank3PassThrough(), std::string(c.tank) == "TANK3");
        tank->removeFromParent();
    }
}

TEST_F(ModeEndsTest, TheAdventureEggRecordsTheClearTimeAndClearsTheSavedTank) {
    GameData* d = GameData::getInstance();
    // The test picks no stage itself, so TANK1-2 has to be the one the fixture made current. The
    // old best of 100 is there to be beaten by the 95 seconds saved next.
    d->saveAdventureGameModuleBestTime("TANK1-2", 100);
    d->saveBaseGameConfig("0|0|0|95", GameTypeAdventure);
    d->saveGubiFishesConfig(kOneGuppy, GameTypeAdventure);
    SaveTank* tank = enter(GameTypeAdventure);
    tank->onContinueDialogButton(1);
    tank->eggDidUpdateToWholeStatus(nullptr);
    EXPECT_FALSE(tank->isScheduled(BaseGameLayer::kSaveTimerKey));
    EXPECT_EQ(d->getAdventureGameModuleBestTime("TANK1-2"), 95);
    EXPECT_EQ(d->getAdventureGameModuleClearTankUsedTime("TANK1-2"), 95);
    EXPECT_EQ(d->getGubiFishesConfig(GameTypeAdventure), "");
    EXPECT_EQ(d->getBaseGameConfig(GameTypeAdventure), "");
    EXPECT_TRUE(tank->results.empty()) << "the level class goes on";
    // A slower clear keeps the best.
    d->saveBaseGameConfig("0|0|0|140", GameTypeAdventure);
    // This tank is never added to the scene. Creating it is enough to load the saved clock, as the
    // 140 read back below shows.
    SaveTank* slower = SaveTank::create(GameTypeAdventure);
    slower->submitAdventureUsedTimeToGameCenter();
    // The two records part here: the best time keeps the smaller value, 95, while the used time
    // takes the latest run, 140, even though it was slower.
    EXPECT_EQ(d->getAdventureGameModuleBestTime("TANK1-2"), 95);
    EXPECT_EQ(d->getAdventureGameModuleClearTankUsedTime("TANK1-2"), 140);
}

TEST_F(ModeEndsTest, AChallengeEggPieceResetsPricesAndHoldsTheRisesForFiveSeconds) {
    SaveTank* tank = enter(GameTypeChallenge);
    TopMenuPanel* bar = tank->getTopMenuPanel();
    bar->showGubiFish(100);
    // The begin price is what the reset returns to. One rise takes the guppy from 100 to 101, and
    // the egg piece brings it back to 100.
    bar->setBuyGubiFishTheBeginNeedMoney(100);
    bar->increaseAllVisibleItemsPrice();
    ASSERT_EQ(bar->getBuyGubiFishNeedMoney(), 101);
    tank->eggItemAtTopMenuPanelDidPress();
    EXPECT_EQ(bar->getBuyGubiFishNeedMoney(), 100);
    EXPECT_TRUE(tank->isChallengePriceRiseFrozen);
    // The steps of 4.9 s and 0.2 s bracket the five seconds: still frozen at 4.9, free again at
    // 5.1.
    harness.stepSeconds(4.9);
    EXPECT_TRUE(tank->isChallengePriceRiseFrozen);
    harness.stepSeconds(0.2);
    EXPECT_FALSE(tank->isChallengePriceRiseFrozen);
}

TEST_F(ModeEndsTest, AnEmptyTankEndsOnceWithItsStageRecordAndMessage) {
    struct Case {
        GameType type;
        const char* stage;
        bool bonus;
        const char* stageRecordAfter;
    };
    // In adventure the record moves to the pet picker for the bonus row, for TANK1-5 and for
    // TANK3-2, and stays for a plain TANK1-3. The last two rows show that time trial and challenge
    // leave it alone.
    const Case cases[] = {
        {GameTypeAdventure, "TANK1-3", false, "TANK|TANK1-3"},
        {GameTypeAdventure, "TANK1-3", true, "PetPicker|TANK1-3"},
        {GameTypeAdventure, "TANK1-5", false, "PetPicker|TANK1-5"},
        {GameTypeAdventure, "TANK3-2", false, "PetPicker|TANK3-2"},
        {GameTypeTimeTrial, "TANK1-3", false, "TANK|TANK1-3"},
        {GameTypeChallenge, "TANK1-3", false, "TANK|TANK1-3"},
    };
    GameData* d = GameData::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stage) + " " + std::to_string(c.type) + (c.bonus ? " bonus" : ""));
        d->saveWhichTankForAdventureMenu(c.stage);
        d->setAdventureIsBonusModule(c.bonus);
        // The record is put back for each row because an earlier one may have turned it into a
        // PetPicker entry, which would hide whether this row changed it.
        d->setGameLastStageInfo("TANK|TANK1-3");
        // The picked tanks of both other modes are set in every row, so the checks can tell that
        // the end clears the pick of the mode being played and no other.
        d->saveTimeTrialWhichPlayingTankConfig("TANK2");
        d->setChallengeModeWhichPlayingTankConfig("TANK1");
        SaveTank* tank = enter(c.type);
        // Frames with living guppies come first and must not end the tank, so the game over found
        // later can only be due to killAll.
        harness.stepFrames(2);
        ASSERT_TRUE(tank->gameOvers.empty());
        killAll(tank);
        // A single frame is enough for the tank to notice. The timer, the menu button and the
        // records change at once, while the saved fish and the message follow after a short delay.
        harness.stepFrames(1);
        EXPECT_FALSE(tank->isScheduled(BaseGameLayer::kSaveTimerKey));
        EXPECT_FALSE(tank->getTopMenuPanel()->getMenuButton()->isEnabled());
        EXPECT_EQ(d->getGameLastStageInfo(), c.stageRecordAfter);
        EXPECT_EQ(d->getTimeTrialWhichPlayingTankConfig(), c.type == GameTypeTimeTrial ? "" : "TANK2");
        EXPECT_EQ(d->getChallengeModeWhichPlayingTankConfig(), c.type == GameTypeChallenge ? "" : "TANK1");
        if (c.type == GameTypeAdventure) {
            EXPECT_NE(d->getGubiFishesConfig(c.type), "") << "cleared only 0.15 s later";
        }
        // A second covers that delay and many more frames in which the tank is still empty, so a
        // count of one shows that the end is not reported again on each update.
        harness.stepSeconds(1);
        ASSERT_EQ(tank->gameOvers.size(), 1u);
        EXPECT_EQ(tank->gameOvers[0], text("gameOverTitleString") + "|" + text("gameOverTipString"));
        EXPECT_EQ(d->getGubiFishesConfig(c.type), "");
        tank->removeFromParent();
    }
}

TEST_F(ModeEndsTest, TheGameOverPushesTheOneButtonMessageOverTheTank) {
    SaveTank* tank = SaveTank::create(GameTypeAdventure);
    scene->addChild(tank);
    killAll(tank);
    // The real screen: the base class's push.
    tank->pushRealGameOverDialog(tank->getScreenShot(), "Game Over", "All gone");
    // The step lets the pushed screen become the running scene. The search then goes through
    // harness.scene(), since the fixture's own scene holds the tank and not the dialog.
    harness.stepFrames(1);
    auto* dialog = engine::TestHarness::findByType<InfoDialogWithOneBtnLayer>(harness.scene());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getTextLabel()->getString(), "All gone");
}

TEST_F(ModeEndsTest, TheBossWarningCountsTheFightsWithItsOrdinals) {
    struct Case {
        int n;
        bool chinese;
        const char* expected;
    };
    // The first fight shows the bare text in both languages. From the second on the count goes in
    // front: English adds an ordinal and a space, so 2 gives "2nd Boss!", and Chinese wraps the
    // number without a space, giving 第2次Boss!.
    const Case cases[] = {
        {1, false, "Boss!"},     {2, false, "2nd Boss!"},   {3, false, "3rd Boss!"},
        {4, false, "4th Boss!"}, {11, false, "11th Boss!"}, {22, false, "22th Boss!"},
        {1, true, "Boss!"},      {2, true, "第2次Boss!"},   {22, true, "第22次Boss!"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BaseGameLayer::bossTankWarningText(c.n, "Boss!", c.chinese), c.expected);
}

TEST_F(ModeEndsTest, TheFinalBossTankEndsByItsPetsWithTheBossMessage) {
    GameData* d = GameData::getInstance();
    d->saveWhichTankForAdventureMenu("FINAL BOSS");
    // The count must be set before the tank is entered, because the warning label already exists
    // right afterwards. Three fights give the "3rd " in front of the localized text.
    d->setWhichTimesPlayBossTank(3);
    d->setGameLastStageInfo("TANK|FINAL BOSS");
    SaveTank* tank = enter(GameTypeAdventure);
    ASSERT_TRUE(tank->getIsFinalBossTank());
    EXPECT_TRUE(tank->isMonsterAllowed);
    ASSERT_NE(tank->getTipLabel(), nullptr);
    EXPECT_EQ(tank->getTipLabel()->getString(), "3rd " + text("BossmonsterIsComing"));
    harness.stepSeconds(1);
    // No pet lives (guppies do not count there).
    ASSERT_EQ(tank->gameOvers.size(), 1u);
    EXPECT_EQ(tank->gameOvers[0], text("gameOverTitleString") + "|" + text("bossTankGameOverTipString"));
    // This is adventure as well, yet the record is not moved to the pet picker when the boss tank
    // ends.
    EXPECT_EQ(d->getGameLastStageInfo(), "TANK|FINAL BOSS");
}

TEST_F(ModeEndsTest, ARestartClearsTheSavedTankAndStartsFromScratch) {
    GameData* d = GameData::getInstance();
    // The saved tank is made to differ from a fresh one so that leftovers show: three guppies
    // against two, a pellet against none, 50 used seconds against 0, 900 money against 200, and
    // the carnivore item on the bar.
    d->saveGubiFishesConfig("100.00,150.00|0|2|0|2|0|0|5|9|1|2|0@200.00,150.00|0|1|0|2|0|0|5|9|1|2|0"
                            "@300.00,150.00|0|1|0|2|0|0|5|9|1|2|0",
                            GameTypeAdventure);
    d->saveFoodConfig("10.000000,200.000000|2|0|0", GameTypeAdventure);
    d->saveBaseGameConfig("1|1|1|50|1|1|20|1|1|0|3&400.00,300.00", GameTypeAdventure);
    d->saveTopMenuPanelConfig("1@1|2|3@carnivoreFish|1|1000@null|0|0@1|1000|2@1|1|500", GameTypeAdventure);
    d->saveMoney(900, GameTypeAdventure);
    SaveTank* tank = enter(GameTypeAdventure);
    ASSERT_EQ(tank->getGubiFishes().size(), 3u);
    ASSERT_TRUE(tank->getTopMenuPanel()->isCarnivoreFishItemShowOut());
    EXPECT_TRUE(tank->getIsPausedByDialog());

    // Living fish do not hold this call back: three guppies are in the tank at this point and they
    // are still thrown out and replaced by two new ones.
    tank->restartGameIfCheckNoLiveFishesAfterInitFunCall(); // the restart confirmation
    ASSERT_EQ(tank->getGubiFishes().size(), 2u) << "the fresh tank's guppies only";
    EXPECT_EQ(tank->getGubiFishes()[0]->getFishType(), GubiFishTypeSmall);
    EXPECT_TRUE(tank->getFoodManager()->getFoodSpriteVec().empty());
    EXPECT_FALSE(tank->levelMarker1 || tank->levelMarker2 || tank->isCarnivoreBought || tank->levelMarker4 ||
                 tank->isGuppyCruncherBought || tank->isBeetleMuncherBought || tank->isMonsterComing);
    EXPECT_EQ(tank->getAdventureUsedSeconds(), 0);
    EXPECT_EQ(tank->getSecondsWithoutMonster(), 0);
    EXPECT_FALSE(tank->getTopMenuPanel()->isCarnivoreFishItemShowOut());
    EXPECT_EQ(tank->getMoney(), 200);
    // The restart must also lift the pause the continue dialog had put on the restored tank and
    // start the save timer again, or the clock checked at the end would stand still.
    EXPECT_FALSE(tank->getIsUpdateSuspended());
    EXPECT_FALSE(tank->getIsPausedByDialog());
    EXPECT_TRUE(tank->isScheduled(BaseGameLayer::kSaveTimerKey));
    // Saved again at once, as a fresh tank.
    EXPECT_EQ(d->getBaseGameConfig(GameTypeAdventure), "0|0|0|0|0|0|0|0|0|0|null");
    // The saved fish are searched for the old first guppy's position rather than compared whole,
    // as only the absence of the old fish matters here.
    EXPECT_EQ(d->getGubiFishesConfig(GameTypeAdventure).find("100.00,150.00"), std::string::npos);
    EXPECT_EQ(d->getMoney(GameTypeAdventure), 200);
    harness.stepSeconds(2);
    EXPECT_EQ(tank->getAdventureUsedSeconds(), 2) << "the clock runs from zero";
}

TEST_F(ModeEndsTest, WithNothingAliveEachModeLeavesForItsPickerOrStartsAgain) {
    struct Case {
        GameType type;
        const char* stage;
        const char* screen; // empty: the tank starts again
    };
    // The two trial modes go to their own pickers whatever the stage says. In adventure the stage
    // decides: TANK1-5 leads to the pet picker, which is told the stage, and TANK1-4 starts over
    // in place.
    const Case cases[] = {
        {GameTypeTimeTrial, "TANK1-1", "TimeTrialTankPicker"},
        {GameTypeChallenge, "TANK1-1", "ChallengeTankPicker"},
        {GameTypeAdventure, "TANK1-5", "PetPicker TANK1-5"},
        {GameTypeAdventure, "TANK1-4", ""},
    };
    GameData* d = GameData::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        d->saveWhichTankForAdventureMenu(c.stage);
        d->saveTimeTrialWhichPlayingTankConfig("TANK2");
        d->setChallengeModeWhichPlayingTankConfig("TANK3");
        d->setGameLastStageInfo("TANK|TANK1-1");
        d->saveBaseGameConfig("0|0|0|50", c.type);
        SaveTank* tank = SaveTank::create(c.type);
        // Zero lets the tank start without guppies, so the check on entering finds nothing alive.
        // The last test uses -1 to get the hub's own set-up instead.
        tank->freshGuppies = 0;
        // No frame is stepped after this, so the choice between leaving and starting again has to
        // be made while the tank enters the scene.
        scene->addChild(tank);
        if (*c.screen) {
            ASSERT_EQ(tank->screens.size(), 1u);
            EXPECT_EQ(tank->screens[0], c.screen);
        } else {
            EXPECT_TRUE(tank->screens.empty());
            EXPECT_FALSE(tank->getIsUpdateSuspended());
        }
        EXPECT_EQ(d->getTimeTrialWhichPlayingTankConfig(), c.type == GameTypeTimeTrial ? "" : "TANK2");
        EXPECT_EQ(d->getChallengeModeWhichPlayingTankConfig(), c.type == GameTypeChallenge ? "" : "TANK3");
        EXPECT_EQ(d->getGameLastStageInfo(),
                  std::string(c.stage) == "TANK1-5" ? "PetPicker|TANK1-5" : "TANK|TANK1-1");
        // The check is for a difference and not for an empty string, because a tank that starts
        // again may already have saved its fresh state.
        EXPECT_NE(d->getBaseGameConfig(c.type), "0|0|0|50") << "the saved tank was cleared";
        tank->removeFromParent();
    }
    // The sandbox is called directly, outside the scene, and must open no screen at all, as it has
    // no picker to go back to.
    SaveTank* sandbox = SaveTank::create(GameTypeVirtualTank);
    sandbox->restartGameIfCheckNoLiveFishesAfterInitFunCall();
    EXPECT_TRUE(sandbox->screens.empty());
}

TEST_F(ModeEndsTest, TheScreensOpenThroughTheRegistryWithTheirArguments) {
    scenes::SceneRegistry& registry = scenes::SceneRegistry::instance();
    std::vector<std::string> opened;
    const char* names[] = {scenes::kTimeTrialTimeUp, scenes::kBonusResult, scenes::kTimeTrialTankPicker,
                           scenes::kChallengeTankPicker, scenes::kAdventurePetPicker};
    // Each screen is replaced by a recorder that notes its name and arguments joined by | and
    // returns an empty scene, so the real calls run without building the real screens.
    for (const char* name : names)
        registry.add(name, [&opened, name](const scenes::Args& args) {
            std::string line = name;
            for (const std::string& a : args)
                line += "|" + a;
            opened.push_back(line);
            return engine::Scene::create();
        });
    SaveTank* tank = SaveTank::create(GameTypeChallenge);
    tank->openRealScreens(5000, "TANK2");
    // The recorders hold a reference to the local vector, so they must be gone before the test
    // returns. The registry is shared, which is why the real screens are registered again right
    // after.
    for (const char* name : names)
        registry.remove(name);
    scenes::registerBuiltScreens(registry);
    // The order is the order of opening. The 5000 and TANK2 handed to openRealScreens come back in
    // the bonus result's arguments, and TANK2 again as the pet picker's.
    const std::vector<std::string> expected = {
        "TimeTrialGameTimeUpDialogLayer|title|text", "BonusResultLayer|2|5000|TANK2|0|0|200|180",
        "TimeTrialTankPickLayer", "ChallengeModeTankPickerLayer", "AdventurePetPickerLayer|TANK2"};
    EXPECT_EQ(opened, expected);
}

TEST_F(ModeEndsTest, AFreshTankStartsWithTwoSmallGuppiesDroppingIn) {
    SaveTank* tank = SaveTank::create(GameTypeAdventure);
    tank->freshGuppies = -1; // the hub's own set-up
    scene->addChild(tank);
    ASSERT_EQ(tank->getGubiFishes().size(), 2u);
    for (GubiFish* fish : tank->getGubiFishes()) {
        EXPECT_EQ(fish->getFishType(), GubiFishTypeSmall);
        // A guppy reports to the tank through its delegate, so one added without it would swim in
        // the scene but be cut off from the tank.
        EXPECT_EQ(fish->getDelegate(), static_cast<GubiFishDelegate*>(tank));
        EXPECT_EQ(fish->getParent(), tank);
    }
    EXPECT_FALSE(tank->getIsUpdateSuspended());
}

} // namespace
