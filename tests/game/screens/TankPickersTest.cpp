// The time-trial and challenge tank pickers: which cards open by which flags (read once), what a card
// press clears before the mode's pet picker opens, and the menu buttons.

#include "engine/scene/Label.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "game/foundation/GameData.h"
#include "game/foundation/LumoCommonTool.h"
#include "game/screens/ChallengeModeTankPickerLayer.h"
#include "game/screens/ScreensFixture.h"
#include "game/screens/TTTankPickerSprite.h"
#include "game/screens/TimeTrialTankPickLayer.h"

namespace {

// Shows the two tank pickers with chosen saved flags and checks their cards, then taps cards and
// menu buttons to see what is cleared, played and opened. Flags go into the saved game data before
// a picker is built, and a helper writes a picker's cards as a short pattern that can be compared
// with the flags. The pet pickers and the main menu are stubs, so the tests read the opened names
// and arguments from the fixture's list.
constexpr const char* kClick = "music/buttonclick.mp3";

// Both modes share one base class for their picker, so the same helpers and most of the same
// checks serve the two.
class TankPickersTest : public ScreensTest {
  protected:
    // Builds a new picker on every call and makes its scene the running one. The picker must be
    // the scene's first child; for another type the cast gives null, and the callers use the
    // result unchecked.
    TankPickerBaseLayer* show(GameType mode) {
        engine::Scene* s = mode == GameTypeTimeTrial ? TimeTrialTankPickLayer::createScene()
                                                     : ChallengeModeTankPickerLayer::createScene();
        harness.runScene(s);
        harness.stepFrames(1);
        return dynamic_cast<TankPickerBaseLayer*>(s->getChildren()[0]);
    }
    // "1---": which of the four cards are open.
    static std::string openCards(TankPickerBaseLayer* picker) {
        std::string out;
        // Index 4 is the digit after "TANK", so an open "TANK3" adds '3' and a closed one '-'. The
        // place in the pattern follows the order of kTanks.
        for (const char* tank : TankPickerBaseLayer::kTanks)
            out += picker->getCard(tank)->isEnable() ? tank[4] : '-';
        return out;
    }
    // Takes two patterns of four characters. The first character is not read, as card 1 has no
    // flag. The time trial's card 3 opens by the adventure's tank 3, but the challenge's card 3 by
    // the challenge's tank 2, one lower. All six flags are written on each call, so nothing
    // remains from an earlier pattern.
    static void setFlags(const std::string& timeTrial, const std::string& challenge) {
        GameData* d = GameData::getInstance();
        d->setTank2IsAllPassthrough(timeTrial[1] != '-');
        d->setTank3IsAllPassthrough(timeTrial[2] != '-');
        d->setTank4IsAllPassthrough(timeTrial[3] != '-');
        d->setChallengeModeTank1PassThrough(challenge[1] != '-');
        d->setChallengeModeTank2PassThrough(challenge[2] != '-');
        d->setChallengeModeTank3PassThrough(challenge[3] != '-');
    }
    static std::string text(const std::string& key) { return LumoLocalizedStringGetter::getStringByKey(key); }
};

TEST_F(TankPickersTest, EachCardFollowsOnlyItsOwnFlag) {
    // The time trial's flags: adventure tanks 2 to 4 cleared; the challenge's: challenge tanks 1 to 3.
    const char* patterns[] = {"1---", "1-3-", "12--", "1--4", "1234"};
    for (const char* p : patterns) {
        SCOPED_TRACE(p);
        // One mode gets the pattern while the other keeps only its first card, then they change
        // places. A picker that read the other mode's flags would show the wrong pattern.
        setFlags(p, "1---");
        EXPECT_EQ(openCards(show(GameTypeTimeTrial)), p);
        EXPECT_EQ(openCards(show(GameTypeChallenge)), "1---");
        setFlags("1---", p);
        EXPECT_EQ(openCards(show(GameTypeTimeTrial)), "1---");
        EXPECT_EQ(openCards(show(GameTypeChallenge)), p);
    }
}

TEST_F(TankPickersTest, AClosedCardShowsItsTipInsteadOfTheTankAndIgnoresPresses) {
    stubScreen(scenes::kTimeTrialPetPicker);
    stubScreen(scenes::kChallengePetPicker);
    for (GameType mode : {GameTypeTimeTrial, GameTypeChallenge}) {
        TankPickerBaseLayer* picker = show(mode);
        EXPECT_EQ(picker->getTitleLabel()->getString(),
                  text(mode == GameTypeTimeTrial ? "timetrial" : "tiaozhanmoshi"));
        for (int n = 1; n <= 4; ++n) {
            const std::string tank = "TANK" + std::to_string(n);
            SCOPED_TRACE(tank);
            TTTankPickerSprite* card = picker->getCard(tank);
            // No flags are saved in this test, so only the first card is open in either mode.
            const bool open = n == 1;
            EXPECT_EQ(card->getPreview()->isVisible(), open);
            EXPECT_EQ(card->getTipLabel()->isVisible(), !open);
            // A closed card has its own tank's picture set as well; it is only hidden.
            EXPECT_NE(
                card->getPreview()->displayFrameName().find("tank" + std::to_string(n) + "-gameplay-bg"),
                std::string::npos);
            EXPECT_NE(
                card->getButton()->displayFrameName().find(open ? "btn-tank1-en-normal" : "-en-disable"),
                std::string::npos)
                << card->getButton()->displayFrameName();
            // The key is put together from mode and number, for example
            // "timetrialModeTank2DisableTipString".
            const std::string key =
                std::string(mode == GameTypeTimeTrial ? "timetrialMode" : "challengeMode") + "Tank" +
                std::to_string(n) + "DisableTipString";
            EXPECT_EQ(card->getTipLabel()->getString(),
                      open ? "" : LumoCommonTool::withLineBreaks(text(key)));
            // Every card is pressed, the closed ones too. Of the eight presses in the two modes,
            // only two may open anything.
            tapOn(card->getButton());
        }
    }
    harness.stepSeconds(0.5);
    // Only the two first cards opened their pet picker.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].name, scenes::kTimeTrialPetPicker);
    EXPECT_EQ(opened[0].args, scenes::Args{"TANK1"});
    EXPECT_EQ(opened[1].name, scenes::kChallengePetPicker);
}

// Saving new flags must not change the cards of a picker already on screen; the next one built
// shows them.
TEST_F(TankPickersTest, TheFlagsAreReadOnceWhenThePickerIsBuilt) {
    TankPickerBaseLayer* picker = show(GameTypeTimeTrial);
    setFlags("1234", "1234");
    EXPECT_EQ(openCards(picker), "1---");
    EXPECT_EQ(openCards(show(GameTypeTimeTrial)), "1234");
}

TEST_F(TankPickersTest, ACardPressClearsTheModesSavedTankBeforeItsPetPickerOpens) {
    stubScreen(scenes::kTimeTrialPetPicker);
    stubScreen(scenes::kChallengePetPicker);
    GameData* d = GameData::getInstance();
    // Both modes get a saved tank, so that clearing one can be told apart from clearing both.
    for (GameType mode : {GameTypeTimeTrial, GameTypeChallenge}) {
        d->saveBaseGameConfig("0|0|0|120", mode);
        d->saveGubiFishesConfig("400.00,200.00|0|0|0|0|0|0|0|10|0|1|0", mode);
    }
    d->saveTimeTrialModePickedPetsConfig("Niko|Zorf");
    d->saveTimeTrialWhichPlayingTankConfig("TANK2");
    d->saveChallengeModePickedPetsConfig("Clyde");
    d->setChallengeModeWhichPlayingTankConfig("TANK3");
    setFlags("12--", "12--");

    // The recorder's list keeps growing, so clicks are compared with the number before the press.
    const size_t clicks = effectCount(kClick);
    tapOn(show(GameTypeTimeTrial)->getCard("TANK2")->getButton());
    EXPECT_EQ(effectCount(kClick), clicks + 1);
    // Checked before any further time runs: the old tank must be gone by the end of the press's
    // frame, before the pet picker can lead to a new game.
    EXPECT_EQ(d->getBaseGameConfig(GameTypeTimeTrial), "");
    EXPECT_EQ(d->getGubiFishesConfig(GameTypeTimeTrial), "");
    // The pet picker and the tank write these anew.
    EXPECT_EQ(d->getTimeTrialModePickedPetConfig(), "Niko|Zorf");
    EXPECT_EQ(d->getTimeTrialWhichPlayingTankConfig(), "TANK2");
    EXPECT_EQ(d->getGubiFishesConfig(GameTypeChallenge), "400.00,200.00|0|0|0|0|0|0|0|10|0|1|0")
        << "the other mode's tank stays";

    tapOn(show(GameTypeChallenge)->getCard("TANK2")->getButton());
    EXPECT_EQ(effectCount(kClick), clicks + 2);
    EXPECT_EQ(d->getGubiFishesConfig(GameTypeChallenge), "");
    // Unlike the time trial, the challenge also clears the picked pets and the playing tank on a
    // card press.
    EXPECT_EQ(d->getChallengeModePickedPetConfig(), "");
    EXPECT_EQ(d->getChallengeModeWhichPlayingTankConfig(), "");

    harness.stepSeconds(0.4);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].args, scenes::Args{"TANK2"});
    EXPECT_EQ(opened[1].name, scenes::kChallengePetPicker);
    // The pressed card's tank reaches the pet picker as its only argument.
    EXPECT_EQ(opened[1].args, scenes::Args{"TANK2"});
}

TEST_F(TankPickersTest, TheMenuButtonsLeadToTheMainMenuOnlyTheTimeTrialsWithAClick) {
    stubScreen(scenes::kMainMenu);
    size_t clicks = effectCount(kClick);
    tapOn(show(GameTypeTimeTrial)->getMenuButton());
    EXPECT_EQ(effectCount(kClick), clicks + 1);
    // A new starting count, since the time trial's button has just added its click.
    clicks = effectCount(kClick);
    tapOn(show(GameTypeChallenge)->getMenuButton());
    EXPECT_EQ(effectCount(kClick), clicks);
    harness.stepSeconds(0.5);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].name, scenes::kMainMenu);
}

} // namespace
