/*
 * Drives the fish naming dialog as a player would: tap the field, type through the input
 * dispatcher, press a button, then look at the callbacks and the dialog's parent. The fixture
 * opens the dialog on the running scene and records what its two callbacks deliver. The cases
 * cover which names are admitted, trimming, the length bound, the refusal box, a pre-filled name,
 * cancel, and touches that must not reach the scene below. Sure leaves the dialog in place,
 * whereas cancel takes it off the scene, so tests that press sure and go on remove it themselves.
 */
#include "game/sandbox/VTFishNameInputLayer.h"

#include "game/foundation/SmallInfoDialogLayer.h"
#include "game/screens/ScreensFixture.h"

#include "engine/scene/Menu.h"
#include "engine/scene/TextField.h"

#include <optional>
#include <string>

namespace {

class FishNameInputTest : public ScreensTest {
  protected:
    // Both callbacks write to the fixture's counters, so they must be set before a button is
    // pressed. The dialog goes in at order 5, above what a test has added to the scene at the
    // default order.
    VTFishNameInputLayer* open(const std::string& name = "", bool hideNote = false) {
        VTFishNameInputLayer* dialog = VTFishNameInputLayer::create(name, hideNote);
        if (!dialog)
            return nullptr;
        dialog->setOkCallback([this](const std::string& n) {
            ++oks;
            accepted = n;
        });
        dialog->setCancelCallback([this] { ++cancels; });
        harness.scene()->addChild(dialog, 5);
        harness.stepFrames(1);
        return dialog;
    }
    // Taps the text field, then types.
    void type(VTFishNameInputLayer* dialog, const std::string& text) {
        tapOn(dialog->getTextField());
        // Typed text goes to the dispatcher, not to the field, so it would land nowhere if the tap
        // had not attached the field first.
        ASSERT_TRUE(dialog->getTextField()->isAttachedWithIME());
        engine::IMEDispatcher::instance().dispatchInsertText(text);
    }
    // Index 0 is sure and index 1 is cancel.
    static void pressButton(VTFishNameInputLayer* dialog, int index) {
        auto* item = dynamic_cast<engine::MenuItem*>(dialog->getButtonMenu()->getChildren().at(index));
        ASSERT_NE(item, nullptr);
        item->activate();
    }
    int oks = 0, cancels = 0;
    // Empty until sure hands a name over, which keeps "not called" apart from "called with an
    // empty name".
    std::optional<std::string> accepted;
};

TEST_F(FishNameInputTest, TheNameCheckAdmitsLettersDigitsAndSpacesUpToTheRecordsBound) {
    struct Case {
        std::string name;
        bool valid;
    };
    // The two cases of 124 and 125 letters sit on either side of the length bound.
    const Case cases[] = {{"Fin 42", true},
                          {"a", true},
                          {"  ", true}, // spaces alone pass the check; the dialog trims before it
                          {"", false},
                          {"Mr.Fin", false},
                          {"Fin\xc3\xa9", false}, // an accented letter
                          {"Fin_", false},
                          {"Fin\t", false},
                          {std::string(124, 'a'), true},
                          {std::string(125, 'a'), false}};
    for (const Case& c : cases)
        EXPECT_EQ(VTFishNameInputLayer::isValidFishName(c.name), c.valid) << "\"" << c.name << "\"";
}

TEST_F(FishNameInputTest, SureHandsOverTheTrimmedNameOrRefusesItWithTheDialogLeftOpen) {
    struct Case {
        std::string typed;
        std::optional<std::string> handedOver; // none: refused
    };
    // Trimming touches only the ends: " Fin 42 " keeps its inner space. A lone space trims to
    // nothing and is refused, although the bare check above admits spaces.
    const Case cases[] = {{" Fin 42 ", "Fin 42"},   {std::string(124, 'b'), std::string(124, 'b')},
                          {"Mr.Fin", std::nullopt}, {"Fi\xc3\xb1", std::nullopt},
                          {"", std::nullopt},       {" ", std::nullopt}};
    for (const Case& c : cases) {
        // The fixture lives through the whole loop, so the last case's count and name must be
        // cleared before the next one.
        oks = 0;
        accepted.reset();
        VTFishNameInputLayer* dialog = open();
        ASSERT_NE(dialog, nullptr);
        type(dialog, c.typed);
        pressButton(dialog, 0);
        harness.stepFrames(1);
        EXPECT_FALSE(dialog->getTextField()->isAttachedWithIME()) << c.typed;
        // The dialog never removes itself on sure; the store does.
        EXPECT_EQ(dialog->getParent(), harness.scene()) << c.typed;
        if (c.handedOver) {
            EXPECT_EQ(oks, 1) << c.typed;
            EXPECT_EQ(accepted, c.handedOver);
            EXPECT_EQ(dialog->getInvalidNameDialog(), nullptr);
        } else {
            EXPECT_EQ(oks, 0) << c.typed;
            // The refused text stays exactly as typed, untrimmed: the case " " still reads " "
            // here.
            EXPECT_EQ(dialog->getTextField()->getString(), c.typed);
            ASSERT_NE(dialog->getInvalidNameDialog(), nullptr) << c.typed;
            EXPECT_EQ(dialog->getInvalidNameDialog()->getParent(), dialog);
            // Its OK closes only the box.
            auto* ok = dynamic_cast<engine::MenuItem*>(
                dialog->getInvalidNameDialog()->getMenu()->getChildren().at(0));
            ASSERT_NE(ok, nullptr);
            ok->activate();
            EXPECT_EQ(dialog->getInvalidNameDialog(), nullptr);
            EXPECT_EQ(dialog->getParent(), harness.scene());
        }
        // Sure leaves the dialog on the scene, so it is taken off here before the next case opens
        // its own.
        dialog->removeFromParent();
    }
}

TEST_F(FishNameInputTest, TheFieldTakesAtMostTheRecordsBound) {
    VTFishNameInputLayer* dialog = open();
    // 130 letters are more than the 124 the name check admits; the surplus is dropped at the
    // field, before any button is pressed.
    type(dialog, std::string(130, 'c'));
    EXPECT_EQ(dialog->getTextField()->getString(), std::string(VTFishNameInputLayer::kMaxNameLength, 'c'));
}

TEST_F(FishNameInputTest, APreFilledNameIsSubmittedAsItIsOrAsEdited) {
    VTFishNameInputLayer* dialog = open("JOHNNY V");
    EXPECT_EQ(dialog->getTextField()->getString(), "JOHNNY V");
    EXPECT_TRUE(dialog->getNoteLabel()->isVisible());
    // Sure is pressed without a tap on the field, so a pre-filled name needs no editing to be
    // accepted.
    pressButton(dialog, 0);
    EXPECT_EQ(accepted, "JOHNNY V");
    // A second press on a dialog left open hands the name over again.
    pressButton(dialog, 0);
    EXPECT_EQ(oks, 2);
    dialog->removeFromParent();

    VTFishNameInputLayer* edited = open("JOHNNY V", true);
    EXPECT_FALSE(edited->getNoteLabel()->isVisible());
    tapOn(edited->getTextField());
    // Deleting drops the last letter, "JOHNNY V" to "JOHNNY ", and the insert makes it "JOHNNY W";
    // typing therefore goes on at the end of the pre-filled text.
    engine::IMEDispatcher::instance().dispatchDeleteBackward();
    engine::IMEDispatcher::instance().dispatchInsertText("W");
    pressButton(edited, 0);
    EXPECT_EQ(accepted, "JOHNNY W");
}

TEST_F(FishNameInputTest, CancelClosesTheDialogWithoutAName) {
    VTFishNameInputLayer* dialog = open("ROCKY");
    // Cancel takes the dialog off its parent, which could release the last reference; this one
    // keeps it alive for the getParent check below.
    engine::RefPtr<VTFishNameInputLayer> hold(dialog);
    tapOn(dialog->getTextField());
    pressButton(dialog, 1);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(oks, 0);
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_FALSE(engine::IMEDispatcher::instance().isKeyboardOpen());
}

TEST_F(FishNameInputTest, ATouchOutsideTheFieldClosesTheKeyboardOnlyAndNothingBelowGetsOne) {
    int pressedBelow = 0;
    auto* below = engine::MenuItemSprite::create(engine::Sprite::create(), nullptr,
                                                 [&](engine::Ref*) { ++pressedBelow; });
    // As large as the 800 x 450 scene and centred on it, so a tap at (20, 20) is sure to fall on
    // this item.
    below->setContentSize({800, 450});
    auto* menu = engine::Menu::create(below);
    menu->setPosition(400, 225);
    harness.scene()->addChild(menu);
    harness.tap(20, 20);
    // Proves that the tap hits the item when nothing covers it; without this the later count of 0
    // could pass for the wrong reason.
    ASSERT_EQ(pressedBelow, 1); // reached without the dialog
    pressedBelow = 0;

    VTFishNameInputLayer* dialog = open();
    tapOn(dialog->getTextField());
    EXPECT_TRUE(dialog->getTextField()->isAttachedWithIME());
    harness.tap(20, 20);
    harness.stepFrames(1);
    EXPECT_FALSE(dialog->getTextField()->isAttachedWithIME());
    EXPECT_EQ(dialog->getParent(), harness.scene());
    EXPECT_EQ(pressedBelow, 0);
    // The outside touch counts neither as sure nor as cancel.
    EXPECT_EQ(oks + cancels, 0);
}

} // namespace
