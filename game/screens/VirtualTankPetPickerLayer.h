#pragma once
// The sandbox tank's pet picker: opens with the pets picked last time, has no menu button, and its
// continue saves the picked list and returns to a new sandbox tank, whatever the count.

#include "game/screens/PetPickerBaseLayer.h"

class VirtualTankPetPickerLayer : public PetPickerBaseLayer {
  public:
    static constexpr float kReturnFade = 0.2f;

    static engine::Scene* createScene();
    static VirtualTankPetPickerLayer* create();
    bool init() override;

    // "VirtualTankPickedPetsConfig" split at every "|", empty pieces kept (they select nothing).
    std::vector<std::string> getPreSelectedPetVec() override;
    void continueBtnPress(engine::Ref* sender) override;
};
