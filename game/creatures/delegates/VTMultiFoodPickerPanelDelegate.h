#pragma once
// What the sandbox food picker reports to its tank; the panel never closes itself.
// Senders hold a plain pointer to it, set by the owner right after creation and tested before each
// call; every operation defaults to doing nothing.

#include "game/foundation/GameTypes.h"

class VTMultiFoodPickerPanelDelegate {
  public:
    // The close button was pressed.
    virtual void VTMultiFoodPickerPanelHideBtnDidPress() {}
    // A food was chosen.
    virtual void VTMultiFoodPickerPanelDidSelectedFoodWithType(VTFishNeedFoodType /*type*/) {}

  protected:
    ~VTMultiFoodPickerPanelDelegate() = default;
};
