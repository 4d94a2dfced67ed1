/*
 * Sets the beetle muncher's timings, speeds, drops and art names as overrides that the shared
 * special-fish code reads, so the class adds no state of its own.
 */
#pragma once
// BeetleMuncherFish: the special fish that eats golden beetles and drops a pearl every 7 s.

#include "game/creatures/fish/BaseSpecialFish.h"

class BeetleMuncherFish : public BaseSpecialFish {
  public:
    static BeetleMuncherFish* createFromMenuItem();
    static BeetleMuncherFish* createFromLocalConfig(const SpecialFishSetup& setup);

    FishGeneralType getFishGeneralType() override { return FishGeneralTypeBeetleMuncher; }
    // bought() loads this value into the state timer of a new fish. The inherited need-food point
    // follows from it too: 0.42 x 10 = 4.2, so 4.
    int getChangeFishStateDuration() override { return 10; }
    int getFishDeadTimePoint() override { return -7; }
    int getDropCoinDuration() override { return 7; }
    CoinType getDropCoinType() override { return CoinTypePearl; }
    ShellType getDropShellType() override { return ShellTypeSilverConch; }
    float getMoveToFoodStepByStepSpeed() override { return 185.0f; }
    int getMoveFreedomSpeed() override;
    float getDropDownFromTopMenuItemOffset() override { return 115.0f; }
    std::string getSpriteFrameName() override;
    std::string getSwimmingAnimateKey() override;
    std::string getTurnAroundAnimateKey() override;
    // Revival and death share one animation key, so a change to that art affects both.
    std::string getReviveAnimateKey() override { return "BeetleMuncher-dead"; }
    std::string getDeadAnimateKey() override { return "BeetleMuncher-dead"; }
    std::string getOpenMouthBeforeEatAnimateKey() override;
    std::string getCloseMouthAfterEatAnimateKey() override;
    // Built on the open-mouth key, so the roar switches to the hungry art together with the fish.
    std::string getRoarSpriteFrame() override { return getOpenMouthBeforeEatAnimateKey() + "-6.png"; }
};
