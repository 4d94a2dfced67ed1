#pragma once
// BaseGameLayer: the hub of one running tank and the base of every level class and of the sandbox tank.
// It is a thin front over the tank's parts (game/tank/parts/), each with its own state and lists:
//   FishSchool     the fish, their steering, meals and counts
//   TankFood       pellets, the blue drug and exotic food
//   TankMoney      coins, shells, bubbles and what collecting them adds
//   MonsterWatch   monster visits: arrival, pacing, hunting, bites, hits, death, the boss's release
//   Projectiles    missiles, energy balls, balls and smoke
//   PurchaseBar    the purchase bar and the money it keeps
//   TankRecorder   the tank's records: save and restore
//   TipLine        the tip line
//   TankPets       the pets: their slots, records, timers and steering, callbacks and the shapeshift
//   TankSandbox    the sandbox's food needs, feed button, food strip, tunes and named fish
// The hub builds the parts and gives each the narrow interfaces of game/tank/parts/TankPorts.h it needs;
// it answers every delegate call of the creatures by handing it to the owning part in one line, runs the
// frame's steps in order, the named timers and the mode clocks, routes touches, ends the modes, and
// pauses and resumes everything at once. A subclass only configures it: it stores its stage key, sets
// `gameType` before `init`, then allows monsters, sets their interval and shows its pets.
//
// The hub's files:
//   BaseGameLayerLifecycle.cpp  construction, entering, the frame's steps, timers, clocks, pause
//   BaseGameLayerAnswers.cpp    the delegate answers and the overridable operations' defaults
//   BaseGameLayerTouch.cpp      the touch route, purchase-bar buttons, snapshot, screens it opens
//   BaseGameLayerModeEnds.cpp   the egg's end, time up, game over, restart
//   BaseGameLayerLevelServices.cpp  the pets a level asks for
//
// Removal: every list belongs to one part; what leaves the tank is marked and the sweep step of the
// frame (`sweepRemoved`) takes every marked entry out of every list and the tree.

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "game/creatures/delegates/AmpDelegate.h"
#include "game/creatures/delegates/AngieDelegate.h"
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
#include "game/creatures/delegates/PregoDelegate.h"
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
#include "game/tank/parts/FishSchool.h"
#include "game/tank/parts/MonsterWatch.h"
#include "game/tank/parts/Projectiles.h"
#include "game/tank/parts/PurchaseBar.h"
#include "game/tank/parts/TankFacts.h"
#include "game/tank/parts/TankFood.h"
#include "game/tank/parts/TankMoney.h"
#include "game/tank/parts/TankPets.h"
#include "game/tank/parts/TankPorts.h"
#include "game/tank/parts/TankProgress.h"
#include "game/tank/parts/TankRecorder.h"
#include "game/tank/parts/TankSandbox.h"
#include "game/tank/parts/TipLine.h"

#include <array>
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
class BasePet;
class BaseSpecialFish;
class Coin;
class EnergyBall;
class ExoticFood;
class FoodManager;
class GubiFish;
class Missile;
class PrestoChangePickerSprite;
class Shell;
class TopMenuPanel;
class VTTopMenuPanel;

class BaseGameLayer : public engine::Layer,
                      protected TankFacts,
                      public TankProgress,
                      public Wallet,
                      public BarControls,
                      public TankEffects,
                      public PetSide,
                      public TankPetsHost,
                      public MonsterVisitHooks,
                      public SandboxHost,
                      public GubiFishDelegate,
                      public MonsterDelegate,
                      public NimbusDelegate,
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
    static constexpr const char* kChallengeEggTimerKey = "ChallengeEggStateUpdatingSchedule";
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
    // The frame's steps in order; nothing while `isUpdateSuspended`.
    void update(float dt) override;
    // The sweep step: every marked creature and item leaves its list and the tree.
    void sweepRemoved();

    // ---- The parts.
    FishSchool& school() { return school_; }
    const FishSchool& school() const { return school_; }
    TankFood& food() { return food_; }
    const TankFood& food() const { return food_; }
    TankMoney& money() { return money_; }
    const TankMoney& money() const { return money_; }
    MonsterWatch& monsterWatch() { return monsters_; }
    const MonsterWatch& monsterWatch() const { return monsters_; }
    Projectiles& projectiles() { return projectiles_; }
    const Projectiles& projectiles() const { return projectiles_; }
    PurchaseBar& purchaseBar() { return bar_; }
    const PurchaseBar& purchaseBar() const { return bar_; }
    TipLine& tipLine() { return tip_; }
    TankPets& pets() { return pets_; }
    const TankPets& pets() const { return pets_; }
    TankSandbox& sandbox() { return sandbox_; }
    const TankSandbox& sandbox() const { return sandbox_; }

    // ---- Overridable operations of the hub, with their defaults.
    // Sandbox decorations; nothing in a play tank.
    virtual void showBubbulator() {}
    virtual void showAlienAttactor() {}
    void showAlienWillComeThroughtAlienAttractorYellowLightInVirtualTank(float /*seconds*/) override {}
    void showAlienAttactorTopTriangleFlashAnimate() override {}
    void hideAlienAttractorYellowLightAfterDoor() override {}
    // Sets the level up from scratch (fresh tank, restart).
    virtual void restartThisTank();
    // Runs on the mode clock at each multiple of the minimum interval; level classes choose monsters first.
    void showMonsterWillComingWarnning() override;
    // Brings the announced monsters in, 3 s after a continue with a monster on its way.
    void showMonster() override;
    virtual int getMinShowMonsterInterval() const { return minShowMonsterInterval; }
    virtual void setMinShowMonsterInterval(int seconds) { minShowMonsterInterval = seconds; }
    virtual void submitChallengeUsedTimeToGameCenter() {}
    virtual void submitAdventureUsedTimeToGameCenter();
    virtual void submitTimeTrialMoneyToGameCenter();
    virtual int getTimeTrialMaxTimeInSecond() { return 300; }
    virtual engine::Color4B getTimeTrialRemainLabelTextColor() { return {255, 255, 255, 60}; }
    // Where sandbox monsters appear: above the alien attractor (the sandbox tank overrides it).
    engine::Vec2 getVirtulaTankMonsterComeOutPosition() override;
    void startPlayBGMusic() override;
    void playMonsterBattleBgMusic() override;
    void bossMonsterDied() override;
    void showBossTankEgg() override;
    // Effects (drawn by the monster watch and the projectiles).
    void showBlood(engine::Vec2 point) override;
    void startBombExplosionAnimateAt(engine::Vec2 point) override;
    void showBubblesAt(engine::Vec2 position, int count, bool withSound) override;
    // The bubble timer's bursts.
    virtual void showBubbles();
    // Redraws the sandbox bar's shell count (the sandbox tank).
    virtual void updateVirtualTankShellCount() {}
    // The sandbox's food strip and its top bar's box (the sandbox tank makes both); none here.
    engine::Node* makeFoodPicker(const std::vector<VTFishNeedFoodType>& /*types*/) override {
        return nullptr;
    }
    engine::Rect sandboxTopBarBox() const override { return {}; }
    // What the sandbox's feeding asks of the hub (BaseGameLayerAnswers.cpp).
    void addSandboxFeederFish(FishGeneralType kind) override;
    bool isGashInTank() const override;
    bool isPregoInTank() const override;

    // ---- The purchase bar, reached only through these (the bar keeps and shows the money).
    int getMoney() const override;
    void changeMoneyAnimatedBy(int delta) override;
    void blinkNotEnoughMoney() override;
    int getTopMenuWeaponLevel() const override;
    bool getIsBlueDrugItemSelected() const override;
    void setIsBlueDrugItemSelected(bool selected) override;
    int getTopMenuFoodType() const override;
    int getTopMenuFoodCountLevel() const override;
    int getBlueDrugPrice() const override;
    void increaseAllVisibleItemsPrice() override;
    virtual void pauseTopMenuPanel();
    virtual void resumeTopMenuPanel();

    // ---- Pets as the other parts see them, answered by the pets' part (BaseGameLayerAnswers.cpp).
    bool isPetBlipPresent() const override;
    bool isPetNostradamusPresent() const override;
    void startPetNostradamusSneezeAnimation() override;
    void setMonsterExistingForAllPet(bool exist) override;
    void setPetGumboState(int state) override;
    void adjustPetsThatHaveAttackingProperyLocalZOrder(int z) override;
    void putPetWadsworthAtMiddleZOrder() override;
    engine::Vec2 getNearestPetPositionForMonster(engine::Vec2 from) const override;
    void petsKilledByMonsterAtRegion(engine::Rect region, MonsterBaseSprite* monster) override;
    std::vector<BaseSprite*> getLiveAndNotLockedByWeaponPetVector() const override;
    bool isWeaponTargetPetDead(BaseSprite* pet) const override;
    void killPetByMonster(BaseSprite* pet) override;
    bool isSlowingPetInTank() const override;
    bool isBlipInTank() const override;
    bool isPetGumboAvailable() const override;
    engine::Vec2 leadPetGumboAwayFrom(engine::Vec2 monster) override;
    std::vector<engine::Rect> getShownPetBoxes() const override;
    void savePets() override;
    void restorePrestoShape() override;
    bool isHasLivePet() const { return pets_.isHasLivePet(); }
    // Every live fish shows its hungry mark when hungry and every monster its blood bar; or neither.
    // In the final boss tank the monsters' bars keep what their arrival gave them.
    void showFishesHungryMarkAndMonsterBloodProgress();
    void hideAllFishHungryMarkAndMonsterBloodProgress();

    // ---- What the pets ask of their tank (BaseGameLayerAnswers.cpp).
    engine::Node* petLayer() override { return this; }
    GameType petGameType() const override { return gameType; }
    bool petTankIsFinalBoss() const override { return isFinalBossTank; }
    int petTankNumber() const override;
    const std::vector<Coin*>& petCoins() const override;
    const std::vector<Shell*>& petShells() const override;
    BaseFoodSprite* petNearestNormalFood(engine::Vec2 from) const override;
    bool petMonstersPresent() const override;
    const std::vector<MonsterBaseSprite*>& petMonsters() const override;
    GubiFish* petNearestGubiFish(engine::Vec2 from) const override;
    void petSetCollectablesSlow(bool slow) override;
    void petAddMoneyAnimated(int money) override { changeMoneyAnimatedBy(money); }
    void petSandboxShellsChanged() override { updateVirtualTankShellCount(); }
    void petShowBubblesAt(engine::Vec2 at, int count) override { showBubblesAt(at, count, false); }
    void petShowTip(const std::string& text) override;
    void petHideMonsterCrosshairs() override;
    void petShowBlood(engine::Vec2 at) override { showBlood(at); }
    PetDelegates petDropDelegates() override;
    const std::vector<GubiFish*>& petGuppies() const override;
    const std::vector<BaseSpecialFish*>& petSpecialFishes() const override;
    std::vector<BaseFish*> petDeadFishes() const override;
    FoodManager* petFoodManager() const override;
    int petCountOfNeed(VTFishNeedFoodType type) const override;
    int petPlainGuppyCount() const override;
    void petAddBornGuppy(GubiFish* guppy, int z) override;
    void petShowHungryMarksAndBloodBars(bool show) override;
    const std::vector<Ball*>& petBalls() const override { return projectiles_.getBalls(); }
    const std::vector<Missile*>& petMissiles() const override { return projectiles_.getMissiles(); }
    const std::vector<EnergyBall*>& petEnergyBalls() const override { return projectiles_.getEnergyBalls(); }
    void petThrowBall(int ballType, engine::Vec2 from, bool byPrestoShape, BaseSprite* target,
                      BallTargetType targetType) override {
        projectiles_.createBall(ballType, from, false, byPrestoShape, target, targetType);
    }
    void petShowMusicNoteAt(engine::Vec2 point) override;
    // The sonar's sound, but in the final boss tank and the sandbox; a level class reveals its bar too.
    void petBlipSendSonarInfoToTopMenuPanel() override;

    // ---- Delegate answers, each handed to its part (BaseGameLayerAnswers.cpp).
    // TopMenuPanelDelegate (the bar charges before these run, except the blue drug).
    void leftMenuBtnPress(engine::Ref* sender) override;
    void updateFoodTypeBtnDidPress(engine::Ref* sender) override;
    void updateFoodCountBtnDidPress(engine::Ref* sender) override;
    void updateWeaponTypeBtnDidPress(engine::Ref* sender) override;
    void buyBlueDrugItemDidPress(engine::Ref* sender) override;
    void addGubiFishBtnDidPress(engine::Ref* sender) override;
    void addCarnivoreFishBtnDidPress(engine::Ref* sender) override;
    void buyUltravoreFishItemDidPress(engine::Ref* sender) override;
    void addBeetleMuncherFishItemDidPress(engine::Ref* sender) override;
    void buyBreederFishItemDidPress(engine::Ref* sender) override;
    void buyGuppyCruncherItemDidPress(engine::Ref* sender) override;
    void addStarCatcherBtnDidPress(engine::Ref* sender) override;
    void eggDidUpdateToWholeStatus(engine::Ref* sender) override;
    void eggItemAtTopMenuPanelDidPress() override;
    // VTTopMenuPanelDelegate: each leaving item saves the sandbox tank first.
    void virtualTankTopMenuPanelTopRightMenuBtnDidPress() override;
    void virtualTankTopMenuPanelReturnBackBtnDidPress() override;
    void virtualTankTopMenuPanelFeedItemDidPress() override;
    // VTMultiFoodPickerPanelDelegate.
    void VTMultiFoodPickerPanelDidSelectedFoodWithType(VTFishNeedFoodType type) override;
    void VTMultiFoodPickerPanelHideBtnDidPress() override;
    // The sandbox fish's tunes, the cookie fish's drops and the pizza fish's text.
    void gubiFishThatHasMusicGeniusStartPlayMidMusic(engine::Sprite* fishSprite) override;
    void specialFishThatHasMusicGeniusStartPlayMidMusic(BaseSpecialFish* fish) override;
    void starCatcherFishThatHasMusicGeniusStartPlayMidMusic(StarCatcherFish* fish) override;
    void guppyCruncherFishThatHasMusicGeniusStartPlayMidMusic(GuppyCruncherFish* fish) override;
    void cookieFishCanDropFishFood(BaseFish* fish) override;
    void specialFishThatHasJohnnyVPreNameReleaseNotEatPizzaText(BaseSpecialFish* fish) override;
    // GubiFishDelegate.
    void gubiFishEatTheCorrectFood(engine::Node* target, VTFishNeedFoodType type, bool showBlood) override;
    void smallOrMediumGubiFishEatTheBlueDrug(BaseFoodSprite* drug) override;
    void gubiFishDropCoinAt(CoinType type, engine::Vec2 point) override;
    void gubiFishDropShellAt(ShellType type, engine::Vec2 point) override;
    void breederFishBirthSamllGubiFish(BaseFish* breeder) override;
    // BaseSpecialFishDelegate and GuppyCruncherFishDelegate: meals and catches.
    void specialFishDidEatTargetFood(VTFishNeedFoodType type, engine::Node* target) override;
    void guppyCruncherFishDidHuntSmallGubiFish(GuppyCruncherFish* cruncher) override;
    void guppyCruncherFishReleaseGolderBeetleAt(GuppyCruncherFish* cruncher) override;
    // What the other creatures drop.
    void specialFishDropCoin(engine::Vec2 point, CoinType type) override;
    void specailFishDidDropShell(engine::Vec2 point, ShellType type) override;
    void starCatcherFishPushOutDiamondAt(engine::Vec2 point) override;
    void starCatcherFishPushOutBlueConchShellType(StarCatcherFish* fish) override;
    void monsterDropCoinAt(engine::Vec2 point, CoinType type) override;
    void vertDropGlodCoinAt(engine::Vec2 point) override;
    void petShrapnelDropBombAt(engine::Vec2 point) override;
    void petNostradamusReleaseRunnyNose(engine::Vec2 point) override;
    void petBrinkleyReleaseTheCoin(CoinType type, engine::Vec2 point) override;
    void petBrinkleyInVirtualTankReleaseStar(engine::Vec2 point) override;
    void petBrinkleyInVirtualTankReleaseShell(ShellType type, engine::Vec2 point) override;
    void petAmpDischargeToTank() override;
    // Collected coins and shells.
    void coinDidCollectAnimateFinishWith(int money, int second) override;
    void coinInVirtulaTankCollectedAnimatedDidFinish(int shellCount) override;
    void shellMoveToTopMenuAfterCollectedAnimatedDidFinish(int shellCount) override;
    // MonsterDelegate.
    void monsterDidDead(MonsterBaseSprite* monster) override;
    void monsterRecoveryStateBegin(MonsterBaseSprite* monster) override;
    void monsterRecoveryStateEnd(MonsterBaseSprite* monster) override;
    void monsterWasHitWhenInRecoveryState(MonsterBaseSprite* monster) override;
    void monsterBossReleaseSmallSylvMonster(MonsterBaseSprite* boss) override;
    void monsterFireMissleAt(engine::Vec2 point) override;
    bool monsterCanFireEnergyBall() override;
    void monsterFireEnergyBallAt(engine::Vec2 point) override;
    // MissileDelegate and the bomb-dropping pet.
    void missleDidDestoryByTouch(Missile* missile) override;
    void bombExplosionAnimateAt(engine::Vec2 point) override;

    // ---- Life cycle, timers and clocks.
    // In order: pet timers, autosave, bubbles, star catchers, the mode clock of the GameType, drawing order.
    // The sandbox clock is not among them.
    void startAllTimer();
    void stopAllTimer();
    void startSaveGameDataTimer();
    void stopSaveGameDataTimer();
    void scheduleAdventureGameCountingTimeTimer();
    void unscheduleAdventureGameCountingTimeTimer();
    void scheduleTimeTrialTimer();
    void unScheduleTimeTrialTimer();
    void scheduleChallengeModeTimer();
    void unscheduleChallengeModeTimer();
    void scheduleVirtualTankCountingTimer();
    void unscheduleVirtualTankCountingTimer();
    // Stops (and restarts) everything the hub owns that moves, in this order: guppies, food, the bar,
    // coins, monsters, missiles, energy balls (the pets and the other fish with their parts). Timers are
    // stopped separately.
    void pauseAllMovedItem();
    void resumeAllMovedItem();
    bool isHasLiveFish() const;
    // What the continue dialog offers to continue with: a live pet in the final boss tank, else a live fish.
    virtual bool hasSomethingAlive() const;
    // The continue dialog's answer, by the pressed button's tag: 0 main menu, 1 continue, 2 restart.
    void onContinueDialogButton(int tag);

    // ---- Touch and screens.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    // The hub's answer to a touch that begins in the tank, at a point of the layer.
    void handleTouchAt(engine::Vec2 point);
    // A snapshot of the scene the tank is in (the greyed background of dialogs); null when the tank is
    // in no scene.
    engine::Node* getScreenShot();
    void backToMainMenuScene();

    // ---- Shared operations.
    bool isBossTank() const;
    bool isTank1() const { return isTankNumber(1); }
    bool isTank2() const { return isTankNumber(2); }
    bool isTank3() const { return isTankNumber(3); }
    bool isTank4() const { return isTankNumber(4); }
    float getRandomX(float margin) const { return randomX(margin); }
    engine::Vec2 getRandomPosition(float xMargin, float yMargin) const {
        return randomPosition(xMargin, yMargin);
    }
    // The tank's name in the adventure's corner label; nothing in other tanks.
    void setTankInfo(const std::string& text);
    // Sandbox: the hint pointing at the store, made on first use.
    void showBuyFishGuide();
    void hideBuyFishGuide();

    // ---- What the level classes ask of the hub (BaseGameLayerLevelServices.cpp).
    // The pets of the picked-pet list of the tank's GameType, in list order (empty names passed over).
    virtual void showPetsFromPickedConfig();
    // The named pet from its saved record of the tank's GameType; a name that is no pet shows nothing.
    // A pet not in the game yet, or one already shown, shows nothing.
    virtual void showPetByName(const std::string& name);
    // The names of the pets shown in this tank, in the order shown.
    std::vector<std::string> getShownPetNames() const;

    // ---- Saving: the autosave's targets.
    virtual void saveGameDataToLocal();
    virtual void saveAllVirtualTankGameDataToLocal();
    // The bar's part of a save: its money and its record (the challenge form in a challenge tank).
    void saveTopMenuPanelData();

    // ---- Mode ends (BaseGameLayerModeEnds.cpp).
    // The tip line's boss warning for the n-th fight: the text itself for the first, then "%dnd %s",
    // "%drd %s", "%dth %s" (any other n), or "第%d次%s" in Chinese.
    static std::string bossTankWarningText(int n, const std::string& text, bool chinese);

    // ---- Read access for level classes, screens and tests.
    GameType getGameType() const { return gameType; }
    FoodManager* getFoodManager() const;
    TopMenuPanel* getTopMenuPanel() const;
    bool getIsUpdateSuspended() const { return isUpdateSuspended; }
    bool getIsPausedByDialog() const { return isPausedByDialog; }
    bool getIsFinalBossTank() const { return isFinalBossTank; }
    long getAdventureUsedSeconds() const { return adventureUsedSeconds; }
    long getChallengeUsedSeconds() const { return challengeUsedSeconds; }
    int getTimeTrialPassedSeconds() const { return timeTrialPassedSeconds; }
    long getSecondsWithoutMonster() const { return secondsWithoutMonster; }
    int getChallengePriceRiseSeconds() const { return challengePriceRiseSeconds; }
    const std::vector<MonsterBaseSprite*>& getMonsters() const;
    const std::vector<GubiFish*>& getGubiFishes() const;
    const std::vector<Coin*>& getCoins() const;
    const std::vector<Missile*>& getMissiles() const;
    const std::vector<EnergyBall*>& getEnergyBalls() const;
    const std::vector<Ball*>& getBalls() const;
    const std::map<MonsterType, engine::Vec2>& getMonstersWillComeOut() const;
    Coin* createCoin(CoinType type, engine::Vec2 position, bool collected, bool sound, bool rise,
                     bool touchable, bool pop);
    Shell* createShell(ShellType type, engine::Vec2 position, bool collected, bool pop, bool rise);
    engine::Sprite* getBackdrop() const { return backdrop; }
    engine::Label* getTankInfoLabel() const { return tankInfoLabel; }
    engine::Sprite* getBuyFishGuide() const { return buyFishGuide; }
    // The tip line, made on first use; null before.
    engine::Label* getTipLabel() const;
    engine::Label* getTimeTrialRemainLabel() const { return timeTrialRemainLabel; }
    engine::EventListenerTouchOneByOne* getTouchListener() const { return touchListener; }

  protected:
    BaseGameLayer();

    // ---- Construction steps.
    void buildBackdrop();
    // The backdrop's file under the backgrounds folder, by tank and device class.
    std::string backdropFileName() const;
    void buildTimeTrialRemainLabel();
    void registerTouchListener();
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
    void showTimeTrialRemainTime(int seconds);

    // ---- Seams the later parts fill: each does what it should with the kinds of today.
    // Sandbox construction after the food settings and the fish (the top bar and the pets; the sandbox
    // tank), and its first entering: every timer, the sandbox clock and the update.
    virtual void buildVirtualTank() {}
    virtual void enterVirtualTank();
    // The other fish families' steps of the frame (special fish, star catchers, crunchers), by the school.
    virtual void letSpecialFishesMove(float dt);
    virtual void checkStarCatcherFishEatStarRegionAndEatIfCan();
    virtual void letStarCatcherFishesMoveToProperPosition();
    virtual void letGuppyCruncherFishesMoveToProperPositionAndCheckIfCanHunt();
    // The pets' steps of the frame, timers and restart (the pets' part; the kinds not in the game yet
    // add theirs there).
    virtual void startAllPetTimers() { pets_.startAllPetTimers(); }
    virtual void stopAllPetTimers() { pets_.stopAllPetTimers(); }
    virtual void showBossTankSavedLivePets() { pets_.showBossTankPetesFromLocal(); }
    virtual void letPetsMoveBeforeBombs(float dt) { pets_.letPetsMoveBeforeBombs(dt); }
    virtual void letPetsCollectCoinsAndItchyMove(float dt) { pets_.letPetsCollectCoins(dt); }
    virtual void releaseAllSuckByPetWadsworthAfterNoMonster() {
        pets_.releaseAllSuckByPetWadsworthAfterNoMonster();
    }
    virtual void checkFishesAndPetsWhenPetWalterFireFist() {
        pets_.checkFishesAndPetsWhenPetWalterFireFist();
    }
    virtual void setTheNumberOfFishesThatEatNormalFoodTypeToPetZorf() {
        pets_.setTheNumberOfFishesThatEatNormalFoodTypeToPetZorf();
    }
    virtual void clearAllPetes() { pets_.clearAllPetes(); }
    virtual void showAllPetsOut() { pets_.showAllPetsOut(); }
    virtual void resumePetSnailAfterRestart();
    // Mode ends. The game over is overridable for tanks that must run empty (tests, benchmarks).
    virtual void checkIfGameOver();
    virtual void restartGameIfCheckNoLiveFishesAfterInitFunCall();
    void timeTrialTimeIsUp();

    // ---- Mode ends (BaseGameLayerModeEnds.cpp).
    // A fresh tank's starting fish: the guppy list emptied, then two small guppies dropping in (tank 4:
    // one breeder).
    virtual void restGubiFishes();
    virtual void resetBreederFishes();
    // The 0.15 s step of a game over: the mode's saved tank cleared, the message pushed.
    void showGameOverAfterDelay();
    // After a restart: the update, every moving thing and timer started again and the tank saved.
    void resumeAfterRestart();
    // Screens a mode end opens, one call site each, through the scene registry.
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

    // ---- Members (values after construction in the comments where not zero or empty). The tank's
    // facts (gameType, visibleSize, isFinalBossTank) and progress are the bases above.
    bool isUpdateSuspended = true;
    bool isPausedByDialog = false;
    bool hasEntered = false;

    VTTopMenuPanel* vtTopMenuPanel = nullptr;
    engine::Sprite* backdrop = nullptr;
    engine::Sprite* buyFishGuide = nullptr;
    engine::Label* tankInfoLabel = nullptr;
    engine::Label* timeTrialRemainLabel = nullptr;
    engine::EventListenerTouchOneByOne* touchListener = nullptr;

  private:
    // The parts, made with the hub; each is given the others' narrow interfaces (bound here, used only
    // once the tank is built).
    TipLine tip_;
    PurchaseBar bar_;
    TankFood food_;
    TankMoney money_;
    Projectiles projectiles_;
    MonsterWatch monsters_;
    FishSchool school_;
    TankRecorder recorder_;
    TankPets pets_;
    TankSandbox sandbox_;
};
