// The screens as laid out with the data pack's pictures and animations, on every device class and in every
// language: nothing any screen asks the pack for is missing, no two buttons or labels overlap, a caption
// fits the button it sits on, and every shown sprite is on the screen.

#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "game/foundation/ConfirmDialogWithYesNoBtnLayer.h"
#include "game/foundation/ConfirmRestartGameDialogLayer.h"
#include "game/foundation/ContinueGameOrNotDialogLayer.h"
#include "game/foundation/GameData.h"
#include "game/foundation/InfoDialogWithOneBtnLayer.h"
#include "game/foundation/OptionsPopupDialogLayer.h"
#include "game/foundation/SceneRegistry.h"
#include "game/foundation/SmallInfoDialogLayer.h"
#include "game/modes/AdventureLevelGameLayer.h"
#include "game/modes/AdventureLevels.h"
#include "game/modes/BonusRoundGameLayer.h"
#include "game/modes/FinalBossGameLayer.h"
#include "game/sandbox/VTPurchasedFishesConfigLayer.h"
#include "game/sandbox/VirtualTankGameLayer.h"
#include "game/sandbox/VirtualTankSetupLayer.h"
#include "game/sandbox/VirtualTankStoreLayer.h"
#include "game/sandbox/VirtualTankWelcomeDialogLayer.h"
#include "game/screens/AdventurePetPickerLayer.h"
#include "game/screens/BonusResultLayer.h"
#include "game/screens/ChallengeModeTankPickerLayer.h"
#include "game/screens/GuideLayer.h"
#include "game/screens/HatchPetLayer.h"
#include "game/screens/MainMenuLayer.h"
#include "game/screens/PetPickerBaseLayer.h"
#include "game/screens/ScreensFixture.h"
#include "game/screens/TTTankPickerSprite.h"
#include "game/screens/TheBasicsHelpLayer.h"
#include "game/screens/ThePetsHelpLayer.h"
#include "game/screens/TheUpgradesHelpLayer.h"
#include "game/screens/TimeTrialTankPickLayer.h"
#include "game/screens/VirtualTankPetPickerLayer.h"
#include "game/tank/TopMenuPanel.h"

#include <algorithm>
#include <functional>
#include <sstream>
#include <tuple>

using namespace engine;

namespace {

// One combination to lay the screens out in. `name` serves only the failure messages; the other
// three go to the device object through `use`.
struct Setting {
    const char* name;
    DeviceClass device;
    Size frame;
    DeviceLanguage language;
};

// Every device class (the three design sizes) in every language.
std::vector<Setting> settings() {
    // Three devices times three languages give nine settings. Most tests run them all, so each
    // screen added to a test costs nine runs.
    std::vector<Setting> out;
    const Setting devices[] = {{"800x450", DeviceClass::Other, {800, 450}, DeviceLanguage::Other},
                               {"phone960", DeviceClass::Phone, {960, 640}, DeviceLanguage::Other},
                               {"tablet", DeviceClass::Tablet, {1024, 768}, DeviceLanguage::Other}};
    // Taken by value, so each pass can write the language into its own copy and leave the constant
    // table alone.
    for (Setting d : devices)
        for (DeviceLanguage language :
             {DeviceLanguage::Other, DeviceLanguage::Korean, DeviceLanguage::Chinese}) {
            d.language = language;
            out.push_back(d);
        }
    return out;
}

// Short name for messages only; whatever is neither Korean nor Chinese counts as English.
const char* languageName(DeviceLanguage l) {
    return l == DeviceLanguage::Korean ? "ko" : l == DeviceLanguage::Chinese ? "zh" : "en";
}

// A rectangle in world coordinates, with the text that names it in a failure.
struct Box {
    std::string what;
    Rect r;
};

// Looks at the node and all its ancestors, because a child keeps its own visible flag when a
// parent is hidden. One hidden or fully transparent node on the way up is enough; null counts as
// shown, which ends the climb at the root.
bool shown(const Node* n) {
    for (; n; n = n->getParent())
        if (!n->isVisible() || n->getOpacity() == 0)
            return false;
    return true;
}

// Converts two opposite corners and sorts them, so a node flipped by a negative scale still gets a
// positive width and height. World coordinates make boxes of nodes with different parents
// comparable.
Rect worldBox(const Node* n) {
    const Size& s = n->getContentSize();
    Vec2 a = n->convertToWorldSpace({0, 0}), b = n->convertToWorldSpace({s.width, s.height});
    return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

// Overlap of two boxes deeper than one point both ways.
bool overlap(const Rect& a, const Rect& b) {
    // Negative when the boxes lie apart. Spans 0 to 10 and 9 to 20 share 1 point and do not count;
    // 0 to 10 and 8 to 20 share 2 and do, provided the heights also share more than 1.
    float w = std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX());
    float h = std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY());
    return w > 1 && h > 1;
}

// The edges belong to the box.
bool contains(const Rect& a, Vec2 p) {
    return p.x >= a.getMinX() && p.x <= a.getMaxX() && p.y >= a.getMinY() && p.y <= a.getMaxY();
}

std::string describe(const Box& b) {
    std::ostringstream s;
    s << b.what << " at (" << b.r.origin.x << "," << b.r.origin.y << " " << b.r.size.width << "x"
      << b.r.size.height << ")";
    return s.str();
}

// Visits a node before its children, in child order, and goes on into the children whatever
// `visit` did. A hidden node therefore does not cut off its subtree, which is why visitors ask
// `shown` for each node.
void walk(Node* n, const std::function<void(Node*)>& visit) {
    visit(n);
    for (Node* c : n->getChildren())
        walk(c, visit);
}

// Runs screens against the real data pack. The usual order is `use` for a setting, then building
// and running the screen, a few steps, and `check` on its root. `check` also reads and empties the
// log, so each complaint is reported for the screen that caused it.
class LayoutTest : public ScreensTest {
  protected:
    // The data pack's animations registered as the program registers them, so a screen plays the pack's.
    void SetUp() override {
        ScreensTest::SetUp();
        // With no animation registered the later checks would mean little. A fatal failure in
        // SetUp keeps the test body from running.
        ASSERT_GT(GameApplication::addAnimations(
                      FileUtils::instance().getValueVectorFromFile("config/SpriteFramesConfig.plist")),
                  0);
    }

    // Must come before a screen is built, so that its size, pictures and texts all belong to the
    // setting. Class, frame and language are set first, as the design size is worked out from the
    // first two.
    void use(const Setting& s) {
        Device::instance().setDeviceClass(s.device);
        Device::instance().setFrameSize(s.frame);
        Device::instance().setLanguage(s.language);
        Size design = GameApplication::designResolutionFor(s.device, s.frame);
        Device::instance().setDesignSize(design);
        // Texts looked up under the previous setting may be in another language, so the cache is
        // dropped after the switch.
        LumoLocalizedStringGetter::resetCache();
    }

    // Nothing a screen asked the data pack for (since the last check) was missing.
    void expectNothingMissing() {
        // Three kinds of complaint count as missing: a sprite frame, an image file and the frames
        // of an animation. Other log lines are ignored.
        for (const std::string& line : logLines)
            EXPECT_TRUE(line.find("no sprite frame") == std::string::npos &&
                        line.find("image not found") == std::string::npos &&
                        line.find("no frames for animation") == std::string::npos)
                << line;
        // Without this a missing picture would be reported again for every screen checked
        // afterwards.
        logLines.clear();
    }

    // Checks the nodes under `root` as the player sees them; `apart` may excuse pairs the screen stacks
    // on purpose.
    void check(Node* root, const std::string& screen) {
        // Gathers the visible buttons and labels under the root in one walk, testing sprites on
        // the way, then compares the gathered boxes pairwise. Only nodes under the root take part,
        // so a dialog can be checked without the screen behind it.
        SCOPED_TRACE(screen);
        expectNothingMissing();
        Size visible = Director::getInstance()->getVisibleSize();
        Rect screenBox(0, 0, visible.width, visible.height);
        std::vector<Box> buttons, labels;
        // Each node is sorted as button, label or sprite, in that order, and a return ends only
        // the visit to that node. Labels inside a button are still reached by the walk.
        walk(root, [&](Node* n) {
            if (!shown(n))
                return;
            if (auto* item = dynamic_cast<MenuItem*>(n)) {
                buttons.push_back({"button", worldBox(item)});
                return;
            }
            if (auto* label = dynamic_cast<Label*>(n)) {
                // An empty label draws nothing, so its box may lie anywhere.
                if (!label->getString().empty())
                    labels.push_back({"label \"" + label->getString() + "\"", worldBox(label)});
                return;
            }
            if (auto* sprite = dynamic_cast<Sprite*>(n)) {
                Rect r = worldBox(sprite);
                Vec2 centre{r.getMidX(), r.getMidY()};
                // Sprites without width are skipped, and so are the pictures directly under a menu
                // item, which the button's own box stands for. Only the centre has to be on the
                // screen, so a backdrop larger than the screen or a sprite cut by its edge passes.
                if (r.size.width > 0 && !dynamic_cast<MenuItem*>(sprite->getParent())) {
                    EXPECT_TRUE(contains(screenBox, centre))
                        << "sprite off the screen: " << describe({"sprite", r});
                }
            }
        });
        // With no buttons the pair loops below would pass without testing anything; this makes an
        // empty screen fail.
        EXPECT_FALSE(buttons.empty()) << "no button found: the screen was not laid out";
        // Starting the inner loop at i + 1 tests each pair once and never a button against itself.
        for (size_t i = 0; i < buttons.size(); ++i)
            for (size_t j = i + 1; j < buttons.size(); ++j)
                EXPECT_FALSE(overlap(buttons[i].r, buttons[j].r))
                    << describe(buttons[i]) << " overlaps " << describe(buttons[j]);
        for (size_t i = 0; i < labels.size(); ++i) {
            // Strict across and lenient up and down: sideways a label may stick out by at most one
            // point, vertically it only has to share more than one point with the screen.
            EXPECT_TRUE(overlap(labels[i].r, screenBox) && labels[i].r.getMinX() >= -1 &&
                        labels[i].r.getMaxX() <= visible.width + 1)
                << describe(labels[i]) << " leaves the screen";
            for (size_t j = i + 1; j < labels.size(); ++j)
                EXPECT_FALSE(overlap(labels[i].r, labels[j].r))
                    << describe(labels[i]) << " overlaps " << describe(labels[j]);
            // A label is the caption of the button it is centred on, and fits it; it touches no other.
            Vec2 centre{labels[i].r.getMidX(), labels[i].r.getMidY()};
            // Whether the label's centre lies on the button decides which rule holds. A caption of
            // 100 points passes on a button 99 wide, through the one point of slack; a label
            // centred elsewhere may not overlap the button by more than a point.
            for (const Box& b : buttons) {
                if (contains(b.r, centre)) {
                    EXPECT_LE(labels[i].r.size.width, b.r.size.width + 1)
                        << describe(labels[i]) << " does not fit " << describe(b);
                } else {
                    EXPECT_FALSE(overlap(labels[i].r, b.r))
                        << describe(labels[i]) << " overlaps " << describe(b);
                }
            }
        }
    }
};

TEST_F(LayoutTest, MainMenuAndItsOptionsDialog) {
    for (const Setting& s : settings()) {
        use(s);
        std::string where = std::string(s.name) + " " + languageName(s.language);
        harness.runScene(MainMenuLayer::createScene());
        harness.stepFrames(2);
        MainMenuLayer* menu = running<MainMenuLayer>();
        ASSERT_NE(menu, nullptr);
        check(menu, "main menu, " + where);
        // The menu is checked before the dialog is added, and the dialog on its own afterwards, so
        // the menu's buttons beneath it do not count as overlaps.
        OptionsPopupDialogLayer* options = OptionsPopupDialogLayer::create();
        menu->addChild(options, 100);
        harness.stepFrames(2);
        check(options, "options, " + where);
    }
}

// Looks only for missing data, not for layout. That allows screens in states the geometry tests do
// not build, at the price of 21 entries times 9 settings, or 189 runs.
TEST_F(LayoutTest, EveryScreenFindsWhatItAsksThePackForOnEveryDeviceAndInEveryLanguage) {
    const std::vector<std::pair<std::string, scenes::Args>> screens = {
        {scenes::kMainMenu, {}},
        {scenes::kHatchPet, {"Snail"}},
        {scenes::kHatchPet, {"Niko"}},
        {scenes::kAdventurePetPicker, {"TANK2-1"}},
        {scenes::kTimeTrialPetPicker, {"TANK1"}},
        {scenes::kChallengePetPicker, {"TANK1"}},
        {scenes::kBonusRound, {"TANK1"}},
        {scenes::kBonusResult, {"0", "100", "TANK1", "0", "0", "0", "0"}},
        {scenes::kBonusResult, {"2", "2000", "TANK1", "0", "0", "65", "80"}},
        {scenes::kFinalBoss, {}},
        {scenes::kVirtualTank, {}},
        {scenes::kVirtualTankStore, {}},
        {scenes::kVirtualTankSetup, {}},
        {scenes::kVirtualTankPetPicker, {}},
        {scenes::kVirtualTankOwnedFish, {}},
        {scenes::kBasicsHelp, {}},
        {scenes::kUpgradesHelp, {}},
        {scenes::kPetsHelp, {}},
        {scenes::kGuide, {}},
        {scenes::kTimeTrialTankPicker, {}},
        {scenes::kChallengeTankPicker, {}},
    };
    for (const Setting& s : settings()) {
        use(s);
        for (const auto& [name, args] : screens) {
            // Names the entry by its first argument as well, since the hatch and result screens
            // are listed twice.
            SCOPED_TRACE(name + " " + (args.empty() ? "" : args[0]) + ", " + s.name + " " +
                         languageName(s.language));
            // Built through the registry by name, so an entry whose name is not registered stops
            // the test here instead of being run as null.
            Scene* scene = scenes::createScene(name, args);
            ASSERT_NE(scene, nullptr);
            harness.runScene(scene);
            // Enough time for pictures and animations that are asked for after the first frame to
            // reach the log.
            harness.stepSeconds(1.5);
            expectNothingMissing();
        }
    }
}

TEST_F(LayoutTest, EveryDialog) {
    for (const Setting& s : settings()) {
        use(s);
        std::string where = std::string(s.name) + " " + languageName(s.language);
        // Fetched inside the loop, after `use`, so the dialogs are laid out with texts of the
        // current language.
        const std::string title = LumoLocalizedStringGetter::getStringByKey("gameOverTitleString");
        const std::string text = LumoLocalizedStringGetter::getStringByKey("gameOverTipString");
        // Functions instead of finished dialogs: each is made only when its turn comes, on an
        // empty running scene. The lambdas refer to `title` and `text` of this pass, so the list
        // must not outlive it.
        std::vector<std::pair<const char*, std::function<Node*()>>> dialogs = {
            {"continue or not", [] { return ContinueGameOrNotDialogLayer::create(); }},
            {"confirm restart", [] { return ConfirmRestartGameDialogLayer::create(); }},
            {"yes or no", [&] { return ConfirmDialogWithYesNoBtnLayer::create(title, text); }},
            {"one button", [&] { return InfoDialogWithOneBtnLayer::create(title, text); }},
            {"small info", [&] { return SmallInfoDialogLayer::create(title, text, "OK", ""); }},
            {"small info, two buttons",
             [&] { return SmallInfoDialogLayer::create(title, text, "Yes", "No"); }},
        };
        for (auto& [name, make] : dialogs) {
            // A new empty scene for each dialog, so none stands on top of the one before.
            harness.runScene(Scene::create());
            harness.stepFrames(1);
            Node* dialog = make();
            ASSERT_NE(dialog, nullptr) << name;
            harness.scene()->addChild(dialog);
            harness.stepSeconds(1); // past the pop-in
            check(dialog, std::string(name) + ", " + where);
        }
    }
}

TEST_F(LayoutTest, HatchScreenAndPetPicker) {
    addFixtureAnimation("eggbreak", 5, 0.16f);
    for (const Setting& s : settings()) {
        use(s);
        std::string where = std::string(s.name) + " " + languageName(s.language);
        harness.runScene(HatchPetLayer::createScene("Snail"));
        // Well past the 0.8 s of the egg, so the screen is measured after the reveal, with the
        // pet's title and the final status text in place.
        harness.stepSeconds(2);
        check(running<HatchPetLayer>(), "hatch, " + where);
        harness.runScene(AdventurePetPickerLayer::createScene("TANK2-1"));
        // Without saved pets the picker is measured with whatever a fresh store gives it; the
        // picker with twelve pets has its turn in the last test.
        harness.stepFrames(2);
        check(running<AdventurePetPickerLayer>(), "pet picker, " + where);
    }
}

TEST_F(LayoutTest, EveryTankWithAllTheItemsOfItsPurchaseBar) {
    for (const Setting& s : settings()) {
        use(s);
        // One scene per adventure level and setting. The level's config gives both the scene and
        // the list of reveals, so a level added to the table is covered without a change here.
        for (const AdventureLevelConfig& level : adventureLevels()) {
            std::string where = std::string(level.stage) + ", " + s.name + " " + languageName(s.language);
            harness.runScene(AdventureLevelGameLayer::createSceneFor(level));
            harness.stepFrames(2);
            auto* tank = running<AdventureLevelGameLayer>();
            ASSERT_NE(tank, nullptr) << where;
            // Everything the level ever offers (what the sonar pet reveals at once).
            for (const Reveal& r : level.sonar)
                AdventureLevelGameLayer::reveal(tank->getTopMenuPanel(), r);
            // The items were revealed after the first frames, so the panel gets two more before it
            // is measured.
            harness.stepFrames(2);
            check(tank, "tank " + where);
        }
    }
}

TEST_F(LayoutTest, ResultScreensBuyButtonHoldsItsCaptionAndPriceForEachOffer) {
    // The hatched pets and limits that make each offer the current one.
    struct Offer {
        // Stored as the hatched list before the screen is built; together with `four` it decides
        // which offer comes up.
        const char* hatched;
        bool four;
    };
    // Each row adds one purchase to the row before, so the current offer moves one step on each
    // time. The last two rows differ only in the four pet limit.
    const Offer offers[] = {{"Snail", false},
                            {"Brinkley", false},
                            {"Brinkley|Nostradamus", false},
                            {"Brinkley|Nostradamus|Stanley", false},
                            {"Brinkley|Nostradamus|Stanley|Walter", false},
                            {"Brinkley|Nostradamus|Stanley|Walter", true}};
    for (const Setting& s : settings()) {
        use(s);
        // The shells title in the current language, used below to tell that label from the price.
        const std::string shells = LumoLocalizedStringGetter::getStringByKey("shells");
        for (const Offer& o : offers) {
            GameData::getInstance()->saveHatchedPetConfig(o.hatched);
            GameData::getInstance()->setHasBuy4PetLimit(o.four);
            harness.runScene(
                BonusResultLayer::createScene(GameTypeAdventure, 500, "TANK2", false, BonusPetNone, 0, 0));
            harness.stepFrames(2);
            auto* result = running<BonusResultLayer>();
            ASSERT_NE(result, nullptr);
            SCOPED_TRACE("offer " + std::to_string(result->getBonusType()) + ", " + s.name + " " +
                         languageName(s.language));
            // The next line takes the first child, which an empty menu does not have.
            ASSERT_FALSE(result->getBuyMenu()->getChildren().empty());
            Rect button = worldBox(result->getBuyMenu()->getChildren().front());
            Rect caption = worldBox(result->getBuyCaption());
            // The caption's centre has to lie on the button before its width is worth comparing.
            // With the wrong place ruled out, the width may exceed the button's by one point.
            EXPECT_TRUE(contains(button, {caption.getMidX(), caption.getMidY()}));
            EXPECT_LE(caption.size.width, button.size.width + 1)
                << describe({"caption \"" + result->getBuyCaption()->getString() + "\"", caption})
                << " does not fit " << describe({"button", button});
            // Set by the walk when some label other than the caption is centred on the button.
            // Without it, a price placed off the button would go unnoticed, because the width test
            // would not run.
            bool priceOnButton = false;
            walk(result, [&](Node* n) {
                auto* label = dynamic_cast<Label*>(n);
                if (!label || !shown(label) || label == result->getBuyCaption())
                    return;
                Rect r = worldBox(label);
                // The title is sorted out first, since it obeys the opposite rule: it must keep
                // off the button, while the price must be on it and no wider.
                if (label->getString() == shells) {
                    EXPECT_FALSE(overlap(r, button)) << "the shells title " << describe({"title", r})
                                                     << " touches " << describe({"button", button});
                } else if (contains(button, {r.getMidX(), r.getMidY()})) {
                    priceOnButton = true;
                    EXPECT_LE(r.size.width, button.size.width + 1) << label->getString();
                }
            });
            EXPECT_TRUE(priceOnButton) << "no price on " << describe({"button", button});
        }
    }
}

TEST_F(LayoutTest, ResultScreensBoughtCreatureStandsBelowTheTitleBanner) {
    for (const Setting& s : settings()) {
        // One language is enough, as the subject is where two pictures stand. That leaves three
        // devices times six purchases, 18 screens.
        if (s.language != DeviceLanguage::Other)
            continue;
        use(s);
        // A relaunch after each purchase: the ladder has moved on to the next offer, whose prize the
        // screen shows before it puts the bought creature in its place.
        struct Bought {
            // The purchase handed to the screen; the other fields are the saved state as it is
            // once that purchase has been made.
            BonusPetType type;
            const char* hatched;
            bool four, seven;
        };
        const char* all = "Brinkley|Nostradamus|Stanley|Walter";
        for (Bought b :
             {Bought{BonusPetBrinkley, "Brinkley", false, false},
              Bought{BonusPetNostradamus, "Brinkley|Nostradamus", false, false},
              Bought{BonusPetStanley, "Brinkley|Nostradamus|Stanley", false, false},
              Bought{BonusPetWalter, all, false, false}, Bought{BonusFourPetLimit, all, true, false},
              Bought{BonusSevenPetVirtualTankLimit, all, true, true}}) {
            // All three values are written for every case, so nothing is left over from the row
            // before: after the last row both limits go back to false.
            GameData::getInstance()->saveHatchedPetConfig(b.hatched);
            GameData::getInstance()->setHasBuy4PetLimit(b.four);
            GameData::getInstance()->setHasBuy7PetVirtualTankLimit(b.seven);
            BonusPetType bought = b.type;
            // The fourth argument is true here and false in the offer test; here it goes with the
            // type that was bought, and the screen then has a bought sprite.
            harness.runScene(
                BonusResultLayer::createScene(GameTypeAdventure, 0, "TANK2", true, bought, 0, 0));
            harness.stepFrames(2);
            auto* result = running<BonusResultLayer>();
            ASSERT_NE(result, nullptr);
            SCOPED_TRACE("bought " + std::to_string(bought) + ", " + s.name);
            // The box below is read through this pointer, so a screen without the creature has to
            // end the test first.
            ASSERT_NE(result->getBoughtSprite(), nullptr);
            Rect creature = worldBox(result->getBoughtSprite());
            walk(result, [&](Node* n) {
                auto* sprite = dynamic_cast<Sprite*>(n);
                // The banner has no accessor used here, so it is recognised by its frame name
                // among the visible sprites.
                if (sprite && shown(sprite) && sprite->displayFrameName() == "petHatchTopTitleBg.png") {
                    EXPECT_FALSE(overlap(creature, worldBox(sprite)))
                        << describe({"creature", creature}) << " covers "
                        << describe({"banner", worldBox(sprite)});
                }
            });
        }
    }
}

TEST_F(LayoutTest, SandboxWelcomeDialogKeepsItsTextsApartAndOnItsPanel) {
    for (const Setting& s : settings()) {
        use(s);
        std::string where = std::string(s.name) + " " + languageName(s.language);
        // The dialog stands alone on an empty scene, so every label found belongs to it.
        harness.runScene(Scene::create());
        harness.stepFrames(1);
        VirtualTankWelcomeDialogLayer* dialog = VirtualTankWelcomeDialogLayer::create();
        ASSERT_NE(dialog, nullptr);
        harness.scene()->addChild(dialog);
        harness.stepFrames(2);
        check(dialog, "sandbox welcome, " + where);
        // The general check compares labels with the screen; this second pass uses the panel as
        // the limit, which is the tighter one.
        Rect panel = worldBox(dialog->getBackground());
        // Walks only what is attached to the panel, because a text placed elsewhere in the dialog
        // does not have to fit on it.
        walk(dialog->getBackground(), [&](Node* n) {
            auto* label = dynamic_cast<Label*>(n);
            if (!label || !shown(label) || label->getString().empty())
                return;
            Rect r = worldBox(label);
            // No slack here, unlike the one point allowed at the screen's edge: each side of the
            // text must lie within the panel.
            EXPECT_TRUE(r.getMinX() >= panel.getMinX() && r.getMaxX() <= panel.getMaxX() &&
                        r.getMinY() >= panel.getMinY() && r.getMaxY() <= panel.getMaxY())
                << describe({"label \"" + label->getString() + "\"", r}) << " leaves its panel "
                << describe({"panel", panel}) << ", " << where;
        });
    }
}

TEST_F(LayoutTest, TankPickerPreviewsStayOnTheirCardsAboveTheirButtons) {
    for (const Setting& s : settings()) {
        if (s.language != DeviceLanguage::Other)
            continue;
        use(s);
        // Both tank pickers use the same card type, so one loop serves them, and the trace says
        // which of the two failed.
        for (bool timeTrial : {true, false}) {
            harness.runScene(timeTrial ? TimeTrialTankPickLayer::createScene()
                                       : ChallengeModeTankPickerLayer::createScene());
            harness.stepFrames(2);
            // Found by type in the whole scene, so the loop does not depend on how the picker
            // arranges its cards or how many there are.
            for (TTTankPickerSprite* card :
                 engine::TestHarness::findAllByType<TTTankPickerSprite>(harness.scene())) {
                SCOPED_TRACE(card->getTank() + (timeTrial ? " time trial, " : " challenge, ") + s.name);
                // All three boxes are in world coordinates; the nodes' own positions could not be
                // compared, since they are relative to their parents.
                Rect frame = worldBox(card), preview = worldBox(card->getPreview()),
                     button = worldBox(card->getButton());
                // The preview must lie inside its card on all four sides, without slack.
                EXPECT_TRUE(preview.getMinX() >= frame.getMinX() && preview.getMaxX() <= frame.getMaxX() &&
                            preview.getMinY() >= frame.getMinY() && preview.getMaxY() <= frame.getMaxY())
                    << describe({"preview", preview}) << " leaves " << describe({"card", frame});
                // The button stands on the preview's lower edge by the two points its height gives.
                EXPECT_GE(preview.getMinY(), button.getMaxY() - 2.5f)
                    << describe({"preview", preview}) << " runs under " << describe({"button", button});
            }
        }
    }
}

// Covers the remaining screens with the full geometry check. The data is saved once before the
// loops, because it is the same for all 15 screens in all nine settings, 135 runs in total.
TEST_F(LayoutTest, HelpPickersSandboxScreensBossTankAndBonusRound) {
    // Twelve hatched pets fill the pickers; tank 1 cleared leaves three closed cards on each tank picker.
    GameData::getInstance()->saveHatchedPetConfig(
        "Snail|Niko|Itchy|Prego|Zorf|Clyde|Vert|Rufus|Meryl|Wadsworth|Seymour|Shrapnel");
    GameData::getInstance()->setTank1IsAllPassthrough(true);
    // Functions again, because a scene built while this list is made would take the device and
    // language set before the first `use`.
    std::vector<std::pair<const char*, std::function<Scene*()>>> screens = {
        {"help basics", [] { return TheBasicsHelpLayer::createScene(); }},
        {"help upgrades", [] { return TheUpgradesHelpLayer::createScene(); }},
        {"help pets", [] { return ThePetsHelpLayer::createScene(); }},
        {"guide", [] { return GuideLayer::createScene(); }},
        {"tt picker", [] { return TimeTrialTankPickLayer::createScene(); }},
        {"ch picker", [] { return ChallengeModeTankPickerLayer::createScene(); }},
        {"tt pets", [] { return TimeTrialPetPickerLayer::createScene("TANK1"); }},
        {"ch pets", [] { return ChallengeModePetPickerLayer::createScene("TANK1"); }},
        {"vt pets", [] { return VirtualTankPetPickerLayer::createScene(); }},
        {"store", [] { return VirtualTankStoreLayer::createScene(); }},
        {"owned", [] { return VTPurchasedFishesConfigLayer::createScene(); }},
        {"setup", [] { return VirtualTankSetupLayer::createScene(); }},
        {"sandbox", [] { return VirtualTankGameLayer::createScene(); }},
        {"boss", [] { return FinalBossGameLayer::createScene(); }},
        {"bonus", [] { return BonusRoundGameLayer::createScene("TANK1"); }},
    };
    for (const Setting& s : settings()) {
        use(s);
        for (auto& [name, make] : screens) {
            // Each scene is built right before it runs, under the setting chosen in the outer
            // loop.
            harness.runScene(make());
            // Gives the moving screens, such as the tanks and the bonus round, time to bring up
            // what they show after the start.
            harness.stepSeconds(1.5);
            // The whole scene is the root here, not one layer, so buttons and labels of different
            // layers in it are compared with each other too.
            check(harness.scene(), std::string(name) + ", " + s.name + " " + languageName(s.language));
        }
    }
}

} // namespace
