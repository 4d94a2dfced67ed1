#pragma once
// StarCatcherFish: lives on the tank bottom and eats stars. Its one-second status clock counts the
// seconds since its last star: it needs food at 10, is hungry at 20 and, in the play modes, dies at 30.
// A star eaten in the play modes pushes out a diamond 0.2 s later; a sandbox-store fish gives blue
// conches on its shell times instead. The tank moves it along the bottom and tells it when it touches a
// star. It is its own sprite; every event goes to the tank through StarCatcherFishDelegate.

#include "game/creatures/fish/BaseFish.h"

#include <string>

class StarCatcherFishDelegate;

namespace engine {
class ActionInterval;
} // namespace engine

struct StarCatcherSetup {
    long starClock = 0;
    bool hasEaten = false;
    bool atBottom = false;
    FishStatus status = FishStatusNormal;
    FishCategory category = FishCategoryNotFromStore;
    FishMoodType mood = FishMoodContented;
    std::string lastFedDate;
    int feedingsToday = 0;
    long musicCounter = 0;
    bool needFood = true;
    long shellCounter = 0;
};

class StarCatcherFish : public BaseFish {
  public:
    static constexpr int kFreeMoveTag = 2001;
    static constexpr int kStarMoveTag = 2002;
    static constexpr int kSwimmingTag = 1000;
    static constexpr int kDeathTag = 1002;
    static constexpr int kReviveTag = 81200;
    static constexpr const char* kClockKey = "CheckFishStatusTimer";

    // Bought: not yet eaten, needing food; the tank places it and sends it to the bottom.
    static StarCatcherFish* create();
    static StarCatcherFish* create(const StarCatcherSetup& setup);
    bool initWithSetup(const StarCatcherSetup& setup);

    void setDelegate(StarCatcherFishDelegate* delegate) { delegate_ = delegate; }

    // ---- BaseFish.
    FishStatus getFishStatus() override { return status_; }
    void setDeadAndDropAnimated() override;
    FishGeneralType getFishGeneralType() override { return FishGeneralTypeStarCatcher; }
    void revive() override;
    float getFishNameLabelPositionY() override { return -6.0f; }
    ShellType getDropShellType() override { return ShellTypeBlueConch; }

    // ---- State.
    bool getIsDiedAndCanRemove() const { return deadRemovable_; }
    void setIsDiedAndCanRemove(bool on) { deadRemovable_ = on; }
    bool getIsHasPushOutDaimond() const { return hasEaten_; }
    void setIsHasPushOutDaimond(bool on) { hasEaten_ = on; }
    bool getDidArriveToBottom() const { return atBottom_; }
    void setDidArriveToBottom(bool on) { atBottom_ = on; }
    long getStarClock() const { return starClock_; }
    void setStarClock(long n) { starClock_ = n; }
    long getShellCounter() const { return shellCounter_; }
    bool getIsFreeToMove() const { return freeMove_; }
    std::string getReviveAnimateKey() { return "starcatcher-die-swimming"; }

    // ---- Called by the tank.
    void moveToTankBottom();
    void moveToStar(engine::Vec2 point);
    void moveFreedom(engine::Vec2 point);
    // The star it touches; nothing while dead.
    void eatStar();
    void startCheckFishStatusTimer();
    void stopCheckFishStatusTimer();
    bool isClockRunning() const;
    // One run of the status clock (also run by tests).
    void checkFishStatus();
    void setState(FishStatus status);

  protected:
    void onEnter() override;
    void startNormalSwimmingAnimate();
    void stopNormalSwimmingAnimate();
    void startHungrySwimmingAnimate();
    void stopHungrySwimmingAnimate();
    void startDieAnimate();
    void startPlayMidMusic();
    engine::ActionInterval* getReviveAnimate();

    long shellCounter_ = 0;
    bool deadRemovable_ = false;
    bool hasEaten_ = false;
    bool atBottom_ = false;
    StarCatcherFishDelegate* delegate_ = nullptr;
    bool freeMove_ = true;
    long starClock_ = 0;
    FishStatus status_ = FishStatusNormal;
};
