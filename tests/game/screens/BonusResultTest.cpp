// The result screen: the offer ladder, buying for shells, the resume record, the count-ups, both
// layouts and where continue leads.

#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "game/foundation/ConfirmDialogWithYesNoBtnLayer.h"
#include "game/foundation/GameData.h"
#include "game/foundation/InfoDialogWithOneBtnLayer.h"
#include "game/screens/BonusResultLayer.h"
#include "game/screens/ScreensFixture.h"
#include "game/screens/StageRoute.h"

#include "engine/platform/SettingsStore.h"

namespace {

// Runs the bonus result screen in a test harness whose time moves only when a test steps it, and
// checks it against the saved game data. A test first writes the balance, owned pets and mode
// flags, then opens the screen with show(), because the screen reads them as it is built. It then
// presses buttons or steps the clock, and compares labels, dialogs, the saved balance and the
// stage record. relaunch() opens the screen from that record instead, so what a purchase saved is
// tested by what comes back. The count-up and the continue rules are also checked directly,
// through static functions that need no screen.
class BonusResultTest : public ScreensTest {
  protected:
    void SetUp() override {
        ScreensTest::SetUp();
        data()->getTotalShelles(); // the first read sets the starting balance
        data()->saveTotalShelles(0);
    }
    // The reward in shells is only what the screen counts up, as opening the screen does not add
    // it to the saved balance. A test that cares about the balance must save a total that already
    // contains the reward before calling this. The single frame lets the scene become the running
    // one, so running() can find the layer.
    BonusResultLayer* show(GameType type, int shells, const std::string& stage, bool bought = false,
                           BonusPetType bonus = BonusPetNone, long used = 0, long best = 0) {
        harness.runScene(BonusResultLayer::createScene(type, shells, stage, bought, bonus, used, best));
        harness.stepFrames(1);
        return running<BonusResultLayer>();
    }
    // Opens the screen the way the main menu resumes the saved record.
    BonusResultLayer* relaunch() {
        // The route carries both the scene name and its arguments, so the reward, stage, bought
        // flag and item reach the new screen only through the saved text. Nothing from the
        // previous layer object is passed on.
        StageRoute route =
            routeStageRecord(data()->getGameLastStageInfo(), data()->getWhichTankForAdventureMenu());
        EXPECT_EQ(route.scene, scenes::kBonusResult);
        harness.runScene(scenes::createScene(route.scene, route.args));
        harness.stepFrames(1);
        return running<BonusResultLayer>();
    }
    static std::vector<std::string> texts(const std::vector<engine::Label*>& labels) {
        std::vector<std::string> out;
        for (engine::Label* l : labels)
            out.push_back(l->getString());
        return out;
    }
    // Expected texts are looked up by key at the time of the comparison, so they follow the
    // language set at that moment rather than a fixed wording.
    static std::string key(const char* k) { return LumoLocalizedStringGetter::getStringByKey(k); }
    GameData* data() { return GameData::getInstance(); }
};

// The ladder runs Brinkley, Nostradamus, Stanley, Walter, the four pet limit, the seven pet limit.
// The first gap wins: owning Brinkley and Stanley still offers Nostradamus, and owning both limits
// does not skip a missing Stanley. The order of names in the saved list has no effect, and a pet
// outside the ladder, such as Snail, is ignored.
TEST_F(BonusResultTest, TheOfferIsTheFirstItemOfTheLadderNotYetOwned) {
    struct Case {
        const char* hatched;
        bool four, seven;
        BonusPetType offer;
        int price;
    };
    const Case cases[] = {
        {"", false, false, BonusPetBrinkley, 20000},
        {"Snail|Brinkley|Stanley", false, false, BonusPetNostradamus, 25000},
        {"Brinkley|Nostradamus", true, true, BonusPetStanley, 30000},
        {"Brinkley|Nostradamus|Stanley", false, false, BonusPetWalter, 35000},
        {"Walter|Stanley|Nostradamus|Brinkley", false, true, BonusFourPetLimit, 40000},
        {"Walter|Stanley|Nostradamus|Brinkley", true, false, BonusSevenPetVirtualTankLimit, 45000},
        {"Walter|Stanley|Nostradamus|Brinkley", true, true, BonusAllOwned, 20000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hatched + std::string(c.four ? " four" : "") + (c.seven ? " seven" : ""));
        // The three saved values are rewritten for every row because the rows share one data
        // store, and a limit left over from the row before would change the offer.
        data()->saveHatchedPetConfig(c.hatched);
        data()->setHasBuy4PetLimit(c.four);
        data()->setHasBuy7PetVirtualTankLimit(c.seven);
        BonusResultLayer* result = show(GameTypeAdventure, 0, "TANK1");
        EXPECT_EQ(result->getBonusType(), c.offer);
        EXPECT_EQ(result->getBuyBonusNeedShellsCount(), c.price);
        // With everything owned there is still a price value of 20000, the same as the first
        // item's, so the hidden menu and not the price tells that nothing is for sale.
        EXPECT_EQ(result->getBuyMenu()->isVisible(), c.offer != BonusAllOwned);
        if (c.offer == BonusAllOwned) {
            EXPECT_EQ(result->getPrizeSprite()->displayFrameName(), "SilverTrophy.png");
        }
    }
}

// The offer costs 20000 here. At 19999 the button opens the message dialog and leaves balance and
// pets alone; at exactly 20000 it opens the yes/no dialog, so the comparison with the price
// includes equality.
TEST_F(BonusResultTest, ABalanceEqualToThePriceBuysAndOneLessShowsTheMessage) {
    data()->saveTotalShelles(19999);
    BonusResultLayer* result = show(GameTypeAdventure, 0, "TANK2");
    result->buyBonusPetBtnPress(nullptr);
    EXPECT_NE(engine::TestHarness::findByType<InfoDialogWithOneBtnLayer>(result), nullptr);
    EXPECT_EQ(engine::TestHarness::findByType<ConfirmDialogWithYesNoBtnLayer>(result), nullptr);
    EXPECT_EQ(data()->getTotalShelles(), 19999);
    EXPECT_EQ(data()->getHatchedPetConfig(), "");

    data()->saveTotalShelles(20000);
    data()->saveHatchedPetConfig("Snail");
    result = show(GameTypeAdventure, 25, "TANK2");
    result->buyBonusPetBtnPress(nullptr);
    ASSERT_NE(engine::TestHarness::findByType<ConfirmDialogWithYesNoBtnLayer>(result), nullptr);
    EXPECT_EQ(data()->getTotalShelles(), 20000) << "nothing changes before yes";
    // Calls the purchase directly instead of tapping yes. It takes the price from the balance,
    // 20000 - 20000 = 0, appends the pet to the existing list after a bar, and rewrites the stage
    // record.
    result->confirmPurchase();
    EXPECT_EQ(data()->getTotalShelles(), 0);
    EXPECT_EQ(data()->getHatchedPetConfig(), "Snail|Brinkley");
    // The fields after the name are reward, stage, bought flag and item. The reward is stored as 0
    // although the screen was opened with 25, so a resumed screen does not count those shells up
    // again. The last two fields say that item 1, Brinkley, was bought.
    EXPECT_EQ(data()->getGameLastStageInfo(), "BONUS_RESULT|0|TANK2|1|1");
    EXPECT_TRUE(engine::SettingsStore::instance().flush());
    EXPECT_FALSE(result->getBuyMenu()->isVisible());
    EXPECT_FALSE(result->getRewardLabel()->isVisible());
    EXPECT_EQ(texts(result->getAfterBuyLabels())[0], key("youHaveBought"));
    // A second yes (a double press) neither pays nor grants again.
    result->confirmPurchase();
    EXPECT_EQ(data()->getTotalShelles(), 0);
    EXPECT_EQ(data()->getHatchedPetConfig(), "Snail|Brinkley");
}

// The balance is checked twice, when the dialog opens and again on yes. Here it falls from 20000
// to 19000 between the two, so the second check must refuse: no payment, no pet, an unbought
// record, and the message dialog instead. Without the second check the balance would end at -1000.
TEST_F(BonusResultTest, AConfirmationWhoseShellsWereSpentMeanwhileChangesNothing) {
    data()->saveTotalShelles(20000);
    BonusResultLayer* result = show(GameTypeAdventure, 0, "TANK1");
    result->buyBonusPetBtnPress(nullptr);
    data()->saveTotalShelles(19000);
    result->confirmPurchase();
    EXPECT_EQ(data()->getTotalShelles(), 19000);
    EXPECT_EQ(data()->getHatchedPetConfig(), "");
    EXPECT_EQ(data()->getGameLastStageInfo(), "BONUS_RESULT|0|TANK1|0|0");
    EXPECT_FALSE(result->isBought());
    EXPECT_NE(engine::TestHarness::findByType<InfoDialogWithOneBtnLayer>(result), nullptr);
}

// Starting from 20300, the purchase leaves 300, and the record then restores the bought state. The
// item has to come from the record: Brinkley is now owned, so the ladder rule alone would give
// Nostradamus and the screen would name the wrong pet.
TEST_F(BonusResultTest, ARelaunchAfterABuyShowsItBoughtWithoutCountingOrOffering) {
    data()->saveTotalShelles(20300);
    BonusResultLayer* result = show(GameTypeAdventure, 300, "TANK1-3");
    result->confirmPurchase();
    result = relaunch();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->isBought());
    EXPECT_EQ(result->getBonusType(), BonusPetBrinkley);
    EXPECT_FALSE(result->getBuyMenu()->isVisible());
    EXPECT_FALSE(result->getPrizeSprite()->isVisible());
    ASSERT_NE(result->getBoughtSprite(), nullptr);
    // The first of these labels is the heading that something was bought, the second is the title
    // of the item itself.
    EXPECT_EQ(texts(result->getAfterBuyLabels())[1], key("BonusPetBrinkleyTitle"));
    harness.stepSeconds(1);
    EXPECT_EQ(result->getBalanceLabel()->getString(), "300") << "no count-up";
    EXPECT_EQ(data()->getTotalShelles(), 300);
    // The next screen offers the next pet.
    EXPECT_EQ(BonusResultLayer::getCurrentBonusType(), BonusPetNostradamus);

    // A bought record of an item outside the ladder shows the offer by the rule, nothing counted.
    data()->setGameLastStageInfo("BONUS_RESULT|0|TANK1|1|9");
    result = relaunch();
    EXPECT_FALSE(result->isBought());
    EXPECT_EQ(result->getBonusType(), BonusPetNostradamus);
    EXPECT_TRUE(result->getBuyMenu()->isVisible());
    harness.stepSeconds(1);
    EXPECT_EQ(result->getRewardLabel()->getString(), "0");
    EXPECT_EQ(result->getBalanceLabel()->getString(), "300");
}

// The first step of ten comes at 0.3 s and the others follow every 8 ms. A reward of 20000 takes
// 2000 steps, so the last one falls at 0.3 + 1999 * 0.008 = 16.292 s. The tests below look at the
// middle, just before the end and just after it.
TEST_F(BonusResultTest, TheRewardAndBalanceCountUpInStepsOfTenOnTheirOwnClock) {
    data()->saveTotalShelles(20000 + 500);
    BonusResultLayer* result = show(GameTypeChallenge, 20000, "TANK4");
    // Before the count-up starts the reward is blank, and the balance shows the saved total
    // without the reward, 20500 - 20000 = 500.
    EXPECT_EQ(result->getRewardLabel()->getString(), "");
    EXPECT_EQ(result->getBalanceLabel()->getString(), "500");
    harness.stepSeconds(8.3);
    int midway = std::stoi(result->getRewardLabel()->getString());
    // At 8.3 s there have been 1 + 8.0 / 0.008 = 1001 steps, which is 10010. A sixtieth of a
    // second is worth about two more steps, so the margin of 30 absorbs the frame timing.
    EXPECT_NEAR(midway, 10000, 30);
    // Both labels must be on the same step at any moment, so the balance is compared with the
    // reward just read and not with a fixed number.
    EXPECT_EQ(std::stoi(result->getBalanceLabel()->getString()), 500 + midway);
    harness.stepSeconds(16.2 - 8.3 - 1.0 / 60);
    EXPECT_LT(std::stoi(result->getRewardLabel()->getString()), 20000);
    harness.stepSeconds(0.15);
    EXPECT_EQ(result->getRewardLabel()->getString(), "20000");
    EXPECT_EQ(result->getBalanceLabel()->getString(), "20500");

    result = show(GameTypeAdventure, 0, "TANK1");
    EXPECT_EQ(result->getRewardLabel()->getString(), "0") << "a reward of 0 shows 0";
}

// The value is the start plus ten for each step, cut off at the amount: 25 shows 10, 20, then 25
// and stays there. With 20000 the step at 16.284 s is number 1999, giving 500 + 19990 = 20490.
// Several times lie exactly on a step, so rounding in the elapsed time must not lose one. An
// amount of 0 keeps the start value.
TEST(BonusResultCountUp, StepsOfTenEvery8MsAfterAThirdOfASecond) {
    struct Case {
        int start, amount;
        double at;
        int shows;
    };
    const Case cases[] = {
        {0, 25, 0.29, 0}, {0, 25, 0.30, 10},           {0, 25, 0.308, 20},          {0, 25, 0.316, 25},
        {0, 25, 5.0, 25}, {500, 20000, 16.284, 20490}, {500, 20000, 16.292, 20500}, {7, 0, 1.0, 7},
        {0, 5, 0.3, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BonusResultLayer::countUpValue(c.start, c.amount, c.at), c.shows)
            << c.start << " + " << c.amount << " at " << c.at;
}

TEST_F(BonusResultTest, TheHeadingsFollowTheModeAndTheTimeTrialWritesNoRecord) {
    // A record from an adventure in progress is put in place first, to show that a time trial
    // result leaves it untouched and the adventure can still be resumed.
    data()->setGameLastStageInfo("TANK|TANK3-2");
    data()->saveTimeTrialPayingTankObtainMoney(12345);
    data()->saveTimeTrialModeEarnedMoneryWhileClearTank("", 12345);
    data()->saveTimeTrialModeHightestEarnedMoney("", 20000);
    BonusResultLayer* tt = show(GameTypeTimeTrial, 0, "");
    EXPECT_EQ(data()->getGameLastStageInfo(), "TANK|TANK3-2");
    EXPECT_EQ(texts(tt->getHeadings()),
              (std::vector<std::string>{key("shells"), key("5%BonusAward"), key("newBalance"),
                                        key("levelInfo"), key("yourScore"), key("yourBestScore")}));
    EXPECT_EQ(texts(tt->getLevelValues()), (std::vector<std::string>{"12345", "20000"}));
    harness.stepSeconds(1);
    // The reward passed in is 0, so this figure comes from the saved earnings: 12345 * 0.05 =
    // 617.25, cut to 617. Its 62 steps are over after about 0.79 s, so one second is enough.
    EXPECT_EQ(tt->getRewardLabel()->getString(), "617") << "the whole part of 5%";

    // In challenge mode the times are arguments in seconds, and 65 is shown as 01:05. The own time
    // comes first and the best time second.
    BonusResultLayer* ch = show(GameTypeChallenge, 2000, "TANK1", false, BonusPetNone, 65, 50);
    EXPECT_EQ(texts(ch->getHeadings())[1], key("bonusReward"));
    EXPECT_EQ(texts(ch->getHeadings())[4], key("levelTime"));
    EXPECT_EQ(texts(ch->getLevelValues()), (std::vector<std::string>{"01:05", "00:50"}));

    // The flag decides whether an adventure result has the level column. When it is set, the times
    // are read from the saved data under the stage name, 125 s giving 02:05 and 99 s giving 01:39,
    // while the time arguments stay 0.
    data()->setAdventureIsBonusModule(false);
    BonusResultLayer* adv = show(GameTypeAdventure, 10, "TANK2");
    EXPECT_EQ(texts(adv->getHeadings()),
              (std::vector<std::string>{key("shells"), key("bonusReward"), key("newBalance")}));
    EXPECT_TRUE(adv->getLevelValues().empty());
    data()->setAdventureIsBonusModule(true);
    data()->saveAdventureGameModuleClearTankUsedTime("TANK2-4", 125);
    data()->saveAdventureGameModuleBestTime("TANK2-4", 99);
    BonusResultLayer* module = show(GameTypeAdventure, 10, "TANK2-4");
    EXPECT_EQ(texts(module->getLevelValues()), (std::vector<std::string>{"02:05", "01:39"}));
}

// A stage without a number leads to the first stage of the next tank. A numbered stage leads to
// the next number, and after 5 to the next tank, except that TANK4-5 leads to the final boss.
// TANK4 alone has no next tank and gives no scene, as do an empty adventure stage and a mode
// without a rule.
TEST_F(BonusResultTest, ContinueLeadsByModeAndStage) {
    struct Case {
        GameType type;
        const char* stage;
        const char* scene; // "" for nothing
        const char* arg;
        float fade;
    };
    const Case cases[] = {
        {GameTypeTimeTrial, "", scenes::kTimeTrialTankPicker, "", 0.35f},
        {GameTypeChallenge, "TANK3", scenes::kChallengeTankPicker, "", 0.35f},
        {GameTypeAdventure, "TANK1", scenes::kAdventurePetPicker, "TANK2-1", 0},
        {GameTypeAdventure, "TANK2", scenes::kAdventurePetPicker, "TANK3-1", 0},
        {GameTypeAdventure, "TANK3", scenes::kAdventurePetPicker, "TANK4-1", 0},
        {GameTypeAdventure, "TANK1-1", scenes::kAdventurePetPicker, "TANK1-2", 0},
        {GameTypeAdventure, "TANK1-5", scenes::kAdventurePetPicker, "TANK2-1", 0},
        {GameTypeAdventure, "TANK3-5", scenes::kAdventurePetPicker, "TANK4-1", 0},
        {GameTypeAdventure, "TANK4-4", scenes::kAdventurePetPicker, "TANK4-5", 0},
        {GameTypeAdventure, "TANK4-5", scenes::kFinalBoss, "", 0},
        {GameTypeAdventure, "FINAL BOSS", scenes::kMainMenu, "", 0.35f},
        {GameTypeAdventure, "TANK4", "", "", 0},
        {GameTypeAdventure, "", "", "", 0},
        {GameTypeVirtualTank, "TANK1", "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.type)) + " " + c.stage);
        BonusResultLayer::NextStep step = BonusResultLayer::continueStepFor(c.type, c.stage);
        EXPECT_EQ(step.scene, c.scene);
        EXPECT_EQ(step.arg, c.arg);
        EXPECT_FLOAT_EQ(step.fade, c.fade);
    }
}

// The first press saves the start of the road, both as the stage record and as the adventure
// menu's tank, and opens one screen. After it the layer ignores a second continue as well as the
// buy button, which opens neither dialog.
TEST_F(BonusResultTest, ContinueAfterTheBossSavesTheRoadsStartAndWorksOnce) {
    stubScreen(scenes::kMainMenu);
    BonusResultLayer* result = show(GameTypeAdventure, 10000, "FINAL BOSS");
    result->bonusResultContinueBtnDidPress(nullptr);
    result->bonusResultContinueBtnDidPress(nullptr);
    result->buyBonusPetBtnPress(nullptr);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].name, scenes::kMainMenu);
    EXPECT_EQ(data()->getGameLastStageInfo(), "PetPicker|TANK1-1");
    EXPECT_EQ(data()->getWhichTankForAdventureMenu(), "TANK1-1");
    EXPECT_EQ(engine::TestHarness::findByType<ConfirmDialogWithYesNoBtnLayer>(result), nullptr);
    EXPECT_EQ(engine::TestHarness::findByType<InfoDialogWithOneBtnLayer>(result), nullptr);
}

} // namespace

TEST_F(BonusResultTest, TheShellsAndLevelColumnsStandRowForRowWhateverTheReward) {
    // The reward value is empty until its count-up starts; the level values hold their times at once.
    const int rewards[] = {0, 10, 2000};
    for (int reward : rewards) {
        SCOPED_TRACE("reward " + std::to_string(reward));
        BonusResultLayer* result = show(GameTypeChallenge, reward, "TANK1", false, BonusPetNone, 65, 50);
        const std::vector<engine::Label*>& h = result->getHeadings();
        ASSERT_EQ(h.size(), 6u);
        ASSERT_EQ(result->getLevelValues().size(), 2u);
        // Headings 0 to 2 belong to the shells column and 3 to 5 to the level column, so a row
        // pairs index n with n + 3.
        for (size_t row = 0; row < 3; ++row)
            EXPECT_FLOAT_EQ(h[row]->getPositionY(), h[row + 3]->getPositionY()) << h[row + 3]->getString();
        EXPECT_FLOAT_EQ(result->getRewardLabel()->getPositionY(),
                        result->getLevelValues()[0]->getPositionY());
        EXPECT_FLOAT_EQ(result->getBalanceLabel()->getPositionY(),
                        result->getLevelValues()[1]->getPositionY());
        harness.stepSeconds(20);
        // Counted up, the reward stands clear of the balance heading under it.
        EXPECT_GT(result->getRewardLabel()->getBoundingBox().getMinY(), h[2]->getBoundingBox().getMaxY());
    }
}

TEST_F(BonusResultTest, TheKeepPlayingLineStandsUnderTheBalanceItsGapBelow) {
    data()->setAdventureIsBonusModule(false);
    using engine::DeviceLanguage;
    for (DeviceLanguage language : {DeviceLanguage::Other, DeviceLanguage::Chinese}) {
        // The language has to be set before the screen is opened, because the texts and the gap
        // are chosen while it is built. It is a shared setting, so the test puts it back at the
        // end for the tests that follow.
        engine::Device::instance().setLanguage(language);
        SCOPED_TRACE(language == DeviceLanguage::Chinese ? "Chinese" : "other");
        BonusResultLayer* result = show(GameTypeAdventure, 25, "TANK1");
        engine::Label* line = nullptr;
        for (engine::Node* child : result->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(child);
                label && label->getString() == key("keepPlayingToEnrnMoreShells"))
                line = label;
        ASSERT_NE(line, nullptr);
        const float gap = language == DeviceLanguage::Chinese ? 30 : 40;
        // The distance is measured from the lower edge of the balance text, not from its position,
        // so it holds whatever the height of the font. Y grows upwards, hence the subtraction.
        EXPECT_FLOAT_EQ(line->getPositionY(), result->getBalanceLabel()->getBoundingBox().getMinY() - gap);
    }
    engine::Device::instance().setLanguage(DeviceLanguage::Other);
}

// The caption's position is tied to the button, 10 above its middle, while the price hangs 8 below
// the caption's lower edge. A taller caption therefore pushes the price down instead of
// overlapping it.
TEST_F(BonusResultTest, TheCaptionStandsAboveTheButtonsMiddleAndThePriceIsCentredUnderIt) {
    for (engine::DeviceLanguage language : {engine::DeviceLanguage::Other, engine::DeviceLanguage::Chinese}) {
        engine::Device::instance().setLanguage(language);
        BonusResultLayer* result = show(GameTypeAdventure, 0, "TANK1");
        const float buttonY = result->getBuyMenu()->getPositionY();
        EXPECT_FLOAT_EQ(result->getBuyCaption()->getPositionY(), buttonY + 10);
        EXPECT_FLOAT_EQ(result->getPriceLabel()->getPositionY(),
                        result->getBuyCaption()->getBoundingBox().getMinY() - 8);
    }
    engine::Device::instance().setLanguage(engine::DeviceLanguage::Other);
}
