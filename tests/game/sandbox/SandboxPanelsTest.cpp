/*
 * Checks the food picker strip and the tank's top menu bar by building each panel and reading its
 * node tree for positions, tags, labels and fonts. Presses go through the real menu items, and a
 * recording delegate notes what the panel reports and in which order. Click sounds are counted on
 * the recorder that the shared screens fixture supplies. The balance test also needs a scramble
 * table in the settings store before it touches the saved shells.
 */
#include "game/sandbox/VTMultiFoodPickerPanel.h"
#include "game/sandbox/VTTopMenuPanel.h"

#include "game/foundation/EncryptUserDefault.h"
#include "game/foundation/GameData.h"
#include "game/foundation/NameConstants.h"

#include "game/screens/ScreensFixture.h"

#include "engine/platform/Device.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"

#include <vector>

namespace {

// Keeps the chosen kinds in press order, so a test can tell a swapped pair of buttons from a right
// one.
struct RecordingPickerDelegate : VTMultiFoodPickerPanelDelegate {
    std::vector<int> chosen;
    int closes = 0;
    void VTMultiFoodPickerPanelHideBtnDidPress() override { ++closes; }
    void VTMultiFoodPickerPanelDidSelectedFoodWithType(VTFishNeedFoodType type) override {
        chosen.push_back(type);
    }
};

using SandboxPanelsTest = ScreensTest;

// A scramble table while it lives, so a balance reads as saved rather than as the first run's carry-over.
struct ScrambleTable {
    // The key has to be in the store before the reload, which is what makes the running
    // EncryptUserDefault take it up.
    ScrambleTable() {
        engine::SettingsStore::instance().setString("ScrambleKey", "1,2,3,4,5");
        EncryptUserDefault::getInstance()->reloadScrambleKey();
    }
    // Swaps in a fresh in-memory store first and reloads second; the other way round the reload
    // would still meet this table's key and carry it into later tests.
    ~ScrambleTable() {
        engine::SettingsStore::instance().openInMemory();
        EncryptUserDefault::getInstance()->reloadScrambleKey();
    }
};

TEST_F(SandboxPanelsTest, FoodPickerRowsItsKindsFortySevenWideTwentyApartAndCentred) {
    auto* panel = VTMultiFoodPickerPanel::create(
        {VTFishNeedFoodTypeGuppies, VTFishNeedFoodTypeIceCream, VTFishNeedFoodTypeStars});
    ASSERT_NE(panel, nullptr);
    engine::Node* row = panel->getButtonRow();
    // Three buttons of 47 and two gaps of 20 make 141 + 40 = 181. The centres below start at half
    // a button, 23.5, and step by 47 + 20 = 67 to 90.5 and 157.5.
    EXPECT_EQ(row->getContentSize(), engine::Size(181, 40));
    EXPECT_EQ(row->getPosition(),
              engine::Vec2(panel->getContentSize().width / 2, panel->getContentSize().height / 2));
    const auto& menus = row->getChildren();
    ASSERT_EQ(menus.size(), 3u);
    const float xs[] = {23.5f, 90.5f, 157.5f};
    const int tags[] = {VTFishNeedFoodTypeGuppies, VTFishNeedFoodTypeIceCream, VTFishNeedFoodTypeStars};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(menus[i]->getPosition(), engine::Vec2(xs[i], 15)) << i;
        EXPECT_EQ(menus[i]->getTag(), tags[i]) << i;
        EXPECT_EQ(menus[i]->getChildren().size(), 1u) << "one button per kind";
    }
    EXPECT_EQ(panel->getCloseMenu()->getPosition().x, 800 - 60);

    EXPECT_NE(VTMultiFoodPickerPanel::create({}), nullptr) << "an empty strip still builds";
    // With no kinds the width is 0, not the -20 that counting one gap fewer than buttons would
    // give.
    EXPECT_EQ(VTMultiFoodPickerPanel::create({})->getButtonRow()->getContentSize().width, 0);
}

TEST_F(SandboxPanelsTest, FoodPickerButtonsReportTheirKindAndCloseClicksFirst) {
    auto* panel = VTMultiFoodPickerPanel::create({VTFishNeedFoodTypeCarnivores, VTFishNeedFoodTypePizza});
    ASSERT_NE(panel, nullptr);
    panel->foodButtonPressed(VTFishNeedFoodTypePizza); // no delegate yet: only the click
    RecordingPickerDelegate delegate;
    panel->setDelegate(&delegate);
    auto press = [](engine::Node* menu) {
        auto* item = dynamic_cast<engine::MenuItem*>(menu->getChildren().at(0));
        ASSERT_NE(item, nullptr);
        item->activate();
    };
    // The second button is pressed before the first, so the expected list is the reverse of the
    // order the panel was created with.
    press(panel->getButtonRow()->getChildren().at(1));
    press(panel->getButtonRow()->getChildren().at(0));
    press(panel->getCloseMenu());
    EXPECT_EQ(delegate.chosen, (std::vector<int>{VTFishNeedFoodTypePizza, VTFishNeedFoodTypeCarnivores}));
    EXPECT_EQ(delegate.closes, 1);
    // One click from the direct call made before a delegate was set, two from the food buttons and
    // one from close.
    EXPECT_EQ(recorder.playedEffects().size(), 4u) << "every press clicks";
}

// Each callback adds its own word to one shared list, so a single comparison checks both which
// callback ran and in what order.
struct RecordingTopMenuDelegate : VTTopMenuPanelDelegate {
    std::vector<std::string> calls;
    void virtualTankTopMenuPanelStoreItemDidPress() override { calls.push_back("store"); }
    void virtualTankTopMenuPanelTopRightMenuBtnDidPress() override { calls.push_back("menu"); }
    void virtualTankTopMenuPanelReturnBackBtnDidPress() override { calls.push_back("back"); }
    void virtualTankTopMenuPanelFishesConfigItemDidPress() override { calls.push_back("fish"); }
    void virtualTankTopMenuPanelFeedItemDidPress() override { calls.push_back("feed"); }
    void virtualTankTopMenuPanelPetItemDidPress() override { calls.push_back("pets"); }
    void virtualTankTopMenuPanelTankSetupItemDidPress() override { calls.push_back("tank"); }
};

TEST_F(SandboxPanelsTest, TopMenuShowsTheShellsAndSixItemsEachReportingItsOwnPress) {
    ScrambleTable table;
    // The first read carries an older balance over, so it must be done before the save or it could
    // disturb the 20000.
    GameData::getInstance()->getTotalShelles();
    GameData::getInstance()->saveTotalShelles(20000);
    auto* panel = VTTopMenuPanel::create();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getShellCountLabel()->getString(), "20000") << "no grouping";
    GameData::getInstance()->saveTotalShelles(7);
    panel->updateShellCntLabelString();
    EXPECT_EQ(panel->getShellCountLabel()->getString(), "7");

    // One x for each item in the order of VTTopMenuPanel::Item; the loop runs to kItemCount, so a
    // new item needs an entry here too.
    const float xs[] = {123, 215, 307, 399, 492, 583};
    const float y = panel->getContentSize().height - 28;
    for (int i = 0; i < VTTopMenuPanel::kItemCount; ++i) {
        ASSERT_NE(panel->getItemMenu(VTTopMenuPanel::Item(i)), nullptr) << i;
        EXPECT_EQ(panel->getItemMenu(VTTopMenuPanel::Item(i))->getPosition(), engine::Vec2(xs[i], y)) << i;
    }
    // Both items exist already, so showing them again must leave the child count as it was.
    const std::size_t children = panel->getChildren().size();
    panel->showFeedItem();
    panel->showStoreItem();
    EXPECT_EQ(panel->getChildren().size(), children) << "an item is built once";

    RecordingTopMenuDelegate delegate;
    panel->setDelegate(&delegate);
    // Pressing in enum order fixes the first six words expected below: store, fish, pets, tank,
    // feed, back. The menu button is not one of the items and is pressed last.
    for (int i = 0; i < VTTopMenuPanel::kItemCount; ++i) {
        auto* item =
            dynamic_cast<engine::MenuItem*>(panel->getItemMenu(VTTopMenuPanel::Item(i))->getChildren().at(0));
        ASSERT_NE(item, nullptr);
        item->activate();
    }
    dynamic_cast<engine::MenuItem*>(panel->getMenuButtonMenu()->getChildren().at(0))->activate();
    EXPECT_EQ(delegate.calls,
              (std::vector<std::string>{"store", "fish", "pets", "tank", "feed", "back", "menu"}));
    EXPECT_EQ(recorder.playedEffects().size(), 6u)
        << "the six items click; the menu button's click is the tank's";
}

TEST_F(SandboxPanelsTest, TopMenuLabelsAreInTheDeviceLanguagesFont) {
    const struct {
        engine::DeviceLanguage language;
        const char* font;
    } cases[] = {{engine::DeviceLanguage::Other, English_TTF_Font},
                 {engine::DeviceLanguage::Korean, Korean_TTF_Font},
                 {engine::DeviceLanguage::Chinese, Chs_Systom_FontName}};
    for (const auto& c : cases) {
        // The language is set before the panel is created, and each case builds a new panel, so
        // the labels are made under the language being tested.
        engine::Device::instance().setLanguage(c.language);
        auto* panel = VTTopMenuPanel::create();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getShellCountLabel()->getFontFile(), c.font);
        for (int i = 0; i < VTTopMenuPanel::kItemCount; ++i) {
            ASSERT_NE(panel->getItemLabel(VTTopMenuPanel::Item(i)), nullptr) << i;
            EXPECT_EQ(panel->getItemLabel(VTTopMenuPanel::Item(i))->getFontFile(), c.font)
                << c.font << " " << i;
        }
    }
    // The device object is shared by the whole test program, so the last case's Chinese would
    // otherwise stay set for later tests.
    engine::Device::instance().setLanguage(engine::DeviceLanguage::Other);
}

} // namespace
