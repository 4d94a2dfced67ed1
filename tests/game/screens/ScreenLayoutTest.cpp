// Where the screens put their texts, on the data pack's own pictures and on every device class: dialog
// messages clear of their buttons and inside their panels, the main menu's buttons and shell balance
// apart, the hatch screen's title on the screen, the language files' "@#" shown as line breaks, Niko's
// hatch display at its registered frame times, and the textures drawn without smoothing.

#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "game/foundation/ConfirmDialogWithYesNoBtnLayer.h"
#include "game/foundation/ConfirmRestartGameDialogLayer.h"
#include "game/foundation/ContinueGameOrNotDialogLayer.h"
#include "game/foundation/GameApplication.h"
#include "game/foundation/InfoDialogWithOneBtnLayer.h"
#include "game/foundation/SmallInfoDialogLayer.h"
#include "game/screens/HatchPetLayer.h"
#include "game/screens/MainMenuLayer.h"
#include "game/screens/ScreensFixture.h"

#include <functional>

namespace {

using engine::Rect;

// Maps two opposite corners to world space and takes the minimum and the absolute difference, so a
// node flipped by a negative scale still gives a positive width and height. Two corners describe
// the node only while it is not tilted; a rotated one would need all four.
Rect worldRect(const engine::Node* node) {
    const engine::Size& s = node->getContentSize();
    engine::Vec2 a = node->convertToWorldSpace({0, 0});
    engine::Vec2 b = node->convertToWorldSpace({s.width, s.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool overlap(const Rect& a, const Rect& b) {
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}

// Each edge may stick out by half a unit, which absorbs rounding in centred or scaled nodes: a
// left edge at -0.4 still counts as inside a panel starting at 0.
bool inside(const Rect& inner, const Rect& outer) {
    return inner.getMinX() >= outer.getMinX() - 0.5f && inner.getMaxX() <= outer.getMaxX() + 0.5f &&
           inner.getMinY() >= outer.getMinY() - 0.5f && inner.getMaxY() <= outer.getMaxY() + 0.5f;
}

// Visits a parent before its children, depth first. The visitor is copied at each level, so one
// that gathers results must capture them by reference, as those below do. It must not add or
// remove children of the node being looped over, and the root must not be null.
template <class Visit> void walk(engine::Node* node, Visit visit) {
    visit(node);
    for (engine::Node* child : node->getChildren())
        walk(child, visit);
}

// Returns the first exact match in walk() order, or null. The walk cannot stop early, so the test
// on found keeps a later label with the same text from replacing the first.
engine::Label* labelWithText(engine::Node* root, const std::string& text) {
    engine::Label* found = nullptr;
    walk(root, [&](engine::Node* n) {
        if (auto* label = dynamic_cast<engine::Label*>(n); label && !found && label->getString() == text)
            found = label;
    });
    return found;
}

// Collects items at any depth whether or not they are visible, in walk() order.
std::vector<engine::MenuItem*> menuItems(engine::Node* root) {
    std::vector<engine::MenuItem*> items;
    walk(root, [&](engine::Node* n) {
        if (auto* item = dynamic_cast<engine::MenuItem*>(n))
            items.push_back(item);
    });
    return items;
}

struct DeviceCase {
    const char* name;
    engine::DeviceClass deviceClass;
    engine::Size frame;
};
// The frames cover three aspect ratios, 16:9, 3:2 and 4:3; the first two share a device class, so
// they differ only by frame size.
const DeviceCase kDevices[] = {
    {"phone", engine::DeviceClass::Phone, {800, 450}},
    {"phone960", engine::DeviceClass::Phone, {960, 640}},
    {"tablet", engine::DeviceClass::Tablet, {1024, 768}},
};

class ScreenLayoutTest : public ScreensTest {
  protected:
    void TearDown() override {
        useDevice({"phone", engine::DeviceClass::Other, {800, 450}});
        ScreensTest::TearDown();
    }
    void useDevice(const DeviceCase& d) {
        engine::Device& device = engine::Device::instance();
        device.setDeviceClass(d.deviceClass);
        device.setFrameSize(d.frame);
        // The design size comes from the game's own function, so the screens are measured at the
        // resolution the application would choose for this device.
        device.setDesignSize(GameApplication::designResolutionFor(d.deviceClass, d.frame));
    }
    static std::string text(const char* key) { return LumoLocalizedStringGetter::getStringByKey(key); }
};

TEST_F(ScreenLayoutTest, DialogMessagesStayInsideTheirPanelsAndClearOfTheirButtons) {
    // The longest texts these dialogs are given.
    const std::string longMessage = text("timetrialNotAllowEnterTipString");
    const std::string morePets = LumoLocalizedStringGetter::fillNumbers(text("selectMorePetsTip"), {3});
    struct Case {
        const char* name;
        std::function<engine::Node*()> make;
        std::string message;
    };
    // Dialogs are stored as factories rather than nodes because each one has to be built after
    // useDevice() has set the sizes it is laid out with. The message is kept beside its factory so
    // that the label can be found again by its text.
    const std::vector<Case> cases = {
        {"continue or restart", [] { return ContinueGameOrNotDialogLayer::create(); },
         text("continuegameOrRestart")},
        {"restart confirmation", [] { return ConfirmRestartGameDialogLayer::create(); },
         text("areYouSureRestartLevel")},
        {"yes or no",
         [&] { return ConfirmDialogWithYesNoBtnLayer::create(text("selectMorePets"), morePets); }, morePets},
        {"one button", [&] { return InfoDialogWithOneBtnLayer::create(text("notyet"), longMessage); },
         longMessage},
        {"small, two buttons",
         [&] { return SmallInfoDialogLayer::create(text("notyet"), longMessage, "OK", "No"); }, longMessage},
    };
    for (const DeviceCase& d : kDevices) {
        useDevice(d);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(d.name) + ", " + c.name);
            engine::Node* dialog = c.make();
            ASSERT_NE(dialog, nullptr);
            scene->addChild(dialog, 100);
            harness.stepSeconds(1); // past the pop-in
            engine::Label* message = labelWithText(dialog, c.message);
            ASSERT_NE(message, nullptr) << c.message;
            // From here to the end of the iteration this rectangle hides the text() helper.
            const Rect text = worldRect(message);
            // The label's parent is taken as the panel, so a dialog that wraps its message in
            // another node would be measured against that node instead.
            EXPECT_TRUE(inside(text, worldRect(message->getParent())))
                << "message " << text.getMinY() << ".." << text.getMaxY();
            const std::vector<engine::MenuItem*> buttons = menuItems(dialog);
            // With no buttons the loop below would check nothing and the case would pass.
            ASSERT_FALSE(buttons.empty());
            for (engine::MenuItem* button : buttons) {
                const Rect b = worldRect(button);
                EXPECT_FALSE(overlap(text, b)) << "message " << text.getMinY() << ".." << text.getMaxY()
                                               << ", button " << b.getMinY() << ".." << b.getMaxY();
            }
            dialog->removeFromParent();
        }
    }
}

TEST_F(ScreenLayoutTest, TheMainMenusButtonsAndShellBalanceStandApartOnTheBoard) {
    for (const DeviceCase& d : kDevices) {
        SCOPED_TRACE(d.name);
        useDevice(d);
        harness.runScene(MainMenuLayer::createScene());
        harness.stepFrames(1);
        MainMenuLayer* menu = running<MainMenuLayer>();
        ASSERT_NE(menu, nullptr);
        // The menu has no getter used here for this button, so it is found by elimination: the
        // item that none of the six getters returns. If several were left over, the last one
        // visited would win, so a new menu button needs its own exclusion here and its own entry
        // in parts.
        engine::MenuItem* gameCentre = nullptr;
        walk(menu, [&](engine::Node* n) {
            auto* item = dynamic_cast<engine::MenuItem*>(n);
            if (item && item != menu->getAdventureButton() && item != menu->getTimeTrialButton() &&
                item != menu->getChallengeButton() && item != menu->getVirtualTankButton() &&
                item != menu->getOptionsButton() && item != menu->getHelpButton())
                gameCentre = item;
        });
        ASSERT_NE(gameCentre, nullptr);
        const std::vector<std::pair<const char*, Rect>> parts = {
            {"adventure", worldRect(menu->getAdventureButton())},
            {"time trial", worldRect(menu->getTimeTrialButton())},
            {"challenge", worldRect(menu->getChallengeButton())},
            {"sandbox", worldRect(menu->getVirtualTankButton())},
            {"shell balance", worldRect(menu->getShellsLabel())},
            {"game centre", worldRect(gameCentre)},
            {"options", worldRect(menu->getOptionsButton())},
            {"help", worldRect(menu->getHelpButton())},
        };
        // Compares each pair once: eight parts make 28 pairs, less the one skipped. The skip tests
        // the names in one direction only, so "sandbox" has to stay ahead of "shell balance" in
        // the list.
        for (size_t i = 0; i < parts.size(); ++i)
            for (size_t j = i + 1; j < parts.size(); ++j) {
                // The balance is the sandbox button's own second line.
                if (std::string(parts[i].first) == "sandbox" &&
                    std::string(parts[j].first) == "shell balance")
                    continue;
                EXPECT_FALSE(overlap(parts[i].second, parts[j].second))
                    << parts[i].first << " / " << parts[j].first;
            }
        const engine::Size screen = engine::Director::getInstance()->getVisibleSize();
        for (const auto& [name, rect] : parts)
            EXPECT_TRUE(inside(rect, {0, 0, screen.width, screen.height})) << name;
    }
}

class HatchLayoutTest : public ScreenLayoutTest {
  protected:
    void SetUp() override {
        ScreenLayoutTest::SetUp();
        // Five frames of 0.16 s last 0.8 s, which fits in the one second that hatch() steps. A
        // longer animation here would need a longer step there.
        addFixtureAnimation("eggbreak", 5, 0.16f);
    }
    // Replaces the running scene, so a layer returned by an earlier call should not be used after
    // the next one.
    HatchPetLayer* hatch(const std::string& name) {
        harness.runScene(HatchPetLayer::createScene(name));
        harness.stepSeconds(1); // the egg has broken
        return running<HatchPetLayer>();
    }
};

TEST_F(HatchLayoutTest, TheTitleStandsOnTheScreenFiveAboveItsBackdropsMiddle) {
    for (const DeviceCase& d : kDevices) {
        SCOPED_TRACE(d.name);
        useDevice(d);
        HatchPetLayer* layer = hatch("Snail");
        ASSERT_NE(layer, nullptr);
        engine::Label* title = labelWithText(layer, text("youHaveFound"));
        ASSERT_NE(title, nullptr);
        const engine::Size screen = engine::Director::getInstance()->getVisibleSize();
        const Rect r = worldRect(title);
        EXPECT_TRUE(inside(r, {0, 0, screen.width, screen.height})) << r.getMinY() << ".." << r.getMaxY();
        // The title is a child of its backdrop, so its parent gives the rectangle it is centred
        // against. Both are compared in world space, and the backdrop's top edge must meet the top
        // of the screen.
        const Rect backdrop = worldRect(title->getParent());
        EXPECT_FLOAT_EQ(r.getMidY(), backdrop.getMidY() + 5);
        EXPECT_FLOAT_EQ(backdrop.getMaxY(), screen.height);
    }
}

TEST_F(HatchLayoutTest, EveryHatchTextShowsItsLineBreakMarksAsLineBreaks) {
    int broken = 0;
    for (const char* name :
         {"Snail",   "Niko",   "Itchy",     "Prego",   "Zorf",     "Clyde",  "Vert",
          "Rufus",   "Meryl",  "Wadsworth", "Seymour", "Shrapnel", "Gumbo",  "Blip",
          "Rhubarb", "Nimbus", "Amp",       "Gash",    "Angie",    "Presdo", "Monster_Boss"}) {
        SCOPED_TRACE(name);
        HatchPetLayer* layer = hatch(name);
        ASSERT_NE(layer, nullptr);
        walk(layer, [&](engine::Node* n) {
            if (auto* label = dynamic_cast<engine::Label*>(n)) {
                EXPECT_EQ(label->getString().find("@#"), std::string::npos) << label->getString();
                // Adds one for each label that holds a line break, however many breaks it has. The
                // total is checked after the loop, because finding no "@#" would prove little if
                // no text had ever contained one.
                broken += label->getString().find('\n') != std::string::npos;
            }
        });
    }
    EXPECT_GT(broken, 0) << "the language file marks line breaks in some of these texts";
}

TEST_F(HatchLayoutTest, NikoPlaysAtItsRegisteredFrameTimesAndLeavesTheSharedAnimationsAlone) {
    // Registered before hatch() so that the layer finds these timings when it is built. The two
    // delays differ, so mixing them up would change the length of a round.
    addFixtureAnimation("pet-niko-breathe", 4, 0.09f);
    addFixtureAnimation("pet-niko-open-with-pearl", 3, 0.11f);
    HatchPetLayer* layer = hatch("Niko");
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->getPetSprite(), nullptr);
    // The cached animation is one shared object, so a layer that set its own delay on it would
    // change it for other users too. The cache is read after the layer has been running.
    EXPECT_FLOAT_EQ(engine::AnimationCache::instance().getAnimation("pet-niko-breathe")->getDelayPerUnit(),
                    0.09f);
    EXPECT_FLOAT_EQ(
        engine::AnimationCache::instance().getAnimation("pet-niko-open-with-pearl")->getDelayPerUnit(),
        0.11f);
    // A round (breathe, open, 2 s, close) lasts 4 x 0.09 + 3 x 0.11 + 2 + 3 x 0.11 = 3.02 s at those times:
    // the first breath frame comes back every 3.02 s.
    const engine::SpriteFrame* firstBreath =
        engine::AnimationCache::instance().getAnimation("pet-niko-breathe")->getFrames()[0].get();
    std::vector<int> roundStarts;
    const engine::SpriteFrame* previous = layer->getPetSprite()->getSpriteFrame();
    // Seven seconds is long enough for two starts wherever in a round the loop begins: the first
    // comes within 3.02 s and the second within 6.04 s.
    for (int frame = 0; frame < 60 * 7; ++frame) {
        harness.stepFrames(1);
        const engine::SpriteFrame* now = layer->getPetSprite()->getSpriteFrame();
        // Only the change to the first breath frame counts, since that frame stays up for several
        // steps (0.09 s is about five). If it is already showing when the loop begins, that round
        // is not counted.
        if (now == firstBreath && previous != firstBreath)
            roundStarts.push_back(frame);
        previous = now;
    }
    ASSERT_GE(roundStarts.size(), 2u);
    // A round is 181.2 steps, but starts are seen only on whole steps, so the difference comes out
    // as 181 or 182; two steps of tolerance cover that.
    EXPECT_NEAR((roundStarts[1] - roundStarts[0]) / 60.0, 3.02, 2.0 / 60);
}

TEST_F(HatchLayoutTest, ThePartsDrawnWithoutSmoothingAreAndTheOthersAreSmoothed) {
    HatchPetLayer* layer = hatch("Snail");
    ASSERT_NE(layer, nullptr);
    auto* item = dynamic_cast<engine::MenuItemSprite*>(layer->getContinueMenu()->getChildren()[0]);
    ASSERT_NE(item, nullptr);
    // The button has separate pictures for its normal and pressed states, and each must be
    // unsmoothed or the edges would change under a press.
    for (engine::Node* face : {item->getNormalImage(), item->getSelectedImage()}) {
        auto* sprite = dynamic_cast<engine::Sprite*>(face);
        ASSERT_NE(sprite, nullptr);
        EXPECT_FALSE(sprite->getTexture()->isAntiAlias()) << "the hatch screen's continue button";
    }
    auto* dialog = ContinueGameOrNotDialogLayer::create();
    harness.scene()->addChild(dialog);
    auto* panel = dynamic_cast<engine::Sprite*>(labelWithText(dialog, text("continuegame"))->getParent());
    ASSERT_NE(panel, nullptr);
    // Smoothing is read from the texture, not the sprite, so the setting applies to whatever else
    // draws with the same texture.
    EXPECT_FALSE(panel->getTexture()->isAntiAlias()) << "the continue dialog's panel";

    harness.runScene(MainMenuLayer::createScene());
    harness.stepFrames(1);
    int sprites = 0;
    walk(running<MainMenuLayer>(), [&](engine::Node* n) {
        auto* sprite = dynamic_cast<engine::Sprite*>(n);
        // Labels are left out even where they also count as sprites, because their textures hold
        // text rather than menu pictures; sprites without a texture have nothing to ask.
        if (sprite && sprite->getTexture() && !dynamic_cast<engine::Label*>(n)) {
            ++sprites;
            EXPECT_TRUE(sprite->getTexture()->isAntiAlias()) << "a main menu picture";
        }
    });
    // Guards against a walk that found few or no pictures, which would satisfy the smoothing check
    // without testing much.
    EXPECT_GT(sprites, 5);
}

} // namespace
