// The saved bytes of every record kind, pinned: each text below was written by the game, and reading
// it and writing it again must give the same bytes. A change to how records are written or read that
// alters a single byte of a save shows here.

#include "game/tank/records/PetRecords.h"
#include "game/tank/records/RecordText.h"
#include "game/tank/records/SandboxFishRecords.h"
#include "game/tank/records/TankRecords.h"
#include "game/tank/records/TopMenuRecord.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <limits>
#include <string>

using namespace records;

namespace {

TEST(RecordBytes, NumberWritersKeepTheirBytesAtTheEdges) {
    struct Case {
        float value;
        const char* asFloat;      // writeFloat(v)
        const char* asPosition;   // writePosition({v, v})
        // The second coordinate is negated so that the signs of zero and nan are pinned as well:
        // -0.0 must give "-0.000000,0.000000" and nan must give "nan,-nan".
        const char* asPosition6;  // writePosition6({v, -v})
        const char* asExoticFood; // writeExoticFoodPosition({v, v})
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The hex literals fix the exact bits of each float, and the expected digits follow from those
    // bits, not from the decimal number they resemble. 0x1.47ae14p-8f lies just below 0.005, so
    // six decimals show 0.005000 while two decimals round down to 0.00. 0x1p-3f is exactly 0.125,
    // a tie that goes to the even digit and gives 0.12. An edit that rounds half up, or adds a
    // small amount before rounding, breaks these rows.
    const Case cases[] = {
        {0x1p-3f, "0.125000", "0.12,0.12", "0.125000,-0.125000", "0.12,0.125000"},
        {-0.0f, "-0.000000", "-0.00,-0.00", "-0.000000,0.000000", "-0.00,-0.000000"},
        {0x1.ad7f2ap-24f, "0.000000", "0.00,0.00", "0.000000,-0.000000", "0.00,0.000000"},
        {-0x1.0624dep-8f, "-0.004000", "-0.00,-0.00", "-0.004000,0.004000", "-0.00,-0.004000"},
        {0x1.566666p+1f, "2.675000", "2.67,2.67", "2.675000,-2.675000", "2.67,2.675000"},
        {0x1p+24f, "16777216.000000", "16777216.00,16777216.00", "16777216.000000,-16777216.000000",
         "16777216.00,16777216.000000"},
        {0x1.ff933cp+127f, "339999995214436424907732413799364296704.000000",
         "339999995214436424907732413799364296704.00,339999995214436424907732413799364296704.00",
         "339999995214436424907732413799364296704.000000,-339999995214436424907732413799364296704.000000",
         "339999995214436424907732413799364296704.00,339999995214436424907732413799364296704.000000"},
        {0x1p-126f, "0.000000", "0.00,0.00", "0.000000,-0.000000", "0.00,0.000000"},
        {0x1.47ae14p-8f, "0.005000", "0.00,0.00", "0.005000,-0.005000", "0.00,0.005000"},
        {0x1.0147aep+0f, "1.005000", "1.00,1.00", "1.005000,-1.005000", "1.00,1.005000"},
        {0x1.e240cap+16f, "123456.789062", "123456.79,123456.79", "123456.789062,-123456.789062",
         "123456.79,123456.789062"},
        {-0x1.f3ff5cp+9f, "-999.994995", "-999.99,-999.99", "-999.994995,999.994995", "-999.99,-999.994995"},
        {nan, "nan", "nan,nan", "nan,-nan", "nan,nan"},
        {-inf, "-inf", "-inf,-inf", "-inf,inf", "-inf,-inf"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(writeFloat(c.value), c.asFloat);
        EXPECT_EQ(writePosition({c.value, c.value}), c.asPosition);
        EXPECT_EQ(writePosition6({c.value, -c.value}), c.asPosition6);
        // The exotic food's form is mixed: x has two decimals and y has six, so the same value
        // appears in two precisions, as in "2.67,2.675000".
        EXPECT_EQ(writeExoticFoodPosition({c.value, c.value}), c.asExoticFood);
    }
    EXPECT_EQ(writeInt(INT_MIN) + " " + writeInt(INT_MAX), "-2147483648 2147483647");
    // These limits are those of a 64-bit long; on a platform where long has 32 bits LONG_MIN and
    // LONG_MAX are smaller and this line would not match.
    EXPECT_EQ(writeLong(LONG_MIN) + " " + writeLong(LONG_MAX), "-9223372036854775808 9223372036854775807");
    EXPECT_EQ(writeIntList({-1, 0, 2147483647}), "-1,0,2147483647");
}

// Read, then write again; "unread" when the reader gives nothing.
template <class Record> std::string rewriteOne(const std::string& text) {
    // A text the reader refuses comes back as a word that equals none of the table's texts, so a
    // refusal fails its row just as a changed byte does.
    std::optional<Record> r = Record::read(text);
    return r ? r->write() : "unread";
}

// Takes a sandbox text through the path of a load followed by a save. The stored fish are read,
// the records of those that go into the tank are copied without a change, and the writer gets both
// lists. Since nothing happened to the fish in between, the saved bytes have to come back as they
// were, including those of fish that stayed out of the tank.
template <class Record> std::string rewriteSandbox(const std::string& text) {
    std::vector<VTSavedFish<Record>> saved = readVTFishText<Record>(text);
    std::vector<Record> tank;
    for (const auto& fish : saved) {
        // One unreadable fish fails the whole text, even when the others read well. The check also
        // has to come before the copy below, which dereferences the record.
        if (!fish.record)
            return "unread";
        if (fish.goesIntoTank())
            tank.push_back(*fish.record);
    }
    return writeVTFishText(saved, tank);
}

// All pets share one record type, so the kind has to be passed to both reader and writer to choose
// the layout. As a template argument it leaves a function of the text alone, which fits the
// table's rewrite column.
template <PetKind kind> std::string rewritePet(const std::string& text) {
    std::optional<PetRecord> r = readPetRecord(kind, text);
    return r ? writePetRecord(kind, *r) : "unread";
}

// This form has its own reader and writer, and the writer takes the value and the position
// separately. From "3|-1.000000,2.500000" the 3 becomes values[0] and the rest the position with
// six decimals, whereas the ordinary Niko row is a lone number.
std::string rewritePrestoNiko(const std::string& text) {
    std::optional<PetRecord> r = readPrestoNikoRecord(text);
    return r ? writePrestoNikoRecord(r->values[0], r->position) : "unread";
}

TEST(RecordBytes, EveryRecordKindReadsAndWritesItsSavedBytesUnchanged) {
    struct Case {
        const char* kind;
        // Every kind is reduced to this one text-to-text signature, so records with different
        // types and readers can stand in a single table. A new kind joins by supplying such a
        // function and a text.
        std::function<std::string(const std::string&)> rewrite;
        std::string text;
    };
    // Each text has to be in exactly the form its writer gives. A two-decimal position typed as
    // 10.5,20 would be written as 10.50,20.00 and fail its row even if it was read correctly.
    // Within that form the rows reach for the edges: -2147483648 and 9223372036854775807 for the
    // SpecialFishRecord, a position of -0.00 whose sign must survive, and empty text fields
    // between two bars in the sandbox kinds.
    const Case cases[] = {
        {"GuppyRecord", rewriteOne<GuppyRecord>, "-12.50,433.12|1|2|3|4|1|1|99999999999|-5|1|3|5"},
        {"GuppyRecord", rewriteOne<GuppyRecord>, "0.00,0.00|0|0|0|0|0|0|0|0|0|1|0"},
        {"SpecialFishRecord", rewriteOne<SpecialFishRecord>,
         "8|-0.00,600.99|1|-2147483648|9223372036854775807|3|0"},
        {"StarCatcherRecord", rewriteOne<StarCatcherRecord>, "799.99,50.01|2|-7|0|1"},
        {"GuppyCruncherRecord", rewriteOne<GuppyCruncherRecord>, "1|30|8|1|200.00,50.00|1"},
        {"GuppyCruncherRecord", rewriteOne<GuppyCruncherRecord>, "0|0|0|0|123456.79,-0.01|0"},
        {"CoinRecord", rewriteOne<CoinRecord>, "11|0.12,339999995214436424907732413799364296704.00|1"},
        {"MonsterRecord", rewriteOne<MonsterRecord>, "5|2|7|1|3|400.12,220.00|41|1|6|1"},
        {"MissileRecord", rewriteOne<MissileRecord>, "-0.000000|10.00,20.00|7|-1"},
        {"MissileRecord", rewriteOne<MissileRecord>, "359.994995|-1.00,2.67|0|12"},
        {"EnergyBallRecord", rewriteOne<EnergyBallRecord>, "1.00,2.00|3.00,4.00|1|0|-1"},
        {"FoodRecord", rewriteOne<FoodRecord>, "12.500000,300.250000|5|1|0"},
        {"FoodRecord", rewriteOne<FoodRecord>, "-0.004000,123456.789062|1|0|1"},
        {"BaseGameRecord", rewriteOne<BaseGameRecord>, "1|0|1|1234|0|1|61|0|0|1|null"},
        {"BaseGameRecord", rewriteOne<BaseGameRecord>, "0|1|0||1|0|0|1|1|0|1&150.00,180.00#3&300.00,200.50"},
        {"VTBaseGameRecord", rewriteOne<VTBaseGameRecord>, "1|176"},
        {"ShellRecord", rewriteOne<ShellRecord>, "4|7.00,8.00|0"},
        {"ExoticFoodRecord", rewriteOne<ExoticFoodRecord>, "100.50,380.250000|7"},
        {"ExoticFoodRecord", rewriteOne<ExoticFoodRecord>, "-0.00,-0.004000|8"},
        {"PrestoShapeRecord", rewriteOne<PrestoShapeRecord>, "Vert|42.500000"},
        {"TopMenuRecord", rewriteOne<TopMenuRecord>,
         "1@1|2|3@carnivoreFish|1|1000@null|0|0@1|2000|4@1|2|750"},
        {"TopMenuRecord", rewriteOne<TopMenuRecord>,
         "1@1|2|3@blue-drug|1|250@BeetleMuncherFish|1|2000@1|2000|4@1"},
        {"TopMenuRecord", rewriteOne<TopMenuRecord>, "0@0|0|0@null|0|0@Ultravorefish|1|10000@0|0|0@1|5"},
        {"TopMenuRecord", rewriteOne<TopMenuRecord>, "0@0|0|0@null|0|0@null|0|0@0|0|0@"},
        {"ChallengeTopMenuRecord", rewriteOne<ChallengeTopMenuRecord>,
         "9|204@1|1|2|309|206@blue-drug|1|254|250@null|0|0|0@1|1030|1|1000@0|1|550"},
        {"ChallengeTopMenuRecord", rewriteOne<ChallengeTopMenuRecord>,
         "null|0@0|0|0|0|0@null|0|0|0@null|0|0|0@0|0|0|0@0|0|0"},
        {"VTGuppyRecord", rewriteSandbox<VTGuppyRecord>,
         "0|1|0|Bob||2026-12-31|2026-12-31|4|0|-0.00,0.12|0|0|0|1|-1|99999999999|0|2|1|grown|||0||0|10|1|-1@"
         "1|3|12|Rocky|Austin, TX|2026-12-01||0|2|100.00,200.00|1|1|0|0|15|20|1|1|3||1,4|0|5|3|0|0|0|250"},
        {"VTSpecialFishRecord", rewriteSandbox<VTSpecialFishRecord>,
         "1|4|Ludwig|Reno, NV|2026-11-02|2026-12-30|2|5|1|10.50,20.25|1|20|33|0|1|7|1|12|9|4|500"},
        {"VTGuppyCruncherRecord", rewriteSandbox<VTGuppyCruncherRecord>,
         "0|2|Chomp|Here|2026-01-01||1|2|-5.50,50.00|1|0|0|0|7|1,2,3|6|40@"
         "1|0|||||0|3|420.00,50.00|0|1|4|9|0|1||0"},
        {"VTStarCatcherRecord", rewriteSandbox<VTStarCatcherRecord>,
         "1|2|Twinkle|Ames, IA|2026-10-10||0|3|300.00,45.00|0|1|0|7|0|8|5|120"},
        {"PetRecord Snail", rewritePet<PetKind::Snail>, "-12.50,433.12|1"},
        {"PetRecord Itchy", rewritePet<PetKind::Itchy>, "-12.50,433.12|1"},
        {"PetRecord Prego", rewritePet<PetKind::Prego>, "-12.50,433.12|1|-3|1000001"},
        {"PetRecord Zorf", rewritePet<PetKind::Zorf>, "-12.50,433.12|1|-3"},
        {"PetRecord Niko", rewritePet<PetKind::Niko>, "-3"},
        {"PetRecord Clyde", rewritePet<PetKind::Clyde>, "-12.50,433.12"},
        {"PetRecord Vert", rewritePet<PetKind::Vert>, "-12.50,433.12|1|-3"},
        {"PetRecord Rufus", rewritePet<PetKind::Rufus>, "-12.500000"},
        {"PetRecord Meryl", rewritePet<PetKind::Meryl>, "-12.50,433.12|1|-3"},
        {"PetRecord Wadsworth", rewritePet<PetKind::Wadsworth>, "-12.50,433.12|1"},
        {"PetRecord Seymour", rewritePet<PetKind::Seymour>, "-12.50,433.12|1"},
        {"PetRecord Shrapnel", rewritePet<PetKind::Shrapnel>, "-12.50,433.12|1|-3"},
        {"PetRecord Gumbo", rewritePet<PetKind::Gumbo>, "-12.50,433.12|1|-3"},
        {"PetRecord Blip", rewritePet<PetKind::Blip>, "-12.50,433.12|1|-3"},
        {"PetRecord Rhubarb", rewritePet<PetKind::Rhubarb>, "-12.50,433.12"},
        {"PetRecord Nimbus", rewritePet<PetKind::Nimbus>, "-12.50,433.12|1"},
        {"PetRecord Amp", rewritePet<PetKind::Amp>, "-12.50,433.12|1|-3|1000001"},
        {"PetRecord Gash", rewritePet<PetKind::Gash>, "-12.50,433.12|1|-3|1000001|1000002"},
        {"PetRecord Angie", rewritePet<PetKind::Angie>, "-12.50,433.12|1"},
        {"PetRecord Presto", rewritePet<PetKind::Presto>, "0|-12.50,433.12|1"},
        {"PetRecord Brinkley", rewritePet<PetKind::Brinkley>, "-12.50,433.12|1|-3|1000001|1000002|1000003"},
        {"PetRecord Nostradamus", rewritePet<PetKind::Nostradamus>, "-12.50,433.12|1|-3"},
        {"PetRecord Stanley", rewritePet<PetKind::Stanley>, "-12.50,433.12|1"},
        {"PetRecord Walter", rewritePet<PetKind::Walter>, "-12.50,433.12|1|-3|1000001|7.250000"},
        {"Presto-made Niko", rewritePrestoNiko, "3|-1.000000,2.500000"},
    };
    // The check does not stop at the first mismatch, so one run shows every kind whose bytes
    // changed, and the kind's name tells apart the many rows that look alike.
    for (const Case& c : cases)
        EXPECT_EQ(c.rewrite(c.text), c.text) << c.kind;
}

} // namespace
