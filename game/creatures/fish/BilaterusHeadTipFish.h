/*
 * Holds the pointed end's tuning and art names, which the shared special-fish code reads through
 * virtual getters.
 */
#pragma once
// BilaterusHeadTipFish: the pointed end of the sandbox's two-headed fish; it bites with its swimming art.

#include "game/creatures/fish/BaseSpecialFish.h"

class BilaterusHeadTipFish : public BaseSpecialFish {
  public:
    static BilaterusHeadTipFish* createFromLocalConfig(const SpecialFishSetup& setup);

    FishGeneralType getFishGeneralType() override { return FishGeneralTypeBilaterusHeadTip; }
    // The need-food point is not overridden, so it follows this value: 0.42 x 15 = 6.3, so 6.
    int getChangeFishStateDuration() override { return 15; }
    int getDropCoinDuration() override { return 7; }
    ShellType getDropShellType() override { return ShellTypeYellow; }
    float getMoveToFoodStepByStepSpeed() override { return 156.0f; }
    int getMoveFreedomSpeed() override;
    float getFishNameLabelPositionY() override { return -6.0f; }
    std::string getSpriteFrameName() override { return "BilaterusHeadTipSwimming-1.png"; }
    std::string getSwimmingAnimateKey() override { return "BilaterusHeadTipSwimming"; }
    std::string getTurnAroundAnimateKey() override { return "BilaterusHeadTipTurnaround"; }
    // Same key as swimming, so opening the mouth needs no frames of its own; only closing it has a
    // separate animation.
    std::string getOpenMouthBeforeEatAnimateKey() override { return "BilaterusHeadTipSwimming"; }
    std::string getCloseMouthAfterEatAnimateKey() override { return "BilaterusHeadTipCloseMouth"; }
    // The roar frame is likewise taken from the swimming series, so renaming that series means
    // changing this name as well.
    std::string getRoarSpriteFrame() override { return "BilaterusHeadTipSwimming-10.png"; }
};
