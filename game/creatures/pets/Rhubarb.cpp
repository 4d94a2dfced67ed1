/*
 * Keeps a looping crawl animation apart from the moves, so a drive can replace the crawl while a
 * move goes on. Flags for moving, driving and falling decide which requests are taken, and the
 * callback that ends each action clears its flag.
 */
#include "game/creatures/pets/Rhubarb.h"

#include "game/creatures/delegates/RhubarbDelegate.h"
#include "game/foundation/NameConstants.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/platform/Random.h"

using namespace engine;

namespace {

// Marks a missing target; the drive check ignores it.
const Vec2 kNoTarget{-1000, -1000};

} // namespace

bool Rhubarb::init() {
    if (!BasePet::init())
        return false;
    setSpriteFrame(std::string(PET_RHUBARB_DRIVING) + "-1.png");
    startCrawling();
    return true;
}

std::string Rhubarb::getPetName() const {
    return PET_RHUBARB_NAME;
}

void Rhubarb::startCrawling() {
    stopActionByTag(kCrawlTag);
    float delay = 0.035f + 0.01f * float(Random::instance().next() % 5);
    runAction(getRepetForeverAnimate(kCrawlTag, PET_RHUBARB_MOVING, delay, true));
}

void Rhubarb::moveTo(Vec2 target) {
    if (!isFreeToMove || isFallingFromPrestoChange)
        return;
    FiniteTimeAction* move = floorMove(target, isSteeredByHub, 80, 40, 1.2f);
    // Left before the flag is cleared: with no move there is no callback to set it again.
    if (!move)
        return;
    isFreeToMove = false;
    runAction(Sequence::create(move, CallFunc::create([this] { isFreeToMove = true; })));
}

bool Rhubarb::stopCurrentMoveFreedomAction() {
    if (isSteeredByHub)
        return true;
    if (isDriving || isFallingFromPrestoChange)
        return false;
    // This also removes the callback that would free the pet, so the flag and the crawl are
    // restored by hand.
    stopAllActions();
    isFreeToMove = true;
    startCrawling();
    return true;
}

// A box from x 200 to 300 gives a column from 185 to 315, reaching from y 0 to 150.
Rect Rhubarb::driveColumn() const {
    Rect box = getBoundingBox();
    return Rect(box.origin.x - 15, 0, box.size.width + 30, kColumnHeight);
}

void Rhubarb::checkDriveableRegionAndDriveIfCan(Vec2 target) {
    if (isDriving || target == kNoTarget || isFallingFromPrestoChange)
        return;
    Rect column = driveColumn();
    if (!column.containsPoint(target))
        return;
    isDriving = true;
    if (delegate)
        delegate->petRhubarbDrivingFishesAt(column);
    stopActionByTag(kCrawlTag);
    auto* drive = dynamic_cast<FiniteTimeAction*>(getAction(kDriveTag, PET_RHUBARB_DRIVING, 0.08f));
    runAction(Sequence::create(drive, CallFunc::create([this] {
                                   isDriving = false;
                                   startCrawling();
                               })));
}

void Rhubarb::fallToBottomWhileFromPrestoChange() {
    isFreeToMove = false;
    isFallingFromPrestoChange = true;
    fallToFloor(kFloorY, kFallSpeed, [this] {
        isFallingFromPrestoChange = false;
        isFreeToMove = true;
    });
}
