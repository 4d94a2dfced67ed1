/*
 * Works out the ultravore's values that depend on its condition: cruising speed from its speedy
 * property, hue from its name, and frame or animation key from whether it is dead. Both factories
 * leave the building to the shared bought and restored templates.
 */
#include "game/creatures/fish/UltravoreFish.h"

#include "engine/platform/Random.h"

UltravoreFish* UltravoreFish::createFromMenuItem() {
    return bought<UltravoreFish>();
}

UltravoreFish* UltravoreFish::createFromLocalConfig(const SpecialFishSetup& setup) {
    return restored<UltravoreFish>(setup);
}

ColoredFishConfig UltravoreFish::getKilgoreFishColoredConfig() {
    ColoredFishConfig config;
    config.hue = 1.5193684f;
    return config;
}

// Rolled anew on each call: a speedy store fish gets 176 to 255, since the remainder runs from 0
// to 79.
int UltravoreFish::getMoveFreedomSpeed() {
    if (isStoreFish() && isFishHasSpecialPropertyOfSpeedy())
        return 176 + int(engine::Random::instance().next() % 80);
    return 110;
}

void UltravoreFish::changeToNormalDSDLSHValueIfNeed() {
    if (preName_ == VTPreNameKilgore)
        setPreNameFishDHDLDSValue(getKilgoreFishColoredConfig());
    else
        setHue(0);
}

std::string UltravoreFish::getSwimmingAnimateKey() {
    return fishState_ == FishStatusDead ? std::string() : "ultravorefish-swimming";
}

std::string UltravoreFish::getTurnAroundAnimateKey() {
    return fishState_ == FishStatusDead ? std::string() : "ultravorefish-turnaround";
}

std::string UltravoreFish::getSpriteFrameName() {
    // A dead fish rests on ultravorefish-dead-10.png, so the death animation's art needs a tenth
    // frame.
    if (fishState_ == FishStatusDead)
        return getDeadAnimateKey() + "-10.png";
    return "ultravorefish-swimming-1.png";
}
