#pragma once
// The tank's records: the save order of a play tank and of the sandbox tank, and the restore steps that
// construction calls. Every text goes through the record kinds of game/tank/records and GameData; a
// record that cannot be read restores nothing and the rest of its text is still read.
//
// The order matters: the guppies (and each other fish kind) are restored in the order they were saved,
// so a missile's or energy ball's target, saved as an index into its kind's list, finds the same fish.
//
// It is the one part that sees the other parts: it reads their lists to write records and hands what it
// reads back to their add operations.

#include <functional>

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
    void saveSandboxTank();

    // ---- Restoring, in construction's order.
    // Guppies, food, coins, special fish, star catchers, the base record, guppy crunchers.
    void restorePlayTankCreatures();
    void restoreBaseRecord();
    void restoreMonstersMissilesAndEnergyBalls();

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
    void restoreGuppies();
    void restoreFood();
    void restoreCoins();
    void restoreMonsters();
    void restoreSpecialFishes();
    void restoreStarCatchers();
    void restoreGuppyCrunchers();
    void restoreMissiles();
    void restoreEnergyBalls();

    const TankFacts& facts_;
    Parts parts_;
};
