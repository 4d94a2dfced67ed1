#pragma once
// The school: every fish of the tank, in one list per family (guppies and the guppy kinds, the special
// fish, the star catchers, the guppy crunchers), their steering toward food each frame, what a meal
// kills or hides, purchases and births, the nearest searches, the counts, and the pause of every fish at
// once. Dead fish are marked by their own flag and leave at the hub's sweep. The other families' steps
// are in FishSchoolKinds.cpp.

#include "game/tank/parts/TankList.h"
#include "game/tank/parts/TankPorts.h"

#include <string>
#include <vector>

class BaseSpecialFish;
class BaseSpecialFishDelegate;
class GubiFishDelegate;
class GuppyCruncherFish;
class GuppyCruncherFishDelegate;
class StarCatcherFish;
class StarCatcherFishDelegate;
class TipLine;
struct TankFacts;

class FishSchool final : public FishPrey, public SandboxFishes {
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
        BaseSpecialFishDelegate* specialFishDelegate;
        StarCatcherFishDelegate* starCatcherDelegate;
        GuppyCruncherFishDelegate* cruncherDelegate;
    };
    // A sandbox guppy made in full (a breeder's first baby, a restored store guppy).
    struct SandboxGuppy {
        engine::Vec2 point;
        Direction direction = DirectionLeft;
        GubiFishType type = GubiFishTypeSmall;
        FishStatus status = FishStatusNormal;
        int eaten = 0;
        long seconds = 0;
        long stateTimer = 0;
        bool needFood = true;
        FoodType foodType = FoodTypeMedium;
        FishCategory category = FishCategoryPlain;
        FishMoodType mood = FishMoodContented;
        std::string lastFedDate;
        int feedingsToday = 0;
        long musicCounter = 0;
        std::string purchaseDate;
        int eatenFoodCount = 0;
        std::string hometown;
        std::string name;
        std::string extra;
        std::vector<FishSpecialProperty> properties;
        VTPreNameFishType preName = VTPreNameNone;
        std::vector<VTFishNeedFoodType> needs;
        int coloredType = 0;
        bool bornInTank = false;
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
    // The same for each special fish, straight at its prey.
    void steerSpecialFishes(float dt);
    // Each star catcher that needs food eats the first star it touches (one a frame).
    void letStarCatchersEatStars();
    // On the 0.05 s timer: each star catcher at the bottom toward the nearest star, or along the bottom.
    void moveStarCatchers();
    // Each cruncher at the bottom slides toward the nearest small guppy and jumps when it is over it.
    void steerGuppyCrunchers();

    // ---- Joining.
    // A guppy the hub made or restored: a child of the tank, answering to the hub.
    void addGuppy(GubiFish* fish);
    // A guppy bought on the bar, with the bubbles of its arrival (none while monsters visit).
    void addBoughtGuppy();
    // Two small guppies dropping in (a fresh tank).
    void addTwoSmallGuppies();
    // One breeder dropping in (a fresh tank-4 level).
    void addOneBreeder();
    // A fish of another family the hub made or restored: a child of the tank, answering to the hub.
    void addSpecialFish(BaseSpecialFish* fish);
    void addStarCatcher(StarCatcherFish* fish);
    void addGuppyCruncher(GuppyCruncherFish* fish);
    // A fish bought on the bar (the bar has charged), with its sound and bubbles; the guppy as above.
    void addBoughtFish(FishGeneralType kind);
    // A breeder's baby at the bottom of its sprite (in the sandbox by the sandbox's rules).
    void breederFishBirthSamllGubiFish(BaseFish* breeder);
    GubiFish* createNotNormalGubiFish(const SandboxGuppy& setup);
    // A guppy a pet gave birth to, at the depth; paused while monsters visit.
    void addPetBornGuppy(GubiFish* baby, int z);
    // Every live fish's hungry mark as the sonar pet's presence says, or off.
    void setHungryMarksShown(bool shown);

    // ---- Delegate answers.
    void gubiFishEatTheCorrectFood(engine::Node* target, VTFishNeedFoodType type, bool showBlood);
    void smallOrMediumGubiFishEatTheBlueDrug(BaseFoodSprite* drug);
    void specialFishDidEatTargetFood(VTFishNeedFoodType type, engine::Node* target);
    void guppyCruncherFishDidHuntSmallGubiFish(GuppyCruncherFish* cruncher);
    // Kills plain guppies (the first one spared in a play tank) and pops up a diamond or blue conch at each.
    void petAmpDischargeToTank();

    // ---- Nearest searches: the first candidate sets the best distance and a later one replaces it only
    // when strictly nearer. Null when none qualifies.
    GubiFish* getNearestNormalSmallGubiFish(engine::Vec2 point) const;
    GubiFish* getNearestGubiFishFrom(engine::Vec2 point) const;
    // The nearest thing the guppy eats and the need it answers; flakes only in the play modes.
    engine::Node* findGubiFishTarget(GubiFish* fish, engine::Vec2 from, VTFishNeedFoodType& need) const;
    // Plain special fish of one kind in the tank and not taken (dead ones too).
    BaseSpecialFish* getNearestNormalSpecialFishFrom(engine::Vec2 point, FishGeneralType kind) const;
    Coin* getNearestGoldenBeetleForBeettleMuncherFish(engine::Vec2 point) const;
    // A plain small guppy of any kind that no cruncher hunts.
    GubiFish* getSmallGubiFishNearestDistanceFromGuppyCrucherFish(GuppyCruncherFish* cruncher) const;
    // The nearest target of one need type, or null.
    engine::Node* nearestTargetOfNeed(VTFishNeedFoodType type, engine::Vec2 from, bool guppyKind) const;
    // Fish whose need lists name the type, as the sandbox counts them (guppies with four needs or more
    // count as needing flakes only); visiting monsters make guppies, carnivores and ultravores needed.
    int countFishesThatNeed(VTFishNeedFoodType type) const;

    // ---- Lists and counts.
    const std::vector<GubiFish*>& guppies() const override { return guppies_.items(); }
    const TankList<GubiFish>& guppyList() const { return guppies_; }
    const std::vector<BaseSpecialFish*>& specialFishes() const { return specials_.items(); }
    const std::vector<StarCatcherFish*>& starCatchers() const { return starCatchers_.items(); }
    const std::vector<GuppyCruncherFish*>& guppyCrunchers() const { return crunchers_.items(); }
    std::vector<BaseFish*> getAllFishesVector() const;
    std::vector<BaseFish*> getAllLiveFishesVector() const;
    std::vector<BaseFish*> getAllDeadFishesVector() const;
    std::vector<BaseFish*> getAllLivedAndNotSuckByPetFishesVector() const override;
    bool isHasLiveFish() const { return !getAllLiveFishesVector().empty(); }
    // Live plain fish of one kind (FishCategory 0; breeders and other guppy kinds not among guppies; the
    // special kinds counted in theirs).
    int getNormalCategoryFishCount(FishGeneralType kind) const override;
    std::array<int, 9> countFoodNeeds() const override;
    bool isHasVisibleLargeBreederFishAtVirtuakTank() const override;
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
    bool fishEatenByMonsterAtRegion(engine::Rect region, MonsterBaseSprite* monster) override;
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
    // Every fish of the other families out of the tank and their lists now (a restart).
    void clearOtherFamilies();

    // One guppy's step of the frame (`gumbo`: a storm pet leads).
    void steerGuppy(GubiFish* fish, float dt);
    void steerGuppy(GubiFish* fish, float dt, bool gumbo);
    // With a storm pet in the tank: while monsters visit, a plain guppy that agrees follows it away from
    // one of them; true when it did (its step of the frame). Without monsters it stops following.
    bool followPetGumbo(GubiFish* fish);

  private:
    void joinBought(BaseFish* fish);
    bool guppyEatenAtRegion(engine::Rect region, MonsterBaseSprite* monster);
    bool otherFishEatenAtRegion(engine::Rect region, MonsterBaseSprite* monster);
    void killPrey(BaseFish* prey, int bloods);

    const TankFacts& facts_;
    Needs needs_;
    TankList<GubiFish> guppies_;
    TankList<BaseSpecialFish> specials_;
    TankList<StarCatcherFish> starCatchers_;
    TankList<GuppyCruncherFish> crunchers_;
};
