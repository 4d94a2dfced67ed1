// The continue, restart and options dialogs, and the hub opening them.

#include "engine/director/Director.h"
#include "engine/scene/Menu.h"
#include "game/foundation/ConfirmRestartGameDialogLayer.h"
#include "game/foundation/ContinueGameOrNotDialogLayer.h"
#include "game/foundation/GameData.h"
#include "game/foundation/MyCheckBox.h"
#include "game/foundation/OptionsPopupDialogLayer.h"
#include "game/foundation/SpriteWithHue.h"
#include "game/screens/MainMenuLayer.h"
#include "game/screens/ScreensFixture.h"
#include "game/tank/AdventureBaseGameLayer.h"

namespace {

// A tap target under the dialogs that counts the touches reaching it.
class TouchCounter : public engine::Layer {
  public:
    bool init() override {
        if (!Layer::init())
            return false;
        auto* listener = engine::EventListenerTouchOneByOne::create();
        // Returning true claims the touch. The count rises only when nothing above this layer has
        // taken the touch first, so an unchanged count proves that a dialog held it back.
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++touches;
            return true;
        };
        // Scene graph priority makes the order of touches follow the drawing order, which is what
        // lets a dialog with a higher z come before this layer.
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
            listener, this);
        return true;
    }
    int touches = 0;
};

class DialogsTest : public ScreensTest {
  protected:
    // Placed at z 0, below the 150 and 151 the dialogs use. The scene keeps the layer alive, so
    // the plain pointer stays valid for the whole test.
    TouchCounter* counter() {
        auto* c = engine::create<TouchCounter>();
        scene->addChild(c, 0);
        return c;
    }
    static engine::Node* button(engine::Node* menu, int tag) { return menu->getChildByTag(tag); }
};

// The callback gets the pressed item, and its tag tells the buttons apart: cancel is 0, continue 1
// and restart 2. Cancel and restart are only reported, leaving the dialog on screen for its owner
// to deal with; continue also closes it.
TEST_F(DialogsTest, TheContinueDialogReportsEachButtonAndOnlyContinueClosesIt) {
    TouchCounter* below = counter();
    auto* dialog = ContinueGameOrNotDialogLayer::create();
    std::vector<int> tags;
    dialog->setContinueGameOrNotDialogBtnCallback(
        [&](engine::Ref* s) { tags.push_back(dynamic_cast<engine::Node*>(s)->getTag()); });
    scene->addChild(dialog, 150);
    harness.stepFrames(1);
    tapOn(button(dialog->getMenu(), ContinueGameOrNotDialogLayer::kCancelTag));
    tapOn(button(dialog->getMenu(), ContinueGameOrNotDialogLayer::kRestartTag));
    EXPECT_EQ(tags, (std::vector<int>{0, 2}));
    EXPECT_TRUE(dialog->getPanel()->isVisible());
    EXPECT_EQ(dialog->getParent(), scene);
    // A point away from the buttons: the dialog must hold back touches over the whole screen and
    // not only over its panel.
    harness.tap(20, 20);
    EXPECT_EQ(below->touches, 0);

    // The dialog removes itself from the scene when it closes, and this reference keeps the object
    // alive so its parent can still be read afterwards.
    engine::RefPtr<ContinueGameOrNotDialogLayer> hold(dialog);
    tapOn(button(dialog->getMenu(), ContinueGameOrNotDialogLayer::kContinueTag));
    EXPECT_EQ(tags.back(), 1);
    EXPECT_FALSE(dialog->getPanel()->isVisible());
    harness.stepSeconds(0.4);
    // The panel is already hidden, but the dialog still blocks touches 0.4 s after the press. By
    // 0.6 s it has left the scene and the same tap gets through.
    harness.tap(20, 20);
    EXPECT_EQ(below->touches, 0);
    harness.stepSeconds(0.2);
    EXPECT_EQ(dialog->getParent(), nullptr);
    harness.tap(20, 20);
    EXPECT_EQ(below->touches, 1);
    EXPECT_EQ(effectCount("music/buttonclick.mp3"), 3u);
}

// Both buttons are run through the same steps. Either one hides the dialog and releases touches at
// once, before the node itself is removed, but only restart calls the callback, so the total at
// the end is 1.
TEST_F(DialogsTest, TheRestartConfirmationRunsItsCallbackOnlyForRestartAndThenLetsTouchesThrough) {
    TouchCounter* below = counter();
    int restarts = 0;
    for (int tag : {ConfirmRestartGameDialogLayer::kCancelTag, ConfirmRestartGameDialogLayer::kRestartTag}) {
        auto* dialog = ConfirmRestartGameDialogLayer::create();
        bool hiddenAtCall = true;
        dialog->setConfirmRestartGameDialogRestartGameBtnPressCallback([&, dialog](engine::Ref*) {
            ++restarts;
            // Records whether the dialog was still showing when the callback ran. It starts as
            // true and must end as false for restart, which proves that the callback comes before
            // the hiding.
            hiddenAtCall = !dialog->isVisible();
        });
        scene->addChild(dialog, 151);
        harness.stepSeconds(1);
        engine::RefPtr<ConfirmRestartGameDialogLayer> hold(dialog);
        // The counter lives through both rounds, so the checks compare with the count at this
        // point and not with zero.
        int before = below->touches;
        harness.tap(20, 20);
        EXPECT_EQ(below->touches, before);
        tapOn(button(dialog->getMenu(), tag));
        EXPECT_FALSE(dialog->isTakingTouches());
        EXPECT_FALSE(dialog->isVisible());
        harness.tap(20, 20);
        EXPECT_EQ(below->touches, before + 1);
        harness.stepSeconds(0.25);
        EXPECT_EQ(dialog->getParent(), nullptr);
        if (tag == ConfirmRestartGameDialogLayer::kRestartTag) {
            EXPECT_FALSE(hiddenAtCall);
        }
    }
    EXPECT_EQ(restarts, 1);
}

TEST_F(DialogsTest, OptionsFromTheMenuShowOnlyOkAndSaveEachCheckBoxAtOnce) {
    // Saved before the dialog opens, so that the two check boxes start in different states and a
    // box wired to the wrong setting would show.
    GameData::getInstance()->saveSoundConfig(false);
    harness.runScene(MainMenuLayer::createScene());
    harness.stepFrames(1);
    MainMenuLayer* menu = running<MainMenuLayer>();
    tapOn(menu->getOptionsButton());
    auto* options = engine::TestHarness::findByType<OptionsPopupDialogLayer>(menu);
    ASSERT_NE(options, nullptr);
    harness.stepSeconds(1);
    EXPECT_FALSE(options->getBackButton()->isVisible());
    // Opened from the menu there is no tank behind the dialog, so there is nothing to go back from
    // and the back button is hidden.
    EXPECT_EQ(options->getGameType(), OptionsPopupDialogLayer::kNoTank);
    EXPECT_TRUE(options->getMusicCheckBox()->getStatus());
    EXPECT_FALSE(options->getSoundCheckBox()->getStatus());

    tapOn(options->getMusicItem());
    // The setting and the player change with the tap itself, without waiting for OK. The second
    // tap has to resume the music as well as save the setting.
    EXPECT_FALSE(GameData::getInstance()->getMusicConfig());
    EXPECT_TRUE(recorder.isMusicPaused());
    tapOn(options->getMusicItem());
    EXPECT_TRUE(GameData::getInstance()->getMusicConfig());
    EXPECT_FALSE(recorder.isMusicPaused());
    tapOn(options->getSoundItem());
    EXPECT_TRUE(GameData::getInstance()->getSoundConfig());

    tapOn(options->getOkButton());
    EXPECT_EQ(engine::TestHarness::findByType<OptionsPopupDialogLayer>(menu), nullptr);
}

// A play tank that starts with something alive, as a restored one does.
class AliveTank : public AdventureBaseGameLayer {
  public:
    // The stage is saved before the base init runs, so the tank is set up with a known stage
    // whatever an earlier test left behind.
    bool init() override {
        GameData::getInstance()->saveWhichTankForAdventureMenu("TANK1-1");
        return AdventureBaseGameLayer::init();
    }
    // Answering true is what makes the tank open the continue dialog when it starts. The answer
    // stays true after a restart, so the restart test also shows that a restarted tank does not
    // ask again.
    bool hasSomethingAlive() const override { return alive; }
    bool alive = true;
};

// The restart button of the first dialog only opens a second one over it. The first must survive
// until the second is answered, because cancelling leads back to it; confirming takes both away
// and ends the pause.
TEST_F(DialogsTest, RestartingFromTheContinueDialogTakesItAwayOnlyOnceTheRestartIsConfirmed) {
    auto* tank = engine::create<AliveTank>();
    harness.runScene([&] {
        engine::Scene* s = engine::Scene::create();
        s->addChild(tank);
        return s;
    }());
    harness.stepFrames(1);
    auto* dialog =
        dynamic_cast<ContinueGameOrNotDialogLayer*>(tank->getChildByTag(BaseGameLayer::kContinueDialogTag));
    ASSERT_NE(dialog, nullptr);
    tapOn(button(dialog->getMenu(), ContinueGameOrNotDialogLayer::kRestartTag));
    auto* confirm = engine::TestHarness::findByType<ConfirmRestartGameDialogLayer>(tank);
    ASSERT_NE(confirm, nullptr);
    harness.stepSeconds(1);
    EXPECT_EQ(tank->getChildByTag(BaseGameLayer::kContinueDialogTag), dialog) << "still there to go back to";
    EXPECT_TRUE(dialog->isVisible());

    tapOn(button(confirm->getMenu(), ConfirmRestartGameDialogLayer::kRestartTag));
    harness.stepSeconds(0.3);
    EXPECT_EQ(tank->getChildByTag(BaseGameLayer::kContinueDialogTag), nullptr);
    EXPECT_EQ(engine::TestHarness::findByType<ConfirmRestartGameDialogLayer>(tank), nullptr);
    EXPECT_FALSE(tank->getIsPausedByDialog());
    EXPECT_TRUE(tank->isScheduled(BaseGameLayer::kSaveTimerKey)) << "the restarted tank runs";
}

// Follows one tank through the whole hub: ask, cancel a restart, continue, then open the options
// twice and leave them once by OK and once by the back button.
TEST_F(DialogsTest, TheHubAsksToContinueARestoredTankAndPushesOptionsOverASnapshot) {
    auto* tank = engine::create<AliveTank>();
    harness.runScene([&] {
        engine::Scene* s = engine::Scene::create();
        s->addChild(tank);
        return s;
    }());
    harness.stepFrames(1);
    auto* dialog =
        dynamic_cast<ContinueGameOrNotDialogLayer*>(tank->getChildByTag(BaseGameLayer::kContinueDialogTag));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getLocalZOrder(), BaseGameLayer::kContinueDialogZ);
    EXPECT_TRUE(tank->getIsPausedByDialog());

    tapOn(button(dialog->getMenu(), ContinueGameOrNotDialogLayer::kRestartTag));
    auto* confirm = engine::TestHarness::findByType<ConfirmRestartGameDialogLayer>(tank);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getLocalZOrder(), BaseGameLayer::kConfirmRestartDialogZ);
    harness.stepSeconds(1);
    tapOn(button(confirm->getMenu(), ConfirmRestartGameDialogLayer::kCancelTag));
    harness.stepSeconds(0.3);
    // Compares the pointer, so the dialog must be the same object that was there before and not a
    // newly opened one.
    EXPECT_EQ(tank->getChildByTag(BaseGameLayer::kContinueDialogTag), dialog);

    tapOn(button(dialog->getMenu(), ContinueGameOrNotDialogLayer::kContinueTag));
    // Long enough for the continue dialog to finish closing, since it stays in the tree for a
    // while after the press. The pause is lifted by then.
    harness.stepSeconds(0.6);
    EXPECT_EQ(tank->getChildByTag(BaseGameLayer::kContinueDialogTag), nullptr);
    EXPECT_FALSE(tank->getIsPausedByDialog());

    tank->leftMenuBtnPress(nullptr);
    harness.stepFrames(1);
    // In play the options are a scene of their own, pushed over the tank, so they are looked up as
    // the running layer and not as a child of the tank. The snapshot stands in for the picture of
    // the game behind them.
    auto* options = running<OptionsPopupDialogLayer>();
    ASSERT_NE(options, nullptr);
    EXPECT_NE(options->getSnapshotSprite(), nullptr);
    EXPECT_EQ(options->getGameType(), int(GameTypeAdventure));
    EXPECT_TRUE(options->getBackButton()->isVisible());
    harness.stepSeconds(1);
    tapOn(options->getOkButton());
    harness.stepFrames(1);
    // OK returns to the tank that was waiting underneath, the same object with its state, not a
    // rebuilt one.
    EXPECT_EQ(harness.scene()->getChildren()[0], tank);

    tank->leftMenuBtnPress(nullptr);
    harness.stepSeconds(1);
    tapOn(running<OptionsPopupDialogLayer>()->getBackButton());
    harness.stepSeconds(0.4);
    EXPECT_NE(running<MainMenuLayer>(), nullptr);
    // Going back to the menu must also drop the tank's scene from the stack. A size of 2 would
    // mean that the tank was still held below the menu.
    EXPECT_EQ(engine::Director::getInstance()->getSceneStack().size(), 1u);
}

} // namespace
