/*
 * Exercises the virtual tank store by opening it against prepared save data and reading back what
 * its eight slots show. Most store tests follow one path: write a day record or ownership flags
 * into the save data, open the store, then compare prices, sold marks, types and the record the
 * store wrote back. Each opening saves its shelf, so the next opening in the same test starts from
 * that state unless the test overwrites it. The later tests leave the store aside and apply the
 * fish looks to bare sprites in the harness scene, where stepping frames drives swimming and hue
 * changes.
 */
#include "StoreTestSupport.h"

#include "game/creatures/fish/CarnivoreFish.h"
#include "game/creatures/fish/GubiFish.h"
#include "game/creatures/fish/UltravoreFish.h"
#include "game/foundation/LumoCommonTool.h"
#include "game/foundation/SpriteWithHue.h"
#include "game/sandbox/VTStoreLooks.h"
#include "game/sandbox/VTStoreOffers.h"

#include "engine/actions/ActionInterval.h"
#include "engine/platform/Random.h"

#include <array>

using namespace storerecord;
using storetest::StoreTest;

namespace {

// The slot values also serve as indexes into the price and part arrays, so they have to run from 0
// to kSlotCount - 1. A slot added to the enum but not listed here would leave a zero entry at the
// end, and the loops would visit slot 0 twice instead of the new one.
constexpr std::array<Slot, kSlotCount> kAll = {SlotA, SlotB, SlotC,       SlotD,
                                               SlotE, SlotF, SlotUpgrade, SlotBackdrop};

// What a store shows, slot by slot, to compare two openings.
struct Shelf {
    // Kept as displayed text, so a slot that turned sold also counts as a difference.
    std::array<std::string, kSlotCount> prices;
    int gubiColor, carnivoreColor, kindE, upgradeType, backdropType, backdrop;
    SlotFItemStruct itemF, upgradeItem, backdropItem;
    // The defaulted comparison takes in each member, new ones included, but shelfOf has to fill a
    // new member as well. Otherwise it stays zero on both sides and compares equal.
    bool operator==(const Shelf&) const = default;
};
Shelf shelfOf(VirtualTankStoreLayer* store) {
    // Value initialisation zeroes the plain ints, so no comparison reads an indeterminate value.
    Shelf s{};
    for (Slot slot : kAll)
        s.prices[slot] = store->slot(slot).price->getString();
    s.gubiColor = store->getGubiColor();
    s.carnivoreColor = store->getCarnivoreColor();
    s.kindE = store->getKindE();
    s.upgradeType = store->getUpgradeType();
    s.backdropType = store->getBackdropType();
    s.backdrop = store->getBackdrop();
    s.itemF = store->getItemF();
    s.upgradeItem = store->getUpgradeItem();
    s.backdropItem = store->getBackdropItem();
    return s;
}

// A record of today with every slot sold but `unsold`, whose part is `part`.
std::string recordWith(Slot unsold, const std::string& part) {
    VTStoreRecord r;
    // Has to equal the day the store takes as today, or the opening redraws the shelf instead of
    // restoring it.
    r.date = "2026-12-31";
    // Fields are split by @ and the first is the sold mark. After it, C carries the guppy colour
    // (4), D the carnivore colour (5) and E the kind (6), while the third field of the backdrop
    // part is the backdrop (3). The field count matters: F has eight, the upgrade nine and the
    // backdrop ten, counting the empty one after the last @.
    r.parts = {"1", "1", "1@4", "1@5", "1@6", "1@0@2@0@0@4@0@0", "1@1@0@0@0@0@@0@", "1@0@3@0@0@0@0@@0@"};
    r.parts[unsold] = part;
    return r.write();
}

TEST_F(StoreTest, AFirstOpeningDrawsTheShelfClearsTheWelcomeAndSavesTheDay) {
    // Checked before opening, because the opening itself clears this flag and the later check
    // would prove nothing if it had started out false.
    ASSERT_TRUE(data->getIsNeedShowVitrualTankGuide());
    VirtualTankStoreLayer* store = open();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->gameClassName(), "VirtualTankStoreLayer");
    EXPECT_FALSE(data->getIsNeedShowVitrualTankGuide());
    EXPECT_EQ(recorder.getMusicPath(), "res/music/menubg.mp3");
    EXPECT_EQ(store->getDayIndex(), 0);
    EXPECT_EQ(data->getFirstTimeShowVTStoreDateString(), "2026-12-31");
    EXPECT_EQ(price(store, SlotA), "25");
    EXPECT_EQ(price(store, SlotB), "100");
    EXPECT_EQ(price(store, SlotUpgrade), "20000");
    EXPECT_EQ(price(store, SlotBackdrop), "15000");
    EXPECT_EQ(price(store, SlotF), "30000"); // day 0: Musical Genius
    // The colour is drawn at random, so the expected price follows from it: colour 30, the rainbow
    // guppy, costs 2500 and the others 500. Slot D works the same way with carnivore colour 12.
    EXPECT_EQ(price(store, SlotC), store->getGubiColor() == 30 ? "2500" : "500");
    EXPECT_EQ(price(store, SlotD), store->getCarnivoreColor() == 12 ? "5000" : "1000");
    EXPECT_EQ(price(store, SlotE), std::to_string(storeoffers::slotEIntroPrice(store->getKindE()).price));
    EXPECT_EQ(store->getUpgradeType(), UpgradeSlotBubbulator);
    EXPECT_EQ(store->getBackdropType(), BackdropSlotBackdrop);
    EXPECT_NE(store->getBackdrop(), 0);
    // Buying stays disabled until a slot is selected.
    EXPECT_FALSE(store->getBuyItem()->isEnabled());
    EXPECT_EQ(store->getShellLabel()->getString(), std::to_string(data->getTotalShelles()));
    // The saved text has to match what the store would write for the shelf on show, or the next
    // opening would restore something else.
    EXPECT_EQ(data->getVirtualTankStoreConfig(), store->storeRecordText());
    EXPECT_EQ(store->getCapacity(), 10);
    for (Slot s : kAll) {
        EXPECT_TRUE(store->slot(s).offer->isVisible()) << s;
        EXPECT_TRUE(store->slot(s).menu->isEnabled()) << s;
    }
    // Capacity is compared across two openings: 10 without the Bubbulator, 20 once it is marked as
    // bought.
    data->saveIsBoughtTheBubbulator(true);
    EXPECT_EQ(open()->getCapacity(), 20);
}

TEST_F(StoreTest, TheSameDayShowsTheSameShelfAndAnyOtherDayRedrawsIt) {
    const Shelf first = shelfOf(open());
    const std::string saved = data->getVirtualTankStoreConfig();
    for (int i = 0; i < 3; ++i) {
        // A different seed for each opening means a redraw would very likely change the shelf, so
        // equality shows that the offers came from the record and not from repeated random
        // numbers.
        engine::Random::instance().seed(100 + i);
        VirtualTankStoreLayer* again = open();
        EXPECT_EQ(shelfOf(again), first);
        EXPECT_EQ(data->getVirtualTankStoreConfig(), saved);
    }
    struct Case {
        int year, month, day;
    };
    // One day after and one day before the first opening. Both expect day index 1, so the distance
    // in days counts without its sign, and a clock set back also leads to a redraw.
    for (const Case& c : {Case{2027, 1, 1}, Case{2026, 12, 30}}) {
        today(c.year, c.month, c.day);
        // The previous pass replaced the record with one for its own day, so the record of
        // 2026-12-31 is put back and both cases start alike.
        data->saveVirtualTankStoreConfig(saved);
        VirtualTankStoreLayer* other = open();
        EXPECT_EQ(other->getDayIndex(), 1) << c.day;
        // Slot F follows the day index, not the random draw: index 0 gave the 30000 offer, index 1
        // gives this one at 25000.
        EXPECT_EQ(other->getItemF().properties, std::vector<int>{FishSpecialPropertyExoticDiet});
        EXPECT_EQ(price(other, SlotF), "25000");
        // The redrawn shelf is saved under the new date, so a further opening on that day would
        // restore it.
        EXPECT_EQ(VTStoreRecord::read(data->getVirtualTankStoreConfig())->date,
                  LumoCommonTool::getCurrentTime());
    }
}

TEST_F(StoreTest, SavedSoldMarksComeBackAsTheSoldLook) {
    // The part passed for slot A is itself a sold mark, so here the helper yields a record with no
    // unsold slot.
    data->saveVirtualTankStoreConfig(recordWith(SlotA, "1"));
    data->setVirtualTankStoreUpgradeSlotCurrentItemType(UpgradeSlotAlienAttractor);
    VirtualTankStoreLayer* store = open();
    for (Slot s : kAll) {
        EXPECT_TRUE(store->isSold(s)) << s;
        EXPECT_FALSE(store->slot(s).menu->isEnabled()) << s;
        EXPECT_FALSE(store->slot(s).shell->isVisible()) << s;
        EXPECT_EQ(price(store, s), text("sold")) << s;
        EXPECT_EQ(store->slot(s).price->getTextColor(), (engine::Color4B{165, 165, 165, 255}));
    }
    // A sold slot still restores its details: 4, 6 and 3 come from the parts 1@4, 1@6 and 1@0@3 in
    // recordWith.
    EXPECT_EQ(store->getGubiColor(), 4);
    EXPECT_EQ(store->getKindE(), 6);
    EXPECT_EQ(store->getBackdrop(), 3);
    // What was restored is written back as it was.
    EXPECT_EQ(data->getVirtualTankStoreConfig(), recordWith(SlotA, "1"));
}

TEST_F(StoreTest, APartThatDoesNotReadLeavesItsSlotsDrawnOfferUnsold) {
    data->setVirtualTankStoreUpgradeSlotCurrentItemType(UpgradeSlotLargeFoodUpgrade);
    // With 0, 2 and 4 owned, a fresh backdrop offer can be 1 or 3, which is why the check below
    // accepts either.
    data->setVirtuakTankHaveBoughtBackdropTypesConfigString("0|2|4");
    struct Case {
        Slot slot;
        std::string part;
    };
    // The cases down to the nine-field backdrop have the wrong number of fields for their slot,
    // for example one or three for C, which takes two. The last three have the full count and are
    // turned down for what they offer: backdrop 2, for one, is in the owned list set above.
    const Case cases[] = {
        {SlotC, "1"},
        {SlotC, "1@3@0"},
        {SlotD, ""},
        {SlotE, "1@4@4"},
        {SlotF, "1@0@2@0@0@4@0"},           // seven fields
        {SlotF, "1@0@2@0@0@4@0@0@9"},       // nine
        {SlotUpgrade, "1@0@0@0@0@0@@0"},    // eight
        {SlotBackdrop, "1@0@3@0@0@0@0@@0"}, // nine
        // Would sell again what is owned or bought: a fresh offer of the saved type.
        {SlotUpgrade, "0@0@0@0@0@0@@0@"},
        {SlotBackdrop, "0@0@2@0@0@0@0@@0@"},
        {SlotBackdrop, "0@0@5@0@0@0@0@@0@"},
    };
    for (const Case& c : cases) {
        data->saveVirtualTankStoreConfig(recordWith(c.slot, c.part));
        VirtualTankStoreLayer* store = open();
        // Exactly one slot may be unsold. This shows that a bad part does not spoil its
        // neighbours, and that a leading 1 in a part that fails to read is not taken as a sold
        // mark.
        for (Slot s : kAll)
            EXPECT_EQ(store->isSold(s), s != c.slot) << c.slot << " \"" << c.part << "\" slot " << s;
        EXPECT_NE(price(store, c.slot), text("sold"));
        if (c.slot == SlotUpgrade) {
            EXPECT_EQ(store->getUpgradeType(), UpgradeSlotLargeFoodUpgrade) << c.part;
            EXPECT_EQ(price(store, SlotUpgrade), "20000");
        }
        if (c.slot == SlotBackdrop) {
            EXPECT_EQ(store->getBackdropType(), BackdropSlotBackdrop) << c.part;
            EXPECT_TRUE(store->getBackdrop() == 1 || store->getBackdrop() == 3) << store->getBackdrop();
            EXPECT_EQ(price(store, SlotBackdrop), "15000");
        }
    }
}

TEST_F(StoreTest, TheUpgradeAndBackdropSlotsFollowTheirLastingTypes) {
    // Cookie's saved part is passed over: Cookie shows, unsold, at every opening.
    data->setVirtualTankStoreUpgradeSlotCurrentItemType(UpgradeSlotCookieFish);
    // This record marks the upgrade slot as sold, so the unsold Cookie below can't have come from
    // it.
    data->saveVirtualTankStoreConfig(recordWith(SlotA, "1"));
    VirtualTankStoreLayer* store = open();
    EXPECT_FALSE(store->isSold(SlotUpgrade));
    EXPECT_EQ(store->getUpgradeType(), UpgradeSlotCookieFish);
    EXPECT_EQ(price(store, SlotUpgrade), "50000");

    // Type 4 and every backdrop owned: both slots offer random fish.
    data->setVirtualTankStoreUpgradeSlotCurrentItemType(UpgradeSlotRandomFish);
    data->setVirtuakTankHaveBoughtBackdropTypesConfigString("0|1|2|3|4");
    data->saveVirtualTankStoreConfig("");
    // The offers are random, so twenty seeds check the link between offer, price and introduction
    // over a range of draws.
    for (int i = 0; i < 20; ++i) {
        engine::Random::instance().seed(7 + i);
        // Each opening saves its offers, so the record is overwritten before the next one.
        // Otherwise the later seeds would meet the offers of the first pass again.
        data->saveVirtualTankStoreConfig("");
        store = open();
        EXPECT_EQ(store->getUpgradeType(), UpgradeSlotRandomFish);
        EXPECT_EQ(store->getBackdropType(), BackdropSlotRandomFish);
        EXPECT_EQ(price(store, SlotUpgrade),
                  std::to_string(storeoffers::randomOfferIntroPrice(store->getUpgradeItem()).price));
        EXPECT_EQ(price(store, SlotBackdrop),
                  std::to_string(storeoffers::randomOfferIntroPrice(store->getBackdropItem()).price));
        // An item equal to a default one would mean that nothing had been drawn.
        EXPECT_NE(store->getBackdropItem(), SlotFItemStruct{});
        press(store, SlotBackdrop);
        // The border belongs to a real backdrop. While this slot offers a fish, selecting it
        // leaves the border hidden.
        EXPECT_FALSE(store->getBackdropBorder()->isVisible());
        EXPECT_EQ(store->getIntroLabel()->getString(),
                  text(storeoffers::randomOfferIntroPrice(store->getBackdropItem()).introKey.c_str()));
    }
    // The random offers are kept with the day.
    const SlotFItemStruct upgradeOffer = store->getUpgradeItem();
    EXPECT_EQ(open()->getUpgradeItem(), upgradeOffer);
}

TEST_F(StoreTest, SelectingASlotShowsItsIntroductionAndATouchElsewhereOnlyHidesIt) {
    VirtualTankStoreLayer* store = open();
    press(store, SlotA);
    ASSERT_EQ(store->getSelectedItem(), store->slot(SlotA).frame);
    EXPECT_TRUE(store->slot(SlotA).frame->isSelected());
    EXPECT_TRUE(store->getBuyItem()->isEnabled());
    ASSERT_NE(store->getIntroBox(), nullptr);
    EXPECT_TRUE(store->getIntroBox()->isVisible());
    EXPECT_EQ(store->getIntroLabel()->getString(), text("NormalGubiFishAtSlotAInVirtualTankStoreIntroduce"));
    // Taken after the first press, so the later comparison counts just the clicks of the second
    // one.
    const size_t clicks = effectCount("music/buttonclick.mp3");

    // The same slot again stays selected and pops the box in again.
    harness.stepSeconds(1);
    press(store, SlotA);
    EXPECT_TRUE(store->slot(SlotA).frame->isSelected());
    EXPECT_EQ(store->getSelectedItem(), store->slot(SlotA).frame);
    EXPECT_LT(store->getIntroBox()->getScaleX(), 0.01f);
    EXPECT_GT(effectCount("music/buttonclick.mp3"), clicks);

    // The backdrop slot shows its border; another slot hides it and takes the selection.
    press(store, SlotBackdrop);
    EXPECT_FALSE(store->slot(SlotA).frame->isSelected());
    EXPECT_TRUE(store->getBackdropBorder()->isVisible());
    EXPECT_EQ(store->getIntroLabel()->getString(), text("backdropIntroduceString"));
    press(store, SlotD);
    EXPECT_FALSE(store->getBackdropBorder()->isVisible());
    EXPECT_FALSE(store->slot(SlotBackdrop).frame->isSelected());
    EXPECT_TRUE(store->slot(SlotD).frame->isSelected());
    EXPECT_EQ(store->slot(SlotD).frame->getTag(), SlotD);

    // A touch on nothing hides the box and keeps the selection.
    harness.tap(250, 250);
    harness.stepFrames(1);
    EXPECT_FALSE(store->getIntroBox()->isVisible());
    EXPECT_EQ(store->getSelectedItem(), store->slot(SlotD).frame);
    EXPECT_TRUE(store->getBuyItem()->isEnabled());
}

TEST_F(StoreTest, ASoldSlotIgnoresTaps) {
    // Slot C alone is for sale, with colour 2, so the same store supplies both the sold slot that
    // ignores a tap and an open one that answers.
    data->saveVirtualTankStoreConfig(recordWith(SlotC, "0@2"));
    VirtualTankStoreLayer* store = open();
    tapOn(store->slot(SlotA).frame);
    EXPECT_EQ(store->getSelectedItem(), nullptr);
    EXPECT_FALSE(store->getBuyItem()->isEnabled());
    tapOn(store->slot(SlotC).frame); // the unsold one answers a tap
    EXPECT_EQ(store->getSelectedItem(), store->slot(SlotC).frame);
}

TEST_F(StoreTest, TheBoughtFishCountSkipsFedFishAndBrokenRecords) {
    // Builds one saved guppy. Category 0 marks a fed-in guppy and is left out of the count, while
    // 1, 3 and 4 count as bought. The shown flag makes no difference to the count.
    auto guppy = [](int category, bool shown) {
        sandbox::FishPurchase p;
        p.category = FishCategory(category);
        records::VTGuppyRecord r = sandbox::purchasedGuppyRecord(p, FishGeneralTypeGubi);
        r.common.isShown = shown;
        return r.write();
    };
    sandbox::FishPurchase plain;
    const std::string carnivore =
        sandbox::purchasedSpecialFishRecord(plain, FishGeneralTypeCarnivore).write();
    const std::string cruncher = sandbox::purchasedGuppyCruncherRecord(plain).write();
    const std::string star = sandbox::purchasedStarCatcherRecord(plain).write();
    struct Case {
        std::string guppies, special, crunchers, stars;
        int count;
    };
    // Fish in one list are joined by @ and the fields of a fish by |. The last case adds one
    // guppy, two carnivores and one star catcher to 4, and the empty entry after the trailing @
    // counts for nothing.
    const Case cases[] = {
        {"", "", "", "", 0},
        {guppy(1, true), carnivore, cruncher, star, 4},
        {guppy(3, false) + "@" + guppy(4, true), "", "", "", 2}, // one kept out of the tank
        {guppy(0, true) + "@" + guppy(1, true), "", "", "", 1},  // a fed-in guppy
        {"1|1|0|short", "1|1|x", "", "", 0},                     // too few fields
        {guppy(1, true) + "@", carnivore + "@" + carnivore, "", star, 4},
    };
    for (const Case& c : cases) {
        data->saveVirtualTankGubiFishesData(c.guppies);
        data->saveVirtualTankSpecialFishesConfigData(c.special);
        data->saveVirtualTankGuppyCruncherFishesConfigData(c.crunchers);
        data->saveVirtualTankStarCatcherFishesConfigData(c.stars);
        // The count is static and reads the save data directly, so no store needs to be open.
        EXPECT_EQ(VirtualTankStoreLayer::getTotalBoughtFishesCount(), c.count) << c.guppies;
    }
}

TEST_F(StoreTest, OffersStandByTheirKindAndSwimTheirLook) {
    struct Case {
        std::string partE;
        float dx;
    };
    // The offer is shifted sideways from its slot's menu by an amount that depends on the kind:
    // kind 6 by 35, kind 9 by 15, kind 2 not at all.
    for (const Case& c : {Case{"0@6", 35}, Case{"0@9", 15}, Case{"0@2", 0}}) {
        data->saveVirtualTankStoreConfig(recordWith(SlotE, c.partE));
        VirtualTankStoreLayer* store = open();
        EXPECT_FLOAT_EQ(store->slot(SlotE).offer->getPositionX(),
                        store->slot(SlotE).menu->getPositionX() + c.dx);
    }
    VirtualTankStoreLayer* store = open();
    // Slot D is marked sold in this record, and its offer still keeps the shift of 10.
    EXPECT_FLOAT_EQ(store->slot(SlotD).offer->getPositionX(), store->slot(SlotD).menu->getPositionX() + 10);

    // A plain breeder in slot E swims forward and back; a ball fish forward only.
    for (int kind : {5, 10}) {
        data->saveVirtualTankStoreConfig(recordWith(SlotE, "0@" + std::to_string(kind)));
        store = open();
        // The cast gives null both when no action has this tag and when the action does not repeat
        // for ever, so the assertion has to come before the inner action is read.
        auto* swim = dynamic_cast<engine::RepeatForever*>(
            store->slot(SlotE).offer->getActionByTag(storelooks::kSwimTag));
        ASSERT_NE(swim, nullptr) << kind;
        // A forward-only swim repeats a bare Animate. A forward-and-back swim wraps its animation
        // in another action, so the cast fails for kind 5 and succeeds for kind 10.
        EXPECT_EQ(dynamic_cast<engine::Animate*>(swim->getInnerAction()) != nullptr, kind == 10) << kind;
        EXPECT_EQ(store->slot(SlotE).offer->displayFrameName(),
                  storeoffers::swimAnimationOf(kind) + "-1.png");
    }
}

// ---- Looks, on sprites of their own

class StoreLooksTest : public StoreTest {
  protected:
    // The sprite joins the harness scene so that stepping frames can advance the actions the look
    // functions start on it.
    SpriteWithHue* fish() {
        SpriteWithHue* sprite = SpriteWithHue::create();
        harness.scene()->addChild(sprite);
        return sprite;
    }
    // False covers both a swim with another inner action and no repeating action under this tag,
    // so only a true result proves that a swim is running.
    static bool forwardOnly(engine::Node* sprite, int tag) {
        auto* swim = dynamic_cast<engine::RepeatForever*>(sprite->getActionByTag(tag));
        return swim && dynamic_cast<engine::Animate*>(swim->getInnerAction());
    }
};

TEST_F(StoreLooksTest, ColourAndNamedLooksTakeTheirPrefixAndHue) {
    struct Case {
        SlotFItemStruct item;
        std::string frame;
        float hue;
    };
    // The first number picks the species: 0 guppy, 1 carnivore, 2 star catcher, 6 ultravore. The
    // fourth is the colour, as in the carnivore of colour 3, whose prefix and hue come from its
    // config. Johnny V and Rocky change the picture name and keep hue 0, while Kilgore keeps the
    // plain ultravore picture and differs by hue.
    const Case cases[] = {
        // A special guppy wears colour 0's art.
        {{0, 2, 0, 0, {4}, 0, {0}}, "CFT1-small-gubiFish-normal-swimming-1.png", 0},
        {{1, 4, 0, 3, {7}, 0, {1}},
         CarnivoreFish::getColoredFishConfigByType(3).texturePrefix + "carnivoreFish-normal-swimming-1.png",
         CarnivoreFish::getColoredFishConfigByType(3).hue},
        {{1, 4, 0, 0, {9}, VTPreNameJohnnyV, {7}}, "JohnnyV-carnivoreFish-normal-swimming-1.png", 0},
        {{0, 4, 0, 0, {9}, VTPreNameRocky, {3}}, "Rocky-small-gubiFish-normal-swimming-1.png", 0},
        {{6, 4, 0, 0, {9}, VTPreNameKilgore, {2}},
         "ultravorefish-swimming-1.png",
         UltravoreFish::getKilgoreFishColoredConfig().hue},
        {{2, 2, 0, 0, {4}, 0, {8}}, "starcatcher-normal-swimming-1.png", 0},
    };
    for (const Case& c : cases) {
        SpriteWithHue* sprite = fish();
        storelooks::configFishThatHasSpecialProperyBy(sprite, c.item);
        // The animation needs a step to put its picture on the sprite before the frame name is
        // read.
        harness.stepFrames(1);
        EXPECT_EQ(sprite->displayFrameName(), c.frame);
        EXPECT_FLOAT_EQ(sprite->getHue(), c.hue) << c.frame;
        EXPECT_FALSE(forwardOnly(sprite, storelooks::kPropertiesSwimTag)) << c.frame;
        EXPECT_EQ(sprite->getOpacity(), 255);
    }
    SpriteWithHue* invisible = fish();
    // With 3 as the sole entry of the first list the fish is drawn at the invisible opacity. The
    // next sprite, with 3 and 5 together, stays fully opaque.
    storelooks::configFishThatHasSpecialProperyBy(invisible, {3, 2, 0, 0, {3}, 0, {1}});
    EXPECT_EQ(invisible->getOpacity(), storelooks::kInvisibleOpacity);
    SpriteWithHue* notAlone = fish();
    storelooks::configFishThatHasSpecialProperyBy(notAlone, {0, 2, 0, 0, {3, 5}, 0, {0}});
    EXPECT_EQ(notAlone->getOpacity(), 255);
    SpriteWithHue* ball = fish();
    storelooks::configFishThatHasSpecialProperyBy(ball, {10, 2, 0, 0, {5}, 0, {1}});
    EXPECT_TRUE(forwardOnly(ball, storelooks::kPropertiesSwimTag));
    SpriteWithHue* plainBall = fish();
    // This function takes the item first and the sprite second, the reverse of the one above, and
    // runs its swim under a different tag.
    storelooks::configFishSpriteAtUpgradeOrBackdropSlotBy({10, 1, 0, 0, {}, 0, {}}, plainBall);
    EXPECT_TRUE(forwardOnly(plainBall, storelooks::kRandomOfferSwimTag));

    SpriteWithHue* colour = fish();
    storelooks::adjustColorGubiFishAppearance(colour, 5);
    harness.stepFrames(1);
    EXPECT_EQ(colour->displayFrameName(),
              GubiFish::getColoredFishConfigByType(5).texturePrefix + "small-gubiFish-normal-swimming-1.png");
    // Colour 5 has a fixed hue, so no repeating hue action may be left on the sprite.
    EXPECT_EQ(colour->getActionByTag(storelooks::kRainbowTag), nullptr);
}

TEST_F(StoreLooksTest, BothRainbowsTurnAtTheEndsOfTheirRange) {
    const float low = 1.0f, high = 2.0f;
    SpriteWithHue* sprite = fish();
    // First form: grows, then the step turns once past an end.
    sprite->setHue(1.95f);
    sprite->setHueStep(0.1f);
    storelooks::rainbowTickFirst(sprite, low, high);
    EXPECT_NEAR(sprite->getHue(), 2.05f, 1e-5);
    EXPECT_FLOAT_EQ(sprite->getHueStep(), -0.1f);
    sprite->setHue(0.5f);
    sprite->setHueStep(-0.1f);
    storelooks::rainbowTickFirst(sprite, low, high);
    EXPECT_NEAR(sprite->getHue(), 0.4f, 1e-5);
    EXPECT_FLOAT_EQ(sprite->getHueStep(), 0.1f);
    // Second form: inside it grows; outside it is put back 0.1 inside with the step turned.
    sprite->setHue(1.5f);
    sprite->setHueStep(0.1f);
    storelooks::rainbowTickSecond(sprite, low, high);
    EXPECT_NEAR(sprite->getHue(), 1.6f, 1e-5);
    // Set beyond the top end by hand: 2.3 is replaced by 2.0 - 0.1 = 1.9. Below the range, 0.2
    // likewise becomes 1.0 + 0.1 = 1.1, and the step points back inside both times.
    sprite->setHue(2.3f);
    storelooks::rainbowTickSecond(sprite, low, high);
    EXPECT_NEAR(sprite->getHue(), 1.9f, 1e-5);
    EXPECT_FLOAT_EQ(sprite->getHueStep(), -0.1f);
    sprite->setHue(0.2f);
    storelooks::rainbowTickSecond(sprite, low, high);
    EXPECT_NEAR(sprite->getHue(), 1.1f, 1e-5);
    EXPECT_FLOAT_EQ(sprite->getHueStep(), 0.1f);

    // The rainbow guppy and carnivore sweep for ever, every 0.03 s, inside their range.
    for (bool guppy : {true, false}) {
        SpriteWithHue* rainbow = fish();
        // Guppy colour 30 and carnivore colour 12 are the two rainbow looks, the same values that
        // carry the higher prices in slots C and D.
        const ColoredFishConfig look =
            guppy ? GubiFish::getColoredFishConfigByType(30) : CarnivoreFish::getColoredFishConfigByType(12);
        guppy ? storelooks::adjustColorGubiFishAppearance(rainbow, 30)
              : storelooks::adjustColorCarnivoreFishAppearance(rainbow, 12);
        ASSERT_NE(rainbow->getActionByTag(storelooks::kRainbowTag), nullptr);
        // Starting values far outside the expected hues, so the first frame replaces both.
        float lowest = 100, highest = -100;
        for (int f = 0; f < 1200; ++f) {
            harness.stepFrames(1);
            lowest = std::min(lowest, rainbow->getHue());
            highest = std::max(highest, rainbow->getHue());
        }
        // The first two checks show that the sweep comes close to each end, so a hue that stands
        // still fails. The other two limit how far it may run past an end, with 0.25 of slack
        // because the hue moves in steps and can overshoot before it turns.
        EXPECT_LT(lowest, look.hueLow + 0.25f) << guppy;
        EXPECT_GT(highest, look.hueHigh - 0.25f) << guppy;
        EXPECT_GT(lowest, look.hueLow - 0.25f) << guppy;
        EXPECT_LT(highest, look.hueHigh + 0.25f) << guppy;
    }
}

} // namespace
