// The special fish: creation, the one-second tick, moves and turns, meals, the fist, death and revival.

#include "game/creatures/fish/BaseSpecialFish.h"

#include "game/creatures/delegates/BaseSpecialFishDelegate.h"
#include "game/creatures/fish/GubiFish.h"
#include "game/creatures/items/BaseFoodSprite.h"
#include "game/creatures/items/Coin.h"
#include "game/foundation/Audio.h"
#include "game/foundation/LumoCommonTool.h"
#include "game/foundation/NameConstants.h"

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/platform/Device.h"
#include "engine/platform/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/SpriteFrameCache.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

Random& chance() {
    return Random::instance();
}

// This range test holds only while the fish prey types stay consecutive in the enum; a type
// inserted between the two ends is treated as fish prey.
bool isPreyFish(VTFishNeedFoodType type) {
    return type >= VTFishNeedFoodTypeGuppies && type <= VTFishNeedFoodTypeUltravores;
}

bool isExotic(VTFishNeedFoodType type) {
    return type >= VTFishNeedFoodTypeIceCream && type <= VTFishNeedFoodTypePizza;
}

// Still there to be bitten: not freed, not left the tank, not finished or eaten by another means.
bool preyStillThere(Node* prey, VTFishNeedFoodType type) {
    // The bite comes several frames after the prey was claimed, so the prey may have left the
    // scene by then; without a parent it counts as gone.
    if (!prey || !prey->getParent())
        return false;
    if (isPreyFish(type)) {
        if (auto* guppy = dynamic_cast<GubiFish*>(prey))
            return !guppy->getIsFishDeadAndCanRemove();
        if (auto* special = dynamic_cast<BaseSpecialFish*>(prey))
            return !special->getIsFishDeadAndCanRemove();
        // Prey of any other class has no removal flag known here, so having a parent is enough.
        return true;
    }
    if (auto* coin = dynamic_cast<Coin*>(prey))
        return !coin->getIsCanRemove() && !coin->getIsCollected();
    if (auto* food = dynamic_cast<BaseFoodSprite*>(prey))
        return !food->isCanRemove;
    return true;
}

} // namespace

// ---- Creation.

bool BaseSpecialFish::initWithSetup(const SpecialFishSetup& s) {
    if (!BaseSprite::init())
        return false;
    baseFishDidInit();
    category_ = s.category;
    // Besides the mood shown, this sets the mood that the days unfed are counted down from, so it
    // has to precede checkSystemTimeAndFishMood() at the end.
    setFishMood(s.mood);
    name_ = s.name;
    lastFedDate_ = s.lastFedDate;
    feedingsToday_ = s.feedingsToday;
    inTank_ = s.ready;
    direction_ = s.direction;
    actionState_ = kActionSwimming;
    setFishStatus(s.status);
    seconds_ = s.seconds;
    stateTimer_ = s.stateTimer;
    needFood_ = s.needFood;
    // moveTo() refuses every goal while this is false, so a new fish starts as arrived and can
    // take its first one.
    arrived_ = true;
    musicCounter_ = s.musicCounter;

    const int dead = getFishDeadTimePoint();
    // A saved counter at or past the dead point overrides the saved status. A store fish comes
    // back hungry or normal, while any other fish comes back dead.
    if (stateTimer_ <= dead) {
        if (isStoreFish())
            setFishStatus(getVTFishAlwaysShowWhenHungry() ? FishStatusHungry : FishStatusNormal);
        else
            setFishStatus(FishStatusDead);
    }
    // Fed since it last starved: set while the counter is above the starving point.
    fedSinceStarving_ = float(stateTimer_) > 1.5f * float(dead);

    // A kind without a first frame gets only its position here: no flip, no animation and no tick.
    const std::string first = getSpriteFrameName();
    if (!first.empty()) {
        SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrameByName(first);
        if (frame)
            setSpriteFrame(frame);
        setPosition(s.position);
        bool flip = direction_ == DirectionRight;
        if (isFishHasSpecialPropertyOfForwardlyChallenged())
            flip = !flip;
        setFlippedX(flip);
        // A fish restored as dead goes straight to the short, silent sinking and gets no tick, so
        // it neither earns nor starves.
        if (fishState_ == FishStatusDead) {
            startDeadAnimation(true);
        } else {
            startSwimmingAnimation();
            scheduleMonitorSpecialFishStateAndDropMoneyTimer();
        }
        if (getFishGeneralType() == FishGeneralTypeUltravore && fishState_ == FishStatusHungry)
            setHue(kHungryUltravoreHue);
    } else {
        setPosition(s.position);
    }

    // Only fish that are not from the store get a diet by kind here. For a store fish this step
    // settles the mood instead, from the last-fed date and mood copied above.
    if (isStoreFish()) {
        checkSystemTimeAndFishMood();
    } else {
        switch (getFishGeneralType()) {
        case FishGeneralTypeCarnivore:
            needFoodTypes_ = {VTFishNeedFoodTypeGuppies};
            break;
        case FishGeneralTypeUltravore:
            needFoodTypes_ = {VTFishNeedFoodTypeCarnivores};
            break;
        case FishGeneralTypeBeetleMuncher:
            needFoodTypes_ = {VTFishNeedFoodTypeBeetles};
            break;
        default:
            break;
        }
    }
    return true;
}

// Starts a bought fish 20 points above the lower edge of the top menu, facing a random way. It is
// not ready, so inTank_ begins false and moveTo() gives it no random rests yet.
SpecialFishSetup BaseSpecialFish::boughtSetup() {
    const Size visible = Device::instance().getVisibleSize();
    SpecialFishSetup setup;
    setup.position = Vec2(LumoCommonTool::getRandomX(100), visible.height - TOP_MENU_HEIGHT + 20);
    setup.direction = Direction(chance().next() & 1);
    setup.ready = false;
    return setup;
}

void BaseSpecialFish::dropInFromTopMenu() {
    const Vec2 p = getPosition();
    fishDropFromTopMenuAnimation(Vec2(p.x, p.y - getDropDownFromTopMenuItemOffset()));
}

void BaseSpecialFish::onEnter() {
    // The base hook makes the name label, so it has to run before the label is coloured below.
    BaseFish::onEnter();
    if (!isStoreFish())
        return;
    if (fishState_ == FishStatusHungry)
        changeFishNameLabelTextColorToHungryState();
    else
        changeFishNameLabelTextColorToNormalState();
    if (isFishHasSpecialPropertyOfInvisible())
        enableInvisibleSpecialPropertyAnimated();
    adjustSpecialFishDHDLDSValue();
}

void BaseSpecialFish::onExit() {
    // A fish removed before its bite would leave the prey claimed, and other hunters refuse
    // claimed prey. Releasing it here lets them eat it.
    freeUnbittenPrey();
    BaseFish::onExit();
}

void BaseSpecialFish::setColoredCarnivoreFishType(int type) {
    coloredType_ = type;
    adjustSpecialFishDHDLDSValue();
}

void BaseSpecialFish::refreshFrame() {
    const std::string name = getSpriteFrameName();
    if (SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrameByName(name))
        setSpriteFrame(frame);
}

// ---- Animations.

void BaseSpecialFish::startSwimmingAnimation() {
    if (fishState_ == FishStatusDead)
        return;
    const std::string key = getSwimmingAnimateKey();
    if (key.empty())
        return;
    // The old loop must go first, or two loops would set frames on the same sprite at once.
    stopActionByTag(kSwimmingTag);
    Action* swim;
    // The random frame time gives fish of one kind different paces: 0.05 to 0.08 s a frame for
    // this kind, 0.03 to 0.07 s for the rest.
    if (getFishGeneralType() == FishGeneralTypeBilaterusHeadCircle)
        swim = getRepetForeverAnimate(kSwimmingTag, key, 0.05f + 0.01f * float(chance().next() % 4), false);
    else
        swim = getRepetForeverAnimate(kSwimmingTag, key, 0.03f + 0.01f * float(chance().next() % 5), true);
    if (swim)
        runAction(swim);
}

void BaseSpecialFish::stopSwimmingAnimation() {
    stopActionByTag(kSwimmingTag);
}

ActionInterval* BaseSpecialFish::getTurnLeftAnimate() {
    // Both turns share one animation. The left turn is the right turn played backward, at a random
    // 0.03 to 0.047 s a frame.
    return makeAnimate(getTurnAroundAnimateKey(), 0.03f + 0.001f * float(chance().next() % 18), true);
}

ActionInterval* BaseSpecialFish::getTurnRightAnimate() {
    return makeAnimate(getTurnAroundAnimateKey(), 0.03f + 0.001f * float(chance().next() % 18), false);
}

ActionInterval* BaseSpecialFish::getReviveAnimate() {
    return makeAnimate(getReviveAnimateKey(), 0.035f, true);
}

// ---- The tick.

void BaseSpecialFish::scheduleMonitorSpecialFishStateAndDropMoneyTimer() {
    schedule([this](float) { monitorSpecialFishStateAndDropMoney(); }, 1.0f, kRepeatForever, 1.0f, kTickKey);
}

void BaseSpecialFish::stopMonitorSpecialFishStateAndDropMoneyTimer() {
    unschedule(kTickKey);
}

bool BaseSpecialFish::isTickRunning() const {
    return isScheduled(kTickKey);
}

int BaseSpecialFish::getNeedFoodTimePoint() {
    // The counter runs down, so the fish begins to need food when 42% of the duration is left.
    // Adding 0.5 rounds to the nearest second: a duration of 45 gives 18.9 + 0.5 = 19.4, cut to
    // 19.
    return int(float(getChangeFishStateDuration()) * 0.42f + 0.5f);
}

void BaseSpecialFish::monitorSpecialFishStateAndDropMoney() {
    // A paused tick returns before any counter changes, so earnings and hunger stand still
    // together.
    if (tickPaused_)
        return;
    const Vec2 p = getPosition();
    if (isStoreFish()) {
        // This fish gives fish food every 15 seconds in place of shells, so its seconds never pass
        // through the shell clock.
        if (preName_ == VTPreNameCookie) {
            ++seconds_;
            if (seconds_ % 15 == 0 && delegate_)
                delegate_->cookieFishCanDropFishFood(this);
        } else if (countShellSecond(seconds_) && delegate_) {
            delegate_->specailFishDidDropShell(p, getDropShellType());
        }
    } else if (!sandboxShown_) {
        // The count is tested before it is raised, and 0 is excluded because 0 modulo anything is
        // 0 and would pay on the first tick. With a duration of 15, a count starting at 0 pays on
        // the 16th tick and then every 15 ticks. The duration must not be 0.
        if (seconds_ % getDropCoinDuration() == 0 && seconds_ != 0 && delegate_)
            delegate_->specialFishDropCoin(Vec2(p.x, p.y - getContentSize().height / 2), getDropCoinType());
        ++seconds_;
    }

    // The counter is read before it drops, and the thresholds below are matched by equality, so
    // each fires once on the way down. A counter set straight below a threshold skips that event.
    const long r = stateTimer_;
    const int dead = getFishDeadTimePoint();
    if (r > dead) {
        if (r == getNeedFoodTimePoint())
            setFishNeedFoodState();
        else if (r == 0 && (!isStoreFish() || getVTFishAlwaysShowWhenHungry()))
            changeFishToHungryState();
    } else {
        // Hunger never kills a store fish; its counter just runs on below the dead point. For
        // other fish the status test keeps the death animation from starting twice.
        if (!isStoreFish() && fishState_ != FishStatusDead) {
            setFishStatus(FishStatusDead);
            startDeadAnimation(false);
        }
        // The dead point lies below 0, so this limit is further down still: a dead point of -40
        // would give -60. A store fish can thus be past the dead point and still count as fed for
        // the pet's fist.
        if (float(r) <= 1.5f * float(dead))
            fedSinceStarving_ = false;
    }
    --stateTimer_;
    if (isStoreFish())
        checkSystemTimeAndFishMood();
    updateHasPassTimeForPlayMidSoundEverySecond();
}

void BaseSpecialFish::changeFishToHungryState() {
    if (actionState_ == kActionEating || fishState_ == FishStatusDead)
        return;
    setFishStatus(FishStatusHungry);
    needFood_ = true;
    changeFishNameLabelTextColorToHungryState();
    // Restarting the loop asks for the animation key again under the new status. A turning fish is
    // left alone, because the end of its turn restarts the loop anyway.
    if (actionState_ == kActionSwimming)
        startSwimmingAnimation();
    if (getFishGeneralType() == FishGeneralTypeUltravore)
        setHue(kHungryUltravoreHue);
    adjustSpecialFishDHDLDSValue();
}

void BaseSpecialFish::resetRemainTimeForMonitorFishStateForVirtualTank() {
    if (stateTimer_ < 0)
        stateTimer_ = 0;
}

// ---- Moving.

void BaseSpecialFish::runMove(ActionInterval* move) {
    // Stopping the old move also drops its closing callback, so a replaced move can't report
    // arrival for the new one. Callers clear arrived_ themselves where goals must be held off.
    stopActionByTag(kMoveActionTag);
    Action* run = Sequence::create(move, CallFunc::create([this] { arrived_ = true; }));
    run->setTag(kMoveActionTag);
    runAction(run);
}

void BaseSpecialFish::moveTo(Vec2 point) {
    if (fishState_ == FishStatusDead || !arrived_)
        return;
    // When nothing urgent is going on, half of the goals are dropped for a rest of 0.55 to 3.55 s.
    // arrived_ stays false meanwhile, so later goals are refused until the timer ends the rest.
    if (!chasing_ && !rhubarbDriven_ && maySlowDown_ && !fistCooldown_ && (chance().next() & 1) &&
        !isScheduled(kSlowDownKey) && inTank_ && mayDelay_) {
        arrived_ = false;
        const float rest = 0.55f + 3.0f * float(chance().nextDouble());
        scheduleOnce([this](float) { arrived_ = true; }, rest, kSlowDownKey);
        return;
    }

    arrived_ = false;
    const Vec2 position = getPosition();
    const float d = position.distance(point);
    const int s = getMoveFreedomSpeed();
    float speed;
    // Near goals are swum more slowly. At a speed of 80, a goal 25 points away is swum at 16
    // points a second in about 1.6 s, one 100 points away at 40 in 2.5 s, and one beyond 170 at 80
    // to 139.
    if (d <= 30)
        speed = float(s / 5);
    else if (d <= 50)
        speed = float(s / 4);
    else if (d <= 80)
        speed = float(s / 3);
    else if (d <= 130)
        speed = float(s / 2);
    else if (d <= 170)
        speed = float(s) * 0.65f;
    else
        speed = float(s + int(chance().next() % 60));

    // Turning comes first: a fish that is turning or eating gives the move up.
    const bool reversed = isFishHasSpecialPropertyOfForwardlyChallenged();
    // A goal within 1 point sideways causes no turn, so swimming straight up or down doesn't flip
    // the fish. For a reversed fish the sides swap: at x 100 with a goal at x 60 it turns to face
    // right and backs toward the goal.
    const bool pointRight = reversed ? point.x <= position.x - 1.0f : point.x >= position.x + 1.0f;
    const bool pointLeft = reversed ? point.x >= position.x + 1.0f : point.x <= position.x - 1.0f;
    const bool turnRight = direction_ == DirectionLeft && pointRight;
    const bool turnLeft = direction_ == DirectionRight && pointLeft;
    if ((turnRight || turnLeft) && (actionState_ == kActionTurning || actionState_ == kActionEating)) {
        // arrived_ was cleared above and no move will run to set it again, so without this the
        // fish would refuse every later goal.
        arrived_ = true;
        return;
    }

    // In a chase the fish is put on the point at once, as the steering already sends small steps.
    // Otherwise the distance sets the time, with a guard for a speed that integer division brought
    // down to 0.
    if (chasing_)
        runMove(MoveTo::create(0.0f, point));
    else
        runMove(EaseInOut::create(MoveTo::create(speed > 0 ? d / speed : 0.0f, point), 1.5f));

    if (!turnRight && !turnLeft)
        return;
    // The sprite is flipped while facing right, a Forwardly Challenged fish too: it swims backwards.
    actionState_ = kActionTurning;
    stopSwimmingAnimation();
    auto done = CallFunc::create([this] {
        actionState_ = kActionSwimming;
        startSwimmingAnimation();
    });
    std::vector<FiniteTimeAction*> steps;
    // The turn frames are always shown unflipped: a right turn plays them and then flips, a left
    // turn unflips and then plays them backward. Swapping the order would show the turn mirrored.
    // A kind without turn frames just flips.
    if (turnRight) {
        direction_ = DirectionRight;
        if (!getTurnAroundAnimateKey().empty())
            steps.push_back(getTurnRightAnimate());
        steps.push_back(FlipX::create(true));
    } else {
        direction_ = DirectionLeft;
        steps.push_back(FlipX::create(false));
        if (!getTurnAroundAnimateKey().empty())
            steps.push_back(getTurnLeftAnimate());
    }
    steps.push_back(done);
    Action* turn = Sequence::create(steps);
    // The turn has its own tag and runs beside the move, so neither waits for the other.
    turn->setTag(turnRight ? kTurnRightTag : kTurnLeftTag);
    runAction(turn);
}

// Returns true once the caller may take over the fish. The first call only starts a timer of 0 to
// 0.5 s and returns false, so the caller has to ask again until freeMoveEnded_ is set. This method
// never clears that flag.
bool BaseSpecialFish::stopCurrentMoveFreedomAction() {
    if (chasing_)
        return true;
    if (!freeMoveEnded_) {
        if (!isScheduled("SPReadyToStopCurrentMoveFreedomActionTimerKey"))
            scheduleOnce([this](float) { freeMoveEnded_ = true; }, 0.1f * float(chance().next() % 6),
                         "SPReadyToStopCurrentMoveFreedomActionTimerKey");
        return false;
    }
    if (fishState_ == FishStatusDead || actionState_ == kActionReviving)
        return false;
    stopActionByTag(kMoveActionTag);
    // A rest timer left running would set arrived_ in the middle of a later move.
    unschedule(kSlowDownKey);
    arrived_ = true;
    return true;
}

// ---- Eating.

bool BaseSpecialFish::isMouthOnTheLeft() const {
    const bool reversed = isFishHasSpecialPropertyOfForwardlyChallenged();
    return (direction_ == DirectionLeft) != reversed;
}

Rect BaseSpecialFish::getMouthRect() {
    const Rect b = getBoundingBox();
    const Vec2 p = getPosition();
    const float w = b.size.width, h = b.size.height;
    const bool left = isMouthOnTheLeft();
    const FishGeneralType kind = getFishGeneralType();
    // These two hunters have a mouth box that grows with their height. The other kinds get a fixed
    // one 35 points high, from 15 below the middle of the body to 20 above it.
    if (kind == FishGeneralTypeCarnivore || kind == FishGeneralTypeUltravore) {
        if (left)
            return Rect(b.getMinX() + 10, p.y - 20, w / 2 - 6, h / 2);
        return Rect(p.x - 10, p.y - 20, w / 2 - 10, h / 2);
    }
    if (left)
        return Rect(b.getMinX() + 10, b.getMidY() - 15, w / 2 - 6, 35);
    return Rect(p.x - 10, b.getMidY() - 15, w / 2 - 10, 35);
}

bool BaseSpecialFish::checkEatFoodRegionAndEatIfCan(Node* target, VTFishNeedFoodType type) {
    if (!needFood_ || !target || fishState_ == FishStatusDead)
        return false;
    // These states end in callbacks that set the action state back to swimming; a meal started now
    // would be cut short by them.
    if (actionState_ == kActionReviving || actionState_ == kActionTurning || actionState_ == kActionEating)
        return false;

    auto* food = dynamic_cast<BaseFoodSprite*>(target);
    auto* fish = isPreyFish(type) ? dynamic_cast<BaseFish*>(target) : nullptr;
    auto* coin = type == VTFishNeedFoodTypeBeetles ? dynamic_cast<Coin*>(target) : nullptr;
    if (isExotic(type) && (!food || food->isCanRemove || food->isExploding))
        return false;
    // A fish already taken belongs to another hunter's meal, so it is refused here.
    if (isPreyFish(type) && (!fish || fish->getIsTaken()))
        return false;
    if (type == VTFishNeedFoodTypeBeetles && (!coin || coin->getIsEatenByFish() || coin->getIsCanRemove()))
        return false;

    Rect box = target->getBoundingBox();
    Vec2 q = target->getPosition();
    if (type == VTFishNeedFoodTypeGuppies && fish) {
        // A guppy's position and box belong to its inner fish sprite, not to the node passed in.
        if (Sprite* body = fish->getFishSprite()) {
            box = body->getBoundingBox();
            q = body->getPosition();
        }
    }
    const Vec2 p = getPosition();
    const Rect mouth = getMouthRect();
    // Four kinds of contact count: the mouth box meets the prey, either body covers the other's
    // position, or the two positions are within 30 points.
    if (!mouth.intersectsRect(box) && !box.containsPoint(p) && !getBoundingBox().containsPoint(q) &&
        p.distance(q) > 30)
        return false;

    // Nothing is changed until every check has passed, so a refused bite leaves the tick running
    // undisturbed. It is scheduled again at the end of this method.
    stopMonitorSpecialFishStateAndDropMoneyTimer();
    // The claim keeps other eaters off until the bite, and freeUnbittenPrey() undoes it if the
    // bite never comes. Stars are eaten without being marked.
    if (fish)
        fish->setIsTaken(true);
    else if (coin)
        coin->setIsEatenByFish(true);
    else if (food && type != VTFishNeedFoodTypeStars)
        food->isExploding = true;
    needFood_ = false;
    setHungryMarkVisible(false);
    // Time left is carried over, but a starvation debt is dropped. With a duration of 100, a
    // counter of 30 becomes 130 and one of -20 becomes 100.
    stateTimer_ = std::max(stateTimer_, 0L) + getChangeFishStateDuration();
    fedSinceStarving_ = true;
    lastFedDate_ = LumoCommonTool::getCurrentTime();
    increaseNumOfBeFedAtLastDayAndTheFishMoodIfNeed();
    if (musicDue_)
        startPlayMidMusic();
    startEatingAnimation(target, type);
    target->stopAllActions();
    // Stopping the actions on the guppy's node is not enough to hold it for the bite, so the guppy
    // is paused as well.
    if (auto* guppy = dynamic_cast<GubiFish*>(target))
        guppy->myPause();
    if (isFishHasSpecialPropertyOfInvisible())
        showForAMeal("SFEnableInvisibleSpecialPropertyScheduleTimerKey");
    scheduleMonitorSpecialFishStateAndDropMoneyTimer();
    return true;
}

void BaseSpecialFish::startEatingAnimation(Node* target, VTFishNeedFoodType type) {
    const std::string open = getOpenMouthBeforeEatAnimateKey();
    if (open.empty())
        return;
    actionState_ = kActionEating;
    stopSwimmingAnimation();
    stopActionByTag(kMoveActionTag);

    // A short lunge ahead.
    const Vec2 position = getPosition();
    const Vec2 goal = getTheSameDirectionRandomPosition(direction_, position);
    const float d = position.distance(goal);
    const int s = getMoveFreedomSpeed();
    int speed = (d < 100 ? s / 3 : d < 220 ? s / 2 : s) + int(chance().next() % 20);
    // Holds off the steering's goals until the lunge is over.
    arrived_ = false;
    runMove(EaseInOut::create(MoveTo::create(speed > 0 ? d / float(speed) : 0.0f, goal), 1.5f));

    prey_ = target;
    preyType_ = type;
    const bool voracious = isStoreFish() && isFishHasSpecialPropertyOfVoracious();
    const std::string roar = getRoarSpriteFrame();
    const std::string close = getCloseMouthAfterEatAnimateKey();
    std::vector<FiniteTimeAction*> steps;
    steps.push_back(makeAnimate(open, 0.03f, false));
    // The bite waits for the mouth to open. prey_ is cleared before anything else, so a later
    // death or exit can't release prey that has been eaten. If the prey is gone, only this step is
    // skipped and the meal still ends normally.
    steps.push_back(CallFunc::create([this, voracious, roar] {
        Node* prey = prey_.get();
        const VTFishNeedFoodType type = preyType_;
        prey_.reset();
        if (!preyStillThere(prey, type))
            return;
        prey->setVisible(false);
        prey->stopAllActions();
        if (voracious) {
            if (SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrameByName(roar))
                setSpriteFrame(frame);
            Audio::getInstace()->playRoarSound();
        }
        changeFishNameLabelTextColorToBitState();
        if (type == VTFishNeedFoodTypeFlakes || isExotic(type))
            Audio::getInstace()->playEatFood();
        else
            Audio::getInstace()->playMiddleEatSound();
        if (delegate_)
            delegate_->specialFishDidEatTargetFood(type, prey);
    }));
    // Keeps the roar frame on show for a second before the mouth closes.
    steps.push_back(DelayTime::create(voracious ? 1.0f : 0.0f));
    if (!close.empty())
        steps.push_back(makeAnimate(close, 0.03f, false));
    steps.push_back(CallFunc::create([this] { endMeal(); }));
    Action* meal = Sequence::create(steps);
    meal->setTag(kMouthTag);
    runAction(meal);
}

void BaseSpecialFish::endMeal() {
    setFishStatus(FishStatusNormal);
    changeToNormalDSDLSHValueIfNeed();
    actionState_ = kActionSwimming;
    startSwimmingAnimation();
    adjustSpecialFishDHDLDSValue();
    // The text can come after a meal that leaves the day's count at a multiple of 4, such as the
    // 4th or 8th, and then only half the time.
    if (preName_ == VTPreNameJohnnyV && feedingsToday_ % 4 == 0 && (chance().next() & 1) && delegate_)
        delegate_->specialFishThatHasJohnnyVPreNameReleaseNotEatPizzaText(this);
}

// Undoes the claim made by checkEatFoodRegionAndEatIfCan() when a meal is broken off. With no prey
// pending it does nothing, so death, revival and exit can all call it freely.
void BaseSpecialFish::freeUnbittenPrey() {
    Node* prey = prey_.get();
    const VTFishNeedFoodType type = preyType_;
    prey_.reset();
    if (!prey)
        return;
    if (auto* fish = dynamic_cast<BaseFish*>(prey)) {
        fish->setIsTaken(false);
        if (auto* guppy = dynamic_cast<GubiFish*>(prey))
            guppy->myResume();
    } else if (auto* coin = dynamic_cast<Coin*>(prey)) {
        coin->setIsEatenByFish(false);
    } else if (auto* food = dynamic_cast<BaseFoodSprite*>(prey)) {
        // Stars were never marked by the meal, so a mark found on one is not this fish's to clear.
        if (type != VTFishNeedFoodTypeStars)
            food->isExploding = false;
    }
}

void BaseSpecialFish::startPlayMidMusic() {
    // Clears the due flag at once rather than when the tune plays, so another meal within the half
    // second doesn't start it again.
    startTuneCount();
    scheduleOnce(
        [this](float) {
            if (delegate_)
                delegate_->specialFishThatHasMusicGeniusStartPlayMidMusic(this);
        },
        0.5f, "SpecialFishdelayToPlayMidMusicSchedule");
}

// ---- The fist.

void BaseSpecialFish::hitByPetWalterFist() {
    if (isStoreFish()) {
        // A store fish pays only if it has eaten since it last starved, and not again during the
        // 0.35 s cooldown.
        if (!fedSinceStarving_ || fistCooldown_)
            return;
        if (preName_ == VTPreNameCookie) {
            // Restarts the 15 second food clock, so the next regular food is a full round away. A
            // shell struck loose below leaves the shell clock as it was.
            seconds_ = 0;
            if (delegate_)
                delegate_->cookieFishCanDropFishFood(this);
        } else {
            unschedule(kSlowDownKey);
            arrived_ = true;
            if (delegate_)
                delegate_->specailFishDidDropShell(getPosition(), getDropShellType());
        }
    } else {
        if (fistCooldown_ || fishState_ == FishStatusDead || sandboxShown_)
            return;
        // Ends a rest, so the fish takes the next goal at once. The cooldown set below also keeps
        // moveTo() from starting a new rest.
        unschedule(kSlowDownKey);
        arrived_ = true;
        seconds_ = 0;
        const Vec2 p = getPosition();
        if (delegate_)
            delegate_->specialFishDropCoin(Vec2(p.x, p.y - getContentSize().height / 2), getDropCoinType());
    }
    setFistCooldown(true);
    scheduleOnce([this](float) { setFistCooldown(false); }, 0.35f, "SPHitByPetWalterFistOnceByOnceTimeKey");
}

// ---- Pause.

void BaseSpecialFish::myPause() {
    pause();
}

void BaseSpecialFish::myResume() {
    resume();
}

// ---- Death and revival.

void BaseSpecialFish::setDeadAndDropAnimated() {
    stopMonitorSpecialFishStateAndDropMoneyTimer();
    setFishStatus(FishStatusDead);
    stopAllActions();
    startDeadAnimation(false);
}

void BaseSpecialFish::startDeadAnimation(bool restored) {
    // The actions stopped below include the pending bite, so the prey has to be released here or
    // it would stay claimed.
    freeUnbittenPrey();
    if (getFishGeneralType() == FishGeneralTypeUltravore)
        setHue(kHungryUltravoreHue);
    setHungryMarkVisible(false);
    if (!restored)
        Audio::getInstace()->playFishDieSound();
    stopAllActions();
    stopMonitorSpecialFishStateAndDropMoneyTimer();
    const Vec2 p = getPosition();
    auto removable = CallFunc::create([this] { deadRemovable_ = true; });
    std::vector<FiniteTimeAction*> steps;
    // A fresh death rises 40 points in half a second and then sinks to y 30 at 70 points a second:
    // from y 300 that is 310 points in about 4.4 s. A restored one only sinks, at 95 points a
    // second, taking about 2.8 s from the same height.
    if (!restored) {
        const std::string dead = getDeadAnimateKey();
        if (!dead.empty())
            steps.push_back(makeAnimate(dead, 0.03f, false));
        steps.push_back(EaseOut::create(MoveBy::create(40.0f / 80.0f, Vec2(0, 40)), 1.5f));
        steps.push_back(MoveTo::create(std::fabs(p.y + 40 - 30.0f) / 70.0f, Vec2(p.x, 30)));
    } else {
        steps.push_back(MoveTo::create(std::fabs(p.y - 30.0f) / 95.0f, Vec2(p.x, 30)));
    }
    steps.push_back(FadeOut::create(0.45f));
    // The fish may be removed only after the fade. Reviving it earlier stops this sequence, so the
    // flag is never set.
    steps.push_back(removable);
    runAction(Sequence::create(steps));
}

void BaseSpecialFish::revive() {
    freeUnbittenPrey();
    stopAllActions();
    // A rest timer still running would set arrived_ during the revival and let the steering move
    // the fish too early.
    unschedule(kSlowDownKey);
    deadRemovable_ = false;
    setOpacity(255);
    setFishStatus(FishStatusNormal);
    arrived_ = false;
    // A right turn sets direction_ at its start but flips the sprite at its end, so a death in
    // between leaves the two at odds. The flip is what the player sees, so the direction is taken
    // from it.
    direction_ = isFlippedX() ? DirectionRight : DirectionLeft;
    actionState_ = kActionReviving;
    std::vector<FiniteTimeAction*> steps;
    if (!getReviveAnimateKey().empty())
        steps.push_back(getReviveAnimate());
    steps.push_back(CallFunc::create([this] {
        arrived_ = true;
        seconds_ = 0;
        changeToNormalDSDLSHValueIfNeed();
        // The fish comes back needing food but not yet hungry: with a duration of 100 it has 42
        // seconds until the hungry state.
        stateTimer_ = getNeedFoodTimePoint();
        needFood_ = true;
        resume();
        // For one second the fish takes no random rest, so it swims off right after reviving.
        maySlowDown_ = false;
        scheduleOnce([this](float) { maySlowDown_ = true; }, 1.0f,
                     "SPresetCanSlownDownMovingAfterReviveTimeKey");
        actionState_ = kActionSwimming;
        startSwimmingAnimation();
        scheduleMonitorSpecialFishStateAndDropMoneyTimer();
        inTank_ = true;
    }));
    Action* back = Sequence::create(steps);
    back->setTag(kReviveTag);
    runAction(back);
    adjustSpecialFishDHDLDSValue();
    checkIfNeedShowHungryMarkNow();
}
