#pragma once
// What flies in a tank:
//   missiles      launched for the Destructor at the nearest targets, homing by heading, lost targets, hits
//   energy balls  launched for Ulysses, flying along both axes, hits on targets, walls and Ulysses
//   balls         the ball-throwing pet's balls, homing on monsters, missiles and energy balls
//   smoke         the explosion effect
// Whatever finishes is marked and leaves its list at once and the tank at the sweep (an exploded missile
// removes itself 1.8 s later, a shot-down one when it has faded).

#include "game/tank/parts/TankList.h"
#include "game/tank/parts/TankPorts.h"

class Ball;
class EnergyBall;
class Missile;
class MissileDelegate;
struct TankFacts;

class Projectiles final : public WeaponRelease {
  public:
    static constexpr int kMaxMissiles = 3;
    static constexpr int kMaxEnergyBalls = 2;

    struct Needs {
        FishPrey& fish;
        PetSide& pets;
        TankEffects& effects;
        MonsterPresence& monsters;
        MissileDelegate* missileDelegate;
    };
    Projectiles(const TankFacts& facts, Needs needs);

    // ---- Targets: live plain fish not held, locked or being eaten (live pets without a lock in the
    // final boss tank).
    std::vector<BaseSprite*> getWeaponTargets() const;
    std::vector<BaseSprite*> getAllLivedAndNotSuckByPetAndNotLockedByWeaponFishesVector() const;
    // Nearest first; neighbours swap only when the first is strictly farther.
    static void bubbleSortForMonsterAndFishDistance(std::vector<BaseSprite*>& sprites, engine::Vec2 from);

    // ---- Launching and restoring.
    void monsterFireMissleAt(engine::Vec2 point);
    bool monsterCanFireEnergyBall() const;
    void monsterFireEnergyBallAt(engine::Vec2 point);
    void createBall(int ballType, engine::Vec2 point, bool canRemove, bool byPrestoShape, BaseSprite* target,
                    BallTargetType targetType);
    // A missile or energy ball made elsewhere (a restore): a child of the tank, listed.
    void addMissile(Missile* missile);
    void addEnergyBall(EnergyBall* ball);

    // ---- Each frame.
    void updateMissiles(float dt);
    void updateEnergyBalls(float dt);
    void updateBallTrackPosition(float dt);
    void checkBallAndTargetSpritePositionAndDamageIfCan();
    // Marked weapons and retired balls leave the tank.
    void sweep();

    // ---- Answers.
    void missleDidDestoryByTouch(Missile* missile);
    void dropWeaponsAimedAt(BaseFish* fish) override;
    void setBallCanRemoveStateAndHidden(engine::Node* sprite) override;
    // The smoke and sound of an explosion.
    void showSmokeAt(engine::Vec2 point);

    // ---- Lists and pause.
    const std::vector<Missile*>& getMissiles() const { return missiles_.items(); }
    const std::vector<EnergyBall*>& getEnergyBalls() const { return energyBalls_.items(); }
    const std::vector<Ball*>& getBalls() const { return balls_.items(); }
    const TankList<Missile>& missileList() const { return missiles_; }
    const TankList<EnergyBall>& energyBallList() const { return energyBalls_; }
    const TankList<Ball>& ballList() const { return balls_; }
    void pauseAll();
    void resumeAll();

  private:
    void updateMissleTrackPosition(Missile* missile, float dt);
    void checkTheFishesStateOfMissleTrackingAndDisappearMissleIfFishDead();
    void checkMissleAndTargetFishDistanceAndExplodeIfCan();
    void updateEnergyBallTrackPosition(EnergyBall* ball, float dt);
    void checkEnergyBallesRegionAndExplodeIfCan();

    const TankFacts& facts_;
    Needs needs_;
    TankList<Missile> missiles_;
    TankList<EnergyBall> energyBalls_;
    TankList<Ball> balls_;
};
