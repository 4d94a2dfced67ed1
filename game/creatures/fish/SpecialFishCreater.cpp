/*
 * Turns a kind number into a special fish by handing the call to the factory of the matching
 * class, with no state of its own. One switch serves purchases and the other serves saved fish, so
 * a kind that can be both bought and restored needs a case in each.
 */
#include "game/creatures/fish/SpecialFishCreater.h"

#include "game/creatures/fish/BeetleMuncherFish.h"
#include "game/creatures/fish/BilaterusHeadCircleFish.h"
#include "game/creatures/fish/BilaterusHeadTipFish.h"
#include "game/creatures/fish/CarnivoreFish.h"
#include "game/creatures/fish/UltravoreFish.h"

// The bilaterus ends have no case here, so 7 or 8 gives null although createFromLocalConfig
// accepts them. Test the result before use.
BaseSpecialFish* SpecialFishCreater::createFromMenuItem(int fishGeneralType) {
    switch (fishGeneralType) {
    case FishGeneralTypeCarnivore:
        return CarnivoreFish::createFromMenuItem();
    case FishGeneralTypeBeetleMuncher:
        return BeetleMuncherFish::createFromMenuItem();
    case FishGeneralTypeUltravore:
        return UltravoreFish::createFromMenuItem();
    default:
        return nullptr;
    }
}

// The setup is passed on unchanged, and a number without a case gives null.
BaseSpecialFish* SpecialFishCreater::createFromLocalConfig(int fishGeneralType,
                                                           const SpecialFishSetup& setup) {
    switch (fishGeneralType) {
    case FishGeneralTypeCarnivore:
        return CarnivoreFish::createFromLocalConfig(setup);
    case FishGeneralTypeBeetleMuncher:
        return BeetleMuncherFish::createFromLocalConfig(setup);
    case FishGeneralTypeUltravore:
        return UltravoreFish::createFromLocalConfig(setup);
    case FishGeneralTypeBilaterusHeadCircle:
        return BilaterusHeadCircleFish::createFromLocalConfig(setup);
    case FishGeneralTypeBilaterusHeadTip:
        return BilaterusHeadTipFish::createFromLocalConfig(setup);
    default:
        return nullptr;
    }
}
