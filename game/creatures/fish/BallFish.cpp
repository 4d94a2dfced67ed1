/*
 * Maps a guppy's growth stage to its art name, shell type and feeding shapes. The header builds
 * frame names and animation keys from name(), so the art follows stage_.
 */
#include "game/creatures/fish/BallFish.h"

using namespace engine;

BallFish* BallFish::createFromLocalConfig(const GubiFishSetup& setup) {
    return createPlainRestored<BallFish>(setup);
}

std::string BallFish::name() const {
    switch (stage_) {
    case GubiFishTypeSmall:
        return "small-ball";
    case GubiFishTypeMedium:
        return "football";
    case GubiFishTypeLarge:
        return "balloon";
    default:
        return {};
    }
}

ShellType BallFish::getDropShellType() {
    switch (stage_) {
    case GubiFishTypeMedium:
        return ShellTypeYellow;
    case GubiFishTypeLarge:
        return ShellTypeBlueConch;
    default:
        return ShellTypeWhite;
    }
}

Rect BallFish::getEatableRangeRectInWordSpace() {
    return fishSprite_ ? fishSprite_->getBoundingBox() : Rect();
}

// The circle is centred 6 units above the sprite's position; a sprite 80 wide gives a radius of
// 40.
GubiFish::Circle BallFish::getIntersectsFoodBoundingBoxHuntCircleConfig() {
    if (!fishSprite_)
        return {};
    const Vec2 p = fishSprite_->getPosition();
    return {Vec2(p.x, p.y + 6), fishSprite_->getContentSize().width / 2};
}
