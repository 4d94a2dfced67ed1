#pragma once
// The sandbox store's day record ("VirtualTankStoreConfig", scrambled): the date the shelf belongs to,
// then one part per slot (A, B, C, D, E, F, upgrade, backdrop) with its sold mark and its offer, parts
// joined by "|", fields of a part by "@", lists by ",". An offered fish (SlotFItemStruct) takes seven
// fields. The types of the upgrade and backdrop slots outlive the days under their own keys.

#include <array>
#include <optional>
#include <string>
#include <vector>

// What the upgrade slot sells; the current one is kept under "VirtualTankStoreUpgradeSlotCurrentItemType".
enum UpgradeSlotItemType {
    UpgradeSlotBubbulator = 0,
    UpgradeSlotAlienAttractor = 1,
    UpgradeSlotLargeFoodUpgrade = 2,
    UpgradeSlotCookieFish = 3,
    UpgradeSlotRandomFish = 4, // for good once reached
};

// What the backdrop slot sells; kept under "VirtualTankStoreBackdropSlotCurrentItemType".
enum BackdropSlotItemType {
    BackdropSlotBackdrop = 0,
    BackdropSlotRandomFish = 1, // every backdrop owned
};

// One offered fish: slot F's, or a random offer of the upgrade or backdrop slot.
struct SlotFItemStruct {
    int kind = 0;                // FishGeneralType
    int category = 0;            // FishCategory
    int gubiColor = 0;           // GubiColoredFishType
    int carnivoreColor = 0;      // CarnivoreColoredFishType
    std::vector<int> properties; // FishSpecialProperty; the single 9 for a named fish
    int preName = 0;             // VTPreNameFishType
    std::vector<int> foods;      // VTFishNeedFoodType

    bool operator==(const SlotFItemStruct&) const = default;

    static constexpr std::size_t kFieldCount = 7;
    // "kind@category@gubiColor@carnivoreColor@properties@preName@foods"; the empty one is "0@0@0@0@@0@".
    std::string write() const;
    // The first seven of `fields` (numbers that do not read are 0); none with fewer than seven.
    static std::optional<SlotFItemStruct> read(const std::vector<std::string>& fields, std::size_t from = 0);
};

// The introduction shown for an offer (its text key; empty for none) and the price its label shows.
struct IntroPrice {
    std::string introKey;
    int price = 0;
    bool operator==(const IntroPrice&) const = default;
};

namespace storerecord {

enum Slot { SlotA, SlotB, SlotC, SlotD, SlotE, SlotF, SlotUpgrade, SlotBackdrop, kSlotCount };

// The record as text: a date and the eight slot parts as saved.
struct VTStoreRecord {
    std::string date;
    std::array<std::string, kSlotCount> parts;

    std::string write() const;
    // None for a text of fewer than nine parts.
    static std::optional<VTStoreRecord> read(const std::string& text);
};

// A slot A or B part: sold when it reads as the number 1.
bool readSoldFlag(const std::string& part);

// A slot C, D or E part: exactly two fields, the sold mark and the colour or kind.
struct ValuePart {
    bool sold = false;
    int value = 0;
};
std::optional<ValuePart> readValuePart(const std::string& part);
std::string writeValuePart(bool sold, int value);

// A slot F part: exactly eight fields, the sold mark and the fish.
struct FishPart {
    bool sold = false;
    SlotFItemStruct item;
};
std::optional<FishPart> readFishPart(const std::string& part);
std::string writeFishPart(bool sold, const SlotFItemStruct& item);

// An upgrade slot part: at least nine fields, the sold mark, the type and the random offer.
struct UpgradePart {
    bool sold = false;
    int type = 0; // UpgradeSlotItemType
    SlotFItemStruct item;
};
std::optional<UpgradePart> readUpgradePart(const std::string& part);
std::string writeUpgradePart(bool sold, int type, const SlotFItemStruct& item);

// A backdrop slot part: at least ten fields, the sold mark, the type, the backdrop and the random offer.
struct BackdropPart {
    bool sold = false;
    int type = 0;     // BackdropSlotItemType
    int backdrop = 0; // VTBackdropType
    SlotFItemStruct item;
};
std::optional<BackdropPart> readBackdropPart(const std::string& part);
std::string writeBackdropPart(bool sold, int type, int backdrop, const SlotFItemStruct& item);

// Which shelf the store opens with: the saved parts when the record is today's (else all empty: every
// slot draws anew) and the day index that drives slot F's property cycle. The first opening ever (no
// record) has day index 0 and writes today as the first-visit date ("FirstTimeShowVTStoreDateString");
// later ones count the days from that date (1 when it does not read).
struct StoreDay {
    int dayIndex = 0;
    bool restored = false;
    std::array<std::string, kSlotCount> parts;
};
StoreDay loadStoreDay();

} // namespace storerecord
