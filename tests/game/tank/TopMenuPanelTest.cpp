/*
 * Drives a real TopMenuPanel in a running scene, mostly by taps on its item buttons, and checks
 * the money, price labels, icons, sounds and delegate calls that follow. The fixture holds one bar
 * and one recording delegate, and makeBar replaces the bar and empties the records, so a test can
 * start over midway. Tests show an item first, then set the money, then tap, because a press is
 * judged by the item's price against the money on hand. Later tests restore bars from saved text
 * records, first well-formed ones and then random ones.
 */
#include "game/tank/TopMenuPanel.h"
#include "game/creatures/delegates/TopMenuPanelDelegate.h"
#include "game/foundation/GameData.h"

#include "../creatures/CollectableTestSupport.h"

#include "engine/platform/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records the delegate calls by name, and the money each purchase left on the bar.
struct RecordingOwner : TopMenuPanelDelegate {
    // Names in the order the calls arrived. Tests compare the whole list, so an extra or missing
    // call fails as well as a wrong one.
    std::vector<std::string> calls;
    // Money reports are kept apart from the named calls, so a purchase adds one entry here and one
    // to the names without mixing the two.
    std::vector<float> totals;
    TopMenuPanel* bar = nullptr;
    void note(const char* name) { calls.push_back(name); }
    void leftMenuBtnPress(engine::Ref*) override { note("menu"); }
    void addGubiFishBtnDidPress(engine::Ref*) override { note("guppy"); }
    void updateFoodTypeBtnDidPress(engine::Ref*) override { note("foodType"); }
    void updateFoodCountBtnDidPress(engine::Ref*) override { note("foodCount"); }
    void eggDidUpdateToWholeStatus(engine::Ref*) override { note("eggWhole"); }
    void eggItemAtTopMenuPanelDidPress() override { note("eggPiece"); }
    void updateWeaponTypeBtnDidPress(engine::Ref*) override { note("weapon"); }
    void totalMoneyChange(float money) override { totals.push_back(money); }
    void addCarnivoreFishBtnDidPress(engine::Ref*) override { note("carnivore"); }
    void buyBlueDrugItemDidPress(engine::Ref*) override { note("blueDrug"); }
    void eggTimeTrialUpdateDidPress(engine::Ref*) override { note("timeTrialEgg"); }
    void adventureBossTankEggItemDidPress(engine::Ref*) override { note("bossEgg"); }
};

// Adds the bar and its recording delegate to the scene, harness and sound record of the
// collectable tests.
class TopMenuPanelTest : public testsupport::CollectableTest {
  protected:
    // The base set-up must run first, since makeBar adds the bar to the scene and clears the
    // recorded sound.
    void SetUp() override {
        CollectableTest::SetUp();
        makeBar(GameTypeAdventure);
    }
    // Swaps in a new bar for the given game type. It returns void because ASSERT_NE leaves the
    // function with a plain return.
    void makeBar(GameType type) {
        // The old bar leaves the scene first, so a later tap can reach only the new one.
        if (bar)
            bar->removeFromParent();
        bar = TopMenuPanel::create();
        ASSERT_NE(bar, nullptr);
        bar->setGameType(type);
        bar->setDelegate(&owner);
        scene->addChild(bar, 100);
        // Clearing comes last, so whatever the set-up reported or played is dropped and each count
        // starts at zero. The assignment keeps the owner's address, so the delegate pointer given
        // to the bar stays good.
        owner = {};
        audio.clear();
    }
    std::string label(int tag) const {
        engine::Label* l = bar->getPriceLabel(tag);
        return l ? l->getString() : "<none>";
    }
    // Needs an item whose icon exists: unlike label, it has no null check.
    std::string iconFrame(int tag) const { return bar->getItemIcon(tag)->displayFrameName(); }
    std::string iconText(int tag) const {
        std::string text;
        bar->getItemIcon(tag)->displayText(text);
        return text;
    }
    // A real tap at the centre of an item's button.
    void tapItem(int tag) {
        // Half the content size is the centre in the button's own coordinates, and the conversion
        // turns it into the scene point the harness taps. The tap is sent whether or not the
        // button is visible or enabled, which lets tests show that a hidden item stays silent.
        engine::Vec2 p = bar->getItemButton(tag)->convertToWorldSpace(
            {bar->getItemButton(tag)->getContentSize().width / 2,
             bar->getItemButton(tag)->getContentSize().height / 2});
        harness.tap(p.x, p.y);
    }
    // Counts exact path matches; each comparison adds 1 or 0.
    int count(const std::string& sound) const {
        int n = 0;
        for (const std::string& e : effects())
            n += e == sound;
        return n;
    }

    TopMenuPanel* bar = nullptr;
    RecordingOwner owner;
};

constexpr const char* kBuy = "music/BUY.mp3";
constexpr const char* kBuzzer = "music/BUZZER.mp3";

// The limit is inclusive: at a price of 100, holding 100 buys and leaves 0, while holding 99 buys
// nothing and leaves 99.
TEST_F(TopMenuPanelTest, ExactMoneyBuysAndOneLessBlinksTheWarningThreeTimesInHalfASecond) {
    EXPECT_EQ(bar->getMoney(), 200);
    EXPECT_EQ(bar->getMoneyLabel()->getString(), "200");
    bar->showGubiFish(100);
    EXPECT_TRUE(bar->isGubiFishItemShowOut());
    EXPECT_EQ(label(TopMenuItemTagGuppy), "$100");

    bar->setBeginMoney(100);
    EXPECT_TRUE(owner.totals.empty()) << "the begin money is not reported";
    tapItem(TopMenuItemTagGuppy);
    EXPECT_EQ(owner.calls, std::vector<std::string>{"guppy"});
    EXPECT_EQ(bar->getMoney(), 0);
    EXPECT_EQ(bar->getMoneyLabel()->getString(), "0");
    // The single entry is the balance after the purchase, not the amount spent: 100 - 100 = 0.
    EXPECT_EQ(owner.totals, std::vector<float>{0});
    EXPECT_EQ(effects(), std::vector<std::string>{kBuy});

    bar->setBeginMoney(99);
    audio.clear();
    tapItem(TopMenuItemTagGuppy);
    EXPECT_EQ(owner.calls.size(), 1u) << "a short press tells nobody";
    EXPECT_EQ(bar->getMoney(), 99);
    // A refused press is heard as the buy sound followed by the buzzer, while a paid one gives the
    // buy sound alone. Tests that look for a refusal therefore count the buzzer.
    EXPECT_EQ(effects(), (std::vector<std::string>{kBuy, kBuzzer}));
    engine::Sprite* warning = bar->getWarningSprite();
    int appearances = 0;
    bool was = warning->isVisible();
    // Thirty frames make up the 0.5 s. Only a change from hidden to visible counts as an
    // appearance, so a warning that stays up for several frames counts once, and one already up
    // before the loop is not counted.
    for (int frame = 0; frame < 30; ++frame) {
        harness.stepFrames(1);
        appearances += warning->isVisible() && !was;
        was = warning->isVisible();
    }
    EXPECT_EQ(appearances, 3);
    EXPECT_FALSE(warning->isVisible()) << "hidden once the 0.5 s are over";
    // A further half second shows that the blinking has ended and was not just caught in a hidden
    // phase.
    harness.stepFrames(30);
    EXPECT_FALSE(warning->isVisible());
}

// The arguments are food type 1, food count level 1, a count price of 300 and a type price of 200.
// Each icon shows what the next press buys: type 1 shows the medium food, and count level 1 shows
// "2".
TEST_F(TopMenuPanelTest, FoodTypeAndFoodCountClimbToMax) {
    bar->showFoodAndUploadFoodCntItem(1, 1, 300, 200);
    bar->setBeginMoney(100000);
    EXPECT_EQ(iconFrame(TopMenuItemTagFoodType), "medium-food-1.png");
    EXPECT_EQ(iconText(TopMenuItemTagFoodCount), "2");

    tapItem(TopMenuItemTagFoodType);
    EXPECT_EQ(bar->getFoodType(), 2);
    harness.stepFrames(1);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The frame number is left open because the icon is animated.
    EXPECT_EQ(iconFrame(TopMenuItemTagFoodType).rfind("large-food-", 0), 0u);
    tapItem(TopMenuItemTagFoodType);
    EXPECT_EQ(bar->getFoodType(), 3);
    EXPECT_EQ(label(TopMenuItemTagFoodType), "MAX");
    EXPECT_FALSE(bar->getItemMenu(TopMenuItemTagFoodType)->isVisible());
    EXPECT_FALSE(bar->getItemIcon(TopMenuItemTagFoodType)->isVisible());
    EXPECT_EQ(bar->getMoney(), 100000 - 400);

    std::vector<std::string> numbers;
    // Eight presses take the level from 1 to 9 while the icon runs from 3 to 10, one ahead of the
    // level. The ninth press, after the loop, reaches level 10 and turns the label to "MAX".
    for (int press = 0; press < 8; ++press) {
        tapItem(TopMenuItemTagFoodCount);
        numbers.push_back(iconText(TopMenuItemTagFoodCount));
    }
    EXPECT_EQ(numbers, (std::vector<std::string>{"3", "4", "5", "6", "7", "8", "9", "10"}));
    EXPECT_EQ(bar->getFoodCountLevel(), 9);
    tapItem(TopMenuItemTagFoodCount);
    EXPECT_EQ(bar->getFoodCountLevel(), 10);
    EXPECT_EQ(label(TopMenuItemTagFoodCount), "MAX");
    EXPECT_FALSE(bar->getItemMenu(TopMenuItemTagFoodCount)->isVisible());
    // Two food type presses cost 400 and nine count presses 2700, which leaves 97300 - 400 =
    // 96900.
    EXPECT_EQ(bar->getMoney(), 100000 - 400 - 9 * 300);
    EXPECT_EQ(std::count(owner.calls.begin(), owner.calls.end(), "foodCount"), 9);

    // A later show keeps a "MAX" item hidden; a food type of 4 is taken as 3.
    bar->showFoodAndUploadFoodCntItem(1, 1, 300, 200);
    EXPECT_FALSE(bar->getItemMenu(TopMenuItemTagFoodType)->isVisible());
    makeBar(GameTypeAdventure);
    bar->showFoodAndUploadFoodCntItem(4, 10, 300, 200);
    EXPECT_EQ(bar->getFoodType(), 3);
    EXPECT_EQ(label(TopMenuItemTagFoodType), "MAX");
    EXPECT_EQ(label(TopMenuItemTagFoodCount), "MAX");
}

// Level n shows image n + 1, so level 0 shows Weapon-1 and level 9 shows Weapon-10. Level 10 has
// no next image, so the icon is hidden and the button disabled.
TEST_F(TopMenuPanelTest, WeaponLevelsZeroToTenShowTheirImagesAndTheLastPressCharges) {
    bar->showWeapon(1000, 0);
    bar->setBeginMoney(10000);
    EXPECT_EQ(iconFrame(TopMenuItemTagWeapon), "Weapon-1.png");
    for (int level = 1; level <= 9; ++level) {
        tapItem(TopMenuItemTagWeapon);
        EXPECT_EQ(bar->getWeaponLevel(), level);
        EXPECT_EQ(iconFrame(TopMenuItemTagWeapon), "Weapon-" + std::to_string(level + 1) + ".png");
    }
    // Nine presses at 1000 have left 1000 of the 10000, just enough for the last one. That the
    // balance then falls to 0 proves the press that reaches "MAX" is charged too.
    EXPECT_EQ(bar->getMoney(), 1000);
    tapItem(TopMenuItemTagWeapon);
    EXPECT_EQ(bar->getWeaponLevel(), 10);
    EXPECT_EQ(bar->getMoney(), 0);
    EXPECT_EQ(label(TopMenuItemTagWeapon), "MAX");
    EXPECT_FALSE(bar->getItemButton(TopMenuItemTagWeapon)->isEnabled());
    EXPECT_FALSE(bar->getItemIcon(TopMenuItemTagWeapon)->isVisible());
    EXPECT_EQ(std::count(owner.calls.begin(), owner.calls.end(), "weapon"), 10);

    // A later show neither reveals a "MAX" weapon nor changes its price or level.
    bar->showWeapon(5, 3);
    EXPECT_EQ(bar->getWeaponLevel(), 10);
    EXPECT_EQ(bar->getWeaponNeedMoney(), 1000);
    EXPECT_FALSE(bar->getItemIcon(TopMenuItemTagWeapon)->isVisible());

    // The reset is what brings a "MAX" weapon back: level 0, first image and enabled button, at
    // the price of the first show, 1000, not the 5 passed later.
    bar->resetWeaponItem();
    EXPECT_EQ(bar->getWeaponLevel(), 0);
    EXPECT_EQ(label(TopMenuItemTagWeapon), "$1000");
    EXPECT_EQ(iconFrame(TopMenuItemTagWeapon), "Weapon-1.png");
    EXPECT_TRUE(bar->getItemButton(TopMenuItemTagWeapon)->isEnabled());

    makeBar(GameTypeAdventure);
    bar->showWeapon(1000, 10);
    EXPECT_EQ(label(TopMenuItemTagWeapon), "MAX");
}

// The piece count starts at 1, and two presses at 150 raise it to 3 and use up the 300. At 3
// pieces the next press only checks that the price could be paid, then reports the whole egg and
// hides the item.
TEST_F(TopMenuPanelTest, TheEggTakesTwoPaidPiecesAndTheThirdPressCompletesItWithoutCharge) {
    bar->showEgg(150, 1);
    bar->setBeginMoney(300);
    EXPECT_EQ(iconFrame(TopMenuItemTagEgg), "egg-1.png");
    tapItem(TopMenuItemTagEgg);
    EXPECT_EQ(iconFrame(TopMenuItemTagEgg), "egg-2.png");
    tapItem(TopMenuItemTagEgg);
    EXPECT_EQ(iconFrame(TopMenuItemTagEgg), "egg-3.png");
    EXPECT_EQ(bar->getMoney(), 0);
    EXPECT_EQ(bar->getEggPieces(), 3);

    tapItem(TopMenuItemTagEgg); // the completing press needs the money
    // With 0 on hand the completing press is refused: the calls are still the two paid pieces, and
    // the buzzer sounded once.
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"eggPiece", "eggPiece"}));
    EXPECT_EQ(count(kBuzzer), 1);
    bar->setBeginMoney(150);
    tapItem(TopMenuItemTagEgg);
    EXPECT_EQ(owner.calls.back(), "eggWhole");
    EXPECT_EQ(bar->getMoney(), 150) << "completion charges nothing";
    EXPECT_FALSE(bar->isEggItemShowOut());

    // A later show leaves price and pieces as the first show made them.
    bar->showEgg(999, 1);
    EXPECT_TRUE(bar->isEggItemShowOut());
    EXPECT_EQ(bar->getEggNeedMoney(), 150);
    EXPECT_EQ(bar->getEggPieces(), 3);
    bar->resetEggItem();
    EXPECT_EQ(bar->getEggPieces(), 1);
    EXPECT_EQ(iconFrame(TopMenuItemTagEgg), "egg-1.png");
}

// A carnivore price outlives hiding: shown at 1000, hidden and shown again at 1, it still costs
// 1000. The guppy follows the latest show, from 100 to 120.
TEST_F(TopMenuPanelTest, TheFirstShowFixesAFishPriceButTheGuppyTakesEachNewPrice) {
    bar->showCarnivoreFishItem(1000);
    bar->hideCarnivoreFishItem();
    EXPECT_FALSE(bar->isCarnivoreFishItemShowOut());
    bar->showCarnivoreFishItem(1);
    EXPECT_TRUE(bar->isCarnivoreFishItemShowOut());
    EXPECT_EQ(bar->getBuyCarnivoreNeedMoney(), 1000);
    EXPECT_EQ(label(TopMenuItemTagCarnivore), "$1000");
    bar->showGubiFish(100);
    bar->showGubiFish(120);
    EXPECT_EQ(bar->getBuyGubiFishNeedMoney(), 120);
    EXPECT_EQ(label(TopMenuItemTagGuppy), "$120");

    // Any press deselects the blue drug; a short blue-drug press leaves it deselected.
    bar->showBlueDrugItem(250);
    bar->setBeginMoney(249);
    // Selected by hand first, so that the refused press at 249 against a price of 250 has
    // something to clear.
    bar->setIsBlueDrugItemSelected(true);
    tapItem(TopMenuItemTagBlueDrug);
    EXPECT_FALSE(bar->getIsBlueDrugItemSelected());
    EXPECT_EQ(count(kBuzzer), 1);
    bar->setBeginMoney(250);
    tapItem(TopMenuItemTagBlueDrug);
    // With exactly 250 the press selects the drug and tells the delegate, but the balance stays at
    // 250.
    EXPECT_TRUE(bar->getIsBlueDrugItemSelected());
    EXPECT_EQ(bar->getMoney(), 250) << "the hub charges the drug when it is placed";
    EXPECT_EQ(owner.calls, std::vector<std::string>{"blueDrug"});
}

// Level 0 with a maximum of 2 costs 100, then 200, so 1000 falls to 900 and then 700. The second
// purchase reaches the maximum, and the label reads "MAX" instead of $400.
TEST_F(TopMenuPanelTest, TheTimeTrialEggDoublesItsPriceFromOneHundredUpToItsMaximum) {
    bar->setGameType(GameTypeTimeTrial);
    bar->showTimeTrialEgg(0, 2);
    bar->setBeginMoney(1000);
    EXPECT_EQ(label(TopMenuItemTagEgg), "$100");
    EXPECT_TRUE(bar->isTimeTrialEggItemShowOut());
    tapItem(TopMenuItemTagEgg);
    EXPECT_EQ(bar->getMoney(), 900);
    EXPECT_EQ(label(TopMenuItemTagEgg), "$200");
    tapItem(TopMenuItemTagEgg);
    EXPECT_EQ(bar->getMoney(), 700);
    EXPECT_EQ(label(TopMenuItemTagEgg), "MAX");
    EXPECT_FALSE(bar->getItemMenu(TopMenuItemTagEgg)->isVisible());
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"timeTrialEgg", "timeTrialEgg"}));

    struct Case {
        int level, price;
    };
    // The price is 100 doubled once per level: level 19 gives 100 * 524288 = 52428800. Levels -1
    // and 20 fall back to 100. The first entry names Case so that the list's type can be deduced;
    // the others need only braces.
    for (Case c : {Case{0, 100}, {1, 200}, {2, 400}, {19, 52428800}, {20, 100}, {-1, 100}}) {
        makeBar(GameTypeTimeTrial);
        bar->showTimeTrialEgg(c.level, 30);
        EXPECT_EQ(bar->getTimeTrialUpdateEggNeedMoney(), c.price) << "level " << c.level;
    }
}

// The tank is chosen in GameData before the bar is made. The recording delegate only notes the egg
// press, so the test calls the price reset itself.
TEST_F(TopMenuPanelTest, ChallengePricesRiseFromTheirLabelsFlashAndGoBackToBeginOnAnEggPiece) {
    GameData::getInstance()->setChallengeModeWhichPlayingTankConfig("TANK4");
    makeBar(GameTypeChallenge);
    bar->setBeginMoney(100000);
    bar->showGubiFish(100);
    bar->showFoodAndUploadFoodCntItem(3, 1, 300, 200); // food type already "MAX"
    bar->showUltravoreFishItem(10000);
    bar->showWeapon(1000, 0);
    bar->showEgg(500, 1);
    // The begin prices of the ultravore and the weapon are set apart from their shown prices; the
    // reset at the end is checked against these same figures.
    bar->setBuyUltravoreFishTheBeginNeedMoney(10000);
    bar->setUpdateWeaponTheBeginNeedMoney(1000);
    EXPECT_EQ(bar->getPriceLabel(TopMenuItemTagGuppy)->getTextColor(), (engine::Color4B{250, 155, 110, 255}));

    // One rise adds 1 to the guppy's 100, 3 to the food count's 300, 100 to the ultravore's 10000,
    // 50 to the weapon's 1000 and 250 to the egg's 500. An item at "MAX" keeps its label.
    bar->increaseAllVisibleItemsPrice();
    EXPECT_EQ(label(TopMenuItemTagGuppy), "$101");
    EXPECT_EQ(bar->getBuyGubiFishNeedMoney(), 101);
    EXPECT_EQ(label(TopMenuItemTagFoodType), "MAX");
    EXPECT_EQ(label(TopMenuItemTagFoodCount), "$303");
    EXPECT_EQ(label(TopMenuItemTagUltravore), "$10100");
    EXPECT_EQ(bar->getBuyGuppyCruncherNeedMoney(), 0) << "the ultravore raises its own price";
    EXPECT_EQ(label(TopMenuItemTagWeapon), "$1050");
    EXPECT_EQ(label(TopMenuItemTagEgg), "$750");
    EXPECT_EQ(bar->getPriceLabel(TopMenuItemTagGuppy)->getTextColor(), (engine::Color4B{239, 90, 19, 255}));
    // The rise changes the label colour for 0.2 s; the extra frame steps past the end of that time
    // before the normal colour is expected again.
    harness.stepFrames(framesFor(0.2) + 1);
    EXPECT_EQ(bar->getPriceLabel(TopMenuItemTagGuppy)->getTextColor(), (engine::Color4B{250, 155, 110, 255}));

    // The price follows the label, and a hidden item does not rise.
    bar->getPriceLabel(TopMenuItemTagGuppy)->setString("$110");
    bar->hideUltravoreFishItem();
    bar->increaseAllVisibleItemsPrice();
    // The label was set to $110 by hand while the stored price was 101. The result of 111 shows
    // that the rise starts from the label's text and then updates the stored price.
    EXPECT_EQ(bar->getBuyGubiFishNeedMoney(), 111);
    EXPECT_EQ(label(TopMenuItemTagUltravore), "$10100");

    tapItem(TopMenuItemTagEgg);
    ASSERT_EQ(owner.calls, std::vector<std::string>{"eggPiece"});
    // The egg rose twice by 250, from 500 to 750 to 1000, so its step stays the same and does not
    // compound.
    EXPECT_EQ(bar->getMoney(), 100000 - 1000) << "the egg charges its risen price";
    bar->resetAllItemsPriceExceptEggItem();
    const engine::Color4B green{150, 211, 161, 255};
    EXPECT_EQ(label(TopMenuItemTagGuppy), "$100");
    EXPECT_EQ(bar->getBuyGubiFishNeedMoney(), 100);
    EXPECT_EQ(label(TopMenuItemTagFoodCount), "$300");
    EXPECT_EQ(label(TopMenuItemTagUltravore), "$10000");
    EXPECT_EQ(label(TopMenuItemTagWeapon), "$1000");
    EXPECT_EQ(label(TopMenuItemTagFoodType), "MAX");
    EXPECT_EQ(label(TopMenuItemTagEgg), "$1000") << "the egg keeps its price";
    EXPECT_EQ(bar->getPriceLabel(TopMenuItemTagGuppy)->getTextColor(), green);
}

// Sections are split by "@" and fields by "|". Here the food section gives type 2 and count level
// 4, the weapon section price 1000 and level 3, and the egg section 2 pieces at 5000.
TEST_F(TopMenuPanelTest, APlayRecordRestoresItsItemsWithFixedFishPricesAndSkipsNull) {
    auto record = records::TopMenuRecord::read("1@1|2|4@null|0|0@1|750@1|1000|3@1|2|5000");
    ASSERT_TRUE(record.has_value());
    bar->restoreFromRecord(*record, false, false, 0);
    EXPECT_TRUE(bar->isGubiFishItemShowOut());
    EXPECT_EQ(bar->getBuyGubiFishNeedMoney(), 100);
    EXPECT_EQ(bar->getFoodType(), 2);
    // Count level 4 reads "5", since the icon shows the next count.
    EXPECT_EQ(iconText(TopMenuItemTagFoodCount), "5");
    EXPECT_FALSE(bar->isCarnivoreFishItemShowOut() || bar->isBlueDrugItemShowOut() ||
                 bar->isGuppyCruncherShouOut());
    EXPECT_TRUE(bar->isStarCatcherItemShowOut()) << "the older two-field form";
    EXPECT_EQ(bar->getBuyStarCatcherNeedMoney(), 750);
    EXPECT_EQ(bar->getWeaponLevel(), 3);
    EXPECT_EQ(iconFrame(TopMenuItemTagWeapon), "Weapon-4.png");
    EXPECT_EQ(bar->getEggPieces(), 2);
    EXPECT_EQ(label(TopMenuItemTagEgg), "$5000");
    // Writing the bar back must give an equal record, so restoring and saving lose nothing.
    EXPECT_EQ(bar->makeRecord(false), *record);

    makeBar(GameTypeAdventure);
    bar->restoreFromRecord(
        *records::TopMenuRecord::read("1@0|1|1@carnivoreFish|1|1000@null|0|0@0|0|0@0|1|150"), true, false, 0);
    // With the first flag true the leading "1" shows the breeder at 200 in place of the guppy. The
    // food, weapon and egg sections begin with 0 and stay hidden.
    EXPECT_TRUE(bar->isBreederFishItemShowOut());
    EXPECT_FALSE(bar->isGubiFishItemShowOut());
    EXPECT_EQ(bar->getBuyBreederFishNeedMoney(), 200);
    EXPECT_TRUE(bar->isCarnivoreFishItemShowOut());
    EXPECT_FALSE(bar->isEggItemShowOut() || bar->isWeaponItemShowOut() || bar->isUpdateFoodItemShowOut());
}

TEST_F(TopMenuPanelTest, PauseStopsTheBarsChildrenAndResetAllPutsTheMoneyBack) {
    bar->showGubiFish(100);
    engine::Node* icon = bar->getItemIcon(TopMenuItemTagGuppy);
    bar->myPause();
    // A copy of the name, taken before time moves on, so it can be compared with the icon's later
    // frame.
    std::string frame = icon->displayFrameName();
    harness.stepSeconds(1);
    EXPECT_EQ(icon->displayFrameName(), frame);
    EXPECT_TRUE(bar->isPaused());
    bar->myResume();
    // Nine frames are enough for the running icon to change, so the unchanged frame after a whole
    // paused second is due to the pause.
    harness.stepFrames(9);
    EXPECT_NE(icon->displayFrameName(), frame);

    bar->setBeginMoney(5000);
    bar->resetAllItems();
    EXPECT_EQ(bar->getMoney(), 200);
    EXPECT_EQ(bar->getMoneyLabel()->getString(), "200");
    // The reset writes the 200 to the shared game data as well as to the bar and its label.
    EXPECT_EQ(GameData::getInstance()->getMoney(GameTypeAdventure), 200);
    bar->hideAllItems();
    EXPECT_FALSE(bar->isGubiFishItemShowOut());

    // The menu button is tapped at a fixed point, as it is not reached through an item tag. It
    // still answers after all items are hidden, and falls silent only once the menus are disabled.
    harness.tap(730, 450 - 18);
    EXPECT_EQ(owner.calls, std::vector<std::string>{"menu"});
    bar->disableAllMenu();
    EXPECT_FALSE(bar->getItemButton(TopMenuItemTagGuppy)->isEnabled());
    harness.tap(730, 450 - 18);
    EXPECT_EQ(owner.calls.size(), 1u);
}

} // namespace

namespace {

TEST_F(TopMenuPanelTest, TheBossEggTakesNoMoneyAndHidesItsTipAndAChallengeRecordKeepsItsBeginPrices) {
    // With no money at all, a press that goes through without a buzzer shows that this egg is
    // free; it has no price label either.
    bar->setBeginMoney(0);
    bar->showAdventureModuleBossTankEgg();
    ASSERT_NE(bar->getBossEggTip(), nullptr);
    EXPECT_EQ(bar->getBossEggTip()->displayFrameName(), "images/click-here-to-end-level-en.png");
    EXPECT_EQ(iconFrame(TopMenuItemTagBossTankEgg), "egg-3.png");
    EXPECT_EQ(bar->getPriceLabel(TopMenuItemTagBossTankEgg), nullptr);
    tapItem(TopMenuItemTagBossTankEgg);
    EXPECT_EQ(owner.calls, std::vector<std::string>{"bossEgg"});
    EXPECT_EQ(count(kBuzzer), 0);
    EXPECT_FALSE(bar->getBossEggTip()->isVisible());
    // Gone with the press, so the tank's end is asked for once; shown again later, it answers again.
    EXPECT_FALSE(bar->isAdventureModuleBossTankEggShowout());
    // The tap lands where the hidden egg was, and the call count must stay at 1.
    tapItem(TopMenuItemTagBossTankEgg);
    EXPECT_EQ(owner.calls.size(), 1u);
    bar->showAdventureModuleBossTankEgg();
    EXPECT_TRUE(bar->isAdventureModuleBossTankEggShowout());
    EXPECT_TRUE(bar->getBossEggTip()->isVisible());
    tapItem(TopMenuItemTagBossTankEgg);
    EXPECT_EQ(owner.calls.size(), 2u);

    makeBar(GameTypeChallenge);
    // Here the fish and weapon sections carry both a current and a begin price: the guppy cruncher
    // 790 and 750, the weapon 1100 and 1000 around its level 2. The food section ends with the
    // count price, 330, and then the type price, 220.
    auto record =
        records::ChallengeTopMenuRecord::read("0|130@1|2|3|330|220@GuppyCruncherFish|1|790|750@"
                                              "BeetleMuncherFish|1|2100|2000@1|1100|2|1000@1|2|800");
    ASSERT_TRUE(record.has_value());
    bar->restoreFromChallengeRecord(*record);
    EXPECT_EQ(label(TopMenuItemTagGuppy), "$130");
    EXPECT_EQ(label(TopMenuItemTagFoodType), "$220");
    EXPECT_EQ(label(TopMenuItemTagFoodCount), "$330");
    EXPECT_EQ(label(TopMenuItemTagGuppyCruncher), "$790");
    EXPECT_EQ(label(TopMenuItemTagWeapon), "$1100");
    EXPECT_EQ(bar->getWeaponLevel(), 2);
    EXPECT_EQ(bar->makeChallengeRecord(), *record);
    // Items go back to the begin prices from the record, as from 790 to 750. The guppy and food
    // type return to 100 and 200, which the record does not hold, and the egg stays at 800.
    bar->resetAllItemsPriceExceptEggItem();
    EXPECT_EQ(label(TopMenuItemTagGuppy), "$100");
    EXPECT_EQ(label(TopMenuItemTagGuppyCruncher), "$750");
    EXPECT_EQ(label(TopMenuItemTagBeetleMuncher), "$2000");
    EXPECT_EQ(label(TopMenuItemTagWeapon), "$1000");
    EXPECT_EQ(label(TopMenuItemTagFoodType), "$200");
    EXPECT_EQ(label(TopMenuItemTagEgg), "$800");

    makeBar(GameTypeChallenge);
    EXPECT_FALSE(records::ChallengeTopMenuRecord::read("0|100@1|1|1|300|200").has_value())
        << "fewer than six sections show nothing";
}

} // namespace

namespace {

// Feeds 200 random texts to the record readers and uses whatever bar results. A text that does not
// parse is skipped, and the bar is then exercised as it was made.
TEST_F(TopMenuPanelTest, ArbitrarySavedRecordsRestoreWithoutHarmAndEveryLabelReadsAPriceOrMax) {
    const std::string pieces[] = {"0",
                                  "1",
                                  "-1",
                                  "2",
                                  "3",
                                  "9",
                                  "10",
                                  "11",
                                  "x",
                                  "",
                                  "|",
                                  "@",
                                  "null",
                                  "carnivoreFish",
                                  "blue-drug",
                                  "GuppyCruncherFish",
                                  "StarcatcherFish",
                                  "BeetleMuncherFish",
                                  "Ultravorefish",
                                  "2147483647",
                                  "-2147483648"};
    // The fixed seed makes the sequence of draws repeatable, and a failure prints its text as
    // well.
    engine::Random::instance().seed(7);
    auto pick = [&] { return pieces[engine::Random::instance().uniform(uint32_t(std::size(pieces)))]; };
    for (int round = 0; round < 200; ++round) {
        std::string text;
        // Zero pieces is possible, so the empty text is tried too. Each piece is followed by a
        // separator, so any other text ends in one.
        int n = int(engine::Random::instance().uniform(30));
        for (int i = 0; i < n; ++i)
            text += pick() + (engine::Random::instance().next() & 1 ? "|" : "@");
        GameType type = GameType(round % 3);
        makeBar(type);
        if (type == GameTypeChallenge) {
            if (auto r = records::ChallengeTopMenuRecord::read(text))
                bar->restoreFromChallengeRecord(*r);
        } else if (auto r = records::TopMenuRecord::read(text)) {
            // The divisors 3, 4, 5 and 7 share no factor, so the flags and the number keep meeting
            // the game types in new combinations.
            bar->restoreFromRecord(*r, round % 4 == 0, round % 5 == 0, round % 7);
        }
        bar->setBeginMoney(1000000);
        // Walks the item tags as consecutive numbers from guppy to ultravore, so the order of that
        // enumeration matters here. Tags without a price label are still pressed.
        for (int tag = TopMenuItemTagGuppy; tag <= TopMenuItemTagUltravore; ++tag) {
            if (engine::Label* l = bar->getPriceLabel(tag)) {
                const std::string& s = l->getString();
                // A price needs at least one character after the "$". Only the egg's label may be
                // empty.
                EXPECT_TRUE(s == "MAX" || (s.size() > 1 && s[0] == '$') ||
                            (tag == TopMenuItemTagEgg && s.empty()))
                    << text << " tag " << tag << " reads " << s;
            }
            // Pressed by tag rather than by a tap, so hidden items are tried as well.
            bar->pressItemWithTag(tag);
        }
        // Raising and resetting prices must also cope with whatever the record and the presses
        // left behind, in all game types and not just the challenge.
        bar->increaseAllVisibleItemsPrice();
        bar->resetAllItemsPriceExceptEggItem();
        harness.stepFrames(1);
    }
}

} // namespace
