// Writing and reading the records of a full tank: 200 guppies, 20 special fish, 10 star catchers and
// 5 crunchers, 50 coins, 100 pellets, 6 monsters, 10 missiles and energy balls, the base record, the
// purchase bar, three pets and 40 sandbox fish: the texts one save writes and one restore reads.

#include "engine/platform/Random.h"
#include "game/tank/records/PetRecords.h"
#include "game/tank/records/RecordText.h"
#include "game/tank/records/SandboxFishRecords.h"
#include "game/tank/records/TankRecords.h"
#include "game/tank/records/TopMenuRecord.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace records;

namespace {

// One set of records as plain values, filled by makeFullTank and turned into text by writeAll. The
// pets' records carry no kind here; writeAll supplies it.
struct FullTank {
    std::vector<GuppyRecord> guppies;
    std::vector<SpecialFishRecord> specials;
    std::vector<StarCatcherRecord> starCatchers;
    std::vector<GuppyCruncherRecord> crunchers;
    std::vector<CoinRecord> coins;
    std::vector<FoodRecord> food;
    std::vector<MonsterRecord> monsters;
    std::vector<MissileRecord> missiles;
    std::vector<EnergyBallRecord> energyBalls;
    BaseGameRecord base;
    TopMenuRecord bar;
    std::vector<PetRecord> pets;
    std::vector<VTGuppyRecord> sandboxGuppies;
    std::vector<VTSpecialFishRecord> sandboxSpecials;
};

// Gives a point from 0 to 799.99 across and 0 to 449.99 up, in hundredths, so the texts hold
// fractional numbers: a draw of 12345 becomes 123.45. The braces fix the order of the two draws, x
// before y.
engine::Vec2 somewhere(engine::Random& random) {
    return {float(random.next() % 80000) / 100.0f, float(random.next() % 45000) / 100.0f};
}

// Seeds the shared generator with a fixed number, so both benchmarks work on the same tank and
// runs can be compared. Values depend on the order of the draws: adding, removing or moving one
// changes everything drawn after it, and possibly the byte count.
FullTank makeFullTank() {
    engine::Random& random = engine::Random::instance();
    random.seed(7);
    FullTank t;
    // The remainders of i vary the fields from record to record, so the list is not one text
    // repeated 200 times.
    for (int i = 0; i < 200; ++i)
        t.guppies.push_back({somewhere(random), i % 2, i % 4, 1, i % 7, false, false,
                             long(random.next() % 900), long(random.next() % 60), i % 3 == 0, 1, 0});
    for (int i = 0; i < 20; ++i)
        t.specials.push_back({1 + i % 4, somewhere(random), i % 2, 20, long(random.next() % 900), 1, false});
    for (int i = 0; i < 10; ++i)
        t.starCatchers.push_back({somewhere(random), 1, long(random.next() % 90), false, true});
    for (int i = 0; i < 5; ++i)
        t.crunchers.push_back({1, long(random.next() % 90), 12, true, somewhere(random), false});
    for (int i = 0; i < 50; ++i)
        t.coins.push_back({i % 6, somewhere(random), false});
    for (int i = 0; i < 100; ++i)
        t.food.push_back({somewhere(random), 1 + i % 3, false, false});
    for (int i = 0; i < 6; ++i)
        t.monsters.push_back({i, 0, i * 3, i % 2, 0, somewhere(random), 40, 0, 2, false});
    // The missile and the energy ball made in one pass carry the same closing pair, {0, i}, which
    // differs from pass to pass.
    for (int i = 0; i < 10; ++i) {
        t.missiles.push_back({float(random.next() % 36000) / 100.0f, somewhere(random), {0, i}});
        t.energyBalls.push_back({somewhere(random), somewhere(random), false, {0, i}});
    }
    t.base.modeClock = 1234;
    t.base.monstersWillComeOut = {{1, somewhere(random)}, {3, somewhere(random)}};
    t.bar.guppyItemShown = true;
    t.bar.firstItem = {"carnivoreFish", true, 1000, 0};
    t.bar.eggForm = TopMenuRecord::EggForm::Egg;
    for (int i = 0; i < 3; ++i)
        t.pets.push_back({true, somewhere(random), 1, {3, 4}, 2.5f});
    // Thirty guppies here and ten special fish below make up the 40 sandbox fish; the fields not
    // set keep their defaults.
    for (int i = 0; i < 30; ++i) {
        VTGuppyRecord g;
        g.common.name = "Fish" + std::to_string(i);
        g.common.purchaseDate = "2026-12-31";
        g.position = somewhere(random);
        g.common.specialProperties = {1, 4};
        t.sandboxGuppies.push_back(g);
    }
    for (int i = 0; i < 10; ++i) {
        VTSpecialFishRecord s;
        s.common.name = "Big" + std::to_string(i);
        s.position = somewhere(random);
        t.sandboxSpecials.push_back(s);
    }
    return t;
}

// The position of each text is a contract with BM_ReadFullTankRecords, which picks the record type
// by index from 0 to 12. Insert or reorder an entry here and the indices there must change too.
std::vector<std::string> writeAll(const FullTank& t) {
    std::vector<std::string> texts = {writeRecordList(t.guppies),
                                      writeRecordList(t.specials),
                                      writeRecordList(t.starCatchers),
                                      writeRecordList(t.crunchers),
                                      writeRecordList(t.coins),
                                      writeRecordList(t.food),
                                      writeRecordList(t.monsters),
                                      writeRecordList(t.missiles),
                                      writeRecordList(t.energyBalls),
                                      t.base.write(),
                                      t.bar.write(),
                                      writeVTFishText<VTGuppyRecord>({}, t.sandboxGuppies),
                                      writeVTFishText<VTSpecialFishRecord>({}, t.sandboxSpecials)};
    // Pets come last, from index 13, so their number does not shift the other texts. All are
    // written under one kind.
    for (const PetRecord& pet : t.pets)
        texts.push_back(writePetRecord(PetKind::Walter, pet));
    return texts;
}

void BM_WriteFullTankRecords(benchmark::State& state) {
    // Built once, outside the loop, so the random draws and record building are not timed.
    const FullTank tank = makeFullTank();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::vector<std::string> texts = writeAll(tank);
        benchmark::DoNotOptimize(texts.data());
        // Reset on each pass, so the counter reports the size of one save, not the sum over all
        // passes. The adding up is part of the measured time, but is small beside the writing.
        bytes = 0;
        for (const std::string& text : texts)
            bytes += text.size();
    }
    state.counters["bytes"] = double(bytes);
}

void BM_ReadFullTankRecords(benchmark::State& state) {
    // Writing happens once before the loop, so only reading is timed.
    const std::vector<std::string> texts = writeAll(makeFullTank());
    for (auto _ : state) {
        // Adding up the results makes each read count towards a value that is used. The two single
        // records add 1 when they parse and 0 when not. If every record comes back, the sum is 411
        // from the nine lists, 2 from the single records and 40 sandbox fish: 453.
        std::size_t read =
            readRecordList<GuppyRecord>(texts[0]).size() +
            readRecordList<SpecialFishRecord>(texts[1]).size() +
            readRecordList<StarCatcherRecord>(texts[2]).size() +
            readRecordList<GuppyCruncherRecord>(texts[3]).size() +
            readRecordList<CoinRecord>(texts[4]).size() + readRecordList<FoodRecord>(texts[5]).size() +
            readRecordList<MonsterRecord>(texts[6]).size() + readRecordList<MissileRecord>(texts[7]).size() +
            readRecordList<EnergyBallRecord>(texts[8]).size() + BaseGameRecord::read(texts[9]).has_value() +
            TopMenuRecord::read(texts[10]).has_value() + readVTFishText<VTGuppyRecord>(texts[11]).size() +
            readVTFishText<VTSpecialFishRecord>(texts[12]).size();
        // Without a use of the sum, the compiler could drop reading work whose result goes
        // nowhere.
        benchmark::DoNotOptimize(read);
    }
}

} // namespace

BENCHMARK(BM_WriteFullTankRecords)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadFullTankRecords)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
