/*
 * Gives the part tests one fake that plays each of the ten interfaces at once, and a fixture that
 * prepares the layer, facts and progress to build parts on. Tests steer a part by writing the
 * fake's fields, such as fish, monsters or money, and afterwards read its counters and lists to
 * see what the part asked for. The fake applies changes to the money but mostly just records other
 * calls, so a test must bring about any further effect itself. The fixture prepares the settings,
 * the clock and the guppy art before a part or fish is made.
 */
#pragma once
// What the tests of the tank's parts share: a plain node standing in for the tank's layer, the tank's
// facts and progress, and recording fakes of every narrow interface a part is given, so that a part is
// built alone, without a hub.

#include "game/creatures/FishTestSupport.h"
#include "game/creatures/MonsterTestSupport.h"

#include "engine/platform/Clock.h"
#include "engine/platform/SettingsStore.h"
#include "game/creatures/fish/GubiFish.h"
#include "game/creatures/items/BaseFoodSprite.h"
#include "game/creatures/items/Coin.h"
#include "game/creatures/items/ExoticFood.h"
#include "game/foundation/GameData.h"
#include "game/tank/parts/TankFacts.h"
#include "game/tank/parts/TankPorts.h"
#include "game/tank/parts/TankProgress.h"
#include "game/tank/parts/TipLine.h"

#include <vector>

// Every narrow interface, answering from its fields and counting what it is asked.
class FakePorts : public Wallet,
                  public BarControls,
                  public TankEffects,
                  public PetSide,
                  public MonsterVisitHooks,
                  public FoodSource,
                  public FishPrey,
                  public MonsterPresence,
                  public WeaponRelease,
                  public CoinMint {
  public:
    // Wallet and BarControls.
    int getMoney() const override { return money; }
    // Applied at once and without animation, so a test can read the new sum right after the call.
    // There is no lower bound: refusing a purchase is up to the part.
    void changeMoneyAnimatedBy(int delta) override { money += delta; }
    void blinkNotEnoughMoney() override { ++blinks; }
    int getTopMenuWeaponLevel() const override { return weapon; }
    bool getIsBlueDrugItemSelected() const override { return false; }
    void setIsBlueDrugItemSelected(bool) override {}
    int getTopMenuFoodType() const override { return FoodTypeSmall; }
    int getTopMenuFoodCountLevel() const override { return 1; }
    int getBlueDrugPrice() const override { return 0; }
    void increaseAllVisibleItemsPrice() override {}
    // TankEffects.
    void showBlood(engine::Vec2 point) override { blood.push_back(point); }
    // Explosions are counted through the smoke list, with one point for each.
    void startBombExplosionAnimateAt(engine::Vec2 point) override { smoke.push_back(point); }
    // Adds up the bubbles asked for, not the calls: two calls for 3 give 6.
    void showBubblesAt(engine::Vec2, int count, bool) override { bubbles += count; }
    // PetSide.
    bool isPetBlipPresent() const override { return false; }
    bool isPetNostradamusPresent() const override { return false; }
    void startPetNostradamusSneezeAnimation() override {}
    void setMonsterExistingForAllPet(bool exist) override { petsToldMonsters.push_back(exist); }
    void setPetGumboState(int) override {}
    void adjustPetsThatHaveAttackingProperyLocalZOrder(int) override {}
    void putPetWadsworthAtMiddleZOrder() override {}
    // A point far outside the 800 by 450 area, here and in the other nearest-point answers, so
    // that a monster finds nothing close by.
    engine::Vec2 getNearestPetPositionForMonster(engine::Vec2) const override { return {-1000, -1000}; }
    void petsKilledByMonsterAtRegion(engine::Rect, MonsterBaseSprite*) override {}
    std::vector<BaseSprite*> getLiveAndNotLockedByWeaponPetVector() const override { return {}; }
    // Fits the empty list of pets above: since no pet can be a target, one that is asked about
    // counts as gone.
    bool isWeaponTargetPetDead(BaseSprite*) const override { return true; }
    void killPetByMonster(BaseSprite*) override {}
    bool isSlowingPetInTank() const override { return slowingPet; }
    bool isBlipInTank() const override { return false; }
    bool isPetGumboAvailable() const override { return gumbo; }
    // Keeps the monster's point for the test and answers with whatever gumboAt holds, so a test
    // can choose where the monster is led.
    engine::Vec2 leadPetGumboAwayFrom(engine::Vec2 monster) override {
        gumboLedFrom.push_back(monster);
        return gumboAt;
    }
    std::vector<engine::Rect> getShownPetBoxes() const override { return petBoxes; }
    void savePets() override { ++petSaves; }
    void restorePrestoShape() override { ++shapeRestores; }
    // MonsterVisitHooks.
    void showMonsterWillComingWarnning() override { ++warnings; }
    // Only counts the arrival. A test that wants the monsters must call the watch's bringAnnounced
    // itself.
    void showMonster() override { ++arrivals; }
    void startPlayBGMusic() override { ++tankTunes; }
    void playMonsterBattleBgMusic() override { ++battleTunes; }
    void showAlienAttactorTopTriangleFlashAnimate() override {}
    void showAlienWillComeThroughtAlienAttractorYellowLightInVirtualTank(float) override {}
    void hideAlienAttractorYellowLightAfterDoor() override { ++lightsOut; }
    engine::Vec2 getVirtulaTankMonsterComeOutPosition() override { return {400, 200}; }
    void bossMonsterDied() override { ++bossDeaths; }
    void showBossTankEgg() override { ++bossEggs; }
    // FoodSource.
    BaseFoodSprite* nearestFoodForGuppy(engine::Vec2) const override {
        // Counted even when food is null, so the number tells how often a part searched, not how
        // often it found something.
        ++foodSearches;
        return food;
    }
    ExoticFood* nearestExoticFood(engine::Vec2, FoodType) const override { return nullptr; }
    // The list is a record only: the eaten food is neither removed from the tree nor cleared from
    // the food field.
    void foodEaten(BaseFoodSprite* eaten) override { eatenFood.push_back(eaten); }
    engine::Vec2 nearestPelletPointForMonster(engine::Vec2, engine::Rect) const override {
        return {-1000, -1000};
    }
    engine::Vec2 nearestExoticFoodPointForMonster(engine::Vec2) const override { return {-1000, -1000}; }
    bool pelletEatenByMonsterAtRegion(engine::Rect, MonsterBaseSprite*) override { return false; }
    bool exoticFoodEatenByMonsterAtRegion(engine::Rect, MonsterBaseSprite*) override { return false; }
    // FishPrey.
    std::vector<BaseFish*> getAllLivedAndNotSuckByPetFishesVector() const override {
        // Copies the pointers because a vector of GubiFish* is not a vector of BaseFish*. Nothing
        // is filtered, so a fish that a test has killed is still returned and the part under test
        // has to notice its state.
        return std::vector<BaseFish*>(fish.begin(), fish.end());
    }
    const std::vector<GubiFish*>& guppies() const override { return fish; }
    engine::Vec2 nearestHuntablePoint(engine::Vec2, engine::Rect) const override { return {-1000, -1000}; }
    bool fishEatenByMonsterAtRegion(engine::Rect, MonsterBaseSprite*) override { return false; }
    void stopAllFishesChangeStateAndDropCoinTimer() override { ++fishTimerStops; }
    void resumeAllFishesChangeStateAndDropCoinTimer() override { ++fishTimerResumes; }
    void endPetGumboLighting() override { ++gumboOffs; }
    // MonsterPresence.
    bool hasMonsters() const override { return !monsters.empty(); }
    // Answers from its own flag and does not look into monsters, so a test can have a Gus without
    // creating one.
    bool isGusMonsterExist() const override { return gus; }
    const std::vector<MonsterBaseSprite*>& monsterList() const override { return monsters; }
    // WeaponRelease.
    void dropWeaponsAimedAt(BaseFish* target) override { released.push_back(target); }
    void setBallCanRemoveStateAndHidden(engine::Node*) override {}
    // CoinMint.
    Coin* createCoin(CoinType type, engine::Vec2 at, bool, bool, bool, bool, bool) override {
        // Type and place are stored, but no coin is made and null is returned. A part that uses
        // the result without checking it will crash in these tests.
        mintedCoins.push_back(type);
        mintedAt.push_back(at);
        return nullptr;
    }
    Shell* createShell(ShellType type, engine::Vec2, bool, bool, bool) override {
        mintedShells.push_back(type);
        return nullptr;
    }
    const std::vector<Coin*>& coinList() const override { return coins; }
    // Does not take the coin out of coins, so coinList still shows it after the call.
    void takeCoin(Coin* coin) override { takenCoins.push_back(coin); }

    std::vector<Coin*> coins, takenCoins;
    // The money starts at 100, which the tests count from; one that needs another sum sets it
    // first.
    int money = 100, weapon = 1, blinks = 0, bubbles = 0;
    bool slowingPet = false, gus = false, gumbo = false;
    engine::Vec2 gumboAt;
    std::vector<engine::Vec2> gumboLedFrom;
    int warnings = 0, arrivals = 0, tankTunes = 0, battleTunes = 0, bossDeaths = 0, bossEggs = 0,
        lightsOut = 0;
    int petSaves = 0, shapeRestores = 0;
    // Mutable because the search that counts it is a const method of the interface.
    mutable int foodSearches = 0;
    int fishTimerStops = 0, fishTimerResumes = 0, gumboOffs = 0;
    BaseFoodSprite* food = nullptr;
    std::vector<BaseFoodSprite*> eatenFood;
    std::vector<engine::Vec2> blood, smoke;
    std::vector<bool> petsToldMonsters;
    // The pointers here and in the other lists are not owned: the fake frees nothing, and a test
    // must keep the nodes alive as long as a part may read them.
    std::vector<GubiFish*> fish;
    std::vector<MonsterBaseSprite*> monsters;
    std::vector<engine::Rect> petBoxes;
    std::vector<BaseFish*> released;
    std::vector<CoinType> mintedCoins;
    std::vector<engine::Vec2> mintedAt;
    std::vector<ShellType> mintedShells;
};

// A layer, the facts and the fakes; each test builds the one part it tries on them.
class PartTest : public MonsterTest {
  protected:
    // The base goes first because it makes the scene that the layer is added to below.
    void SetUp() override {
        MonsterTest::SetUp();
        // The settings stay in memory, so the tests neither read nor change records on disk.
        engine::SettingsStore::instance().openInMemory();
        // A fixed time keeps anything that depends on the clock the same from run to run.
        engine::Clock::instance().setFixedTime(std::time_t(1798718400));
        // Has to come before the first guppy is created, since its sprite needs the art.
        fishtest::registerGuppyArt();
        layer = engine::Node::create();
        scene->addChild(layer);
        facts.visibleSize = {800, 450};
        facts.layer = layer;
    }
    void TearDown() override {
        // Opened anew so that records saved by one test do not carry over to the next.
        engine::SettingsStore::instance().openInMemory();
        MonsterTest::TearDown();
    }
    // The place is set twice: once in the setup, and again on the inner sprite after its actions
    // are stopped, so that the fish stands exactly there and does not swim off. The fish has no
    // parent yet. The caller must add it to the school or the layer before stepping a frame, as a
    // node that nothing holds is let go at the frame's end.
    GubiFish* guppyAt(engine::Vec2 at, GubiFishType type = GubiFishTypeSmall) {
        GubiFishSetup setup;
        setup.position = at;
        setup.type = type;
        GubiFish* fish = GubiFish::createWithSetup(setup);
        fish->getFishSprite()->stopAllActions();
        fish->getFishSprite()->setPosition(at);
        return fish;
    }

    // A plain pointer: the scene holds the layer as its child.
    engine::Node* layer = nullptr;
    // Facts, progress and fakes belong to the base fixture, so they outlive the parts that derived
    // fixtures or test bodies build on them.
    TankFacts facts;
    TankProgress progress;
    FakePorts ports;
    fishtest::RecordingGubiFishDelegate fishDelegate;
};
