// The saved-record readers: the first byte picks a reader, the rest is the record text. Whatever
// reads must write a text that reads back to the same record.

#include "game/sandbox/VTPurchasedFishLists.h"
#include "game/sandbox/VTStoreRecord.h"
#include "game/tank/records/PetRecords.h"
#include "game/tank/records/RecordText.h"
#include "game/tank/records/SandboxFishRecords.h"
#include "game/tank/records/TankRecords.h"
#include "game/tank/records/TopMenuRecord.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace records;

namespace {

// Aborts in every build, unlike assert, which NDEBUG removes.
void check(bool stable) {
    if (!stable)
        std::abort();
}

// Compares the first and second written texts, not the input, since a reader may accept a form the
// writer does not produce. Text the reader refuses is no failure.
template <class Record> void one(const std::string& text) {
    if (std::optional<Record> r = Record::read(text)) {
        std::string s = r->write();
        std::optional<Record> again = Record::read(s);
        check(again && again->write() == s);
    }
}

// There is no refusal here: whatever the list reader keeps, even nothing, must write the same text
// after one more pass.
template <class Record> void list(const std::string& text) {
    std::string s = writeRecordList(readRecordList<Record>(text));
    check(writeRecordList(readRecordList<Record>(s)) == s);
}

// The writer needs both the saved entries and the fish now in the tank, so `save` builds the tank
// from the entries that go into it, as if the player had changed nothing.
template <class Record> void sandbox(const std::string& text) {
    auto save = [](const std::vector<VTSavedFish<Record>>& saved) {
        std::vector<Record> tank;
        for (const auto& fish : saved)
            if (fish.goesIntoTank())
                tank.push_back(*fish.record);
        return writeVTFishText(saved, tank);
    };
    std::string s = save(readVTFishText<Record>(text));
    check(save(readVTFishText<Record>(s)) == s);
}

// The text does not say its kind, so it is tried as every kind in turn, and each kind that accepts
// it must survive its own round trip.
void pets(const std::string& text) {
    for (int k = 0; k < kPetKindCount; ++k) {
        PetKind kind = static_cast<PetKind>(k);
        if (std::optional<PetRecord> r = readPetRecord(kind, text)) {
            std::string s = writePetRecord(kind, *r);
            std::optional<PetRecord> again = readPetRecord(kind, s);
            check(again && writePetRecord(kind, *again) == s);
        }
    }
    if (std::optional<PetRecord> niko = readPrestoNikoRecord(text)) {
        // This writer takes only the first value and the position, so the comparison covers just
        // those two.
        std::string s = writePrestoNikoRecord(niko->values[0], niko->position);
        std::optional<PetRecord> again = readPrestoNikoRecord(s);
        check(again && writePrestoNikoRecord(again->values[0], again->position) == s);
    }
}

// The store's day record: every part read by its slot's reader and written again in its own form.
std::string rewriteStoreRecord(const storerecord::VTStoreRecord& r) {
    using namespace storerecord;
    // Starts from a copy, so a part its reader refuses stays as it was and must still survive the
    // second round.
    VTStoreRecord out = r;
    // These two flags have no refusal: whatever the text, the reader gives a value and it is
    // written back as a number.
    for (Slot slot : {SlotA, SlotB})
        out.parts[slot] = writeInt(readSoldFlag(r.parts[slot]));
    for (Slot slot : {SlotC, SlotD, SlotE})
        if (std::optional<ValuePart> v = readValuePart(r.parts[slot]))
            out.parts[slot] = writeValuePart(v->sold, v->value);
    if (std::optional<FishPart> f = readFishPart(r.parts[SlotF]))
        out.parts[SlotF] = writeFishPart(f->sold, f->item);
    if (std::optional<UpgradePart> u = readUpgradePart(r.parts[SlotUpgrade]))
        out.parts[SlotUpgrade] = writeUpgradePart(u->sold, u->type, u->item);
    if (std::optional<BackdropPart> b = readBackdropPart(r.parts[SlotBackdrop]))
        out.parts[SlotBackdrop] = writeBackdropPart(b->sold, b->type, b->backdrop, b->item);
    return out.write();
}

void storeRecord(const std::string& text) {
    if (std::optional<storerecord::VTStoreRecord> r = storerecord::VTStoreRecord::read(text)) {
        // The first rewrite settles the form of the parts; rewriting what was read back must then
        // change nothing.
        std::string s = rewriteStoreRecord(*r);
        std::optional<storerecord::VTStoreRecord> again = storerecord::VTStoreRecord::read(s);
        check(again && rewriteStoreRecord(*again) == s);
    }
}

// The owned-fish screen's copy of one kind's text: leaving it unchanged keeps every stored record,
// pays nothing, and a second visit writes what the first one wrote.
void ownedFish(const std::string& text) {
    // Records are separated by '@', so "a@b@c" counts as 3. Empty text must be 0, because the
    // separator count alone would make it 1.
    auto records = [](const std::string& t) {
        return t.empty() ? 0 : 1 + std::count(t.begin(), t.end(), '@');
    };
    for (int l = 0; l < VTPurchasedFishLists::kListCount; ++l) {
        VTPurchasedFishLists::Texts texts;
        // Only one list gets the text and the others stay empty, so a failure points to a single
        // kind.
        texts[size_t(l)] = text;
        VTPurchasedFishLists lists;
        lists.load(texts);
        const VTPurchasedFishLists::WriteBack first = lists.writeBack(texts, "2026-12-31");
        VTPurchasedFishLists again;
        again.load(first.texts);
        // Three rules at once: the record count is unchanged, no shells are paid, and a second
        // load and write gives identical texts for all lists, not only the filled one. Both writes
        // use the same date, so it cannot cause a difference.
        check(records(first.texts[size_t(l)]) == records(text) && first.shellsPaid == 0 &&
              again.writeBack(first.texts, "2026-12-31").texts == first.texts);
    }
}

using Reader = void (*)(const std::string&);
// Order matters: the first input byte selects by position, so inserting or removing an entry
// changes which reader a stored input reaches. New readers at the end still change the remainder
// for bytes at or above the old count.
const Reader kReaders[] = {
    list<GuppyRecord>,
    list<SpecialFishRecord>,
    list<StarCatcherRecord>,
    list<GuppyCruncherRecord>,
    list<CoinRecord>,
    list<MonsterRecord>,
    list<MissileRecord>,
    list<EnergyBallRecord>,
    list<FoodRecord>,
    list<ShellRecord>,
    list<ExoticFoodRecord>,
    one<BaseGameRecord>,
    one<VTBaseGameRecord>,
    one<PrestoShapeRecord>,
    one<TopMenuRecord>,
    one<ChallengeTopMenuRecord>,
    sandbox<VTGuppyRecord>,
    sandbox<VTSpecialFishRecord>,
    sandbox<VTGuppyCruncherRecord>,
    sandbox<VTStarCatcherRecord>,
    pets,
    storeRecord,
    ownedFish,
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Without a first byte there is no reader to pick, and size - 1 would wrap round.
    if (size == 0)
        return 0;
    constexpr size_t kCount = sizeof kReaders / sizeof kReaders[0];
    // With the 23 readers above, byte 25 leaves 2 and picks the star catcher list, while byte 22
    // picks ownedFish. The text may be empty when the input is one byte long.
    kReaders[data[0] % kCount](std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    return 0;
}
