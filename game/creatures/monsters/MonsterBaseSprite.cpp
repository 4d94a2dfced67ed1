/*
 * Runs what monsters share: swimming, turning, moving, pushes by tap, eating, damage, the blood
 * bar and death. init asks the subclass for its targets, frame and push regions. Moves pass
 * through moveTo, where actionState, isMoveFinished, isOnBottom and pushDirection decide whether
 * one may start, and tags let a new action replace the old one of its kind. Hits and meals raise
 * counters, checkIfMonsterCanDie compares them with targets read from a property list, and
 * setMonsterDie plays the death once.
 */
#include "game/creatures/monsters/MonsterBaseSprite.h"

#include "game/creatures/items/FoodKinds.h"
#include "game/foundation/AnimationActions.h"
#include "game/foundation/Audio.h"
#include "game/foundation/LumoCommonTool.h"
#include "game/foundation/NameConstants.h"

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/director/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/SpriteFrameCache.h"

#include <cmath>
#include <iterator>
#include <optional>

using namespace engine;

namespace {

constexpr float kTwoPi = 6.2831853f;
constexpr float kHitFlashSeconds = 0.078f;

uint32_t roll() {
    return Random::instance().next();
}

float roll01() {
    return static_cast<float>(Random::instance().nextDouble());
}

// Gives null for a null action or one without a finite length, so callers can test the result
// before building a sequence.
FiniteTimeAction* finite(Action* action) {
    return dynamic_cast<FiniteTimeAction*>(action);
}

} // namespace

bool MonsterBaseSprite::init(Direction dir, int hits, int eaten, bool onBottom) {
    if (!SpriteWithHue::init())
        return false;
    isSteeredByHub = false;
    steerHeading = 0;
    canEatNow = true;
    eatedFoodCnt = eaten;
    didPassThroughDoor = false;
    isDead = false;
    isMoveFinished = true;
    actionState = kSwimming;
    pushDirection = kNotPushed;
    setTargetEatedFoodCnt();
    setTargetHitsCount();
    setHitedCount(hits);
    setDirection(dir);
    setSpriteFrame();
    // The art faces left, so it is mirrored for the right.
    setFlippedX(direction == DirectionRight);
    // Subclasses measure the content size here, so this must follow setSpriteFrame.
    initAllAroundDriveableRegionRect();
    startSwimmingAnimation();
    // moveTo refuses a monster that is not on the bottom. One that is free to swim therefore
    // counts as there from the start, and only a bottom walker created above the floor has to fall
    // first.
    isOnBottom = isOnlyMoveInBottom() ? onBottom : true;

    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](Touch* touch, Event*) {
        return onTouchBegan(convertTouchToNodeSpace(touch));
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

// ---- Moves.

void MonsterBaseSprite::moveTo(Vec2 target, bool forced) {
    // A move needs the door passed, the floor reached, no firing and no move still running. A push
    // in progress blocks ordinary moves, but a forced one may go ahead.
    if (!didPassThroughDoor || actionState == kFiring || !isOnBottom || !isMoveFinished ||
        (pushDirection != kNotPushed && !forced))
        return;
    isMoveFinished = false;
    Vec2 here = getPosition();
    float distance = here.distance(target);
    float speed = getMonsterMoveFreedomSpeed();
    // This wait is placed after the move in the sequence. A pushed monster therefore rests for up
    // to 1.5 s before isMoveFinished allows its next move.
    float preDelay = forced ? roll01() * 1.5f : 0.0f;

    bool mustTurn = (direction == DirectionLeft && target.x >= here.x) ||
                    (direction == DirectionRight && target.x < here.x);
    if (direction != DirectionLeft && direction != DirectionRight) {
        isMoveFinished = true;
        return;
    }
    if (mustTurn) {
        if (actionState == kTurning || actionState == kEating) {
            // The flag was lowered above and must be raised again on refusal, or no later move
            // could start. startPush also reads it to learn that the push was not taken.
            isMoveFinished = true;
            return;
        }
        stopActionByTag(kTurnLeftTag);
        stopActionByTag(kTurnRightTag);
        actionState = kTurning;
        stopSwimmingAnimation();
        if (direction == DirectionLeft) {
            // The direction changes at once, while the picture is mirrored only after the turn
            // frames, which are played unmirrored.
            direction = DirectionRight;
            if (FiniteTimeAction* turn = finite(getTurnRightAnimate()))
                runAction(
                    Sequence::create(turn, FlipX::create(true), CallFunc::create([this] { endTurn(); })));
        } else {
            // The other way round: the mirror is removed first, then the same turn frames run
            // backwards.
            direction = DirectionLeft;
            if (FiniteTimeAction* turn = finite(getTurnLeftAnimate()))
                runAction(
                    Sequence::create(FlipX::create(false), turn, CallFunc::create([this] { endTurn(); })));
        }
    }

    auto* end = CallFunc::create([this] {
        isMoveFinished = true;
        pushDirection = kNotPushed;
    });
    if (isSteeredByHub) {
        // A hub step lands at once.
        stopActionByTag(kMoveTag);
        // Anything still moving the sprite was stopped just before, since it would overwrite this
        // position on its next step.
        setPosition(target);
        isMoveFinished = true;
        pushDirection = kNotPushed;
        return;
    }
    // A push takes 0.25 s whatever the distance. Otherwise the time follows the speed, so 240
    // units at 80 take 3 s, and a speed of 0 gives 0 s instead of a division by zero.
    FiniteTimeAction* move =
        forced ? static_cast<FiniteTimeAction*>(EaseOut::create(MoveTo::create(0.25f, target), 1.5f))
               : EaseInOut::create(MoveTo::create(speed > 0 ? distance / speed : 0, target), 1.5f);
    monsterRunMoveAction(move, DelayTime::create(preDelay), end);
}

void MonsterBaseSprite::showFirstFrameOf(const std::string& animation) {
    setSpriteFrame(SpriteFrameCache::instance().getSpriteFrameOrPlaceholder(animation + "-1.png"));
}

// Ends both turns and meals, since either one stops the swim and changes actionState.
void MonsterBaseSprite::endTurn() {
    actionState = kSwimming;
    startSwimmingAnimation();
}

// Replaces the running move. A stopped sequence never reaches its end callback, so code that stops
// a move by itself has to reset isMoveFinished, as startPush does.
void MonsterBaseSprite::monsterRunMoveAction(FiniteTimeAction* action, FiniteTimeAction* end) {
    stopActionByTag(kMoveTag);
    Action* sequence = Sequence::create(action, end);
    sequence->setTag(kMoveTag);
    runAction(sequence);
}

void MonsterBaseSprite::monsterRunMoveAction(FiniteTimeAction* action, FiniteTimeAction* delay,
                                             FiniteTimeAction* end) {
    stopActionByTag(kMoveTag);
    Action* sequence = Sequence::create(action, delay, end);
    sequence->setTag(kMoveTag);
    runAction(sequence);
}

bool MonsterBaseSprite::stopCurrentMoveFreedomAction() {
    // True means that the hub may steer. A monster already under its control passes without the
    // other tests.
    if (isSteeredByHub)
        return true;
    if (actionState == kTurning || actionState == kChangingForm || !didPassThroughDoor || !isOnBottom ||
        actionState == kFiring || pushDirection != kNotPushed)
        return false;
    // The free move is cut off without its callback, so the flag is raised by hand. From here on
    // moveTo places the monster directly, until a push clears isSteeredByHub.
    stopActionByTag(kMoveTag);
    isMoveFinished = true;
    isSteeredByHub = true;
    initMonsterMoveStepByStepSpeed();
    return true;
}

void MonsterBaseSprite::stopAllMonsterActions() {
    // This also removes the swim and the callbacks that would have ended a move or push, so their
    // state is reset below.
    stopAllActions();
    setFlippedX(direction == DirectionRight); // a turn cut short still faces the new way
    isMoveFinished = true;
    pushDirection = kNotPushed;
}

// ---- Pushes.

void MonsterBaseSprite::startPush(int push, Vec2 target) {
    // The order matters: moveTo would jump straight to the target if the hub still steered, and
    // would refuse if an earlier move still counted as running. The forced argument lets it past
    // the pushDirection set here.
    pushDirection = push;
    isSteeredByHub = false;
    stopActionByTag(kMoveTag);
    isMoveFinished = true;
    moveTo(target, true);
    // A push the monster could not take (busy firing, turning or eating) leaves it free to move again.
    if (isMoveFinished)
        pushDirection = kNotPushed;
}

void MonsterBaseSprite::forceMoveToLeft() {
    if (actionState == kTurning)
        return;
    MonsterType type = getMonsterType();
    float r = roll01();
    float w = getContentSize().width;
    bool walker = type == MonsterTypeDestructor || type == MonsterTypeUlysses;
    // Walkers are pushed 30 to 46 units, others 60 to 75.
    float step = walker ? 30 + 16 * r : 60 + 15 * r;
    float x = getPositionX() - step;
    // Keeps the monster near the screen. With width 160, a push to x 40 is below the limit of 70
    // and becomes 90, while a push to 75 stands.
    if (type == MonsterTypeUlysses)
        x = std::max(x, w / 2 + 30);
    else if (x < w / 2 - 10)
        x = w / 2 + 10;
    startPush(kPushedLeft, {x, getPositionY()});
}

void MonsterBaseSprite::forceMoveToRight() {
    if (actionState == kTurning)
        return;
    MonsterType type = getMonsterType();
    float r = roll01();
    float w = getContentSize().width;
    bool walker = type == MonsterTypeDestructor || type == MonsterTypeUlysses;
    float step = walker ? 30 + 16 * r : 60 + 16 * r;
    // The margin is measured from the right edge: with width 160 the position stops 70 units
    // before it, or 120 for Ulysses.
    float margin = type == MonsterTypeUlysses ? w / 2 + 40 : w / 2 - 10;
    float x = std::min(getPositionX() + step, getVisibleSize().width - margin);
    startPush(kPushedRight, {x, getPositionY()});
}

void MonsterBaseSprite::forceMoveToTop() {
    if (actionState == kTurning)
        return;
    float r = roll01();
    float h = getContentSize().height;
    // Rises 45 to 60 units, but the upper edge stays below the top menu.
    float y = std::min(getPositionY() + 45 + 15 * r, getVisibleSize().height - TOP_MENU_HEIGHT - h / 2);
    startPush(kPushedUp, {getPositionX(), y});
}

void MonsterBaseSprite::forceMoveToBottom() {
    if (actionState == kTurning)
        return;
    float r = roll01();
    float h = getContentSize().height;
    // Sinks 45 to 57 units, but not below half the height less 10.
    float y = std::max(getPositionY() - 45 - 12 * r, h / 2 - 10);
    startPush(kPushedDown, {getPositionX(), y});
}

bool MonsterBaseSprite::regionHolds(const Rect& region, Vec2 point) {
    // A region without width or height means no push from there, whatever containsPoint would say
    // about its border.
    return region.size.width > 0 && region.size.height > 0 && region.containsPoint(point);
}

bool MonsterBaseSprite::onTouchBegan(Vec2 p) {
    if (isDead)
        return false;
    // The picture is mirrored between the facings, so each has its own regions. Where regions
    // overlap, the first test below wins.
    const PushRegions& regions = direction == DirectionLeft ? pushFacingLeft : pushFacingRight;
    if (regionHolds(regions.right, p))
        forceMoveToRight();
    else if (regionHolds(regions.left, p))
        forceMoveToLeft();
    else if (regionHolds(regions.down, p))
        forceMoveToBottom();
    else if (regionHolds(regions.up, p))
        forceMoveToTop();
    // The touch is claimed even if it lies in no region; since it is not swallowed, other
    // listeners get it too.
    return true;
}

void MonsterBaseSprite::setDidMonsterHavePassThrough(bool passed) {
    // Until this is true moveTo and hub steering are refused. A walker above the floor must also
    // finish its fall before it can move.
    didPassThroughDoor = passed;
    if (passed && !isOnBottom)
        fallToBottomAnimated();
}

void MonsterBaseSprite::fallToBottomAnimated() {
    Vec2 target{getPositionX(), getBottomMoveMonsterPositionY()};
    // Falls at 280 units per second, so 560 units take 2 s.
    float seconds = getPosition().distance(target) / 280;
    runAction(Sequence::create(EaseOut::create(MoveTo::create(seconds, target), 1.6f),
                               CallFunc::create([this] { isOnBottom = true; })));
}

float MonsterBaseSprite::getMonsterMoveFreedomSpeed() {
    // Drawn anew at each call, from 80 to 94, so successive moves differ in pace.
    return 80.0f + static_cast<float>(roll() % 15);
}

// ---- Animations.

float MonsterBaseSprite::getSwimmingActionDefaultPerUnit() const {
    return isMonsterInRecoveryState() ? 0.1f : 0.05f;
}

void MonsterBaseSprite::startSwimmingAnimation() {
    // Starting again replaces the old swim and picks up the frame time of the current state, which
    // is twice as long in recovery.
    stopActionByTag(kSwimTag);
    if (Action* swim = getRepetForeverAnimate(kSwimTag, getSwimmingAnimationKey(),
                                              getSwimmingActionDefaultPerUnit(), false))
        runAction(swim);
}

void MonsterBaseSprite::stopSwimmingAnimation() {
    stopActionByTag(kSwimTag);
}

Action* MonsterBaseSprite::getTurnRightAnimate() {
    return getAction(kTurnRightTag, getTurnAroundAnimationKey(), isMonsterInRecoveryState() ? 0.06f : 0.025f);
}

Action* MonsterBaseSprite::getTurnLeftAnimate() {
    // There is one turn animation, and a left turn plays it backwards.
    return getReverseAction(kTurnLeftTag, getTurnAroundAnimationKey(),
                            isMonsterInRecoveryState() ? 0.06f : 0.025f);
}

Action* MonsterBaseSprite::getEatingAnimate() {
    return getReverseAction(kEatTag, getEatingAnimationKey(), 0.02f);
}

// ---- Eating.

int MonsterBaseSprite::foodUnits(FoodType type) {
    return foodKind(type).monsterUnits;
}

int MonsterBaseSprite::fishUnits(FishType type) {
    // By FishType: the four guppy stages, then star catcher, carnivore, cruncher, beetle muncher and
    // ultravore.
    static constexpr int kUnits[] = {1, 3, 4, 5, 4, 4, 5, 5, 15};
    // A type outside the table counts as 1 unit.
    int index = int(type);
    return index >= 0 && index < int(std::size(kUnits)) ? kUnits[index] : 1;
}

void MonsterBaseSprite::setCurrentEatedFoodCntAfterEatFood(FoodType type) {
    eatedFoodCnt += foodUnits(type);
}

void MonsterBaseSprite::setCurrentEatedFoodCntAfterEatFish(FishType type) {
    eatedFoodCnt += fishUnits(type);
}

bool MonsterBaseSprite::startEatAnimation() {
    // False means that the bite is refused and the caller must not count the meal.
    if (isDead || actionState == kTurning || actionState == kEating)
        return false;
    actionState = kEating;
    stopSwimmingAnimation();
    stopActionByTag(kEatTag);
    // Without an eating animation the state returns to swimming at once, so the monster cannot get
    // stuck in eating.
    if (FiniteTimeAction* eat = finite(getEatingAnimate()))
        runAction(Sequence::create(eat, CallFunc::create([this] { endTurn(); })));
    else
        endTurn();
    if (checkIfMonsterCanDie())
        setMonsterDie();
    return true;
}

bool MonsterBaseSprite::eatFood(FoodType type) {
    bool started = startEatAnimation();
    if (started) {
        // The meal is counted only after it was accepted. The check inside startEatAnimation ran
        // with the old count, so a second one is needed for this food to be the last.
        setCurrentEatedFoodCntAfterEatFood(type);
        if (checkIfMonsterCanDie())
            setMonsterDie();
    }
    return started;
}

bool MonsterBaseSprite::eatFish(FishType type) {
    bool started = startEatAnimation();
    if (started) {
        setCurrentEatedFoodCntAfterEatFish(type);
        // As with food, this check sees the count with the new fish included. If the monster died
        // earlier, setMonsterDie returns at once.
        if (checkIfMonsterCanDie())
            setMonsterDie();
    }
    return started;
}

void MonsterBaseSprite::delayNextEat() {
    canEatNow = false;
    // Dropping a pending timer makes a new meal restart the wait, so an older timer cannot end it
    // early.
    unschedule(kEatDelayKey);
    scheduleOnce([this](float) { canEatNow = true; }, getEatNextEatDelayTime(), kEatDelayKey);
}

// ---- Hits.

int MonsterBaseSprite::getHitPowerByWeaponType(WeaponType type) {
    // Types 1 to 10 give 2 to 11 hits, and any other type gives 1.
    return type >= 1 && type <= 10 ? type + 1 : 1;
}

void MonsterBaseSprite::setWeaponType(WeaponType type) {
    weaponType = type;
    // The target is read again before the bar is drawn, so the percentage uses the current one.
    setTargetHitsCount();
    updateBloodProgressBar();
}

void MonsterBaseSprite::hit(bool byFood, int amount) {
    if (isDead)
        return;
    // One draw in six does nothing at all.
    if (roll() % 6 == 0)
        return; // a miss
    // For an ordinary monster a food hit adds the given amount even in recovery. A weapon hit
    // ignores that amount, uses the weapon's own power and has no effect during recovery.
    if (!isCanHitByFood()) {
        if (byFood) {
            hitedCount += amount;
            showHitAnimatedEffect();
        } else if (!isMonsterInRecoveryState()) {
            hitedCount += getHitPowerByWeaponType(weaponType);
            showHitAnimatedEffect();
        }
    } else if (byFood) {
        // A monster that is fed counts only food here, so a weapon hit leaves both counters alone.
        eatedFoodCnt += amount;
    }
    if (checkIfMonsterCanDie())
        setMonsterDie();
}

void MonsterBaseSprite::hitByEnergyBall() {
    if (isDead)
        return;
    // Adds 10 to 14 hits and, unlike hit, never misses; recovery blocks it.
    if (!isMonsterInRecoveryState())
        hitedCount += 10 + static_cast<int>(roll() % 5);
    if (checkIfMonsterCanDie())
        setMonsterDie();
}

void MonsterBaseSprite::hitByBallThatFireByPetStanley() {
    if (isDead)
        return;
    // Adds 3 to 5 hits under the same rule.
    if (!isMonsterInRecoveryState())
        hitedCount += 3 + static_cast<int>(roll() % 3);
    if (checkIfMonsterCanDie())
        setMonsterDie();
}

void MonsterBaseSprite::showHitAnimatedEffect() {
    // The flash hue is a fraction of a full turn, so 0.5 becomes about 3.14 radians.
    setHue(hitFlashHue_ * kTwoPi);
    // A quick second hit restarts the timer, so the first one cannot end the new flash early.
    unschedule(HIT_ANIMATED_EFFECT_SCHEDULE_KEY);
    scheduleOnce([this](float) { setHue(0); }, kHitFlashSeconds, HIT_ANIMATED_EFFECT_SCHEDULE_KEY);
}

bool MonsterBaseSprite::checkIfMonsterCanDie() {
    // Each check also redraws the bar, so callers that change a counter need no update of their
    // own.
    updateBloodProgressBar();
    if (isCanHitByFood())
        return eatedFoodCnt >= targetEatedFoodCnt;
    return hitedCount >= targetHitsCount;
}

namespace {

// What the data pack's file holds: it stands in for a file, a kind or a value that is missing, damaged
// or not a positive number (a target of 0 would let every monster die at its first hit).
struct BuiltInTarget {
    const char* kind;
    const char* key;
    int value;
};
constexpr BuiltInTarget kBuiltInTargets[] = {
    {"Sylvester", "weapon0", 40}, {"Balrog", "weapon0", 80},     {"Gus", "hitcnt", 100},
    {"Gus", "needFoodCnt", 60},   {"Destructor", "weapon0", 90}, {"PsychoSquid", "weapon0", 70},
    {"Ulysses", "weapon0", 90},   {"SmallSylv", "weapon0", 8},   {"Boss", "weapon0", 500},
};

int builtInTarget(const std::string& kind, const std::string& key) {
    for (const BuiltInTarget& t : kBuiltInTargets)
        if (kind == t.kind && key == t.key)
            return t.value;
    // A pair without a row gets 0, so a new kind needs a row above to have a usable fallback.
    return 0;
}

// Said once for the file's contents, at its first problem (the file is read at every monster's creation).
void sayConfigProblem(const std::string& contents, const std::string& problem) {
    // Shared by all monsters. Later problems in the same contents stay silent, while changed
    // contents are reported again.
    static std::optional<std::string> saidFor;
    if (saidFor == contents)
        return;
    saidFor = contents;
    engine::log(engine::LogLevel::Warning, "monsters",
                std::string(MonsterBaseSprite::kConfigFile) + " " + problem +
                    "; built-in values stand in for what it lacks");
}

} // namespace

int MonsterBaseSprite::readConfigInt(const std::string& kind, const std::string& key) {
    engine::FileUtils& files = engine::FileUtils::instance();
    if (!files.isFileExist(kConfigFile)) {
        // A single zero byte stands for the missing file, so an empty file is still told apart and
        // gets its own warning.
        sayConfigProblem(std::string(1, '\0'), "is missing");
        return builtInTarget(kind, key);
    }
    const std::vector<uint8_t> bytes = files.getDataFromFile(kConfigFile);
    const std::string contents(bytes.begin(), bytes.end());
    std::string why;
    engine::Value all = engine::FileUtils::parsePropertyList(contents, kConfigFile, &why);
    if (all.getType() != engine::Value::Type::Map) {
        sayConfigProblem(contents, why.empty() ? "is not a dictionary" : "cannot be read (" + why + ")");
        return builtInTarget(kind, key);
    }
    const engine::Value& value = all[kind][key];
    // Text is accepted as well as numbers, and the test below then asks for a value above 0.
    const bool number = value.getType() == engine::Value::Type::Integer ||
                        value.getType() == engine::Value::Type::Real ||
                        value.getType() == engine::Value::Type::String;
    if (!number || value.asInt() <= 0) {
        sayConfigProblem(contents, "has no positive \"" + key + "\" for " + kind);
        return builtInTarget(kind, key);
    }
    return value.asInt();
}

// ---- Blood bar.

float MonsterBaseSprite::getBloodPercentage() const {
    // A fed monster is measured by its meals and others by hits. With a target of 60 and 15 eaten,
    // 75 percent remains; a count past the target is held at 0.
    int target = isCanHitByFood() ? targetEatedFoodCnt : targetHitsCount;
    int current = isCanHitByFood() ? eatedFoodCnt : hitedCount;
    if (target <= 0)
        return 100; // no target configured: the bar stays full and the first hit kills
    float percentage = static_cast<float>(target - current) * 100.0f / static_cast<float>(target);
    return percentage < 0 ? 0 : percentage;
}

void MonsterBaseSprite::setBloodProgressBarVisible(bool visible) {
    // While bars are switched off, an existing bar can be shown or hidden but none is built.
    if (!isBloodBarShown) {
        if (bloodBar)
            bloodBar->setVisible(visible);
        if (bloodBarBox)
            bloodBarBox->setVisible(visible);
        return;
    }
    // Built once, at the first request, and placed 20 units above the picture as it measures then.
    if (!bloodBar) {
        const Size& size = getContentSize();
        Sprite* box = Sprite::createWithSpriteFrame(
            SpriteFrameCache::instance().getSpriteFrameOrPlaceholder("progressbarBox.png"));
        Sprite* fill = Sprite::createWithSpriteFrame(
            SpriteFrameCache::instance().getSpriteFrameOrPlaceholder("progressbar.png"));
        ProgressTimer* bar = ProgressTimer::create(fill);
        if (!box || !bar)
            return;
        box->setPosition(size.width / 2, size.height + 20);
        addChild(box);
        bar->setType(ProgressTimer::Type::Bar);
        bar->setMidpoint({0, 1});
        // Changing along x only makes the bar shorten in width and keep its height.
        bar->setBarChangeRate({1, 0});
        bar->setPosition(box->getPosition());
        addChild(bar);
        bloodBarBox = box;
        bloodBar = bar;
    }
    bloodBar->setVisible(visible);
    bloodBarBox->setVisible(visible);
    // A new bar has no value yet, and one that was hidden gets the current percentage.
    updateBloodProgressBar();
}

void MonsterBaseSprite::updateBloodProgressBar() {
    if (!isBloodBarShown || !bloodBar)
        return;
    bloodBar->setPercentage(getBloodPercentage());
}

ProgressTimer* MonsterBaseSprite::getBloodBar() const {
    return bloodBar.get();
}

// ---- Death.

void MonsterBaseSprite::setMonsterDie() {
    if (isDead)
        return;
    // Set before the animation and the delegate calls, so hits, taps and a second death arriving
    // from them return early.
    isDead = true;
    unschedule(HIT_ANIMATED_EFFECT_SCHEDULE_KEY);
    Vec2 top{getPositionX(), getPositionY() + getContentSize().height / 2};
    monsterDieAnimate();
    if (delegate)
        delegate->monsterDropCoinAt(top, CoinTypeDiamond);
}

void MonsterBaseSprite::monsterDieAnimate() {
    Audio::getInstace()->playMonsterDieSound();
    Audio::getInstace()->playMonsterDieSound();
    if (bloodBar)
        bloodBar->runAction(FadeOut::create(0.3f));
    if (bloodBarBox)
        bloodBarBox->runAction(FadeOut::create(0.3f));
    // This must come before the fade and the sinking, since it would stop them too.
    stopAllMonsterActions();
    Vec2 here = getPosition();
    runAction(FadeOut::create(1));
    runAction(MoveTo::create(2, {here.x, here.y - 100}));

    const Size& size = getContentSize();
    Vec2 c{size.width / 2, size.height / 2};
    const Vec2 offsets[] = {{0, 0},     {-30, 0},  {30, 0},    {0, 45},   {0, -40}, {20, -20},
                            {-30, -40}, {35, -10}, {-30, -10}, {-45, 10}, {-50, 15}};
    const uint8_t opacities[] = {255, 230, 220, 200, 240, 160, 190, 199, 180, 170, 130};
    // Both tables above hold 11 entries, which is the most this count may be.
    int count = getMonsterType() == MonsterTypeSmallSylv ? 6 : 11;
    for (int i = 0; i < count; ++i) {
        Vec2 point = c + offsets[i];
        Sprite* bubble =
            Sprite::createWithSpriteFrame(SpriteFrameCache::instance().getSpriteFrameOrPlaceholder(
                std::string(MONSTER_DIE_BUBBLE) + "-1.png"));
        bubble->setPosition(point);
        bubble->setOpacity(opacities[i]);
        addChild(bubble);
        // Bubbles start 0 to 0.325 s apart from the moment of death, in steps of 0.065 s.
        float delay = static_cast<float>(roll() % 6) * 0.065f;
        Animation* animation = foundation::animationForPlay(MONSTER_DIE_BUBBLE, 0.06f);
        FiniteTimeAction* forward = Animate::create(animation);
        FiniteTimeAction* backward = forward->reverse();
        // Half of the bubbles start with the reversed pass. Each of the four passes is its own
        // object, because an action keeps its progress in itself and cannot serve twice in one
        // sequence.
        Action* play = (roll() % 2 == 1)
                           ? Sequence::create(backward, forward->clone(), backward->clone(), forward->clone())
                           : Sequence::create(forward, backward, forward->clone(), backward->clone());
        bubble->runAction(Sequence::create(DelayTime::create(delay), static_cast<FiniteTimeAction*>(play)));
        // A separate action, so the fade runs alongside the frames instead of after them.
        bubble->runAction(Sequence::create(DelayTime::create(delay), FadeOut::create(1.25f)));
        // The monster itself runs this, so the callback cannot outlive the object it captures.
        runAction(Sequence::create(DelayTime::create(delay), CallFunc::create([this, point] {
                                       showSmokeAt(point + Vec2{5, 5});
                                   })));
    }
    // The node stays for 7 s, well past its 1 s fade and 2 s descent, and takes bubbles and smoke
    // with it when it goes.
    runAction(Sequence::create(DelayTime::create(7), RemoveSelf::create(true)));
    // Told last, when the death actions are running and the node still exists.
    if (delegate)
        delegate->monsterDidDead(this);
}

void MonsterBaseSprite::showSmokeAt(Vec2 point) {
    Sprite* smoke = Sprite::createWithSpriteFrame(
        SpriteFrameCache::instance().getSpriteFrameOrPlaceholder(std::string(SMOKE) + "-1.png"));
    smoke->setPosition(point);
    addChild(smoke);
    FiniteTimeAction* play = Animate::create(foundation::animationForPlay(SMOKE, 0.06f));
    // Half of the puffs play backwards, so neighbouring ones look different.
    if (roll() % 2 == 0)
        play = play->reverse();
    smoke->runAction(play);
    smoke->runAction(FadeOut::create(1.14f));
}
