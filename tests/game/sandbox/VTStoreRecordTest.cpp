/*
 * Checks the text form of a day's store shelf and the rule for when a saved shelf is shown again.
 * A record joins a date and eight slot parts with '|', a part joins its fields with '@', and the
 * lists inside a fish item use ','. The first tests go up through these levels, from the item to
 * the whole record and the readers of the single parts. The last one saves a record through
 * GameData, moves the fixed clock and calls loadStoreDay, which compares the dates and counts the
 * days since the first visit.
 */
#include "game/sandbox/VTStoreRecord.h"

#include "game/foundation/GameData.h"
#include "game/tank/records/RecordText.h"

#include "engine/platform/Clock.h"
#include "engine/platform/SettingsStore.h"
#include "support/LocalNoon.h"

#include <gtest/gtest.h>

#include <ctime>

using namespace storerecord;

namespace {

class StoreRecordTest : public ::testing::Test {
  protected:
    // The settings store is shared, so it is opened anew in memory before and after each test. A
    // shelf or first-visit date saved by one test would otherwise turn the next test's first visit
    // into a later one.
    void SetUp() override { engine::SettingsStore::instance().openInMemory(); }
    void TearDown() override {
        // Without this the clock would stay at the last date set for whatever test runs next.
        engine::Clock::instance().setFixedTime(std::nullopt);
        engine::SettingsStore::instance().openInMemory();
    }
    static void today(int year, int month, int day) {
        // Noon lies twelve hours from midnight on either side, so the calendar date read back is
        // the one asked for.
        engine::Clock::instance().setFixedTime(localNoon(year, month, day));
    }
    GameData* data = GameData::getInstance();
};

TEST_F(StoreRecordTest, AnOfferedFishIsSevenFieldsAndReadsBack) {
    struct Case {
        std::string text;
        SlotFItemStruct item;
    };
    // An empty list still takes up its field: in "0@0@0@0@@0@" the fifth and seventh fields are
    // empty, and the six separators give seven fields. The splitter therefore has to keep empty
    // fields, the one at the end too.
    const Case cases[] = {
        {"0@0@0@0@@0@", SlotFItemStruct{}},
        {"5@1@0@0@@0@", SlotFItemStruct{5, 1, 0, 0, {}, 0, {}}},
        {"0@4@30@0@9@5@3", SlotFItemStruct{0, 4, 30, 0, {9}, 5, {3}}},
        {"1@4@0@12@3,7@0@6,1", SlotFItemStruct{1, 4, 0, 12, {3, 7}, 0, {6, 1}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.item.write(), c.text);
        std::optional<SlotFItemStruct> read = SlotFItemStruct::read(records::splitFields(c.text, '@'));
        ASSERT_TRUE(read) << c.text;
        EXPECT_EQ(*read, c.item) << c.text;
    }
    // Without the last separator there are six fields, and the item is refused even though the
    // missing list would have been empty.
    EXPECT_FALSE(SlotFItemStruct::read(records::splitFields("0@0@0@0@@0", '@')));
    // Numbers that do not read are 0; list items that are not numbers are left out.
    std::optional<SlotFItemStruct> odd = SlotFItemStruct::read(records::splitFields("x@2@@0@4,y,1@z@", '@'));
    ASSERT_TRUE(odd);
    EXPECT_EQ(*odd, (SlotFItemStruct{0, 2, 0, 0, {4, 1}, 0, {}}));
}

TEST_F(StoreRecordTest, NinePartsRoundTripAndFewerDoNotRead) {
    VTStoreRecord record;
    record.date = "2026-12-31";
    // The position in the array decides what a part means: the flags of slots A and B, the values
    // of C to E, then the fish, the upgrade and the backdrop. The parts carry no label of their
    // own.
    record.parts = {"1",
                    "0",
                    writeValuePart(false, 30),
                    writeValuePart(true, 12),
                    writeValuePart(false, 9),
                    writeFishPart(true, SlotFItemStruct{0, 4, 3, 0, {4}, 0, {0}}),
                    writeUpgradePart(false, UpgradeSlotRandomFish, SlotFItemStruct{6, 1, 0, 0, {}, 0, {}}),
                    writeBackdropPart(false, BackdropSlotBackdrop, 3, SlotFItemStruct{})};
    const std::string text = record.write();
    EXPECT_EQ(text, "2026-12-31|1|0|0@30|1@12|0@9|1@0@4@3@0@4@0@0|0@4@6@1@0@0@@0@|0@0@3@0@0@0@0@@0@");
    std::optional<VTStoreRecord> back = VTStoreRecord::read(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->date, record.date);
    EXPECT_EQ(back->parts, record.parts);
    // The same text without its backdrop part: a date and seven parts are refused as a whole
    // instead of being filled up.
    EXPECT_FALSE(VTStoreRecord::read("2026-12-31|1|0|0@30|1@12|0@9|1@0@4@3@0@4@0@0|0@4@6@1@0@0@@0@"));
    EXPECT_FALSE(VTStoreRecord::read(""));
}

TEST_F(StoreRecordTest, EachSlotsPartReadsOnlyWithItsFieldCount) {
    // Slots A and B: the number the part reads as.
    EXPECT_TRUE(readSoldFlag("1"));
    EXPECT_FALSE(readSoldFlag("0"));
    // Only the number 1 means sold. Another number, or text, counts as not sold, and this reader
    // has no way to report a malformed part.
    EXPECT_FALSE(readSoldFlag("2"));
    EXPECT_FALSE(readSoldFlag("x"));
    EXPECT_TRUE(readSoldFlag("1@3")); // the leading number

    struct Case {
        std::string part;
        bool value, fish, upgrade, backdrop; // whether the C-E, F, upgrade and backdrop readers take it
    };
    const std::string item = "2@2@0@0@3@0@8";
    // The value and fish readers want an exact count, 2 and 8 fields, while the upgrade and
    // backdrop readers take 9 or more and 10 or more. A ten-field part therefore satisfies both of
    // the latter, and the caller has to choose the reader by slot.
    const Case cases[] = {
        {"", false, false, false, false},
        {"1", false, false, false, false},
        {"1@5", true, false, false, false},
        {"1@5@6", false, false, false, false},
        {"1@" + item, false, true, false, false},           // eight fields
        {"1@4@" + item, false, false, true, false},         // nine
        {"1@1@2@" + item, false, false, true, true},        // ten
        {"1@1@2@" + item + "@9", false, false, true, true}, // more
        {"1@0@0@0@0@0@0", false, false, false, false},      // seven
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readValuePart(c.part).has_value(), c.value) << c.part;
        EXPECT_EQ(readFishPart(c.part).has_value(), c.fish) << c.part;
        EXPECT_EQ(readUpgradePart(c.part).has_value(), c.upgrade) << c.part;
        EXPECT_EQ(readBackdropPart(c.part).has_value(), c.backdrop) << c.part;
    }
    // Three fields come before the item: sold 0, type 1, backdrop 4. The item's seven fields start
    // at the fourth.
    std::optional<BackdropPart> backdrop = readBackdropPart("0@1@4@" + item);
    ASSERT_TRUE(backdrop);
    EXPECT_FALSE(backdrop->sold);
    EXPECT_EQ(backdrop->type, 1);
    EXPECT_EQ(backdrop->backdrop, 4);
    EXPECT_EQ(backdrop->item, (SlotFItemStruct{2, 2, 0, 0, {3}, 0, {8}}));
    // An upgrade part has two leading fields, so its item starts one field earlier than in a
    // backdrop part.
    std::optional<UpgradePart> upgrade = readUpgradePart("1@4@" + item);
    ASSERT_TRUE(upgrade);
    EXPECT_TRUE(upgrade->sold);
    EXPECT_EQ(upgrade->type, 4);
    EXPECT_EQ(upgrade->item.kind, 2);
}

TEST_F(StoreRecordTest, TheShelfComesBackOnTheSameDayOnlyAndTheDayIndexCountsFromTheFirstVisit) {
    today(2026, 12, 31);
    // The first load also writes today's date as the first-visit date, from which later day
    // indexes are counted.
    StoreDay first = loadStoreDay();
    EXPECT_EQ(first.dayIndex, 0);
    EXPECT_FALSE(first.restored);
    EXPECT_EQ(first.parts, (std::array<std::string, kSlotCount>{}));
    EXPECT_EQ(data->getFirstTimeShowVTStoreDateString(), "2026-12-31");

    VTStoreRecord record;
    record.date = "2026-12-31";
    record.parts = {"1", "0", "0@3", "0@4", "1@5", "0@0@4@3@0@4@0@0", "0@0@0@0@0@0@@0@", "0@0@2@0@0@0@0@@0@"};
    data->saveVirtualTankStoreConfig(record.write());
    StoreDay same = loadStoreDay();
    EXPECT_TRUE(same.restored);
    EXPECT_EQ(same.parts, record.parts);
    EXPECT_EQ(same.dayIndex, 0);

    struct Case {
        int year, month, day;
        int dayIndex;
    };
    // 10 January is ten days after 31 December, across the change of year. 30 December lies before
    // the first visit and still gives 1, so a clock set back yields no negative index.
    for (const Case& c : {Case{2027, 1, 1, 1}, Case{2027, 1, 10, 10}, Case{2026, 12, 30, 1}}) {
        today(c.year, c.month, c.day);
        StoreDay other = loadStoreDay();
        EXPECT_FALSE(other.restored) << c.day;
        EXPECT_EQ(other.parts, (std::array<std::string, kSlotCount>{})) << c.day;
        EXPECT_EQ(other.dayIndex, c.dayIndex) << c.day;
        // Later loads leave the first-visit date alone. If they moved it, the day index would
        // start again at each visit.
        EXPECT_EQ(data->getFirstTimeShowVTStoreDateString(), "2026-12-31");
    }

    // Today's date on a record of fewer parts: a new shelf.
    today(2026, 12, 31);
    data->saveVirtualTankStoreConfig("2026-12-31|1|0|0@3");
    EXPECT_FALSE(loadStoreDay().restored);
    // A first-visit date that does not read counts as one day.
    data->setFirstTimeShowVTStoreDateString("someday");
    EXPECT_EQ(loadStoreDay().dayIndex, 1);
}

} // namespace
