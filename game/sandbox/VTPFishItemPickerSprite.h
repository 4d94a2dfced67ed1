#pragma once
// One tile of the owned-fish screen: a picker cell (no name, not selected) that knows the kind of the
// fish it stands for. Its look changes only through setOnSelectedState / setOnUnSelectedState.

#include "game/foundation/PetPickerItemSprite.h"

class VTPFishItemPickerSprite : public PetPickerItemSprite {
  public:
    static VTPFishItemPickerSprite* create();

    int getFishGeneralType() const { return fishGeneralType_; }
    void setFishGeneralType(int type) { fishGeneralType_ = type; }

  private:
    int fishGeneralType_ = 0; // FishGeneralType
};
