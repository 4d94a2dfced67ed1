#pragma once
// The narrow interfaces through which the parts of a tank reach each other. The hub gives each part the
// few it needs when it builds them; no part sees another part's class or the hub's fields. The ones the
// hub answers itself (money, the bar's readings, effects, pets) are overridable operations of the hub,
// so a level class or a test tank may stand in for them.

#include "engine/base/Geometry.h"
#include "game/foundation/GameTypes.h"

#include <array>
#include <vector>

namespace engine {
class Node;
}
class BaseFish;
class BaseFoodSprite;
class BaseSprite;
class Coin;
class ExoticFood;
class GubiFish;
class MonsterBaseSprite;
class Shell;

// The money the purchase bar keeps and shows. Without a bar (the sandbox) it is 0 and nothing is charged.
class Wallet {
  public:
    virtual int getMoney() const = 0;
    virtual void changeMoneyAnimatedBy(int delta) = 0;
    virtual void blinkNotEnoughMoney() = 0;

  protected:
    ~Wallet() = default;
};

// What the parts read from the purchase bar, or ask of it.
class BarControls {
  public:
    virtual int getTopMenuWeaponLevel() const = 0;
    virtual bool getIsBlueDrugItemSelected() const = 0;
    virtual void setIsBlueDrugItemSelected(bool selected) = 0;
    virtual int getTopMenuFoodType() const = 0;
    virtual int getTopMenuFoodCountLevel() const = 0;
    virtual int getBlueDrugPrice() const = 0;
    virtual void increaseAllVisibleItemsPrice() = 0;

  protected:
    ~BarControls() = default;
};

// Short-lived effects drawn over the tank.
class TankEffects {
  public:
    // Where prey was eaten.
    virtual void showBlood(engine::Vec2 point) = 0;
    // The smoke and sound of an explosion.
    virtual void startBombExplosionAnimateAt(engine::Vec2 point) = 0;
    virtual void showBubblesAt(engine::Vec2 position, int count, bool withSound) = 0;

  protected:
    ~TankEffects() = default;
};

// The pets as the other parts see them. The hub answers with no pets; the pets' part takes its place.
class PetSide {
  public:
    virtual bool isPetBlipPresent() const = 0;
    virtual bool isPetNostradamusPresent() const = 0;
    virtual void startPetNostradamusSneezeAnimation() = 0;
    virtual void setMonsterExistingForAllPet(bool exist) = 0;
    virtual void setPetGumboState(int state) = 0;
    virtual void adjustPetsThatHaveAttackingProperyLocalZOrder(int z) = 0;
    virtual void putPetWadsworthAtMiddleZOrder() = 0;
    // Final boss tank: monsters hunt and kill pets; missiles and energy balls aim at them.
    virtual engine::Vec2 getNearestPetPositionForMonster(engine::Vec2 from) const = 0;
    virtual void petsKilledByMonsterAtRegion(engine::Rect region, MonsterBaseSprite* monster) = 0;
    virtual std::vector<BaseSprite*> getLiveAndNotLockedByWeaponPetVector() const = 0;
    virtual bool isWeaponTargetPetDead(BaseSprite* pet) const = 0;
    virtual void killPetByMonster(BaseSprite* pet) = 0;
    // The slowing pet (or the shapeshifter in its shape) is in the tank.
    virtual bool isSlowingPetInTank() const = 0;
    // The sonar pet (or the shapeshifter in its shape) is in the tank.
    virtual bool isBlipInTank() const = 0;
    // The storm pet the guppies follow (or the shapeshifter in its shape) is in the tank.
    virtual bool isPetGumboAvailable() const = 0;
    // Sends the storm pets away from a monster at the point and gives where the guppies follow to.
    virtual engine::Vec2 leadPetGumboAwayFrom(engine::Vec2 monster) = 0;
    // In the tank's space, the box of every shown pet and of the shapeshifter's current shape.
    virtual std::vector<engine::Rect> getShownPetBoxes() const = 0;
    // The tank's save: every picked pet's record, the boss tank's live pets, the shapeshifter's shape.
    virtual void savePets() = 0;
    // The end of a play tank's base-record restore: the shape the shapeshifter had taken.
    virtual void restorePrestoShape() = 0;

  protected:
    ~PetSide() = default;
};

// Food as the fish and the monsters see it (the food part).
class FoodSource {
  public:
    // The nearest pellet or exotic food a guppy may eat; null when none.
    virtual BaseFoodSprite* nearestFoodForGuppy(engine::Vec2 point) const = 0;
    virtual ExoticFood* nearestExoticFood(engine::Vec2 point, FoodType type) const = 0;
    // A pellet that was eaten: it fades out and is swept.
    virtual void foodEaten(BaseFoodSprite* food) = 0;
    // For the monsters: the nearest pellet (in `area`, an empty area does not restrict) and exotic food,
    // or (-1000, -1000); one bite on food in a region, true when some food met it.
    virtual engine::Vec2 nearestPelletPointForMonster(engine::Vec2 from, engine::Rect area) const = 0;
    virtual engine::Vec2 nearestExoticFoodPointForMonster(engine::Vec2 from) const = 0;
    virtual bool pelletEatenByMonsterAtRegion(engine::Rect region, MonsterBaseSprite* monster) = 0;
    virtual bool exoticFoodEatenByMonsterAtRegion(engine::Rect region, MonsterBaseSprite* monster) = 0;

  protected:
    ~FoodSource() = default;
};

// The fish as the monsters, the weapons and the collectables see them (the school).
class FishPrey {
  public:
    // Live fish not held by a pet, in list order.
    virtual std::vector<BaseFish*> getAllLivedAndNotSuckByPetFishesVector() const = 0;
    virtual const std::vector<GubiFish*>& guppies() const = 0;
    // The nearest fish of any list a monster may hunt (in `area`), or (-1000, -1000).
    virtual engine::Vec2 nearestHuntablePoint(engine::Vec2 from, engine::Rect area) const = 0;
    // One bite in the region: a guppy, a star catcher, a special fish or a cruncher, the first that
    // meets it; true when one was eaten.
    virtual bool fishEatenByMonsterAtRegion(engine::Rect region, MonsterBaseSprite* monster) = 0;
    // The one-second tick of every live fish.
    virtual void stopAllFishesChangeStateAndDropCoinTimer() = 0;
    virtual void resumeAllFishesChangeStateAndDropCoinTimer() = 0;
    // Peace after a visit: the storm pet's lighting off every free guppy.
    virtual void endPetGumboLighting() = 0;

  protected:
    ~FishPrey() = default;
};

// The monsters as the others see them (the monster watch).
class MonsterPresence {
  public:
    virtual bool hasMonsters() const = 0;
    virtual bool isGusMonsterExist() const = 0;
    virtual const std::vector<MonsterBaseSprite*>& monsterList() const = 0;

  protected:
    ~MonsterPresence() = default;
};

// The weapons in flight as the others see them (the projectiles).
class WeaponRelease {
  public:
    // No missile or energy ball keeps this fish as its target.
    virtual void dropWeaponsAimedAt(BaseFish* fish) = 0;
    // Balls aimed at the sprite lose it and are retired.
    virtual void setBallCanRemoveStateAndHidden(engine::Node* sprite) = 0;

  protected:
    ~WeaponRelease() = default;
};

// Coins and shells made for the others (the money part).
class CoinMint {
  public:
    virtual Coin* createCoin(CoinType type, engine::Vec2 position, bool collected, bool sound, bool rise,
                             bool touchable, bool pop) = 0;
    virtual Shell* createShell(ShellType type, engine::Vec2 position, bool collected, bool pop,
                               bool rise) = 0;
    // The coins in the tank, in the order they came (the star catchers' stars, the beetle muncher's
    // beetles), and one taken out of the tank at once (a star a star catcher ate).
    virtual const std::vector<Coin*>& coinList() const = 0;
    virtual void takeCoin(Coin* coin) = 0;

  protected:
    ~CoinMint() = default;
};

// The fish as the sandbox's feeding sees them (the school).
class SandboxFishes {
  public:
    // For each VTFishNeedFoodType, the entries naming it in every fish's need list (a guppy-list fish
    // with four needs or more counts as needing flakes only).
    virtual std::array<int, 9> countFoodNeeds() const = 0;
    virtual int getNormalCategoryFishCount(FishGeneralType kind) const = 0;
    // The guppy list holds a large breeder (shown or not).
    virtual bool isHasVisibleLargeBreederFishAtVirtuakTank() const = 0;

  protected:
    ~SandboxFishes() = default;
};

// The sandbox's exotic food (the food part).
class SandboxLarder {
  public:
    // Ice cream, chicken or pizza (any other type is ignored): it falls to the floor, fades and is swept.
    virtual void addExoticFood(FoodType type, engine::Vec2 point) = 0;
    // The listed exotic foods of the type that are not finished.
    virtual int getExoticFoodCountBy(FoodType type) const = 0;

  protected:
    ~SandboxLarder() = default;
};

// What the sandbox's feeding asks of its tank: the hub answers, the sandbox tank makes the food strip.
class SandboxHost {
  public:
    // A guppy, carnivore or ultravore added free, as the bar's item adds one.
    virtual void addSandboxFeederFish(FishGeneralType kind) = 0;
    // The food strip for the kinds with the tank as its delegate; null when there is none.
    virtual engine::Node* makeFoodPicker(const std::vector<VTFishNeedFoodType>& types) = 0;
    // The sandbox top bar's box in the tank (empty without a bar).
    virtual engine::Rect sandboxTopBarBox() const = 0;
    // Gash picked, or the shapeshifter's current shape.
    virtual bool isGashInTank() const = 0;
    virtual bool isPregoInTank() const = 0;

  protected:
    ~SandboxHost() = default;
};

// What a monster visit asks of the tank around it: its overridable arrival steps (a level class chooses
// its monsters before the warning), the tunes, the sandbox's attractor, and the boss's end.
class MonsterVisitHooks {
  public:
    virtual void showMonsterWillComingWarnning() = 0;
    virtual void showMonster() = 0;
    virtual void startPlayBGMusic() = 0;
    virtual void playMonsterBattleBgMusic() = 0;
    virtual void showAlienAttactorTopTriangleFlashAnimate() = 0;
    virtual void showAlienWillComeThroughtAlienAttractorYellowLightInVirtualTank(float seconds) = 0;
    // The monster came through the door: the attractor's light goes out.
    virtual void hideAlienAttractorYellowLightAfterDoor() = 0;
    virtual engine::Vec2 getVirtulaTankMonsterComeOutPosition() = 0;
    // The boss died: the adventure clock stops.
    virtual void bossMonsterDied() = 0;
    // The final boss tank's last monster died: the boss egg shows on the bar.
    virtual void showBossTankEgg() = 0;

  protected:
    ~MonsterVisitHooks() = default;
};
