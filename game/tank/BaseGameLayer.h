#pragma once
// BaseGameLayer: the hub of one running tank and the base of every level class and of the sandbox tank.
// It owns every creature and item of the tank (children of this layer, listed per kind), answers their
// delegates, runs the per-frame update and the named timers, routes touches, and pauses and resumes
// everything it owns at once. A subclass only configures it: it stores its stage key, sets `gameType`
// before `init`, then allows monsters, sets their interval and shows its pets.
//
// The hub is split by concern:
//   BaseGameLayerLifecycle.cpp  construction, entering, the update steps, timers and clocks, pause/resume
//   BaseGameLayerTouch.cpp      the touch handler, purchase-bar buttons, snapshot, screens it opens
//   BaseGameLayerFood.cpp       food on a tap and food that left the tank
//   BaseGameLayerSave.cpp       the save order of both tank kinds and the restore steps
//   BaseGameLayerModeEnds.cpp   the egg's end, time up, game over, restart
//   BaseGameLayerHooks.cpp      operations whose behaviour the creature issues fill in
//
// Ownership: every list holds plain pointers to children of this layer; an entry leaves its list in the
// step in which its node leaves the tree, and the per-frame clean-up is the one place the lists shrink.
// Only `exoticFoods` holds references of its own.

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "game/creatures/delegates/AmpDelegate.h"
#include "game/creatures/delegates/AngieDelegate.h"
#include "game/creatures/delegates/BasePetCommonDelegate.h"
#include "game/creatures/delegates/BaseSpecialFishDelegate.h"
#include "game/creatures/delegates/BlipDelegate.h"
#include "game/creatures/delegates/BrinkleyDelegate.h"
#include "game/creatures/delegates/CoinDelegate.h"
#include "game/creatures/delegates/GashDelegate.h"
#include "game/creatures/delegates/GubiFishDelegate.h"
#include "game/creatures/delegates/GuppyCruncherFishDelegate.h"
#include "game/creatures/delegates/ItchyDelegate.h"
#include "game/creatures/delegates/MerylDelegate.h"
#include "game/creatures/delegates/MissileDelegate.h"
#include "game/creatures/delegates/MonsterDelegate.h"
#include "game/creatures/delegates/NimbusDelegate.h"
#include "game/creatures/delegates/NostradamusDelegate.h"
#include "game/creatures/delegates/PetNikoDelegate.h"
#include "game/creatures/delegates/PregoDelegate.h"
#include "game/creatures/delegates/PrestoChangePickerSpriteDelegate.h"
#include "game/creatures/delegates/RhubarbDelegate.h"
#include "game/creatures/delegates/RufusDelegate.h"
#include "game/creatures/delegates/ShellDelegate.h"
#include "game/creatures/delegates/ShrapnelDelegate.h"
#include "game/creatures/delegates/StarCatcherFishDelegate.h"
#include "game/creatures/delegates/TopMenuPanelDelegate.h"
#include "game/creatures/delegates/VTMultiFoodPickerPanelDelegate.h"
#include "game/creatures/delegates/VTTopMenuPanelDelegate.h"
#include "game/creatures/delegates/VertDelegate.h"
#include "game/creatures/delegates/ZorfDelegate.h"
#include "game/foundation/GameTypes.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Label;
class Node;
class Scene;
class Sprite;
class EventListenerTouchOneByOne;
class Touch;
class Event;
} // namespace engine

class Ball;
class BaseFish;
class BaseSprite;
class BaseFoodSprite;
class BasePet;
class BaseSpecialFish;
class Coin;
class EnergyBall;
class ExoticFood;
class FoodManager;
class GubiFish;
class GuppyCruncherFish;
class Missile;
class MonsterBaseSprite;
class PrestoChangePickerSprite;
class Shell;
class StarCatcherFish;
class TopMenuPanel;
class VTTopMenuPanel;

// The pet kinds in the order of the hub's slots. The Presto-made slots use the same indices; their
// Presto entry stays empty.
enum PetSlot {
    PetSlotSnail,
    PetSlotItchy,
    PetSlotPrego,
    PetSlotZorf,
    PetSlotNiko,
    PetSlotClyde,
    PetSlotVert,
    PetSlotRufus,
    PetSlotMeryl,
    PetSlotWadsworth,
    PetSlotSeymour,
    PetSlotShrapnel,
    PetSlotGumbo,
    PetSlotBlip,
    PetSlotRhubarb,
    PetSlotNimbus,
    PetSlotAmp,
    PetSlotGash,
    PetSlotAngie,
    PetSlotPresto,
    PetSlotBrinkley,
    PetSlotNostradamus,
    PetSlotStanley,
    PetSlotWalter,
    PetSlotCount,
};

class BaseGameLayer : public engine::Layer,
                      public GubiFishDelegate,
                      public MonsterDelegate,
                      public NimbusDelegate,
                      public PetNikoDelegate,
                      public BaseSpecialFishDelegate,
                      public ItchyDelegate,
                      public PregoDelegate,
                      public ZorfDelegate,
                      public StarCatcherFishDelegate,
                      public VertDelegate,
                      public RufusDelegate,
                      public TopMenuPanelDelegate,
                      public MissileDelegate,
                      public MerylDelegate,
                      public GuppyCruncherFishDelegate,
                      public ShrapnelDelegate,
                      public BlipDelegate,
                      public RhubarbDelegate,
                      public CoinDelegate,
                      public AmpDelegate,
                      public GashDelegate,
                      public AngieDelegate,
                      public BasePetCommonDelegate,
                      public PrestoChangePickerSpriteDelegate,
                      public BrinkleyDelegate,
                      public NostradamusDelegate,
                      public VTTopMenuPanelDelegate,
                      public ShellDelegate,
                      public VTMultiFoodPickerPanelDelegate {
  public:
    // Timer keys.
    static constexpr const char* kSaveTimerKey = "startSaveGameDataTimer";
    static constexpr const char* kBubblesTimerKey = "scheduleShowBubblesTimer";
    static constexpr const char* kStarCatcherTimerKey = "scheduleLetStarCatcherFishesMoveToCorrentPosition";
    static constexpr const char* kAdventureClockKey = "scheduleAdventureGameCountingTimeTimer";
    static constexpr const char* kTimeTrialClockKey = "scheduleTimeTrialTimer";
    static constexpr const char* kChallengeClockKey = "scheduleChallengeModeTimer";
    static constexpr const char* kVirtualTankClockKey = "scheduleVirtualTankCountingTimerKey";
    static constexpr const char* kZOrderTimerKey = "ChangeAllFishesLocalZOrderTimeScheduleKey";
    // Tag and depths of the dialogs the hub adds over the tank.
    static constexpr int kContinueDialogTag = 999;
    static constexpr int kContinueDialogZ = 150;
    static constexpr int kConfirmRestartDialogZ = 151;
    static constexpr int kTipLabelZ = 59;
    static constexpr int kPurchaseBarZ = 100;
    static constexpr int kVTTopMenuPanelZ = 90;
    // What a tap on food costs.
    static constexpr int kFoodPrice = 5;
    // Sandbox monster warning interval, whatever the level's minimum.
    static constexpr int kVirtualTankMonsterInterval = 88;

    ~BaseGameLayer() override;

    // The hub's construction; a subclass sets `gameType` (and stores its stage key) first.
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    // The fifteen steps; nothing while `isUpdateSuspended`.
    void update(float dt) override;

    // ---- Overridable operations of the hub, with their defaults.
    // Sandbox decorations; nothing in a play tank.
    virtual void showBubbulator() {}
    virtual void showAlienAttactor() {}
    virtual void showAlienWillComeThroughtAlienAttractorYellowLightInVirtualTank(float /*seconds*/) {}
    virtual void showAlienAttactorTopTriangleFlashAnimate() {}
    // Sets the level up from scratch (fresh tank, restart).
    virtual void restartThisTank();
    // Runs on the mode clock at each multiple of the minimum interval; level classes choose monsters first.
    virtual void showMonsterWillComingWarnning();
    // Brings the announced monsters in, 3 s after a continue with a monster on its way.
    virtual void showMonster();
    virtual int getMinShowMonsterInterval() const { return minShowMonsterInterval; }
    virtual void setMinShowMonsterInterval(int seconds) { minShowMonsterInterval = seconds; }
    virtual void submitChallengeUsedTimeToGameCenter() {}
    virtual void submitAdventureUsedTimeToGameCenter();
    virtual void submitTimeTrialMoneyToGameCenter();
    virtual int getTimeTrialMaxTimeInSecond() { return 300; }
    virtual engine::Color4B getTimeTrialRemainLabelTextColor() { return {255, 255, 255, 60}; }

    // ---- TopMenuPanelDelegate (the bar charges before these run, except the blue drug).
    void leftMenuBtnPress(engine::Ref* sender) override;
    void updateFoodTypeBtnDidPress(engine::Ref* sender) override;
    void updateFoodCountBtnDidPress(engine::Ref* sender) override;
    void updateWeaponTypeBtnDidPress(engine::Ref* sender) override;
    void buyBlueDrugItemDidPress(engine::Ref* sender) override;

    // ---- VTTopMenuPanelDelegate: each saves the sandbox tank first. The store, owned-fish, set-up and
    // pet-picker buttons come with the sandbox screens; feeding with sandbox feeding.
    void virtualTankTopMenuPanelTopRightMenuBtnDidPress() override;
    void virtualTankTopMenuPanelReturnBackBtnDidPress() override;

    // ---- Life cycle, timers and clocks.
    // In order: pet timers, autosave, bubbles, star catchers, the mode clock of the GameType, drawing order.
    // The sandbox clock is not among them.
    void startAllTimer();
    void stopAllTimer();
    void startSaveGameDataTimer();
    void stopSaveGameDataTimer();
    void scheduleShowBubblesTimer();
    void unscheduleShowBubblesTimer();
    void scheduleLetStarCatcherFishesMoveToCorrentPosition();
    void unscheduleLetStarCatcherFishesMoveToCorrentPosition();
    void scheduleAdventureGameCountingTimeTimer();
    void unscheduleAdventureGameCountingTimeTimer();
    void scheduleTimeTrialTimer();
    void unScheduleTimeTrialTimer();
    void scheduleChallengeModeTimer();
    void unscheduleChallengeModeTimer();
    void scheduleVirtualTankCountingTimer();
    void unscheduleVirtualTankCountingTimer();
    void startChangeAllFishesLocalZOrderTimer();
    void unscheduleChangeAllFishesLocalZOrderTimer();
    // Stops (and restarts) everything the hub owns that moves, in this order: guppies, food, the bar,
    // coins, monsters, pets (Clyde keeps moving), the Presto shape, special fish, star catchers,
    // missiles, energy balls, crunchers. Timers are stopped separately.
    void pauseAllMovedItem();
    void resumeAllMovedItem();
    bool isHasLiveFish() const;
    bool isHasLivePet() const;
    // What the continue dialog offers to continue with: a live pet in the final boss tank, else a live fish.
    virtual bool hasSomethingAlive() const;
    // The continue dialog's answer, by the pressed button's tag: 0 main menu, 1 continue, 2 restart.
    void onContinueDialogButton(int tag);

    // ---- Fish (BaseGameLayerFish.cpp).
    // GubiFishDelegate: what a guppy's meal kills, hides or marks removable.
    void gubiFishEatTheCorrectFood(engine::Node* target, VTFishNeedFoodType type, bool showBlood) override;
    void smallOrMediumGubiFishEatTheBlueDrug(BaseFoodSprite* drug) override;
    // Nearest searches from a point of the tank, walking each list in order: the first candidate sets the
    // best distance and a later one replaces it only when strictly nearer. Null when none qualifies.
    BaseFoodSprite* getNearestNormalFoodForGubiFish(engine::Vec2 point) const;
    GubiFish* getNearestNormalSmallGubiFish(engine::Vec2 point) const;
    GubiFish* getNearestGubiFishFrom(engine::Vec2 point) const;
    ExoticFood* getNearestExoticFoodFrom(engine::Vec2 point, FoodType type) const;
    // Fish of the four lists, in list order (guppies first); live, dead but not yet removable, and live
    // ones not held by a pet.
    std::vector<BaseFish*> getAllFishesVector() const;
    std::vector<BaseFish*> getAllLiveFishesVector() const;
    std::vector<BaseFish*> getAllDeadFishesVector() const;
    std::vector<BaseFish*> getAllLivedAndNotSuckByPetFishesVector() const;
    // Live plain fish of one kind (FishCategory 0; breeders and other guppy kinds not among guppies).
    int getNormalCategoryFishCount(FishGeneralType kind) const;
    // The one-second tick of every live fish, paused while monsters visit or the tank is paused.
    void stopAllFishesChangeStateAndDropCoinTimer();
    void resumeAllFishesChangeStateAndDropCoinTimer();
    // Every fish out of the tank and the lists (a restart).
    void clearFishes();
    // The fish's box touches no other live fish (held and taken ones aside): it may change its depth.
    bool isFishCanChangeZOrder(BaseFish* fish) const;
    // A monster of MonsterType 3 is in the tank: guppies leave the food to it.
    bool isGusMonsterExist() const;
    // Effects where prey was eaten and where a blue drug killed a guppy (drawn by the monster side).
    virtual void showBlood(engine::Vec2 point);
    virtual void startBombExplosionAnimateAt(engine::Vec2 point);

    // ---- Touch and screens.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    // The hub's answer to a touch that begins in the tank, at a point of the layer.
    void handleTouchAt(engine::Vec2 point);
    // A snapshot of the scene the tank is in (the greyed background of dialogs); null when the tank is
    // in no scene.
    engine::Node* getScreenShot();
    void backToMainMenuScene();

    // ---- Food.
    // A pellet for 5 money while fewer hand-dropped pellets fall than the limit; below 5 money the bar's
    // money warning blinks instead.
    void dropFoodWhenTouch(engine::Vec2 point);
    // Sandbox: the same pellet under the same limit, free.
    void dropFoodWhenTouchForVirtualTank(engine::Vec2 point);
    // Spat-out food that left the tank becomes removable.
    void checkFoodPositionAndSetRemoveIfOutOfRange();

    // ---- Shared operations.
    bool isBossTank() const;
    bool isTank1() const { return isTankNumber(1); }
    bool isTank2() const { return isTankNumber(2); }
    bool isTank3() const { return isTankNumber(3); }
    bool isTank4() const { return isTankNumber(4); }
    float getRandomX(float margin) const;
    engine::Vec2 getRandomPosition(float xMargin, float yMargin) const;
    engine::Vec2 getRandomPositionInCircle(engine::Vec2 centre, float distance) const;
    float adjustEachStepDegree(float angleRadians, float targetDegrees, float step) const;
    void startPlayBGMusic();
    void playMonsterBattleBgMusic();
    // The tank's name in the adventure's corner label; nothing in other tanks.
    void setTankInfo(const std::string& text);
    // Sandbox: the hint pointing at the store, made on first use.
    void showBuyFishGuide();
    void hideBuyFishGuide();
    // Every live fish shows its hungry mark when due and every monster its blood bar (while the sonar
    // pet is in the tank), or none of them.
    void showFishesHungryMarkAndMonsterBloodProgress();
    void hideAllFishHungryMarkAndMonsterBloodProgress();

    // ---- What the level classes ask of the hub (BaseGameLayerLevelServices.cpp).
    // The pets of the picked-pet list of the tank's GameType, in list order (empty names passed over).
    virtual void showPetsFromPickedConfig();
    // The named pet from its saved record of the tank's GameType; a name that is no pet shows nothing.
    // The pet's creature is made by the pets' side; the hub notes the name among its shown pets.
    virtual void showPetByName(const std::string& name);
    BasePet* createPetSnail(const std::string& record);
    BasePet* createPetItchy(const std::string& record);
    void showPetNiko();
    // The pet names shown in this tank, in the order shown.
    const std::vector<std::string>& getShownPetNames() const { return shownPetNames; }

    // ---- Saving: the autosave's targets (the save issue fills them).
    virtual void saveGameDataToLocal();
    virtual void saveAllVirtualTankGameDataToLocal();
    // A missile's or energy ball's target is saved as its FishGeneralType and its index in the list that
    // holds that kind (guppies, breeders and the other guppy kinds in the guppy list), and found again in
    // that same list; -1 and null when there is none.
    int getFishIndexFromOwedVector(BaseFish* fish) const;
    BaseFish* getFishFromOwedVectorBy(int fishGeneralType, int index) const;

    // ---- Mode ends (BaseGameLayerModeEnds.cpp).
    void eggDidUpdateToWholeStatus(engine::Ref* sender) override;
    void eggItemAtTopMenuPanelDidPress() override;
    // The tip line's boss warning for the n-th fight: the text itself for the first, then "%dnd %s",
    // "%drd %s", "%dth %s" (any other n), or "第%d次%s" in Chinese.
    static std::string bossTankWarningText(int n, const std::string& text, bool chinese);
    static constexpr const char* kChallengeEggTimerKey = "ChallengeEggStateUpdatingSchedule";

    // ---- The purchase bar, reached only through these (the bar keeps and shows the money). Without a
    // bar (the sandbox) the money is 0 and nothing is charged.
    virtual int getMoney() const;
    virtual void changeMoneyAnimatedBy(int delta);
    virtual void blinkNotEnoughMoney();
    virtual int getTopMenuWeaponLevel() const;
    virtual bool getIsBlueDrugItemSelected() const;
    virtual void setIsBlueDrugItemSelected(bool selected);
    virtual int getTopMenuFoodType() const;
    virtual int getTopMenuFoodCountLevel() const;
    virtual int getBlueDrugPrice() const;
    virtual void increaseAllVisibleItemsPrice();
    virtual void pauseTopMenuPanel();
    virtual void resumeTopMenuPanel();

    // ---- Coins, shells and bubbles (BaseGameLayerCoins.cpp). New collectables are slow while the
    // slowing pet is in the tank; a rising or popped one moves up before it drops.
    Coin* createCoin(CoinType type, engine::Vec2 position, bool collected, bool sound, bool rise,
                     bool touchable, bool pop);
    Shell* createShell(ShellType type, engine::Vec2 position, bool collected, bool pop, bool rise);
    void gubiFishDropCoinAt(CoinType type, engine::Vec2 point) override;
    void gubiFishDropShellAt(ShellType type, engine::Vec2 point) override;
    void specialFishDropCoin(engine::Vec2 point, CoinType type) override;
    void specailFishDidDropShell(engine::Vec2 point, ShellType type) override;
    void starCatcherFishPushOutDiamondAt(engine::Vec2 point) override;
    void monsterDropCoinAt(engine::Vec2 point, CoinType type) override;
    void vertDropGlodCoinAt(engine::Vec2 point) override;
    void petShrapnelDropBombAt(engine::Vec2 point) override;
    void petNostradamusReleaseRunnyNose(engine::Vec2 point) override;
    void petBrinkleyReleaseTheCoin(CoinType type, engine::Vec2 point) override;
    void petBrinkleyInVirtualTankReleaseStar(engine::Vec2 point) override;
    void petBrinkleyInVirtualTankReleaseShell(ShellType type, engine::Vec2 point) override;
    // Kills plain guppies (the first one spared in a play tank) and pops up a diamond or blue conch at each.
    void petAmpDischargeToTank() override;
    // A collected coin reached the counter: its money goes onto the bar.
    void coinDidCollectAnimateFinishWith(int money, int second) override;
    // Sandbox: shells onto the lasting balance.
    void coinInVirtulaTankCollectedAnimatedDidFinish(int shellCount) override;
    void shellMoveToTopMenuAfterCollectedAnimatedDidFinish(int shellCount) override;
    // Every coin out of the tank (a restart); shells stay.
    void clearCoin();
    // The slowing pet came or left: coins and shells neither collected nor finished change speed.
    void setAllCoinSlowDown(bool slow);
    void setAllShellAnimationSlowDown(bool slow);
    // Coins of that kind not yet removable (one flying to the counter counts).
    int getGoldenBeetleCount() const;
    int getStarTypeCoinCount() const;
    void showBubblesAt(engine::Vec2 position, int count, bool withSound);
    const std::vector<Shell*>& getShells() const { return shells; }

    // ---- Purchases (BaseGameLayerPurchase.cpp).
    void addGubiFishBtnDidPress(engine::Ref* sender) override;
    // The bar's part of a save: its money and its record (the challenge form in a challenge tank).
    void saveTopMenuPanelData();

    // ---- Read access for level classes, screens and tests.
    GameType getGameType() const { return gameType; }
    FoodManager* getFoodManager() const { return foodManager; }
    TopMenuPanel* getTopMenuPanel() const { return topMenuPanel; }
    bool getIsUpdateSuspended() const { return isUpdateSuspended; }
    bool getIsPausedByDialog() const { return isPausedByDialog; }
    bool getIsFinalBossTank() const { return isFinalBossTank; }
    long getAdventureUsedSeconds() const { return adventureUsedSeconds; }
    long getChallengeUsedSeconds() const { return challengeUsedSeconds; }
    int getTimeTrialPassedSeconds() const { return timeTrialPassedSeconds; }
    long getSecondsWithoutMonster() const { return secondsWithoutMonster; }
    int getChallengePriceRiseSeconds() const { return challengePriceRiseSeconds; }
    const std::vector<MonsterBaseSprite*>& getMonsters() const { return monsters; }
    const std::vector<GubiFish*>& getGubiFishes() const { return gubiFishes; }
    const std::vector<Coin*>& getCoins() const { return coins; }
    const std::vector<engine::RefPtr<ExoticFood>>& getExoticFoods() const { return exoticFoods; }
    engine::Sprite* getBackdrop() const { return backdrop; }
    engine::Label* getTankInfoLabel() const { return tankInfoLabel; }
    engine::Sprite* getBuyFishGuide() const { return buyFishGuide; }
    // The tip line, made on first use; null before.
    engine::Label* getTipLabel() const { return tipLabel; }
    engine::Label* getTimeTrialRemainLabel() const { return timeTrialRemainLabel; }
    engine::EventListenerTouchOneByOne* getTouchListener() const { return touchListener; }

    // ---- Monsters: arrival, pacing, hunting, bites, hits, death (BaseGameLayerMonsters.cpp).
    // The next visit brings this type, at a random point; a type already listed keeps its first point.
    void addMonsterTypeToWillComeOutMap(MonsterType type);
    engine::Vec2 initMonsterWillComeOutPosition(MonsterType type);
    bool checkIfAllowMonsterComeOut();
    void addMonster();
    MonsterType getOneRandomMonsterForVirtualTank();
    // Where sandbox monsters appear: above the alien attractor (the sandbox tank overrides it).
    virtual engine::Vec2 getVirtulaTankMonsterComeOutPosition();
    void showMonsterComingCrossHaires();
    void hideMonsterComingCrossHaires();
    void showMonsterPassThroughDoorAnimated(engine::Vec2 point, MonsterBaseSprite* monster);
    // Every monster out of the tank (a restart).
    void clearMonster();
    // Nearest prey of one kind for a monster, or (-1000, -1000); an empty area does not restrict.
    engine::Vec2 getNearestGubiFishPointFromMonster(engine::Vec2 from, engine::Rect area) const;
    engine::Vec2 getNearestFishFoodPointFromMonster(engine::Vec2 from, engine::Rect area) const;
    engine::Vec2 getNearestExoticFoodPointFromMonster(engine::Vec2 from) const;
    static engine::Vec2 getNearestPoint(engine::Vec2 from, engine::Vec2 best, engine::Vec2 candidate);
    // One bite attempt on one kind in one region of the tank; true when something met the region.
    bool gubiFishEatedByMonsterAtRegion(engine::Rect region, MonsterBaseSprite* monster);
    bool foodEatedByMonsterAtRegion(engine::Rect region, MonsterBaseSprite* monster);
    bool ExoticFoodEatedByMonsterAtRegion(engine::Rect region, MonsterBaseSprite* monster);
    static HitType getHitTypeAccordToWeaponType(int weaponLevel);
    void showHitAnimate(HitType type, engine::Vec2 point, float secondsPerFrame);
    // MonsterDelegate.
    void monsterDidDead(MonsterBaseSprite* monster) override;
    void monsterRecoveryStateBegin(MonsterBaseSprite* monster) override;
    void monsterRecoveryStateEnd(MonsterBaseSprite* monster) override;
    void monsterWasHitWhenInRecoveryState(MonsterBaseSprite* monster) override;
    void monsterBossReleaseSmallSylvMonster(MonsterBaseSprite* boss) override;
    void monsterFireMissleAt(engine::Vec2 point) override;
    bool monsterCanFireEnergyBall() override;
    void monsterFireEnergyBallAt(engine::Vec2 point) override;

    // ---- Missiles, energy balls, balls and bombs (BaseGameLayerProjectiles.cpp).
    void missleDidDestoryByTouch(Missile* missile) override;
    void bombExplosionAnimateAt(engine::Vec2 point) override;
    // What missiles and energy balls may aim at: live plain fish not held, locked or being eaten (live
    // pets without a lock in the final boss tank).
    std::vector<BaseSprite*> getWeaponTargets() const;
    std::vector<BaseSprite*> getAllLivedAndNotSuckByPetAndNotLockedByWeaponFishesVector() const;
    // Nearest first; neighbours swap only when the first is strictly farther.
    static void bubbleSortForMonsterAndFishDistance(std::vector<BaseSprite*>& sprites, engine::Vec2 from);
    void updateMissleTrackPosition(Missile* missile, float dt);
    void checkTheFishesStateOfMissleTrackingAndDisappearMissleIfFishDead();
    void checkMissleAndTargetFishDistanceAndExplodeIfCan();
    void updateEnergyBallTrackPosition(EnergyBall* ball, float dt);
    void checkEnergyBallesRegionAndExplodeIfCan();
    void createBall(int ballType, engine::Vec2 point, bool canRemove, bool byPrestoShape, BaseSprite* target,
                    BallTargetType targetType);
    // Balls aimed at the sprite lose it and are retired.
    void setBallCanRemoveStateAndHidden(engine::Node* sprite);
    // Monsters, missiles and energy balls stop and go on with the other moving things.
    void pauseMonstersAndWeapons();
    void resumeMonstersAndWeapons();
    const std::vector<Missile*>& getMissiles() const { return missiles; }
    const std::vector<EnergyBall*>& getEnergyBalls() const { return energyBalls; }
    const std::vector<Ball*>& getBalls() const { return balls; }
    const std::map<MonsterType, engine::Vec2>& getMonstersWillComeOut() const { return monstersWillComeOut; }
    engine::Node* getMonsterWarningLabel() const { return monsterWarningLabel; }
    const std::vector<engine::Sprite*>& getMonsterComingCrossHairs() const { return monsterComingCrossHairs; }

    // ---- Pets as the monster side sees them; the pet issues fill these (BaseGameLayerHooks.cpp).
    virtual bool isPetBlipPresent() const;
    virtual bool isPetNostradamusPresent() const;
    virtual void startPetNostradamusSneezeAnimation();
    virtual void setMonsterExistingForAllPet(bool exist);
    virtual void setPetGumboState(int state);
    virtual void adjustPetsThatHaveAttackingProperyLocalZOrder(int z);
    virtual void putPetWadsworthAtMiddleZOrder();
    // Final boss tank: monsters hunt and kill pets; missiles and energy balls aim at them.
    virtual engine::Vec2 getNearestPetPositionForMonster(engine::Vec2 from) const;
    virtual void petsKilledByMonsterAtRegion(engine::Rect region, MonsterBaseSprite* monster);
    virtual std::vector<BaseSprite*> getLiveAndNotLockedByWeaponPetVector() const;
    virtual bool isWeaponTargetPetDead(BaseSprite* pet) const;
    virtual void killPetByMonster(BaseSprite* pet);

    // State the level classes, the mode ends and the monster side read and write.
    bool isMonsterAllowed = false;
    bool isMonsterComing = false;
    bool isBossMonsterDead = false;
    bool isChallengePriceRiseFrozen = false;
    bool levelMarker1 = false;
    bool levelMarker2 = false;
    bool isCarnivoreBought = false;
    bool levelMarker4 = false;
    bool isGuppyCruncherBought = false;
    bool isBeetleMuncherBought = false;

  protected:
    BaseGameLayer();

    // ---- Construction steps.
    void buildBackdrop();
    // The backdrop's file under the backgrounds folder, by tank and device class.
    std::string backdropFileName() const;
    void buildTimeTrialRemainLabel();
    void registerTouchListener();
    // The purchase bar of a play tank (the challenge one in a challenge tank), made in this one place:
    // the hub is its delegate, it sits at depth 100 with the saved money and shows its saved items.
    void createTopMenuPanel();
    void initTopMenuPanel();
    void initTopMenuPanelForChallengeMode();
    bool buildTopMenuPanel();
    // Final boss tank: its live pets and the base record; other play tanks: every saved creature.
    void restorePlayTank();

    // ---- Entering.
    void enterPlayTank();
    void continueRestoredTank();
    // Screens the hub opens; each waits for its class (see BaseGameLayerTouch.cpp).
    virtual void showContinueGameOrNotDialog();
    virtual void showConfirmRestartGameDialog();
    virtual void pushOptionsDialog(engine::Node* snapshot);

    // ---- Clocks.
    void adventureClockTick();
    void timeTrialClockTick();
    void challengeClockTick();
    void virtualTankClockTick();
    void changeAllFishesLocalZOrder();
    // Monsters present, as the mode clocks count them (the final boss tank leaves out the boss and the
    // small monsters it releases).
    int countMonstersForClock() const;
    void showTimeTrialRemainTime(int seconds);

    // ---- Food.
    void cleanRemoveableExoticFood();
    // Dead guppies and finished food go first, then each guppy is steered.
    void letGubiFishesMove(float dt);

    // ---- Operations that later issues fill (BaseGameLayerHooks.cpp). Each is correct for the empty
    // lists this issue leaves; its owner replaces it with the behaviour of its kind.
    // Save and restore (BaseGameLayerSave.cpp).
    void restorePlayTankCreatures();
    void restoreBaseRecord();
    void restoreMonstersMissilesAndEnergyBalls();
    // Sandbox construction after the food settings, and its first entering.
    void buildVirtualTank();
    void enterVirtualTank();
    // Fish.
    void removeDeadGubiFishFromVector();
    void steerGubiFish(GubiFish* fish, float dt);
    // The nearest thing the guppy eats and the need it answers; flakes only in the play modes.
    engine::Node* findGubiFishTarget(GubiFish* fish, engine::Vec2 from, VTFishNeedFoodType& need);
    // No missile or energy ball keeps a fish that leaves the tank as its target.
    void
    checkTheFishesStateOfEnergyBallOrMissleTrackingAndDisappearEnergyBallOrMissleIfFishDead(BaseFish* fish);
    void pauseAllGubiFishes();
    void resumeAllGubiFishes();
    void letSpecialFishesMove(float dt);
    void checkStarCatcherFishEatStarRegionAndEatIfCan();
    void letStarCatcherFishesMoveToProperPosition();
    void removeDiedGuppyCruncherFromVector();
    void letGuppyCruncherFishesMoveToProperPositionAndCheckIfCanHunt();
    // Fish that may be reshuffled in drawing order (live, not held by a pet, touching nothing).
    std::vector<engine::Node*> getFishesThatCanChangeZOrder() const;
    // Coins, shells and bubbles.
    void cleanRemoveableCoinFromVector();
    void cleanRemoveableShellFromVector();
    virtual void showBubbles();
    // Monsters and weapons.
    int countMonstersOtherThanBossAndSmallSylv() const;
    void checkBombAndFishesRegionAndExploseIfCan();
    void huntEatableThingForMonster(engine::Rect area, float dt);
    void checkMonsterEatRegionAndEatFishIfCan();
    void updateMissiles(float dt);
    void updateEnergyBalls(float dt);
    void updateBallTrackPosition(float dt);
    void checkBallAndTargetSpritePositionAndDamageIfCan();
    // A touch while monsters are present: hits, misses, or feeding the single Gus.
    void touchMonstersAt(engine::Vec2 point, int weaponLevel);
    void setWeaponTypeForAllMonsters(int weaponLevel);
    // After a continue or on entering a sandbox with monsters: fish timers stop, pets are told.
    void onMonstersPresentAtEntry();
    void showMonsterCrosshairs();
    // Pets.
    void startAllPetTimers();
    void stopAllPetTimers();
    void showBossTankSavedLivePets();
    void letPetsMoveBeforeBombs(float dt);
    void letPetsCollectCoinsAndItchyMove(float dt);
    void releaseAllSuckByPetWadsworthAfterNoMonster();
    void checkFishesAndPetsWhenPetWalterFireFist();
    void setTheNumberOfFishesThatEatNormalFoodTypeToPetZorf();
    // Coins, monsters, pets, the Presto shape, special fish, star catchers, missiles, energy balls and
    // crunchers, in that order.
    void pauseCreaturesAfterPurchaseBar();
    void resumeCreaturesAfterPurchaseBar();
    // Final boss tank restart: every pet removed, then every hatched pet shown; the boss egg hidden.
    void clearAllPetes();
    void showAllPetsOut();
    // The picked Snail, when there is one, moves again after a restart.
    void resumePetSnailAfterRestart();
    // Mode ends. The game over is overridable for tanks that must run empty (tests, benchmarks).
    virtual void checkIfGameOver();
    virtual void restartGameIfCheckNoLiveFishesAfterInitFunCall();
    void timeTrialTimeIsUp();

    // ---- Coins, shells and purchases.
    // The slowing pet, or Presto in its shape, is in the tank.
    bool isSlowingPetInTank() const;
    // The sonar pet, or Presto in its shape, is in the tank.
    bool isBlipInTank() const;
    void addShellsToBalance(int shellCount);
    // Redraws the sandbox bar's shell count (the sandbox bar's issue).
    virtual void updateVirtualTankShellCount();
    // Every coin's own actions, timers and touches (the pause of the tank; shells are not paused).
    void pauseCollectables();
    void resumeCollectables();

    // ---- Tip line.
    void showTipLabel(const std::string& text, engine::Color3B textColor, engine::Color3B outlineColor);
    void showWarningBottomLabelWithText(const std::string& text);
    void showTipBottomLabelWithText(const std::string& text);
    void hideTipLabel();

    // ---- Save steps in the autosave's order, and restore steps in construction's order
    // (BaseGameLayerSave.cpp). The steps of kinds that are not in the game yet write and read nothing.
    void saveFoodData();
    void saveTopMenuData();
    void saveTopMenuDataForChallengeMode();
    void saveGubiFishesData();
    void saveCoinData();
    void saveMonsterData();
    void saveSpecialFishesData();
    void saveStarCatcherFishesData();
    void saveBaseGameData();
    void saveMisslesData();
    void saveGuppyCrucherFishesData();
    void saveEnergyBallesData();
    void saveAllPetConfigData();
    void saveBossTankLivePetesName();
    void savePrestoChangeData();
    void initGubiFishes();
    void initFood();
    void initCoin();
    void initSpecialFishesFromLocal();
    void initStarCatcherFishesDataFromLocal();
    void initBaseGameData();
    void initThePetThatChangeFromPrestoFromLocal();
    void initGuppyCrucherFishesFromLocalConfig();
    void initMonster();
    void initMissles();
    void initEnergyBallesFromLocal();

    // ---- Mode ends (BaseGameLayerModeEnds.cpp).
    // A fresh tank's starting fish: the guppy list emptied, then two small guppies dropping in (tank 4:
    // one breeder).
    virtual void restGubiFishes();
    virtual void resetBreederFishes();
    void initTwoSmallGubiFishes();
    void emptyGubiFishesForRestart();
    // The purchase bar at a restart (every item reset and hidden, the bar resumed), at a game over
    // (disabled), at a challenge egg piece (prices but the egg's back to their begin prices).
    void resetTopMenuPanelForRestart();
    void disableTopMenuPanelMenu();
    void resetAllItemsPriceExceptEggItem();
    void hideAdventureModuleBossTankEgg();
    // The 0.15 s step of a game over: the mode's saved tank cleared, the message pushed.
    void showGameOverAfterDelay();
    // After a restart: the update, every moving thing and timer started again and the tank saved.
    void resumeAfterRestart();
    // Screens a mode end opens, one call site each, through the scene registry (game/screens).
    virtual void pushTimeTrialTimeUpDialog(engine::Node* snapshot, const std::string& title,
                                           const std::string& text);
    virtual void showChallengeResult(int shells, const std::string& stageKey, long usedSeconds,
                                     long bestSeconds);
    virtual void pushGameOverDialog(engine::Node* snapshot, const std::string& title,
                                    const std::string& text);
    virtual void showTimeTrialTankPicker();
    virtual void showChallengeTankPicker();
    virtual void showAdventurePetPicker(const std::string& stageKey);

    bool isTankNumber(int number) const;
    // The stage key of the current mode; empty in the sandbox.
    std::string currentStageKey() const;

    // ---- Members (values after construction in the comments where not zero or empty).
    GameType gameType = GameTypeAdventure; // set by the subclass before init
    engine::Size visibleSize;
    int minShowMonsterInterval = 30;
    long adventureUsedSeconds = 0;
    long challengeUsedSeconds = 0;
    int timeTrialPassedSeconds = 0;
    int challengePriceRiseSeconds = 0;
    long secondsWithoutMonster = 0;
    bool isUpdateSuspended = true;
    bool isPausedByDialog = false;
    bool hasEntered = false;
    bool isFinalBossTank = false;

    std::vector<Ball*> balls;
    std::vector<Shell*> shells;
    std::vector<Coin*> coins;
    std::vector<MonsterBaseSprite*> monsters;
    std::vector<GubiFish*> gubiFishes;
    std::vector<BaseSpecialFish*> specialFishes;
    std::vector<StarCatcherFish*> starCatcherFishes;
    std::vector<GuppyCruncherFish*> guppyCruncherFishes;
    std::vector<Missile*> missiles;
    std::vector<EnergyBall*> energyBalls;
    // Crosshairs where announced monsters will appear (children of the layer, hidden when done).
    std::vector<engine::Sprite*> monsterComingCrossHairs;
    // Retained by this list; released when the hub goes.
    std::vector<engine::RefPtr<ExoticFood>> exoticFoods;
    // Monsters announced for the next visit and where they arrive.
    std::map<MonsterType, engine::Vec2> monstersWillComeOut;

    // Pet slots: children of the layer, empty when absent.
    std::array<BasePet*, PetSlotCount> pickedPets{};
    std::array<BasePet*, PetSlotCount> prestoMadePets{};
    BasePet* currentPrestoShape = nullptr;
    std::vector<BasePet*> shownPets;
    std::vector<std::string> shownPetNames;
    PrestoChangePickerSprite* prestoChangePicker = nullptr;

    // Sandbox feeding and music.
    std::map<VTFishNeedFoodType, int> virtualTankFoodNeedCounts;
    std::map<std::string, float> virtualTankMidiTable;
    std::string playingMidi;
    unsigned playingMidiId = 0;

    TopMenuPanel* topMenuPanel = nullptr;
    VTTopMenuPanel* vtTopMenuPanel = nullptr;
    FoodManager* foodManager = nullptr;
    engine::Sprite* backdrop = nullptr;
    engine::Sprite* buyFishGuide = nullptr;
    engine::Label* tankInfoLabel = nullptr;
    engine::Node* monsterWarningLabel = nullptr;
    engine::Label* tipLabel = nullptr;
    engine::Label* timeTrialRemainLabel = nullptr;
    engine::EventListenerTouchOneByOne* touchListener = nullptr;
};
