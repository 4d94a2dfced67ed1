/*
 * Creates breeder fish and derives their art names and feeding areas from growth stage and state.
 * Art names are put together from a stage word, a hunger word and an action, while death uses one
 * name per stage. The eating rectangle and the hunt circle are worked out from the sprite at each
 * call, so they follow its position and the current stage.
 */
#include "game/creatures/fish/BreederFish.h"

#include "game/foundation/LumoCommonTool.h"
#include "game/foundation/NameConstants.h"

#include "engine/platform/Device.h"
#include "engine/platform/Random.h"

using namespace engine;

BreederFish* BreederFish::createFromMenuItem() {
    GubiFishSetup setup;
    const Size visible = Device::instance().getVisibleSize();
    // Starts 20 points above the line at visible height minus TOP_MENU_HEIGHT; the 110-point drop
    // below therefore ends 90 points under that line.
    setup.position = Vec2(LumoCommonTool::getRandomX(100), visible.height - TOP_MENU_HEIGHT + 20);
    setup.direction = Direction(Random::instance().next() & 1);
    setup.inTank = false;
    BreederFish* fish = make<BreederFish>([&](BreederFish& f) { return f.initWithSetup(setup); });
    if (fish)
        fish->fishDropFromTopMenuAnimation(Vec2(setup.position.x, setup.position.y - 110));
    return fish;
}

BreederFish* BreederFish::createFromLocalConfig(const GubiFishSetup& setup) {
    return createPlainRestored<BreederFish>(setup);
}

std::string BreederFish::stageWord() const {
    switch (stage_) {
    case GubiFishTypeSmall:
        return "small";
    case GubiFishTypeMedium:
        return "middle";
    // A stage other than small or medium falls through to the large art.
    default:
        return "large";
    }
}

std::string BreederFish::art(const char* what) {
    // A hungry medium fish asking for "swimming" gets "middle-hungry-breeder-swimming". A dead
    // fish would get the normal art here, so the callers test for death first.
    return stageWord() + (fishState_ == FishStatusHungry ? "-hungry-breeder-" : "-normal-breeder-") + what;
}

float BreederFish::getFishNameLabelPositionY() {
    switch (stage_) {
    case GubiFishTypeMedium:
        return 8.0f;
    case GubiFishTypeLarge:
        return -2.0f;
    default:
        return 12.0f;
    }
}

std::string BreederFish::getSwimmingAnimateKey() {
    return fishState_ == FishStatusDead ? std::string() : art("swimming");
}

std::string BreederFish::getTurnAroundAnimateKey() {
    return fishState_ == FishStatusDead ? std::string() : art("turnaround");
}

std::string BreederFish::getOpenMouthBeforeEatAnimateKey() {
    return fishState_ == FishStatusDead ? std::string() : art("open-mouth");
}

std::string BreederFish::getCloseMouthAfterEatAnimateKey() {
    return fishState_ == FishStatusDead ? std::string() : art("close-mouth");
}

std::string BreederFish::getRoarSpriteFrame() {
    const std::string open = getOpenMouthBeforeEatAnimateKey();
    // The empty key of a dead fish is passed on as empty, not turned into the bare name "-6.png".
    return open.empty() ? std::string() : open + "-6.png";
}

std::string BreederFish::getDeadAnimateKey() {
    // The hungry wording is fixed, whatever the current state, so a revive that asks after the
    // state has changed still gets the same key.
    return stageWord() + "-hungry-breeder-dead";
}

std::string BreederFish::getSpriteFrameName() {
    if (fishState_ == FishStatusDead)
        return getDeadAnimateKey() + "-10.png";
    return getSwimmingAnimateKey() + "-1.png";
}

Rect BreederFish::getEatableRangeRectInWordSpace() {
    if (!fishSprite_)
        return {};
    const Rect b = fishSprite_->getBoundingBox();
    const Size size = fishSprite_->getContentSize();
    const bool left = direction_ == DirectionLeft;
    const int stage = stage_ == GubiFishTypeSmall ? 0 : stage_ == GubiFishTypeMedium ? 1 : 2;
    // With this property the eating area moves behind the fish: facing left, it starts at the
    // middle of the sprite and extends to the right.
    if (isFishHasSpecialPropertyOfForwardlyChallenged()) {
        static constexpr float kDy[] = {25, 19, 12};
        static constexpr float kDx[] = {22, 12, 6};
        const float dy = kDy[stage], dx = kDx[stage];
        return Rect(left ? b.getMidX() : b.getMinX() - dx, b.getMinY() + dy, size.width / 2 - dx,
                    size.height - 2 * dy);
    }
    static constexpr float kD[] = {12, 7, 3};
    const float d = kD[stage];
    // Covers the upper front quarter, trimmed by d at the outer edges. A large, unscaled 80 x 80
    // sprite has d = 3, which gives a 37 x 37 area.
    return Rect(left ? b.getMinX() + d : b.getMidX(), b.getMidY(), size.width / 2 - d, size.height / 2 - d);
}

GubiFish::Circle BreederFish::getIntersectsFoodBoundingBoxHuntCircleConfig() {
    if (!fishSprite_)
        return {};
    const Vec2 p = fishSprite_->getPosition();
    // The centre is offset from the sprite's position, and the radius grows with the stage: 15,
    // 20, then 23.
    switch (stage_) {
    case GubiFishTypeSmall:
        return {Vec2(p.x, p.y + 3), 15};
    case GubiFishTypeMedium:
        return {Vec2(p.x + 4, p.y + 2), 20};
    default:
        return {Vec2(p.x + 2, p.y), 23};
    }
}
