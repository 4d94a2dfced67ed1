/*
 * Checks the static helpers of LumoCommonTool and the number filling of LumoLocalizedStringGetter,
 * mostly by running tables of inputs against expected results. The helpers read the clock, screen
 * size, language and random source from engine singletons, so tests first pin those: a set date, a
 * seeded or scripted random source, a chosen design size or language. Such state outlives a single
 * test, so the date, screen size, language and log sink are put back once they are no longer
 * needed. String helpers are checked both for what they return and for what they leave in the
 * caller's own variables.
 */
#include "game/foundation/LumoCommonTool.h"
#include "game/foundation/LumoLocalizedStringGetter.h"
#include "game/foundation/NameConstants.h"

#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "support/LocalNoon.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

using Strings = std::vector<std::string>;

namespace {

// Pins the shared clock to local noon of one day for the lifetime of the object. The destructor
// clears the pinned time and does not bring back an earlier one, so of two overlapping objects the
// later one sets the date and the first to be destroyed ends the pinning for both.
struct FixedToday {
    explicit FixedToday(int year, int month, int day) {
        engine::Clock::instance().setFixedTime(localNoon(year, month, day));
    }
    ~FixedToday() { engine::Clock::instance().setFixedTime(std::nullopt); }
};

// The distance carries no sign: swapping the two dates gives the same count. That leaves -1 free
// to mean that a date could not be read or does not exist in the calendar.
TEST(LumoCommonTool, DaysBetweenDatesInEitherOrderAndBadDates) {
    struct Case {
        const char* a;
        const char* b;
        int days;
    };
    // Long spans show that leap days are counted: 1999-12-31 to 2001-01-01 is 1 day plus the 366
    // of 2000, and 2014-05-20 to 2017-05-20 is 3 * 365 plus 29 February 2016, so 1096. A month of
    // 13 or 00, a missing day part and an empty text each give -1.
    const Case cases[] = {
        {"2016-12-31", "2017-01-01", 1},    {"2017-01-01", "2016-12-31", 1},  {"2016-07-09", "2016-07-09", 0},
        {"2016-03-01", "2016-02-28", 2},                                     // 2016 is a leap year
        {"2017-03-01", "2017-02-28", 1},    {"2000-02-28", "2000-03-01", 2}, // divisible by 400: leap
        {"1900-02-28", "1900-03-01", 1},   // divisible by 100 only: not leap
        {"1999-12-31", "2001-01-01", 367}, // the whole leap year 2000 between
        {"2014-05-20", "2017-05-20", 1096}, {"2016-02-30", "2016-03-01", -1}, // no 30 February
        {"2017-02-29", "2017-03-01", -1},   {"2017-01-31", "2017-02-01", 1},  // 31 January is valid
        {"2017-13-01", "2017-01-01", -1},   {"2017-00-10", "2017-01-01", -1}, {"", "2017-01-01", -1},
        {"garbage", "2017-01-01", -1},      {"2017-1", "2017-01-01", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LumoCommonTool::DaysBetween2Date(c.a, c.b), c.days) << c.a << " / " << c.b;
}

TEST(LumoCommonTool, DateTextsAndDayNumbers) {
    FixedToday today(2016, 7, 9);
    EXPECT_EQ(LumoCommonTool::getCurrentTime(), "2016-07-09");
    // Day numbers start at 1, not 0, so the last day of a year equals the length of that year.
    EXPECT_EQ(LumoCommonTool::dayInYear(2016, 1, 1), 1);
    EXPECT_EQ(LumoCommonTool::dayInYear(2016, 12, 31), 366);
    EXPECT_EQ(LumoCommonTool::dayInYear(2017, 12, 31), 365);
    int y, m, d;
    EXPECT_TRUE(LumoCommonTool::stringToDate("2016-07-09", y, m, d));
    // Packs the three outputs into one number, so one comparison covers them: 2016 * 10000 + 7 *
    // 100 + 9 is 20160709.
    EXPECT_EQ(y * 10000 + m * 100 + d, 20160709);
}

// For a gap of n days the mood drops by n - 1 and stops at 0. An empty date gives mood 3 whatever
// the mood passed in, while a text that is not a date leaves the mood as it was.
TEST(LumoCommonTool, MoodFallsOneStepPerDayUnfedAfterTheFirst) {
    FixedToday today(2017, 3, 10);
    struct Case {
        int mood;
        const char* lastCare;
        int expected;
    };
    // With today at 2017-03-10, care on 03-08 is a gap of 2, so 5 becomes 4. Care on 03-03 is a
    // gap of 7, six steps, which would take 5 below zero and so ends at 0. The date one day ahead
    // is a gap of 1, which costs nothing.
    const Case cases[] = {
        {5, "2017-03-10", 5}, {5, "2017-03-09", 5}, {5, "2017-03-08", 4}, {5, "2017-03-03", 0},
        {6, "2017-02-01", 0}, {2, "2017-03-07", 0}, {5, "", 3},           {0, "", 3},
        {4, "not a date", 4}, {4, "2017-03-11", 4}, // a date in the future counts as a gap too
    };
    for (const Case& c : cases)
        EXPECT_EQ(LumoCommonTool::checkFishMood(static_cast<FishMoodType>(c.mood), c.lastCare), c.expected)
            << c.mood << " " << c.lastCare;
    // Across a year end: 2016-12-31 to 2017-01-02 is two days, one step.
    FixedToday newYear(2017, 1, 2);
    // The second pinned date has replaced the first although both objects are still in scope. A
    // difference taken from day-of-year numbers alone would go wrong here, since 31 December is
    // day 366 and 2 January is day 2.
    EXPECT_EQ(LumoCommonTool::checkFishMood(FishMoodChipper, "2016-12-31"), FishMoodHappy);
}

// SplitString and split keep empty parts, getComponentsSeparatedByString drops them.
TEST(LumoCommonTool, SplittersKeepOrDropEmptyParts) {
    struct Case {
        const char* text;
        Strings kept;
        Strings dropped;
    };
    // With empty parts kept, n separators give n + 1 parts, so a lone separator gives two empty
    // texts. The empty text is the exception: it gives no part at all, not one empty part.
    const Case cases[] = {
        {"a|b||c", {"a", "b", "", "c"}, {"a", "b", "c"}},
        {"a|", {"a", ""}, {"a"}},
        {"|", {"", ""}, {}},
        {"", {}, {}},
        {"abc", {"abc"}, {"abc"}},
        {"|a", {"", "a"}, {"a"}},
    };
    for (const Case& c : cases) {
        // Only this list starts with an entry, which tells appending apart from replacing; the
        // other two start empty.
        Strings kept{"old"}, viaTool, dropped;
        SplitString(c.text, '|', kept);
        LumoCommonTool::split(c.text, '|', viaTool);
        LumoCommonTool::getComponentsSeparatedByString(c.text, '|', dropped);
        Strings expectKept{"old"};
        expectKept.insert(expectKept.end(), c.kept.begin(), c.kept.end());
        EXPECT_EQ(kept, expectKept) << c.text; // appended, not cleared
        EXPECT_EQ(viaTool, c.kept) << c.text;
        EXPECT_EQ(dropped, c.dropped) << c.text;
    }
}

// Two rules meet here: a match formed by an earlier replacement is replaced too, yet a replacement
// that contains the searched text must not be expanded for ever.
TEST(LumoCommonTool, ReplaceAllEndsEvenWhenTheReplacementHoldsTheSearchedText) {
    struct Case {
        const char* text;
        const char* from;
        const char* to;
        const char* expected;
    };
    // "aab" with "ab" to "b" becomes "ab" and then "b"; one pass from left to right would stop at
    // "ab". For "." to ".." each original dot is doubled just once, so "a.b.c" ends as "a..b..c".
    const Case cases[] = {
        {"a@#b@#c", "@#", "\n", "a\nb\nc"},
        {"aab", "ab", "b", "b"},         // searched again from the start after each step
        {"abc", "", "x", "abc"},         // empty searched text: unchanged
        {"a.b.c", ".", "..", "a..b..c"}, // the replacement holds the searched text
        {"xx", "x", "xx", "xxxx"},
        {"none", "z", "y", "none"},
        {"", "a", "b", ""},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        // The text is changed in the caller's variable and also returned, so both are compared. A
        // fresh copy is made per case because of this.
        EXPECT_EQ(LumoCommonTool::replaceAll(text, c.from, c.to), c.expected) << c.text;
        EXPECT_EQ(text, c.expected) << "in place: " << c.text;
    }
}

TEST(LumoCommonTool, AnglesTimesAndTrims) {
    // The fraction is cut off before the angle is wrapped: -30.7 becomes -30 and then 330, whereas
    // wrapping first would give 329.3 and so 329. A full negative turn must come out as 0, not
    // 360.
    const std::pair<float, int> angles[] = {{-30.7f, 330}, {725.f, 5}, {-360.f, 0}, {359.9f, 359}, {0.f, 0}};
    for (auto [in, out] : angles)
        EXPECT_EQ(LumoCommonTool::to360Angle(in), out) << in;
    // Minutes and seconds are each padded to two digits: 125 is 2 * 60 + 5, so "02:05".
    const std::pair<int, const char*> times[] = {{0, "00:00"}, {125, "02:05"}, {600, "10:00"}, {59, "00:59"}};
    for (auto [in, out] : times)
        EXPECT_EQ(LumoCommonTool::formatTimeString(in), out) << in;

    // The sample has the six standard whitespace characters around its ends and a space inside
    // that must survive. Each trim gets its own copy, so one that edits its argument cannot change
    // the input of the next.
    std::string a = " \t\n x y \r\v\f", b = a, c = a;
    EXPECT_EQ(LumoCommonTool::trim(a), "x y");
    EXPECT_EQ(LumoCommonTool::lTrim(b), "x y \r\v\f");
    EXPECT_EQ(LumoCommonTool::rTrim(c), " \t\n x y");
    std::string blank = "   ";
    EXPECT_EQ(LumoCommonTool::trim(blank), "");
}

TEST(LumoCommonTool, RandomPointsStayInsideTheirMarginsAndEmptyRangesDoNotDivide) {
    auto& device = engine::Device::instance();
    device.setDesignSize({800, 450});
    engine::Random::instance().seed(7);
    for (int i = 0; i < 500; ++i) {
        // The margin of 80 applies on both sides of the 800 wide screen, hence 80 to 720.
        float x = LumoCommonTool::getRandomX(80);
        EXPECT_GE(x, 80);
        EXPECT_LE(x, 720);
        engine::Vec2 p = LumoCommonTool::getRandomPosition(90, 110);
        EXPECT_GE(p.y, 110);
        // The margin is kept at the bottom and the top, and a further 85 is taken off at the top,
        // so y may reach 255.
        EXPECT_LE(p.y, 450 - 85 - 110);
        EXPECT_EQ(p.x, float(int(p.x)));
    }
    // The margin itself when the draw falls outside: scripted draws 5 and 799 on 800 wide.
    const uint32_t draws[] = {5, 799};
    // Scripted draws replace the seeded sequence, so both margins are hit for certain rather than
    // by luck: 5 is raised to 80 and 799 is lowered to 720.
    engine::Random::instance().script(draws, 2);
    EXPECT_EQ(LumoCommonTool::getRandomX(80), 80);
    EXPECT_EQ(LumoCommonTool::getRandomX(80), 720);
    // A screen no taller than the purchase bar: no modulo by zero or a negative number.
    device.setDesignSize({0, 60});
    // A width of 0 and a height of 60 leave no room on either axis, the case in which a remainder
    // by the size of the range would divide by zero.
    engine::Vec2 p = LumoCommonTool::getRandomPosition(0, 0);
    EXPECT_EQ(p.x, 0);
    // The device is shared, so the usual size has to be set again for whatever runs next.
    device.setDesignSize({800, 450});
}

TEST(LumoCommonTool, RandomTextsHometownsAndMoodTexts) {
    engine::Random::instance().seed(3);
    std::string key = LumoCommonTool::getRandomString();
    ASSERT_EQ(key.size(), 32u);
    for (char ch : key)
        EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(ch)) || ch == '_') << ch;
    EXPECT_NE(key, LumoCommonTool::getRandomString());
    // The lowest six bits pick the character: 0 and 63 are both the underscore, 1 is '0'.
    const uint32_t draws[] = {0, 63, 1, 64 + 10};
    // 64 + 10 is 74, whose lowest six bits are 10; as 1 stands for '0', 10 stands for '9'. Only
    // four draws are scripted for a text of 32 characters, so just the first four are compared.
    engine::Random::instance().script(draws, 4);
    EXPECT_EQ(LumoCommonTool::getRandomString().substr(0, 4), "__09");

    const uint32_t town[] = {37};
    engine::Random::instance().script(town, 1);
    EXPECT_EQ(LumoCommonTool::getARandomFishHometown(), "CHEYENNE, W.Y.");

    auto& device = engine::Device::instance();
    device.setLanguage(engine::DeviceLanguage::Other);
    EXPECT_EQ(LumoCommonTool::getFishMoodStringByType(FishMoodHorriblyDepressed), "Horribly Depressed");
    EXPECT_EQ(LumoCommonTool::getFishMoodStringByType(FishMoodChipper), "Chipper");
    // This mood has its text picked by a draw, so the draw is scripted to make the answer
    // predictable.
    const uint32_t top[] = {3};
    engine::Random::instance().script(top, 1);
    EXPECT_EQ(LumoCommonTool::getFishMoodStringByType(FishMoodFishTastic), "Lovin' It!");
    // Values past either end of the mood range give an empty text instead of indexing outside a
    // table.
    EXPECT_EQ(LumoCommonTool::getFishMoodStringByType(static_cast<FishMoodType>(7)), "");
    EXPECT_EQ(LumoCommonTool::getFishMoodStringByType(static_cast<FishMoodType>(-1)), "");
    device.setLanguage(engine::DeviceLanguage::Chinese);
    EXPECT_EQ(LumoCommonTool::getFishMoodStringByType(FishMoodFishTastic), "极其兴奋的");
    device.setLanguage(engine::DeviceLanguage::Other);
}

TEST(LumoCommonTool, NameLookUps) {
    EXPECT_EQ(LumoCommonTool::getFishPreNameStringByType(VTPreNameJohnnyV), "Johnny V");
    // A type without a name text gives an empty string, as does an unknown pet name below.
    EXPECT_EQ(LumoCommonTool::getFishPreNameStringByType(VTPreNameSanta), "");
    EXPECT_EQ(LumoCommonTool::getThumbnailBackdropFileNameByType(VTBackdropTypeTank3),
              "tank3-gameplay-bg.png");
    EXPECT_EQ(LumoCommonTool::getThumbnailBackdropFileNameByType(VTBackdropTypeVirtualTank),
              "vt-gameplay-bg.png");
    // The none-left type has no picture of its own and shares that of the virtual tank.
    EXPECT_EQ(LumoCommonTool::getThumbnailBackdropFileNameByType(VTBackdropTypeNoneLeft),
              "vt-gameplay-bg.png");
    EXPECT_EQ(LumoCommonTool::getPetAnimationNameByName(PET_ITCHY_NAME), "pet-itchy-swimmg");
    EXPECT_EQ(LumoCommonTool::getPetAnimationNameByName(PET_STANLEY_NAME), "pet-stanley-normal-swimming");
    EXPECT_EQ(LumoCommonTool::getPetAnimationNameByName("Nobody"), "");
}

TEST(LumoCommonTool, FrameNamesLongerThanTheAtlasLimitAreRefused) {
    int lines = 0;
    // The sink counts log lines in a local variable held by reference, so it must be taken out
    // again before this test returns.
    auto previous =
        engine::setLogSink([&](engine::LogLevel, const std::string&, const std::string&) { ++lines; });
    std::string name;
    EXPECT_TRUE(LumoCommonTool::makeFrameName("pet-snail-crawl", 3, name));
    EXPECT_EQ(name, "pet-snail-crawl-3.png");
    // 53 + "-1.png" is 59 bytes: fits with its terminator; 54 + 6 = 60 does not.
    EXPECT_TRUE(LumoCommonTool::makeFrameName(std::string(53, 'a'), 1, name));
    // The refused call must leave the output alone: it still holds the 59 characters of the
    // accepted name, checked next.
    EXPECT_FALSE(LumoCommonTool::makeFrameName(std::string(54, 'a'), 1, name));
    EXPECT_EQ(name.size(), 59u); // untouched by the refusal
    engine::setLogSink(previous);
    // The two accepted names log nothing and the refused one logs one line.
    EXPECT_EQ(lines, 1);
}

// Only %d and %ld take a number, in order, and %% becomes a single percent sign. Other sequences
// such as %s and %n are copied as they are, so a translated text cannot make the function read an
// argument that was not passed.
TEST(LocalizedText, NumberSlotsAreFilledWithoutFormatting) {
    using L = LumoLocalizedStringGetter;
    EXPECT_EQ(L::fillNumbers("%d minutes are up!", {5}), "5 minutes are up!");
    EXPECT_EQ(L::fillNumbers("Pick %d more (of %ld)", {2, 3}), "Pick 2 more (of 3)");
    EXPECT_EQ(L::fillNumbers("100%% %s %n %d", {7}), "100% %s %n 7");
    // With fewer numbers than slots, the slots left over stay in the text unchanged.
    EXPECT_EQ(L::fillNumbers("%d and %d", {1}), "1 and %d");
    EXPECT_EQ(L::fillNumbers("trailing %", {1}), "trailing %");
}

} // namespace
