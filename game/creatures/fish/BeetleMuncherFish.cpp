/*
 * Builds the beetle muncher through the base class's bought() and restored() templates and picks
 * its animation keys and frame names from fishState_, with separate art for normal and hungry and
 * a fixed key for dead.
 */
#include "game/creatures/fish/BeetleMuncherFish.h"

#include "engine/platform/Random.h"

namespace {

std::string byState(FishStatus status, const char* normal, const char* hungry) {
    return status == FishStatusHungry ? hungry : normal;
}

} // namespace

BeetleMuncherFish* BeetleMuncherFish::createFromMenuItem() {
    return bought<BeetleMuncherFish>();
}

BeetleMuncherFish* BeetleMuncherFish::createFromLocalConfig(const SpecialFishSetup& setup) {
    return restored<BeetleMuncherFish>(setup);
}

int BeetleMuncherFish::getMoveFreedomSpeed() {
    // Both conditions are needed for the faster swim. The remainder stays below 60, so the speed
    // is at most 187, and each call draws anew, so two calls can differ.
    if (isStoreFish() && isFishHasSpecialPropertyOfSpeedy())
        return 128 + int(engine::Random::instance().next() % 60);
    return 80;
}

std::string BeetleMuncherFish::getSwimmingAnimateKey() {
    if (fishState_ == FishStatusDead)
        return {};
    return byState(getFishStatus(), "BeetleMuncher-normal-swimming", "BeetleMuncher-hungry-swimming");
}

std::string BeetleMuncherFish::getTurnAroundAnimateKey() {
    if (fishState_ == FishStatusDead)
        return {};
    return byState(getFishStatus(), "BeetleMuncher-normal-turnaround", "BeetleMuncher-hungry-turnaround");
}

std::string BeetleMuncherFish::getOpenMouthBeforeEatAnimateKey() {
    return byState(getFishStatus(), "BeetleMuncher-normal-open-mouth-before-eating",
                   "BeetleMuncher-hungry-open-mouth-before-eating");
}

std::string BeetleMuncherFish::getCloseMouthAfterEatAnimateKey() {
    return byState(getFishStatus(), "BeetleMuncher-normal-close-mouth-after-eating",
                   "BeetleMuncher-hungry-close-mouth-after-eating");
}

std::string BeetleMuncherFish::getSpriteFrameName() {
    // Death has to be tested first: the swimming key is empty for a dead fish, and the name would
    // shrink to "-1.png".
    if (fishState_ == FishStatusDead)
        return getDeadAnimateKey() + "-10.png";
    return getSwimmingAnimateKey() + "-1.png";
}
