#pragma once
// The owned-fish screen's working copy of the sandbox's four fish records, each record held as its field
// texts so a field is rewritten in place: guppy records (28 fields), special fish (21), guppy crunchers
// (17) and star catchers (17). A stored record is listed when it has at least its kind's fields and a
// category other than 0; listed records take screen indices in that list order. Hiding, renaming and
// selling change only the copy; `writeBack` turns the copy and the texts stored at that moment into
// what leaving the screen saves: every stored record that was not listed first and unchanged (bought
// fish are never lost, even when their record does not read), then the listed records that were not
// sold, with what the sold ones pay and the named fish they give back to the store.

#include "game/foundation/GameTypes.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class VTPurchasedFishLists {
  public:
    enum List { kGuppies, kSpecials, kCrunchers, kStarCatchers, kListCount };
    static constexpr std::array<std::size_t, kListCount> kFieldCounts{28, 21, 17, 17};

    using Fields = std::vector<std::string>;
    using Texts = std::array<std::string, kListCount>;

    // Where a screen index lives.
    struct Place {
        List list;
        int index; // within the list
    };

    // The guppy-record kinds (guppy, breeder, mini sylvester, ball fish) and the special-record kinds.
    static bool isBaseOfGubiFishType(int fishGeneralType);
    static bool isSpecialFishType(int fishGeneralType);

    // Reads the four stored texts (an empty text holds no fish).
    void load(const Texts& stored);

    int size() const; // every listed record
    int listSize(List list) const { return int(lists_[list].size()); }
    // Null outside 0 .. size() - 1.
    std::optional<Place> placeOf(int screenIndex) const;
    // The index within its kind's list; -1 outside.
    int getEachPartIndex(int screenIndex) const;
    // Null outside.
    const Fields* fieldsAt(int screenIndex) const;

    // The kind a record stands for: its own field in guppy and special records, 3 for crunchers, 2 for
    // star catchers; -1 outside.
    int fishGeneralTypeAt(int screenIndex) const;
    // Field 0 is not "0" (nor a number reading 0).
    bool isInTank(int screenIndex) const;
    // Field 0 becomes the negation of its value: 1 to 0; 0 or anything unreadable to 1.
    void toggleInTank(int screenIndex);
    // Field 0 of every record, sold ones and ones without a tile included.
    void setAllInTank(bool inTank);
    void rename(int screenIndex, const std::string& name);

    // The fish leaves at the write-back; a second sale of it adds nothing.
    void sell(int screenIndex);
    bool isSold(int screenIndex) const;
    bool isTheFishSold(int fishGeneralType, int index) const;
    const std::vector<std::pair<int, int>>& soldList() const { return sold_; }

    // What the details show of a record.
    std::string nameAt(int screenIndex) const;
    std::string hometownAt(int screenIndex) const;
    std::string purchaseDateAt(int screenIndex) const;
    std::string lastFedDateAt(int screenIndex) const;
    int moodAt(int screenIndex) const;
    // A guppy record born in the tank (a breeder's first baby) shows no price and counts 5000.
    bool isBornInTank(int screenIndex) const;
    int priceAt(int screenIndex) const;
    // The shells a sale of the record brings `today`.
    long resaleAt(int screenIndex, const std::string& today) const;

    // The price paid back: the whole price within a day of purchase (or for a date that does not read);
    // later half, or for a guppy record by its growth stage (half, the same, one and a half, double).
    static long getGubiFishTypeResalePriceInShells(const std::string& purchaseDate, int stage, long price,
                                                   const std::string& today);
    static long getNotGubiFishTypeResalePriceInShells(const std::string& purchaseDate, long price,
                                                      const std::string& today);

    struct WriteBack {
        Texts texts;
        long shellsPaid = 0;
        bool clearSanta = false;
        // Proper names of the sold named fish, in the order of the lists.
        std::vector<std::string> soldNames;
    };
    WriteBack writeBack(const Texts& storedNow, const std::string& today) const;

  private:
    Fields* mutableFieldsAt(int screenIndex);
    static bool isListed(const Fields& fields, List list);

    std::array<std::vector<Fields>, kListCount> lists_;
    std::vector<std::pair<int, int>> sold_; // (FishGeneralType, index within its list), in sale order
};
