#pragma once
// GubiFish: the guppy. It swims, gets hungry on its own one-second tick, eats what the tank steers it
// to, grows small -> medium -> large -> king, drops coins (shells in the sandbox tank) and, in the play
// modes, starves and dies, sinks and waits to be removed. It is drawn by an inner fish sprite; the
// guppy node stays at the tank's origin, so its position, box and opacity are the fish sprite's. Every
// event goes to the tank through GubiFishDelegate. The breeder, ball fish and mini sylvester derive
// from it and override getters, art and a few rules.
//
// Sections: creation, tank calls, pets, looks, the tick, eating, growth, moving, death.

#include "game/creatures/fish/BaseFish.h"
#include "game/creatures/fish/ColoredFishConfig.h"

#include "engine/base/Ref.h"

#include <string>

class GubiFishDelegate;

namespace engine {
class Node;
class ActionInterval;
} // namespace engine

// Everything a guppy is made from; the defaults are those of a new guppy.
struct GubiFishSetup {
    engine::Vec2 position;
    Direction direction = DirectionLeft;
    bool inTank = true;
    GubiFishType type = GubiFishTypeSmall;
    FishStatus status = FishStatusNormal;
    int eaten = 0;
    bool star = false;
    bool held = false;
    long seconds = 0;
    long stateTimer = 4;
    bool needFood = true;
    FoodType foodType = FoodTypeSmall;
    FishCategory category = FishCategoryNotFromStore;
    FishMoodType mood = FishMoodContented;
    std::string lastFedDate;
    int feedingsToday = 0;
    long musicCounter = 0;
    int coloredType = GubiColoredFishTypeFirst;
    VTPreNameFishType preName = VTPreNameNone;
    bool sandboxShown = false;
};

class GubiFish : public BaseFish {
  public:
    // Action tags on the fish sprite (the move is BaseFish::kMoveActionTag).
    static constexpr int kSwimmingTag = 100;
    static constexpr int kTurnLeftTag = 200;
    static constexpr int kTurnRightTag = 210;
    static constexpr int kOpenMouthTag = 212;
    static constexpr int kCloseMouthTag = 2122;
    static constexpr int kReviveTag = 800;
    // On the guppy node.
    static constexpr int kRainbowTag = 290103;
    static constexpr const char* kTickKey = "MonitorGubiFisStateAndDropCoinTime";

    // ---- Creation; each returns null on failure.
    // Bought (also the two starting guppies): from below the purchase bar, dropping in when asked.
    // A growth stage's row: the coin it drops (and as a star fish), the shell it drops in the sandbox
    // (and when born in the tank), and what a monster is fed for one. A number that is no stage reads
    // as small.
    struct Stage {
        GubiFishType stage;
        CoinType coin, starCoin;
        ShellType shell, bornInTankShell;
        FishType meal;
    };
    static const Stage& stageOf(GubiFishType stage);

    static GubiFish* createFromMenuItem(bool dropIn);
    static GubiFish* createFromPetPrego(engine::Vec2 point);
    static GubiFish* createFromBreederFish(engine::Vec2 point);
    // Restored from a saved record, in the tank at once.
    static GubiFish* createFromLocalConfig(engine::Vec2 point, Direction direction, GubiFishType type,
                                           FishStatus status, int eaten, bool star, bool held, long seconds,
                                           long stateTimer, bool needFood, FoodType foodType,
                                           FishCategory category, FishMoodType mood,
                                           const std::string& lastFedDate, int feedingsToday,
                                           long musicCounter, int coloredType, VTPreNameFishType preName,
                                           bool sandboxShown);
    static GubiFish* createWithSetup(const GubiFishSetup& setup);
    bool initWithSetup(const GubiFishSetup& setup);

    void setDelegate(GubiFishDelegate* delegate) { delegate_ = delegate; }
    GubiFishDelegate* getDelegate() const { return delegate_; }

    // ---- BaseFish.
    SpriteWithHue* getFishSprite() override { return fishSprite_; }
    void moveTo(engine::Vec2 goal) override;
    FishStatus getFishStatus() override { return FishStatus(fishState_); }
    void setDeadAndDropAnimated() override;
    FishGeneralType getFishGeneralType() override { return FishGeneralTypeGubi; }
    float getMoveToFoodStepByStepSpeed() override { return 120.0f; }
    int getMoveFreedomSpeed() override;
    void hitByPetWalterFist() override;
    void revive() override;
    float getFishNameLabelPositionY() override { return -10.0f; }
    float getFishNameLabelPositionX() override;
    void resetRemainTimeForMonitorFishStateForVirtualTank() override;
    ShellType getDropShellType() override;
    std::string getOpenMouthBeforeEatAnimateKey() override;
    std::string getCloseMouthAfterEatAnimateKey() override;
    std::string getRoarSpriteFrame() override;
    void setPreNameFishDHDLDSValue(const ColoredFishConfig& config) override;

    // ---- Accessors.
    virtual bool getIsSuckByPetWadsworth() const { return held_; }
    virtual void setIsSuckByPetWadsworth(bool on) { held_ = on; }
    virtual bool getIsStarFish() const { return star_; }
    virtual void setIsStarFish(bool on) { star_ = on; }
    virtual GubiFishType getFishType() const { return stage_; }
    virtual void setFishType(GubiFishType type) { stage_ = type; }
    virtual Direction getDirection() const { return direction_; }
    virtual void setDirection(Direction direction) { direction_ = direction; }
    virtual int getHasEatedFoodCount() const { return eaten_; }
    virtual void setHasEatedFoodCount(int n) { eaten_ = n; }
    virtual long getHasPassedSecondForDropCoin() const { return seconds_; }
    virtual void setHasPassedSecondForDropCoin(long n) { seconds_ = n; }
    virtual long getRemainSecondForMonitorFishState() const { return stateTimer_; }
    virtual void setRemainSecondForMonitorFishState(long n) { stateTimer_ = n; }
    virtual FoodType getCurrentFoodType() const { return foodType_; }
    virtual void setCurrentFoodType(FoodType type) { foodType_ = type; }
    virtual bool getIsFishDeadAndCanRemove() const { return deadRemovable_; }
    virtual void setIsFishDeadAndCanRemove(bool on) { deadRemovable_ = on; }
    virtual bool getIsPetGumboLightingOn() const { return gumbo_; }
    virtual void setIsPetGumboLightingOn(bool on) { gumbo_ = on; }
    bool getIsHuntedByGuppyCruncher() const { return hunted_; }
    void setIsHuntedByGuppyCruncher(bool on) { hunted_ = on; }
    int getBirthCount() const { return births_; }
    void setBirthCount(int n) { births_ = n; }
    bool getIsBornInTank() const { return bornInTank_; }
    void setIsBornInTank(bool on) { bornInTank_ = on; }
    int getColoredGubiFishType() const { return coloredType_; }

    // ---- Art and boxes of the kind.
    virtual std::string getSpriteFrameName();
    // Where food is caught, in tank coordinates: the lower half of the front half of the fish.
    virtual engine::Rect getEatableRangeRectInWordSpace();
    struct Circle {
        engine::Vec2 centre;
        float radius = 0;
    };
    virtual Circle getIntersectsFoodBoundingBoxHuntCircleConfig();
    virtual std::string getSwimmingAnimateKey();
    virtual std::string getTurnAroundAnimateKey();
    virtual std::string getReviveAnimateKey();
    virtual std::string getDeadAnimateKey();

    // ---- Called by the tank every frame.
    // Steering takes over from the free move; false while the free move may not be cut yet.
    bool stopCurrentMoveFreedomAction();
    bool prepareToFollowPetGumbo();
    // Eats `target` when it lies in reach; true when the meal began.
    bool checkFishAndFoodRegionAndEatIfCan(engine::Node* target, VTFishNeedFoodType need);
    void myPause();
    void myResume();

    // ---- Pets.
    void suckByPetWadsworthAnimation(engine::Vec2 point);
    void releaseByPetWadsworh(engine::Vec2 point);
    void dropCoinsBecauseOfPetMerylSinging();
    void dropShellsIfCanBecauseOfPetMerylSinging();

    // ---- Looks.
    static ColoredFishConfig getColoredFishConfigByType(int type) {
        return gubiColoredFishConfigByType(type);
    }
    static ColoredFishConfig getRockyColoredFishConfig() { return gubiRockyColoredFishConfig(); }
    static ColoredFishConfig getSantaColoredFishConfig() { return gubiSantaColoredFishConfig(); }
    static int getPriceOfColoredGubiFishWithNoSpecialProperyByType(int type) {
        return gubiColoredFishPriceWithNoSpecialProperty(type);
    }
    // The prefix the art names take now; sets the hue of a hue-only look as a side effect.
    std::string getTexturePrefixNameAndAdjustHueIfNoPrefix();
    // Applies the look after any change of state, stage, colour or a revival.
    void adjustGubiFishDHDLDSValue();
    void setColoredGubiFishType(int type);

    // ---- Rules, exposed for the tank and for tests.
    CoinType getDropCoinType() const;
    // Seconds of food a pellet of the current type gives.
    int getChangeFishStateDuration() const;
    // The state timer at which the guppy starts needing food again.
    int getNeedFoodTimePoint() const;
    int getFoodCountIncreaseByTheEatingFoodType() const;
    int getBreederGiveBirthDuration() const;
    // Growth after a meal: play modes by growth points (a coin toss at each meal), sandbox by feedings
    // and days since the last growth.
    bool isCanUpdateFishType();
    bool checkIfFishCanGroupUpInVirtualTank();
    // One tick of the one-second timer (also run by tests).
    void monitorFishStateAndDropCoin();
    bool isTickRunning() const;
    // The food or prey of a meal that was cut short (the fish died, or its meal was stopped) and what it
    // answered; handed out once, null while a meal runs or after one ended.
    engine::Node* takeInterruptedMeal(VTFishNeedFoodType& need);

  protected:
    // A plain kind restored from a record: in the tank, no star, not held, the first colour, no
    // pre-name, not shown in the sandbox.
    template <class Kind> static Kind* createPlainRestored(const GubiFishSetup& setup) {
        GubiFishSetup s = setup;
        s.inTank = true;
        s.star = false;
        s.held = false;
        s.coloredType = GubiColoredFishTypeFirst;
        s.preName = VTPreNameNone;
        s.sandboxShown = false;
        return make<Kind>([&](Kind& f) { return f.initWithSetup(s); });
    }
    void onEnter() override;
    // The meal of the kind; ends in the growth check and the delegate call.
    virtual void startEatingAnimation(engine::Node* target, VTFishNeedFoodType need);
    void updateFishType();
    void enableStarFishStatus();
    void disableStarFishStatus();
    void startDeadAnimation(bool restored);
    void startPlayMidMusic();
    void startSwimmingAnimation();
    void stopSwimmingAnimation();
    void scheduleMonitorGubiFisStateAndDropCoinTimer();
    void stopMonitorGubiFisStateAndDropCoinTimer();
    void changeFishToHungryState();
    void fishRunMoveAction(engine::ActionInterval* move);
    void endMeal(engine::Node* target, VTFishNeedFoodType need, FoodType foodEaten);
    void turnTo(Direction direction);
    void startRainbowLoop();
    const ColoredFishConfig* lookConfig(ColoredFishConfig& storage) const;
    bool isColouredFish() const;

    GubiFishDelegate* delegate_ = nullptr;
    bool held_ = false;
    bool star_ = false;
    GubiFishType stage_ = GubiFishTypeSmall;
    Direction direction_ = DirectionLeft;
    int eaten_ = 0;
    long seconds_ = 0;
    long stateTimer_ = 4;
    FoodType foodType_ = FoodTypeSmall;
    bool deadRemovable_ = false;
    bool gumbo_ = false;
    bool hunted_ = false;
    int births_ = 0;
    bool bornInTank_ = false;
    SpriteWithHue* fishSprite_ = nullptr; // our child
    int coloredType_ = GubiColoredFishTypeFirst;
    // What the meal under way eats; empty once it ends.
    engine::Weak<engine::Node> meal_;
    VTFishNeedFoodType mealNeed_ = VTFishNeedFoodTypeFlakes;
};
