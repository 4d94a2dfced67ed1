/*
 * Drives the pet picker panel through real taps and checks its layout, its delegate calls and its
 * handling of the hatched-pet list. open() saves a list in GameData, builds the panel from it and
 * puts it in the fixture's scene; worldCentre() then measures buttons in scene coordinates. Saving
 * has to come before creating, because the panel keeps the list it read when it was made. The
 * device class and frame size are process-wide state that the layout test changes, so TearDown
 * puts them back.
 */
#include "game/screens/ScreensFixture.h"

#include "game/creatures/delegates/PrestoChangePickerSpriteDelegate.h"
#include "game/foundation/GameData.h"
#include "game/tank/PrestoChangePickerSprite.h"

#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"

using engine::Vec2;

namespace {

class RecordingPickerDelegate : public PrestoChangePickerSpriteDelegate {
  public:
    void PrestoChangePickerSpriteDidSelectedThePet(const std::string& name) override {
        chosen.push_back(name);
    }
    void predoChangePickerSpriteDidCancel() override { ++cancels; }
    std::vector<std::string> chosen;
    int cancels = 0;
};

const char* const kAllPets[] = {"Snail", "Itchy",  "Prego",    "Zorf",        "Niko",    "Clyde",
                                "Vert",  "Rufus",  "Meryl",    "Wadsworth",   "Seymour", "Shrapnel",
                                "Gumbo", "Blip",   "Rhubarb",  "Nimbus",      "Amp",     "Gash",
                                "Angie", "Presdo", "Brinkley", "Nostradamus", "Stanley", "Walter"};

// Joins the first n names with "|": hatched(3) gives "Snail|Itchy|Prego", and 0 gives an empty
// string. n must not exceed the 24 names in kAllPets, since nothing here checks it.
std::string hatched(int n) {
    std::string list;
    for (int i = 0; i < n; ++i)
        list += (i ? "|" : "") + std::string(kAllPets[i]);
    return list;
}

} // namespace

class PickerPanelTest : public ScreensTest {
  protected:
    void TearDown() override {
        // Device is a singleton, so a tablet setting left by one test would otherwise shift the
        // layout in the next.
        engine::Device::instance().setDeviceClass(engine::DeviceClass::Other);
        engine::Device::instance().setFrameSize({800, 450});
        ScreensTest::TearDown();
    }
    PrestoChangePickerSprite* open(int pets) {
        GameData::getInstance()->saveHatchedPetConfig(hatched(pets));
        PrestoChangePickerSprite* panel = PrestoChangePickerSprite::create();
        EXPECT_NE(panel, nullptr);
        // EXPECT_NE records the failure but carries on, so the null has to be turned back here
        // before the panel is used.
        if (!panel)
            return nullptr;
        engine::Size visible = panel->getContentSize();
        // Half its own size puts the panel's lower left corner on the scene's origin, so positions
        // inside the panel can be compared with world positions.
        panel->setPosition(visible.width / 2, visible.height / 2);
        scene->addChild(panel, 110);
        return panel;
    }
    static Vec2 worldCentre(engine::Node* node) {
        engine::Size s = node->getContentSize();
        return node->convertToWorldSpace({s.width / 2, s.height / 2});
    }
};

TEST_F(PickerPanelTest, ButtonsRunDownTheLeftAlongTheBottomAndUpTheRightOnEveryDeviceClass) {
    struct Device {
        engine::DeviceClass kind;
        engine::Size frame, design;
        float titleY, cancelY;
    };
    // Title and cancel heights are written as distances from the top of the design height, so they
    // move with it: the title is at 432, 508 and 575.
    const Device devices[] = {
        {engine::DeviceClass::Other, {800, 450}, {800, 450}, 450 - 18, 450 - 55},
        {engine::DeviceClass::Phone, {960, 640}, {800, 533}, 533 - 25, 533 - 65},
        {engine::DeviceClass::Tablet, {1024, 768}, {800, 600}, 600 - 25, 600 - 70},
    };
    // Cells are 63 x 55; the bottom row's gap on an 800-wide panel is (800 - 12 * 63) / 13.
    const float gap = 44.0f / 13;
    struct Expected {
        int pets, index;
        Vec2 at;
    };
    // Entries 0 to 6 go down the left in steps of 60 (392.5 to 32.5), 7 to 17 along the bottom, 18
    // to 23 up the right. Entry 17 has eleven gaps and ten cells before it, hence 661.5 = 10 * 63
    // + 31.5. These values are the same for each device, unlike the title and cancel heights.
    const Expected expected[] = {
        {4, 0, {31.5f, 392.5f}},
        {4, 3, {31.5f, 212.5f}},
        {8, 6, {31.5f, 32.5f}},
        {8, 7, {68 + gap + 31.5f, 30.5f}},
        {24, 17, {68 + 11 * gap + 661.5f, 30.5f}},
        {24, 18, {768.5f, 92.5f}},
        {24, 23, {768.5f, 392.5f}},
    };
    for (const Device& device : devices) {
        engine::Device::instance().setDeviceClass(device.kind);
        engine::Device::instance().setFrameSize(device.frame);
        engine::Device::instance().setDesignSize(device.design);
        for (const Expected& e : expected) {
            PrestoChangePickerSprite* panel = open(e.pets);
            ASSERT_NE(panel, nullptr);
            ASSERT_EQ(panel->getItems().size(), size_t(e.pets));
            Vec2 at = worldCentre(panel->getItems()[size_t(e.index)]);
            EXPECT_NEAR(at.x, e.at.x, 0.01) << e.pets << " pets, entry " << e.index;
            EXPECT_NEAR(at.y, e.at.y, 0.01) << e.pets << " pets, entry " << e.index;
            EXPECT_NEAR(worldCentre(panel->getCancelItem()).y, device.cancelY, 0.01);
            bool titled = false;
            for (engine::Node* child : panel->getChildren())
                if (auto* label = dynamic_cast<engine::Label*>(child)) {
                    titled = true;
                    EXPECT_NEAR(label->getPositionY(), device.titleY, 0.01);
                }
            // Without this the title check would pass when the panel has no label at all.
            EXPECT_TRUE(titled);
            panel->removeFromParent();
        }
    }
}

TEST_F(PickerPanelTest, APressReportsThatEntrysNameWithoutASoundAndCancelReportsCancel) {
    PrestoChangePickerSprite* panel = open(24);
    RecordingPickerDelegate delegate;
    panel->setDelegate(&delegate);
    // One entry from the left column, one from the bottom row and two from the right column.
    for (int i : {0, 7, 19, 23})
        tapOn(panel->getItems()[size_t(i)]);
    EXPECT_EQ(delegate.chosen, (std::vector<std::string>{"Snail", "Rufus", "Presdo", "Walter"}));
    tapOn(panel->getCancelItem());
    EXPECT_EQ(delegate.cancels, 1);
    EXPECT_TRUE(recorder.playedEffects().empty());
    EXPECT_TRUE(panel->isVisible()) << "the panel never hides itself";
}

TEST_F(PickerPanelTest, WithoutADelegateNothingHappensAndAnEmptyListShowsNoButton) {
    PrestoChangePickerSprite* panel = open(3);
    tapOn(panel->getItems()[1]);
    tapOn(panel->getCancelItem());
    EXPECT_TRUE(recorder.playedEffects().empty());

    // This second panel is never added to the scene; its item list is filled by create() alone.
    GameData::getInstance()->saveHatchedPetConfig("");
    PrestoChangePickerSprite* empty = PrestoChangePickerSprite::create();
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->getItems().empty());
}

TEST_F(PickerPanelTest, TheListIsTheOneReadWhenThePanelWasMade) {
    PrestoChangePickerSprite* panel = open(4);
    // The saved list now has ten names, but the open panel must still show four and report "Zorf"
    // for entry 3.
    GameData::getInstance()->saveHatchedPetConfig(hatched(10));
    RecordingPickerDelegate delegate;
    panel->setDelegate(&delegate);
    EXPECT_EQ(panel->getItems().size(), 4u);
    tapOn(panel->getItems()[3]);
    EXPECT_EQ(delegate.chosen, (std::vector<std::string>{"Zorf"}));
}
