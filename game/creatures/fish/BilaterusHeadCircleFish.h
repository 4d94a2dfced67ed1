/*
 * Holds the round end's tuning and art names, which the shared special-fish code reads through
 * virtual getters.
 */
#pragma once
// BilaterusHeadCircleFish: the round end of the sandbox's two-headed fish.

#include "game/creatures/fish/BaseSpecialFish.h"

class BilaterusHeadCircleFish : public BaseSpecialFish {
  public:
    // The setup is copied and its ready flag forced to true, so the caller's value for that flag
    // has no effect.
    static BilaterusHeadCircleFish* createFromLocalConfig(const SpecialFishSetup& setup);

    FishGeneralType getFishGeneralType() override { return FishGeneralTypeBilaterusHeadCircle; }
    // With 15 here the inherited need-food point becomes 0.42 x 15 = 6.3, so 6.
    int getChangeFishStateDuration() override { return 15; }
    int getDropCoinDuration() override { return 7; }
    ShellType getDropShellType() override { return ShellTypeYellow; }
    float getMoveToFoodStepByStepSpeed() override { return 156.0f; }
    int getMoveFreedomSpeed() override;
    float getFishNameLabelPositionY() override { return -6.0f; }
    // The art names are constants: unlike the beetle muncher's, they do not change when the fish
    // goes hungry.
    std::string getSpriteFrameName() override { return "BilaterusHeadCircleSwimming-5.png"; }
    std::string getSwimmingAnimateKey() override { return "BilaterusHeadCircleSwimming"; }
    std::string getTurnAroundAnimateKey() override { return "BilaterusHeadCircleTurnaround"; }
    std::string getOpenMouthBeforeEatAnimateKey() override { return "BilaterusHeadCircleOpenMouth"; }
    std::string getCloseMouthAfterEatAnimateKey() override { return "BilaterusHeadCircleCloseMouth"; }
    std::string getRoarSpriteFrame() override { return "BilaterusHeadCircleOpenMouth-5.png"; }
};
