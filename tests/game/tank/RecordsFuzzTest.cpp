// Seeded mutation fuzzing of every saved-record reader: random and mutated texts must never crash or
// trip a sanitizer, and whatever reads must come back the same after one write: write(read(x)) is a
// fixed point of read-then-write. Besides byte-level mutations, a kind with a field list has its fields
// replaced by the edge texts of their kinds of value, field by field, as the list declares them.

#include "game/sandbox/VTPurchasedFishLists.h"
#include "game/sandbox/VTStoreRecord.h"
#include "game/tank/records/PetRecords.h"
#include "game/tank/records/RecordText.h"
#include "game/tank/records/SandboxFishRecords.h"
#include "game/tank/records/TankRecords.h"
#include "game/tank/records/TopMenuRecord.h"

#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

using namespace records;

namespace {

// Separators, number forms and broken bytes that any mutation may drop anywhere, whatever the
// field there expects. Some sit just past a limit: 2147483648 is one more than the largest 32-bit
// int, and 1e39 is too large for a float while 3.4e38 still fits. The zero byte is built with a
// length, because the literal "\0" would convert to an empty string.
const std::vector<std::string> kTokens = {"|",
                                          "@",
                                          ",",
                                          "#",
                                          "&",
                                          "-",
                                          ".",
                                          "null",
                                          "",
                                          "0",
                                          "1",
                                          "-1",
                                          "99999999999999999999",
                                          "-99999999999999999999",
                                          "1e39",
                                          "-1e39",
                                          "nan",
                                          "inf",
                                          "0x1p3",
                                          "1,2,3",
                                          " 7",
                                          "\xff",
                                          std::string(1, '\0'),
                                          "2147483648",
                                          "3.4e38"};

// The texts at the edges of each kind of value, that one field of a record is set to.
using Edges = std::vector<std::string>;
// The unnamed parameter carries no data; its type alone selects the overload. The first two texts
// are one past each end of a 32-bit int, and "12abc" starts as a number but does not end as one.
Edges edgesOf(IntValue) {
    return {"2147483648", "-2147483649", "0x10", "", "12abc", "-"};
}
// One past each end of a 64-bit integer, then nothing at all, a leading blank, and a sign without
// digits.
Edges edgesOf(LongValue) {
    return {"9223372036854775808", "-9223372036854775809", "", " 7", "+"};
}
Edges edgesOf(FlagValue) {
    return {"2", "-1", "", "yes", "99999999999999999999"};
}
// 1e39 overflows a float, 1e-50 is too small for one and rounds to zero, and 3.4e38 is just inside
// the range.
Edges edgesOf(FloatValue) {
    return {"1e39", "-1e39", "nan", "inf", "0x1p3", "", "1e-50", "3.4e38"};
}
// Besides bad numbers these break the shape of the pair: one coordinate, three of them, and a
// comma with nothing on either side.
Edges edgesOf(PositionValue) {
    return {"1e39,2", "nan,1", "1", "1,2,3", ",", "", "-0,-0", "3.4e38,-3.4e38"};
}
Edges edgesOf(MaybePositionValue) {
    return edgesOf(PositionValue{});
}
Edges edgesOf(TextValue) {
    return {"", "null", std::string(300, 'x'), "\xff\xfe", std::string(1, '\0')};
}
// The comma texts hold empty items, at the ends or in the middle, and the last one overflows only
// its first item.
Edges edgesOf(IntListValue) {
    return {"", ",", "1,,2", "x,1", "2147483648,-1"};
}
Edges edgesOf(OptionalLongValue) {
    return {"", "x", "99999999999999999999"};
}
// '#' parts the entries and '&' parts a type from its point, so "1&1,2#1&3,4" gives type 1 twice
// with different points, and "#&#" has the separators without any content.
Edges edgesOf(PointsByTypeValue) {
    return {"null", "", "1&1,2#1&3,4", "1&x#2", "#&#", "1&1e39,1"};
}

// Per field of a kind's list, in text order, the edges of its kind of value.
template <class Record> std::vector<Edges> fieldEdges() {
    // The pack is expanded in braces, which keeps the order of the fields, so element i holds the
    // edges of field i and the mutator can use one index for both. A kind of value with no
    // matching edgesOf overload does not compile.
    return std::apply([](const auto&... f) { return std::vector<Edges>{edgesOf(kindOf(f))...}; },
                      Record::fields());
}

// Makes inputs from a seed text: one in ten wholly random, the others one to four mutations of the
// seed or of an earlier input.
class Mutator {
  public:
    // Both arguments are kept as references, so the generator and the splice texts have to outlive
    // the mutator, and the splice list must not be empty because one is drawn from it by index.
    Mutator(engine::Random& random, const std::vector<std::string>& splices)
        : random_(random), splices_(splices) {}

    // `fields` holds the edges of each field of the seed's kind, or nothing for a kind without a list.
    std::string next(const std::string& seed, const std::vector<Edges>& fields = {}) {
        // For a kind with a field list, one input in four takes this path and returns at once: it
        // always starts from the unmutated seed and never enters the pool. The rolls below share
        // out the other three quarters.
        if (!fields.empty() && random_.uniform(4) == 0)
            return withFieldAtAnEdge(seed, fields);
        uint32_t roll = random_.uniform(10);
        if (roll == 0)
            return randomText();
        // Rolls 1 and 2 continue from a pooled input and 3 to 9 from the seed. The pool is shared
        // by all seeds, so a pooled text may have grown from another kind's record.
        std::string text = roll < 3 && !pool_.empty() ? pool_[random_.uniform(pool_.size())] : seed;
        int steps = 1 + static_cast<int>(random_.uniform(4));
        for (int i = 0; i < steps; ++i)
            mutate(text);
        // Keeping mutated texts lets later calls mutate them further, so changes pile up beyond
        // the four steps of one call. Once 256 are held, a random one is replaced, which bounds
        // the memory.
        if (pool_.size() < 256)
            pool_.push_back(text);
        else
            pool_[random_.uniform(pool_.size())] = text;
        return text;
    }

  private:
    // The seed with one or two of its fields set to an edge of their kinds of value.
    std::string withFieldAtAnEdge(const std::string& seed, const std::vector<Edges>& fields) {
        // The split knows only '|', so in a list text the '@' stays inside a part.
        // "1|10.00,20.00|0@3|1.50,2.25|1" has "0@3" as its third part, and replacing that part
        // also removes the border between the two records.
        std::vector<std::string> parts = splitFields(seed, '|');
        int steps = 1 + static_cast<int>(random_.uniform(2));
        for (int i = 0; i < steps; ++i) {
            std::size_t at = random_.uniform(static_cast<uint32_t>(fields.size()));
            // The index is drawn from the field list, while the seed may have fewer parts, so a
            // draw past the end is skipped. Both steps may also hit the same field, and the later
            // one wins.
            if (at < parts.size())
                parts[at] = pick(fields[at]);
        }
        return joinFields(parts, '|');
    }

    const std::string& pick(const std::vector<std::string>& list) {
        // The result refers into the list, which therefore has to be non-empty and stay alive
        // while the text is used.
        return list[random_.uniform(list.size())];
    }

    std::size_t at(const std::string& text) {
        // The size itself is a possible result, so text can be inserted at the very end and an
        // empty text gives 0. It is also the largest offset that insert, erase and substr accept
        // before they throw.
        return random_.uniform(static_cast<uint32_t>(text.size() + 1));
    }

    std::string randomText() {
        // The array ends with a zero byte that the draw leaves out by using its size minus one.
        // Zero bytes still occur, through the one character in eight that is drawn from all 256
        // values.
        static const char kAlphabet[] = "|@,#&.-+0123456789eEnul x";
        std::string text;
        int length = static_cast<int>(random_.uniform(120));
        for (int i = 0; i < length; ++i) {
            if (random_.uniform(8) == 0)
                text += static_cast<char>(random_.uniform(256));
            else
                text += kAlphabet[random_.uniform(sizeof kAlphabet - 1)];
        }
        return text;
    }

    void mutate(std::string& text) {
        switch (random_.uniform(7)) {
        case 0: // overwrite one byte
            // An empty text has no byte to overwrite and no valid range to draw an index from.
            if (!text.empty())
                text[random_.uniform(text.size())] = static_cast<char>(random_.uniform(256));
            break;
        case 1: // insert a token
            text.insert(at(text), pick(kTokens));
            break;
        case 2: { // delete a range
            std::size_t from = at(text);
            // Between 1 and 12 bytes are asked for; erase stops at the end of the text when fewer
            // remain.
            text.erase(from, random_.uniform(12) + 1);
            break;
        }
        case 3: { // duplicate a range
            std::size_t from = at(text);
            // substr makes a copy first, so inserting a piece of the text into itself is well
            // defined.
            text.insert(at(text), text.substr(from, random_.uniform(40) + 1));
            break;
        }
        case 4: { // splice with another text
            const std::string& other = pick(splices_);
            // The front of this text meets the tail of any seed, often one of another kind, which
            // yields records that change their layout midway.
            text = text.substr(0, at(text)) + other.substr(at(other));
            break;
        }
        case 5: // truncate
            // The offset is at most the current size, so this can shorten the text but never pad
            // it.
            text.resize(at(text));
            break;
        case 6: { // replace one field with a token
            std::vector<std::string> fields = splitFields(text, '|');
            if (!fields.empty()) {
                fields[random_.uniform(fields.size())] = pick(kTokens);
                text = joinFields(fields, '|');
            }
            break;
        }
        }
    }

    engine::Random& random_;
    const std::vector<std::string>& splices_;
    std::vector<std::string> pool_;
};

// Notes the first input that breaks the fixed point, so that a failure names it once.
struct Failures {
    int count = 0;
    std::string first;
    void note(const std::string& reader, const std::string& input) {
        // Only the first input is kept, while the count goes on, so a fault that hits thousands of
        // inputs still gives a short message.
        if (count++ == 0)
            first = reader + " on \"" + input + "\"";
    }
};

// A refused input is no failure; false only tells the caller that nothing was read. The first
// write may differ from the input, because it puts odd number forms into the writer's own form.
// From then on nothing may change: the text s1 has to read, and has to be written as s1 again.
template <class Record> bool checkOne(const std::string& in, const char* name, Failures& failures) {
    std::optional<Record> r1 = Record::read(in);
    if (!r1)
        return false;
    std::string s1 = r1->write();
    std::optional<Record> r2 = Record::read(s1);
    if (!r2 || r2->write() != s1 || Record::read(r2->write()) != r2)
        failures.note(name, in);
    return true;
}

template <class Record> bool checkList(const std::string& in, const char* name, Failures& failures) {
    std::vector<Record> list = readRecordList<Record>(in);
    std::string s1 = writeRecordList(list);
    std::vector<Record> again = readRecordList<Record>(s1);
    // The count is compared as well as the text, so a record that is lost or gained by the second
    // read is caught. An empty list counts as nothing read.
    if (again.size() != list.size() || writeRecordList(again) != s1)
        failures.note(name, in);
    return !list.empty();
}

template <class Record> bool checkSandbox(const std::string& in, const char* name, Failures& failures) {
    auto save = [](const std::vector<VTSavedFish<Record>>& saved) {
        std::vector<Record> tank;
        for (const auto& fish : saved) {
            // Dereferencing the record here relies on goesIntoTank() being true only for fish that
            // have one. Fish without a readable record stay in the saved list and still go to the
            // writer.
            if (fish.goesIntoTank())
                tank.push_back(*fish.record);
        }
        return writeVTFishText(saved, tank);
    };
    std::vector<VTSavedFish<Record>> saved = readVTFishText<Record>(in);
    std::string s1 = save(saved);
    std::string s2 = save(readVTFishText<Record>(s1));
    // The two saves are compared with each other, not with the input, since the first may rewrite
    // it. One readable fish is enough for the input to count as read.
    if (s1 != s2)
        failures.note(name, in);
    bool anyRead = false;
    for (const auto& fish : saved)
        anyRead = anyRead || fish.record.has_value();
    return anyRead;
}

// The reader of one pet kind drawn at random, and the Presto-made Niko's.
bool checkPets(const std::string& in, const char* name, Failures& failures) {
    bool anyRead = false;
    // The cast relies on the kinds being numbered from 0 up to kPetKindCount - 1. Only one kind is
    // tried per call, so the layouts are covered over many inputs, and the draw also advances the
    // generator the mutator uses.
    PetKind kind = static_cast<PetKind>(engine::Random::instance().uniform(kPetKindCount));
    if (std::optional<PetRecord> r1 = readPetRecord(kind, in)) {
        anyRead = true;
        std::string s1 = writePetRecord(kind, *r1);
        std::optional<PetRecord> r2 = readPetRecord(kind, s1);
        if (!r2 || writePetRecord(kind, *r2) != s1)
            failures.note(std::string(name) + " " + petRecordLayout(kind).petName, in);
    }
    // Tried on every input, whatever the drawn kind made of it; either reader accepting the text
    // counts as a read.
    if (std::optional<PetRecord> niko = readPrestoNikoRecord(in)) {
        anyRead = true;
        std::string s1 = writePrestoNikoRecord(niko->values[0], niko->position);
        std::optional<PetRecord> again = readPrestoNikoRecord(s1);
        if (!again || writePrestoNikoRecord(again->values[0], again->position) != s1)
            failures.note(std::string(name) + " Presto-made Niko", in);
    }
    return anyRead;
}

// The store's day record: every part read by its slot's reader and written again in its own form.
std::optional<std::string> rewriteStoreRecord(const std::string& in) {
    using namespace storerecord;
    std::optional<VTStoreRecord> r = VTStoreRecord::read(in);
    if (!r)
        return std::nullopt;
    // The copy starts with the parts as they were read, so a part whose reader gives nothing keeps
    // its raw text in the output. The sold flags of SlotA and SlotB are always rewritten, because
    // their reader gives a plain value and not an optional.
    VTStoreRecord out = *r;
    for (Slot slot : {SlotA, SlotB})
        out.parts[slot] = writeInt(readSoldFlag(r->parts[slot]));
    for (Slot slot : {SlotC, SlotD, SlotE})
        if (std::optional<ValuePart> v = readValuePart(r->parts[slot]))
            out.parts[slot] = writeValuePart(v->sold, v->value);
    if (std::optional<FishPart> f = readFishPart(r->parts[SlotF]))
        out.parts[SlotF] = writeFishPart(f->sold, f->item);
    if (std::optional<UpgradePart> u = readUpgradePart(r->parts[SlotUpgrade]))
        out.parts[SlotUpgrade] = writeUpgradePart(u->sold, u->type, u->item);
    if (std::optional<BackdropPart> b = readBackdropPart(r->parts[SlotBackdrop]))
        out.parts[SlotBackdrop] = writeBackdropPart(b->sold, b->type, b->backdrop, b->item);
    return out.write();
}

bool checkStoreRecord(const std::string& in, const char* name, Failures& failures) {
    std::optional<std::string> s1 = rewriteStoreRecord(in);
    if (!s1)
        return false;
    std::optional<std::string> s2 = rewriteStoreRecord(*s1);
    // The second pass starts from a text this code wrote itself, so here a refusal is a failure,
    // unlike in the first pass.
    if (!s2 || *s2 != *s1)
        failures.note(name, in);
    return true;
}

// The owned-fish screen's copy of one kind's text: leaving it without a change keeps every stored
// record, pays nothing, and a second visit writes what the first one wrote.
bool checkOwnedFish(const std::string& in, const char* name, Failures& failures) {
    // Records are counted by separators, without parsing them: "a@b" gives 2 and an empty text 0.
    // That way unreadable records are counted too, and the screen has to keep those as well.
    auto records = [](const std::string& text) {
        return text.empty() ? 0 : 1 + std::count(text.begin(), text.end(), '@');
    };
    bool anyListed = false;
    for (int l = 0; l < VTPurchasedFishLists::kListCount; ++l) {
        VTPurchasedFishLists::Texts texts;
        // The same text is put into each list in turn with the other lists empty, so every kind
        // also meets texts of the wrong layout.
        texts[size_t(l)] = in;
        VTPurchasedFishLists lists;
        lists.load(texts);
        anyListed = anyListed || lists.size() > 0;
        // Both visits pass the same date, so a difference between their texts cannot come from the
        // day.
        const VTPurchasedFishLists::WriteBack first = lists.writeBack(texts, "2026-12-31");
        VTPurchasedFishLists again;
        again.load(first.texts);
        if (records(first.texts[size_t(l)]) != records(in) || first.shellsPaid != 0 ||
            again.writeBack(first.texts, "2026-12-31").texts != first.texts)
            failures.note(name, in);
    }
    return anyListed;
}

struct Reader {
    const char* name;
    std::function<bool(const std::string&, const char*, Failures&)> check;
    std::string seed; // a valid text for this reader
    std::vector<Edges> fields = {};
    // Counts the inputs this reader accepted. With the 29 readers listed below, the test asks for
    // more than 100000 / 29 / 10, which is 344 in whole numbers, so a reader that rejects nearly
    // everything fails even though nothing broke.
    int reads = 0;
};

TEST(RecordsFuzz, MutatedTextsNeverCrashAndWhatReadsIsStable) {
    std::vector<Reader> readers = {
        {"GuppyRecord", checkList<GuppyRecord>,
         "123.46,78.90|1|2|1|4|1|0|12|345|1|3|5@10.00,20.00|0|0|0|0|0|0|0|0|0|1|0",
         fieldEdges<GuppyRecord>()},
        {"SpecialFishRecord", checkList<SpecialFishRecord>,
         "6|300.00,150.50|0|20|99999999999|1|1@1|1.00,2.00|1|0|0|0|0", fieldEdges<SpecialFishRecord>()},
        {"StarCatcherRecord", checkList<StarCatcherRecord>, "40.00,45.00|0|17|1|0@1.00,2.00|1|0|0|1",
         fieldEdges<StarCatcherRecord>()},
        {"GuppyCruncherRecord", checkList<GuppyCruncherRecord>, "0|30|8|1|200.00,50.00|0@1|2|3|0|4.00,5.00",
         fieldEdges<GuppyCruncherRecord>()},
        {"CoinRecord", checkList<CoinRecord>, "1|10.00,20.00|0@3|1.50,2.25|1", fieldEdges<CoinRecord>()},
        {"MonsterRecord", checkList<MonsterRecord>, "5|2|7|1|3|400.12,220.00|41|1|6|1",
         fieldEdges<MonsterRecord>()},
        {"MissileRecord", checkList<MissileRecord>, "135.500000|10.00,20.00|2|3",
         fieldEdges<MissileRecord>()},
        {"EnergyBallRecord", checkList<EnergyBallRecord>, "1.00,2.00|3.00,4.00|1|0|-1",
         fieldEdges<EnergyBallRecord>()},
        {"FoodRecord", checkList<FoodRecord>, "12.500000,300.250000|5|1|0@1.000000,2.000000|1|0|1",
         fieldEdges<FoodRecord>()},
        {"ShellRecord", checkList<ShellRecord>, "4|7.00,8.00|0", fieldEdges<ShellRecord>()},
        {"ExoticFoodRecord", checkList<ExoticFoodRecord>, "100.50,380.250000|7",
         fieldEdges<ExoticFoodRecord>()},
        {"BaseGameRecord", checkOne<BaseGameRecord>,
         "1|0|1|1234|0|1|61|0|0|1|1&150.00,180.00#3&300.00,200.50", fieldEdges<BaseGameRecord>()},
        {"VTBaseGameRecord", checkOne<VTBaseGameRecord>, "1|176", fieldEdges<VTBaseGameRecord>()},
        {"PrestoShapeRecord", checkOne<PrestoShapeRecord>, "Vert|42.500000", fieldEdges<PrestoShapeRecord>()},
        {"TopMenuRecord", checkOne<TopMenuRecord>, "1@1|2|3@carnivoreFish|1|1000@1|150@1|2000|4@1|2|750"},
        {"ChallengeTopMenuRecord", checkOne<ChallengeTopMenuRecord>,
         "9|204@1|1|2|309|206@blue-drug|1|254|250@null|0|0|0@1|1030|1|1000@0|1|550"},
        {"VTGuppyRecord", checkSandbox<VTGuppyRecord>,
         "1|3|12|Rocky|Austin, TX|2026-12-01||0|2|100.00,200.00|1|1|0|0|15|20|1|1|3||1,4|0|5|3|0|0|0|250@"
         "0|1|0|Bob||2026-12-31||0|0|0.00,0.00|0|0|0|0|0|0|1|1|3|||0|0||0|5|1|0",
         fieldEdges<VTGuppyRecord>()},
        {"VTSpecialFishRecord", checkSandbox<VTSpecialFishRecord>,
         "1|4|Ludwig|Reno, NV|2026-11-02|2026-12-30|2|5|1|10.50,20.25|1|20|33|0|1|7|1|12|9|4|500",
         fieldEdges<VTSpecialFishRecord>()},
        {"VTGuppyCruncherRecord", checkSandbox<VTGuppyCruncherRecord>,
         "0|0|||||0|3|420.00,50.00|0|1|4|9|0|1||0", fieldEdges<VTGuppyCruncherRecord>()},
        {"VTStarCatcherRecord", checkSandbox<VTStarCatcherRecord>,
         "1|2|Twinkle|Ames, IA|2026-10-10||0|3|300.00,45.00|0|1|0|7|0|8|5|120",
         fieldEdges<VTStarCatcherRecord>()},
        {"VTStoreRecord", checkStoreRecord,
         "2026-12-31|1|0|0@30|1@12|0@9|1@0@4@3@0@4@0@0|0@4@6@1@0@0@@0@|0@0@3@0@0@0@0@@0@"},
        {"VTPurchasedFishLists", checkOwnedFish,
         "0|3|12|Rocky|Austin, TX|2026-12-01||0|2|100.00,200.00|1|1|0|0|15|20|1|1|3||1,4|0|5|3|0|0|0|250@"
         "1|0|0|Bob||2026-12-31||0|0|0.00,0.00|0|0|0|0|0|0|1|1|3|||0|0||0|5|1|0@1|1|x"},
        {"PetRecord", checkPets, "1|300.00,200.00|1"},
        {"PetRecord", checkPets, "300.00,200.00|1|1|3|12.500000"},
        {"PetRecord", checkPets, "3|1.000000,2.500000"},
        {"PetRecord", checkPets, "120.50,80.00|1|1|17|0"},
        {"PetRecord", checkPets, "500.00,260.00|1|2|57"},
        {"PetRecord", checkPets, "250.000000"},
        {"PetRecord", checkPets, "330.00,190.00|0|7|-3|-1.5"},
    };
    // All seeds are gathered before the mutator is made, as it refers to this vector and splices
    // from it.
    std::vector<std::string> seeds;
    for (const Reader& reader : readers)
        seeds.push_back(reader.seed);
    engine::Random& random = engine::Random::instance();
    // The fixed seed lets a failure be met again on the next run. The generator is shared by the
    // mutator, the choice of the other reader and checkPets, so an added or removed draw in any of
    // them changes all the inputs after it.
    random.seed(20261231);
    Mutator mutator(random, seeds);
    Failures failures;
    // Each input goes to the reader whose seed it grew from and to one other reader.
    constexpr int kInputs = 100000;
    for (int i = 0; i < kInputs; ++i) {
        Reader& home = readers[static_cast<std::size_t>(i) % readers.size()];
        Reader& other = readers[random.uniform(static_cast<uint32_t>(readers.size()))];
        std::string input = mutator.next(home.seed, home.fields);
        if (home.check(input, home.name, failures))
            ++home.reads;
        // Comparing addresses keeps a reader from checking the same input twice and counting two
        // reads for it.
        if (&other != &home && other.check(input, other.name, failures))
            ++other.reads;
    }
    // Broken fixed points are only counted during the loop and reported here once, after all
    // inputs have run.
    EXPECT_EQ(failures.count, 0) << "first: " << failures.first;
    // The mutations must reach the reading paths of every kind, not only their rejections.
    for (const Reader& reader : readers)
        EXPECT_GT(reader.reads, kInputs / readers.size() / 10) << reader.name;
}

} // namespace
