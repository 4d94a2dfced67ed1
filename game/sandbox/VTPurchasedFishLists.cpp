/*
 * Splits four stored texts into records at '@' and into fields at '|', lets the fields be edited
 * as text, and joins them again for saving. load fills the lists and must come first; the other
 * calls find a record by a screen index that runs through the four lists one after the other. A
 * sale only adds an entry to sold_, and the record itself stays until writeBack leaves it out of
 * the new texts. Those entries hold list positions, so the lists must not be reordered or
 * shortened in between.
 */
#include "game/sandbox/VTPurchasedFishLists.h"

#include "game/foundation/LumoCommonTool.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

using Fields = VTPurchasedFishLists::Fields;
using List = VTPurchasedFishLists::List;

// Field positions by list: guppy, special, cruncher, star catcher.
struct Layout {
    int name, hometown, purchaseDate, lastFedDate, mood, price, kind, preName;
};
// Indexed by List, so the rows must follow the enum's order. -1 marks a field that crunchers and
// star catchers do not have, which readInt turns into 0. The other positions lie below the list's
// kFieldCounts entry, such as price 27 in a guppy record of 28 fields, so a listed record has
// them.
constexpr Layout kLayouts[] = {
    {3, 4, 5, 6, 18, 27, 25, 22},
    {2, 3, 4, 5, 7, 20, 8, 19},
    {2, 3, 4, 5, 7, 16, -1, -1},
    {2, 3, 4, 5, 7, 16, -1, -1},
};
constexpr int kGuppyStage = 11;
constexpr int kGuppyBornInTank = 26;
constexpr long kBornInTankPrice = 5000;

// Leading decimal digits (with a sign); anything else reads 0.
long readLong(const std::string& text) {
    // strtoll sets errno on overflow but does not clear it, so an old ERANGE would wrongly zero a
    // good number. Twenty nines overflow and read 0, while "3000000000" fits a long long and is
    // clamped to 2147483647, which lets readInt narrow to int without loss. "12abc" reads 12.
    errno = 0;
    long long v = std::strtoll(text.c_str(), nullptr, 10);
    if (errno == ERANGE)
        v = 0;
    return long(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

int readInt(const Fields& fields, int index) {
    return index >= 0 && std::size_t(index) < fields.size() ? int(readLong(fields[size_t(index)])) : 0;
}

std::string readText(const Fields& fields, int index) {
    return index >= 0 && std::size_t(index) < fields.size() ? fields[size_t(index)] : std::string();
}

std::vector<std::string> splitAt(const std::string& text, char separator) {
    std::vector<std::string> parts;
    LumoCommonTool::split(text, separator, parts);
    return parts;
}

// Separators go only between parts: "1", "2", "Bob" become "1|2|Bob". No parts give an empty text,
// which load takes as no fish.
std::string joined(const std::vector<std::string>& parts, char separator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            out += separator;
        out += parts[i];
    }
    return out;
}

} // namespace

bool VTPurchasedFishLists::isBaseOfGubiFishType(int type) {
    return type == FishGeneralTypeGubi || type == FishGeneralTypeBreeder ||
           type == FishGeneralTypeMiniSylvester || type == FishGeneralTypeBallFish;
}

bool VTPurchasedFishLists::isSpecialFishType(int type) {
    return type == FishGeneralTypeCarnivore || type == FishGeneralTypeBeetleMuncher ||
           type == FishGeneralTypeUltravore || type == FishGeneralTypeBilaterusHeadCircle ||
           type == FishGeneralTypeBilaterusHeadTip;
}

// The length test makes fields 0 and 1 certain to exist, and later code writes field 0 without
// checking again. Extra fields are allowed and survive the joining. A category that is not a
// number reads 0 and leaves the record unlisted.
bool VTPurchasedFishLists::isListed(const Fields& fields, List list) {
    return fields.size() >= kFieldCounts[list] && readInt(fields, 1) != FishCategoryNotFromStore;
}

void VTPurchasedFishLists::load(const Texts& stored) {
    // Old sales point at positions in the lists about to be replaced, so they go too.
    sold_.clear();
    for (int l = 0; l < kListCount; ++l) {
        lists_[size_t(l)].clear();
        if (stored[size_t(l)].empty())
            continue;
        for (const std::string& record : splitAt(stored[size_t(l)], '@')) {
            Fields fields = splitAt(record, '|');
            if (isListed(fields, List(l)))
                lists_[size_t(l)].push_back(std::move(fields));
        }
    }
}

int VTPurchasedFishLists::size() const {
    int n = 0;
    for (const auto& list : lists_)
        n += int(list.size());
    return n;
}

// Takes off the size of each list until the rest falls inside one. With sizes 3, 2, 0 and 1, index
// 4 is the second special fish; index 5 goes 5, 2, 0, passes the empty cruncher list and is the
// first star catcher; index 6 is outside.
std::optional<VTPurchasedFishLists::Place> VTPurchasedFishLists::placeOf(int screenIndex) const {
    if (screenIndex < 0)
        return std::nullopt;
    int index = screenIndex;
    for (int l = 0; l < kListCount; ++l) {
        const int n = int(lists_[size_t(l)].size());
        if (index < n)
            return Place{List(l), index};
        index -= n;
    }
    return std::nullopt;
}

int VTPurchasedFishLists::getEachPartIndex(int screenIndex) const {
    std::optional<Place> place = placeOf(screenIndex);
    return place ? place->index : -1;
}

const Fields* VTPurchasedFishLists::fieldsAt(int screenIndex) const {
    std::optional<Place> place = placeOf(screenIndex);
    return place ? &lists_[place->list][size_t(place->index)] : nullptr;
}

// The cast only drops the const added by fieldsAt; this method is not const, so the lists it
// writes to are not either.
Fields* VTPurchasedFishLists::mutableFieldsAt(int screenIndex) {
    return const_cast<Fields*>(fieldsAt(screenIndex));
}

// Crunchers and star catchers have no kind field, so the list itself gives their kind.
int VTPurchasedFishLists::fishGeneralTypeAt(int screenIndex) const {
    std::optional<Place> place = placeOf(screenIndex);
    if (!place)
        return -1;
    switch (place->list) {
    case kCrunchers:
        return FishGeneralTypeGuppyCruncher;
    case kStarCatchers:
        return FishGeneralTypeStarCatcher;
    default:
        return readInt(*fieldsAt(screenIndex), kLayouts[place->list].kind);
    }
}

bool VTPurchasedFishLists::isInTank(int screenIndex) const {
    const Fields* fields = fieldsAt(screenIndex);
    return fields && readInt(*fields, 0) != 0;
}

void VTPurchasedFishLists::toggleInTank(int screenIndex) {
    if (Fields* fields = mutableFieldsAt(screenIndex))
        (*fields)[0] = readInt(*fields, 0) != 0 ? "0" : "1";
}

void VTPurchasedFishLists::setAllInTank(bool inTank) {
    for (auto& list : lists_)
        for (Fields& fields : list)
            fields[0] = inTank ? "1" : "0";
}

// The name goes in as it is, with no escaping, so the caller must pass one without separators. An
// index outside the lists changes nothing.
void VTPurchasedFishLists::rename(int screenIndex, const std::string& name) {
    std::optional<Place> place = placeOf(screenIndex);
    if (place)
        (*mutableFieldsAt(screenIndex))[size_t(kLayouts[place->list].name)] = name;
}

// Stores the kind with the position inside the list, not the screen index. With three guppies,
// selling screen index 4 records the special fish's kind and position 1. The record stays in its
// list, so the indices of the other fish do not shift.
void VTPurchasedFishLists::sell(int screenIndex) {
    std::optional<Place> place = placeOf(screenIndex);
    if (!place || isSold(screenIndex))
        return;
    sold_.emplace_back(fishGeneralTypeAt(screenIndex), place->index);
}

bool VTPurchasedFishLists::isSold(int screenIndex) const {
    std::optional<Place> place = placeOf(screenIndex);
    return place && isTheFishSold(fishGeneralTypeAt(screenIndex), place->index);
}

bool VTPurchasedFishLists::isTheFishSold(int fishGeneralType, int index) const {
    return std::find(sold_.begin(), sold_.end(), std::pair<int, int>(fishGeneralType, index)) != sold_.end();
}

// The detail getters share this pattern: the place gives the list, and the list gives the column
// in kLayouts. Outside the lists a text is empty and a number 0.
std::string VTPurchasedFishLists::nameAt(int screenIndex) const {
    std::optional<Place> place = placeOf(screenIndex);
    return place ? readText(*fieldsAt(screenIndex), kLayouts[place->list].name) : std::string();
}

std::string VTPurchasedFishLists::hometownAt(int screenIndex) const {
    std::optional<Place> place = placeOf(screenIndex);
    return place ? readText(*fieldsAt(screenIndex), kLayouts[place->list].hometown) : std::string();
}

std::string VTPurchasedFishLists::purchaseDateAt(int screenIndex) const {
    std::optional<Place> place = placeOf(screenIndex);
    return place ? readText(*fieldsAt(screenIndex), kLayouts[place->list].purchaseDate) : std::string();
}

std::string VTPurchasedFishLists::lastFedDateAt(int screenIndex) const {
    std::optional<Place> place = placeOf(screenIndex);
    return place ? readText(*fieldsAt(screenIndex), kLayouts[place->list].lastFedDate) : std::string();
}

int VTPurchasedFishLists::moodAt(int screenIndex) const {
    std::optional<Place> place = placeOf(screenIndex);
    return place ? readInt(*fieldsAt(screenIndex), kLayouts[place->list].mood) : 0;
}

bool VTPurchasedFishLists::isBornInTank(int screenIndex) const {
    std::optional<Place> place = placeOf(screenIndex);
    return place && place->list == kGuppies && readInt(*fieldsAt(screenIndex), kGuppyBornInTank) != 0;
}

int VTPurchasedFishLists::priceAt(int screenIndex) const {
    std::optional<Place> place = placeOf(screenIndex);
    return place ? readInt(*fieldsAt(screenIndex), kLayouts[place->list].price) : 0;
}

// The list, not the kind field, picks the rule, so every guppy record is priced by stage. One born
// in the tank ignores its price field: fully priced at 5000, it brings 7500 once large and more
// than a day old.
long VTPurchasedFishLists::resaleAt(int screenIndex, const std::string& today) const {
    std::optional<Place> place = placeOf(screenIndex);
    if (!place)
        return 0;
    // A price below 0 (a damaged record) pays nothing rather than taking shells.
    const long price = isBornInTank(screenIndex) ? kBornInTankPrice : std::max(priceAt(screenIndex), 0);
    const std::string date = purchaseDateAt(screenIndex);
    if (place->list == kGuppies)
        return getGubiFishTypeResalePriceInShells(date, readInt(*fieldsAt(screenIndex), kGuppyStage), price,
                                                  today);
    return getNotGubiFishTypeResalePriceInShells(date, price, today);
}

long VTPurchasedFishLists::getGubiFishTypeResalePriceInShells(const std::string& purchaseDate, int stage,
                                                              long price, const std::string& today) {
    const int days = LumoCommonTool::DaysBetween2Date(today, purchaseDate);
    if (days <= 1)
        return price;
    // Halves are whole-number divisions and round down: a price of 75 pays 37 for a small fish,
    // 112 for a large one and 150 for a king.
    switch (stage) {
    case GubiFishTypeSmall:
        return price / 2;
    case GubiFishTypeLarge:
        return price + price / 2;
    case GubiFishTypeKing:
        return 2 * price;
    default:
        return price;
    }
}

long VTPurchasedFishLists::getNotGubiFishTypeResalePriceInShells(const std::string& purchaseDate, long price,
                                                                 const std::string& today) {
    const int days = LumoCommonTool::DaysBetween2Date(today, purchaseDate);
    return days <= 1 ? price : price / 2;
}

// Builds the new texts without changing the copy. Unlisted records are carried over as the raw
// text found in storedNow. Listed ones there are skipped because the edited copy takes their
// place, so load must have read the same listed records beforehand.
VTPurchasedFishLists::WriteBack VTPurchasedFishLists::writeBack(const Texts& storedNow,
                                                                const std::string& today) const {
    WriteBack out;
    int offset = 0;
    for (int l = 0; l < kListCount; ++l) {
        std::vector<std::string> records;
        if (!storedNow[size_t(l)].empty())
            for (const std::string& record : splitAt(storedNow[size_t(l)], '@'))
                if (!isListed(splitAt(record, '|'), List(l)))
                    records.push_back(record);
        const auto& list = lists_[size_t(l)];
        for (std::size_t k = 0; k < list.size(); ++k) {
            const int screenIndex = offset + int(k);
            if (!isSold(screenIndex)) {
                records.push_back(joined(list[k], '|'));
                continue;
            }
            // Paid before the list test below, so sold crunchers and star catchers count too; they
            // have no preName field and therefore no name to give back.
            out.shellsPaid += resaleAt(screenIndex, today);
            if (l != kGuppies && l != kSpecials)
                continue;
            const int preName = readInt(list[k], kLayouts[l].preName);
            // A sold Santa from the guppy list is reported by the flag alone and does not enter
            // soldNames.
            if (l == kGuppies && preName == VTPreNameSanta) {
                out.clearSanta = true;
                continue;
            }
            const std::string name = LumoCommonTool::getFishPreNameStringByType(VTPreNameFishType(preName));
            // A fish whose preName has no text adds no entry.
            if (!name.empty())
                out.soldNames.push_back(name);
        }
        out.texts[size_t(l)] = joined(records, '@');
        // Advances by the full list, sold fish included, because screen indices still count them.
        // Using the number of saved records would make the next list's sales match the wrong fish.
        offset += int(list.size());
    }
    return out;
}
