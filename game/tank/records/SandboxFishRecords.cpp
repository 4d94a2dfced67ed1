/*
 * Converts sandbox fish between records and saved text. Each record type writes and reads itself
 * through its field table, and the two guppy and special readers also check the fish kind.
 * readVTFishText pairs every fish with its source text, and writeVTFishText later merges that list
 * with the fish now in the tank. The loaded list must therefore be kept until the save, as it
 * alone supplies the texts carried forward.
 */
#include "game/tank/records/SandboxFishRecords.h"

namespace records {

namespace {

constexpr float kCruncherBottomY = 50;

// Shares no kind with isSpecialKind, so no kind is accepted by both readers.
bool isGuppyKind(int kind) {
    return kind == 0 || kind == 5 || kind == 9 || kind == 10;
}
bool isSpecialKind(int kind) {
    return kind == 1 || kind == 4 || kind == 6 || kind == 7 || kind == 8;
}

// A sandbox record reads only with exactly its number of fields.
template <class Record> std::optional<Record> readExactly(const std::string& text) {
    return readFieldsOf<Record>(text, Record::kFieldCount, Record::kFieldCount);
}

// Stops the build when a field table changes without its kFieldCount, the number that reading
// demands.
static_assert(fieldCount(fieldsOf<VTGuppyRecord>) == VTGuppyRecord::kFieldCount);
static_assert(fieldCount(fieldsOf<VTSpecialFishRecord>) == VTSpecialFishRecord::kFieldCount);
static_assert(fieldCount(fieldsOf<VTGuppyCruncherRecord>) == VTGuppyCruncherRecord::kFieldCount);
static_assert(fieldCount(fieldsOf<VTStarCatcherRecord>) == VTStarCatcherRecord::kFieldCount);

} // namespace

std::string VTGuppyRecord::write() const {
    return writeFields(*this, fieldsOf<VTGuppyRecord>);
}

std::optional<VTGuppyRecord> VTGuppyRecord::read(const std::string& text) {
    auto r = readExactly<VTGuppyRecord>(text);
    // A record with the right number of fields but another kind, such as 1, counts as unreadable,
    // so readVTFishText keeps its text without a record.
    if (r && !isGuppyKind(r->fishGeneralType))
        return std::nullopt;
    return r;
}

std::string VTSpecialFishRecord::write() const {
    return writeFields(*this, fieldsOf<VTSpecialFishRecord>);
}

std::optional<VTSpecialFishRecord> VTSpecialFishRecord::read(const std::string& text) {
    auto r = readExactly<VTSpecialFishRecord>(text);
    if (r && !isSpecialKind(r->fishGeneralType))
        return std::nullopt;
    return r;
}

std::string VTGuppyCruncherRecord::write() const {
    // Works on a copy, so a fish at (120, 33) is written with y 50 while the record itself keeps
    // 33.
    VTGuppyCruncherRecord r = *this;
    if (r.position)
        r.position->y = kCruncherBottomY;
    return writeFields(r, fieldsOf<VTGuppyCruncherRecord>);
}

std::optional<VTGuppyCruncherRecord> VTGuppyCruncherRecord::read(const std::string& text) {
    return readExactly<VTGuppyCruncherRecord>(text);
}

std::string VTStarCatcherRecord::write() const {
    return writeFields(*this, fieldsOf<VTStarCatcherRecord>);
}

// The cruncher's record also has 17 fields and neither holds a kind, so the count cannot tell them
// apart; the caller must choose the right type for the text.
std::optional<VTStarCatcherRecord> VTStarCatcherRecord::read(const std::string& text) {
    return readExactly<VTStarCatcherRecord>(text);
}

// ---- Whole texts

template <class Record> std::vector<VTSavedFish<Record>> readVTFishText(const std::string& text) {
    std::vector<VTSavedFish<Record>> saved;
    for (std::string& part : splitFields(text, '@')) {
        if (part.empty())
            continue; // holds no fish
        // Must come before the next line, which moves the text out of `part`. A failed read still
        // adds an entry, with an empty record.
        std::optional<Record> record = Record::read(part);
        saved.push_back({std::move(part), std::move(record)});
    }
    return saved;
}

template <class Record>
std::string writeVTFishText(const std::vector<VTSavedFish<Record>>& saved,
                            const std::vector<Record>& tankFish) {
    std::string text;
    auto add = [&text](const std::string& record) {
        // The text is empty only until something is added, so no "@" leads or trails.
        if (!text.empty())
            text += '@';
        text += record;
    };
    // Fish that went into the tank are skipped, since `tankFish` holds their present state and
    // writing both would double them. With A in the tank, B aside and C unreadable, the result is
    // B, C, then the new A.
    for (const VTSavedFish<Record>& fish : saved) {
        if (fish.isCarriedForward())
            add(fish.text);
    }
    for (const Record& fish : tankFish)
        add(fish.write());
    return text;
}

// The template bodies live here, so other source files can link only to these instantiations; a
// further record type needs its own pair.
template std::vector<VTSavedFish<VTGuppyRecord>> readVTFishText(const std::string&);
template std::vector<VTSavedFish<VTSpecialFishRecord>> readVTFishText(const std::string&);
template std::vector<VTSavedFish<VTGuppyCruncherRecord>> readVTFishText(const std::string&);
template std::vector<VTSavedFish<VTStarCatcherRecord>> readVTFishText(const std::string&);
template std::string writeVTFishText(const std::vector<VTSavedFish<VTGuppyRecord>>&,
                                     const std::vector<VTGuppyRecord>&);
template std::string writeVTFishText(const std::vector<VTSavedFish<VTSpecialFishRecord>>&,
                                     const std::vector<VTSpecialFishRecord>&);
template std::string writeVTFishText(const std::vector<VTSavedFish<VTGuppyCruncherRecord>>&,
                                     const std::vector<VTGuppyCruncherRecord>&);
template std::string writeVTFishText(const std::vector<VTSavedFish<VTStarCatcherRecord>>&,
                                     const std::vector<VTStarCatcherRecord>&);

} // namespace records
