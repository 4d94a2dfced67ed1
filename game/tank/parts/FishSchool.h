#pragma once
// The school: every fish of the tank, in one list per family (guppies and the guppy kinds; the special
// fish, star catchers and guppy crunchers join with their kinds), their steering toward food each frame,
// what a meal kills or hides, the nearest searches, the counts, and the pause of every fish at once.
// Dead fish are marked by their own flag and leave at the hub's sweep.

#include "game/tank/parts/TankList.h"
#include "game/tank/parts/TankPorts.h"

#include <vector>

class GubiFishDelegate;
class TipLine;
struct TankFacts;

class FishSchool final : public FishPrey {
  public:
    struct Needs {
        FoodSource& food;
        MonsterPresence& monsters;
        WeaponRelease& weapons;
        TankEffects& effects;
        PetSide& pets;
        CoinMint& mint;
        TipLine& tip;
        GubiFishDelegate* fishDelegate;
    };
    FishSchool(const TankFacts& facts, Needs needs);

    // ---- Each frame.
    // A meal cut short by death or a pet leaves no food half-taken: what was already swallowed counts
    // as eaten, what was not is free again. Runs before the sweep.
    void releaseInterruptedMeals();
    // The dead guppies leave their list and the tank (no weapon keeps one as its target).
    void sweep();
    // Each guppy a small step toward the nearest thing it eats, or a new random goal.
    void steerGuppies(float dt);

    // ---- Joining.
    // A guppy the hub made or restored: a child of the tank, answering to the hub.
    void addGuppy(GubiFish* fish);
    // A guppy bought on the bar, with the bubbles of its arrival (none while monsters visit).
    void addBoughtGuppy();
    // Two small guppies dropping in (a fresh tank).
    void addTwoSmallGuppies();

    // ---- Delegate answers.
    void gubiFishEatTheCorrectFood(engine::Node* target, VTFishNeedFoodType type, bool showBlood);
    void smallOrMediumGubiFishEatTheBlueDrug(BaseFoodSprite* drug);
    // Kills plain guppies (the first one spared in a play tank) and pops up a diamond or blue conch at each.
    void petAmpDischargeToTank();

    // ---- Nearest searches: the first candidate sets the best distance and a later one replaces it only
    // when strictly nearer. Null when none qualifies.
    GubiFish* getNearestNormalSmallGubiFish(engine::Vec2 point) const;
    GubiFish* getNearestGubiFishFrom(engine::Vec2 point) const;
    // The nearest thing the guppy eats and the need it answers; flakes only in the play modes.
    engine::Node* findGubiFishTarget(GubiFish* fish, engine::Vec2 from, VTFishNeedFoodType& need) const;

    // ---- Lists and counts.
    const std::vector<GubiFish*>& guppies() const override { return guppies_.items(); }
    const TankList<GubiFish>& guppyList() const { return guppies_; }
    std::vector<BaseFish*> getAllFishesVector() const;
    std::vector<BaseFish*> getAllLiveFishesVector() const;
    std::vector<BaseFish*> getAllDeadFishesVector() const;
    std::vector<BaseFish*> getAllLivedAndNotSuckByPetFishesVector() const override;
    bool isHasLiveFish() const { return !getAllLiveFishesVector().empty(); }
    // Live plain fish of one kind (FishCategory 0; breeders and other guppy kinds not among guppies).
    int getNormalCategoryFishCount(FishGeneralType kind) const;
    // The box touches no other live fish (held and taken ones aside), no live monster and no shown pet:
    // the fish may change its depth.
    bool isFishCanChangeZOrder(BaseFish* fish) const;
    std::vector<engine::Node*> getFishesThatCanChangeZOrder() const;
    // A saved weapon target: the fish's kind and its index in the list that holds that kind; -1 and
    // null when there is none.
    int getFishIndexFromOwedVector(BaseFish* fish) const;
    BaseFish* getFishFromOwedVectorBy(int fishGeneralType, int index) const;

    // ---- The monsters' side.
    engine::Vec2 nearestHuntablePoint(engine::Vec2 from, engine::Rect area) const override;
    bool guppyEatenByMonsterAtRegion(engine::Rect region, MonsterBaseSprite* monster) override;
    void endPetGumboLighting() override;

    // ---- Pause, timers, restart.
    void stopAllFishesChangeStateAndDropCoinTimer() override;
    void resumeAllFishesChangeStateAndDropCoinTimer() override;
    void pauseAll();
    void resumeAll();
    // Every fish out of the tank and the lists now.
    void clear();
    // The guppies hidden, paused and out of the tank now (a restart).
    void emptyGuppiesForRestart();

    // One guppy's step of the frame.
    void steerGuppy(GubiFish* fish, float dt);

  private:
    const TankFacts& facts_;
    Needs needs_;
    TankList<GubiFish> guppies_;
};
