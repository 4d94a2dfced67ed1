#pragma once
// TankPets: the pets of one tank. It keeps the 24 picked-pet slots and the slots of the pets the
// shapeshifting pet turned into, makes each pet from its saved record (or its kind's defaults), saves
// them back under the keys of the tank's GameType, runs the tank's timers and per-frame steps for the
// pets that the tank steers, answers the pets' callbacks and runs the shapeshift with its picker.
//
// It sees its tank only through TankPetsHost. Pets are children of the host's layer; the slots hold
// plain pointers, emptied in the step that takes a pet out of the tank. A shape the shapeshifting pet
// leaves is hidden and paused at once and leaves the tank at the next removal sweep.
//
// Sections: kinds, slots and creation, saving, timers and steps, callbacks, shapeshift. Files:
// TankPets.cpp (kinds, timers and steps, callbacks), TankPetsRecords.cpp (slots, creation, saving),
// TankPetsShapeshift.cpp, TankPetsFighters.cpp (the steering of the pets that fight monsters by touch
// and the answers to their hits).

#include "game/creatures/delegates/AngieDelegate.h"
#include "game/creatures/delegates/BasePetCommonDelegate.h"
#include "game/creatures/delegates/GashDelegate.h"
#include "game/creatures/delegates/ItchyDelegate.h"
#include "game/creatures/delegates/MerylDelegate.h"
#include "game/creatures/delegates/NimbusDelegate.h"
#include "game/creatures/delegates/PetNikoDelegate.h"
#include "game/creatures/delegates/PregoDelegate.h"
#include "game/creatures/delegates/PrestoChangePickerSpriteDelegate.h"
#include "game/creatures/delegates/RhubarbDelegate.h"
#include "game/creatures/delegates/RufusDelegate.h"
#include "game/creatures/delegates/ZorfDelegate.h"
#include "game/creatures/pets/BasePet.h"
#include "game/creatures/pets/PetCreater.h"
#include "game/foundation/GameTypes.h"
#include "game/tank/records/PetRecords.h"

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Node;
}

class BaseFish;
class Ball;
class BaseFoodSprite;
class BasePet;
class BaseSpecialFish;
class BaseSprite;
class Coin;
class EnergyBall;
class FoodManager;
class GameData;
class GubiFish;
class Gumbo;
class Missile;
class MonsterBaseSprite;
class Niko;
class PrestoChangePickerSprite;
class Shell;
class Wadsworth;

// What the pets need of their tank.
class TankPetsHost {
  public:
    // The layer the pets, the picker and the pets' effects are added to; the tank's timers run on it.
    virtual engine::Node* petLayer() = 0;
    virtual GameType petGameType() const = 0;
    virtual bool petTankIsFinalBoss() const = 0;
    // 1 to 4 for the four adventure tanks (the sandbox: its backdrop type), 0 for any other.
    virtual int petTankNumber() const = 0;
    virtual const std::vector<Coin*>& petCoins() const = 0;
    virtual const std::vector<Shell*>& petShells() const = 0;
    // The nearest pellet a guppy would eat, or null.
    virtual BaseFoodSprite* petNearestNormalFood(engine::Vec2 from) const = 0;
    virtual bool petMonstersPresent() const = 0;
    // The tank's monsters, in their order.
    virtual const std::vector<MonsterBaseSprite*>& petMonsters() const = 0;
    // The nearest guppy no other eater has, alive, free and not removed, or null.
    virtual GubiFish* petNearestGubiFish(engine::Vec2 from) const = 0;
    // The slowing pet came or left.
    virtual void petSetCollectablesSlow(bool slow) = 0;
    // The pearl's worth: money on the bar, or shells in the sandbox.
    virtual void petAddMoneyAnimated(int money) = 0;
    virtual void petSandboxShellsChanged() = 0;
    virtual void petShowBubblesAt(engine::Vec2 at, int count) = 0;
    virtual void petShowTip(const std::string& text) = 0;
    virtual void petHideMonsterCrosshairs() = 0;
    virtual void petShowBlood(engine::Vec2 at) = 0;
    // The tank's answers to the pets' drops (coins, bombs, runny noses, rewards) and to the sonar.
    virtual PetDelegates petDropDelegates() = 0;
    // What the feeding, floor and guardian pets see and ask for.
    virtual const std::vector<GubiFish*>& petGuppies() const = 0;
    virtual const std::vector<BaseSpecialFish*>& petSpecialFishes() const = 0;
    virtual std::vector<BaseFish*> petDeadFishes() const = 0;
    virtual FoodManager* petFoodManager() const = 0;
    // Fish whose needs name the food type (the sandbox's kept count) and the live plain guppies.
    virtual int petCountOfNeed(VTFishNeedFoodType type) const = 0;
    virtual int petPlainGuppyCount() const = 0;
    // A guppy born of a pet at the depth: in the school, marked for the sonar pet, paused while
    // monsters visit.
    virtual void petAddBornGuppy(GubiFish* guppy, int z) = 0;
    // Every fish's hungry mark and every monster's blood bar, on or off.
    virtual void petShowHungryMarksAndBloodBars(bool show) = 0;
    // What the ball-throwing pet counts and aims at, and its throw (nothing for a hidden target).
    virtual const std::vector<Ball*>& petBalls() const = 0;
    virtual const std::vector<Missile*>& petMissiles() const = 0;
    virtual const std::vector<EnergyBall*>& petEnergyBalls() const = 0;
    virtual void petThrowBall(int ballType, engine::Vec2 from, bool byPrestoShape, BaseSprite* target,
                              BallTargetType targetType) = 0;
    // A music note rising from the point.
    virtual void petShowMusicNoteAt(engine::Vec2 point) = 0;

  protected:
    ~TankPetsHost() = default;
};

class TankPets final : public BasePetCommonDelegate,
                       public PetNikoDelegate,
                       public ItchyDelegate,
                       public GashDelegate,
                       public RufusDelegate,
                       public ZorfDelegate,
                       public MerylDelegate,
                       public PregoDelegate,
                       public NimbusDelegate,
                       public RhubarbDelegate,
                       public AngieDelegate,
                       public PrestoChangePickerSpriteDelegate {
  public:
    using PetKind = records::PetKind;
    static constexpr int kKinds = records::kPetKindCount;
    static constexpr int kPickerZ = 110;
    static constexpr int kPearlMoney = 250;
    static constexpr int kPearlShells = 10;
    static constexpr const char* kPunchSoundKey = "isPlayPunchSoundScheduleKey";
    static constexpr float kPunchSoundSeconds = 0.3f;

    // ---- Kinds: what the tank knows of each of the 24 pets, whether its class exists yet or not.
    struct Kind {
        PetKind kind;
        const char* name;
        std::string (GameData::*readRecord)(GameType);
        void (GameData::*writeRecord)(const std::string&, GameType);
        std::string (GameData::*readShapeRecord)(GameType); // null: a shape of this kind is not saved
        void (GameData::*writeShapeRecord)(const std::string&, GameType);
        // Defaults of an empty record.
        enum class Place { Random, SnailFloor, FloorX } place;
        float marginX, marginY; // FloorX: marginY is the y
        enum class Facing { Random, Left, Right } facing;
        std::vector<int> values;
        // The tank's repeating timer of the kind, when it has one.
        const char* timerKey;
        float timerInterval, timerDelay;
        void (*tick)(TankPets& pets, BasePet& pet);
    };
    static const std::array<Kind, kKinds>& kinds();
    static const Kind* kindByName(const std::string& name);
    static const Kind& kindOf(PetKind kind) { return kinds()[static_cast<size_t>(kind)]; }

    explicit TankPets(TankPetsHost& host);
    ~TankPets();
    TankPets(const TankPets&) = delete;
    TankPets& operator=(const TankPets&) = delete;

    // ---- Slots and creation.
    BasePet* picked(PetKind kind) const { return picked_[static_cast<size_t>(kind)]; }
    BasePet* madeByPresto(PetKind kind) const { return made_[static_cast<size_t>(kind)]; }
    BasePet* getCurrentPrestoShape() const { return currentShape_; }
    const std::vector<BasePet*>& getShownPets() const { return shown_; }
    // The boxes of the shown pets and of the shapeshifter's current shape that stand in the tank.
    std::vector<engine::Rect> getShownPetBoxes() const;
    PrestoChangePickerSprite* getPicker() const { return picker_; }
    // Every pet in a slot, picked then made by Presto, left shapes included.
    std::vector<BasePet*> allPets() const;

    // The pet of the kind from its record text (empty: the kind's defaults), in the tank and connected;
    // null for a kind not in the game yet. The caller stores it. A shape of the shapeshifting pet is
    // made `asShape`.
    BasePet* createPet(PetKind kind, const std::string& record, bool asShape = false);
    // The named pet from its saved record into its picked slot; nothing for an unknown name, a pet not
    // in the game yet or a slot already filled.
    void showPetByName(const std::string& name);
    void showPetsFromPickedConfig();
    // The boss tank: every hatched pet, then all told monsters are present.
    void showAllPetsOut();
    void showBossTankPetesFromLocal();
    // Every picked pet out of the tank, the shown list emptied, a removed current shape forgotten.
    void clearAllPetes();
    // Empties the Presto-made slots; the pets stay in the tank.
    void clearAllPetFromPrestoChange();
    int getHatchedPetCount() const;
    bool isPetPrestoPicked() const;
    // Picked pets from Snail to Stanley that are not dead (the punching pet is never among them).
    std::vector<BasePet*> getLivePetVector() const;
    std::vector<BasePet*> getLiveAndNotLockedByWeaponPetVector() const;
    bool isHasLivePet() const { return !getLivePetVector().empty(); }

    // ---- Saving.
    // The pet's record; empty for no pet or a left shape.
    std::string recordOf(PetKind kind, const BasePet* pet) const;
    void saveAllPetConfigData();
    void saveBossTankLivePetesName();
    void saveCurrentPetOfPrestoChangeBaseConfigData();
    void saveThePetThatChangeFromPrestoConfigData();
    // The shape saved with the tank, made again; a shape that cannot be made leaves Presto itself.
    void initThePetThatChangeFromPrestoFromLocal();
    // The tank's save: the picked pets, the boss tank's live pets (not in the sandbox), the shape.
    void saveAll();

    // ---- Timers and per-frame steps.
    void startAllPetTimers();
    void stopAllPetTimers();
    // After the fish moves: Brinkley goes for food.
    void letPetsMoveBeforeBombs(float dt);
    // After the monsters: Snail and Clyde collect what they touch, then Itchy goes for a monster.
    void letPetsCollectCoins(float dt = 0);
    void setMonsterExistingForAllPet(bool exist);
    bool isPetNostradamusPresent() const;
    bool isSlowingPetInTank() const;
    bool isPetBlipPresent() const;
    // The picked storm pet and its live shape light up (1) or calm down (0).
    void setPetGumboState(int state);
    // The pets that fight monsters rise over them while they visit.
    void adjustPetsThatHaveAttackingProperyLocalZOrder(int z);
    void putPetWadsworthAtMiddleZOrder();
    // The tank's pause: every picked pet but Clyde, which keeps moving, and the current shape.
    void pauseAllPets();
    void resumeAllPets();
    // The removal sweep: left shapes leave the tank.
    void sweep();

    // ---- Callbacks and services.
    void pearlOfPetNikoDidCollect(Niko* niko) override;
    // The fighters' hits (TankPetsFighters.cpp).
    void petItchyHitMonster(MonsterBaseSprite* monster) override;
    void petGashAttackTheMonster(MonsterBaseSprite* monster) override;
    void petGashEatTheGubiFish(GubiFish* guppy) override;
    void petRufusHitMonster(MonsterBaseSprite* monster) override;
    void startPetNostradamusSneezeAnimation();
    engine::Vec2 getNearestPetPositionForMonster(engine::Vec2 from) const;
    void petsKilledByMonsterAtRegion(engine::Rect region);
    void killPetByMonster(BaseSprite* target);
    bool isWeaponTargetPetDead(BaseSprite* target) const;

    // ---- Shapeshift.
    void petDidLongTouch(BasePet* pet) override;
    void showThePetPrestoChangePicker();
    void showRechangingTxt(engine::Vec2 at);
    void PrestoChangePickerSpriteDidSelectedThePet(const std::string& name) override;
    void predoChangePickerSpriteDidCancel() override;

    // The tank's own timer ticks (also run by tests).
    void letPetSnailMoveToProperPosition(BasePet& snail);
    void letPetClydeMoveToProperPosition(BasePet& clyde);
    // The fighters' per-frame steering (TankPetsFighters.cpp).
    void letPetItchyMove(BasePet& itchy, float dt);
    void letPetGashMove(BasePet& gash, float dt);
    void checkSituationForPetRufus(BasePet& rufus, float dt);
    // The ball-throwing pet's tick: outside the final boss tank, one ball at the monsters (one draw in
    // three) and one at a missile or energy ball, each only when none of its kind is in flight from the
    // same kind of thrower (picked or shape).
    void checkIfPetStanleyCanFireBallAndFireIfCan(BasePet& stanley);
    // Last in the frame, the picked punching pet then its shape: while its fist is out, what the fist's
    // line meets is pushed beside it and hit: guppies but breeders, the special fish, the shown pets but
    // itself and Niko, and the shapeshifter's shape, which turns back. One punch sound per 0.3 s.
    void checkFishesAndPetsWhenPetWalterFireFist();
    void checkWalterFist(BasePet& walter);
    // Pushes the node along x beside the line, on the side the fist faces; whether its box met the line.
    bool setSpritePositionWhileHitByPetWatlterFist(const BasePet& walter, engine::Node* sprite,
                                                   engine::Rect line);

    // ---- The feeding, floor and guardian pets (TankPetsFeeders.cpp).
    // Callbacks.
    void petZorfSplitMiddleFoodAt(BasePet* zorf, engine::Vec2 point) override;
    void petMerylSinging(BasePet* meryl) override;
    void petPregoChildBirthAt(BasePet* prego, engine::Vec2 point) override;
    void petNimbusThrughUpCoinsOrFoodAt(engine::Rect column) override;
    void petRhubarbDrivingFishesAt(engine::Rect column) override;
    void petAngieReviveTheFish(BaseFish* fish) override;
    // The mode clocks' second: each Zorf learns how many fish eat pellets.
    void setTheNumberOfFishesThatEatNormalFoodTypeToPetZorf();
    // The frame's steps: the floor pets, then the reviver, and the release of the hidden guppies once
    // no monster is left.
    void letPetRhubarbMove(BasePet& rhubarb);
    void letPetNimbusMove(BasePet& nimbus);
    void letPetAnigeMove(BasePet& angie, float dt);
    void releaseAllSuckByPetWadsworthAfterNoMonster();
    // The hiding pet's timer tick.
    void letPetWadsworthDoProperThings(BasePet& wadsworth);
    int getNumberOfSmallAndMiddleGubiFishesNotSuckByPetWadsworth() const;
    // Targets, or (-1000, -1000) / null when there is none.
    engine::Vec2 getNearestShellPositionInPetNaimbusEffectRangeY(const BasePet& nimbus) const;
    engine::Vec2 getNearestFoodOrCoinPositionInPetNimbusEffectRangeY(const BasePet& nimbus) const;
    engine::Vec2 getNearestFishPositionInPetRhubarbDrivableRangeY(const BasePet& rhubarb) const;
    BaseFish* getNearestDeadFishForPetAnige(engine::Vec2 from) const;
    // The storm pet the guppies follow: the picked one, else the live shape; null when none.
    Gumbo* getAvailablePetGumbo() const;
    bool isPetGumboLightingOnState(const BasePet* gumbo) const;
    void setPetGumboLocalZOrder(int z);
    // Where the lit storm pet flees to from a monster, by the quarters of the tank.
    engine::Vec2
    getLightingStatePetGumboTargetPointFarAwayFromMonsterByMonsterQuadrant(engine::Vec2 monster,
                                                                           engine::Vec2 gumbo) const;
    // Sends the storm pets away from the monster at the point; where the one to follow is.
    engine::Vec2 leadPetGumboAwayFrom(engine::Vec2 monster);
    // The sandbox's guppies saved in the hiding pet's mouth come out where they were.
    void releaseSandboxGuppiesHeldByPetWadsworth();
    // The extra steps of these kinds when one is made, when the shapeshifter takes one's shape (or
    // gets it back from a save) and when it leaves one.
    void feederPetMade(PetKind kind, BasePet& pet);
    void feederShapeMade(PetKind kind, BasePet& shape, bool restoring);
    void feederShapeLeft(BasePet& shape);

  private:
    bool inSandbox() const { return host_.petGameType() == GameTypeVirtualTank; }
    PetState defaultState(const Kind& kind) const;
    void showPetNiko();
    void showPetPresto(const std::string& record);
    BasePet* createPetNikoFromPrestoChange(engine::Vec2 fallback);
    // Picked, then made by Presto unless left: what the tank's loops walk for a kind.
    template <class Fn> void forEachInPlay(PetKind kind, Fn fn);
    void scheduleTimer(const Kind& kind);
    void letPetBrinkleyMove(BasePet& brinkley);
    // The guppies saved as held and held by no other hiding pet go back into this one's mouth.
    void takeBackHeldGuppies(Wadsworth& wadsworth);
    void checkSnailCollect(BasePet& snail);
    void checkClydeCollect(BasePet& clyde);
    bool isShapeLive() const;
    bool canBeMade(const std::string& name) const;
    // Makes the named shape at the point; null when it cannot be made.
    BasePet* makeShape(const std::string& name, engine::Vec2 at, const std::string& record, bool restoring);
    void leaveShape(BasePet* shape);
    // The tank's delegates, the sandbox flag, and a handle to undo the connection at destruction.
    void connect(BasePet& pet);

    TankPetsHost& host_;
    std::array<BasePet*, kKinds> picked_{};
    std::array<BasePet*, kKinds> made_{}; // Presto's own index stays empty
    BasePet* currentShape_ = nullptr;
    std::vector<BasePet*> shown_;
    std::vector<BasePet*> leftShapes_; // hidden, paused, out of every slot; swept next
    PrestoChangePickerSprite* picker_ = nullptr;
    // A saved shape could not be made: Presto shows whatever its own record says.
    bool showPrestoAnyway_ = false;
    bool punchSoundPlaying_ = false;
    engine::Weak<engine::Node> timerLayer_;
    engine::Weak<PrestoChangePickerSprite> pickerHandle_;
    std::vector<engine::Weak<BasePet>> connected_;
};

template <class Fn> void TankPets::forEachInPlay(PetKind kind, Fn fn) {
    if (BasePet* pet = picked_[static_cast<size_t>(kind)])
        fn(*pet);
    if (BasePet* pet = made_[static_cast<size_t>(kind)]; pet && !pet->isLeftShape())
        fn(*pet);
}
