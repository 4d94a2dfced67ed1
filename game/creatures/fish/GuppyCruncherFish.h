#pragma once
// GuppyCruncherFish: crawls along the tank bottom, releases a golden beetle every ten ticks and feeds by
// jumping at a small guppy that comes down to it. Its one-second monitor clock counts the ticks since
// its last meal: it needs food at 9, is hungry at 20 and, in the play modes, dies after 25. The tank
// slides it toward a guppy, names the target and lets it jump. It is its own sprite; every event goes to
// the tank through GuppyCruncherFishDelegate.

#include "game/creatures/fish/BaseFish.h"

#include "engine/base/Ref.h"

#include <string>

class GubiFish;
class GuppyCruncherFishDelegate;

namespace engine {
class ActionInterval;
} // namespace engine

struct GuppyCruncherSetup {
    FishStatus status = FishStatusNormal;
    long beetleCounter = 0;
    long hungerCounter = 0;
    bool atBottom = false;
    bool needFood = false;
    FishCategory category = FishCategoryNotFromStore;
    FishMoodType mood = FishMoodContented;
    std::string lastFedDate;
    int feedingsToday = 0;
    long musicCounter = 0;
};

class GuppyCruncherFish : public BaseFish {
  public:
    static constexpr int kMoveTag = 2102;
    static constexpr int kSwimmingTag = 1000;
    static constexpr int kNormalEatingTag = 200;
    static constexpr int kHungryEatingTag = 500;
    static constexpr int kDeathTag = 300;
    static constexpr int kReviveTag = 83100;
    static constexpr const char* kClockKey = "scheduleMonitorTimer";

    static GuppyCruncherFish* create();
    static GuppyCruncherFish* create(const GuppyCruncherSetup& setup);
    bool initWithSetup(const GuppyCruncherSetup& setup);

    void setDelegate(GuppyCruncherFishDelegate* delegate) { delegate_ = delegate; }

    // ---- BaseFish.
    void moveTo(engine::Vec2 point) override;
    FishStatus getFishStatus() override { return status_; }
    void setDeadAndDropAnimated() override;
    FishGeneralType getFishGeneralType() override { return FishGeneralTypeGuppyCruncher; }
    void revive() override;
    float getFishNameLabelPositionY() override { return -2.0f; }

    // ---- State.
    bool getIsDiedAndCanRemove() const { return deadRemovable_; }
    void setIsDiedAndCanRemove(bool on) { deadRemovable_ = on; }
    bool getArrivedBottom() const { return atBottom_; }
    void setArrivedBottom(bool on) { atBottom_ = on; }
    long getBeetleCounter() const { return beetleCounter_; }
    long getHungerCounter() const { return hungerCounter_; }
    void setHungerCounter(long n) { hungerCounter_ = n; }
    bool getIsHunting() const { return hunting_; }
    GubiFish* getTargetGubiFish() const;
    // The small guppy the tank has chosen; held weakly.
    void setTargetGubiFish(GubiFish* fish);
    void setTargetGubiFishAvailable(bool on) { targetAvailable_ = on; }
    std::string getReviveAnimateKey() { return "GuppyCruncher-die"; }

    // ---- Called by the tank.
    bool stopCurrentMoveFreedomAction();
    void jumpToHuntSmallGubiFish(engine::Vec2 guppyPosition);
    void dropToTankBottom();
    void scheduleMonitorTimer();
    void unscheduleMonitorTimer();
    bool isClockRunning() const;
    // One run of the monitor clock (also run by tests).
    void monitorState();
    void setState(FishStatus status);

  protected:
    void onEnter() override;
    void startNormalSwimmingAnimate();
    void stopNormalSwImmingAnimate();
    void startHungrySwimmingAnimate();
    void startDieAnimate();
    engine::ActionInterval* getEatingAction();
    void startPlayMidMusic();
    engine::ActionInterval* getReviveAnimate();
    void catchTarget();

    engine::Weak<GubiFish> target_;
    bool deadRemovable_ = false;
    bool atBottom_ = false;
    GuppyCruncherFishDelegate* delegate_ = nullptr;
    bool hunting_ = false;
    long beetleCounter_ = 0;
    long hungerCounter_ = 0;
    FishStatus status_ = FishStatusNormal;
    bool freeMove_ = true;
    bool targetAvailable_ = false;
};
