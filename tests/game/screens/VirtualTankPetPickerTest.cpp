/*
 * Runs the virtual tank's pet picker screen in the test harness and checks what it reads from and
 * writes back to GameData. Each test sets the saved list or the limit flags first, then opens a
 * new scene, so the picker starts from that state. Taps on pet buttons change the picked names,
 * and the continue button stores them as one string joined with "|" and opens the virtual tank.
 * That next screen is stubbed, so a test sees only that it was asked for.
 */
#include "game/screens/VirtualTankPetPickerLayer.h"

#include "game/foundation/ConfirmDialogWithYesNoBtnLayer.h"
#include "game/foundation/GameData.h"
#include "game/screens/ScreensFixture.h"

#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

class VirtualTankPetPickerTest : public ScreensTest {
  protected:
    void SetUp() override {
        ScreensTest::SetUp();
        stubScreen(scenes::kVirtualTank);
        GameData::getInstance()->saveHatchedPetConfig("Snail|Niko|Itchy|Prego|Zorf|Vert|Clyde|Rufus|Meryl");
    }
    // Steps one frame before looking up the layer. The pointer belongs to the scene just run, so
    // fetch a new one after each call.
    VirtualTankPetPickerLayer* show() {
        harness.runScene(VirtualTankPetPickerLayer::createScene());
        harness.stepFrames(1);
        return running<VirtualTankPetPickerLayer>();
    }
    void press(PetPickerBaseLayer* picker, const std::string& pet) { tapOn(picker->getItemButton(pet)); }
    // Must return void because it uses ASSERT_FALSE. A failed assert leaves only this helper, and
    // the calling test carries on to its own checks.
    void continueAndReturn(VirtualTankPetPickerLayer* picker) {
        tapOn(picker->getContinueButton());
        EXPECT_EQ(engine::TestHarness::findByType<ConfirmDialogWithYesNoBtnLayer>(picker), nullptr)
            << "no question, whatever the count";
        // Gives the screen change time to reach the stub. The assert after it keeps back() from
        // being called on an empty list.
        harness.stepSeconds(0.25);
        ASSERT_FALSE(opened.empty());
        EXPECT_EQ(opened.back().name, scenes::kVirtualTank);
    }
    GameData* data = GameData::getInstance();
};

TEST_F(VirtualTankPetPickerTest, FirstVisitPicksNothingShowsTheFullLimitAndNoMenuButton) {
    harness.runScene(scenes::createScene(scenes::kVirtualTankPetPicker));
    harness.stepFrames(1);
    VirtualTankPetPickerLayer* picker = running<VirtualTankPetPickerLayer>();
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->getPickedNames().empty());
    for (PetPickerItemSprite* item : picker->getItems())
        EXPECT_FALSE(item->isSelected()) << item->getPetName();
    ASSERT_NE(picker->getCountTipLabel(), nullptr);
    EXPECT_TRUE(picker->getCountTipLabel()->isVisible());
    // Both placeholders take 3, the limit when neither limit flag has been set.
    EXPECT_EQ(picker->getCountTipLabel()->getString(),
              LumoLocalizedStringGetter::fillNumbers(
                  LumoLocalizedStringGetter::getStringByKey("numbersOfPetNeedPickerForVirtulaTank"), {3, 3}));
    EXPECT_FALSE(picker->getTopRightMenu()->isVisible());
    EXPECT_EQ(picker->gameClassName(), "VirtualTankPetPickerLayer");
}

// The saved order wins over the hatched order: Snail is hatched before Niko, yet "Niko|Snail"
// comes back with Niko first.
TEST_F(VirtualTankPetPickerTest, ASavedListIsPreselectedAndSavedBackInOrder) {
    struct Case {
        const char* saved;
        Names picked;
        const char* savedAgain;
    };
    const Case cases[] = {
        {"Niko|Snail", {"Niko", "Snail"}, "Niko|Snail"},
        {"Niko||Nobody|Snail|", {"Niko", "Snail"}, "Niko|Snail"}, // empty pieces and unknown names
        {"Zorf|Zorf", {"Zorf"}, "Zorf"},                          // a name saved twice is picked once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        data->saveVirtualTankPickedPetsConfig(c.saved);
        VirtualTankPetPickerLayer* picker = show();
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->getPickedNames(), c.picked);
        // Compares in both directions, so a selected item missing from the list fails as surely as
        // an unselected one that is in it.
        for (PetPickerItemSprite* item : picker->getItems()) {
            bool picked = std::find(c.picked.begin(), c.picked.end(), item->getPetName()) != c.picked.end();
            EXPECT_EQ(item->isSelected(), picked) << item->getPetName();
        }
        EXPECT_TRUE(picker->getCountTipLabel() == nullptr || !picker->getCountTipLabel()->isVisible())
            << "the tip waits for the first press";
        continueAndReturn(picker);
        EXPECT_EQ(data->getVirtualTankPickedPetsConfig(), c.savedAgain);
    }
}

TEST_F(VirtualTankPetPickerTest, UnpickingAllSavesTheEmptyListAndNewPicksFollowTheKeptOnes) {
    data->saveVirtualTankPickedPetsConfig("Niko|Snail");
    VirtualTankPetPickerLayer* picker = show();
    // The picks go from Niko, Snail to Snail, then to Snail, Itchy. A new pick is appended and
    // does not take the freed first place.
    press(picker, "Niko");
    press(picker, "Itchy");
    EXPECT_EQ(picker->getPickedNames(), (Names{"Snail", "Itchy"}));
    press(picker, "Snail");
    press(picker, "Itchy");
    continueAndReturn(picker);
    EXPECT_EQ(data->getVirtualTankPickedPetsConfig(), "");
}

TEST_F(VirtualTankPetPickerTest, TheSevenPetFlagAllowsSevenHereAndNoMore) {
    data->setHasBuy4PetLimit(true);
    EXPECT_EQ(show()->getPickLimit(), 4u);
    data->setHasBuy7PetVirtualTankLimit(true);
    VirtualTankPetPickerLayer* picker = show();
    EXPECT_EQ(picker->getPickLimit(), 7u);
    // Eight presses against a limit of seven: Rufus comes last and is refused, and the earlier
    // seven stay as they were.
    for (const char* pet : {"Snail", "Niko", "Itchy", "Prego", "Zorf", "Vert", "Clyde", "Rufus"})
        press(picker, pet);
    EXPECT_EQ(picker->getPickedNames(), (Names{"Snail", "Niko", "Itchy", "Prego", "Zorf", "Vert", "Clyde"}));
    continueAndReturn(picker);
    EXPECT_EQ(data->getVirtualTankPickedPetsConfig(), "Snail|Niko|Itchy|Prego|Zorf|Vert|Clyde");
}

} // namespace
