#pragma once
// The monster watch: the monsters of the tank and their visits.
//   arrival    the warning, crosshairs, permission, creation at the announced points, the door
//   hunting    nearest prey and the step-by-step steering by heading, the bites of each frame
//   hits       taps with the current weapon, the resting squid's tip
//   death      bubbles, the end of a visit (peace), the boss's small monsters
// A dead monster leaves the list at once and the tank on its own, when it has sunk.

#include "game/tank/parts/TankList.h"
#include "game/tank/parts/TankPorts.h"

#include <map>
#include <vector>

namespace engine {
class Sprite;
}
class MonsterDelegate;
class TipLine;
struct TankFacts;
struct TankProgress;

class MonsterWatch final : public MonsterPresence {
  public:
    struct Needs {
        TankProgress& progress;
        FishPrey& fish;
        FoodSource& food;
        PetSide& pets;
        TankEffects& effects;
        WeaponRelease& weapons;
        BarControls& bar;
        TipLine& tip;
        MonsterVisitHooks& hooks;
        MonsterDelegate* monsterDelegate;
    };
    MonsterWatch(const TankFacts& facts, Needs needs);

    // ---- Arrival and pacing.
    // The next visit brings this type, at a random point; a type already listed keeps its first point.
    void addMonsterTypeToWillComeOutMap(MonsterType type);
    // The warning: label, tune, crosshairs, and the visit 4.5 s later.
    void announceVisit();
    // The announced monsters come in, unless the sneezing pet keeps them away for now.
    void bringAnnounced();
    bool checkIfAllowMonsterComeOut();
    void addMonster();
    MonsterType getOneRandomMonsterForVirtualTank();
    void showMonsterComingCrossHaires();
    void hideMonsterComingCrossHaires();
    void showMonsterPassThroughDoorAnimated(engine::Vec2 point, MonsterBaseSprite* monster);
    // A monster made elsewhere (a restore or a test): a child of the tank, listed.
    void addRestoredMonster(MonsterBaseSprite* monster);
    // After a continue or on entering a sandbox with monsters: fish timers stop, pets are told.
    void onMonstersPresentAtEntry();
    // Monsters present, as the mode clocks count them (the final boss tank leaves out the boss and the
    // small monsters it releases).
    int countMonstersForClock() const;
    int countMonstersOtherThanBossAndSmallSylv() const;

    // ---- Each frame.
    void huntEatableThingForMonster(engine::Rect area, float dt);
    void checkMonsterEatRegionAndEatFishIfCan();

    // ---- Hits.
    // One lone Gus is fed, not shot.
    bool isLoneGus() const;
    void touchMonstersAt(engine::Vec2 point, int weaponLevel);
    void setWeaponTypeForAllMonsters(int weaponLevel);
    static HitType getHitTypeAccordToWeaponType(int weaponLevel);
    void showHitAnimate(HitType type, engine::Vec2 point, float secondsPerFrame);
    // Where prey was eaten.
    void showBloodAt(engine::Vec2 point);
    // The nearer of two points from `from` ((-1000, -1000) is none); a tie goes to the candidate.
    static engine::Vec2 nearestPoint(engine::Vec2 from, engine::Vec2 best, engine::Vec2 candidate);

    // ---- MonsterDelegate answers.
    void monsterDidDead(MonsterBaseSprite* monster);
    void monsterRecoveryStateBegin();
    void monsterRecoveryStateEnd();
    void monsterWasHitWhenInRecoveryState();
    void monsterBossReleaseSmallSylvMonster(MonsterBaseSprite* boss);

    // ---- Lists, pause, restart.
    bool hasMonsters() const override { return !monsters_.empty(); }
    bool isGusMonsterExist() const override;
    const std::vector<MonsterBaseSprite*>& monsterList() const override { return monsters_.items(); }
    const TankList<MonsterBaseSprite>& monsters() const { return monsters_; }
    const std::map<MonsterType, engine::Vec2>& getMonstersWillComeOut() const { return willComeOut_; }
    void setMonstersWillComeOut(std::map<MonsterType, engine::Vec2> announced) {
        willComeOut_ = std::move(announced);
    }
    void clearMonstersWillComeOut() { willComeOut_.clear(); }
    engine::Node* getMonsterWarningLabel() const { return warningLabel_; }
    const std::vector<engine::Sprite*>& getMonsterComingCrossHairs() const { return crossHairs_; }
    void pauseAll();
    void resumeAll();
    // Every monster out of the tank now.
    void clear();
    void sweep() { monsters_.sweep(); }

  private:
    const TankFacts& facts_;
    Needs needs_;
    TankList<MonsterBaseSprite> monsters_;
    // Monsters announced for the next visit and where they arrive.
    std::map<MonsterType, engine::Vec2> willComeOut_;
    // Crosshairs where announced monsters will appear (children of the tank, hidden when done).
    std::vector<engine::Sprite*> crossHairs_;
    engine::Node* warningLabel_ = nullptr;
};
