/*
 * Cycles a clam through breathing, opening, waiting and closing. tick() starts the cycle, and from
 * there each action sequence ends in a callback that begins the next stage. isOpen and
 * isPearlTaken link the cycle to touches: onTouchBegan() reads the first and sets the second,
 * which then picks the closing animation.
 */
#include "game/creatures/pets/Niko.h"

#include "game/creatures/delegates/PetNikoDelegate.h"
#include "game/foundation/Audio.h"
#include "game/foundation/NameConstants.h"

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/director/Director.h"
#include "engine/director/EventDispatcher.h"

using namespace engine;

namespace {

FiniteTimeAction* finite(Action* action) {
    return dynamic_cast<FiniteTimeAction*>(action);
}

} // namespace

Niko* Niko::create(int pearlCounter) {
    return engine::create<Niko>(pearlCounter);
}

bool Niko::init(int counter) {
    if (!BasePet::init())
        return false;
    pearlCounter = counter;
    isOpen = false;
    isPearlTaken = false;
    delegate = nullptr;
    setSpriteFrame(std::string(PET_NIKO_BREATHE) + "-1.png");
    auto* listener = EventListenerTouchOneByOne::create();
    // Swallowing applies to touches that onTouchBegan() claims by returning true; the rest go on
    // to other listeners. The listener is bound to this node, which it captures.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event*) { return onTouchBegan(touch); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    startBreatheAnimate();
    scheduleNikoTimer();
    return true;
}

std::string Niko::getPetName() const {
    return PET_NIKO_NAME;
}

void Niko::scheduleNikoTimer() {
    schedule([this](float) { tick(); }, 1.0f, kRepeatForever, 0.1f, kTimerKey);
}

void Niko::tick() {
    if (monsterExist || isOpen)
        return;
    ++pearlCounter;
    if (pearlCounter % kPeriod == 0) {
        // Ends the endless breathing, which would otherwise keep changing the frame during the
        // opening. The closing sequence starts it again.
        stopAllActions();
        isPearlTaken = false;
        startOpenThenCloseAnimate();
    }
}

FiniteTimeAction* Niko::getOpenAnimate() {
    return finite(getAction(kOpenTag, PET_NIKO_OPEN_WITH_PEARL, 0.05f));
}

FiniteTimeAction* Niko::getCloseWithPearlAnimate() {
    // The opening frames serve again in reverse, at 0.1 a frame against 0.05, so closing takes
    // twice as long as opening.
    return finite(getReverseAction(kCloseWithPearlTag, PET_NIKO_OPEN_WITH_PEARL, 0.1f));
}

FiniteTimeAction* Niko::getCloseWithoutPearlAnimate() {
    return finite(getAction(kCloseNoPearlTag, PET_NIKO_CLOSE_NO_PEARL, 0.1f));
}

Action* Niko::getBreatheAnimate() {
    return getRepetForeverAnimate(kBreatheTag, PET_NIKO_BREATHE, 0.06f, true);
}

void Niko::startBreatheAnimate() {
    Action* breathe = getBreatheAnimate();
    // A breathing action already running on the node is not run a second time.
    if (breathe != getActionByTag(kBreatheTag))
        runAction(breathe);
}

void Niko::startOpenThenCloseAnimate() {
    Audio::getInstace()->playNikoOpenSound();
    isPearlTaken = false;
    // isOpen turns true after the opening frames, so touches during them are refused. Taking the
    // pearl does not shorten the wait.
    runAction(Sequence::create(getOpenAnimate(), CallFunc::create([this] { isOpen = true; }),
                               DelayTime::create(kOpenSeconds),
                               CallFunc::create([this] { startCloseThenBreatheAnimate(); })));
}

void Niko::startCloseThenBreatheAnimate() {
    Audio::getInstace()->playNikoCloseSound();
    // Cleared before the closing frames run, so a pearl can no longer be taken while the clam
    // shuts.
    isOpen = false;
    FiniteTimeAction* close = isPearlTaken ? getCloseWithoutPearlAnimate() : getCloseWithPearlAnimate();
    runAction(Sequence::create(close, CallFunc::create([this] { startBreatheAnimate(); })));
}

bool Niko::onTouchBegan(Touch* touch) {
    if (!isOpen || !isVisible() || isPearlTaken)
        return false;
    // The bounding box is in the parent's space, so the touch is converted to that space too.
    Vec2 p = getParent() ? getParent()->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    if (!getBoundingBox().containsPoint(p))
        return false;
    // Set before the delegate is told, which limits each opening to one pearl.
    isPearlTaken = true;
    setSpriteFrame(std::string(PET_NIKO_CLOSE_NO_PEARL) + "-1.png");
    if (delegate)
        delegate->pearlOfPetNikoDidCollect(this);
    return true;
}

void Niko::fallToBottomWhileFromPrestoChange() {
    Vec2 target{getPositionX(), kPrestoFloorY};
    // The fall is straight down at 70 units a second: from y 415 to 65 it takes 5 s.
    float seconds = getPosition().distance(target) / 70.0f;
    runAction(EaseInOut::create(MoveTo::create(seconds, target), 1.0f));
}
