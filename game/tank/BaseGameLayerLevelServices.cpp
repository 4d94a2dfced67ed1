// What the level classes ask of the hub at creation: the pets of the tank, made by the pets' part.

#include "game/creatures/pets/BasePet.h"
#include "game/tank/BaseGameLayer.h"

void BaseGameLayer::showPetsFromPickedConfig() {
    pets_.showPetsFromPickedConfig();
}

void BaseGameLayer::showPetByName(const std::string& name) {
    pets_.showPetByName(name);
}

std::vector<std::string> BaseGameLayer::getShownPetNames() const {
    std::vector<std::string> names;
    for (BasePet* pet : pets_.getShownPets())
        names.push_back(pet->getPetName());
    return names;
}
