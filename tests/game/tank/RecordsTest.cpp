/*
 * Pins the exact text that saved fish, items, weapons, purchase bars and pets are written as, and
 * what comes back when such text is read, using GoogleTest. The tests begin with the shared field
 * and number helpers, then go through play-tank records, the purchase bar, sandbox fish and pets.
 * Most compare a written record with a literal string and read that string back, so swapped fields
 * or a changed number of decimals fail even where a plain round trip would pass. Readers return an
 * empty result for text they refuse, so most tests assert the result before looking inside it. The
 * one piece of process-wide state touched is the locale, which its test puts back.
 */
#include "RecordPrinting.h"
#include "game/tank/records/PetRecords.h"
#include "game/tank/records/RecordText.h"
#include "game/tank/records/SandboxFishRecords.h"
#include "game/tank/records/TankRecords.h"
#include "game/tank/records/TopMenuRecord.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace records;
using engine::Vec2;

namespace {

// ---- Toolkit

TEST(RecordText, SplitKeepsEmptyFieldsAndAnEmptyTextHasNone) {
    struct Case {
        std::string text;
        std::vector<std::string> parts;
    };
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a|", {"a", ""}},
        {"|", {"", ""}},
        {"|a", {"", "a"}},
        {"a||b", {"a", "", "b"}},
        {"1|2|3", {"1", "2", "3"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(splitFields(c.text, '|'), c.parts) << c.text;
        // Joining is checked as the inverse of splitting except for the empty text, which has no
        // parts at all. Any other text has one part more than it has separators, so "a||b" gives
        // three and "|" gives two.
        if (!c.text.empty()) {
            EXPECT_EQ(joinFields(c.parts, '|'), c.text);
        }
    }
}

TEST(RecordText, NumbersReadAsLeadingDigitsClampedAndOtherTextsAreNotNumbers) {
    struct IntCase {
        std::string text;
        bool isNumber;
        int value;
    };
    // Leading space and a sign are accepted, text after the digits is ignored, and values outside
    // the int range stop at its limits. The lowest int is spelled as a subtraction because
    // 2147483648 does not itself fit an int.
    const IntCase ints[] = {
        {"12abc", true, 12},
        {" -7", true, -7},
        {"+3", true, 3},
        {"99999999999999", true, 2147483647},
        {"-99999999999999", true, -2147483647 - 1},
        {"abc", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {" ", false, 0},
    };
    for (const IntCase& c : ints) {
        // 555 is a value no case expects, so it shows whether a failed parse left the caller's
        // variable alone. Readers depend on that to keep a field's construction value.
        int out = 555;
        EXPECT_EQ(parseInt(c.text, out), c.isNumber) << c.text;
        EXPECT_EQ(out, c.isNumber ? c.value : 555) << c.text;
    }
    // 99999999999 is far above 2147483647, so this would fail if the long parser clamped to the
    // int range. It needs a platform whose long is wider than 32 bits.
    long l = 0;
    EXPECT_TRUE(parseLong("99999999999", l));
    EXPECT_EQ(l, 99999999999L);

    struct FloatCase {
        std::string text;
        bool isNumber;
        float value;
    };
    // Too large a value becomes the largest finite float rather than infinity. The words "nan" and
    // "inf" are refused, although the C library's own float parsing accepts both.
    const FloatCase floats[] = {
        {"1.5x", true, 1.5f},
        {"-0.25", true, -0.25f},
        {"1e300", true, 3.40282347e38f},
        {"-1e300", true, -3.40282347e38f},
        {"nan", false, 0},
        {"inf", false, 0},
        {"x1", false, 0},
        {"", false, 0},
    };
    for (const FloatCase& c : floats) {
        float out = 555;
        EXPECT_EQ(parseFloat(c.text, out), c.isNumber) << c.text;
        EXPECT_EQ(out, c.isNumber ? c.value : 555.f) << c.text;
    }
}

TEST(RecordText, FieldReaderNeverReadsPastTheEndAndNeedsTwoPartPositions) {
    // Splits into eight fields, 0 to 7: "7", "1.5,2.5", "3.0", "1,2,3", an empty one, "x", "5,"
    // and "1,x,,2". The indexes below refer to these.
    FieldReader f("7|1.5,2.5|3.0|1,2,3||x|5,|1,x,,2");
    ASSERT_EQ(f.size(), 8u);
    int i = -1;
    EXPECT_FALSE(f.readInt(5, i));
    EXPECT_EQ(i, -1);
    Vec2 p{9, 9};
    EXPECT_TRUE(f.readPosition(1, p));
    EXPECT_EQ(p, Vec2(1.5f, 2.5f));
    // The successful read above overwrote p, so it is reset; the check after the next four calls
    // then shows that none of them stored even one coordinate.
    p = {9, 9};
    EXPECT_FALSE(f.readPosition(2, p)) << "one part";
    EXPECT_FALSE(f.readPosition(3, p)) << "three parts";
    EXPECT_FALSE(f.readPosition(6, p)) << "a part that is not a number";
    // Index 9 lies past the last field, 7; that counts as an ordinary failed read.
    EXPECT_FALSE(f.readPosition(9, p));
    EXPECT_EQ(p, Vec2(9, 9));
    i = -1;
    EXPECT_FALSE(f.readInt(5, i)) << "not a number";
    EXPECT_FALSE(f.readInt(4, i)) << "empty";
    EXPECT_EQ(i, -1);
    // Starting with a 5 in the list shows that reading replaces the contents instead of adding to
    // them.
    std::vector<int> list{5};
    EXPECT_TRUE(f.readIntList(3, list));
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(f.readIntList(4, list));
    EXPECT_TRUE(list.empty()) << "an empty field is an empty list, not a list holding 0";
    // Field 7 is "1,x,,2": both the "x" and the empty item between the commas are dropped, which
    // leaves 1 and 2.
    EXPECT_TRUE(f.readIntList(7, list));
    EXPECT_EQ(list, (std::vector<int>{1, 2})) << "items that are not numbers are left out";
    bool flag = false;
    // Field 0 is "7", so a flag is true for a number other than 1 as well.
    EXPECT_TRUE(f.readFlag(0, flag));
    EXPECT_TRUE(flag);
    EXPECT_EQ(f.text(99), "");
}

TEST(RecordText, WritersUseTheirFormats) {
    // The float nearest to 12.345 is slightly above it, so two decimals give 12.35 rather than
    // 12.34.
    EXPECT_EQ(writePosition({12.345f, -0.5f}), "12.35,-0.50");
    EXPECT_EQ(writePosition6({1.5f, 2}), "1.500000,2.000000");
    // This form mixes precisions: x has two decimals and y has six. Changing it to match either of
    // the two writers above would change the saved text.
    EXPECT_EQ(writeExoticFoodPosition({1.5f, 2}), "1.50,2.000000");
    EXPECT_EQ(writeFloat(90), "90.000000");
    // 3.4e38 has 39 digits before the point; the point and six decimals bring it to 46 characters.
    EXPECT_EQ(writeFloat(3.4e38f).size(), 46u) << "longer than any small buffer";
    EXPECT_EQ(writeLong(12345678901L), "12345678901");
    EXPECT_EQ(writeInt(-3), "-3");
    EXPECT_EQ(writeFlag(true) + writeFlag(false), "10");
    EXPECT_EQ(writeIntList({}), "");
    EXPECT_EQ(writeIntList({1, 6}), "1,6");
}

TEST(RecordText, NumbersUseAPointUnderACommaDecimalLocale) {
    // setlocale returns a pointer to storage that a later call may overwrite, so the current name
    // is copied before the locale is changed.
    std::string saved = std::setlocale(LC_ALL, nullptr);
#ifdef AQ_TEST_LOCALES
    // The last argument, 0, leaves a LOCPATH that is already set in the environment untouched.
    setenv("LOCPATH", AQ_TEST_LOCALES, 0); // the build's own de_DE when the system has none
#endif
    // A failed setlocale changes nothing, so skipping here leaves no locale to put back.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no comma-decimal locale installed";
    // The probe uses plain snprintf, which follows the locale. If it did not print "1,5", the
    // checks below would pass without having tested anything.
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    std::string written = writePosition({1.5f, 2.25f}) + "|" + writeFloat(-0.5f) + "|" +
                          FoodRecord{{12.5f, 300.25f}, 5, true, false}.write();
    float f = 0;
    // A reader that followed the locale would stop at the point in "2.75" and return 2.
    bool read = parseFloat("2.75", f);
    auto missile = MissileRecord::read("135.500000|10.25,20.50|2|3");
    // Results are collected first and checked after the locale is restored. An ASSERT leaves the
    // test at once, so a failing one placed earlier would leave the comma locale active for later
    // tests.
    std::setlocale(LC_ALL, saved.c_str());
    ASSERT_STREQ(probe, "1,5") << "the locale writes a decimal comma";
    EXPECT_EQ(written, "1.50,2.25|-0.500000|12.500000,300.250000|5|1|0");
    EXPECT_TRUE(read);
    EXPECT_EQ(f, 2.75f);
    ASSERT_TRUE(missile);
    EXPECT_EQ(*missile, (MissileRecord{135.5f, {10.25f, 20.5f}, {2, 3}}));
}

TEST(RecordText, CleanTextDropsSeparatorsAndCutsAtA124ByteCharacterBoundary) {
    // Names lose commas and # as well as | and @, while other text keeps its commas, as "Austin,
    // TX" shows. Lists and positions use the comma inside a field, but a text field is not split
    // on it.
    EXPECT_EQ(cleanName("Bo|b@by, #1"), "Bobby 1");
    EXPECT_EQ(cleanText("Austin, TX|@"), "Austin, TX");
    EXPECT_EQ(cleanText(std::string(200, 'a')).size(), 124u);
    // 123 ASCII bytes and then a two-byte character: the character would straddle the bound.
    std::string text = std::string(123, 'a') + "\xC3\xA9" + "b";
    EXPECT_EQ(cleanText(text), std::string(123, 'a'));
}

TEST(RecordText, RecordListsJoinWithAtBetweenRecordsOnlyAndSkipWhatDoesNotRead) {
    std::vector<CoinRecord> coins;
    EXPECT_EQ(writeRecordList(coins), "");
    coins.push_back({1, {10, 20}, false});
    EXPECT_EQ(writeRecordList(coins), "1|10.00,20.00|0");
    coins.push_back({3, {1.5f, 2.25f}, true});
    EXPECT_EQ(writeRecordList(coins), "1|10.00,20.00|0@3|1.50,2.25|1");
    EXPECT_EQ(readRecordList<CoinRecord>("1|10.00,20.00|0@3|1.50,2.25|1"), coins);
    // The leading, doubled and trailing @ each produce an empty record, and "2|5|0" has a position
    // of one part. All four are skipped and the two good coins keep their order.
    EXPECT_EQ(readRecordList<CoinRecord>("@1|10.00,20.00|0@@2|5|0@3|1.50,2.25|1@"), coins);
    EXPECT_TRUE(readRecordList<CoinRecord>("").empty());
}

TEST(RecordFields, ARecordDescribesItselfByItsFieldNamesAndTexts) {
    EXPECT_EQ(describe(CoinRecord{1, {10, 20}, true}), "coinType=1, position=10.00,20.00, isCollected=1");
    // A record nested in another is listed with dotted names, here target.fishGeneralType and
    // target.index.
    EXPECT_EQ(describe(MissileRecord{90, {1, 2}, {3, -1}}),
              "rotation=90.000000, position=1.00,2.00, target.fishGeneralType=3, target.index=-1");
    VTStarCatcherRecord star;
    star.common.name = "a|b";
    // The name shows up as "ab" because describe uses the cleaned text that would be saved. The
    // comparison stops after 41 characters, in the middle of the next field name, so later fields
    // are not pinned here.
    EXPECT_EQ(describe(star).substr(0, 41), "isShown=1, fishCategory=0, name=ab, homet");
}

// ---- Play-tank records against literal texts

TEST(TankRecords, GuppyRoundTripsAndOnlyGuppiesAndBreedersRead) {
    GuppyRecord g{{123.456f, 78.9f}, 1, 2, 1, 4, true, false, 12, 345, true, 3, 5};
    const std::string text = "123.46,78.90|1|2|1|4|1|0|12|345|1|3|5";
    EXPECT_EQ(g.write(), text);
    auto back = GuppyRecord::read(text);
    ASSERT_TRUE(back);
    // Texts are compared, not records: 123.456 is saved as 123.46, so the record read back differs
    // from g although it writes the same text.
    EXPECT_EQ(back->write(), text);
    EXPECT_EQ(back->direction, 1);
    EXPECT_EQ(back->remainSecondForMonitorFishState, 345);
    EXPECT_FALSE(GuppyRecord::read("123.46,78.90|1|2|1|4|1|0|12|345|1|3|9")) << "mini sylvester: not read";
    EXPECT_FALSE(GuppyRecord::read("123.46,78.90|1|2|1|4|1|0|12|345|1|3")) << "11 fields";
}

TEST(TankRecords, FishRecordsRoundTripInTheirFieldOrder) {
    // The fifth value does not fit an int, so the round trip also shows that this field is read
    // and written as a long.
    SpecialFishRecord s{6, {300, 150.5f}, 0, 20, 99999999999L, 1, true};
    EXPECT_EQ(s.write(), "6|300.00,150.50|0|20|99999999999|1|1");
    EXPECT_EQ(SpecialFishRecord::read(s.write()), s);

    StarCatcherRecord sc{{40, 45}, 0, 17, true, false};
    EXPECT_EQ(sc.write(), "40.00,45.00|0|17|1|0");
    EXPECT_EQ(StarCatcherRecord::read(sc.write()), sc);

    GuppyCruncherRecord high{0, 30, 8, false, {200, 300}, true};
    EXPECT_EQ(high.write(), "0|30|8|0|200.00,300.00|1");
    EXPECT_EQ(GuppyCruncherRecord::read(high.write()), high);
    // A y of 53.7 is saved as 50.00 because the fourth field, the arrived flag, is set. The record
    // read back would therefore not equal this one, so only the text is checked.
    GuppyCruncherRecord bottom{0, 30, 8, true, {200, 53.7f}, false};
    EXPECT_EQ(bottom.write(), "0|30|8|1|200.00,50.00|0") << "y is the bottom line once arrived";
    auto old = GuppyCruncherRecord::read("1|2|3|1|4.00,50.00");
    ASSERT_TRUE(old) << "five fields are enough";
    EXPECT_FALSE(old->isNeedFood);
    EXPECT_EQ(old->position, Vec2(4, 50));
}

TEST(TankRecords, ItemsAndWeaponsRoundTripInTheirFieldOrder) {
    // 400.125 is exact in binary, so two decimals are a tie, which rounds to the even digit and
    // gives 400.12. The check below compares texts because the lost digit makes the records
    // differ.
    MonsterRecord m{5, 2, 7, 1, 3, {400.125f, 220}, 41, 1, 6, true};
    EXPECT_EQ(m.write(), "5|2|7|1|3|400.12,220.00|41|1|6|1");
    EXPECT_EQ(MonsterRecord::read(m.write())->write(), m.write());

    MissileRecord mi{135.5f, {10, 20}, {2, 3}};
    EXPECT_EQ(mi.write(), "135.500000|10.00,20.00|2|3");
    EXPECT_EQ(MissileRecord::read(mi.write()), mi);

    EnergyBallRecord e{{1, 2}, {3, 4}, true, {0, -1}};
    EXPECT_EQ(e.write(), "1.00,2.00|3.00,4.00|1|0|-1");
    EXPECT_EQ(EnergyBallRecord::read(e.write()), e);

    // Food saves both coordinates with six decimals, unlike the two decimals of most play-tank
    // records here.
    FoodRecord f{{12.5f, 300.25f}, 5, true, false};
    EXPECT_EQ(f.write(), "12.500000,300.250000|5|1|0");
    EXPECT_EQ(FoodRecord::read(f.write()), f);

    ShellRecord sh{4, {7, 8}, false};
    EXPECT_EQ(sh.write(), "4|7.00,8.00|0");
    EXPECT_EQ(ShellRecord::read(sh.write()), sh);

    ExoticFoodRecord ex{{100.5f, 380.25f}, 7};
    EXPECT_EQ(ex.write(), "100.50,380.250000|7");
    EXPECT_EQ(ExoticFoodRecord::read(ex.write()), ex);

    VTBaseGameRecord vt{true, 176};
    EXPECT_EQ(vt.write(), "1|176");
    EXPECT_EQ(VTBaseGameRecord::read(vt.write()), vt);

    PrestoShapeRecord p{"Vert", 42.5f};
    EXPECT_EQ(p.write(), "Vert|42.500000");
    EXPECT_EQ(PrestoShapeRecord::read(p.write()), p);
}

TEST(TankRecords, BaseRecordWritesTheMonstersDueOrNull) {
    BaseGameRecord b;
    b.levelMarker1 = true;
    b.isCarnivoreBought = true;
    b.modeClock = 1234;
    b.isMonsterComing = true;
    b.secondsWithoutMonster = 61;
    b.isBossMonsterDead = true;
    EXPECT_EQ(b.write(), "1|0|1|1234|0|1|61|0|0|1|null");
    EXPECT_EQ(BaseGameRecord::read(b.write()), b);

    // A clock without a value is saved as an empty field, which keeps it apart from a clock
    // standing at 0.
    b.modeClock.reset();
    // The entries are given as 3, then 1, and come out sorted by type. In the text # separates
    // entries and & separates a type from its position; an empty map is written as "null", as
    // above.
    b.monstersWillComeOut = {{3, {300, 200.5f}}, {1, {150, 180}}};
    const std::string text = "1|0|1||0|1|61|0|0|1|1&150.00,180.00#3&300.00,200.50";
    EXPECT_EQ(b.write(), text) << "an empty clock field, entries in MonsterType order";
    EXPECT_EQ(BaseGameRecord::read(text), b);
}

TEST(TankRecords, BaseRecordReadsEachGroupOnlyWhenItsLastFieldIsThere) {
    auto four = BaseGameRecord::read("1|1|1|77");
    ASSERT_TRUE(four);
    BaseGameRecord expected;
    expected.levelMarker1 = expected.levelMarker2 = expected.isCarnivoreBought = true;
    expected.modeClock = 77;
    EXPECT_EQ(*four, expected) << "the first four restored, the rest at their construction values";

    // Fields 4 to 9 count from zero, so the group is complete with ten fields. With nine, the 5
    // seconds and the flags in this text are all ignored and the result equals the four-field one.
    auto nine = BaseGameRecord::read("1|1|1|77|1|1|5|1|1");
    EXPECT_EQ(*nine, expected) << "fields 4 to 9 need all ten fields";

    // Ten fields complete the second group. The eleventh, the list of monsters due, is absent and
    // reads as an empty list.
    auto ten = BaseGameRecord::read("0|0|0|5|1|1|9|1|1|1");
    ASSERT_TRUE(ten);
    EXPECT_TRUE(ten->isBossMonsterDead);
    EXPECT_EQ(ten->secondsWithoutMonster, 9);
    EXPECT_TRUE(ten->monstersWillComeOut.empty());

    // The first four fields do not wait for each other: one field restores its own flag and leaves
    // the clock empty.
    auto one = BaseGameRecord::read("1");
    ASSERT_TRUE(one);
    EXPECT_TRUE(one->levelMarker1);
    EXPECT_FALSE(one->modeClock);
    EXPECT_FALSE(BaseGameRecord::read(""));
}

TEST(TankRecords, MonstersDueSkipMalformedEntriesAndKeepTheFirstOfAType) {
    // Types 5, 6 and 7 are dropped: no position, a position that is not a number, and one part too
    // many. The first entry for type 2 has three coordinates and does not claim the type, so the
    // later 5,6 is used. For type 4 the first entry is good, so 99,99 is ignored.
    auto b = BaseGameRecord::read("0|0|0|0|0|1|0|0|0|0|"
                                  "2&1.00,2.00,3.00#4&10.00,20.00#5#6&x#7&1,2&3#2&5.00,6.00#4&99.00,99.00");
    ASSERT_TRUE(b);
    std::map<int, Vec2> expected{{2, {5, 6}}, {4, {10, 20}}};
    EXPECT_EQ(b->monstersWillComeOut, expected);
}

// ---- Purchase bar

TEST(TopMenuRecords, NormalFormRoundTripsWithEachEggForm) {
    TopMenuRecord adventure;
    adventure.guppyItemShown = true;
    adventure.foodItemsShown = true;
    adventure.foodType = 2;
    adventure.foodCountLevel = 3;
    // The last value is the begin price. The normal form does not save it, so it must be 0 here
    // for the record read back to compare equal.
    adventure.firstItem = {"carnivoreFish", true, 1000, 0};
    adventure.weaponShown = true;
    adventure.weaponPrice = 2000;
    adventure.weaponLevel = 4;
    adventure.eggForm = TopMenuRecord::EggForm::Egg;
    adventure.eggShown = true;
    adventure.eggPieces = 2;
    adventure.eggPrice = 750;
    // Six sections separated by @: guppy, food, first item, second item, weapon and egg. A hidden
    // item is written as "null|0|0", so every section keeps its place.
    const std::string text = "1@1|2|3@carnivoreFish|1|1000@null|0|0@1|2000|4@1|2|750";
    EXPECT_EQ(adventure.write(), text);
    EXPECT_EQ(TopMenuRecord::read(text), adventure);

    TopMenuRecord boss = adventure;
    boss.eggForm = TopMenuRecord::EggForm::BossEgg;
    // The boss egg saves its shown flag alone. Pieces and price are cleared because they would
    // come back as 0 and break the comparison.
    boss.eggPieces = boss.eggPrice = 0;
    EXPECT_EQ(boss.write(), "1@1|2|3@carnivoreFish|1|1000@null|0|0@1|2000|4@1");
    EXPECT_EQ(TopMenuRecord::read(boss.write()), boss);

    TopMenuRecord timeTrial;
    // The number of fields in the last section tells the egg forms apart: three for the normal
    // egg, two for time trial, one for the boss egg and an empty section for none.
    timeTrial.eggForm = TopMenuRecord::EggForm::TimeTrialEgg;
    timeTrial.eggShown = true;
    timeTrial.timeTrialEggLevel = 5;
    timeTrial.secondItem = {"Ultravorefish", true, 10000, 0};
    EXPECT_EQ(timeTrial.write(), "0@0|0|0@null|0|0@Ultravorefish|1|10000@0|0|0@1|5");
    EXPECT_EQ(TopMenuRecord::read(timeTrial.write()), timeTrial);

    TopMenuRecord none;
    EXPECT_EQ(none.write(), "0@0|0|0@null|0|0@null|0|0@0|0|0@");
    EXPECT_EQ(TopMenuRecord::read(none.write()), none);
    EXPECT_FALSE(TopMenuRecord::read(""));
}

TEST(TopMenuRecords, AnOlderTwoFieldStarCatcherSectionReadsAsTheStarCatcher) {
    // The fourth section, "1|150", holds a flag and a price but no name. Two fields instead of
    // three mark it as the star catcher, and the name is filled in on reading.
    auto r = TopMenuRecord::read("0@0|0|0@null|0|0@1|150@0|0|0@");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->secondItem, (TopMenuNamedItem{"StarcatcherFish", true, 150, 0}));
    // The challenge form too; the price it was saved at stands for its begin price, so an egg piece
    // does not give the star catcher away.
    auto c = ChallengeTopMenuRecord::read("null|0@0|1|1|300|200@null|0|0|0@1|150@0|0|0|0@0|1|150");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->secondItem, (TopMenuNamedItem{"StarcatcherFish", true, 150, 150}));
}

TEST(TopMenuRecords, ShortSectionsLeaveTheirItemsHidden) {
    // The food and first item sections have two of their three fields and are dropped whole, so
    // even the name "carnivoreFish" is not kept. The guppy section is complete, and the missing
    // sections stay at their defaults.
    auto r = TopMenuRecord::read("1@1|2@carnivoreFish|1");
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->guppyItemShown);
    EXPECT_FALSE(r->foodItemsShown);
    EXPECT_EQ(r->firstItem, TopMenuNamedItem{});
    EXPECT_EQ(r->eggForm, TopMenuRecord::EggForm::None);
}

TEST(TopMenuRecords, ChallengeFormKeepsBeginPricesAndNeedsSixSections) {
    ChallengeTopMenuRecord c;
    c.guppyItemKind = 9;
    c.guppyPrice = 204;
    c.foodItemsShown = true;
    c.foodType = 1;
    c.foodCountLevel = 2;
    c.foodCountPrice = 309;
    c.foodTypePrice = 206;
    // The challenge form saves a fourth field for each item, so the raised price 254 and the begin
    // price 250 both survive.
    c.firstItem = {"blue-drug", true, 254, 250};
    c.weaponShown = true;
    c.weaponPrice = 1030;
    c.weaponLevel = 1;
    c.weaponBeginPrice = 1000;
    c.eggPieces = 1;
    c.eggPrice = 550;
    const std::string text = "9|204@1|1|2|309|206@blue-drug|1|254|250@null|0|0|0@1|1030|1|1000@0|1|550";
    EXPECT_EQ(c.write(), text);
    EXPECT_EQ(ChallengeTopMenuRecord::read(text), c);

    ChallengeTopMenuRecord empty;
    EXPECT_EQ(empty.write(), "null|0@0|0|0|0|0@null|0|0|0@null|0|0|0@0|0|0|0@0|0|0");
    EXPECT_EQ(ChallengeTopMenuRecord::read(empty.write()), empty);
    // This is the full text without its egg section. Five sections are refused here, whereas the
    // normal form accepts three.
    EXPECT_FALSE(
        ChallengeTopMenuRecord::read("9|204@1|1|2|309|206@blue-drug|1|254|250@null|0|0|0@1|1030|1|1000"));
    EXPECT_FALSE(ChallengeTopMenuRecord::read(""));
}

// ---- Damaged play-tank texts

// Each reader on texts that must restore nothing, without crashing.
TEST(TankRecords, DamagedRecordsRestoreNothing) {
    // The NUL text uses the count constructor because a literal would end at its first NUL. The
    // last text holds bytes that are not valid UTF-8.
    const std::vector<std::string> damaged = {
        "", "|", "||||", "@", "abc", "1,2", std::string(3, '\0'), "\xff\xfe|\x80"};
    // BaseGameRecord and TopMenuRecord are not in this loop, since both accept text with later
    // parts left out.
    for (const std::string& t : damaged) {
        EXPECT_FALSE(GuppyRecord::read(t)) << t;
        EXPECT_FALSE(SpecialFishRecord::read(t)) << t;
        EXPECT_FALSE(StarCatcherRecord::read(t)) << t;
        EXPECT_FALSE(GuppyCruncherRecord::read(t)) << t;
        EXPECT_FALSE(CoinRecord::read(t)) << t;
        EXPECT_FALSE(MonsterRecord::read(t)) << t;
        EXPECT_FALSE(MissileRecord::read(t)) << t;
        EXPECT_FALSE(EnergyBallRecord::read(t)) << t;
        EXPECT_FALSE(FoodRecord::read(t)) << t;
        EXPECT_FALSE(ShellRecord::read(t)) << t;
        EXPECT_FALSE(ExoticFoodRecord::read(t)) << t;
        EXPECT_FALSE(ChallengeTopMenuRecord::read(t)) << t;
        EXPECT_TRUE(readRecordList<GuppyRecord>(t).empty()) << t;
    }
    // Full field counts but a position of one or three parts.
    EXPECT_FALSE(GuppyRecord::read("12.00|1|2|1|4|1|0|12|345|1|3|0"));
    EXPECT_FALSE(CoinRecord::read("1|10.00|0"));
    EXPECT_FALSE(CoinRecord::read("1|1,2,3|0"));
    EXPECT_FALSE(MonsterRecord::read("5|2|7|1|3|400.12|41|1|6|1"));
    EXPECT_FALSE(EnergyBallRecord::read("1.00|3.00,4.00|1|0|-1"));
    EXPECT_FALSE(ExoticFoodRecord::read("100.50|7"));
    EXPECT_FALSE(StarCatcherRecord::read("40.00,45.00|0|17|1")) << "four fields";
    EXPECT_FALSE(VTBaseGameRecord::read("1"));
    // The number is readable, but a shape without a name is refused.
    EXPECT_FALSE(PrestoShapeRecord::read("|50.0"));
    EXPECT_FALSE(PrestoShapeRecord::read("Vert"));
}

TEST(TankRecords, FieldsThatAreNotNumbersKeepTheirConstructionValues) {
    // "big" and "yes" are not numbers, so those fields keep 1 and false, while the position and
    // the last flag are still taken from the text.
    auto food = FoodRecord::read("1.5,2.5|big|yes|1");
    ASSERT_TRUE(food);
    EXPECT_EQ(*food, (FoodRecord{{1.5f, 2.5f}, 1, false, true}));
    // Ten fields, most of them empty. The leading-number rule holds inside a position too, so
    // "5.5kg,7" reads as 5.5 and 7. Empty fields do not make the record fail as long as the
    // position reads.
    auto m = MonsterRecord::read("3abc|||||5.5kg,7|||8|");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->monsterType, 3);
    EXPECT_EQ(m->position, Vec2(5.5f, 7));
    EXPECT_EQ(m->totalHitCountByTouchForChangeMonsterState, 8);
    EXPECT_FALSE(CoinRecord::read("1|x,y|0")) << "a position that is not two numbers";
    // "soon" leaves the clock without a value rather than at 0, and "many" leaves the seconds at
    // 0. The fields after them are still read.
    auto base = BaseGameRecord::read("1|x|1|soon|1|1|many|1|1|1|null");
    ASSERT_TRUE(base);
    EXPECT_FALSE(base->levelMarker2);
    EXPECT_FALSE(base->modeClock);
    EXPECT_EQ(base->secondsWithoutMonster, 0);
    EXPECT_TRUE(base->isBossMonsterDead);
    auto guppy =
        VTGuppyRecord::read("x|3|12|R|H|D||0|2|100.00,200.00|1|1|0|0|15|20|y|1|z||1,4|0|5|3|0|0|0|250");
    ASSERT_TRUE(guppy);
    EXPECT_TRUE(guppy->common.isShown);
    EXPECT_TRUE(guppy->isNeedFood);
    EXPECT_EQ(guppy->common.moodType, 3);
}

// ---- Sandbox fish

const std::string kGuppyText =
    "1|3|12|Rocky|Austin, TX|2026-12-01||0|2|100.00,200.00|1|1|0|0|15|20|1|1|3||1,4|0|"
    "5|3|0|0|0|250";

TEST(SandboxFishRecords, GuppyRecordHasTwentyEightFieldsWithEmptyListsAsEmptyFields) {
    auto g = VTGuppyRecord::read(kGuppyText);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->common.name, "Rocky");
    EXPECT_EQ(g->common.hometown, "Austin, TX") << "a comma in a text field is harmless";
    EXPECT_EQ(g->common.lastMoodCheckDate, "");
    EXPECT_EQ(g->coloredFishType, 12);
    EXPECT_EQ(g->position, Vec2(100, 200));
    EXPECT_EQ(g->common.specialProperties, (std::vector<int>{1, 4}));
    EXPECT_EQ(g->common.needFoodTypes, (std::vector<int>{3}));
    EXPECT_EQ(g->preNameType, 5);
    EXPECT_EQ(g->common.price, 250);
    // Writing must reproduce the empty fields as well: with one left out, the text would have 27
    // fields and no longer read as a guppy.
    EXPECT_EQ(g->write(), kGuppyText);

    VTGuppyRecord fresh;
    fresh.common.name = "Bob";
    fresh.common.purchaseDate = "2026-12-31";
    std::string text = fresh.write();
    EXPECT_EQ(splitFields(text, '|').size(), 28u);
    EXPECT_EQ(text, "1|0|0|Bob||2026-12-31||0|0|0.00,0.00|0|0|0|0|0|0|1|1|3|||0|0||0|0|0|0");
    EXPECT_EQ(VTGuppyRecord::read(text), fresh);
}

TEST(SandboxFishRecords, OtherKindsRoundTripInTheirFieldOrder) {
    const std::string special = "1|4|Ludwig|Reno, NV|2026-11-02|2026-12-30|2|5|1|10.50,20.25|1|20|33|0|1|7|1|"
                                "12|9|4|500";
    auto s = VTSpecialFishRecord::read(special);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->fishGeneralType, 1);
    EXPECT_EQ(s->coloredFishType, 7);
    EXPECT_EQ(s->common.needFoodTypes, (std::vector<int>{1}));
    EXPECT_EQ(s->common.musicSeconds, 12);
    EXPECT_EQ(s->common.specialProperties, (std::vector<int>{9}));
    EXPECT_EQ(s->preNameType, 4);
    EXPECT_EQ(s->write(), special);

    const std::string star = "1|2|Twinkle|Ames, IA|2026-10-10||0|3|300.00,45.00|0|1|0|7|0|8|5|120";
    auto sc = VTStarCatcherRecord::read(star);
    ASSERT_TRUE(sc);
    EXPECT_TRUE(sc->isNeedFood);
    EXPECT_EQ(sc->common.musicSeconds, 0);
    EXPECT_EQ(sc->secondsForNextShell, 7);
    EXPECT_EQ(sc->common.needFoodTypes, (std::vector<int>{8}));
    EXPECT_EQ(sc->common.specialProperties, (std::vector<int>{5}));
    EXPECT_EQ(sc->write(), star);

    VTGuppyCruncherRecord cruncher;
    // The y of 300 never reaches the text, since this kind is saved at y 50. For that reason the
    // written text is checked and not a round trip.
    cruncher.position = Vec2(420, 300);
    cruncher.secondsForNextDrop = 4;
    cruncher.hungrySeconds = 9;
    cruncher.common.needFoodTypes = {1};
    EXPECT_EQ(cruncher.write(), "1|0|||||0|3|420.00,50.00|0|1|4|9|0|1||0") << "restored on the bottom line";
}

TEST(SandboxFishRecords, NamesCannotBreakARecord) {
    VTGuppyRecord g;
    // Contains each separator the save text uses. A | left in the name would add a field and break
    // the count of 28, and an @ would cut the record in two inside a list.
    g.common.name = "a|b@c,d#e";
    g.common.hometown = "X|Y";
    auto back = VTGuppyRecord::read(g.write());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->common.name, "abcde");
    EXPECT_EQ(back->common.hometown, "XY");
}

TEST(SandboxFishRecords, UnreadableAndKeptAsideRecordsAreCarriedForwardUnchanged) {
    std::string keptAside = kGuppyText;
    // The first field is isShown. Turning it off gives a record that reads normally but stays out
    // of the tank.
    keptAside[0] = '0';
    const std::string shortRecord = kGuppyText.substr(0, kGuppyText.rfind('|')); // 27 fields
    std::string wrongKind = kGuppyText;
    // Puts 7 in place of 0 in the third field from the end. The record still has 28 fields, but
    // the guppy reader refuses that kind.
    wrongKind.replace(wrongKind.find("|5|3|0|0|0|250"), 14, "|5|3|0|7|0|250");
    std::string onePartPosition = kGuppyText;
    onePartPosition.replace(onePartPosition.find("100.00,200.00"), 13, "100.00");
    const std::string text =
        kGuppyText + "@" + keptAside + "@@" + shortRecord + "@" + wrongKind + "@" + onePartPosition;

    // The results keep the order of the text: 0 is the good fish, 1 the one kept aside, 2 the
    // short record, 3 the wrong kind and 4 the fish without a readable position.
    auto saved = readVTFishText<VTGuppyRecord>(text);
    ASSERT_EQ(saved.size(), 5u) << "the empty record holds no fish";
    EXPECT_TRUE(saved[0].goesIntoTank());
    EXPECT_TRUE(saved[1].record);
    EXPECT_FALSE(saved[1].goesIntoTank());
    for (std::size_t i = 2; i < 4; ++i)
        EXPECT_FALSE(saved[i].record) << i;
    ASSERT_TRUE(saved[4].goesIntoTank()) << "a fish whose position does not read is built somewhere";
    EXPECT_FALSE(saved[4].record->position);

    VTGuppyRecord inTank = *saved[0].record;
    inTank.position = Vec2(5, 6);
    VTGuppyRecord placed = *saved[4].record;
    placed.position = Vec2(80, 55);
    // Entries that do not go into the tank are written first, in their saved order and with their
    // own text; the tank's fish follow. Entries 0 and 4 are left out of the first part because the
    // tank now supplies them, otherwise each would be saved twice.
    std::string next = writeVTFishText(saved, std::vector<VTGuppyRecord>{inTank, placed});
    EXPECT_EQ(next,
              keptAside + "@" + shortRecord + "@" + wrongKind + "@" + inTank.write() + "@" + placed.write());

    // Saving again and again keeps the fish aside and the unreadable ones, and never duplicates them.
    for (int round = 0; round < 3; ++round) {
        auto again = readVTFishText<VTGuppyRecord>(next);
        std::vector<VTGuppyRecord> tank;
        for (const auto& fish : again) {
            if (fish.goesIntoTank())
                tank.push_back(*fish.record);
        }
        // The text already has the carried entries first and the tank after them, so reading it
        // and writing it back must give exactly the same text in each round.
        EXPECT_EQ(writeVTFishText(again, tank), next);
    }
    // The type is named because empty braces give the compiler nothing to deduce it from.
    EXPECT_EQ(writeVTFishText<VTGuppyRecord>({}, {}), "");
    EXPECT_TRUE(readVTFishText<VTGuppyRecord>("").empty());
}

TEST(SandboxFishRecords, EachKindReadsOnlyItsExactFieldCountAndItsKinds) {
    const std::string special = "1|4|L|R|D||2|5|1|10.50,20.25|1|20|33|0|1|7|1|12|9|4|500";
    EXPECT_TRUE(VTSpecialFishRecord::read(special));
    // A trailing | adds an empty 22nd field to the 21 this kind has, and that alone makes it
    // unreadable. The next check removes one field instead.
    EXPECT_FALSE(VTSpecialFishRecord::read(special + "|"));
    EXPECT_FALSE(VTSpecialFishRecord::read(special.substr(0, special.rfind('|'))));
    std::string guppyKind = special;
    // Changes the ninth field, fishGeneralType, from 1 to 0, a kind the special fish reader
    // refuses although the field count is right.
    guppyKind.replace(guppyKind.find("|5|1|10.50"), 10, "|5|0|10.50");
    EXPECT_FALSE(VTSpecialFishRecord::read(guppyKind));

    const std::string cruncher = "1|0||||||3|420.00,50.00|0|1|4|9|0|1||0";
    EXPECT_TRUE(VTGuppyCruncherRecord::read(cruncher));
    // Both kinds have 17 fields and nothing in the text tells them apart, so the caller must know
    // which kind a text belongs to.
    EXPECT_TRUE(VTStarCatcherRecord::read(cruncher));
    EXPECT_FALSE(VTGuppyCruncherRecord::read(cruncher + "|1"));
    // In the sandbox an unreadable position leaves the position empty and the fish is kept.
    // Play-tank records with such a position are refused as a whole.
    for (const char* position : {"420.00", "", "x,y", "1,2,3"}) {
        auto r = VTGuppyCruncherRecord::read(std::string("1|0||||||3|") + position + "|0|1|4|9|0|1||0");
        ASSERT_TRUE(r) << position;
        EXPECT_FALSE(r->position) << position;
    }
    EXPECT_FALSE(VTGuppyRecord::read(cruncher));
}

// ---- Pets

TEST(PetRecords, EveryKindWritesItsLayoutAndReadsItBack) {
    for (int k = 0; k < kPetKindCount; ++k) {
        PetKind kind = static_cast<PetKind>(k);
        const PetRecordLayout& layout = petRecordLayout(kind);
        // The kind's number doubles as its index in the layout table, so a new kind must be added
        // at the same place in both.
        ASSERT_EQ(layout.kind, kind) << "the table is in slot order";
        // Compares addresses: the lookup by name must return the table entry itself, not an equal
        // copy.
        EXPECT_EQ(petRecordLayoutByName(layout.petName), &layout);
        PetRecord r;
        // Visibility is saved only by layouts that put it first; the others read back as visible.
        // False is therefore used just where the text can carry it.
        r.visible = layout.visibleFirst ? false : true;
        if (layout.position != PetRecordLayout::Position::None)
            r.position = {100.25f, layout.position == PetRecordLayout::Position::XOnly ? 40.f : 200.5f};
        r.direction = layout.hasDirection ? 1 : 0;
        // The values run 10, 11, 12 and so on, so two swapped fields would show up in the
        // comparison.
        for (int v = 0; v < layout.valueCount; ++v)
            r.values.push_back(10 + v);
        r.seconds = layout.hasSeconds ? 2.5f : 0;
        std::string text = writePetRecord(kind, r);
        // Each part the layout declares takes exactly one field, and a position counts as one
        // because its comma is not a field separator.
        std::size_t fields = (layout.visibleFirst ? 1 : 0) +
                             (layout.position != PetRecordLayout::Position::None) +
                             (layout.hasDirection ? 1 : 0) + static_cast<std::size_t>(layout.valueCount) +
                             (layout.hasSeconds ? 1 : 0);
        EXPECT_EQ(splitFields(text, '|').size(), fields) << layout.petName << ": " << text;
        EXPECT_EQ(readPetRecord(kind, text), r) << layout.petName << ": " << text;
        EXPECT_FALSE(readPetRecord(kind, "")) << layout.petName;
    }
    EXPECT_EQ(petRecordLayoutByName("Presto"), nullptr) << "the name constant is \"Presdo\"";
}

TEST(PetRecords, LiteralRecordsOfTheKindsWithTheirOwnForms) {
    EXPECT_EQ(writePetRecord(PetKind::Walter, {true, {1, 2}, 1, {1, 3}, 12.5f}), "1.00,2.00|1|1|3|12.500000");
    EXPECT_EQ(writePetRecord(PetKind::Niko, {true, {5, 5}, 1, {7}, 0}), "7");
    EXPECT_EQ(writePetRecord(PetKind::Clyde, {true, {5, 6}, 1, {}, 0}), "5.00,6.00");
    // Two values are given where the layout has four, and the missing ones are written as 0. In
    // the two cases above, parts the layout lacks are dropped: Niko keeps just its value and Clyde
    // just its position.
    EXPECT_EQ(writePetRecord(PetKind::Brinkley, {true, {5, 6}, 0, {1, 2}, 0}), "5.00,6.00|0|1|2|0|0");

    auto presto = readPetRecord(PetKind::Presto, "0|300.00,200.00|1");
    ASSERT_TRUE(presto);
    EXPECT_FALSE(presto->visible);
    EXPECT_EQ(presto->position, Vec2(300, 200));
    EXPECT_EQ(presto->direction, 1);

    auto rufus = readPetRecord(PetKind::Rufus, "123.500000");
    ASSERT_TRUE(rufus);
    EXPECT_EQ(rufus->position, Vec2(123.5f, 40)) << "y is always 40";
    // The y of 300 is lost on writing, and reading puts it at 40, so a Rufus record round-trips
    // only when its y is already 40.
    EXPECT_EQ(writePetRecord(PetKind::Rufus, {true, {123.5f, 300}, 0, {}, 0}), "123.500000");
}

TEST(PetRecords, ShortRecordsReadAsNothingButPregoWithoutItsCounter) {
    EXPECT_FALSE(readPetRecord(PetKind::Itchy, "5.00,6.00")) << "fewer than 2 fields counts as empty";
    EXPECT_TRUE(readPetRecord(PetKind::Itchy, "5.00,6.00|1"));
    // The second value is missing and becomes 0. This allowance covers that one field: without the
    // first value as well, the record is refused.
    auto prego = readPetRecord(PetKind::Prego, "1.00,2.00|1|3");
    ASSERT_TRUE(prego);
    EXPECT_EQ(prego->values, (std::vector<int>{3, 0}));
    EXPECT_FALSE(readPetRecord(PetKind::Prego, "1.00,2.00|1"));
    EXPECT_FALSE(readPetRecord(PetKind::Walter, "1.00,2.00|1|1|3")) << "no seconds";
    EXPECT_FALSE(readPetRecord(PetKind::Gash, "1.00,2.00|1|1|3"));
    EXPECT_FALSE(readPetRecord(PetKind::Snail, "12.00|1")) << "a position of one part";
}

TEST(PetRecords, PrestoMadeNikoKeepsItsCounterAndASixDecimalPosition) {
    // The counter comes before the position here, and the position has six decimals. The ordinary
    // Niko record above is the counter alone, so the two forms need separate readers.
    EXPECT_EQ(writePrestoNikoRecord(3, {1, 2.5f}), "3|1.000000,2.500000");
    auto niko = readPrestoNikoRecord("3|1.000000,2.500000");
    ASSERT_TRUE(niko);
    EXPECT_EQ(niko->values, std::vector<int>{3});
    EXPECT_EQ(niko->position, Vec2(1, 2.5f));
    EXPECT_FALSE(readPrestoNikoRecord("3"));
    EXPECT_FALSE(readPrestoNikoRecord("3|1.0,2.0|0")) << "exactly two fields";
    EXPECT_FALSE(readPrestoNikoRecord("3|1.0"));
}

} // namespace
