/*
 * Builds a missile sprite that can be tapped and runs the ways it can end. Creation sets the
 * picture, rotation and tap listener, the smoke joins on the first entry into the tree, and
 * pausing or resuming is passed on to it. Every ending sets canRemove, which makes the tap handler
 * refuse later taps, and stops the smoke. explode and setCanRemove also drop the listener and
 * queue the node's own removal.
 */
#include "game/creatures/items/Missile.h"

#include "game/foundation/AnimationActions.h"
#include "game/foundation/Audio.h"
#include "game/foundation/NameConstants.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/director/EventDispatcher.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SpriteFrameCache.h"

using namespace engine;

Missile* Missile::create(float rotation) {
    return engine::create<Missile>(rotation);
}

bool Missile::init(float rotation) {
    if (!initWithSpriteFrame(SpriteFrameCache::instance().getSpriteFrameOrPlaceholder(kImage)))
        return false;
    canRemove = false;
    setRotation(rotation);
    touchListener = EventListenerTouchOneByOne::create();
    // A tap that hits the missile still goes on to listeners beneath it.
    touchListener->setSwallowTouches(false);
    touchListener->onTouchBegan = [this](Touch* touch, Event*) {
        return onTouchBegan(convertTouchToNodeSpace(touch));
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener.get(), this);
    return true;
}

void Missile::onEnter() {
    BaseSprite::onEnter();
    // A node enters again each time it is put back into a tree, so the flag keeps it to one trail.
    if (trailMade)
        return;
    trailMade = true;
    if (ParticleSystem* trail = ParticleSystem::create(kSmokeFile)) {
        trail->setPosition(0, getContentSize().height / 2);
        // The emitter stays a child after its last particle and goes when the missile does.
        trail->setAutoRemoveOnFinish(false);
        addChild(trail);
        smokeTrail = trail;
    }
}

ParticleSystem* Missile::getSmokeTrail() const {
    return smokeTrail.get();
}

void Missile::pause() {
    BaseSprite::pause();
    if (smokeTrail)
        smokeTrail->pause();
}

void Missile::resume() {
    BaseSprite::resume();
    if (smokeTrail)
        smokeTrail->resume();
}

bool Missile::onTouchBegan(Vec2 p) {
    if (canRemove)
        return false;
    const Size& size = getContentSize();
    // The point is in node space, so the box turns with the missile. It reaches 5 units past the
    // right and top edges only.
    if (!Rect({0, 0}, {size.width + 5, size.height + 5}).containsPoint(p))
        return false;
    // Exploding comes first, so the delegate already sees getCanRemove() as true.
    explode();
    if (delegate)
        delegate->missleDidDestoryByTouch(this);
    return true;
}

void Missile::removeTouchListener() {
    if (touchListener) {
        getEventDispatcher()->removeEventListener(touchListener.get());
        touchListener.reset();
    }
}

void Missile::stopTrail() {
    if (smokeTrail)
        smokeTrail->stopSystem();
}

void Missile::explode() {
    canRemove = true;
    removeTouchListener();
    Audio::getInstace()->playMissleExplodeSound();
    stopTrail();
    runAction(FadeOut::create(0.25f));
    const Size& s = getContentSize();
    const Vec2 points[] = {{0, s.height / 2},
                           {s.width / 2, s.height / 2},
                           {s.width, s.height / 2},
                           {s.width + 10, -15},
                           {20, 20},
                           {-15, -20}};
    for (int i = 0; i < 6; ++i) {
        Sprite* puff = Sprite::createWithSpriteFrame(
            SpriteFrameCache::instance().getSpriteFrameOrPlaceholder(std::string(SMOKE) + "-1.png"));
        puff->setPosition(points[i]);
        addChild(puff);
        // Puff i waits i * 0.1 s, so the sixth starts at 0.5 s.
        puff->runAction(Sequence::create(DelayTime::create(static_cast<float>(i) * 0.1f),
                                         Animate::create(foundation::animationForPlay(SMOKE, 0.02f)),
                                         FadeOut::create(0.25f)));
    }
    // Puffs are children and vanish with the missile. The last starts at 0.5 s and fades for 0.25
    // s, which leaves 1.05 s for its frames.
    runAction(Sequence::create(DelayTime::create(1.8f), RemoveSelf::create(true)));
}

void Missile::setCanRemove() {
    canRemove = true;
    removeTouchListener();
    stopTrail();
    runAction(Sequence::create(FadeOut::create(0.12f), RemoveSelf::create(true)));
}

void Missile::disapearBecauseOfTheTargerFishDead() {
    canRemove = true;
    runAction(FadeOut::create(0.5f));
    stopTrail();
}
