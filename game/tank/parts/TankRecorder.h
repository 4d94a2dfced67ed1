#pragma once
// The tank's records: the save order of a play tank and of the sandbox tank, and the restore steps that
// construction calls. Every text goes through the record kinds of game/tank/records and GameData; a
// record that cannot be read restores nothing and the rest of its text is still read.
//
// The order matters: the guppies (and each other fish kind) are restored in the order they were saved,
// so a missile's or energy ball's target, saved as an index into its kind's list, finds the same fish
// (a play tank's star catcher counted without the dead ones before it, which are not saved).
//
// It is the one part that sees the other parts: it reads their lists to write records and hands what it
// reads back to their add operations.

#include "engine/base/Geometry.h"

#include <functional>
#include <optional>

class BaseFish;
class FishSchool;
class MonsterVisitHooks;
class MonsterWatch;
class Projectiles;
class PurchaseBar;
class TankFood;
class TankMoney;
class PetSide;
class TipLine;
struct TankFacts;
struct TankProgress;
namespace records {
struct VTGuppyRecord;
struct VTSpecialFishRecord;
struct VTGuppyCruncherRecord;
struct VTStarCatcherRecord;
} // namespace records

class TankRecorder {
  public:
    struct Parts {
        TankProgress& progress;
        FishSchool& school;
        TankFood& food;
        TankMoney& money;
        MonsterWatch& monsters;
        Projectiles& projectiles;
        PurchaseBar& bar;
        TipLine& tip;
        PetSide& pets;
        MonsterVisitHooks& hooks;
        std::function<int()> currentMoney;
        std::function<int()> timeTrialMaxSeconds;
        std::function<void(int)> showTimeTrialRemain;
    };
    TankRecorder(const TankFacts& facts, Parts parts);

    // ---- Saving.
    void savePlayTank();
    // The sandbox tank (TankRecorderSandbox.cpp), in order: base record, special fish, guppies, shells,
    // food, exotic food, coins, guppy crunchers, star catchers, monsters, pets, missiles, energy balls.
    void saveSandboxTank();

    // ---- Restoring, in construction's order.
    // Guppies, food, coins, special fish, star catchers, the base record, guppy crunchers.
    void restorePlayTankCreatures();
    void restoreBaseRecord();
    void restoreMonstersMissilesAndEnergyBalls();
    // The sandbox tank, in construction's order: the food and its base record; the guppies, shells,
    // special fish, guppy crunchers and star catchers; then, after its top bar and pets, the exotic food
    // and the coins. A fish record that does not read, or one kept out of the tank, builds nothing.
    void restoreSandboxFoodAndBaseRecord();
    void restoreSandboxFishAndShells();
    void restoreSandboxExoticFoodAndCoins();

  private:
    void saveFood();
    void saveGuppies();
    void saveCoins();
    void saveMonsters();
    void saveBaseRecord();
    void saveSpecialFishes();
    void saveStarCatchers();
    void saveGuppyCrunchers();
    void saveMissiles();
    void saveEnergyBalls();
    // The fish's index in its kind's list as the restore rebuilds it; -1 for a fish that is not saved.
    int savedIndexOf(BaseFish* fish) const;
    void restoreGuppies();
    void restoreFood();
    void restoreCoins();
    void restoreMonsters();
    void restoreSpecialFishes();
    void restoreStarCatchers();
    void restoreGuppyCrunchers();
    void restoreMissiles();
    void restoreEnergyBalls();
    engine::Vec2 sandboxPlace(const std::optional<engine::Vec2>& saved) const;
    void restoreSandboxGuppy(const records::VTGuppyRecord& record);
    void restoreSandboxSpecialFish(const records::VTSpecialFishRecord& record);
    void restoreSandboxGuppyCruncher(const records::VTGuppyCruncherRecord& record);
    void restoreSandboxStarCatcher(const records::VTStarCatcherRecord& record);
    void saveSandboxGuppies();
    void saveSandboxSpecialFishes();
    void saveSandboxGuppyCrunchers();
    void saveSandboxStarCatchers();

    const TankFacts& facts_;
    Parts parts_;
};
