/*
 * Restores the round end from saved data and gives it a random faster swim, at most 215, when it
 * is a speedy store fish.
 */
#include "game/creatures/fish/BilaterusHeadCircleFish.h"

#include "engine/platform/Random.h"

BilaterusHeadCircleFish* BilaterusHeadCircleFish::createFromLocalConfig(const SpecialFishSetup& setup) {
    return restored<BilaterusHeadCircleFish>(setup);
}

int BilaterusHeadCircleFish::getMoveFreedomSpeed() {
    if (isStoreFish() && isFishHasSpecialPropertyOfSpeedy())
        return 136 + int(engine::Random::instance().next() % 80);
    return 80;
}
