// The guppy: creation, the one-second tick, meals, growth and death. Its art names and colour looks are
// in GubiFishLooks.cpp, its moves, the steering hand-over and the pets' actions in GubiFishMoves.cpp.

#include "game/creatures/fish/GubiFish.h"

#include "game/creatures/delegates/GubiFishDelegate.h"
#include "game/creatures/fish/FishSettings.h"
#include "game/creatures/items/BaseFoodSprite.h"
#include "game/creatures/items/FoodKinds.h"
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

// Relies on the enum order: whatever lies from ice cream to pizza counts as food, so a new value
// placed between them becomes food here too.
bool isFoodNeed(VTFishNeedFoodType need) {
    return need == VTFishNeedFoodTypeFlakes ||
           (need >= VTFishNeedFoodTypeIceCream && need <= VTFishNeedFoodTypePizza);
}

} // namespace

// ---- Creation.

GubiFish* GubiFish::createWithSetup(const GubiFishSetup& setup) {
    return make<GubiFish>([&](GubiFish& fish) { return fish.initWithSetup(setup); });
}

GubiFish* GubiFish::createFromMenuItem(bool dropIn) {
    GubiFishSetup setup;
    const Size visible = Device::instance().getVisibleSize();
    setup.position = Vec2(LumoCommonTool::getRandomX(100), visible.height - TOP_MENU_HEIGHT + 20);
    setup.direction = Direction(chance().next() & 1);
    setup.inTank = !dropIn;
    GubiFish* fish = createWithSetup(setup);
    // Only a fish that drops in starts outside the tank (inTank false). The point handed to the
    // drop lies 80 below the start, which is 60 below the line at visible height minus
    // TOP_MENU_HEIGHT.
    if (fish && dropIn)
        fish->fishDropFromTopMenuAnimation(Vec2(setup.position.x, setup.position.y - 80));
    return fish;
}

GubiFish* GubiFish::createFromPetPrego(Vec2 point) {
    GubiFishSetup setup;
    setup.position = point;
    setup.inTank = false;
    GubiFish* fish = createWithSetup(setup);
    if (fish)
        fish->fishDropFromTopMenuAnimation(Vec2(point.x, point.y - 20));
    return fish;
}

GubiFish* GubiFish::createFromBreederFish(Vec2 point) {
    GubiFishSetup setup;
    setup.position = point;
    setup.inTank = false;
    GubiFish* fish = createWithSetup(setup);
    if (fish)
        fish->fishDropFromTopMenuAnimation(Vec2(point.x, point.y - 12));
    return fish;
}

GubiFish* GubiFish::createFromLocalConfig(Vec2 point, Direction direction, GubiFishType type,
                                          FishStatus status, int eaten, bool star, bool held, long seconds,
                                          long stateTimer, bool needFood, FoodType foodType,
                                          FishCategory category, FishMoodType mood,
                                          const std::string& lastFedDate, int feedingsToday,
                                          long musicCounter, int coloredType, VTPreNameFishType preName,
                                          bool sandboxShown) {
    GubiFishSetup setup;
    setup.position = point;
    setup.direction = direction;
    setup.inTank = true;
    setup.type = type;
    setup.status = status;
    setup.eaten = eaten;
    setup.star = star;
    setup.held = held;
    setup.seconds = seconds;
    setup.stateTimer = stateTimer;
    setup.needFood = needFood;
    setup.foodType = foodType;
    setup.category = category;
    setup.mood = mood;
    setup.lastFedDate = lastFedDate;
    setup.feedingsToday = feedingsToday;
    setup.musicCounter = musicCounter;
    setup.coloredType = coloredType;
    setup.preName = preName;
    setup.sandboxShown = sandboxShown;
    return createWithSetup(setup);
}

// All state is copied before the sprite is built, because the later steps read status, stage,
// direction, star and held to dress the sprite and to choose between dying and swimming. Returns
// false if the base init fails or a named frame yields no sprite.
bool GubiFish::initWithSetup(const GubiFishSetup& s) {
    if (!BaseSprite::init())
        return false;
    baseFishDidInit();

    direction_ = s.direction;
    inTank_ = s.inTank;
    stage_ = s.type;
    fishState_ = s.status;
    eaten_ = s.eaten;
    star_ = s.star;
    held_ = s.held;
    seconds_ = s.seconds;
    stateTimer_ = s.stateTimer;
    needFood_ = s.needFood;
    foodType_ = s.foodType;
    category_ = s.category;
    setFishMood(s.mood);
    lastFedDate_ = s.lastFedDate;
    feedingsToday_ = s.feedingsToday;
    musicCounter_ = s.musicCounter;
    coloredType_ = s.coloredType;
    preName_ = s.preName;
    sandboxShown_ = s.sandboxShown;
    actionState_ = kActionSwimming;
    arrived_ = true;
    maySlowDown_ = true;
    gumbo_ = false;
    rhubarbDriven_ = false;

    // A fish that starved while the tank was saved.
    if (stateTimer_ < -7) {
        // The limit matches the tick's: at -7 a tank fish is still alive, at -8 it is dead. A
        // store fish doesn't starve to death; it comes back hungry or normal, as the setting says.
        if (!isStoreFish())
            fishState_ = FishStatusDead;
        else
            fishState_ = getVTFishAlwaysShowWhenHungry() ? FishStatusHungry : FishStatusNormal;
    }
    // Fed since it last starved: set while the counter is above the starving point.
    fedSinceStarving_ = stateTimer_ > -12;

    std::string first = getSpriteFrameName();
    // An empty frame name still lets init succeed, leaving a fish without a sprite. That is why
    // the other methods test fishSprite_ before using it.
    if (!first.empty()) {
        fishSprite_ = SpriteWithHue::createWithSpriteFrameName(first);
        if (!fishSprite_)
            return false;
        addChild(fishSprite_);
        fishSprite_->setPosition(s.position);

        // A king keeps the plain hue, in line with updateFishType, which sets the hue to 0 on
        // crowning. A hungry fish also starts at hue 0.
        if (sandboxShown_ && stage_ != GubiFishTypeKing) {
            ColoredFishConfig storage;
            if (const ColoredFishConfig* look = lookConfig(storage))
                fishSprite_->setHue(fishState_ == FishStatusHungry ? 0.0f : look->hue);
        }
        // The ordinary art faces left, so it is mirrored for a fish heading right. A forwardly
        // challenged fish is left unmirrored here.
        if (direction_ == DirectionRight && !isFishHasSpecialPropertyOfForwardlyChallenged())
            fishSprite_->setFlippedX(true);
        if (fishState_ == FishStatusDead) {
            startDeadAnimation(true);
        } else {
            startSwimmingAnimation();
            scheduleMonitorGubiFisStateAndDropCoinTimer();
            if (star_) {
                enableStarFishStatus();
                // Must follow enableStarFishStatus, which sets full opacity and additive blending
                // and would otherwise wipe out the faded look of a hungry star.
                if (fishState_ == FishStatusHungry) {
                    fishSprite_->setBlendMode(BlendMode::Normal);
                    fishSprite_->setOpacity(90);
                }
            }
            // The tick stays scheduled for a held fish, but monitorFishStateAndDropCoin returns at
            // once while held_ is set, so hunger and drops stand still.
            if (held_) {
                myPause();
                fishSprite_->setVisible(false);
                setVisible(false);
            }
        }
        adjustGubiFishDHDLDSValue();
    }

    if (isStoreFish())
        checkSystemTimeAndFishMood();
    else
        needFoodTypes_ = {VTFishNeedFoodTypeFlakes};
    return true;
}

void GubiFish::onEnter() {
    BaseFish::onEnter();
    if (fishState_ == FishStatusHungry)
        changeFishNameLabelTextColorToHungryState();
    else
        changeFishNameLabelTextColorToNormalState();
    if (isFishHasSpecialPropertyOfInvisible())
        enableInvisibleSpecialPropertyAnimated();
}

// ---- Animations.

void GubiFish::startSwimmingAnimation() {
    std::string key = getSwimmingAnimateKey();
    // A swim already running under the tag is left alone, so switching to other art needs
    // stopSwimmingAnimation first, as changeFishToHungryState and endMeal do.
    if (key.empty() || !fishSprite_ || fishSprite_->getActionByTag(kSwimmingTag))
        return;
    Action* swim;
    // The interval is drawn anew at each start, 0.10 to 0.17 for ball fish and 0.03 to 0.07 for
    // the rest, which keeps fish from moving in step.
    if (getFishGeneralType() == FishGeneralTypeBallFish)
        swim = fishSprite_->getRepetForeverAnimate(kSwimmingTag, key,
                                                   0.1f + 0.01f * float(chance().next() & 7), false);
    else
        swim = fishSprite_->getRepetForeverAnimate(kSwimmingTag, key,
                                                   0.03f + 0.01f * float(chance().next() % 5), true);
    if (swim)
        fishSprite_->runAction(swim);
}

void GubiFish::stopSwimmingAnimation() {
    if (fishSprite_)
        fishSprite_->stopActionByTag(kSwimmingTag);
}

// ---- The tick.

void GubiFish::scheduleMonitorGubiFisStateAndDropCoinTimer() {
    schedule([this](float) { monitorFishStateAndDropCoin(); }, 1.0f, kRepeatForever, 1.0f, kTickKey);
}

void GubiFish::stopMonitorGubiFisStateAndDropCoinTimer() {
    unschedule(kTickKey);
}

bool GubiFish::isTickRunning() const {
    return isScheduled(kTickKey);
}

// One step per second: births or drops first, then hunger, then the countdown. The need-food point
// and zero are matched by equality, so they depend on stateTimer_ falling by exactly one per tick.
// While paused or held, nothing advances.
void GubiFish::monitorFishStateAndDropCoin() {
    if (tickPaused_ || held_)
        return;
    const FishGeneralType kind = getFishGeneralType();
    if (kind == FishGeneralTypeBreeder) {
        if (isStoreFish()) {
            if (stage_ == GubiFishTypeLarge) {
                ++seconds_;
                // seconds_ isn't reset by a birth, so a new mood shifts the next one. After a
                // birth at 130 with a duration of 130, a change to 100 makes the next birth fall
                // at 200.
                if (seconds_ % getBreederGiveBirthDuration() == 0 && delegate_)
                    delegate_->breederFishBirthSamllGubiFish(this);
            }
        } else if (stage_ == GubiFishTypeMedium || stage_ == GubiFishTypeLarge) {
            ++seconds_;
            if (seconds_ % (stage_ == GubiFishTypeMedium ? 30 : 20) == 0 && delegate_)
                delegate_->breederFishBirthSamllGubiFish(this);
        }
    } else if (kind == FishGeneralTypeGubi || kind == FishGeneralTypeMiniSylvester ||
               kind == FishGeneralTypeBallFish) {
        // A small plain guppy drops nothing unless it is Rocky or was born in the tank. The other
        // two kinds may drop from the small stage on.
        bool mayDrop = stage_ != GubiFishTypeSmall || kind != FishGeneralTypeGubi ||
                       preName_ == VTPreNameRocky || bornInTank_;
        if (mayDrop && fishSprite_) {
            const Vec2 p = fishSprite_->getPosition();
            const float h = fishSprite_->getContentSize().height;
            if (isStoreFish()) {
                if (countShellSecond(seconds_) && delegate_)
                    delegate_->gubiFishDropShellAt(getDropShellType(), Vec2(p.x, p.y - h / 2 - 5));
            } else {
                // Leaves the whole tick, not just the drop: such a fish also skips the hunger
                // steps and the countdown below.
                if (sandboxShown_)
                    return;
                // Tested before the increment, with 0 excluded. From a count of 0 the first coin
                // comes on the seventh tick, when seconds_ is 6, and then on every sixth.
                if (seconds_ != 0 && seconds_ % 6 == 0 && delegate_)
                    delegate_->gubiFishDropCoinAt(getDropCoinType(), Vec2(p.x, p.y - h / 2 + 5));
                ++seconds_;
            }
        }
    }

    // Hunger.
    const long r = stateTimer_;
    // A tank fish turns hungry at 0 and dies at -8, eight ticks later. A store fish keeps counting
    // down, and at -12 it loses its fed mark, the same limit initWithSetup uses when restoring.
    if (r < -7) {
        if (!isStoreFish() && fishState_ != FishStatusDead) {
            fishState_ = FishStatusDead;
            startDeadAnimation(false);
        }
        if (r <= -12)
            fedSinceStarving_ = false;
    } else if (r == getNeedFoodTimePoint()) {
        setFishNeedFoodState();
    } else if (r == 0) {
        if (!isStoreFish() || getVTFishAlwaysShowWhenHungry())
            changeFishToHungryState();
    }
    --stateTimer_;

    if (isStoreFish())
        checkSystemTimeAndFishMood();
    updateHasPassTimeForPlayMidSoundEverySecond();
}

// Depends on the food eaten last, so foodType_ has to be up to date before this is asked.
int GubiFish::getChangeFishStateDuration() const {
    return foodKind(foodType_).guppyStateSeconds;
}

int GubiFish::getNeedFoodTimePoint() const {
    // Rounds to a whole second, because the tick compares for equality with a whole number. A
    // duration of 20 gives 8.4, plus 0.5 makes 8.9, cut to 8.
    return int(float(getChangeFishStateDuration()) * 0.42f + 0.5f);
}

int GubiFish::getFoodCountIncreaseByTheEatingFoodType() const {
    return foodKind(foodType_).guppyGrowth;
}

int GubiFish::getBreederGiveBirthDuration() const {
    static constexpr int kTicks[] = {130, 115, 100, 85, 75, 60, 45};
    // A better mood means quicker births: mood 0 waits 130 ticks and mood 6 waits 45. The clamp
    // keeps a mood outside 0 to 6 from reading past the table.
    return kTicks[std::clamp(int(mood_), 0, 6)];
}

void GubiFish::changeFishToHungryState() {
    // A fish in mid-meal is skipped, since endMeal is about to set it back to normal, and a dead
    // fish must not be revived by a status change.
    if (actionState_ == kActionEating || fishState_ == FishStatusDead)
        return;
    fishState_ = FishStatusHungry;
    needFood_ = true;
    // Restarting swaps in the art for the new status. It is done just for a swimming fish, so a
    // turn or a revival in progress isn't overlaid by a swim.
    if (actionState_ == kActionSwimming) {
        stopSwimmingAnimation();
        startSwimmingAnimation();
    }
    changeFishNameLabelTextColorToHungryState();
    if (!fishSprite_)
        return;
    // A star shows hunger by fading to opacity 90 without its glow. enableStarFishStatus undoes
    // this after a meal.
    if (star_) {
        fishSprite_->setBlendMode(BlendMode::Normal);
        fishSprite_->setOpacity(90);
    } else {
        fishSprite_->setOpacity(255);
        adjustGubiFishDHDLDSValue();
    }
}

void GubiFish::resetRemainTimeForMonitorFishStateForVirtualTank() {
    // Lifting a negative timer to 0 lets the next tick reach its zero branch again, where a store
    // fish can turn hungry if the setting allows it. A positive timer is left as it is.
    if (stateTimer_ < 0)
        stateTimer_ = 0;
}

// ---- Stages.

const GubiFish::Stage& GubiFish::stageOf(GubiFishType stage) {
    // Small, medium, large, king: what each drops and what a monster is fed for one.
    static const Stage kStages[] = {
        {GubiFishTypeSmall, CoinTypeSilver, CoinTypeSilver, ShellTypeWhite, ShellTypeWhite,
         FishTypeSmallGubi},
        {GubiFishTypeMedium, CoinTypeSilver, CoinTypeStar, ShellTypeWhite, ShellTypeYellow,
         FishTypeMediumGubi},
        {GubiFishTypeLarge, CoinTypeGold, CoinTypeStar, ShellTypeYellow, ShellTypeBlueConch,
         FishTypeLargeGubi},
        {GubiFishTypeKing, CoinTypeDiamond, CoinTypeDiamond, ShellTypeBlueConch, ShellTypeShellZone,
         FishTypeKingGubi},
    };
    int index = int(stage);
    // The stage is used directly as a row index, so the rows must stay in enum order. A value
    // outside 0 to 3 falls back to the small row.
    return kStages[index >= 0 && index < 4 ? index : 0];
}

CoinType GubiFish::getDropCoinType() const {
    const Stage& stage = stageOf(stage_);
    return star_ ? stage.starCoin : stage.coin;
}

ShellType GubiFish::getDropShellType() {
    if (preName_ == VTPreNameRocky || preName_ == VTPreNameSanta)
        return ShellTypeShellZone;
    const Stage& stage = stageOf(stage_);
    return bornInTank_ ? stage.bornInTankShell : stage.shell;
}

// ---- Eating.

Rect GubiFish::getEatableRangeRectInWordSpace() {
    if (!fishSprite_)
        return {};
    const Rect box = fishSprite_->getBoundingBox();
    const Size size = fishSprite_->getContentSize();
    const bool left = direction_ == DirectionLeft;
    if (isFishHasSpecialPropertyOfForwardlyChallenged()) {
        float d = stage_ == GubiFishTypeSmall ? 7.0f : stage_ == GubiFishTypeMedium ? 6.0f : 17.0f;
        // The reachable half is the reverse of the ordinary one: the right half when facing left,
        // the left half when facing right. It spans the full height less a margin at both ends.
        float x = left ? box.getMidX() : box.getMinX();
        return Rect(x, box.getMinY() + d, size.width / 2, size.height - 2 * d);
    }
    // a shifts the area sideways toward the body's middle when facing left, and back past the
    // middle when facing right; d trims the bottom. Both grow with the stage.
    float a = 0, d = 2;
    if (stage_ == GubiFishTypeMedium) {
        a = 4;
        d = 11;
    } else if (stage_ != GubiFishTypeSmall) {
        a = 9;
        d = 17;
    }
    // The reach is the half on the facing side, in the lower part of the body. A medium fish of 80
    // by 80 with its corner at (100, 100), facing left, gets x 104, y 111, width 40 and height 29;
    // facing right, x becomes 136.
    float x = left ? box.getMinX() + a : box.getMidX() - a;
    return Rect(x, box.getMinY() + d, size.width / 2, size.height / 2 - d);
}

GubiFish::Circle GubiFish::getIntersectsFoodBoundingBoxHuntCircleConfig() {
    if (!fishSprite_)
        return {};
    // The radius is 0.35 of the sprite's height, so a fish 80 high gets a circle of 28 around its
    // centre.
    return {fishSprite_->getPosition(), 0.35f * fishSprite_->getContentSize().height};
}

// Tests whether this fish may eat the target and can reach it, then claims it and starts the meal.
// Each refusal comes before the first change of state, so a false result leaves fish and target
// untouched.
bool GubiFish::checkFishAndFoodRegionAndEatIfCan(Node* target, VTFishNeedFoodType need) {
    if (!needFood_ || !target || !fishSprite_)
        return false;
    if (actionState_ == kActionTurning || actionState_ == kActionEating || actionState_ == kActionReviving)
        return false;
    if (fishState_ == FishStatusDead || held_)
        return false;
    BaseFoodSprite* food = isFoodNeed(need) ? dynamic_cast<BaseFoodSprite*>(target) : nullptr;
    // Food that another fish has claimed carries isExploding, so one piece can't feed two fish.
    if (isFoodNeed(need) && (!food || food->isCanRemove || food->isExploding))
        return false;
    BaseFish* prey = (need >= VTFishNeedFoodTypeGuppies && need <= VTFishNeedFoodTypeUltravores)
                         ? dynamic_cast<BaseFish*>(target)
                         : nullptr;
    if ((need == VTFishNeedFoodTypeCarnivores || need == VTFishNeedFoodTypeUltravores) &&
        (!prey || prey->getIsTaken()))
        return false;

    const Vec2 p = fishSprite_->getPosition();
    Vec2 q = target->getPosition();
    Rect b = target->getBoundingBox();
    if (need == VTFishNeedFoodTypeGuppies) {
        if (!prey)
            return false;
        // A guppy's place is that of its inner sprite: initWithSetup and the moves position the
        // sprite, not the fish node around it.
        if (Sprite* body = prey->getFishSprite()) {
            q = body->getPosition();
            b = body->getBoundingBox();
        }
    }
    const Rect e = getEatableRangeRectInWordSpace();
    // One hit is enough: the target's centre in the reach, overlapping boxes, or centres at most
    // 13 apart. The distance test catches small targets that slip past the reach.
    if (!e.containsPoint(q) && !e.intersectsRect(b) && p.distance(q) > 13)
        return false;

    if (food) {
        food->isExploding = true;
        // Stored before the timer is extended below, because getChangeFishStateDuration looks up
        // the duration by foodType_.
        foodType_ = food->getFoodType();
    } else if (prey) {
        prey->setIsTaken(true);
    }

    needFood_ = false;
    setHungryMarkVisible(false);
    long stateTime = need == VTFishNeedFoodTypeFlakes ? getChangeFishStateDuration() : 15;
    // Time left over is kept, but a hunger debt is dropped. With 15 seconds for prey, a timer at 5
    // becomes 20 and one at -6 becomes 15.
    stateTimer_ = std::max(stateTimer_, 0L) + stateTime;
    fedSinceStarving_ = true;
    lastFedDate_ = LumoCommonTool::getCurrentTime();
    increaseNumOfBeFedAtLastDayAndTheFishMoodIfNeed();
    // This count feeds checkIfFishCanGroupUpInVirtualTank and restarts at each growth. The tank's
    // own rule uses eaten_, which startEatingAnimation raises.
    growthFeedings_ += isStoreFish() && fish_settings::foodUpgraded() ? 2 : 1;

    if (musicDue_)
        startPlayMidMusic();
    startEatingAnimation(target, need);
    if (isFishHasSpecialPropertyOfInvisible())
        showForAMeal("GBEnableInvisibleSpecialPropertyScheduleTimerKey");
    return true;
}

Node* GubiFish::takeInterruptedMeal(VTFishNeedFoodType& need) {
    // Hands over a target whose meal was cut short, so the caller can settle it. A meal still
    // running on a living fish is refused. The record is cleared on hand-over, so a target is
    // given out once; need is written just when a target is returned.
    Node* target = meal_.get();
    if (!target)
        return nullptr;
    bool running = fishSprite_ && fishSprite_->getActionByTag(kOpenMouthTag);
    if (running && fishState_ != FishStatusDead)
        return nullptr;
    meal_.reset();
    need = mealNeed_;
    return target;
}

void GubiFish::startPlayMidMusic() {
    startTuneCount();
    scheduleOnce(
        [this](float) {
            if (delegate_ && fishSprite_)
                delegate_->gubiFishThatHasMusicGeniusStartPlayMidMusic(fishSprite_);
        },
        0.5f, "delayToPlayMidMusicSchedule");
}

void GubiFish::startEatingAnimation(Node* target, VTFishNeedFoodType need) {
    if (fishState_ == FishStatusDead || !fishSprite_)
        return;
    // Counted at the start of the meal, so the growth check in endMeal already includes it.
    eaten_ += getFoodCountIncreaseByTheEatingFoodType();
    actionState_ = kActionEating;
    stopSwimmingAnimation();
    fishSprite_->stopActionByTag(kMoveActionTag);

    // Glide on while eating.
    const Vec2 position = fishSprite_->getPosition();
    const Vec2 goal = getTheSameDirectionRandomPosition(direction_, position);
    const float d = position.distance(goal);
    const int s = getMoveFreedomSpeed();
    // A near goal gets a slower glide. With s at 100, a distance of 40 gives 25, 90 gives 33, 150
    // gives 50 and more than 180 the full 100; a random 0 to 19 is added on top.
    int speed = d < 50 ? s / 4 : d < 100 ? s / 3 : d < 180 ? s / 2 : s;
    speed += int(chance().next() % 20);
    arrived_ = false;
    float seconds = speed > 0 ? d / float(speed) : 0.0f;
    fishRunMoveAction(EaseInOut::create(MoveTo::create(seconds, goal), 1.5f));

    const bool voracious = isFishHasSpecialPropertyOfVoracious();
    // Prey leaves foodType_ at the previous food, so 0 is passed on instead to keep that old value
    // out of endMeal.
    const FoodType eatenType = isFoodNeed(need) ? foodType_ : FoodType(0);
    // The target may be destroyed while the mouth is still moving. A weak reference lets the
    // callbacks below test for that instead of touching a dead node.
    Weak<Node> food(target);
    meal_ = target;
    mealNeed_ = need;
    // The order is open mouth, bite, a pause of 1.2 seconds for the roar, close mouth, endMeal. A
    // missing animation name drops its step, but endMeal is added in any case, since it ends the
    // eating state.
    std::vector<FiniteTimeAction*> steps;
    std::string open = getOpenMouthBeforeEatAnimateKey();
    std::string close = getCloseMouthAfterEatAnimateKey();
    std::string roar = getRoarSpriteFrame();
    if (!open.empty())
        steps.push_back(makeAnimate(open, 0.02f, false));
    steps.push_back(CallFunc::create([this, food, voracious, need, roar] {
        // The target is hidden here and not removed. It has to last until endMeal, which reports
        // it to the delegate.
        if (Node* eaten = food.get()) {
            eaten->setVisible(false);
            eaten->stopAllActions();
        }
        if (voracious) {
            // The roar picture where the art has one; the open mouth stays otherwise.
            if (SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrameByName(roar))
                fishSprite_->setSpriteFrame(frame);
            Audio::getInstace()->playRoarSound();
        }
        changeFishNameLabelTextColorToBitState();
        if (isFoodNeed(need))
            Audio::getInstace()->playEatFood();
        else
            Audio::getInstace()->playMiddleEatSound();
    }));
    if (voracious)
        steps.push_back(DelayTime::create(1.2f));
    if (!close.empty())
        steps.push_back(makeAnimate(close, 0.02f, false));
    steps.push_back(
        CallFunc::create([this, food, need, eatenType] { endMeal(food.get(), need, eatenType); }));
    Action* meal = Sequence::create(steps);
    // takeInterruptedMeal looks for this tag to tell a running meal from one that was cut off.
    meal->setTag(kOpenMouthTag);
    fishSprite_->runAction(meal);
}

void GubiFish::endMeal(Node* target, VTFishNeedFoodType need, FoodType foodEaten) {
    if (fishState_ == FishStatusDead)
        return; // the meal stays interrupted: the tank settles its food
    meal_.reset();
    const bool smallOrMedium = stage_ == GubiFishTypeSmall || stage_ == GubiFishTypeMedium;
    // The blue drug kills a small or medium guppy. The delegate learns of the food through its own
    // call, and the return skips the ordinary report, so the food is settled once.
    if (foodEaten == FoodTypeBlueDrug && smallOrMedium) {
        fishState_ = FishStatusDead;
        setDeadAndDropAnimated();
        if (delegate_)
            delegate_->smallOrMediumGubiFishEatTheBlueDrug(dynamic_cast<BaseFoodSprite*>(target));
        return;
    }
    fishState_ = FishStatusNormal;
    bool grow;
    if (!isStoreFish()) {
        // Hunger took away the star's glow and faded it, so its look is put back after the meal.
        if (star_)
            enableStarFishStatus();
        grow = isCanUpdateFishType();
    } else {
        grow = checkIfFishCanGroupUpInVirtualTank();
    }
    // Growth comes before the swim restarts, so the animation name is asked for with the new stage
    // and status in place.
    if (grow)
        updateFishType();
    stopSwimmingAnimation();
    startSwimmingAnimation();
    actionState_ = kActionSwimming;
    // Tested after growth: a large fish that this meal crowned is already a king and isn't turned
    // into a star.
    if (foodEaten == FoodTypeBlueDrug && stage_ == GubiFishTypeLarge)
        enableStarFishStatus();
    if (delegate_ && target)
        delegate_->gubiFishEatTheCorrectFood(target, need, !isFishHasSpecialPropertyOfVoracious());
    adjustGubiFishDHDLDSValue();
}

// ---- Growth.

bool GubiFish::isCanUpdateFishType() {
    if (sandboxShown_ && !isStoreFish())
        return false;
    // The limit is drawn at each meal: a small fish at 3 grows half of the time and at 4 for
    // certain, a medium one likewise at 11 and 12. eaten_ isn't reset by growth, so these are
    // running totals.
    switch (stage_) {
    case GubiFishTypeSmall:
        return eaten_ >= ((chance().next() & 1) ? 3 : 4);
    case GubiFishTypeMedium:
        return eaten_ >= ((chance().next() & 1) ? 12 : 11);
    case GubiFishTypeLarge:
        return eaten_ >= 100;
    default:
        return false;
    }
}

bool GubiFish::checkIfFishCanGroupUpInVirtualTank() {
    const FishGeneralType kind = getFishGeneralType();
    if (preName_ == VTPreNameRocky)
        return false;
    // Santa needs neither feedings nor days: each finished meal lifts him one stage until he is
    // large.
    if (preName_ == VTPreNameSanta)
        return stage_ < GubiFishTypeLarge;
    if (stage_ == GubiFishTypeKing)
        return false;
    if (stage_ == GubiFishTypeLarge &&
        (isColouredFish() || kind == FishGeneralTypeBallFish || kind == FishGeneralTypeBreeder))
        return false;
    if (kind == FishGeneralTypeMiniSylvester && stage_ != GubiFishTypeSmall)
        return false;
    const std::string& reference = lastGrowthDate_.empty() ? purchaseDate_ : lastGrowthDate_;
    const std::string today = LumoCommonTool::getCurrentTime();
    // The dates are compared as text, so their format must sort in time order. If the clock stands
    // before the reference date, the fish doesn't grow.
    if (today < reference)
        return false;
    const double f = growthFeedings_, g = growthFeedingsNeeded_, dd = growthDaysNeeded_;
    // More feedings shorten the wait and a longer wait excuses fewer feedings, but neither may
    // fall below half its target. With 10 feedings and 4 days needed, the fish grows at 8 and 3,
    // 20 and 3, 30 and 2, or 5 and 8.
    const double b = LumoCommonTool::DaysBetween2Date(reference, today);
    return (f >= 0.75 * g && b >= 0.75 * dd) || (f >= 2 * g && b >= 0.6 * dd) ||
           (f >= 3 * g && b >= 0.5 * dd) || (f >= 0.5 * g && b >= 2 * dd);
}

void GubiFish::updateFishType() {
    const FishGeneralType kind = getFishGeneralType();
    switch (stage_) {
    case GubiFishTypeSmall:
        Audio::getInstace()->playGrowupSound();
        stage_ = GubiFishTypeMedium;
        if (kind == FishGeneralTypeGubi && delegate_)
            delegate_->smallGubiFishGrowUpToMiddleStatus();
        if (kind == FishGeneralTypeBreeder) {
            // Starting at 24 rather than 0 brings a tank breeder's first birth forward: the medium
            // stage gives birth at multiples of 30, so it comes six ticks later.
            seconds_ = 24;
            if (delegate_)
                delegate_->smallBreederFishGrowUpToMiddleStatus();
        }
        break;
    case GubiFishTypeMedium:
        Audio::getInstace()->playGrowupSound();
        stage_ = GubiFishTypeLarge;
        if (kind == FishGeneralTypeGubi && delegate_)
            delegate_->smallGubiFishGrowUpToLargeStatus();
        break;
    case GubiFishTypeLarge:
        // This return, like the one for a king, leaves before the counters and the growth date
        // below are reset, so a fish that can't advance keeps its progress.
        if (kind != FishGeneralTypeGubi)
            return;
        Audio::getInstace()->playCrownedSound();
        stage_ = GubiFishTypeKing;
        if (fishSprite_)
            fishSprite_->setHue(0);
        // star_ is cleared here as well because disableStarFishStatus resets just the blending;
        // left set, it would bring the glow back after the next meal.
        star_ = false;
        disableStarFishStatus();
        break;
    default:
        return;
    }
    // From the medium stage on, this kind wants ultravores instead of what it ate before, unless
    // it has an exotic diet and a category other than plain.
    if (kind == FishGeneralTypeMiniSylvester && stage_ != GubiFishTypeSmall &&
        !(isFishHasSpecialPropertyOfExoticDiet() && category_ != FishCategoryPlain))
        needFoodTypes_ = {VTFishNeedFoodTypeUltravores};
    adjustGubiFishDHDLDSValue();
    // The store's growth rule starts over from here: feedings from zero and days from today
    // instead of the purchase date.
    growthFeedings_ = 0;
    lastGrowthDate_ = LumoCommonTool::getCurrentTime();
    if (Label* label = getFishNameLabel())
        label->setPosition(getFishNameLabelPositionX(), getFishNameLabelPositionY());
}

// Safe to repeat, as it sets fixed values. endMeal uses it both to make a new star and to restore
// the look of an old one.
void GubiFish::enableStarFishStatus() {
    star_ = true;
    if (!fishSprite_)
        return;
    fishSprite_->setOpacity(255);
    fishSprite_->setBlendMode(BlendMode::Additive);
}

void GubiFish::disableStarFishStatus() {
    if (fishSprite_)
        fishSprite_->setBlendMode(BlendMode::Normal);
}

// ---- Death.

void GubiFish::setDeadAndDropAnimated() {
    unschedule(kSlowDownKey);
    stopMonitorGubiFisStateAndDropCoinTimer();
    fishState_ = FishStatusDead;
    // Stopping all actions also cuts off a meal in progress, so its endMeal step doesn't run and
    // the target stays in meal_ for takeInterruptedMeal.
    if (fishSprite_)
        fishSprite_->stopAllActions();
    startDeadAnimation(false);
}

// restored is true for a fish that was already dead when loaded: it makes no sound and skips the
// death animation and the rise, sinking straight from where it is.
void GubiFish::startDeadAnimation(bool restored) {
    setHungryMarkVisible(false);
    if (!restored)
        Audio::getInstace()->playFishDieSound();
    stopMonitorGubiFisStateAndDropCoinTimer();
    rhubarbDriven_ = false;
    if (!fishSprite_)
        return;
    fishSprite_->stopAllActions();
    // A hungry star may be at opacity 90 and a fed one glowing; both are reset so that the
    // fade-out starts from a solid picture.
    if (star_) {
        disableStarFishStatus();
        fishSprite_->setOpacity(255);
    }
    const Vec2 p = fishSprite_->getPosition();
    // Runs last, after the fade. The fish doesn't remove itself; the flag marks that its animation
    // is over.
    auto removable = CallFunc::create([this] { deadRemovable_ = true; });
    Action* fall;
    if (!restored) {
        const float top = p.y + 40;
        // The sink time keeps the average speed at 70 per second from the top of the rise. From y
        // 200 the fish rises to 240 and falls 210 to y 30 in 3 seconds.
        const float sink = std::fabs(top - 30.0f) / 70.0f;
        fall = Sequence::create(makeAnimate(getDeadAnimateKey(), 0.03f, false),
                                EaseOut::create(MoveBy::create(0.5f, Vec2(0, 40)), 1.5f),
                                MoveTo::create(sink, Vec2(p.x, 30)), FadeOut::create(0.45f), removable);
    } else {
        // Without the rise the fall averages 95 per second: from y 220 it covers 190 in 2 seconds.
        const float sink = std::fabs(p.y - 30.0f) / 95.0f;
        fall = Sequence::create(MoveTo::create(sink, Vec2(p.x, 30)), FadeOut::create(0.45f), removable);
    }
    fishSprite_->runAction(fall);
    adjustGubiFishDHDLDSValue();
}
