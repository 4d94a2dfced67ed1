/*
 * Checks which foods a sandbox fish offer asks for, how its category is drawn, and what record
 * text a purchase turns into. Expected values depend on random draws, so the tests feed the shared
 * Random instance a scripted list, or a seed where only the spread of results matters. The record
 * tests also pin the clock and design size, because dates and positions end up in the written
 * text. A FishPurchase is filled in, passed to a purchased...Record function, written out, and in
 * several cases read back for comparison.
 */
#include "game/sandbox/SandboxFishPurchase.h"

#include "game/tank/records/RecordText.h"

#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Random.h"
#include "support/LocalNoon.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

using Ints = std::vector<int>;

namespace {

// Holds the clock at local noon while it is in scope; the destructor passes nullopt to release it.
// The record tests must create it before building records, since the expected texts contain that
// day and positions limited by the 800 by 450 design size.
struct FixedDay {
    FixedDay() {
        engine::Clock::instance().setFixedTime(localNoon(2026, 12, 31));
        engine::Device::instance().setDesignSize({800, 450});
    }
    ~FixedDay() { engine::Clock::instance().setFixedTime(std::nullopt); }
};

void script(const std::vector<uint32_t>& draws) {
    // Random receives only a pointer and a count, so the values must outlive this call. Each new
    // script replaces the previous contents and hands over the pointer again, since the assignment
    // may move the storage.
    static std::vector<uint32_t> kept;
    kept = draws;
    engine::Random::instance().script(kept.data(), int(kept.size()));
}

TEST(SandboxFishFood, ListsByKindPropertiesAndName) {
    struct Case {
        const char* what;
        int kind;
        Ints properties;
        VTPreNameFishType preName;
        // Values Random hands out in order while the foods are chosen; empty where the expected
        // result needs no draw.
        std::vector<uint32_t> draws;
        Ints foods;
    };
    // Property 1 adds 5 plus the draw modulo 3, so a draw of 5 gives food 7. Property 6 replaces
    // the standard food, and for kinds 0, 3 and 4 the draw's lowest bit picks between two foods.
    // With both, the exotic draw comes first whatever the property order: draws 2 then 1 give a
    // guppy 7 and 2. A pre-name counts only alongside property 9, and its food then replaces
    // everything else.
    const Case cases[] = {
        {"guppy, no trait", 0, {}, VTPreNameNone, {}, {0}},
        {"carnivore", 1, {4}, VTPreNameNone, {}, {1}},
        {"star catcher", 2, {}, VTPreNameNone, {}, {8}},
        {"cruncher", 3, {}, VTPreNameNone, {}, {1}},
        {"beetle muncher", 4, {}, VTPreNameNone, {}, {4}},
        {"breeder", 5, {}, VTPreNameNone, {}, {0, 5, 6, 7}},
        {"ultravore", 6, {}, VTPreNameNone, {}, {2}},
        {"bilaterus head", 8, {}, VTPreNameNone, {}, {1}},
        {"mini sylvester", 9, {}, VTPreNameNone, {}, {2}},
        {"ball fish", 10, {}, VTPreNameNone, {}, {1}},
        {"unknown kind", 11, {}, VTPreNameNone, {}, {}},
        {"unknown kind, very special diet", 42, {6}, VTPreNameNone, {}, {}},
        {"exotic diet draws ice cream", 0, {1}, VTPreNameNone, {3}, {5}},
        {"exotic diet draws pizza", 3, {1}, VTPreNameNone, {5}, {7}},
        {"very special guppy, bit 0", 0, {6}, VTPreNameNone, {0}, {3}},
        {"very special guppy, bit 1", 0, {6}, VTPreNameNone, {1}, {2}},
        {"very special cruncher, bit 1", 3, {6}, VTPreNameNone, {1}, {3}},
        {"very special carnivore", 1, {6}, VTPreNameNone, {}, {3}},
        {"very special star catcher", 2, {6}, VTPreNameNone, {}, {8}},
        {"very special beetle muncher", 4, {6}, VTPreNameNone, {2}, {1}},
        {"very special ultravore has none", 6, {6}, VTPreNameNone, {}, {2}},
        {"breeder with both diets", 5, {6, 1}, VTPreNameNone, {4}, {6, 1}},
        {"guppy with both diets", 0, {1, 6}, VTPreNameNone, {2, 1}, {7, 2}},
        {"Ludwig", 1, {9}, VTPreNameLudwig, {}, {1}},
        {"Johnny V", 1, {9}, VTPreNameJohnnyV, {}, {7}},
        {"Kilgore", 6, {9}, VTPreNameKilgore, {}, {2}},
        {"Rocky", 0, {9}, VTPreNameRocky, {}, {3}},
        {"Cookie has no name food", 4, {9}, VTPreNameCookie, {}, {4}},
        {"a name without property 9 is ignored", 0, {}, VTPreNameJohnnyV, {}, {0}},
        {"the name replaces the diets", 1, {1, 6, 9}, VTPreNameRocky, {0}, {3}},
    };
    for (const Case& c : cases) {
        script(c.draws);
        EXPECT_EQ(sandbox::foodTypesFor(c.kind, c.properties, c.preName), c.foods) << c.what;
        // Drops the case's draws so that none left over can reach later code.
        script({});
    }
    EXPECT_EQ(sandbox::standardFoodTypes(-1), Ints{});
}

TEST(SandboxFishFood, DrawnFoodsAndCategoriesCoverTheirChoicesUnderASeed) {
    engine::Random::instance().seed(11);
    // Sized to the highest valid value plus one, so at() throws on a food above 8 or a category
    // above 4.
    std::vector<int> exotic(9), category(5);
    for (int i = 0; i < 600; ++i) {
        Ints foods = sandbox::foodTypesFor(5, {1, 6}, VTPreNameNone);
        ASSERT_EQ(foods.size(), 2u);
        ++exotic.at(foods[0]);
        EXPECT_EQ(foods[1], 1);
        ++category.at(sandbox::randomFishCategory());
    }
    // 600 rounds over three foods average 200 each, and over four categories 150 each, so the
    // limits of 150 and 100 leave room for chance.
    for (int food : {5, 6, 7})
        EXPECT_GT(exotic[food], 150) << food;
    EXPECT_EQ(category[0], 0) << "an offer is never of the not-bought category";
    for (int c = 1; c <= 4; ++c)
        EXPECT_GT(category[c], 100) << c;

    const std::vector<uint32_t> order = {0, 1, 2, 3};
    std::vector<int> drawn;
    script(order);
    for (int i = 0; i < 4; ++i)
        drawn.push_back(sandbox::randomFishCategory());
    // The draw is not the category itself: 0 gives 4 and 3 gives 1.
    EXPECT_EQ(drawn, (Ints{4, 2, 3, 1}));
}

TEST(SandboxFishPurchase, RecordsOfEachKindAtPurchase) {
    FixedDay day;
    sandbox::FishPurchase p;
    p.category = FishCategoryColoredWithProperties;
    p.name = "Bubbles";
    p.specialProperties = {4};
    p.needFoodTypes = {0};
    p.coloredFishType = 12;
    p.price = 250;

    // Hometown 37, x 400, y 200, direction 1.
    script({37, 400, 200, 1});
    records::VTGuppyRecord guppy = sandbox::purchasedGuppyRecord(p, FishGeneralTypeBreeder);
    std::string text = guppy.write();
    EXPECT_EQ(
        text,
        "1|4|12|Bubbles|CHEYENNE, W.Y.|2026-12-31||0|0|400.00,200.00|1|0|0|0|0|0|1|1|3||4|0|0|0|0|5|0|250");
    std::vector<std::string> fields = records::splitFields(text, '|');
    ASSERT_EQ(fields.size(), 28u);
    // Empty fields must still be written and counted, or every later field would shift and the
    // total would not be 28.
    EXPECT_EQ(fields[6], "");
    EXPECT_EQ(fields[19], "");
    // Also fails if read yields no record, not just if a field differs.
    EXPECT_EQ(records::VTGuppyRecord::read(text), guppy);

    p.category = FishCategoryColoredWithProperties;
    p.name = "LUDWIG";
    p.specialProperties = {9};
    p.needFoodTypes = {1};
    p.preName = VTPreNameLudwig;
    p.coloredFishType = 3;
    p.price = 900;
    // The x draw of 10 becomes 80 and the y draw of 700 becomes 300, so positions near or beyond
    // the edges are pulled inside the tank area.
    script({0, 10, 700, 0});
    records::VTSpecialFishRecord special = sandbox::purchasedSpecialFishRecord(p, FishGeneralTypeCarnivore);
    text = special.write();
    EXPECT_EQ(text, "1|4|LUDWIG|MOBILE, AL.|2026-12-31||0|3|1|80.00,300.00|0|20|0|0|1|3|1|0|9|4|900");
    EXPECT_EQ(records::splitFields(text, '|').size(), 21u);
    EXPECT_EQ(records::VTSpecialFishRecord::read(text), special);

    // Resets everything, so the pre-name and property 9 from the previous purchase do not carry
    // over.
    p = {};
    p.name = "Chomp";
    p.needFoodTypes = {1};
    p.price = 120;
    // Two draws are enough here: hometown, then x. The y is fixed at 50 for this record and 45 for
    // the star catcher. An x draw of 10 becomes 150 and 790 becomes 650, each 150 from a side of
    // the 800 wide area.
    script({5, 10});
    text = sandbox::purchasedGuppyCruncherRecord(p).write();
    EXPECT_EQ(records::splitFields(text, '|').size(), 17u);
    auto cruncher = records::VTGuppyCruncherRecord::read(text);
    ASSERT_TRUE(cruncher);
    EXPECT_EQ(cruncher->common.hometown, "PHOENIX, ARIZ.");
    EXPECT_EQ(cruncher->position, engine::Vec2(150, 50));
    EXPECT_EQ(cruncher->common.needFoodTypes, Ints{1});
    script({5, 790});
    records::VTStarCatcherRecord star = sandbox::purchasedStarCatcherRecord(p);
    EXPECT_EQ(star.position, engine::Vec2(650, 45));
    EXPECT_TRUE(star.isNeedFood);
    EXPECT_EQ(star.common.moodType, FishMoodContented);
    EXPECT_EQ(star.common.lastMoodCheckDate, "");
    EXPECT_EQ(records::splitFields(star.write(), '|').size(), 17u);
}

TEST(SandboxFishPurchase, LongTextsAreCutAndSeparatorsDroppedByTheCodec) {
    FixedDay day;
    sandbox::FishPurchase p;
    // The separators follow 200 letters; after writing and reading, just the first 124 letters
    // remain.
    p.name = std::string(200, 'a') + "|@";
    script({0, 0, 0, 0});
    std::string text = sandbox::purchasedGuppyRecord(p, FishGeneralTypeGubi).write();
    auto back = records::VTGuppyRecord::read(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->common.name, std::string(124, 'a'));
}

} // namespace
