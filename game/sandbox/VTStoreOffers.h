#pragma once
// What the sandbox store's slots offer: the kind lists, slot F's daily property cycle, the draws of an
// offered fish, of a random fish offer and of a backdrop not yet owned, and the introduction and price
// of every offer. Draws come from engine::Random; nothing here reads or writes saved values, so the
// owned backdrops and the named fish bought come in as arguments.

#include "game/sandbox/VTStoreRecord.h"

#include <string>
#include <vector>

namespace storeoffers {

// Slot E's 29 kinds: 2 to 10 once, then 2 to 5 five times more.
const std::vector<int>& slotEKinds();
// Slot F's 42 kinds, with their repeats as weights.
const std::vector<int>& slotFKinds();

// The distinct names of "BoughtPreNameFishesThatSoldAtSlotFConfig" (split at "|", empty parts left out).
std::vector<std::string> boughtNamedFish(const std::string& savedList);
// Slot F's cycle: 19 entries with the named fish (9) while fewer than four names are bought, else 18.
std::vector<int> propertyCycle(const std::vector<std::string>& boughtNames);
// The properties a random fish offer cycles through: no named fish.
const std::vector<int>& propertiesWithoutNamedFish();

// The swim animation of a kind; empty for a value that is no kind.
std::string swimAnimationOf(int kind);
// "Johnny V" 2, "Kilgore" 3, "Ludwig" 4, "Rocky" 5, anything else 0.
int preNameTypeByName(const std::string& name);
// The kind of a named fish: Cookie 4, Johnny V 1, Kilgore 6, Ludwig 1, anything else 0 (Rocky too).
int kindOfNamedFish(int preName);

// Introduction keys and prices.
IntroPrice slotEIntroPrice(int kind);
IntroPrice slotFIntroPrice(const std::vector<int>& properties, int preName);
IntroPrice randomOfferIntroPrice(const SlotFItemStruct& item);
// Types 0 to 3 their own; type 4 the random offer's.
IntroPrice upgradeIntroPrice(int type, const SlotFItemStruct& offer);
inline constexpr int kBackdropPrice = 15000;
inline constexpr int kSlotAPrice = 25;
inline constexpr int kSlotBPrice = 100;

// Slot E's kind: a uniform entry of its list.
int drawSlotEKind();
// Slot F's fish for the day (`random` false), or the fish of a random offer with properties (`random`
// true: the property drawn from the list without named fish instead of the day's).
SlotFItemStruct drawSlotFItem(bool random, int dayIndex, const std::vector<std::string>& boughtNames);
// A named fish not yet bought from slot F (VTPreNameFishType); 0 when all four are.
int drawNamedFish(const std::vector<std::string>& boughtNames);
// A random fish offer of the upgrade or backdrop slot: a plain fish of any kind, a colour guppy or
// carnivore, or a fish with properties, each category with chance 1/4.
SlotFItemStruct drawRandomOffer(int dayIndex);
// The owned backdrops as distinct values 0 to 4 (0 always owned; entries that are not numbers read as
// 0; values outside 0 to 4 ignored).
std::vector<int> ownedBackdrops(const std::string& savedList);
// A backdrop not owned yet, uniformly; VTBackdropTypeNoneLeft (5) when every one is owned.
int drawBackdrop(const std::string& savedList);

} // namespace storeoffers
