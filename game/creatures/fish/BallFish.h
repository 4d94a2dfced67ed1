#pragma once
// BallFish: a sandbox guppy kind drawn as a ball of its stage; one art name per stage serves every
// animation, it has no mouth or turn art and drops shells from the small stage on.

#include "game/creatures/fish/GubiFish.h"

class BallFish : public GubiFish {
  public:
    static BallFish* createFromLocalConfig(const GubiFishSetup& setup);

    FishGeneralType getFishGeneralType() override { return FishGeneralTypeBallFish; }
    float getMoveToFoodStepByStepSpeed() override { return 156.0f; }
    float getFishNameLabelPositionY() override { return -8.0f; }
    ShellType getDropShellType() override;
    std::string getOpenMouthBeforeEatAnimateKey() override { return {}; }
    std::string getCloseMouthAfterEatAnimateKey() override { return {}; }
    std::string getRoarSpriteFrame() override { return name() + "-10.png"; }
    std::string getSpriteFrameName() override {
        return name() + (fishState_ == FishStatusDead ? "-10.png" : "-1.png");
    }
    engine::Rect getEatableRangeRectInWordSpace() override;
    Circle getIntersectsFoodBoundingBoxHuntCircleConfig() override;
    std::string getSwimmingAnimateKey() override {
        return fishState_ == FishStatusDead ? std::string() : name();
    }
    std::string getTurnAroundAnimateKey() override { return {}; }
    std::string getReviveAnimateKey() override { return name(); }
    std::string getDeadAnimateKey() override { return name(); }

  private:
    std::string name() const;
};
