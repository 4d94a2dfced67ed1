#pragma once
// The twenty adventure levels, "TANK1-1" to "TANK4-5", as one table: each row names the level's stage,
// texts and hatch, its monster pacing and draw, its pets, and which purchase-bar items each event
// reveals. AdventureLevelGameLayer reads its row and answers the hub's hooks by it; the twenty level
// classes (Tank11GameLayer ... Tank45GameLayer) only pick their row.

#include "game/foundation/GameTypes.h"

#include <cstdint>
#include <string>
#include <vector>

// An item of the purchase bar with the arguments a level shows it with.
enum class RevealItem {
    Guppy,         // showGubiFish(100)
    Food,          // showFoodAndUploadFoodCntItem(1, 1, 300, 200)
    Egg,           // showEgg(price, 1)
    Weapon,        // showWeapon(price, 0)
    Carnivore,     // showCarnivoreFishItem(1000)
    StarCatcher,   // showStarCatcherItem(750)
    BlueDrug,      // showBlueDrugItem(250)
    Cruncher,      // showGuppyCruncherItem(750)
    BeetleMuncher, // showBeetleMuncherItem(2000)
    Ultravore,     // showUltravoreFishItem(10000)
    Breeder,       // showBreederFishItem(200)
    TimeTrialEgg,  // showTimeTrialEgg(0, the hatched-pet count)
};

struct Reveal {
    RevealItem item;
    int price = 0; // the egg's and the weapon's; the others have fixed prices
    // The shown price also becomes the item's begin price, to which a challenge egg piece sets it back.
    bool begin = false;
    bool operator==(const Reveal&) const = default;
};
using RevealList = std::vector<Reveal>;

// The shorthand of the level tables.
namespace reveals {
inline Reveal egg(int price) {
    return {RevealItem::Egg, price};
}
inline Reveal weapon(int price, bool begin = false) {
    return {RevealItem::Weapon, price, begin};
}
inline constexpr Reveal guppy{RevealItem::Guppy};
inline constexpr Reveal food{RevealItem::Food};
inline constexpr Reveal carnivore{RevealItem::Carnivore};
inline constexpr Reveal starCatcher{RevealItem::StarCatcher};
inline constexpr Reveal blueDrug{RevealItem::BlueDrug};
inline constexpr Reveal cruncher{RevealItem::Cruncher};
inline constexpr Reveal beetle{RevealItem::BeetleMuncher};
inline constexpr Reveal ultravore{RevealItem::Ultravore};
inline constexpr Reveal breeder{RevealItem::Breeder};
} // namespace reveals

// What a purchase rule waits for.
enum class LevelEvent {
    CarnivoreBought,
    StarCatcherBought,
    CruncherBought,
    BeetleMuncherBought,
    BlueDrugPressed,
    BreederGrownToMedium,
    UltravoreBought,
};

struct PurchaseRule {
    LevelEvent event;
    // Guarded by the event's reveal flag (tested and set before the hub's own operation); else it runs
    // at every such event, after the hub's operation.
    bool once;
    RevealList items;
};

enum class LevelPets {
    None,
    Snail,
    SnailNiko,
    SnailNikoItchy,
    Picked, // the adventure's picked pets
};

using MonsterDraw = std::vector<MonsterType> (*)();

struct AdventureLevelConfig {
    const char* stage;           // "TANK1-1"
    const char* className;       // "Tank11GameLayer"
    const char* textKey;         // the tank-info text
    const char* hatchName;       // what the hatch screen is opened with
    int monsterInterval;         // seconds; 0: monsters never come
    MonsterDraw monsters;        // null where monsters never come
    LevelPets pets;              // outside the bonus module
    RevealList firstMediumGuppy; // empty: no rule
    RevealList firstLargeGuppy;
    std::vector<PurchaseRule> purchases;
    RevealList sonar;
    bool firstGusDialog = false;
};

const std::vector<AdventureLevelConfig>& adventureLevels();
// Null for anything but the twenty stage keys.
const AdventureLevelConfig* findAdventureLevel(const std::string& stage);

// The monster draws of the levels, each from fresh draws of engine::Random (one 32-bit value each).
namespace monsterdraws {
// One draw of engine::Random.
uint32_t nextDraw();
// One draw mod 3 picks `zero`, `one` or `two`.
std::vector<MonsterType> byDrawMod3(std::vector<MonsterType> zero, std::vector<MonsterType> one,
                                    std::vector<MonsterType> two);
std::vector<MonsterType> sylvester();
std::vector<MonsterType> balrog();
std::vector<MonsterType> gus();
std::vector<MonsterType> destructor();
std::vector<MonsterType> psychoSquid();
std::vector<MonsterType> ulysses();
// Odd: Sylvester and Balrog; else a second draw: odd Sylvester, even Balrog.
std::vector<MonsterType> tank15();
// Up to four draws mod 5: 1st == 1 Gus, 2nd == 2 Gus, 3rd == 3 Destructor, 4th == 3 Destructor; else
// Sylvester and Balrog.
std::vector<MonsterType> tank25();
// mod 3 == 0 Gus, else Destructor.
std::vector<MonsterType> tank32();
// Odd Gus; even PsychoSquid and Balrog.
std::vector<MonsterType> tank43();
// mod 3: 0 Ulysses and Destructor, 1 Gus, 2 PsychoSquid and Balrog.
std::vector<MonsterType> tank44();
// mod 3: 0 Ulysses and Destructor, 1 Gus, 2 PsychoSquid and Destructor.
std::vector<MonsterType> tank45();
} // namespace monsterdraws
