/*
 * Turns a ball type into an animation name and builds the sprite's first frame and endless spin
 * from it.
 */
#include "game/creatures/items/Ball.h"

#include "game/foundation/NameConstants.h"

#include "engine/scene/SpriteFrameCache.h"

#include <iterator>

// The array's order follows the BallType values, so 2 gives BALLOON; a new type needs its entry at
// the matching place.
const char* Ball::animationName(int type) {
    // By BallType.
    static const char* const kAnimations[] = {SMALL_BALL, BASKETBALL, BALLOON, FOOTBALL};
    return type >= 0 && type < int(std::size(kAnimations)) ? kAnimations[type] : "";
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
    // Still a success: the result is a bare ball whose getBallType returns the raw value.
    if (name.empty())
        return true;
    setSpriteFrame(engine::SpriteFrameCache::instance().getSpriteFrameOrPlaceholder(name + "-1.png"));
    if (engine::Action* spin = getRepetForeverAnimate(kSpinTag, name, 0.03f, false))
        runAction(spin);
    return true;
}
