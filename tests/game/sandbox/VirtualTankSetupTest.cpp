/*
 * Drives the sandbox setup screen through its own menu items and checks what reaches the saved
 * settings as well as what the layer shows. A test writes its starting state through the shared
 * GameData object and then calls open(), since the layer builds its backdrop list and position
 * from what is saved at that time. Sales go through a confirmation dialog, answered by button
 * position, while check boxes save on the press itself. Two tests also watch the settings store,
 * to see that changes are flushed and not left pending.
 */
#include "game/sandbox/VirtualTankSetupLayer.h"

#include "game/foundation/GameData.h"
#include "game/foundation/LumoCommonTool.h"
#include "game/foundation/MyCheckBox.h"
#include "game/foundation/SmallInfoDialogLayer.h"
#include "game/foundation/SpriteWithHue.h"
#include "game/sandbox/VirtualTankGameLayer.h"
#include "game/screens/ScreensFixture.h"

#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

class SetupTest : public ScreensTest {
  protected:
    // Clears the scene before adding the new layer, so a test may open the screen repeatedly in a
    // loop. A pointer from an earlier open() must not be used after the next one.
    VirtualTankSetupLayer* open() {
        VirtualTankSetupLayer* setup = VirtualTankSetupLayer::create();
        if (!setup)
            return nullptr;
        harness.scene()->removeAllChildren();
        harness.scene()->addChild(setup);
        harness.stepFrames(1);
        return setup;
    }
    // Activates the real menu item, so the layer's own callback does the work. A failed ASSERT
    // leaves only this helper and marks the test failed; the calling test runs on.
    static void pressBackdrop(VirtualTankSetupLayer* setup, int index) { // 0 previous, 1 sell, 2 next
        auto* item = dynamic_cast<engine::MenuItem*>(setup->getBackdropMenu()->getChildren().at(index));
        ASSERT_NE(item, nullptr);
        item->activate();
    }
    // The tag is the button's position in the dialog's menu: 0 confirms or dismisses, 1 cancels.
    static void answer(VirtualTankSetupLayer* setup, int tag) {
        ASSERT_NE(setup->getDialog(), nullptr);
        auto* item = dynamic_cast<engine::MenuItem*>(setup->getDialog()->getMenu()->getChildren().at(tag));
        ASSERT_NE(item, nullptr);
        item->activate();
    }
    // The title is the first label found in the dialog. With no dialog open the result is an empty
    // string, so a comparison with an expected title fails without touching a null pointer.
    static std::string dialogTitle(VirtualTankSetupLayer* setup) {
        if (!setup->getDialog())
            return {};
        return engine::TestHarness::findAllByType<engine::Label>(setup->getDialog()).at(0)->getString();
    }
    static std::string thumbnail(VirtualTankSetupLayer* setup) {
        return setup->getThumbnail()->displayFrameName();
    }
    static std::string text(const char* key) { return LumoLocalizedStringGetter::getStringByKey(key); }
    void setShells(long shells) {
        data->getTotalShelles(); // the first read ever carries an older balance over
        data->saveTotalShelles(shells);
    }
    GameData* data = GameData::getInstance();
};

// The position is an index into the owned list, not a backdrop type: with "0|2|4" owned, type 4
// sits at position 2.
TEST_F(SetupTest, BrowsingPutsTheBackdropShownInUse) {
    data->setVirtuakTankHaveBoughtBackdropTypesConfigString("0|2|4");
    data->setVirtuakTankCurrentUsingBackdropType(VTBackdropTypeTank4);
    VirtualTankSetupLayer* setup = open();
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->getPosition(), 2);
    EXPECT_EQ(thumbnail(setup), "BgV1/tank4-gameplay-bg.png");
    struct Step {
        int button;
        int position, inUse;
        const char* thumbnail;
    };
    // Each step starts where the one before it ended, so their order matters. Browsing wraps at
    // both ends: next from position 2 goes to 0, and previous from 0 goes back to 2.
    const Step steps[] = {{2, 0, 0, "BgV1/vt-gameplay-bg.png"},
                          {0, 2, 4, "BgV1/tank4-gameplay-bg.png"},
                          {0, 1, 2, "BgV1/tank2-gameplay-bg.png"},
                          {2, 2, 4, "BgV1/tank4-gameplay-bg.png"}};
    for (const Step& step : steps) {
        pressBackdrop(setup, step.button);
        EXPECT_EQ(setup->getPosition(), step.position);
        EXPECT_EQ(data->getVirtuakTankCurrentUsingBackdropType(), step.inUse);
        EXPECT_EQ(thumbnail(setup), step.thumbnail);
    }
}

TEST_F(SetupTest, WithOneBackdropBrowsingOnlyClicksAndSellingIsRefused) {
    struct Case {
        std::string owned;
        int inUse;
        std::vector<std::string> list;
    };
    // An empty text and the unreadable "x|" both give a list holding just "0". "2|2" keeps its two
    // entries, yet counts as a single backdrop when browsing and selling.
    const Case cases[] = {
        {"0", 0, {"0"}}, {"3", 3, {"3"}}, {"", 0, {"0"}}, {"x|", 0, {"0"}}, {"2|2", 2, {"2", "2"}}};
    for (const Case& c : cases) {
        data->setVirtuakTankHaveBoughtBackdropTypesConfigString(c.owned);
        data->setVirtuakTankCurrentUsingBackdropType(VTBackdropType(c.inUse));
        setShells(500);
        VirtualTankSetupLayer* setup = open();
        EXPECT_EQ(setup->getOwnedList(), c.list) << c.owned;
        // The count runs on over all cases, so the two presses are measured as a difference.
        const size_t clicks = effectCount("music/buttonclick.mp3");
        pressBackdrop(setup, 2);
        pressBackdrop(setup, 0);
        EXPECT_EQ(effectCount("music/buttonclick.mp3"), clicks + 2);
        EXPECT_EQ(data->getVirtuakTankCurrentUsingBackdropType(), c.inUse) << c.owned;
        pressBackdrop(setup, 1);
        EXPECT_EQ(dialogTitle(setup), text("notAllowed")) << c.owned;
        answer(setup, 0);
        EXPECT_EQ(setup->getDialog(), nullptr);
        EXPECT_EQ(data->getTotalShelles(), 500);
        // The saved text must stay exactly as it was: opening the screen on "x|" does not rewrite
        // it as "0".
        EXPECT_EQ(data->getVirtuakTankHaveBoughtBackdropTypesConfigString(), c.owned);
    }
}

TEST_F(SetupTest, SellingGivesTenThousandShellsAndShowsTheNextOwnedBackdrop) {
    struct Case {
        std::string owned;
        int inUse;
        std::string after;
        int inUseAfter;
    };
    // Selling the last entry falls back to the one before it, so 4 gives way to 2. Selling the
    // first of "0|3" lets 3 move up into its place.
    const Case cases[] = {{"0|2|4", 4, "0|2", 2}, {"0|2", 2, "0", 0}, {"0|3", 0, "3", 3}};
    for (const Case& c : cases) {
        data->setVirtuakTankHaveBoughtBackdropTypesConfigString(c.owned);
        data->setVirtuakTankCurrentUsingBackdropType(VTBackdropType(c.inUse));
        // Starts at 1 so that the return to 0 after the sale can be seen.
        data->setVirtualTankStoreBackdropSlotCurrentItemType(1);
        setShells(500);
        VirtualTankSetupLayer* setup = open();
        pressBackdrop(setup, 1);
        EXPECT_EQ(dialogTitle(setup), text("areyousure"));
        answer(setup, 0);
        EXPECT_EQ(setup->getDialog(), nullptr);
        EXPECT_EQ(data->getVirtuakTankHaveBoughtBackdropTypesConfigString(), c.after) << c.owned;
        EXPECT_EQ(data->getVirtuakTankCurrentUsingBackdropType(), c.inUseAfter) << c.owned;
        // The balance is set to 500 again for each case, so one sale always ends at 500 + 10000.
        EXPECT_EQ(data->getTotalShelles(), 10500);
        EXPECT_EQ(data->getVirtualTankStoreBackdropSlotCurrentItemType(), 0);
        EXPECT_EQ(thumbnail(setup),
                  "BgV1/" + LumoCommonTool::getThumbnailBackdropFileNameByType(VTBackdropType(c.inUseAfter)));
    }
    // Cancel sells nothing.
    data->setVirtuakTankHaveBoughtBackdropTypesConfigString("0|1");
    VirtualTankSetupLayer* setup = open();
    pressBackdrop(setup, 1);
    answer(setup, 1);
    EXPECT_EQ(data->getVirtuakTankHaveBoughtBackdropTypesConfigString(), "0|1");
}

TEST_F(SetupTest, ASaleIsOneCommit) {
    data->setVirtuakTankHaveBoughtBackdropTypesConfigString("0|1");
    VirtualTankSetupLayer* setup = open();
    std::vector<std::string> events;
    // The observer holds a reference to the local list, so it has to be removed before the test
    // ends.
    engine::SettingsStore::instance().setObserver(
        [&](const std::string& key, bool isFlush) { events.push_back(isFlush ? "<flush>" : key); });
    setup->sellBackdropAtIndex(1);
    engine::SettingsStore::instance().setObserver(nullptr);
    // At least three writes besides the flush.
    ASSERT_GE(events.size(), 4u);
    EXPECT_EQ(std::count(events.begin(), events.end(), "<flush>"), 1);
    // With a single flush at the very end, no write of the sale is left outside the commit.
    EXPECT_EQ(events.back(), "<flush>");
}

TEST_F(SetupTest, CheckBoxesStartSavedAndSaveEachAcceptedPressAtOnce) {
    VirtualTankSetupLayer* setup = open();
    using Option = VirtualTankSetupLayer::Option;
    // Indexed by the option's value; just the fifth starts switched off.
    const bool fresh[] = {true, true, true, true, false};
    for (int i = 0; i < VirtualTankSetupLayer::kOptionCount; ++i)
        EXPECT_EQ(setup->getCheckBox(Option(i))->getStatus(), fresh[i]) << i;

    struct Case {
        Option option;
        const char* refusal; // empty: accepted
        std::function<bool()> saved;
    };
    const Case cases[] = {
        {VirtualTankSetupLayer::ShowFishNames, "", [this] { return data->getVTShowFishNamesConfig(); }},
        {VirtualTankSetupLayer::ShowBubbulator, "buyBubbulatorFirst",
         [this] { return data->getVTShowBubbulatorConfig(); }},
        {VirtualTankSetupLayer::EnableAlienAttractor, "buyAlienAttractorFirst",
         [this] { return data->getVTEnableAlienAttractorConfig(); }},
        {VirtualTankSetupLayer::AllowShellDrops, "",
         [this] { return data->getVTAllowFishToDropShellsConfig(); }},
        {VirtualTankSetupLayer::AlwaysShowHungry, "",
         [this] { return data->getVTAlwaysShowWhenFishAreHungryConfig(); }},
    };
    for (const Case& c : cases) {
        const bool before = c.saved();
        // Drops whatever is still pending, so that the check after the press speaks for that press
        // alone.
        engine::SettingsStore::instance().discardPendingWrites();
        setup->optionPressed(c.option);
        if (std::string(c.refusal).empty()) {
            EXPECT_EQ(c.saved(), !before) << c.option;
            EXPECT_EQ(setup->getCheckBox(c.option)->getStatus(), !before);
            EXPECT_FALSE(engine::SettingsStore::instance().hasPendingWrites()) << c.option; // flushed
            EXPECT_EQ(setup->getDialog(), nullptr);
        } else {
            // On a refusal the box must keep agreeing with the saved value, so neither may turn.
            EXPECT_EQ(c.saved(), before) << c.option;
            EXPECT_EQ(setup->getCheckBox(c.option)->getStatus(), before);
            EXPECT_EQ(dialogTitle(setup), text("unavailable"));
            auto labels = engine::TestHarness::findAllByType<engine::Label>(setup->getDialog());
            EXPECT_EQ(labels.at(1)->getString(), text(c.refusal));
            answer(setup, 0);
        }
    }
    // Once bought, the two boxes turn.
    data->saveIsBoughtTheBubbulator(true);
    data->setAlienAttractorDidBought(true);
    // The same open layer now accepts the presses, so ownership is looked up at the press and not
    // remembered from opening. Both settings were still true, hence one press turns each off.
    setup->optionPressed(VirtualTankSetupLayer::ShowBubbulator);
    setup->optionPressed(VirtualTankSetupLayer::EnableAlienAttractor);
    EXPECT_FALSE(data->getVTShowBubbulatorConfig());
    EXPECT_FALSE(data->getVTEnableAlienAttractorConfig());
    EXPECT_EQ(setup->getDialog(), nullptr);
}

TEST_F(SetupTest, BackBuildsANewSandboxTankThatShowsTheChoices) {
    data->setIsNeedShowVitrualTankGuide(false);
    // Without ownership the press below would be refused, and a missing bubbulator would prove
    // nothing about the setting.
    data->saveIsBoughtTheBubbulator(true);
    VirtualTankSetupLayer* setup = open();
    setup->optionPressed(VirtualTankSetupLayer::ShowBubbulator);
    auto* back = dynamic_cast<engine::MenuItem*>(setup->getBackMenu()->getChildren().at(0));
    back->activate();
    // Gives the change of scene time to finish before the running layer is looked up.
    harness.stepSeconds(1);
    VirtualTankGameLayer* tank = running<VirtualTankGameLayer>();
    ASSERT_NE(tank, nullptr);
    EXPECT_EQ(tank->getBubbulator(), nullptr);
}

} // namespace
