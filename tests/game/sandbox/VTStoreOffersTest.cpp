/*
 * Checks the draws behind the store's fish and backdrop offers, and the introduction key and price
 * that go with them. Apart from the price table, the tests draw many times from a seeded generator
 * and check a rule on the results or the full set of values drawn. The tests by day give
 * drawSlotFItem a day index and the names already bought, and the first ones pass the item's
 * properties and preName on to slotFIntroPrice, so that a draw and its price are held to the same
 * rule. The price table calls the pricing functions directly, with inputs that have no offer among
 * them.
 */
#include "game/sandbox/VTStoreOffers.h"

#include "game/foundation/GameTypes.h"

#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

using namespace storeoffers;

namespace {

// Supplies the two ends of the bought-names range: with noneBought the property cycle has 19
// entries, with allBought 18, which moves the day on which the cycle starts again.
class StoreOffersTest : public ::testing::Test {
  protected:
    // The generator is shared by the whole process, so it is seeded before each test. The counts
    // and sets below then come out the same on each run, whatever ran before.
    void SetUp() override { engine::Random::instance().seed(20261231); }
    const std::vector<std::string> noneBought{};
    const std::vector<std::string> allBought = {"Johnny V", "Kilgore", "Ludwig", "Rocky"};
};

bool holds(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

TEST_F(StoreOffersTest, SlotEDrawsTheKindsTwoToFiveSixTimesAsOftenAsTheOthersAndNeverAGuppyOrCarnivore) {
    // One full set of weights is 4 kinds at 6 plus 5 kinds at 1, which makes 29. With 29 * 2000
    // draws, kinds 2 to 5 are expected 12000 times each and kinds 6 to 10 2000 times each.
    constexpr int kRounds = 2000;
    std::map<int, int> counts;
    for (int i = 0; i < 29 * kRounds; ++i)
        ++counts[drawSlotEKind()];
    // count() does not insert, so this sees only kinds that were really drawn. The loop below may
    // use operator[], because a kind that was not drawn then reads as 0 and misses its range.
    EXPECT_EQ(counts.count(0) + counts.count(1), 0u);
    for (int kind = 2; kind <= 10; ++kind) {
        const double expected = kind <= 5 ? 6.0 * kRounds : 1.0 * kRounds;
        // The margin is a tenth of the expected count: 1200 either way for the frequent kinds and
        // 200 for the rare ones, well beyond the usual scatter of so many draws.
        EXPECT_NEAR(counts[kind], expected, expected * 0.1) << kind;
    }
}

TEST_F(StoreOffersTest, SlotFFollowsTheDaysPropertyCycle) {
    struct Case {
        int dayIndex;
        bool allNamedBought;
        std::vector<int> properties; // empty: the day's entry is drawn (see below)
        int price;
    };
    // Days 19 and 18 test the wrap: 19 % 19 with nothing bought and 18 % 18 with all bought both
    // lead back to entry 0, property 4. Day 9 with all bought is property 4 as well, since the
    // named-fish entry has left the cycle.
    const Case cases[] = {{0, false, {4}, 30000}, {1, false, {1}, 25000},  {8, false, {3}, 30000},
                          {9, true, {4}, 30000},  {19, false, {4}, 30000}, {18, true, {4}, 30000}};
    for (const Case& c : cases) {
        // The kind is drawn afresh each time while the property is fixed by the day, so the
        // repeats show that no drawn kind changes the day's property or its price.
        for (int i = 0; i < 100; ++i) {
            SlotFItemStruct item =
                drawSlotFItem(false, c.dayIndex, c.allNamedBought ? allBought : noneBought);
            EXPECT_EQ(item.properties, c.properties) << "day " << c.dayIndex;
            EXPECT_EQ(slotFIntroPrice(item.properties, item.preName).price, c.price) << "day " << c.dayIndex;
            EXPECT_EQ(item.preName, 0);
        }
    }
}

TEST_F(StoreOffersTest, DayNineOffersANamedFishNotYetBought) {
    // With two of the four names bought, the draw has to choose between Kilgore and Ludwig. The
    // list is not in alphabetical order, unlike allBought.
    const std::vector<std::string> twoBought = {"Rocky", "Johnny V"};
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        SlotFItemStruct item = drawSlotFItem(false, 9, twoBought);
        ASSERT_EQ(item.properties, std::vector<int>{FishSpecialPropertyPreNamed});
        EXPECT_EQ(item.category, FishCategoryColoredWithProperties);
        EXPECT_TRUE(item.preName == VTPreNameKilgore || item.preName == VTPreNameLudwig) << item.preName;
        EXPECT_EQ(item.kind, kindOfNamedFish(item.preName));
        EXPECT_EQ(slotFIntroPrice(item.properties, item.preName).price, 50000);
        seen.insert(item.preName);
    }
    // Both remaining names have to turn up in the 200 draws, so an offer stuck on the first free
    // name fails here.
    EXPECT_EQ(seen.size(), 2u);
    // A name listed twice counts once: three names bought still leave the fourth.
    const std::vector<std::string> listed = boughtNamedFish("Rocky|Rocky|Kilgore||Ludwig");
    EXPECT_EQ(listed.size(), 3u);
    EXPECT_EQ(propertyCycle(listed).size(), 19u);
    EXPECT_EQ(drawSlotFItem(false, 9, listed).preName, VTPreNameJohnnyV);
    // Once all four names are bought there is nobody left to offer, and the cycle shrinks from 19
    // entries to 18.
    EXPECT_EQ(propertyCycle(allBought).size(), 18u);
}

TEST_F(StoreOffersTest, DayEighteenIsTwoPropertiesOrOneForTheBottomFish) {
    int bottom = 0, two = 0;
    for (int i = 0; i < 400; ++i) {
        // Index 18 is the last entry of the 19-entry cycle, so this needs noneBought. With
        // allBought the same index wraps to entry 0.
        SlotFItemStruct item = drawSlotFItem(false, 18, noneBought);
        const int price = slotFIntroPrice(item.properties, item.preName).price;
        // These two kinds take a single property, and just one of two, so the two-property day
        // falls back to one for them and the price drops from 40000 to 30000.
        if (item.kind == FishGeneralTypeStarCatcher || item.kind == FishGeneralTypeGuppyCruncher) {
            ++bottom;
            ASSERT_EQ(item.properties.size(), 1u);
            EXPECT_TRUE(item.properties[0] == FishSpecialPropertyInvisible ||
                        item.properties[0] == FishSpecialPropertyMusicalGenius);
            EXPECT_EQ(price, 30000);
        } else {
            ++two;
            ASSERT_EQ(item.properties.size(), 2u);
            EXPECT_NE(item.properties[0], item.properties[1]);
            // The range 1 to 7 keeps the named-fish property out of a pair.
            for (int p : item.properties)
                EXPECT_TRUE(p >= 1 && p <= 7) << p;
            EXPECT_EQ(price, 40000);
        }
        if (item.kind == FishGeneralTypeMiniSylvester) {
            EXPECT_FALSE(holds(item.properties, FishSpecialPropertyVerySpecialDiet));
        }
    }
    // Both branches have to be reached, otherwise the checks inside one of them would pass without
    // having run.
    EXPECT_GT(bottom, 0);
    EXPECT_GT(two, 0);
}

TEST_F(StoreOffersTest, KindsAndCategoriesAreCorrectedByTheProperties) {
    std::set<int> kindsSeen;
    // Days 0 to 18 walk through each entry of the 19-entry cycle once, with 60 draws a day to
    // bring up the different kinds.
    for (int day = 0; day < 19; ++day) {
        for (int i = 0; i < 60; ++i) {
            SlotFItemStruct item = drawSlotFItem(false, day, noneBought);
            kindsSeen.insert(item.kind);
            if (item.kind == FishGeneralTypeStarCatcher || item.kind == FishGeneralTypeGuppyCruncher) {
                ASSERT_EQ(item.properties.size(), 1u) << day;
                EXPECT_TRUE(item.properties[0] == 3 || item.properties[0] == 4) << day;
            }
            if (item.kind == FishGeneralTypeMiniSylvester) {
                EXPECT_FALSE(holds(item.properties, FishSpecialPropertyVerySpecialDiet)) << day;
            }
            if (item.properties == std::vector<int>{FishSpecialPropertyInvisible}) {
                EXPECT_EQ(item.category, FishCategoryPlainWithProperties);
            }
            // Guppies are kind 0 and carnivores kind 1, and other kinds have no colour variant.
            // Named fish are left out of the check because they carry the coloured category
            // whatever their kind.
            if (item.kind > FishGeneralTypeCarnivore && item.preName == 0) { // Kilgore is category 4
                EXPECT_NE(item.category, FishCategoryColoredWithProperties) << item.preName;
            }
            if (item.category == FishCategoryPlainWithProperties) {
                EXPECT_EQ(item.gubiColor + item.carnivoreColor, 0);
            }
            EXPECT_FALSE(item.foods.empty());
        }
    }
    // Kinds 0 to 10 all appear over the cycle, guppies and carnivores included, which slot E
    // leaves out.
    EXPECT_EQ(kindsSeen.size(), 11u);
}

TEST_F(StoreOffersTest, RandomOffersNeverNameAFishAndAPlainOneOfAnotherKindIsPricedAsSlotE) {
    std::set<int> categories;
    for (int i = 0; i < 2000; ++i) {
        // 9 is the index at which drawSlotFItem offers a named fish while one is still unbought,
        // so it is the value most likely to let a name through here.
        SlotFItemStruct item = drawRandomOffer(9);
        categories.insert(item.category);
        EXPECT_FALSE(holds(item.properties, FishSpecialPropertyPreNamed));
        EXPECT_EQ(item.preName, 0);
        const IntroPrice shown = randomOfferIntroPrice(item);
        switch (item.category) {
        case FishCategoryPlain:
            EXPECT_TRUE(item.properties.empty());
            if (item.kind == FishGeneralTypeGubi) {
                EXPECT_EQ(shown.price, 25);
            } else if (item.kind == FishGeneralTypeCarnivore)
                EXPECT_EQ(shown.price, 100);
            else
                EXPECT_EQ(shown, slotEIntroPrice(item.kind));
            break;
        case FishCategoryColored:
            EXPECT_TRUE(item.kind == FishGeneralTypeGubi || item.kind == FishGeneralTypeCarnivore);
            EXPECT_EQ(shown.price, item.kind == FishGeneralTypeGubi ? 500 : 1000);
            break;
        // Covers both categories with properties. They are priced as slot F prices them, with
        // preName 0, so 25000 is the lowest possible price.
        default:
            EXPECT_FALSE(item.properties.empty());
            EXPECT_EQ(shown, slotFIntroPrice(item.properties, 0));
            EXPECT_GE(shown.price, 25000);
        }
    }
    EXPECT_EQ(categories, (std::set<int>{1, 2, 3, 4}));
}

TEST_F(StoreOffersTest, IntroductionsAndPricesByOffer) {
    struct Case {
        IntroPrice got;
        IntroPrice expected;
    };
    // Fields in order: kind 10, category 1, guppy colour, carnivore colour, properties, preName,
    // foods.
    const SlotFItemStruct ballFish{10, 1, 0, 0, {}, 0, {1}};
    // A name decides the price before the properties do: Johnny V costs 50000 even with an empty
    // property list, while property 9 with Cookie gives no offer. Upgrade type 4 takes its price
    // from the fish passed in, so kind 10 costs 20000 as in slot E; types 0 to 3 have prices of
    // their own and type 7 has none, whatever the fish.
    const Case cases[] = {
        {slotEIntroPrice(2), {"starcatcherInVirtualTankStoreIntroduce", 2500}},
        {slotEIntroPrice(5), {"BreederFishInVirtualTankStoreIntroduce", 5000}},
        {slotEIntroPrice(8), {"BilaterusHeadFishInVirtualTankStoreIntroduce", 10000}},
        {slotEIntroPrice(9), {"MiniSylvestersFishInVirtualTankStoreIntroduce", 15000}},
        {slotEIntroPrice(10), {"BallFishInVirtualTankStoreIntroduce", 20000}},
        {slotEIntroPrice(0), {}},
        {slotFIntroPrice({2}, 0), {"ForwardlyChallengedPropertyIntroduce", 25000}},
        {slotFIntroPrice({6}, 0), {"VerySpecialDietPropertyIntroduce", 30000}},
        {slotFIntroPrice({1, 7}, 0), {"ExtremelyRarePropertyIntroduce", 40000}},
        {slotFIntroPrice({9}, VTPreNameLudwig), {"PreNameLudwigPropertyIntroduce", 50000}},
        {slotFIntroPrice({}, VTPreNameJohnnyV), {"PreNameJohnnyVPropertyIntroduce", 50000}},
        {slotFIntroPrice({9}, VTPreNameCookie), {}},
        {slotFIntroPrice({12}, 0), {}},
        {upgradeIntroPrice(0, {}), {"BubbulatorInVirtualTankStoreIntroduce", 20000}},
        {upgradeIntroPrice(1, {}), {"alienAttractorInVirtualTankStoreIntroduce", 50000}},
        {upgradeIntroPrice(2, {}), {"largeFoodUpgradeInVirtualTankStoreIntroduce", 20000}},
        {upgradeIntroPrice(3, {}), {"cookieFishInVirtualTankStoreIntroduce", 50000}},
        {upgradeIntroPrice(4, ballFish), {"BallFishInVirtualTankStoreIntroduce", 20000}},
        {upgradeIntroPrice(7, ballFish), {}},
        // A rainbow colour offer costs what any colour offer costs.
        {randomOfferIntroPrice({0, 3, 30, 0, {}, 0, {}}),
         {"ColoredGubiFishAtSlotAInVirtualTankStoreIntroduce", 500}},
        {randomOfferIntroPrice({1, 3, 0, 12, {}, 0, {}}),
         {"NormalCarnivoreFishAtSlotAInVirtualTankStoreIntroduce", 1000}},
        {randomOfferIntroPrice({4, 3, 0, 0, {}, 0, {}}), {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got.introKey, c.expected.introKey);
        EXPECT_EQ(c.got.price, c.expected.price) << c.expected.introKey;
    }
}

TEST_F(StoreOffersTest, BackdropDrawsSkipTheOwnedOnesAndGiveNoneLeftWhenAllAreOwned) {
    struct Case {
        std::string owned;
        std::set<int> drawn;
    };
    // Backdrop 0 counts as owned even when the list leaves it out, so "4|3|2|1" leaves nothing to
    // draw. Repeats, text and numbers outside the range change nothing: "3|3|x|9" takes away just
    // 3. The result 5 means that none is left.
    const Case cases[] = {{"0|2|4", {1, 3}},      {"0", {1, 2, 3, 4}}, {"", {1, 2, 3, 4}},
                          {"3|3|x|9", {1, 2, 4}}, {"0|1|2|3|4", {5}},  {"4|3|2|1", {5}}};
    for (const Case& c : cases) {
        std::set<int> drawn;
        for (int i = 0; i < 200; ++i)
            drawn.insert(drawBackdrop(c.owned));
        EXPECT_EQ(drawn, c.drawn) << c.owned;
    }
    // 0 comes first, then the listed numbers in their own order, not sorted, with the second 3
    // dropped.
    EXPECT_EQ(ownedBackdrops("3|3|x|2"), (std::vector<int>{0, 3, 2}));
}

} // namespace
