/*
 * Runs a fish that walks the tank floor and lives on stars, with one clock value deciding its
 * condition. checkFishStatus reads starClock_ each second, picks the band it falls in and calls
 * setState, which swaps the animation. eatStar sets the clock back to 0 and schedules the rewards
 * that go to the delegate. moveToStar and moveFreedom share freeMove_ and stop each other's
 * actions by tag, so a flag normally set by a finished move must be set by hand when that move is
 * stopped. status_ and fishState_ are kept equal throughout.
 */
#include "game/creatures/fish/StarCatcherFish.h"

#include "game/creatures/delegates/StarCatcherFishDelegate.h"
#include "game/foundation/AnimationActions.h"
#include "game/foundation/Audio.h"
#include "game/foundation/LumoCommonTool.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/platform/Random.h"
#include "engine/scene/Animation.h"
#include "engine/scene/SpriteFrameCache.h"

using namespace engine;

namespace {

// Used both as animation keys and, with "-1.png" added, as first-frame names. kDie has the same
// text as getReviveAnimateKey in the header.
constexpr const char* kNormalSwim = "starcatcher-normal-swimming";
constexpr const char* kHungrySwim = "starcatcher-hungry-swimming";
constexpr const char* kDie = "starcatcher-die-swimming";

} // namespace

StarCatcherFish* StarCatcherFish::create() {
    return create(StarCatcherSetup{});
}

StarCatcherFish* StarCatcherFish::create(const StarCatcherSetup& setup) {
    return make<StarCatcherFish>([&](StarCatcherFish& fish) { return fish.initWithSetup(setup); });
}

bool StarCatcherFish::initWithSetup(const StarCatcherSetup& s) {
    if (!BaseSprite::init())
        return false;
    baseFishDidInit();
    freeMove_ = true;
    category_ = s.category;
    setFishMood(s.mood);
    lastFedDate_ = s.lastFedDate;
    feedingsToday_ = s.feedingsToday;
    musicCounter_ = s.musicCounter;
    needFood_ = s.needFood;
    shellCounter_ = s.shellCounter;
    sandboxShown_ = false;
    inTank_ = true;

    // A stored status of 3 is read as normal.
    FishStatus status = s.status == FishStatus(3) ? FishStatusNormal : s.status;
    // The clock does not starve a store fish, so one saved dead is brought back alive, whatever
    // its clock says.
    if (status == FishStatusDead && isStoreFish())
        status = getVTFishAlwaysShowWhenHungry() ? FishStatusHungry : FishStatusNormal;
    const char* first = status == FishStatusDead     ? kDie
                        : status == FishStatusHungry ? kHungrySwim
                                                     : kNormalSwim;
    if (SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrameByName(std::string(first) + "-1.png"))
        setSpriteFrame(frame);
    status_ = FishStatusNormal;
    // Starts the animation for the restored status; for a dead fish this also plays the death
    // sound and stops the clock, which is why the clock is started below only for a living one.
    setState(status);
    starClock_ = s.starClock;
    hasEaten_ = s.hasEaten;
    atBottom_ = s.atBottom;
    if (status_ != FishStatusDead)
        startCheckFishStatusTimer();
    if (isStoreFish())
        checkSystemTimeAndFishMood();
    else
        needFoodTypes_ = {VTFishNeedFoodTypeStars};
    return true;
}

void StarCatcherFish::onEnter() {
    BaseFish::onEnter();
    if (status_ == FishStatusHungry)
        changeFishNameLabelTextColorToHungryState();
    if (isStoreFish() && isFishHasSpecialPropertyOfInvisible())
        enableInvisibleSpecialPropertyAnimated();
}

// ---- The status clock.

void StarCatcherFish::startCheckFishStatusTimer() {
    schedule([this](float) { checkFishStatus(); }, 1.0f, kRepeatForever, 0.01f, kClockKey);
}

void StarCatcherFish::stopCheckFishStatusTimer() {
    unschedule(kClockKey);
}

bool StarCatcherFish::isClockRunning() const {
    return isScheduled(kClockKey);
}

void StarCatcherFish::checkFishStatus() {
    if (tickPaused_)
        return;
    // Death stops the clock, so this serves a direct call: the music time is still updated, but
    // hunger no longer moves.
    if (status_ == FishStatusDead) {
        updateHasPassTimeForPlayMidSoundEverySecond();
        return;
    }
    if (isStoreFish()) {
        if (countShellSecond(shellCounter_) && delegate_)
            scheduleOnce(
                [this](float) {
                    if (delegate_)
                        delegate_->starCatcherFishPushOutBlueConchShellType(this);
                },
                0.5f + 0.1f * float(Random::instance().next() % 5),
                "StarCatcherFishDelayPushtBlueConchTimerKey");
    }
    // The value is read before it is raised, so after a meal the first run sees 0 and the run that
    // sees 30 is the 31st. Because the steps are ranges, a clock set or restored in the middle of
    // one, say 14, still takes effect on the next run. From 2 to 9 nothing changes.
    const long s = starClock_;
    if (s <= 1) {
        if (status_ != FishStatusNormal)
            setState(FishStatusNormal);
        changeFishNameLabelTextColorToNormalState();
        // A newly bought fish has not eaten and needs food at once; a fed one is left in peace
        // until 10.
        needFood_ = !hasEaten_;
        if (needFood_)
            setHungryMarkVisible(isNeedShowHungryMark());
        else
            setHungryMarkVisible(false);
    } else if (s >= 10 && s <= 19) {
        needFood_ = true;
        setHungryMarkVisible(isNeedShowHungryMark());
    } else if (s >= 20 && s <= 29) {
        // The status test keeps the hungry loop from being restarted on every run of this range.
        if (status_ != FishStatusHungry && (!isStoreFish() || getVTFishAlwaysShowWhenHungry())) {
            setState(FishStatusHungry);
            changeFishNameLabelTextColorToHungryState();
        }
    } else if (s >= 30 && !isStoreFish()) {
        setHungryMarkVisible(false);
        setState(FishStatusDead);
        // Leaves before the increment, so the clock stays at the value that caused the death.
        return;
    }
    ++starClock_;
    updateHasPassTimeForPlayMidSoundEverySecond();
}

// ---- Eating.

void StarCatcherFish::eatStar() {
    // A star touched during the death clip must not bring the fish back to its normal state.
    if (status_ == FishStatusDead)
        return;
    // Stopping and restarting the timer makes the new count begin at the meal rather than in the
    // middle of a running second.
    stopCheckFishStatusTimer();
    starClock_ = 0;
    setHungryMarkVisible(false);
    setState(FishStatusNormal);
    startCheckFishStatusTimer();
    // getIsHasPushOutDaimond returns this flag, which is set at the meal itself and for store fish
    // too, not when the diamond appears.
    hasEaten_ = true;
    lastFedDate_ = LumoCommonTool::getCurrentTime();
    increaseNumOfBeFedAtLastDayAndTheFishMoodIfNeed();
    if (musicDue_)
        startPlayMidMusic();
    changeFishNameLabelTextColorToBitState();
    changeFishNameLabelTextColorToNormalState();
    Audio::getInstace()->playEatFood();
    if (isStoreFish() && isFishHasSpecialPropertyOfInvisible())
        showForAMeal("GuppyCruncherFishEnableInvisibleSpecialPropertyScheduleTimerKey");
    if (!isStoreFish())
        scheduleOnce(
            [this](float) {
                // The position is read when the timer fires, so the diamond leaves from where the
                // fish is by then. At (100, 45) with a height of 60 it appears at (100, 75).
                const Vec2 p = getPosition();
                if (delegate_)
                    delegate_->starCatcherFishPushOutDiamondAt(Vec2(p.x, p.y + getContentSize().height / 2));
            },
            0.2f, "StarCatcherFishPushOutDiamondKey");
}

void StarCatcherFish::startPlayMidMusic() {
    startTuneCount();
    scheduleOnce(
        [this](float) {
            if (delegate_)
                delegate_->starCatcherFishThatHasMusicGeniusStartPlayMidMusic(this);
        },
        0.5f, "StarCatcherFishThatHasMusicGeniusStartPlayMidMusicScheduleKey");
}

// ---- Moves.

void StarCatcherFish::moveToTankBottom() {
    sinkToFloor(45, atBottom_);
}

// A star takes priority over wandering. freeMove_ is not cleared for the trip, so a later call can
// aim again and replace the move, and moveFreedom can replace it as well.
void StarCatcherFish::moveToStar(Vec2 point) {
    if (status_ == FishStatusDead)
        return;
    if (getActionByTag(kFreeMoveTag)) {
        stopActionByTag(kFreeMoveTag);
        // The stopped wander can no longer run its own callback, so the flag is set here;
        // otherwise the next test would refuse the star.
        freeMove_ = true;
    }
    // Still false with no wander running means the revive clip is playing.
    if (!freeMove_)
        return;
    stopActionByTag(kStarMoveTag);
    const Vec2 p = getPosition();
    const float d = p.distance(point);
    float v = 52.0f + 12.0f * float(Random::instance().nextDouble());
    // The last short steps are slowed to a third: 18 points at 60 a second would take 0.3 s and
    // take 0.9 s at 20.
    if (d < 20)
        v /= 3;
    Action* move =
        Sequence::create(MoveTo::create(d / v, point), CallFunc::create([this] { freeMove_ = true; }));
    move->setTag(kStarMoveTag);
    runAction(move);
}

void StarCatcherFish::moveFreedom(Vec2 point) {
    if (!freeMove_ || status_ == FishStatusDead)
        return;
    stopActionByTag(kFreeMoveTag);
    stopActionByTag(kStarMoveTag);
    // Blocks another wander until this one arrives, so repeated calls do not keep changing the
    // goal.
    freeMove_ = false;
    const float d = getPosition().distance(point);
    // The random part is subtracted here and added in moveToStar, so wandering is never faster
    // than 52 while a star is approached at 52 or more, apart from the last 20 points.
    const float v = 52.0f - 10.0f * float(Random::instance().nextDouble());
    Action* move =
        Sequence::create(MoveTo::create(d / v, point), CallFunc::create([this] { freeMove_ = true; }));
    move->setTag(kFreeMoveTag);
    runAction(move);
}

// ---- Animations and death.

void StarCatcherFish::setState(FishStatus status) {
    status_ = status;
    fishState_ = status;
    switch (status) {
    case FishStatusNormal:
        startNormalSwimmingAnimate();
        break;
    case FishStatusHungry:
        startHungrySwimmingAnimate();
        break;
    default:
        stopNormalSwimmingAnimate();
        stopHungrySwimmingAnimate();
        startDieAnimate();
        break;
    }
}

void StarCatcherFish::startNormalSwimmingAnimate() {
    restartSwimLoop(kSwimmingTag, kNormalSwim, 0.05f);
}

// Both swim loops run under kSwimmingTag, so this stops whichever one is playing.
void StarCatcherFish::stopNormalSwimmingAnimate() {
    stopActionByTag(kSwimmingTag);
}

void StarCatcherFish::startHungrySwimmingAnimate() {
    restartSwimLoop(kSwimmingTag, kHungrySwim, 0.05f);
}

void StarCatcherFish::stopHungrySwimmingAnimate() {
    stopActionByTag(kSwimmingTag);
}

// Both ways of dying end here, so the clock is stopped and the sound played in each.
// deadRemovable_ turns true after the clip and a two-second fade.
void StarCatcherFish::startDieAnimate() {
    stopCheckFishStatusTimer();
    Audio::getInstace()->playFishDieSound();
    Action* die =
        Sequence::create(Animate::create(foundation::animationForPlay(kDie, 0.05f)), FadeOut::create(2.0f),
                         CallFunc::create([this] { deadRemovable_ = true; }));
    die->setTag(kDeathTag);
    runAction(die);
}

void StarCatcherFish::setDeadAndDropAnimated() {
    stopCheckFishStatusTimer();
    status_ = FishStatusDead;
    fishState_ = FishStatusDead;
    // The swim loop has to stop first, or it would go on changing frames during the death clip.
    stopNormalSwimmingAnimate();
    startDieAnimate();
}

ActionInterval* StarCatcherFish::getReviveAnimate() {
    return makeAnimate(getReviveAnimateKey(), 0.03f, true);
}

void StarCatcherFish::revive() {
    stopAllActions();
    // The death fade may have left the sprite transparent.
    setOpacity(255);
    deadRemovable_ = false;
    freeMove_ = false;
    // The clock stays stopped during the clip. Its first run then sees 9 and changes nothing, and
    // the second sees 10 and asks for food.
    starClock_ = 9;
    status_ = FishStatusNormal;
    fishState_ = FishStatusNormal;
    Action* back = Sequence::create(getReviveAnimate(), CallFunc::create([this] {
                                        freeMove_ = true;
                                        setState(FishStatusNormal);
                                        startCheckFishStatusTimer();
                                    }));
    back->setTag(kReviveTag);
    runAction(back);
    checkIfNeedShowHungryMarkNow();
}
