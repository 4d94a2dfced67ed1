/*
 * Gives sprites one common way in: each create() wraps an init step in make(), and each init runs
 * the engine sprite's step and then, if that succeeded, spriteDidInit(), which stores the visible
 * size. The random position methods work from that stored size, so they need a finished
 * initialisation. Both lock setters go through showLockMarker(), and the animation getters pass
 * this sprite to shared helpers.
 */
#include "game/foundation/BaseSprite.h"

#include "game/foundation/AnimationActions.h"
#include "game/foundation/NameConstants.h"

#include "engine/platform/Device.h"
#include "engine/platform/Random.h"
#include "engine/scene/SpriteFrameCache.h"

namespace {

// A random whole number in [0, n); 0 when the range is empty.
int drawBelow(int n) {
    // A draw of 1003 with n = 480 gives 43. The guard also catches a negative n, which would turn
    // into a huge unsigned divisor.
    return n > 0 ? static_cast<int>(engine::Random::instance().next() % static_cast<uint32_t>(n)) : 0;
}

} // namespace

BaseSprite* BaseSprite::create() {
    return make<BaseSprite>([](BaseSprite& s) { return s.init(); });
}

BaseSprite* BaseSprite::create(const std::string& fileName) {
    return make<BaseSprite>([&](BaseSprite& s) { return s.initWithFile(fileName); });
}

BaseSprite* BaseSprite::createWithSpriteFrameName(const std::string& frameName) {
    return make<BaseSprite>([&](BaseSprite& s) { return s.initWithSpriteFrameName(frameName); });
}

bool BaseSprite::init() {
    return Sprite::init() && spriteDidInit();
}

bool BaseSprite::initWithFile(const std::string& fileName) {
    return Sprite::initWithFile(fileName) && spriteDidInit();
}

bool BaseSprite::initWithSpriteFrame(engine::SpriteFrame* frame) {
    return Sprite::initWithSpriteFrame(frame) && spriteDidInit();
}

bool BaseSprite::initWithSpriteFrameName(const std::string& frameName) {
    return Sprite::initWithSpriteFrameName(frameName) && spriteDidInit();
}

bool BaseSprite::initWithTexture(engine::Texture2D* texture) {
    return Sprite::initWithTexture(texture) && spriteDidInit();
}

bool BaseSprite::initWithTexture(engine::Texture2D* texture, const engine::Rect& rectInPixels) {
    return Sprite::initWithTexture(texture, rectInPixels) && spriteDidInit();
}

// An override that returns false makes the whole init fail. It has to call this version too, or
// visibleSize_ is never filled. The size is read just once, here.
bool BaseSprite::spriteDidInit() {
    visibleSize_ = engine::Device::instance().getVisibleSize();
    return true;
}

// The marker is made even when `show` is false. The host owns it and lockMarker_ is weak, so once
// the marker dies the next call builds a new one. Without a host or a marker this returns quietly,
// and the setters still record their flag.
void BaseSprite::showLockMarker(bool show) {
    if (!lockMarker_) {
        engine::Sprite* host = getFishSprite();
        engine::Sprite* marker = engine::Sprite::createWithSpriteFrameName("lock.png");
        if (!host || !marker)
            return;
        const engine::Size& size = host->getContentSize();
        marker->setPosition(size.width / 2, size.height / 2);
        host->addChild(marker);
        lockMarker_ = marker;
    }
    lockMarker_->setVisible(show);
}

void BaseSprite::setLockedByMissle(bool locked) {
    showLockMarker(locked);
    lockedByMissle_ = locked;
}

void BaseSprite::setLockedByEnergyBall(bool locked) {
    showLockMarker(locked);
    lockedByEnergyBall_ = locked;
}

engine::Action* BaseSprite::getRepetForeverAnimate(int tag, const std::string& name, float delay,
                                                   bool reverseToo) {
    return foundation::repeatForeverAnimate(this, tag, name, delay, reverseToo);
}

engine::Action* BaseSprite::getReverseAction(int tag, const std::string& name, float delay) {
    return foundation::reverseAnimate(this, tag, name, delay);
}

engine::Action* BaseSprite::getAction(int tag, const std::string& name, float delay) {
    return foundation::forwardAnimate(this, tag, name, delay);
}

float BaseSprite::getRandomX(float margin) const {
    int width = static_cast<int>(visibleSize_.width);
    int r = drawBelow(width);
    // Draws outside the margins are moved to them, not drawn again, so the two ends come up more
    // often: with width 480 and margin 50, draws 0 to 50 all give 50.
    if (r < margin)
        return margin;
    if (r > width - margin)
        return width - margin;
    return static_cast<float>(r);
}

engine::Vec2 BaseSprite::getRandomPosition(float xMargin, float yMargin) const {
    float x = getRandomX(xMargin);
    float band = visibleSize_.height - TOP_MENU_HEIGHT;
    float y = static_cast<float>(drawBelow(static_cast<int>(band)));
    if (y < yMargin)
        y = yMargin;
    else if (y > band - yMargin)
        y = band - yMargin;
    return {x, y};
}

engine::Vec2 BaseSprite::getTheSameDirectionRandomPosition(Direction direction, engine::Vec2 position) {
    engine::Size fish = getFishSprite() ? getFishSprite()->getContentSize() : getContentSize();
    float width = visibleSize_.width;
    float edge = fish.width / 2 + 30;
    int px = static_cast<int>(position.x);
    float x;
    // Facing left draws from [0, px), any other direction from position.x up to the width. With
    // width 480 and a fish 60 wide, edge is 60: from x = 200, a left draw of 35 becomes 60, and a
    // right draw of 270 makes 470, which becomes 420.
    if (direction == DirectionLeft) {
        float g = static_cast<float>(drawBelow(px));
        x = g < edge ? edge : g;
    } else {
        float g =
            position.x + static_cast<float>(drawBelow(static_cast<int>(width - static_cast<float>(px))));
        x = g > width - edge ? width - edge : g;
    }
    int n = static_cast<int>(visibleSize_.height - TOP_MENU_HEIGHT - 30);
    float t = static_cast<float>(drawBelow(n));
    float bottom = fish.height / 2 + 40;
    // With n = 250 and a fish 40 high, bottom is 60 and y ends up in [60, 190].
    float y = t < bottom ? bottom : (t > n - bottom ? n - bottom : t);
    return {x, y};
}
