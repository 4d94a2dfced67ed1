/*
 * Drives the foundation dialogs through a headless scene with real taps and timed frames, and
 * checks what they show, which touches they let through and how they close. A counting layer is
 * put into the scene before the dialog, so a rising count means that a tap got past the dialog.
 * The usual course is to add the layer, add the dialog, step time until the pop-in has ended, tap,
 * then look at the count, the recorded click sounds and the scene tree. The dialogs differ in who
 * closes them: some empty or remove themselves, one leaves the scene, and one waits for its owner.
 */
#include "FoundationUiFixture.h"

#include "game/foundation/ConfirmDialogWithYesNoBtnLayer.h"
#include "game/foundation/DialogParts.h"
#include "game/foundation/FlexibleLengthBtn.h"
#include "game/foundation/InfoDialogWithOneBtnLayer.h"
#include "game/foundation/SmallInfoDialogLayer.h"
#include "game/screens/MainMenuLayer.h"

#include "engine/director/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RenderTexture.h"

#include <vector>

namespace {

// Adds a touch counter and a spread of taps to the shared headless fixture.
class DialogsTest : public FoundationUiTest {
  protected:
    // A layer under the dialog that counts every touch that reaches it.
    void addLayerBelow(engine::Node* parent) {
        // Call this before adding the dialog under test, so that the dialog stands above the layer
        // and is offered touches first.
        auto* below = engine::Layer::create();
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++touchesBelow;
            // Claims the touch, so a counted tap is also consumed here.
            return true;
        };
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
            listener, below);
        parent->addChild(below);
    }

    // Taps the four corners and the middle of the screen, away from any button.
    void tapAround() {
        // Five points on the 800 by 450 screen, so one call adds 5 to the count when nothing is in
        // the way. A frame is run after each tap.
        for (engine::Vec2 p : {engine::Vec2{5, 5}, {795, 5}, {5, 445}, {795, 445}, {400, 225}}) {
            harness.tap(p.x, p.y);
            harness.stepFrames(1);
        }
    }

    int touchesBelow = 0;
};

TEST_F(DialogsTest, ConfirmDialogPopsInSwallowsTouchesAndClosesOnEitherButton) {
    addLayerBelow(scene);
    tapAround();
    // Proves that the taps do reach the layer. Without this baseline, a count of zero later could
    // just mean that the layer never listens.
    ASSERT_EQ(touchesBelow, 5);
    touchesBelow = 0;

    auto* dialog = ConfirmDialogWithYesNoBtnLayer::create("Restart?", "Your fish will be lost.");
    scene->addChild(dialog);
    engine::Node* panel = dialog->getPanel();
    // The panel starts invisible and at size zero, with its title hidden, before any frame has
    // run.
    EXPECT_EQ(panel->getOpacity(), 0);
    EXPECT_EQ(panel->getScale(), 0);
    EXPECT_FALSE(dialog->getTitleLabel()->isVisible());
    harness.stepSeconds(0.25);
    EXPECT_TRUE(dialog->getTitleLabel()->isVisible());
    // The pop-in overshoots to 1.05 at a quarter of a second and has settled at exactly 1 by 0.65
    // seconds.
    EXPECT_NEAR(panel->getScale(), 1.05f, 1e-4f);
    harness.stepSeconds(0.4);
    EXPECT_EQ(panel->getScale(), 1);
    EXPECT_EQ(panel->getOpacity(), 255);

    tapAround();
    EXPECT_EQ(touchesBelow, 0);
    EXPECT_EQ(clicks(), 0u);

    std::vector<int> yesTags;
    dialog->setConfirmDialogYesBtnPressCallback(
        [&](engine::Ref* sender) { yesTags.push_back(dynamic_cast<engine::Node*>(sender)->getTag()); });
    // The yes callback is set although No is pressed, to show that No never calls it.
    tapOn(item(dialog->getMenu(), ConfirmDialogWithYesNoBtnLayer::kNoTag));
    EXPECT_TRUE(yesTags.empty());
    EXPECT_EQ(clicks(), 1u);
    EXPECT_FALSE(dialog->isVisible());
    // Closing has two stages: the dialog is hidden at once, but its children are still there after
    // 0.1 seconds and gone by 0.25. The dialog node itself stays in the scene, empty.
    harness.stepSeconds(0.1);
    EXPECT_GT(dialog->getChildrenCount(), 0u);
    harness.stepSeconds(0.15);
    EXPECT_EQ(dialog->getChildrenCount(), 0u);
    EXPECT_EQ(dialog->getParent(), scene);
    tapAround();
    // The emptied dialog no longer holds touches back, even though it is still attached to the
    // scene.
    EXPECT_EQ(touchesBelow, 5);
}

TEST_F(DialogsTest, ConfirmDialogYesCallsTheStoredCallbackWithTheItemAndWorksWithoutOne) {
    // Both rounds press Yes. In the first, the callback removes the dialog while its own button
    // press is still being handled; in the second, no callback is set and the dialog must close by
    // itself.
    for (bool withCallback : {true, false}) {
        auto* dialog = ConfirmDialogWithYesNoBtnLayer::create("Sell?", "For 100.");
        scene->addChild(dialog);
        harness.stepSeconds(1);
        std::vector<int> yesTags;
        if (withCallback)
            dialog->setConfirmDialogYesBtnPressCallback([&](engine::Ref* sender) {
                yesTags.push_back(dynamic_cast<engine::Node*>(sender)->getTag());
                dialog->removeFromParent(); // an owner may drop the dialog at once
            });
        tapOn(item(dialog->getMenu(), ConfirmDialogWithYesNoBtnLayer::kYesTag));
        EXPECT_EQ(yesTags, withCallback ? std::vector<int>{0} : std::vector<int>{});
        // Runs past the closing delay, so a delayed step left behind by a removed dialog would
        // show up here.
        harness.stepSeconds(0.5);
        // After the callback round the dialog may already be destroyed, so its pointer is read
        // only in the other round.
        if (!withCallback) {
            EXPECT_EQ(dialog->getChildrenCount(), 0u);
        }
    }
    EXPECT_EQ(clicks(), 2u);
}

TEST_F(DialogsTest, ChineseConfirmDialogFindsEveryFace) {
    // The language is set before the dialog is created, since the button pictures and title size
    // are checked straight after creation.
    engine::Device::instance().setLanguage(engine::DeviceLanguage::Chinese);
    auto* dialog = ConfirmDialogWithYesNoBtnLayer::create("A", "B");
    for (int tag : {0, 1}) {
        engine::MenuItemSprite* button = item(dialog->getMenu(), tag);
        // Asserted, not just expected, because the following lines read through these pointers.
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->getNormalImage(), nullptr);
        ASSERT_NE(button->getSelectedImage(), nullptr);
    }
    EXPECT_EQ(item(dialog->getMenu(), 1)->getSelectedImage()->displayFrameName(),
              "images/btn-yes-no-press.png");
    EXPECT_EQ(dialog->getTitleLabel()->getFontSize(), 26);
}

TEST_F(DialogsTest, OneButtonOverlayGoesToTheMainMenuUnlessItRemovesItself) {
    addLayerBelow(scene);
    auto* overlay = InfoDialogWithOneBtnLayer::create("Done", "All tanks cleared.");
    overlay->setRemoveSelfOnBtnPress(true);
    scene->addChild(overlay);
    harness.stepSeconds(1);
    tapAround();
    EXPECT_EQ(touchesBelow, 0);
    // A weak reference turns empty when its object is destroyed, so it can be asked about the
    // overlay after the press without touching freed memory.
    engine::Weak<InfoDialogWithOneBtnLayer> gone(overlay);
    // The single button is looked up with tag -1.
    tapOn(item(overlay->getMenu(), -1));
    EXPECT_EQ(clicks(), 1u);
    EXPECT_FALSE(gone);
    EXPECT_EQ(harness.scene(), scene);

    // Here the remove-self setting is left alone, and the same press leads to the main menu
    // instead.
    auto* toMenu = InfoDialogWithOneBtnLayer::create("Game over", "Try again.");
    scene->addChild(toMenu);
    harness.stepSeconds(1);
    EXPECT_EQ(toMenu->getMenu()->getChildrenCount(), 1u);
    for (engine::Node* face :
         {item(toMenu->getMenu(), -1)->getNormalImage(), item(toMenu->getMenu(), -1)->getSelectedImage()})
        EXPECT_FLOAT_EQ(dynamic_cast<SpriteWithHue*>(face)->getHue(), foundation::kDialogButtonHue);
    tapOn(item(toMenu->getMenu(), -1));
    EXPECT_EQ(clicks(), 2u);
    // Gives the scene change time to finish before the running scene is searched.
    harness.stepSeconds(0.5);
    EXPECT_NE(engine::TestHarness::findByType<MainMenuLayer>(harness.scene()), nullptr);
}

TEST_F(DialogsTest, WarningOverASnapshotPopsBackToTheGame) {
    addLayerBelow(scene);
    harness.stepFrames(1);
    engine::RenderTexture* snapshot = engine::RenderTexture::snapshotScene();
    ASSERT_NE(snapshot, nullptr);
    // Pushing keeps the game scene on the stack below, so that the warning can pop back to it.
    engine::Director::getInstance()->pushScene(
        WarningInfoDialogLayer::createScene(snapshot, "Gus", "Feed him."));
    harness.stepSeconds(1);
    auto* warning = engine::TestHarness::findByType<WarningInfoDialogLayer>(harness.scene());
    ASSERT_NE(warning, nullptr);
    ASSERT_NE(warning->getSnapshotSprite(), nullptr);
    // 166 of 255 in each channel shows the snapshot at about 65 percent brightness, behind the
    // warning.
    EXPECT_EQ(warning->getSnapshotSprite()->getColor(), (engine::Color3B{166, 166, 166}));
    tapAround();
    EXPECT_EQ(touchesBelow, 0);

    tapOn(item(warning->getMenu(), -1));
    EXPECT_EQ(clicks(), 1u);
    harness.stepFrames(2);
    // The very same scene object is running again, not a rebuilt one, and the taps below show that
    // its layer still responds.
    EXPECT_EQ(harness.scene(), scene);
    tapAround();
    EXPECT_EQ(touchesBelow, 5);
}

TEST_F(DialogsTest, SmallDialogHasOneWideOrTwoNarrowButtonsAndLeavesClosingToItsOwner) {
    // An empty second button text means one button, 210 wide; two texts give two buttons of 140
    // each.
    auto* single = SmallInfoDialogLayer::create("Note", "Saved.", "OK", "");
    ASSERT_EQ(single->getMenu()->getChildrenCount(), 1u);
    EXPECT_EQ(item(single->getMenu(), 0)->getContentSize().width, 210);

    addLayerBelow(scene);
    auto* dialog = SmallInfoDialogLayer::create("Buy?", "A pet for 3 shells.", "Yes", "No");
    ASSERT_EQ(dialog->getMenu()->getChildrenCount(), 2u);
    engine::MenuItemSprite* first = item(dialog->getMenu(), 0);
    engine::MenuItemSprite* second = item(dialog->getMenu(), 1);
    EXPECT_EQ(first->getContentSize().width, 140);
    EXPECT_EQ(second->getContentSize().width, 140);
    // The buttons are equally wide, so their positions differ by one width plus the gap: 140 + 30
    // is 170.
    EXPECT_NEAR(second->getPositionX() - first->getPositionX(), 140 + 30, 1e-3f);
    scene->addChild(dialog);
    harness.stepSeconds(0.2);
    EXPECT_NEAR(dialog->getPanel()->getScale(), 1.05f, 1e-4f);
    harness.stepSeconds(0.3);
    EXPECT_EQ(dialog->getPanel()->getScale(), 1);

    tapOn(second); // no callback yet: only the click
    EXPECT_EQ(clicks(), 1u);
    std::vector<int> tags;
    dialog->pressCallback = [&](int tag) { tags.push_back(tag); };
    tapOn(second);
    tapOn(first);
    // The callback gets the tag of the pressed button, in the order of the presses, and the dialog
    // stays open after both.
    EXPECT_EQ(tags, (std::vector<int>{1, 0}));
    EXPECT_EQ(dialog->getParent(), scene);
    tapAround();
    EXPECT_EQ(touchesBelow, 0);

    // The owner closes the dialog from inside the callback, which has to work while the press is
    // still being handled.
    dialog->pressCallback = [&](int tag) {
        tags.push_back(tag);
        dialog->removeFromParent();
    };
    tapOn(first);
    // One click from the press without a callback, two with the recording callback and one from
    // the press that removed the dialog.
    EXPECT_EQ(clicks(), 4u);
    tapAround();
    EXPECT_EQ(touchesBelow, 5);
}

} // namespace
