/*
 * Holds what pets share: touch timing, the death switch, the shape cloud and recharge bar, and
 * helpers that turn a target into a move. A press starts two scheduled callbacks in onTouchBegan,
 * and a release or cancel removes both. floorMove builds an action without running it;
 * petRunMoveAction runs one under a tag, so a newer move replaces the older. Cloud, text and bar
 * are created on first use and then reused as children.
 */
#include "game/creatures/pets/BasePet.h"

#include "game/creatures/delegates/BasePetCommonDelegate.h"

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/director/Director.h"
#include "engine/director/EventDispatcher.h"
#include "engine/platform/Random.h"
#include "engine/scene/ProgressTimer.h"

#include <algorithm>

using namespace engine;

bool BasePet::init() {
    if (!SpriteWithHue::init())
        return false;
    monsterExist = false;
    isDead = false;
    commonDelegate = nullptr;
    isPrestoForm = false;
    isPrestoFormActive = true;
    isHitByPetWalterFist = false;
    touchHeldSeconds = 0;
    return true;
}

void BasePet::enableTouch() {
    // A second listener would report each tap twice, so repeated calls do nothing.
    if (touchListener_)
        return;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event*) { return onTouchBegan(touch); };
    listener->onTouchEnded = [this](Touch*, Event*) { onTouchEnded(); };
    listener->onTouchCancelled = [this](Touch*, Event*) { onTouchCancelled(); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    touchListener_ = listener;
}

bool BasePet::onTouchBegan(Touch* touch) {
    Vec2 p = convertTouchToNodeSpace(touch);
    const Size& size = getContentSize();
    if (!Rect{{0, 0}, size}.containsPoint(p))
        return false;
    // The clock restarts at zero for each press, since a cancelled touch leaves its old sum
    // behind.
    touchHeldSeconds = 0;
    schedule([this](float dt) { touchHeldSeconds += dt; }, 0, kRepeatForever, 0, kTouchClockKey);
    scheduleOnce(
        [this](float) {
            if (commonDelegate)
                commonDelegate->petDidLongTouch(this);
        },
        kLongTouchSeconds, kLongTouchKey);
    return true;
}

void BasePet::onTouchEnded() {
    unschedule(kTouchClockKey);
    unschedule(kLongTouchKey);
    // A release after 0.05 s is a tap. One after 0.2 s is neither tap nor long touch: too late for
    // the first, while the second was unscheduled before its 0.25 s.
    if (touchHeldSeconds < kTapSeconds)
        petDidSingleTouch();
}

void BasePet::onTouchCancelled() {
    unschedule(kTouchClockKey);
    unschedule(kLongTouchKey);
}

void BasePet::killedByMonster() {
    isDead = true;
    setLockedByMissle(false);
    stopAllActions();
    setVisible(false);
    // Subclass timers go too, so a dead pet no longer counts hunger or starts moves by itself.
    unscheduleAllCallbacks();
}

void BasePet::showPetPresdoShapeShiftingCouldAnimted() {
    if (!prestoShapeCloud) {
        prestoShapeCloud = Sprite::createWithSpriteFrameName(kCloudImage);
        addChild(prestoShapeCloud, 2);
        prestoShapeCloud->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    }
    // The cloud is reused, so a shift during the last fade must drop that fade and restore scale
    // and opacity, or it would start half transparent.
    prestoShapeCloud->stopAllActions();
    prestoShapeCloud->setScale(0.5f);
    prestoShapeCloud->setOpacity(255);
    prestoShapeCloud->runAction(Spawn::create(ScaleTo::create(0.65f, 1.2f), FadeOut::create(1.0f)));
}

void BasePet::startPrestoChangeProgressAnimated(float percent) {
    percent = std::clamp(percent, 0.0f, 100.0f);
    Vec2 at{txtPrestoPositionX(), txtPrestoPositionY()};
    if (!prestoRechargeText) {
        prestoRechargeText = Sprite::createWithSpriteFrameName(kRechargeTextImage);
        addChild(prestoRechargeText);
    }
    prestoRechargeText->setPosition(at);
    if (!prestoRechargeBar) {
        prestoRechargeBar = ProgressTimer::create(Sprite::createWithSpriteFrameName(kRechargeBarImage));
        prestoRechargeBar->setType(ProgressTimer::Type::Bar);
        prestoRechargeBar->setMidpoint({0, 0});
        prestoRechargeBar->setBarChangeRate({1, 0});
        addChild(prestoRechargeBar);
    }
    prestoRechargeBar->setPosition(at);
    // An earlier fill still running would overwrite the new percentage on its next step.
    prestoRechargeBar->stopAllActions();
    prestoRechargeBar->setPercentage(percent);
    // The time left shrinks with the start value: from 30 percent the bar needs 0.7 * 7 = 4.9 s.
    if (percent < 100)
        prestoRechargeBar->runAction(ProgressTo::create((1 - percent / 100) * kRechargeSeconds, 100));
}

float BasePet::getPrestoChangePorgress() const {
    return prestoRechargeBar ? prestoRechargeBar->getPercentage() : 100.0f;
}

void BasePet::setIsHitByPetWalterFist(bool hit) {
    isHitByPetWalterFist = hit;
    if (hit)
        scheduleOnce([this](float) { isHitByPetWalterFist = false; }, kWalterHitMarkSeconds, kWalterHitKey);
}

void BasePet::myStopAllActions() {
    stopAllActions();
    for (Node* child : getChildren())
        child->stopAllActions();
}

void BasePet::petRunMoveAction(FiniteTimeAction* action, std::function<void()> callback, int tag) {
    // The stopped sequence never reaches its callback, so state that callback would have reset
    // must be handled by the caller.
    stopActionByTag(tag);
    Action* sequence = Sequence::create(action, CallFunc::create(std::move(callback)));
    sequence->setTag(tag);
    runAction(sequence);
}

// Returns null when the pet already stands on the target, so test the result before running it.
// `spread` must not be 0, as it is a divisor. With minSpeed 30 and spread 20 the speed is 30 to
// 49, and 90 points at 45 take 2 s.
FiniteTimeAction* BasePet::floorMove(Vec2 target, bool steered, uint32_t minSpeed, uint32_t spread,
                                     float easeRate) {
    float distance = getPosition().distance(target);
    if (distance == 0)
        return nullptr;
    if (steered)
        return Place::create(target);
    return EaseInOut::create(
        MoveTo::create(distance / float(minSpeed + Random::instance().next() % spread), target), easeRate);
}

// `speed` must be above 0. The fall has no tag, so stopActionByTag misses it; stopAllActions ends
// it and `landed` is then not called.
void BasePet::fallToFloor(float floorY, float speed, std::function<void()> landed) {
    Vec2 floor{getPositionX(), floorY};
    float seconds = getPosition().distance(floor) / speed;
    runAction(Sequence::create(EaseIn::create(MoveTo::create(seconds, floor), 0.6f),
                               CallFunc::create(std::move(landed))));
}

void BasePet::pause() {
    SpriteWithHue::pause();
    for (Node* child : getChildren())
        child->pause();
}

void BasePet::resume() {
    SpriteWithHue::resume();
    for (Node* child : getChildren())
        child->resume();
}
