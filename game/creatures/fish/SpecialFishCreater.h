#pragma once
// SpecialFishCreater: the special fish of a kind number, bought or restored. Numbers that are no
// special kind give none.

#include "game/creatures/fish/BaseSpecialFish.h"

class SpecialFishCreater {
  public:
    // Carnivore (1), beetle muncher (4) and ultravore (6), dropping in from the purchase bar.
    static BaseSpecialFish* createFromMenuItem(int fishGeneralType);
    // Those three and the two bilaterus ends (7, 8), in the tank at once; only the carnivore reads the
    // setup's looks.
    static BaseSpecialFish* createFromLocalConfig(int fishGeneralType, const SpecialFishSetup& setup);
};
