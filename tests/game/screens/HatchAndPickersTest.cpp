// The hatch screen (continue after the egg animation, the hatched list, the flags, the next screen) and
// the pet pickers (fixed cells, the pick limit, the saved list and the tank entered).

#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "game/foundation/ConfirmDialogWithYesNoBtnLayer.h"
#include "game/foundation/GameData.h"
#include "game/screens/AdventurePetPickerLayer.h"
#include "game/screens/HatchPetLayer.h"
#include "game/screens/MainMenuLayer.h"
#include "game/screens/ScreensFixture.h"

namespace {

// Each test stores the data it needs, shows a hatch screen by name, steps the harness clock past
// chosen moments of the egg animation and then reads back the screen, the saved game data or the
// scene that followed.
class HatchTest : public ScreensTest {
  protected:
    // Registering the animation here gives every test the same known length, which the step times
    // rely on: 0.5 s is before the end of the egg, 0.85 s and 1 s are after it.
    void SetUp() override {
        ScreensTest::SetUp();
        // Five frames of 0.16 s: the egg breaks in 0.8 s.
        addFixtureAnimation("eggbreak", 5, 0.16f);
    }
    // Runs a new scene and steps one frame before looking the layer up. A pointer from an earlier
    // call belongs to the earlier scene, so tests that show several names fetch the layer again.
    HatchPetLayer* show(const std::string& name) {
        harness.runScene(HatchPetLayer::createScene(name));
        harness.stepFrames(1);
        return running<HatchPetLayer>();
    }
    // The continue menu must hold its button as first child, since the index is not checked.
    engine::Node* continueButton(HatchPetLayer* hatch) { return hatch->getContinueMenu()->getChildren()[0]; }
};

TEST_F(HatchTest, ContinueWorksOnlyOnceTheEggAnimationHasEnded) {
    HatchPetLayer* hatch = show("Snail");
    // The stage record is already written after the first frame, long before the egg has broken.
    EXPECT_EQ(GameData::getInstance()->getGameLastStageInfo(), "PETHATCH|Snail");
    EXPECT_FALSE(hatch->getContinueMenu()->isEnabled());
    EXPECT_EQ(hatch->getStatusLabel()->getString(), LumoLocalizedStringGetter::getStringByKey("pleaseWait"));
    // This early tap must have no effect: half a second later the same layer object is still
    // running.
    tapOn(continueButton(hatch));
    harness.stepSeconds(0.5);
    EXPECT_EQ(running<HatchPetLayer>(), hatch);
    // 0.5 + 0.35 = 0.85 s, just past the 0.8 s of the egg, so the reveal has happened by now.
    harness.stepSeconds(0.35);
    EXPECT_TRUE(hatch->isRevealed());
    EXPECT_TRUE(hatch->getContinueMenu()->isEnabled());
    EXPECT_EQ(hatch->getStatusLabel()->getString(),
              LumoLocalizedStringGetter::getStringByKey("taptoconitune"));
    EXPECT_FALSE(hatch->getEgg()->isVisible());
    EXPECT_EQ(hatch->getPetTitleLabel()->getString(),
              LumoLocalizedStringGetter::getStringByKey("PetSnailIntroTitle"));
    tapOn(continueButton(hatch));
    harness.stepSeconds(0.4);
    // An assertion rather than an expectation, because the next line indexes the first child and
    // an empty scene would be read out of bounds.
    ASSERT_FALSE(harness.scene()->getChildren().empty());
    EXPECT_EQ(harness.scene()->getChildren()[0]->gameClassName(), "Tank12GameLayer");
}

// The three shows share one settings store, so the list grows across them: Snail gives "Snail",
// Snail again leaves it alone, and Niko gives "Snail|Niko". A missing duplicate check would end in
// "Snail|Snail|Niko".
TEST_F(HatchTest, TheHatchedListGetsEachPetOnceWithoutALeadingSeparator) {
    show("Snail");
    harness.stepSeconds(1);
    EXPECT_EQ(GameData::getInstance()->getHatchedPetConfig(), "Snail");
    show("Snail");
    harness.stepSeconds(1);
    show("Niko");
    harness.stepSeconds(1);
    EXPECT_EQ(GameData::getInstance()->getHatchedPetConfig(), "Snail|Niko");
}

// What one revealed name must leave in the game data: the adventure's current tank and at most one
// tank flag.
struct FlagCase {
    const char* name;
    const char* currentTank;
    int clearedTank; // 0 none
};

TEST_F(HatchTest, TheRevealMovesTheCurrentTankAndTheClearedFlagsOn) {
    const FlagCase cases[] = {
        {"Snail", "TANK1-2", 0}, {"Prego", "TANK1-5", 0},     {"Zorf", "TANK2-1", 1},
        {"Meryl", "TANK2-5", 0}, {"Wadsworth", "TANK3-1", 2}, {"Rhubarb", "TANK4-1", 3},
        {"Angie", "TANK4-5", 0}, {"Presdo", "TANK1-1", 0},    {"Monster_Boss", "FINAL BOSS", 4},
    };
    GameData* data = GameData::getInstance();
    for (const FlagCase& c : cases) {
        // A fresh store for each case, because the flags persist. Without it the tank 1 flag set
        // by Zorf would still be true for Meryl, whose row expects no flag at all.
        engine::SettingsStore::instance().openInMemory();
        show(c.name);
        harness.stepSeconds(1);
        EXPECT_EQ(data->getWhichTankForAdventureMenu(), c.currentTank) << c.name;
        bool flags[4] = {data->getTank1IsAllPassthrough(), data->getTank2IsAllPassthrough(),
                         data->getTank3IsAllPassthrough(), data->getTank4IsAllPassthrough()};
        // Tanks count from 1 and the array from 0. For Zorf only t = 1 may be true; with
        // clearedTank 0 no t matches, so all four flags must be false.
        for (int t = 1; t <= 4; ++t)
            EXPECT_EQ(flags[t - 1], t == c.clearedTank) << c.name << " tank " << t;
        // The boss is the exception in the table: its name stays out of the hatched list and its
        // egg stays visible, while each other name is listed and its egg hidden.
        bool boss = std::string(c.name) == "Monster_Boss";
        EXPECT_EQ(data->getHatchedPetConfig(), boss ? "" : c.name) << c.name;
        EXPECT_EQ(running<HatchPetLayer>()->getEgg()->isVisible(), boss) << c.name;
    }
}

TEST_F(HatchTest, ContinueLeadsWhereTheNameSays) {
    // Requests for a stubbed scene land in `opened` with their name and arguments, so the test can
    // check where continue leads without playing the bonus round or the boss tank.
    stubScreen(scenes::kBonusRound);
    stubScreen(scenes::kFinalBoss);
    struct Case {
        const char* name;
        const char* scene;
        scenes::Args args;
    };
    const Case cases[] = {{"Zorf", scenes::kBonusRound, {"TANK1"}},
                          {"Rhubarb", scenes::kBonusRound, {"TANK3"}},
                          {"Monster_Boss", scenes::kFinalBoss, {}}};
    for (const Case& c : cases) {
        // Emptied for each case, so that a count of one and index 0 refer to this case's press
        // alone.
        opened.clear();
        HatchPetLayer* hatch = show(c.name);
        harness.stepSeconds(1);
        // The handler is called directly with no sender, so it must not depend on the button that
        // was pressed.
        hatch->continueBtnDidPress(nullptr);
        ASSERT_EQ(opened.size(), 1u) << c.name;
        EXPECT_EQ(opened[0].name, c.scene);
        EXPECT_EQ(opened[0].args, c.args);
    }
    // The step can be asked for by name alone, without a screen, which covers further names
    // cheaply.
    EXPECT_EQ(HatchPetLayer::nextStepFor("Prego").scene, scenes::kAdventurePetPicker);
    EXPECT_EQ(HatchPetLayer::nextStepFor("Gumbo").arg, "TANK3-4");
    EXPECT_EQ(HatchPetLayer::nextStepFor("Itchy").scene, "Tank14GameLayer");
}

TEST_F(HatchTest, ThePresdoContinueSwitchesToTheBonusModuleBeforeTheMenu) {
    HatchPetLayer* hatch = show("Presdo");
    harness.stepSeconds(1);
    tapOn(continueButton(hatch));
    // Read before any time is stepped: the bonus module flag and the new stage record must be in
    // place at the press itself, not after the change of scene.
    GameData* data = GameData::getInstance();
    EXPECT_TRUE(data->getAdventureIsBonusModule());
    EXPECT_EQ(data->getGameLastStageInfo(), "PetPicker|TANK1-1");
    harness.stepSeconds(0.4);
    EXPECT_NE(running<MainMenuLayer>(), nullptr);
}

TEST_F(HatchTest, AnUnknownNameBreaksTheEggButLeadsNowhere) {
    HatchPetLayer* hatch = show("Nobody");
    harness.stepSeconds(1);
    EXPECT_EQ(GameData::getInstance()->getHatchedPetConfig(), "");
    hatch->continueBtnDidPress(nullptr);
    // Longer than the 0.4 s in which the other tests see the next scene arrive, so a delayed
    // change would be noticed too.
    harness.stepSeconds(0.5);
    EXPECT_EQ(running<HatchPetLayer>(), hatch);
}

// Fixture for the pickers. Hatched pets have to be saved before `show`, because the tests press
// only buttons of pets that are in that list.
class PickerTest : public ScreensTest {
  protected:
    AdventurePetPickerLayer* show(const std::string& stage) {
        harness.runScene(AdventurePetPickerLayer::createScene(stage));
        harness.stepFrames(1);
        return running<AdventurePetPickerLayer>();
    }
    // Picking and unpicking are the same tap: pressing a picked pet a second time takes it out of
    // the choice.
    void press(PetPickerBaseLayer* picker, const std::string& pet) { tapOn(picker->getItemButton(pet)); }
};

TEST_F(PickerTest, OwnedPetsStandInTheirFixedCells) {
    GameData::getInstance()->saveHatchedPetConfig("Snail|Niko");
    AdventurePetPickerLayer* picker = show("TANK2-3");
    ASSERT_EQ(picker->getItems().size(), 2u);
    // Phone cells of 78 x 67: column 1 at x 72, rows 1 and 2 at 450 - (33.5 + 47) and 450 - (33.5 + 127).
    EXPECT_EQ(picker->getPetCorrentPosition("Snail"), engine::Vec2(72, 369.5f));
    // One row lower is 80 points less: 450 - 160.5 = 289.5, against 369.5 for Snail.
    EXPECT_EQ(picker->getPetCorrentPosition("Niko"), engine::Vec2(72, 289.5f));
    // The cell position belongs to the button's parent, not to the button, whose own position is
    // relative to that parent.
    EXPECT_EQ(picker->getItemButton("Snail")->getParent()->getPosition(), engine::Vec2(72, 369.5f));
    // Walter is not owned here, yet has a cell: positions depend on the name only, not on the
    // hatched list. This one works out at y 51.5, including a shift of 2 points.
    EXPECT_EQ(picker->getPetCorrentPosition("Walter"), engine::Vec2(486, 450 - (33.5f + 367) + 2));
    EXPECT_EQ(picker->getPetCorrentPosition("Amp"), engine::Vec2(800 - 33 - 39, 450 - (33.5f + 127) + 2));
    // A name without a cell gives the origin instead of failing.
    EXPECT_EQ(picker->getPetCorrentPosition("Nobody"), engine::Vec2(0, 0));
    EXPECT_EQ(GameData::getInstance()->getGameLastStageInfo(), "PetPicker|TANK2-3");
    EXPECT_TRUE(picker->getCountTipLabel()->isVisible());
}

TEST_F(PickerTest, AFullChoiceIgnoresNewPetsAndUnpickingEmptiesTheIntroBox) {
    GameData::getInstance()->saveHatchedPetConfig("Snail|Niko|Itchy|Prego");
    AdventurePetPickerLayer* picker = show("TANK2-1");
    EXPECT_EQ(picker->getPickLimit(), 3u);
    for (const char* pet : {"Snail", "Niko", "Itchy"})
        press(picker, pet);
    // The tip shows only while more pets can be picked, so it goes at three of three and returns
    // below at two of three.
    EXPECT_FALSE(picker->getCountTipLabel()->isVisible());
    // Counted after the first three picks, so the difference measures the fourth press alone. That
    // press still clicks although the choice is full and stays as it was.
    size_t clicks = effectCount("music/buttonclick.mp3");
    press(picker, "Prego");
    EXPECT_EQ(effectCount("music/buttonclick.mp3"), clicks + 1);
    EXPECT_EQ(picker->getPickedNames(), (std::vector<std::string>{"Snail", "Niko", "Itchy"}));
    press(picker, "Niko");
    // Removing the middle pick keeps the order of the others.
    EXPECT_EQ(picker->getPickedNames(), (std::vector<std::string>{"Snail", "Itchy"}));
    EXPECT_TRUE(picker->getCountTipLabel()->isVisible());
    EXPECT_FALSE(picker->getIntroPetSprite()->isVisible());
    EXPECT_FALSE(picker->getDetailLabel()->isVisible());
}

TEST_F(PickerTest, ThePickLimitFollowsThePurchasedFlags) {
    GameData* data = GameData::getInstance();
    // The seven pet purchase alone must not raise this picker's limit. It stays set for the second
    // check, where the four pet purchase raises the limit to 4.
    data->setHasBuy7PetVirtualTankLimit(true);
    EXPECT_EQ(show("TANK2-1")->getPickLimit(), 3u);
    data->setHasBuy4PetLimit(true);
    EXPECT_EQ(show("TANK2-1")->getPickLimit(), 4u);
}

TEST_F(PickerTest, FewerThanTheLimitAsksFirstAndTheListIsSavedInPickOrder) {
    GameData* data = GameData::getInstance();
    data->saveHatchedPetConfig("Snail|Niko|Itchy");
    AdventurePetPickerLayer* picker = show("TANK2-3");
    press(picker, "Snail");
    press(picker, "Niko");
    // Unpicks Snail, so the picks run Snail, then Snail and Niko, then Niko, then Niko and Itchy.
    // The saved list follows pick order and keeps no trace of the removed pet.
    press(picker, "Snail");
    press(picker, "Itchy");
    tapOn(picker->getContinueButton());
    // The list is saved when continue is tapped, before the question has been answered.
    EXPECT_EQ(data->getAdventureModePickedPetConfig(), "Niko|Itchy");
    auto* ask = engine::TestHarness::findByType<ConfirmDialogWithYesNoBtnLayer>(picker);
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->getTitleLabel()->getString(), LumoLocalizedStringGetter::getStringByKey("selectMorePets"));
    tapOn(ask->getMenu()->getChildByTag(ConfirmDialogWithYesNoBtnLayer::kYesTag));
    harness.stepSeconds(0.35);
    ASSERT_FALSE(harness.scene()->getChildren().empty());
    // The stage given to the picker selects the tank: "TANK2-3" leads to "Tank23GameLayer".
    EXPECT_EQ(harness.scene()->getChildren()[0]->gameClassName(), "Tank23GameLayer");
}

TEST_F(PickerTest, AFullChoiceEntersAtOnceAndNothingPickedSavesTheEmptyList) {
    GameData* data = GameData::getInstance();
    data->saveHatchedPetConfig("Snail|Niko|Itchy");
    // An older saved choice, there to prove that continuing with nothing picked overwrites it with
    // an empty list.
    data->saveAdventureModePickedPetsConfig("Snail");
    AdventurePetPickerLayer* picker = show("TANK1-5");
    tapOn(picker->getContinueButton());
    EXPECT_EQ(data->getAdventureModePickedPetConfig(), "");
    auto* ask = engine::TestHarness::findByType<ConfirmDialogWithYesNoBtnLayer>(picker);
    ASSERT_NE(ask, nullptr);
    // Answering no leaves the same picker running, and the picks that follow show that it still
    // works.
    tapOn(ask->getMenu()->getChildByTag(ConfirmDialogWithYesNoBtnLayer::kNoTag));
    harness.stepSeconds(0.5);
    EXPECT_EQ(running<AdventurePetPickerLayer>(), picker);

    for (const char* pet : {"Snail", "Niko", "Itchy"})
        press(picker, pet);
    // Three of three picked: the tank arrives without another question being answered.
    tapOn(picker->getContinueButton());
    harness.stepSeconds(0.35);
    EXPECT_EQ(data->getAdventureModePickedPetConfig(), "Snail|Niko|Itchy");
    ASSERT_FALSE(harness.scene()->getChildren().empty());
    EXPECT_EQ(harness.scene()->getChildren()[0]->gameClassName(), "Tank15GameLayer");
}

TEST_F(PickerTest, TheModePickersSaveUnderTheirOwnKeysAndOpenTheirTanks) {
    stubScreen("TimeTrialTank2GameLayer");
    stubScreen("ChallengeTank4GameLayer");
    GameData* data = GameData::getInstance();
    data->saveHatchedPetConfig("Snail|Niko|Itchy");
    harness.runScene(TimeTrialPetPickerLayer::createScene("TANK2"));
    harness.stepFrames(1);
    auto* timeTrial = running<TimeTrialPetPickerLayer>();
    // Each mode is given its own pick order, so a list saved under another mode's key would not
    // match.
    for (const char* pet : {"Itchy", "Snail", "Niko"})
        press(timeTrial, pet);
    timeTrial->continueBtnPress(nullptr);
    EXPECT_EQ(data->getTimeTrialModePickedPetConfig(), "Itchy|Snail|Niko");
    harness.runScene(ChallengeModePetPickerLayer::createScene("TANK4"));
    harness.stepFrames(1);
    auto* challenge = running<ChallengeModePetPickerLayer>();
    for (const char* pet : {"Niko", "Snail", "Itchy"})
        press(challenge, pet);
    challenge->continueBtnPress(nullptr);
    EXPECT_EQ(data->getChallengeModePickedPetConfig(), "Niko|Snail|Itchy");
    // The second press is followed by no step, so the opening is requested during the press
    // itself.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].name, "TimeTrialTank2GameLayer");
    EXPECT_EQ(opened[1].name, "ChallengeTank4GameLayer");
    // The adventure list is still empty: neither of the other modes wrote to it.
    EXPECT_EQ(data->getAdventureModePickedPetConfig(), "");
}

} // namespace
