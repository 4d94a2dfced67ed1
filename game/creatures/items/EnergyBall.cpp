/*
 * Builds the energy ball as a 100 by 100 node with a spinning picture as its child, and turns taps
 * into new speeds. The listener passes touches to touchAt once the ball is touchable; touchAt
 * picks speeds by quarter and swaps the picture on the first hit. Nothing here moves the ball: the
 * speeds are only stored for the tank to read.
 */
#include "game/creatures/items/EnergyBall.h"

#include "engine/actions/ActionInterval.h"
#include "engine/director/EventDispatcher.h"
#include "engine/platform/Random.h"
#include "engine/scene/SpriteFrameCache.h"

using namespace engine;

namespace {

Sprite* imageNamed(const char* name) {
    return Sprite::createWithSpriteFrame(SpriteFrameCache::instance().getSpriteFrameOrPlaceholder(name));
}

// Gives base to base + 49, so 110 yields 110 to 159.
float randomSpeed(int base) {
    return static_cast<float>(base + static_cast<int>(Random::instance().next() % 50));
}

} // namespace

EnergyBall* EnergyBall::create(Vec2 speeds, bool touched, bool touchable) {
    return engine::create<EnergyBall>(speeds, touched, touchable);
}

bool EnergyBall::init(Vec2 speeds, bool touched, bool touchable) {
    if (!BaseSprite::init())
        return false;
    speedX = speeds.x;
    speedY = speeds.y;
    isTouched = touched;
    // The size is fixed rather than taken from the picture, and touchAt's quarters count on it.
    setContentSize({100, 100});
    image = imageNamed(touched ? kAfterTouchImage : kBeforeTouchImage);
    image->setPosition(50, 50);
    if (touched)
        image->setScale(1.2f);
    addChild(image);
    isTouchable = touchable;
    // A ball created touchable skips the wait.
    if (!touchable)
        scheduleOnce([this](float) { isTouchable = true; }, 1.2f, kTouchableKey);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event*) {
        if (isTouchable)
            touchAt(convertTouchToNodeSpace(touch));
        return false; // the tank gets the touch too
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    startRotateAnimation();
    return true;
}

void EnergyBall::startRotateAnimation() {
    // Only the picture turns. The node stays upright, so the quarters in touchAt keep their
    // places.
    image->runAction(RepeatForever::create(RotateBy::create(0.1f, 66)));
}

// The spin runs on the child, so pausing the ball's own node would leave the picture turning;
// myResume has to match.
void EnergyBall::myPause() {
    pause();
    image->pause();
}

void EnergyBall::myResume() {
    resume();
    image->resume();
}

// The quarters reach 20 points past the ball's edges and are tried in order, the first match
// winning. A tap at (30, 80) falls in the upper left: speedX becomes, say, 130 and speedY -130.
// Both axes get the same size, and the signs depend on the quarter. A tap outside all four changes
// nothing.
void EnergyBall::touchAt(Vec2 p) {
    const float w = 100, h = 100;
    bool changed = true;
    if (Rect({-20, h / 2}, {w / 2 + 20, h / 2 + 20}).containsPoint(p)) {
        float l = randomSpeed(110);
        speedX = l, speedY = -l;
    } else if (Rect({w / 2, h / 2}, {w / 2 + 20, h / 2 + 20}).containsPoint(p)) {
        float l = randomSpeed(115);
        speedX = -l, speedY = -l;
    } else if (Rect({-20, -20}, {w / 2 + 20, h / 2 + 20}).containsPoint(p)) {
        float l = randomSpeed(110);
        speedX = l, speedY = l;
    } else if (Rect({w / 2, -20}, {w / 2 + 20, h / 2 + 20}).containsPoint(p)) {
        float l = randomSpeed(110);
        speedX = -l, speedY = l;
    } else {
        changed = false;
    }
    // Later taps still set new speeds; only the picture change happens once.
    if (changed && !isTouched) {
        isTouched = true;
        image->setSpriteFrame(SpriteFrameCache::instance().getSpriteFrameOrPlaceholder(kAfterTouchImage));
        image->setScale(1.2f);
    }
}
