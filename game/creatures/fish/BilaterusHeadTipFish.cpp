/*
 * Restores the pointed end from saved data and picks its free-swimming speed, 85 unless it is a
 * speedy store fish.
 */
#include "game/creatures/fish/BilaterusHeadTipFish.h"

#include "engine/platform/Random.h"

BilaterusHeadTipFish* BilaterusHeadTipFish::createFromLocalConfig(const SpecialFishSetup& setup) {
    return restored<BilaterusHeadTipFish>(setup);
}

int BilaterusHeadTipFish::getMoveFreedomSpeed() {
    if (isStoreFish() && isFishHasSpecialPropertyOfSpeedy())
        return int(144.5f + float(engine::Random::instance().next() % 80));
    return 85;
}
