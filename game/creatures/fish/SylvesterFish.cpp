/*
 * Gives the shared guppy code the clip names and feeding areas of a kind with two stages. Each
 * answer is worked out on request from stage_, direction_ and fishState_, so nothing here has to
 * be updated when the fish grows or turns.
 */
#include "game/creatures/fish/SylvesterFish.h"

using namespace engine;

SylvesterFish* SylvesterFish::createFromLocalConfig(const GubiFishSetup& setup) {
    return createPlainRestored<SylvesterFish>(setup);
}

// The header adds frame endings such as "-1.png" to this name. A stage other than small or medium
// gives an empty name.
std::string SylvesterFish::swim() const {
    switch (stage_) {
    case GubiFishTypeSmall:
        return "monster-smallsylv-swimming";
    case GubiFishTypeMedium:
        return "MonsterSylvesterMove";
    default:
        return {};
    }
}

std::string SylvesterFish::getTurnAroundAnimateKey() {
    if (fishState_ == FishStatusDead)
        return {};
    switch (stage_) {
    case GubiFishTypeSmall:
        return "monster-smallsylv-turnaround";
    case GubiFishTypeMedium:
        return "MonsterSylvesterTureAround";
    default:
        return {};
    }
}

// Covers the upper half of the side the fish faces, trimmed at the edges. A medium fish facing
// left, 120 by 80, gives a 30 by 29 area starting 30 in from its left edge.
Rect SylvesterFish::getEatableRangeRectInWordSpace() {
    if (!fishSprite_)
        return {};
    const Rect b = fishSprite_->getBoundingBox();
    const Size size = fishSprite_->getContentSize();
    const bool left = direction_ == DirectionLeft;
    const bool small = stage_ == GubiFishTypeSmall;
    // With this property the area moves to the side behind the fish.
    if (isFishHasSpecialPropertyOfForwardlyChallenged()) {
        const float dx = small ? 12 : 26, dy = 5;
        return Rect(left ? b.getMidX() : b.getMinX() + dx, b.getMidY(), size.width / 2 - dx,
                    size.height / 2 - dy);
    }
    const float dx = small ? 0 : 30, dy = small ? 6 : 11;
    return Rect(left ? b.getMinX() + dx : b.getMidX(), b.getMidY(), size.width / 2 - dx,
                size.height / 2 - dy);
}

GubiFish::Circle SylvesterFish::getIntersectsFoodBoundingBoxHuntCircleConfig() {
    if (!fishSprite_)
        return {};
    const Vec2 p = fishSprite_->getPosition();
    const bool small = stage_ == GubiFishTypeSmall;
    const bool left = direction_ == DirectionLeft;
    // A medium fish at (200, 100) facing left gets centre (211, 96) and radius 39.
    const float dx = small ? (left ? -6.0f : 5.0f) : (left ? 11.0f : -13.0f);
    const float dy = small ? -6.0f : -4.0f;
    return {Vec2(p.x + dx, p.y + dy), small ? 21.0f : 39.0f};
}
