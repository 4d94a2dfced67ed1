#include "game/creatures/items/Ball.h"

#include "game/foundation/NameConstants.h"

#include "engine/scene/SpriteFrameCache.h"

const char* Ball::animationName(int type) {
    switch (type) {
    case BallTypeSmallBall:
        return SMALL_BALL;
    case BallTypeBasketball:
        return BASKETBALL;
    case BallTypeBalloon:
        return BALLOON;
    case BallTypeFootball:
        return FOOTBALL;
    default:
        return "";
    }
}

Ball* Ball::create(int type, bool removable) {
    return engine::create<Ball>(type, removable);
}

bool Ball::init(int type, bool removable) {
    if (!BaseSprite::init())
        return false;
    ballType = type;
    canRemove = removable;
    std::string name = animationName(type);
    if (name.empty())
        return true;
    setSpriteFrame(engine::SpriteFrameCache::instance().getSpriteFrameOrPlaceholder(name + "-1.png"));
    if (engine::Action* spin = getRepetForeverAnimate(kSpinTag, name, 0.03f, false))
        runAction(spin);
    return true;
}
