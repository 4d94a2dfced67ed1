/*
 * Passes each question straight to the GameData singleton and caches nothing, so an answer holds
 * just for the call that asked.
 */
#include "game/creatures/fish/FishSettings.h"

#include "game/foundation/GameData.h"

namespace fish_settings {

bool alwaysShowHungryFish() {
    return GameData::getInstance()->getVTAlwaysShowWhenFishAreHungryConfig();
}

bool showFishNames() {
    return GameData::getInstance()->getVTShowFishNamesConfig();
}

bool foodUpgraded() {
    return GameData::getInstance()->isVTFishFoodHasUpgraded();
}

} // namespace fish_settings
