/*
 * Converts the store's day between text and structs on three levels, each with its own separator:
 * "|" between the date and the slots, "@" between the fields of a slot, "," inside a list. That is
 * why a whole fish can sit inside a slot part without escaping. The part readers check the field
 * count first and then take the numbers leniently, while the writers emit the fields in the order
 * the readers index them, so both sides must change together. loadStoreDay connects this text to
 * GameData and decides whether the saved shelf still counts.
 */
#include "game/sandbox/VTStoreRecord.h"

#include "game/foundation/GameData.h"
#include "game/foundation/LumoCommonTool.h"
#include "game/tank/records/RecordText.h"

#include <cstdlib>

using records::joinFields;
using records::splitFields;
using records::writeInt;

namespace {

int numberOf(const std::string& text) {
    int value = 0;
    records::parseInt(text, value);
    return value;
}

// Entries that do not read are dropped here instead of becoming 0, so "1,x,3" gives {1, 3} and an
// empty field gives an empty list.
std::vector<int> listOf(const std::string& text) {
    std::vector<int> list;
    for (const std::string& item : splitFields(text, ',')) {
        int value = 0;
        if (records::parseInt(item, value))
            list.push_back(value);
    }
    return list;
}

std::string writeList(const std::vector<int>& list) {
    std::vector<std::string> items;
    items.reserve(list.size());
    for (int value : list)
        items.push_back(writeInt(value));
    return joinFields(items, ',');
}

} // namespace

// Kind 4, category 1, properties {2, 5} and foods {1} with the rest at 0 give "4@1@0@0@2,5@0@1".
std::string SlotFItemStruct::write() const {
    return joinFields({writeInt(kind), writeInt(category), writeInt(gubiColor), writeInt(carnivoreColor),
                       writeList(properties), writeInt(preName), writeList(foods)},
                      '@');
}

std::optional<SlotFItemStruct> SlotFItemStruct::read(const std::vector<std::string>& fields,
                                                     std::size_t from) {
    // `from` skips the fields a slot puts before its fish: 1 for slot F, 2 for the upgrade slot, 3
    // for the backdrop slot. Fields after the seventh are ignored.
    if (fields.size() < from + kFieldCount)
        return std::nullopt;
    SlotFItemStruct item;
    item.kind = numberOf(fields[from]);
    item.category = numberOf(fields[from + 1]);
    item.gubiColor = numberOf(fields[from + 2]);
    item.carnivoreColor = numberOf(fields[from + 3]);
    item.properties = listOf(fields[from + 4]);
    item.preName = numberOf(fields[from + 5]);
    item.foods = listOf(fields[from + 6]);
    return item;
}

namespace storerecord {

std::string VTStoreRecord::write() const {
    std::vector<std::string> all{date};
    all.insert(all.end(), parts.begin(), parts.end());
    return joinFields(all, '|');
}

std::optional<VTStoreRecord> VTStoreRecord::read(const std::string& text) {
    const std::vector<std::string> all = splitFields(text, '|');
    if (all.size() < 1 + kSlotCount)
        return std::nullopt;
    VTStoreRecord record;
    record.date = all[0];
    for (std::size_t i = 0; i < kSlotCount; ++i)
        record.parts[i] = all[i + 1];
    return record;
}

bool readSoldFlag(const std::string& part) {
    return numberOf(part) == 1;
}

std::optional<ValuePart> readValuePart(const std::string& part) {
    const std::vector<std::string> fields = splitFields(part, '@');
    if (fields.size() != 2)
        return std::nullopt;
    return ValuePart{readSoldFlag(fields[0]), numberOf(fields[1])};
}

std::string writeValuePart(bool sold, int value) {
    return writeInt(sold) + "@" + writeInt(value);
}

std::optional<FishPart> readFishPart(const std::string& part) {
    const std::vector<std::string> fields = splitFields(part, '@');
    if (fields.size() != 1 + SlotFItemStruct::kFieldCount)
        return std::nullopt;
    // Dereferencing is valid because the count check above leaves exactly the seven fields that
    // read needs after the sold mark.
    return FishPart{readSoldFlag(fields[0]), *SlotFItemStruct::read(fields, 1)};
}

std::string writeFishPart(bool sold, const SlotFItemStruct& item) {
    return writeInt(sold) + "@" + item.write();
}

std::optional<UpgradePart> readUpgradePart(const std::string& part) {
    const std::vector<std::string> fields = splitFields(part, '@');
    if (fields.size() < 2 + SlotFItemStruct::kFieldCount)
        return std::nullopt;
    return UpgradePart{readSoldFlag(fields[0]), numberOf(fields[1]), *SlotFItemStruct::read(fields, 2)};
}

std::string writeUpgradePart(bool sold, int type, const SlotFItemStruct& item) {
    return writeInt(sold) + "@" + writeInt(type) + "@" + item.write();
}

std::optional<BackdropPart> readBackdropPart(const std::string& part) {
    const std::vector<std::string> fields = splitFields(part, '@');
    if (fields.size() < 3 + SlotFItemStruct::kFieldCount)
        return std::nullopt;
    return BackdropPart{readSoldFlag(fields[0]), numberOf(fields[1]), numberOf(fields[2]),
                        *SlotFItemStruct::read(fields, 3)};
}

std::string writeBackdropPart(bool sold, int type, int backdrop, const SlotFItemStruct& item) {
    return writeInt(sold) + "@" + writeInt(type) + "@" + writeInt(backdrop) + "@" + item.write();
}

StoreDay loadStoreDay() {
    GameData* data = GameData::getInstance();
    StoreDay day;
    const std::string saved = data->getVirtualTankStoreConfig();
    // Until a record has been saved, each call comes through here and sets the first-visit date
    // again.
    if (saved.empty()) {
        day.dayIndex = 0;
        data->setFirstTimeShowVTStoreDateString(LumoCommonTool::getCurrentTime());
        return day;
    }
    const std::string today = LumoCommonTool::getCurrentTime();
    // The absolute value keeps the index at 0 or above even when the clock stands before the first
    // visit: two days either way give 2.
    day.dayIndex =
        std::abs(LumoCommonTool::DaysBetween2Date(today, data->getFirstTimeShowVTStoreDateString()));
    // Dates are compared as text. A record of another day, or one too short to read, leaves the
    // parts empty and `restored` false, but the day index stays valid.
    if (std::optional<VTStoreRecord> record = VTStoreRecord::read(saved); record && record->date == today) {
        day.parts = record->parts;
        day.restored = true;
    }
    return day;
}

} // namespace storerecord
