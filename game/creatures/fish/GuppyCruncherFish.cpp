/*
 * Runs a bottom-dwelling fish whose hunger is a counter moved by a one-second clock and whose meal
 * is a jump at a guppy. monitorState advances the counter and passes status changes to setState,
 * which picks the animation and the name colour. The tank sets a target and calls
 * jumpToHuntSmallGubiFish, which stops the clock; catchTarget starts it again at the top of the
 * jump. status_ and fishState_ are written together, so code that changes one must change the
 * other. hunting_ and freeMove_ are reset by callbacks at the end of actions, so code that stops
 * such an action must reset the flag itself.
 */
#include "game/creatures/fish/GuppyCruncherFish.h"

#include "game/creatures/delegates/GuppyCruncherFishDelegate.h"
#include "game/creatures/fish/GubiFish.h"
#include "game/foundation/AnimationActions.h"
#include "game/foundation/Audio.h"
#include "game/foundation/LumoCommonTool.h"

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/platform/Random.h"
#include "engine/scene/Animation.h"
#include "engine/scene/SpriteFrameCache.h"

using namespace engine;

namespace {

// Each name serves as an animation key and, with "-1.png" added, as the name of a first frame, for
// example "GuppyCruncher-die-1.png". kDie has the same text as getReviveAnimateKey in the header,
// so the two must change together.
constexpr const char* kNormalSwim = "GuppyCruncher-normal-swimming";
constexpr const char* kHungrySwim = "GuppyCruncher-hungry-swimming";
constexpr const char* kNormalEat = "GuppyCruncher-normal-eating";
constexpr const char* kHungryEat = "GuppyCruncher-hungry-eating";
constexpr const char* kDie = "GuppyCruncher-die";

} // namespace

GuppyCruncherFish* GuppyCruncherFish::create() {
    return create(GuppyCruncherSetup{});
}

GuppyCruncherFish* GuppyCruncherFish::create(const GuppyCruncherSetup& setup) {
    return make<GuppyCruncherFish>([&](GuppyCruncherFish& fish) { return fish.initWithSetup(setup); });
}

bool GuppyCruncherFish::initWithSetup(const GuppyCruncherSetup& s) {
    if (!BaseSprite::init())
        return false;
    baseFishDidInit();
    category_ = s.category;
    setFishMood(s.mood);
    lastFedDate_ = s.lastFedDate;
    feedingsToday_ = s.feedingsToday;
    musicCounter_ = s.musicCounter;
    needFood_ = s.needFood;
    sandboxShown_ = false;
    inTank_ = true;
    hunting_ = false;
    beetleCounter_ = s.beetleCounter;
    hungerCounter_ = s.hungerCounter;
    freeMove_ = true;
    atBottom_ = s.atBottom;

    FishStatus status = s.status;
    // The clock does not starve a store fish, so one saved dead with a counter above 25 comes back
    // alive: 30 gives hungry or normal, while 12 stays dead.
    if (status == FishStatusDead && isStoreFish() && hungerCounter_ > 25)
        status = getVTFishAlwaysShowWhenHungry() ? FishStatusHungry : FishStatusNormal;
    const char* first = status == FishStatusDead     ? kDie
                        : status == FishStatusHungry ? kHungrySwim
                                                     : kNormalSwim;
    if (SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrameByName(std::string(first) + "-1.png"))
        setSpriteFrame(frame);
    status_ = status;
    fishState_ = status;
    // setState is bypassed here, so a fish restored dead plays its death clip without the death
    // sound. The clock is started for a living fish alone.
    if (status == FishStatusDead) {
        startDieAnimate();
    } else {
        if (status == FishStatusHungry)
            startHungrySwimmingAnimate();
        else
            startNormalSwimmingAnimate();
        scheduleMonitorTimer();
    }
    if (isStoreFish())
        checkSystemTimeAndFishMood();
    else
        needFoodTypes_ = {VTFishNeedFoodTypeGuppies};
    return true;
}

void GuppyCruncherFish::onEnter() {
    BaseFish::onEnter();
    // initWithSetup starts the hungry swim without touching the name label, so the colour is
    // applied here.
    if (status_ == FishStatusHungry)
        changeFishNameLabelTextColorToHungryState();
    if (isStoreFish() && isFishHasSpecialPropertyOfInvisible())
        enableInvisibleSpecialPropertyAnimated();
}

// Null when no target was set, when the guppy no longer exists, and after a catch, a miss or this
// fish's death, so test the result.
GubiFish* GuppyCruncherFish::getTargetGubiFish() const {
    return target_.get();
}

void GuppyCruncherFish::setTargetGubiFish(GubiFish* fish) {
    target_ = fish;
}

// ---- The monitor clock.

void GuppyCruncherFish::scheduleMonitorTimer() {
    // The key is what lets unscheduleMonitorTimer and isClockRunning find this timer.
    schedule([this](float) { monitorState(); }, 1.0f, kRepeatForever, 0.01f, kClockKey);
}

void GuppyCruncherFish::unscheduleMonitorTimer() {
    unschedule(kClockKey);
}

bool GuppyCruncherFish::isClockRunning() const {
    return isScheduled(kClockKey);
}

void GuppyCruncherFish::monitorState() {
    if (tickPaused_)
        return;
    if (!isStoreFish()) {
        ++beetleCounter_;
        // The counter is raised first, so a new fish starting at 0 releases on its 10th tick, then
        // on the 20th.
        if (beetleCounter_ % 10 == 0 && delegate_)
            delegate_->guppyCruncherFishReleaseGolderBeetleAt(this);
    } else {
        // countShellSecond stands before the delegate test so that it runs on each tick even when
        // no delegate is set.
        if (countShellSecond(beetleCounter_) && delegate_)
            delegate_->guppyCruncherFishReleaseGolderBeetleAt(this);
    }
    ++hungerCounter_;
    // The tests for 9 and 20 are equalities made after the increment, so each acts once on the way
    // up. A counter set to 9 from outside becomes 10 on the next tick and skips the first step.
    if (hungerCounter_ == 9) {
        needFood_ = true;
        setHungryMarkVisible(isNeedShowHungryMark());
    } else if (hungerCounter_ == 20) {
        if (!isStoreFish() || getVTFishAlwaysShowWhenHungry())
            setState(FishStatusHungry);
    } else if (hungerCounter_ > 25 && !isStoreFish()) {
        // First reached at 26. The return matters because setState has just stopped the clock and
        // started the death clip, so nothing more is counted for this fish. A store fish goes on
        // counting past 25 without dying.
        setHungryMarkVisible(false);
        setState(FishStatusDead);
        return;
    }
    updateHasPassTimeForPlayMidSoundEverySecond();
}

// ---- Moves.

void GuppyCruncherFish::dropToTankBottom() {
    // The height 50 is also where a jump lands, so the two values must stay equal.
    sinkToFloor(50, atBottom_);
}

void GuppyCruncherFish::moveTo(Vec2 goal) {
    // A slide starts only for a living fish that is on the bottom, not jumping and not already
    // sliding.
    if (!atBottom_ || hunting_ || !freeMove_ || status_ == FishStatusDead)
        return;
    freeMove_ = false;
    ActionInterval* move;
    if (chasing_) {
        move = MoveTo::create(0.0f, goal);
    } else {
        // The base speed is 60 points a second, with a random share of 15 s added: 300 points take
        // 5 s plus that share. While chasing_ is set the move takes no time instead.
        const float d = getPosition().distance(goal);
        move = MoveTo::create(d / 60.0f + 15.0f * float(Random::instance().nextDouble()), goal);
    }
    stopActionByTag(kMoveTag);
    Action* run = Sequence::create(move, CallFunc::create([this] { freeMove_ = true; }));
    run->setTag(kMoveTag);
    runAction(run);
}

// Returns whether the tank may go on to place the fish itself. A jump or an unfinished fall
// refuses, and while chasing_ is set nothing needs stopping.
bool GuppyCruncherFish::stopCurrentMoveFreedomAction() {
    if (chasing_)
        return true;
    if (hunting_)
        return false;
    if (!atBottom_)
        return false;
    stopActionByTag(kMoveTag);
    // Stopping the slide also drops the callback that would have set this, and without it moveTo
    // would refuse from then on.
    freeMove_ = true;
    return true;
}

// ---- The jump.

ActionInterval* GuppyCruncherFish::getEatingAction() {
    return Animate::create(
        foundation::animationForPlay(status_ == FishStatusHungry ? kHungryEat : kNormalEat, 0.03f));
}

void GuppyCruncherFish::jumpToHuntSmallGubiFish(Vec2 p) {
    GubiFish* target = target_.get();
    // The guppy must be free as well as present: one already marked by another cruncher, or taken,
    // is left alone. targetAvailable_ is the tank's own permission for the jump.
    if (status_ == FishStatusDead || !target || target->getIsHuntedByGuppyCruncher() || !targetAvailable_ ||
        hunting_ || target->getIsTaken())
        return;
    // With the clock stopped, hunger cannot change the state or kill the fish on the way up.
    // catchTarget restarts it whether or not the guppy is caught.
    unscheduleMonitorTimer();
    target->setIsHuntedByGuppyCruncher(true);
    hunting_ = true;
    // The slide's callback is lost with the action stopped below, so the flag is restored by hand;
    // hunting_ now keeps moveTo out.
    freeMove_ = true;
    stopActionByTag(kMoveTag);
    needFood_ = false;
    const bool hungry = status_ == FishStatusHungry;
    status_ = FishStatusNormal;
    fishState_ = FishStatusNormal;
    // An early meal leaves credit: a jump at 12 restarts the count at -8, so food is needed again
    // after 17 ticks, while a jump at 22 restarts it at 0. This happens at take-off, so a miss
    // keeps it too.
    hungerCounter_ = hungerCounter_ - 20 < 0 ? hungerCounter_ - 20 : 0;

    Action* eat = getEatingAction();
    eat->setTag(hungry ? kHungryEatingTag : kNormalEatingTag);
    stopActionByTag(kSwimmingTag);
    runAction(eat);

    const Vec2 from = getPosition();
    const float up = from.distance(p);
    const Vec2 floor(p.x, 50);
    const float down = p.distance(floor);
    // Rise at 420 points a second, slowing toward the guppy, then fall at 320, speeding up toward
    // the floor. A guppy 210 points away at height 210 gives 0.5 s up and, over 160 points, 0.5 s
    // down. hunting_ lasts until the landing.
    runAction(Sequence::create(EaseOut::create(MoveTo::create(up / 420.0f, p), 2.0f),
                               CallFunc::create([this] { catchTarget(); }),
                               EaseIn::create(MoveTo::create(down / 320.0f, floor), 2.0f),
                               CallFunc::create([this] { hunting_ = false; })));
    changeFishNameLabelTextColorToNormalState();
}

void GuppyCruncherFish::catchTarget() {
    setState(FishStatusNormal);
    setHungryMarkVisible(false);
    GubiFish* target = target_.get();
    // The guppy may have died or left its parent during the rise, so it is checked again before it
    // counts as a meal.
    if (target && target->getParent() && !target->getIsFishDeadAndCanRemove() &&
        target->getFishStatus() != FishStatusDead) {
        // The delegate is called before target_ is reset, so the tank can still ask for the caught
        // guppy inside the call.
        if (delegate_)
            delegate_->guppyCruncherFishDidHuntSmallGubiFish(this);
        target_.reset();
        Audio::getInstace()->playMiddleEatSound();
        lastFedDate_ = LumoCommonTool::getCurrentTime();
        increaseNumOfBeFedAtLastDayAndTheFishMoodIfNeed();
        if (musicDue_)
            startPlayMidMusic();
        if (isStoreFish() && isFishHasSpecialPropertyOfInvisible())
            showForAMeal("GuppyCruncherFishEnableInvisibleSpecialPropertyScheduleTimerKey");
    } else {
        target_.reset();
    }
    scheduleMonitorTimer();
}

void GuppyCruncherFish::startPlayMidMusic() {
    startTuneCount();
    scheduleOnce(
        [this](float) {
            // Checked when the timer fires, because the delegate may have been cleared during the
            // half second.
            if (delegate_)
                delegate_->guppyCruncherFishThatHasMusicGeniusStartPlayMidMusic(this);
        },
        0.5f, "guppyCruncherFishThatHasMusicGeniusStartPlayMidMusicScheduleKey");
}

// ---- Animations and death.

void GuppyCruncherFish::setState(FishStatus status) {
    status_ = status;
    fishState_ = status;
    switch (status) {
    case FishStatusNormal:
        startNormalSwimmingAnimate();
        changeFishNameLabelTextColorToNormalState();
        break;
    case FishStatusHungry:
        startHungrySwimmingAnimate();
        changeFishNameLabelTextColorToHungryState();
        break;
    default:
        stopNormalSwImmingAnimate();
        Audio::getInstace()->playFishDieSound();
        startDieAnimate();
        break;
    }
}

void GuppyCruncherFish::startNormalSwimmingAnimate() {
    restartSwimLoop(kSwimmingTag, kNormalSwim, 0.03f);
}

void GuppyCruncherFish::stopNormalSwImmingAnimate() {
    stopActionByTag(kSwimmingTag);
}

void GuppyCruncherFish::startHungrySwimmingAnimate() {
    restartSwimLoop(kSwimmingTag, kHungrySwim, 0.03f);
}

void GuppyCruncherFish::startDieAnimate() {
    // Frees the guppy for other crunchers if this fish dies in mid-jump.
    if (GubiFish* target = target_.get())
        target->setIsHuntedByGuppyCruncher(false);
    target_.reset();
    // This removes a jump together with its callbacks, so catchTarget no longer runs and hunting_
    // has to be cleared below. It must come before the death action starts, or it would stop that
    // too.
    stopAllActions();
    unscheduleMonitorTimer();
    hunting_ = false;
    Action* die =
        Sequence::create(Animate::create(foundation::animationForPlay(kDie, 0.035f)), FadeOut::create(1.0f),
                         CallFunc::create([this] { deadRemovable_ = true; }));
    die->setTag(kDeathTag);
    runAction(die);
}

// Sets the status directly rather than through setState, so this death makes no sound.
void GuppyCruncherFish::setDeadAndDropAnimated() {
    unscheduleMonitorTimer();
    status_ = FishStatusDead;
    fishState_ = FishStatusDead;
    startDieAnimate();
}

ActionInterval* GuppyCruncherFish::getReviveAnimate() {
    return makeAnimate(getReviveAnimateKey(), 0.03f, true);
}

void GuppyCruncherFish::revive() {
    stopAllActions();
    // Undoes the fade-out of the death action, which may have left the sprite transparent.
    setOpacity(255);
    deadRemovable_ = false;
    // Holds moveTo back until the revive clip ends and its callback sets the flag again.
    freeMove_ = false;
    hunting_ = false;
    chasing_ = false;
    // Already past the step at 9, which is why the mark is checked at the end of this method. In
    // the play modes the fish turns hungry after 9 more ticks and dies after 15.
    hungerCounter_ = 11;
    status_ = FishStatusNormal;
    fishState_ = FishStatusNormal;
    beetleCounter_ = 0;
    Action* back = Sequence::create(getReviveAnimate(), CallFunc::create([this] {
                                        freeMove_ = true;
                                        setState(FishStatusNormal);
                                        scheduleMonitorTimer();
                                    }));
    back->setTag(kReviveTag);
    runAction(back);
    checkIfNeedShowHungryMarkNow();
}
