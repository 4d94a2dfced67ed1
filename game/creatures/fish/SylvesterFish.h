#pragma once
// SylvesterFish: the sandbox's mini sylvester, a guppy kind that grows once (small to medium), eats
// carnivores while small and ultravores once grown, and drops shells from the small stage on.

#include "game/creatures/fish/GubiFish.h"

class SylvesterFish : public GubiFish {
  public:
    static SylvesterFish* createFromLocalConfig(const GubiFishSetup& setup);

    FishGeneralType getFishGeneralType() override { return FishGeneralTypeMiniSylvester; }
    float getMoveToFoodStepByStepSpeed() override { return stage_ == GubiFishTypeSmall ? 130.0f : 165.0f; }
    float getFishNameLabelPositionY() override { return -2.0f; }
    ShellType getDropShellType() override {
        return stage_ == GubiFishTypeMedium ? ShellTypeShellZone : ShellTypeSilverConch;
    }
    std::string getOpenMouthBeforeEatAnimateKey() override { return {}; }
    std::string getCloseMouthAfterEatAnimateKey() override { return {}; }
    std::string getRoarSpriteFrame() override { return swim() + "-10.png"; }
    std::string getSpriteFrameName() override {
        return swim() + (fishState_ == FishStatusDead ? "-10.png" : "-1.png");
    }
    engine::Rect getEatableRangeRectInWordSpace() override;
    Circle getIntersectsFoodBoundingBoxHuntCircleConfig() override;
    std::string getSwimmingAnimateKey() override {
        return fishState_ == FishStatusDead ? std::string() : swim();
    }
    std::string getTurnAroundAnimateKey() override;
    std::string getReviveAnimateKey() override { return swim(); }
    std::string getDeadAnimateKey() override { return swim(); }

  private:
    std::string swim() const;
};
