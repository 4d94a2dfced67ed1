// The guppy's free moves and turns, the hand-over to the tank's steering, and what pets do to it.

#include "game/creatures/fish/GubiFish.h"

#include "game/creatures/delegates/GubiFishDelegate.h"
#include "game/creatures/fish/FishSettings.h"
#include "game/creatures/items/BaseFoodSprite.h"
#include "game/foundation/AnimationActions.h"
#include "game/foundation/Audio.h"
#include "game/foundation/LumoCommonTool.h"
#include "game/foundation/NameConstants.h"

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/platform/Device.h"
#include "engine/platform/Random.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Label.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

Random& chance() {
    return Random::instance();
}

} // namespace

// ---- Moving.

int GubiFish::getMoveFreedomSpeed() {
    // Gives 121 to 180, drawn again at each call: a remainder of 0 makes int(121.6) = 121, and 59
    // makes int(180.6) = 180.
    if (isFishHasSpecialPropertyOfSpeedy())
        return int(121.6f + float(chance().next() % 60));
    return 76;
}

void GubiFish::fishRunMoveAction(ActionInterval* move) {
    if (!fishSprite_)
        return;
    // Stopping the old move first leaves one move at a time and keeps its end callback from
    // reporting an arrival for the new one. A stopped move never runs that callback, so code that
    // stops one without starting another must set arrived_ itself.
    fishSprite_->stopActionByTag(kMoveActionTag);
    Action* run = Sequence::create(move, CallFunc::create([this] { arrived_ = true; }));
    run->setTag(kMoveActionTag);
    fishSprite_->runAction(run);
}

// arrived_ is the gate: while a move or a rest is under way, further goals are dropped, not
// queued. Held, dead and reviving fish take no goal at all.
void GubiFish::moveTo(Vec2 goal) {
    if (fishState_ == FishStatusDead || !arrived_ || !fishSprite_ || held_ || actionState_ == kActionReviving)
        return;

    // A random rest between moves.
    if (!gumbo_ && inTank_ && !rhubarbDriven_ && maySlowDown_ && !fistCooldown_ && !chasing_ &&
        (chance().next() & 1) && !isScheduled(kSlowDownKey) && mayDelay_) {
        // A rest is a move that goes nowhere: arrived_ stays false for 0.55 to 3.55 seconds until
        // the timer opens the gate. Code that cancels this timer must set arrived_ back to true,
        // or the fish would accept no more goals.
        arrived_ = false;
        float rest = 0.55f + 3.0f * float(chance().nextDouble());
        scheduleOnce([this](float) { arrived_ = true; }, rest, kSlowDownKey);
        return;
    }

    const Vec2 position = fishSprite_->getPosition();
    const float f = position.x, g = goal.x;
    bool turnDue;
    // This property turns the test round, so the fish faces away from its goal and swims
    // backwards. Facing left at x = 100, it turns for a goal at 99 or less, where an ordinary fish
    // turns for one at 100.5 or more.
    if (isFishHasSpecialPropertyOfForwardlyChallenged())
        turnDue = direction_ == DirectionLeft ? g <= f - 1.0f : g >= f + 0.5f;
    else
        turnDue = direction_ == DirectionLeft ? g >= f + 0.5f : g <= f - 0.5f;
    // A turn cannot start during another turn or a meal. The goal is refused with the gate left
    // open, so a later call can try again; goals that need no turn still go through.
    if (turnDue && (actionState_ == kActionTurning || actionState_ == kActionEating)) {
        arrived_ = true;
        return;
    }

    arrived_ = false;
    const float d = position.distance(goal);
    if (gumbo_) {
        // Within 12 units the follower stays put; beyond that it swims at 200 to 229 units a
        // second, so 100 units take at most half a second.
        if (d <= 12) {
            arrived_ = true;
        } else {
            float speed = 200.0f + float(chance().next() % 30);
            fishRunMoveAction(MoveTo::create(d / speed, goal));
        }
    } else if (chasing_ && needFood_) {
        // While the fish chases food, the goal is taken as a finished step: the sprite is placed
        // there at once and the gate reopens for the next step. A free move left running would
        // pull it away again, so that is stopped first.
        fishSprite_->stopActionByTag(kMoveActionTag);
        fishSprite_->setPosition(goal);
        arrived_ = true;
    } else {
        float speed;
        // Short moves are slower. At the usual 76, a distance of 25 gives 76 / 5 = 15 in whole
        // numbers, about 1.7 seconds; 100 gives 38, about 2.6 seconds; above 170 the speed is 76
        // to 115. These are averages, as the easing varies the pace.
        if (d <= 30)
            speed = float(getMoveFreedomSpeed() / 5);
        else if (d <= 50)
            speed = float(getMoveFreedomSpeed() / 4);
        else if (d <= 80)
            speed = float(getMoveFreedomSpeed() / 3);
        else if (d <= 130)
            speed = float(getMoveFreedomSpeed() / 2);
        else if (d <= 170)
            speed = 0.65f * float(getMoveFreedomSpeed());
        else
            speed = float(getMoveFreedomSpeed()) + float(chance().next() % 40);
        // The bands divide whole numbers, so an overridden speed below 5 can come out as 0; the
        // check then gives a duration of 0 in place of a division by zero.
        fishRunMoveAction(EaseInOut::create(MoveTo::create(speed > 0 ? d / speed : 0.0f, goal), 1.5f));
    }

    // The turn runs beside the move on the same sprite under its own tag, so the fish turns while
    // already under way.
    if (turnDue)
        turnTo(direction_ == DirectionLeft ? DirectionRight : DirectionLeft);
}

void GubiFish::turnTo(Direction direction) {
    std::string key = getTurnAroundAnimateKey();
    actionState_ = kActionTurning;
    stopSwimmingAnimation();
    // The direction changes at once, not when the animation ends, so a moveTo() during the turn
    // already compares goals with the new side.
    direction_ = direction;
    const float delay = 0.03f + 0.001f * float(chance().next() % 20);
    auto done = CallFunc::create([this] {
        actionState_ = kActionSwimming;
        startSwimmingAnimation();
    });
    // A kind without turn art only flips.
    std::vector<FiniteTimeAction*> steps;
    // The unflipped sprite faces left. A right turn therefore plays its frames first and flips at
    // the end, while a left turn removes the flip first and then plays them.
    if (direction == DirectionRight) {
        if (!key.empty())
            steps.push_back(makeAnimate(key, delay, false));
        steps.push_back(FlipX::create(true));
    } else {
        fishSprite_->setFlippedX(false);
        if (!key.empty())
            steps.push_back(makeAnimate(key, delay, true));
    }
    // This last step is what leaves the turning state. If the sequence is stopped early,
    // actionState_ stays at turning until other code resets it.
    steps.push_back(done);
    Action* turn = Sequence::create(steps);
    turn->setTag(direction == DirectionRight ? kTurnRightTag : kTurnLeftTag);
    fishSprite_->runAction(turn);
}

// ---- Handing over to the tank's steering.

bool GubiFish::stopCurrentMoveFreedomAction() {
    if (chasing_)
        return true;
    // The first request starts a random wait of 0 to 1.1 seconds, for example 7 * 0.1 = 0.7, and
    // answers false. The key check keeps repeated calls from starting the wait again.
    if (!freeMoveEnded_) {
        if (!isScheduled("ReadyToStopCurrentMoveFreedomActionTimerKey"))
            scheduleOnce([this](float) { freeMoveEnded_ = true; }, float(chance().next() % 12) * 0.1f,
                         "ReadyToStopCurrentMoveFreedomActionTimerKey");
        return false;
    }
    if (fishState_ == FishStatusDead || !inTank_ || rhubarbDriven_ || actionState_ == kActionReviving ||
        !fishSprite_)
        return false;
    // arrived_ may be false because of a move or because of a rest, so both are ended before the
    // gate is opened for the steering.
    fishSprite_->stopActionByTag(kMoveActionTag);
    unschedule(kSlowDownKey);
    arrived_ = true;
    return true;
}

bool GubiFish::prepareToFollowPetGumbo() {
    // A fish already following answers true, so the call can be repeated. One that is turning or
    // eating answers false and can be asked again later.
    if (gumbo_)
        return true;
    if (held_ || rhubarbDriven_ || fishState_ == FishStatusDead || actionState_ == kActionTurning ||
        actionState_ == kActionEating || actionState_ == 8 || !fishSprite_)
        return false;
    gumbo_ = true;
    fishSprite_->stopActionByTag(kMoveActionTag);
    unschedule(kSlowDownKey);
    arrived_ = true;
    return true;
}

// Both nodes need it: moves, turns and swimming run on the sprite, while the timers and the
// rainbow loop run on the guppy node.
void GubiFish::myPause() {
    if (fishSprite_)
        fishSprite_->pause();
    pause();
}

void GubiFish::myResume() {
    if (fishSprite_)
        fishSprite_->resume();
    resume();
}

// ---- Pets.

void GubiFish::suckByPetWadsworthAnimation(Vec2 point) {
    // A turning fish is refused because stopAllActions() would drop the step that ends its turn.
    if (fishState_ == FishStatusDead || !inTank_ || actionState_ == kActionTurning || rhubarbDriven_ ||
        !fishSprite_)
        return;
    fishSprite_->stopAllActions();
    // Set before the pull starts, so moveTo() refuses goals on the way. The pull takes d / 290
    // seconds, half a second for 145 units; only then is the fish hidden and paused.
    held_ = true;
    const float d = fishSprite_->getPosition().distance(point);
    fishSprite_->runAction(
        Sequence::create(EaseInOut::create(MoveTo::create(d / 290.0f, point), 2.5f), CallFunc::create([this] {
                             fishSprite_->setVisible(false);
                             setVisible(false);
                             myPause();
                         })));
}

void GubiFish::releaseByPetWadsworh(Vec2 point) {
    held_ = false;
    if (fishSprite_) {
        fishSprite_->setPosition(point);
        fishSprite_->setVisible(true);
    }
    setVisible(true);
    // The pull may have cut a move before its end callback, so the gate is opened by hand here.
    arrived_ = true;
    actionState_ = kActionSwimming;
    myResume();
}

void GubiFish::dropCoinsBecauseOfPetMerylSinging() {
    if (getFishGeneralType() != FishGeneralTypeGubi || stage_ == GubiFishTypeSmall ||
        fishState_ == FishStatusDead || held_ || !fishSprite_)
        return;
    auto drop = CallFunc::create([this] {
        // Checked again at each drop, because the fish may die or be held in the two seconds the
        // sequence lasts. The coin type and position are also read at that moment.
        if (fishState_ == FishStatusDead || held_ || !delegate_)
            return;
        const Vec2 p = fishSprite_->getPosition();
        delegate_->gubiFishDropCoinAt(getDropCoinType(),
                                      Vec2(p.x, p.y - fishSprite_->getContentSize().height / 2));
    });
    // Three coins, at 0, 1 and 2 seconds. The sequence is on the guppy node, so stopping the
    // sprite's actions does not cut it short.
    runAction(
        Sequence::create(drop, DelayTime::create(1), drop->clone(), DelayTime::create(1), drop->clone()));
}

void GubiFish::dropShellsIfCanBecauseOfPetMerylSinging() {
    if (getFishGeneralType() != FishGeneralTypeGubi || !fedSinceStarving_ || !fishSprite_)
        return;
    // A small fish gives shells only when it is Rocky or was born in the tank.
    if (stage_ == GubiFishTypeSmall && preName_ != VTPreNameRocky && !bornInTank_)
        return;
    // The regular drop count starts over, so time already gathered is not paid out on top of these
    // shells.
    seconds_ = 0;
    auto drop = CallFunc::create([this] {
        if (!delegate_)
            return;
        const Vec2 p = fishSprite_->getPosition();
        delegate_->gubiFishDropShellAt(getDropShellType(),
                                       Vec2(p.x, p.y - fishSprite_->getContentSize().height / 2 + 5));
    });
    runAction(
        Sequence::create(drop, DelayTime::create(1), drop->clone(), DelayTime::create(1), drop->clone()));
}

void GubiFish::hitByPetWalterFist() {
    if (fistCooldown_ || !fishSprite_)
        return;
    const FishGeneralType kind = getFishGeneralType();
    // Fish that are not from the store pay in coins and store fish in shells. A hit that pays
    // nothing returns before the cooldown below is started.
    if (!isStoreFish()) {
        if (stage_ == GubiFishTypeSmall || fishState_ == FishStatusDead || held_ || sandboxShown_)
            return;
        // Ends a rest if there is one; the gate must be opened with it, since the cancelled timer
        // can no longer do so.
        unschedule(kSlowDownKey);
        arrived_ = true;
        seconds_ = 0;
        scheduleOnce(
            [this](float) {
                if (!delegate_)
                    return;
                const Vec2 p = fishSprite_->getPosition();
                delegate_->gubiFishDropCoinAt(getDropCoinType(),
                                              Vec2(p.x, p.y - fishSprite_->getContentSize().height / 2));
            },
            0.22f, "HitByPetWalterFistDropKey");
    } else {
        bool plainSmall = kind == FishGeneralTypeGubi && stage_ == GubiFishTypeSmall && !bornInTank_ &&
                          preName_ != VTPreNameRocky && preName_ != VTPreNameSanta;
        // Breeders, fish not fed since starving and plain small guppies give no shell.
        if (kind == FishGeneralTypeBreeder || !fedSinceStarving_ || plainSmall)
            return;
        unschedule(kSlowDownKey);
        arrived_ = true;
        scheduleOnce(
            [this](float) {
                if (!delegate_)
                    return;
                const Vec2 p = fishSprite_->getPosition();
                delegate_->gubiFishDropShellAt(getDropShellType(),
                                               Vec2(p.x, p.y - fishSprite_->getContentSize().height / 2 + 5));
            },
            0.22f, "HitByPetWalterFistDropKey");
    }
    setFistCooldown(true);
    // The 0.35 seconds outlast the 0.22 of the drop, so a pending drop has fired before another
    // hit can schedule one under the same key.
    scheduleOnce([this](float) { setFistCooldown(false); }, 0.35f, "HitByPetWalterFistOnceByOnceTimeKey");
}

void GubiFish::revive() {
    if (!fishSprite_)
        return;
    fishSprite_->stopAllActions();
    unschedule(kSlowDownKey);
    chasing_ = false;
    rhubarbDriven_ = false;
    deadRemovable_ = false;
    fishSprite_->setOpacity(255);
    // The state must be normal before the star, hunger mark and hue calls below, which would
    // otherwise work on a dead fish. The reviving action state, together with arrived_ being
    // false, keeps moves out until the animation ends.
    fishState_ = FishStatusNormal;
    arrived_ = false;
    actionState_ = kActionReviving;
    if (star_)
        enableStarFishStatus();
    // The sprite's flip decides the direction, so the two agree when the next turn is judged.
    direction_ = fishSprite_->isFlippedX() ? DirectionRight : DirectionLeft;
    Action* back = Sequence::create(makeAnimate(getReviveAnimateKey(), 0.03f, true), CallFunc::create([this] {
                                        held_ = false;
                                        seconds_ = 0;
                                        // The timer is put at the point where food is needed
                                        // again, matching needFood_ below, so the fish comes back
                                        // ready to eat.
                                        stateTimer_ = getNeedFoodTimePoint();
                                        fishState_ = FishStatusNormal;
                                        actionState_ = kActionSwimming;
                                        needFood_ = true;
                                        inTank_ = true;
                                        // No random rest for the first second, so the revived fish
                                        // starts swimming at the first goal it gets.
                                        maySlowDown_ = false;
                                        scheduleOnce([this](float) { maySlowDown_ = true; }, 1.0f,
                                                     "GBresetCanSlownDownMovingAfterReviveTimeKey");
                                        startSwimmingAnimation();
                                        scheduleMonitorGubiFisStateAndDropCoinTimer();
                                        arrived_ = true;
                                    }));
    back->setTag(kReviveTag);
    fishSprite_->runAction(back);
    checkIfNeedShowHungryMarkNow();
    // Brings back the colour that death removed, and starts a rainbow loop again if the look has
    // one.
    adjustGubiFishDHDLDSValue();
}
