#pragma once
// BaseFish: the root of every fish kind. It holds what every fish shares: the life state and the flags
// through which the tank's steering and the pets take hold of it, the pause switch of its one-second
// tick, the hungry mark and the name label, the drop-in of a bought fish, the push of the Rhubarb pet,
// and the sandbox traits of a fish bought in the sandbox store (name, mood, daily feedings, special
// properties, foods it eats, the tune counter and the growth counters). The kinds add the tick itself,
// eating, growth and their looks. Positions, boxes, opacity, the hungry mark and the name label always
// belong to getFishSprite().
//
// Every sandbox trait acts only for a store fish (FishCategory not 0).

#include "game/creatures/fish/ColoredFishConfig.h"
#include "game/foundation/GameTypes.h"
#include "game/foundation/SpriteWithHue.h"

#include "engine/base/Ref.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

#include <string>
#include <vector>

namespace engine {
class ActionInterval;
} // namespace engine

class BaseFish : public SpriteWithHue {
  public:
    // Action states of a fish's sprite.
    static constexpr int kActionSwimming = 1;
    static constexpr int kActionTurning = 2;
    static constexpr int kActionEating = 4;
    static constexpr int kActionReviving = 9;
    // Tag of the move action on the fish sprite.
    static constexpr int kMoveActionTag = 123136;

    // ---- Hooks of every kind.
    // A new goal from the tank's steering (every frame); a kind ignores it while a move runs.
    virtual void moveTo(engine::Vec2 /*point*/) {}
    virtual FishStatus getFishStatus() = 0;
    // Killed by a monster, a pet or the blue drug: the death animation runs.
    virtual void setDeadAndDropAnimated() = 0;
    virtual FishGeneralType getFishGeneralType() = 0;
    virtual void checkIfNeedShowHungryMarkNow() { setHungryMarkVisible(isNeedShowHungryMark()); }
    // The tank pauses every fish's tick while monsters visit and while it is paused.
    virtual void pauseAllStateChangeAndDropCoinTimer() { tickPaused_ = true; }
    virtual void resumeAllStateChangeAndDropCoinTimer() { tickPaused_ = false; }
    virtual void setHungryMarkVisible(bool visible);
    // Points per second of the steering's small steps toward food.
    virtual float getMoveToFoodStepByStepSpeed() { return 130.0f; }
    // Whole points per second of a free move.
    virtual int getMoveFreedomSpeed() { return 80; }
    virtual void hitByPetWalterFist() {}
    virtual void revive() {}
    virtual int getFishState() const { return fishState_; }
    virtual void setFishState(FishStatus state) { fishState_ = state; }
    virtual bool getDidArriveTargetPosition() const { return arrived_; }
    virtual void setDidArriveTargetPosition(bool arrived) { arrived_ = arrived; }
    virtual bool getIsNeedFood() const { return needFood_; }
    virtual void setIsNeedFood(bool need) { needFood_ = need; }
    virtual float getFishNameLabelPositionY() { return 0.0f; }
    virtual float getFishNameLabelPositionX();
    // A new sandbox day: a kind may forgive a starved timer.
    virtual void resetRemainTimeForMonitorFishStateForVirtualTank() {}
    // Whether a sandbox shell is owed now: never while the fish needs food; a yes consumes the debt.
    bool isCanDropShell();
    virtual ShellType getDropShellType() { return ShellTypeWhite; }
    virtual std::vector<VTFishNeedFoodType>& getNeedFoodTypeVec() { return needFoodTypes_; }
    virtual std::string getOpenMouthBeforeEatAnimateKey() { return {}; }
    virtual std::string getCloseMouthAfterEatAnimateKey() { return {}; }
    virtual std::string getRoarSpriteFrame() { return {}; }
    virtual void setPreNameFishDHDLDSValue(const ColoredFishConfig& /*config*/) {}

    // ---- Hungry mark and name label.
    bool isNeedShowHungryMark();
    engine::Sprite* getHungryMark() const { return hungryMark_.get(); }
    // Made when the fish enters the tank: the name in the device language's font, shown only while the
    // sandbox setting to show names is on.
    void initFishNameLabel();
    engine::Label* getFishNameLabel() const { return nameLabel_.get(); }
    void changeFishNameLabelTextColorToHungryState();
    void changeFishNameLabelTextColorToNormalState();
    void changeFishNameLabelTextColorToBitState();

    // ---- Drop-in of a bought fish: falls from the purchase bar toward `target`, then is in the tank.
    void fishDropFromTopMenuAnimation(engine::Vec2 target);

    // ---- Sandbox traits.
    void setFishGroupUpNeedDays(int days);
    int getFishGroupUpNeedDays() const { return growthDaysNeeded_; }
    int getFishGroupUpNeedFeedings() const { return growthFeedingsNeeded_; }
    // Every meal: the third feeding of a day raises the mood and owes a shell.
    void increaseNumOfBeFedAtLastDayAndTheFishMoodIfNeed();
    // Every tick of a store fish and at creation: on a new day the mood falls with the days unfed.
    void checkSystemTimeAndFishMood();
    bool getVTFishAlwaysShowWhenHungry();
    int getDropShellDuration() const;
    int getPlayMidMusicDuration() const;
    void updateHasPassTimeForPlayMidSoundEverySecond();
    void addFishNeedFoodType(VTFishNeedFoodType type) { needFoodTypes_.push_back(type); }
    void initFishSpecialProperty(const std::vector<FishSpecialProperty>& properties);
    const std::vector<FishSpecialProperty>& getFishSpecialPropertyVec() const { return properties_; }
    bool isFishHasSpecialPropertyOfExoticDiet() const;
    bool isFishHasSpecialPropertyOfForwardlyChallenged() const;
    bool isFishHasSpecialPropertyOfInvisible() const;
    bool isFishHasSpecialPropertyOfMusicGenius() const;
    bool isFishHasSpecialPropertyOfSpeedy() const;
    bool isFishHasSpecialPropertyOfVoracious() const;
    // An Invisible fish fades to opacity 10, and back in for a meal.
    void enableInvisibleSpecialPropertyAnimated();
    void disableInvisibleSpecialPropertyAnimated();
    // Back in for a meal, and fading again 2 s later on the once-timer `timerKey`.
    void showForAMeal(const char* timerKey);

    // The steering ended a chase: no random rest for one second.
    void cancelDelayDownAndRestartAfterFewSeconds();
    // Pushed up from the bottom by the Rhubarb pet.
    void drivedFarAwayFromTankBottomByPetRhubarb();

    // ---- Flags and fields read and written by the tank, the pets and the records.
    bool getIsPetBlipExist() const { return blip_; }
    void setIsPetBlipExist(bool on) { blip_ = on; }
    bool getIsChasing() const { return chasing_; }
    void setIsChasing(bool on) { chasing_ = on; }
    bool getIsTaken() const { return taken_; }
    void setIsTaken(bool on) { taken_ = on; }
    int getActionState() const { return actionState_; }
    void setActionState(int state) { actionState_ = state; }
    bool getIsDrivedByPetRhubarb() const { return rhubarbDriven_; }
    void setIsDrivedByPetRhubarb(bool on) { rhubarbDriven_ = on; }
    bool getCanSlowDown() const { return maySlowDown_; }
    void setCanSlowDown(bool on) { maySlowDown_ = on; }
    bool getIsInTank() const { return inTank_; }
    void setIsInTank(bool on) { inTank_ = on; }
    bool getIsFreeMoveEnded() const { return freeMoveEnded_; }
    void setIsFreeMoveEnded(bool on) { freeMoveEnded_ = on; }
    bool getIsShownInVirtualTank() const { return sandboxShown_; }
    void setIsShownInVirtualTank(bool on) { sandboxShown_ = on; }
    FishCategory getFishCategory() const { return category_; }
    void setFishCategory(FishCategory category) { category_ = category; }
    bool isStoreFish() const { return category_ != FishCategoryNotFromStore; }
    const std::string& getFishName() const { return name_; }
    void setFishName(const std::string& name);
    const std::string& getPurchaseDate() const { return purchaseDate_; }
    void setPurchaseDate(const std::string& date) { purchaseDate_ = date; }
    const std::string& getHometown() const { return hometown_; }
    void setHometown(const std::string& town) { hometown_ = town; }
    float getHeading() const { return heading_; }
    void setHeading(float degrees) { heading_ = degrees; }
    int getGrowthFeedings() const { return growthFeedings_; }
    void setGrowthFeedings(int n) { growthFeedings_ = n; }
    const std::string& getLastFedDate() const { return lastFedDate_; }
    void setLastFedDate(const std::string& date) { lastFedDate_ = date; }
    int getFeedingsToday() const { return feedingsToday_; }
    void setFeedingsToday(int n) { feedingsToday_ = n; }
    FishMoodType getFishMood() const { return mood_; }
    // Also the mood the days unfed are counted down from.
    void setFishMood(FishMoodType mood) { mood_ = moodAtLastMeal_ = mood; }
    // What a saved record keeps beside the last-fed date, and what a restore hands to setFishMood.
    FishMoodType getFishMoodAtLastMeal() const { return moodAtLastMeal_; }
    const std::string& getLastGrowthDate() const { return lastGrowthDate_; }
    void setLastGrowthDate(const std::string& date) { lastGrowthDate_ = date; }
    long getMusicCounter() const { return musicCounter_; }
    void setMusicCounter(long n) { musicCounter_ = n; }
    bool getIsMusicDue() const { return musicDue_; }
    int getPricePaid() const { return pricePaid_; }
    void setPricePaid(int shells) { pricePaid_ = shells; }
    VTPreNameFishType getPreNameFishType() const { return preName_; }
    void setPreNameFishType(VTPreNameFishType type) { preName_ = type; }
    bool getIsShellDue() const { return shellDue_; }
    void setIsShellDue(bool on) { shellDue_ = on; }
    bool isTickPaused() const { return tickPaused_; }
    bool getCanDelay() const { return mayDelay_; }
    bool getIsFistCooldown() const { return fistCooldown_; }
    bool getHasEatenSinceStarving() const { return fedSinceStarving_; }
    void setHasEatenSinceStarving(bool on) { fedSinceStarving_ = on; }

    // Once-timer keys shared with the kinds.
    static constexpr const char* kSlowDownKey = "TheFishSlowDownScheduleKey";
    static constexpr const char* kCancelDelayKey = "cancelDelayDownAndRestartAfterFewSecondsScheduleKey";

  protected:
    // The creation step shared by every kind; run after the sprite's own.
    void baseFishDidInit();
    // The engine's "entered the tank" hook makes the name label.
    void onEnter() override;
    // The music counter, for the kinds' startPlayMidMusic.
    void startTuneCount() {
        ++musicCounter_;
        musicDue_ = false;
    }
    // Needs food from now, showing the hungry mark where it shows.
    void setFishNeedFoodState();
    // The named animation at `delay` a frame, played backward when `reversed`.
    static engine::ActionInterval* makeAnimate(const std::string& name, float delay, bool reversed);
    // One second of a store fish's shell clock: at each shell time the shell is owed instead of the
    // second counted; true when the owed shell is given now (the clock then counts on).
    bool countShellSecond(long& seconds);
    // The swim loop under `tag` restarted with `animation` (played forward and back).
    void restartSwimLoop(int tag, const char* animation, float frameDelay);
    // The sink of a bottom dweller to `floorY`; `landed` is set once it is there.
    void sinkToFloor(float floorY, bool& landed);
    void setFistCooldown(bool on) { fistCooldown_ = on; }
    void setCanDelay(bool on) { mayDelay_ = on; }

    bool blip_ = false;
    bool chasing_ = false;
    bool taken_ = false;
    int actionState_ = 0;
    int fishState_ = FishStatusNormal;
    bool arrived_ = false;
    bool needFood_ = false;
    bool rhubarbDriven_ = false;
    bool maySlowDown_ = true;
    bool inTank_ = false;
    bool freeMoveEnded_ = false;
    bool sandboxShown_ = false;
    FishCategory category_ = FishCategoryNotFromStore;
    std::string name_, purchaseDate_, hometown_;
    float heading_ = 0;
    int growthFeedings_ = 0;
    std::string lastFedDate_;
    int feedingsToday_ = 0;
    FishMoodType mood_ = FishMoodContented;
    std::string lastGrowthDate_;
    long musicCounter_ = 0;
    bool musicDue_ = false;
    VTPreNameFishType preName_ = VTPreNameNone;
    int pricePaid_ = 0; // in shells, kept in the sandbox record
    int growthFeedingsNeeded_ = 135;
    int growthDaysNeeded_ = 45;
    bool shellDue_ = false;
    std::vector<FishSpecialProperty> properties_;
    std::vector<VTFishNeedFoodType> needFoodTypes_;
    bool tickPaused_ = false;
    bool mayDelay_ = true;
    bool fistCooldown_ = false;
    bool fedSinceStarving_ = false;

  private:
    bool hasProperty(FishSpecialProperty property) const;
    // The body's opacity stepped by `step` (kept within 10 to 255) 19 times, every `interval` s.
    void stepBodyOpacity(int step, float interval, const char* timerKey);

    // The mood the days unfed count from: the mood after the last meal (or as restored).
    FishMoodType moodAtLastMeal_ = FishMoodContented;
    engine::Weak<engine::Sprite> hungryMark_; // a child of the fish sprite
    engine::Weak<engine::Label> nameLabel_;   // a child of the fish sprite
};
