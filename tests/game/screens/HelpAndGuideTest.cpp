// The help pages (icon cycles, where previous and next lead, the menu button) and the guide page (its
// pictures by language, its continue and menu buttons).

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/foundation/GameData.h"
#include "game/foundation/StageRecord.h"
#include "game/screens/GuideLayer.h"
#include "game/screens/MainMenuLayer.h"
#include "game/screens/ScreensFixture.h"
#include "game/screens/TheBasicsHelpLayer.h"
#include "game/screens/ThePetsHelpLayer.h"
#include "game/screens/TheUpgradesHelpLayer.h"
#include "game/tank/BaseGameLayer.h"

namespace {

// Clicks are checked as differences between two counts of this effect, so sounds played earlier in
// a test do not matter.
constexpr const char* kClick = "music/buttonclick.mp3";

// Reads the page through the first child of the running scene, which lets a test compare class
// names or take the page as its base type without naming the concrete screen.
class HelpPagesTest : public ScreensTest {
  protected:
    // Null for an empty scene, which `topClass` turns into an empty string, so a failed change
    // shows up as a wrong name instead of a crash.
    engine::Node* top() const {
        return harness.scene()->getChildren().empty() ? nullptr : harness.scene()->getChildren()[0];
    }
    std::string topClass() const { return top() ? top()->gameClassName() : std::string(); }
    // Rows count from 0; the picture is identified by the name of the frame it shows now.
    static std::string frameOf(HelpBaseLayer* page, int row) {
        return page->getRowIcon(row)->displayFrameName();
    }
};

// Samples of one page must be listed in rising time, since the check steps only the difference
// between neighbours. Equal times are fine and step nothing.
struct IconSample {
    double seconds; // since the page opened
    int row;
    const char* frame;
};

TEST_F(HelpPagesTest, TheIconsChangeEveryHalfSecond) {
    // The egg has three frames. At 1.25 s two changes have passed, giving egg-3; at 1.75 s three
    // have passed and it is back at egg-1. No sample lies on a half second itself, so rounding in
    // the clock cannot decide the result.
    const IconSample basics[] = {
        {0, 3, "egg-1.png"},    {0.45, 3, "egg-1.png"}, {0.55, 3, "egg-2.png"},
        {1.25, 3, "egg-3.png"}, {1.75, 3, "egg-1.png"}, {2.25, 3, "egg-2.png"},
    };
    // Two cycles of different length run on the same beat: four foods in row 1 and ten weapons in
    // row 3. After 5.05 s ten changes have passed, so the weapons are back at the first (10 mod 10
    // = 0) while the food is at the third (10 mod 4 = 2).
    const IconSample upgrades[] = {
        {0, 1, "small-food-10.png"},    {0, 3, "Weapon-1.png"},        {0.55, 1, "medium-food-1.png"},
        {0.55, 3, "Weapon-2.png"},      {1.25, 1, "large-food-1.png"}, {1.75, 1, "largest-food-1.png"},
        {2.25, 1, "small-food-10.png"}, {4.45, 3, "Weapon-9.png"},     {4.55, 3, "Weapon-10.png"},
        {5.05, 3, "Weapon-1.png"},      {5.05, 1, "large-food-1.png"},
    };
    // A failed assertion inside the lambda leaves the lambda only, so the second page is still
    // checked when the first cannot be opened.
    auto check = [this](engine::Scene* scene, auto& samples) {
        harness.runScene(scene);
        auto* page = dynamic_cast<HelpBaseLayer*>(top());
        ASSERT_NE(page, nullptr);
        double now = 0;
        for (const IconSample& s : samples) {
            // Steps from the previous sample to this one. No frame is stepped after the scene
            // starts, so the first sample sees the page at time 0.
            harness.stepSeconds(s.seconds - now);
            now = s.seconds;
            EXPECT_EQ(frameOf(page, s.row), s.frame) << page->gameClassName() << " at " << s.seconds << " s";
        }
    };
    check(TheBasicsHelpLayer::createScene(), basics);
    check(TheUpgradesHelpLayer::createScene(), upgrades);
}

TEST_F(HelpPagesTest, PetsPageShowsItsFixedIconsAndRunsNoTimer) {
    harness.runScene(ThePetsHelpLayer::createScene());
    auto* page = running<ThePetsHelpLayer>();
    ASSERT_NE(page, nullptr);
    // Long enough for four changes at the half second beat of the other pages; the icons must
    // still be the ones the page opened with.
    harness.stepSeconds(2);
    EXPECT_EQ(frameOf(page, 0), "egg-3.png");
    EXPECT_EQ(frameOf(page, 3), "pethelp-snail.png");
    EXPECT_FLOAT_EQ(page->getRowIcon(3)->getScale(), 0.45f);
    EXPECT_FALSE(page->isScheduled(HelpBaseLayer::kIconTimerKey));
}

TEST_F(HelpPagesTest, FromTheMenuNextNextPreviousPreviousWithTheEndsDoingNothing) {
    harness.runScene(MainMenuLayer::createScene());
    harness.stepFrames(1);
    tapOn(running<MainMenuLayer>()->getHelpButton());
    harness.stepSeconds(0.35);
    auto* basics = running<TheBasicsHelpLayer>();
    ASSERT_NE(basics, nullptr);
    EXPECT_EQ(topClass(), "TheBasicsHelpLayer");
    EXPECT_EQ(basics->getTitleLabel()->getString(), LumoLocalizedStringGetter::getStringByKey("theBasics"));
    // Taken once the help page is open, so only sounds from here on count against the silence
    // checked below.
    const size_t clicks = effectCount(kClick);

    // Previous on the first page: disabled, showing its disabled face, and nothing happens.
    EXPECT_FALSE(basics->getPreviousButton()->isEnabled());
    // Being disabled is not enough: the button must also be showing its disabled picture.
    EXPECT_EQ(basics->getPreviousButton()->getShownImage(), basics->getPreviousButton()->getDisabledImage());
    tapOn(basics->getPreviousButton());
    harness.stepSeconds(0.5);
    EXPECT_EQ(running<TheBasicsHelpLayer>(), basics);

    // Next and previous change page at once, without a fade.
    tapOn(basics->getNextButton());
    // Checked with no step after the tap, so a page change that needed even one frame would fail
    // here.
    EXPECT_EQ(topClass(), "TheUpgradesHelpLayer");
    EXPECT_EQ(running<TheUpgradesHelpLayer>()->getTitleLabel()->getString(),
              LumoLocalizedStringGetter::getStringByKey("upgrades"));
    tapOn(running<TheUpgradesHelpLayer>()->getNextButton());
    auto* pets = running<ThePetsHelpLayer>();
    ASSERT_NE(pets, nullptr);
    EXPECT_EQ(topClass(), "ThePetsHelpLayer");
    EXPECT_EQ(pets->getTitleLabel()->getString(), LumoLocalizedStringGetter::getStringByKey("pets"));

    // The last page mirrors the first: next is disabled there and a tap leaves the same layer
    // running.
    EXPECT_FALSE(pets->getNextButton()->isEnabled());
    tapOn(pets->getNextButton());
    harness.stepSeconds(0.5);
    EXPECT_EQ(running<ThePetsHelpLayer>(), pets);

    tapOn(pets->getPreviousButton());
    EXPECT_EQ(topClass(), "TheUpgradesHelpLayer");
    harness.stepSeconds(1.25); // the upgrades page steps its own cycle meanwhile
    tapOn(running<TheUpgradesHelpLayer>()->getPreviousButton());
    auto* again = running<TheBasicsHelpLayer>();
    ASSERT_NE(again, nullptr);
    // Going back builds a new page whose count starts at 0. Nothing is carried over from the first
    // visit or from the 1.25 s spent on the upgrades page.
    EXPECT_EQ(again->getCounter(), 0);
    EXPECT_EQ(frameOf(again, 3), "egg-1.png");
    // The new page's own timer is running too: one change after just over half a second.
    harness.stepSeconds(0.55);
    EXPECT_EQ(frameOf(again, 3), "egg-2.png");
    EXPECT_EQ(effectCount(kClick), clicks) << "page changes are silent";

    tapOn(again->getMenuButton());
    harness.stepSeconds(0.35);
    EXPECT_EQ(topClass(), "MainMenuLayer");
    // The menu button is as silent as the page buttons, unlike the guide's menu button, which
    // clicks.
    EXPECT_EQ(effectCount(kClick), clicks);
}

class GuidePageTest : public HelpPagesTest {
  protected:
    // The device object is shared by the whole test program, so a language left set would reach
    // later tests. It is put back before the base class tears down.
    void TearDown() override {
        engine::Device::instance().setLanguage(engine::DeviceLanguage::Other);
        HelpPagesTest::TearDown();
    }
    GuideLayer* show() {
        harness.runScene(GuideLayer::createScene());
        harness.stepFrames(1);
        return running<GuideLayer>();
    }
};

TEST_F(GuidePageTest, PicturesAndButtonFollowTheLanguage) {
    struct Case {
        engine::DeviceLanguage language;
        const char* button;
        const char* findMe;
    };
    // Korean shares the English pictures; only Chinese has its own here.
    const Case cases[] = {
        {engine::DeviceLanguage::Other, "taptocontinueBtnEn-normal.png", "images/findMe-en.png"},
        {engine::DeviceLanguage::Korean, "taptocontinueBtnEn-normal.png", "images/findMe-en.png"},
        {engine::DeviceLanguage::Chinese, "taptocontinueBtnChs-normal.png", "images/findMe-chs.png"},
    };
    for (const Case& c : cases) {
        // Set before the screen is built, and a new screen is built for each language.
        engine::Device::instance().setLanguage(c.language);
        GuideLayer* guide = show();
        ASSERT_NE(guide, nullptr);
        EXPECT_EQ(guide->getContinueButton()->getNormalImage()->displayFrameName(), c.button);
        bool found = false;
        // Searches for the path as part of the frame name, so a name with more around it still
        // matches. One matching child is enough.
        for (engine::Node* child : guide->getChildren())
            found = found || child->displayFrameName().find(c.findMe) != std::string::npos;
        EXPECT_TRUE(found) << c.findMe;
    }
}

TEST_F(GuidePageTest, ContinueOpensWhatTheAdventureButtonOpens) {
    // One saved live guppy in the adventure's tank records.
    const char* oneGuppy = "400.00,200.00|0|0|0|0|0|0|0|10|0|1|0";
    struct Case {
        const char* record; // "" for a fresh game
        const char* progress;
        const char* scene;
        size_t guppies; // 1: the saved tank restored; 2: a fresh start
    };
    // The first row has nothing saved and must start the first tank with two guppies. The second
    // has a record, a progress entry and one saved guppy, and must restore exactly that one; two
    // guppies would mean a fresh start.
    const Case cases[] = {
        {"", "", "Tank11GameLayer", 2},
        {"TANK|TANK2-3", "TANK2-3", "Tank23GameLayer", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // An empty store for each case, so the second does not see the TANK1-1 record that the
        // first has written.
        engine::SettingsStore::instance().openInMemory();
        GameData* data = GameData::getInstance();
        // True for a non-empty record, as it tests the first character of the string.
        if (*c.record) {
            data->saveGubiFishesConfig(oneGuppy, GameTypeAdventure);
            data->saveWhichTankForAdventureMenu(c.progress);
            data->setGameLastStageInfo(c.record);
        }
        GuideLayer* guide = show();
        ASSERT_NE(guide, nullptr);
        const size_t clicks = effectCount(kClick);
        tapOn(guide->getContinueButton());
        EXPECT_EQ(effectCount(kClick), clicks + 1);
        harness.stepSeconds(0.4);
        // The cast to the common base lets both tanks be read the same way, and gives null if some
        // other screen opened.
        auto* tank = dynamic_cast<BaseGameLayer*>(top());
        ASSERT_NE(tank, nullptr);
        EXPECT_EQ(tank->gameClassName(), c.scene);
        EXPECT_EQ(tank->getGubiFishes().size(), c.guppies);
        // A resumed game keeps its record unchanged, while a fresh start writes the record of
        // TANK1-1.
        if (*c.record)
            EXPECT_EQ(data->getGameLastStageInfo(), c.record);
        else
            EXPECT_EQ(data->getGameLastStageInfo(), tankStageRecord("TANK1-1"));
    }
}

TEST_F(GuidePageTest, MenuButtonClicksAndFadesToTheMainMenu) {
    GuideLayer* guide = show();
    ASSERT_NE(guide, nullptr);
    const size_t clicks = effectCount(kClick);
    tapOn(guide->getMenuButton());
    // Two checks around the fade: after 0.2 s the menu must not be there yet, after 0.4 s in all
    // it must.
    harness.stepSeconds(0.2);
    EXPECT_NE(topClass(), "MainMenuLayer");
    harness.stepSeconds(0.2);
    EXPECT_EQ(topClass(), "MainMenuLayer");
    EXPECT_EQ(effectCount(kClick), clicks + 1);
}

} // namespace
