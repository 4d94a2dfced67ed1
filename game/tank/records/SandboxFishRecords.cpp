#include "game/tank/records/SandboxFishRecords.h"

#include "game/tank/records/RecordText.h"

namespace records {

namespace {

constexpr float kCruncherBottomY = 50;

// The leading common fields, shared by every kind: shown flag and category.
void readHead(const FieldReader& f, VTFishCommon& c) {
    f.readFlag(0, c.isShown);
    f.readInt(1, c.fishCategory);
}

// Name, hometown, purchase date, last mood-check date, feedings and mood, from index `at` on.
void readIdentity(const FieldReader& f, std::size_t at, VTFishCommon& c) {
    f.readText(at, c.name);
    f.readText(at + 1, c.hometown);
    f.readText(at + 2, c.purchaseDate);
    f.readText(at + 3, c.lastMoodCheckDate);
    f.readInt(at + 4, c.feedingsOnLastFedDay);
}

std::vector<std::string> identityFields(const VTFishCommon& c) {
    return {cleanName(c.name), cleanText(c.hometown), cleanText(c.purchaseDate),
            cleanText(c.lastMoodCheckDate), writeInt(c.feedingsOnLastFedDay)};
}

void append(std::vector<std::string>& fields, std::vector<std::string> more) {
    fields.insert(fields.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

bool isGuppyKind(int kind) {
    return kind == 0 || kind == 5 || kind == 9 || kind == 10;
}
bool isSpecialKind(int kind) {
    return kind == 1 || kind == 4 || kind == 6 || kind == 7 || kind == 8;
}

} // namespace

// ---- VTGuppyRecord

std::string VTGuppyRecord::write() const {
    std::vector<std::string> fields{writeFlag(common.isShown), writeInt(common.fishCategory),
                                    writeInt(coloredFishType)};
    append(fields, identityFields(common));
    append(fields, {writeInt(hasEatedFoodCount),
                    writePosition(position),
                    writeInt(direction),
                    writeInt(fishType),
                    writeInt(fishStatus),
                    writeFlag(isSuckByPetWadsworth),
                    writeLong(hasPassedSecondForDropCoin),
                    writeLong(remainSecondForMonitorFishState),
                    writeFlag(isNeedFood),
                    writeInt(currentFoodType),
                    writeInt(common.moodType),
                    cleanText(keptText),
                    writeIntList(common.specialProperties),
                    writeLong(common.musicSeconds),
                    writeInt(preNameType),
                    writeIntList(common.needFoodTypes),
                    writeInt(babiesBorn),
                    writeInt(fishGeneralType),
                    writeFlag(isBornInTank),
                    writeInt(common.price)});
    return joinFields(fields, '|');
}

std::optional<VTGuppyRecord> VTGuppyRecord::read(const std::string& text) {
    FieldReader f(text);
    VTGuppyRecord r;
    if (f.size() != kFieldCount || !f.readPosition(9, r.position))
        return std::nullopt;
    f.readInt(25, r.fishGeneralType);
    if (!isGuppyKind(r.fishGeneralType))
        return std::nullopt;
    readHead(f, r.common);
    f.readInt(2, r.coloredFishType);
    readIdentity(f, 3, r.common);
    f.readInt(8, r.hasEatedFoodCount);
    f.readInt(10, r.direction);
    f.readInt(11, r.fishType);
    f.readInt(12, r.fishStatus);
    f.readFlag(13, r.isSuckByPetWadsworth);
    f.readLong(14, r.hasPassedSecondForDropCoin);
    f.readLong(15, r.remainSecondForMonitorFishState);
    f.readFlag(16, r.isNeedFood);
    f.readInt(17, r.currentFoodType);
    f.readInt(18, r.common.moodType);
    f.readText(19, r.keptText);
    f.readIntList(20, r.common.specialProperties);
    f.readLong(21, r.common.musicSeconds);
    f.readInt(22, r.preNameType);
    f.readIntList(23, r.common.needFoodTypes);
    f.readInt(24, r.babiesBorn);
    f.readFlag(26, r.isBornInTank);
    f.readInt(27, r.common.price);
    return r;
}

// ---- VTSpecialFishRecord

std::string VTSpecialFishRecord::write() const {
    std::vector<std::string> fields{writeFlag(common.isShown), writeInt(common.fishCategory)};
    append(fields, identityFields(common));
    append(fields,
           {writeInt(common.moodType), writeInt(fishGeneralType), writePosition(position),
            writeInt(direction), writeInt(remainSecondForMonitorFishState),
            writeLong(hasPassedSecondForDropMoney), writeInt(fishStatus), writeFlag(isNeedFood),
            writeInt(coloredFishType), writeIntList(common.needFoodTypes), writeLong(common.musicSeconds),
            writeIntList(common.specialProperties), writeInt(preNameType), writeInt(common.price)});
    return joinFields(fields, '|');
}

std::optional<VTSpecialFishRecord> VTSpecialFishRecord::read(const std::string& text) {
    FieldReader f(text);
    VTSpecialFishRecord r;
    if (f.size() != kFieldCount || !f.readPosition(9, r.position))
        return std::nullopt;
    f.readInt(8, r.fishGeneralType);
    if (!isSpecialKind(r.fishGeneralType))
        return std::nullopt;
    readHead(f, r.common);
    readIdentity(f, 2, r.common);
    f.readInt(7, r.common.moodType);
    f.readInt(10, r.direction);
    f.readInt(11, r.remainSecondForMonitorFishState);
    f.readLong(12, r.hasPassedSecondForDropMoney);
    f.readInt(13, r.fishStatus);
    f.readFlag(14, r.isNeedFood);
    f.readInt(15, r.coloredFishType);
    f.readIntList(16, r.common.needFoodTypes);
    f.readLong(17, r.common.musicSeconds);
    f.readIntList(18, r.common.specialProperties);
    f.readInt(19, r.preNameType);
    f.readInt(20, r.common.price);
    return r;
}

// ---- The two bottom-fish records (crunchers and star catchers share a layout)

namespace {

std::string writeBottomFish(const VTFishCommon& c, engine::Vec2 position, int status, bool needFood,
                            long clock11, long clock12) {
    std::vector<std::string> fields{writeFlag(c.isShown), writeInt(c.fishCategory)};
    append(fields, identityFields(c));
    append(fields, {writeInt(c.moodType), writePosition(position), writeInt(status), writeFlag(needFood),
                    writeLong(clock11), writeLong(clock12), writeLong(c.musicSeconds),
                    writeIntList(c.needFoodTypes), writeIntList(c.specialProperties), writeInt(c.price)});
    return joinFields(fields, '|');
}

bool readBottomFish(const std::string& text, std::size_t fieldCount, VTFishCommon& c, engine::Vec2& position,
                    int& status, bool& needFood, long& clock11, long& clock12) {
    FieldReader f(text);
    if (f.size() != fieldCount || !f.readPosition(8, position))
        return false;
    readHead(f, c);
    readIdentity(f, 2, c);
    f.readInt(7, c.moodType);
    f.readInt(9, status);
    f.readFlag(10, needFood);
    f.readLong(11, clock11);
    f.readLong(12, clock12);
    f.readLong(13, c.musicSeconds);
    f.readIntList(14, c.needFoodTypes);
    f.readIntList(15, c.specialProperties);
    f.readInt(16, c.price);
    return true;
}

} // namespace

std::string VTGuppyCruncherRecord::write() const {
    return writeBottomFish(common, {position.x, kCruncherBottomY}, fishStatus, isNeedFood, secondsForNextDrop,
                           hungrySeconds);
}

std::optional<VTGuppyCruncherRecord> VTGuppyCruncherRecord::read(const std::string& text) {
    VTGuppyCruncherRecord r;
    if (!readBottomFish(text, kFieldCount, r.common, r.position, r.fishStatus, r.isNeedFood,
                        r.secondsForNextDrop, r.hungrySeconds))
        return std::nullopt;
    return r;
}

std::string VTStarCatcherRecord::write() const {
    return writeBottomFish(common, position, fishStatus, isNeedFood, hungrySeconds, secondsForNextShell);
}

std::optional<VTStarCatcherRecord> VTStarCatcherRecord::read(const std::string& text) {
    VTStarCatcherRecord r;
    if (!readBottomFish(text, kFieldCount, r.common, r.position, r.fishStatus, r.isNeedFood, r.hungrySeconds,
                        r.secondsForNextShell))
        return std::nullopt;
    return r;
}

// ---- Whole texts

template <class Record> std::vector<VTSavedFish<Record>> readVTFishText(const std::string& text) {
    std::vector<VTSavedFish<Record>> saved;
    for (std::string& part : splitFields(text, '@')) {
        if (part.empty())
            continue; // holds no fish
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
        if (!text.empty())
            text += '@';
        text += record;
    };
    for (const VTSavedFish<Record>& fish : saved) {
        if (fish.isCarriedForward())
            add(fish.text);
    }
    for (const Record& fish : tankFish)
        add(fish.write());
    return text;
}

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
