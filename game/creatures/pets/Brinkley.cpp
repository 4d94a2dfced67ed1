/*
 * Runs a cycle of hunger, meal and reward beside a separate movement state. Food offered to
 * checkEatableRangeAndEatTheFoodIfCan is eaten when hungry and in the mouth, which clears hunger,
 * starts the meal pause and may release a reward through the delegate. Movement is guarded by two
 * values: freeToMove covers the travel and fishAction the turn. The three counters come in through
 * init, so the reward rhythm continues from where they stood.
 */
#include "game/creatures/pets/Brinkley.h"

#include "game/creatures/delegates/BrinkleyDelegate.h"
#include "game/creatures/items/BaseFoodSprite.h"
#include "game/foundation/Audio.h"
#include "game/foundation/NameConstants.h"

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/platform/Random.h"

using namespace engine;

namespace {

FiniteTimeAction* finite(Action* action) {
    return dynamic_cast<FiniteTimeAction*>(action);
}

} // namespace

Brinkley* Brinkley::create(Direction direction, int foodsEaten, int rewardsGiven, int bigRewardsGiven,
                           bool hungry) {
    return engine::create<Brinkley>(direction, foodsEaten, rewardsGiven, bigRewardsGiven, hungry);
}

bool Brinkley::init(Direction d, int eaten, int rewards, int bigRewards, bool isHungry) {
    if (!BasePet::init())
        return false;
    freeToMove = true;
    hungry = isHungry;
    foodsEaten = eaten;
    rewardsGiven = rewards;
    bigRewardsGiven = bigRewards;
    direction = d == DirectionRight ? DirectionRight : DirectionLeft;
    setSpriteFrame(std::string(PET_BRINKLEY_SWIMMING) + "-1.png");
    mouth = Node::create();
    mouth->setAnchorPoint({0, 0});
    mouth->setContentSize(kMouthSize);
    mouth->setPosition(kMouthAt);
    addChild(mouth);
    setFlippedX(direction == DirectionRight);
    delegate = nullptr;
    startSwimmingAnimation();
    // Does nothing for a hungry start; one created between meals waits the full pause again.
    startNeedFoodTimer();
    return true;
}

std::string Brinkley::getPetName() const {
    return PET_BRINKLEY_NAME;
}

void Brinkley::startNeedFoodTimer() {
    if (hungry)
        return;
    scheduleOnce([this](float) { hungry = true; }, kMealPause, kNeedFoodKey);
}

Rect Brinkley::getMouthRect() const {
    // The child's anchor is its lower left corner, so transforming its position gives the box
    // origin. The size is taken as it is, without any scale of the pet.
    Vec2 at = getNodeToParentTransform().apply(mouth->getPosition());
    return {at, mouth->getContentSize()};
}

void Brinkley::checkEatableRangeAndEatTheFoodIfCan(BaseFoodSprite* food) {
    if (!hungry || !food || food->isExploding || food->isCanRemove)
        return;
    if (!getMouthRect().containsPoint(food->getPosition()))
        return;
    // Both flags are tested at the top, so a pellet offered again is not counted twice.
    food->isExploding = true;
    food->setVisible(false);
    food->stopAllActions();
    food->isCanRemove = true;
    Audio::getInstace()->playEatFood();
    ++foodsEaten;
    // Hunger must be cleared before the timer starts, because startNeedFoodTimer returns at once
    // while hungry.
    hungry = false;
    startNeedFoodTimer();
    freeToMove = true;
    if (foodsEaten % 3 == 0)
        releaseReward();
}

// Counting from zero, rewards 1 to 4 are stars and reward 5 is the first big one. Big rewards 1 to
// 7 are an even draw between two kinds, and the eighth, at reward 40 or pellet 120, is the top
// prize. Both counters advance even without a delegate.
void Brinkley::releaseReward() {
    int r = ++rewardsGiven;
    Random& random = Random::instance();
    if (r % 5 != 0) {
        if (inVirtualTank) {
            if (delegate)
                delegate->petBrinkleyInVirtualTankReleaseStar(getPosition());
        } else {
            callDelegate(CoinTypeStar);
        }
        return;
    }
    int b = ++bigRewardsGiven;
    if (b % 8 != 0) {
        bool first = random.next() % 2 == 0;
        if (inVirtualTank) {
            if (delegate)
                delegate->petBrinkleyInVirtualTankReleaseShell(
                    first ? ShellTypeBlueConch : ShellTypeSilverConch, getPosition());
        } else {
            callDelegate(first ? CoinTypeDiamond : CoinTypePearl);
        }
        return;
    }
    if (inVirtualTank) {
        if (delegate)
            delegate->petBrinkleyInVirtualTankReleaseShell(ShellTypeShellZone, getPosition());
    } else {
        callDelegate(CoinTypeTreasureBox);
    }
}

void Brinkley::callDelegate(CoinType type) {
    if (delegate)
        delegate->petBrinkleyReleaseTheCoin(type, getPosition());
}

void Brinkley::startSwimmingAnimation() {
    stopActionByTag(kSwimTag);
    runAction(getRepetForeverAnimate(kSwimTag, PET_BRINKLEY_SWIMMING, 0.07f, false));
}

void Brinkley::stopSwimmingAnimation() {
    stopActionByTag(kSwimTag);
}

FiniteTimeAction* Brinkley::getTurnLeftAnimate() {
    return finite(getReverseAction(kTurnLeftTag, PET_BRINKLEY_TURNAROUND, 0.04f));
}

FiniteTimeAction* Brinkley::getTurnRightAnimate() {
    return finite(getAction(kTurnRightTag, PET_BRINKLEY_TURNAROUND, 0.04f));
}

void Brinkley::moveTo(Vec2 point) {
    // Travel and turn run side by side and a short trip can end before the turn does, so both
    // states are checked.
    if (fishAction == kFishActionTurning || !freeToMove)
        return;
    freeToMove = false;
    FiniteTimeAction* move = nullptr;
    if (steered) {
        move = Place::create(point);
    } else {
        float speed = 50.0f + static_cast<float>(Random::instance().next() % 30);
        move = EaseInOut::create(MoveTo::create(getPosition().distance(point) / speed, point), 1.3f);
    }
    // Even a steered placement frees Brinkley through this callback, so it has to run before the
    // next moveTo is accepted.
    auto* moved = Sequence::create(move, CallFunc::create([this] { freeToMove = true; }));
    auto* turnEnd = CallFunc::create([this] {
        fishAction = kFishActionSwimming;
        startSwimmingAnimation();
    });
    float x = getPositionX();
    // A target straight above or below counts as right: it turns a left-facing Brinkley but not a
    // right-facing one.
    if (direction == DirectionLeft && point.x >= x) {
        stopAllActions();
        direction = DirectionRight;
        fishAction = kFishActionTurning;
        stopSwimmingAnimation();
        // The turn frames are drawn for the unflipped sprite. Turning right plays them first and
        // flips at the end; turning left unflips first and plays them in reverse. Swapping the
        // order would show the turn mirrored.
        runAction(
            Spawn::create(Sequence::create(getTurnRightAnimate(), FlipX::create(true), turnEnd), moved));
    } else if (direction == DirectionRight && point.x < x) {
        stopAllActions();
        runAction(
            Spawn::create(Sequence::create(FlipX::create(false), getTurnLeftAnimate(), turnEnd), moved));
        direction = DirectionLeft;
        fishAction = kFishActionTurning;
    } else {
        runAction(moved);
    }
}

bool Brinkley::stopCurrentMoveFreedomAction() {
    if (steered)
        return true;
    if (fishAction == kFishActionTurning)
        return false;
    stopAllActions();
    // Stopping all actions also drops the callback that frees Brinkley, so without this line
    // moveTo would refuse every later request.
    freeToMove = true;
    startSwimmingAnimation();
    return true;
}
