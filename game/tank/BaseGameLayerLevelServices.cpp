// What the level classes ask of the hub at creation: the pets of the tank. The pets' creatures come
// with the pets; until then the hub notes which pets the level asked for.

#include "game/foundation/GameData.h"
#include "game/foundation/LumoLocalizedStringGetter.h"
#include "game/foundation/NameConstants.h"
#include "game/tank/BaseGameLayer.h"

#include <algorithm>
#include <array>

using namespace engine;

namespace {

const std::array<const char*, 24> kPetNames = {
    PET_SNAIL_NAME,    PET_NIKO_NAME,        PET_ITCHY_NAME,   PET_PREGO_NAME,  PET_ZORF_NAME,
    PET_CLYDE_NAME,    PET_VERT_NAME,        PET_RUFUS_NAME,   PET_MERYL_NAME,  PET_WADSWORTH_NAME,
    PET_SEYMOUR_NAME,  PET_SHRAPNEL_NAME,    PET_GUMBO_NAME,   PET_BLIP_NAME,   PET_RHUBARB_NAME,
    PET_NIMBUS_NAME,   PET_AMP_NAME,         PET_GASH_NAME,    PET_ANGIE_NAME,  PET_PRESDO_NAME,
    PET_BRINKLEY_NAME, PET_NOSTRADAMUS_NAME, PET_STANLEY_NAME, PET_WALTER_NAME,
};

bool isPetName(const std::string& name) {
    return std::any_of(kPetNames.begin(), kPetNames.end(), [&](const char* n) { return name == n; });
}

std::string pickedPetList(GameType type) {
    GameData* data = GameData::getInstance();
    switch (type) {
    case GameTypeAdventure:
        return data->getAdventureModePickedPetConfig();
    case GameTypeTimeTrial:
        return data->getTimeTrialModePickedPetConfig();
    case GameTypeChallenge:
        return data->getChallengeModePickedPetConfig();
    case GameTypeVirtualTank:
        return data->getVirtualTankPickedPetsConfig();
    default:
        return {};
    }
}

} // namespace

void BaseGameLayer::showPetsFromPickedConfig() {
    std::vector<std::string> names;
    SplitString(pickedPetList(gameType), '|', names);
    for (const std::string& name : names)
        if (!name.empty())
            showPetByName(name);
}

void BaseGameLayer::showPetByName(const std::string& name) {
    if (isPetName(name))
        shownPetNames.push_back(name);
}

BasePet* BaseGameLayer::createPetSnail(const std::string& /*record*/) {
    showPetByName(PET_SNAIL_NAME);
    return pickedPets[PetSlotSnail];
}

BasePet* BaseGameLayer::createPetItchy(const std::string& /*record*/) {
    showPetByName(PET_ITCHY_NAME);
    return pickedPets[PetSlotItchy];
}

void BaseGameLayer::showPetNiko() {
    showPetByName(PET_NIKO_NAME);
}
