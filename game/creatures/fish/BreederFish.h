#pragma once
// BreederFish: a guppy that gives birth to small guppies instead of dropping coins. It grows small ->
// medium -> large and never wears a crown.

#include "game/creatures/fish/GubiFish.h"

class BreederFish : public GubiFish {
  public:
    // Bought on the purchase bar: drops in 110 points below the bar.
    static BreederFish* createFromMenuItem();
    // Restored: in the tank at once, never a star fish, held, coloured or named.
    static BreederFish* createFromLocalConfig(const GubiFishSetup& setup);

    FishGeneralType getFishGeneralType() override { return FishGeneralTypeBreeder; }
    float getMoveToFoodStepByStepSpeed() override { return 130.0f; }
    float getFishNameLabelPositionY() override;
    std::string getOpenMouthBeforeEatAnimateKey() override;
    std::string getCloseMouthAfterEatAnimateKey() override;
    std::string getRoarSpriteFrame() override;
    std::string getSpriteFrameName() override;
    engine::Rect getEatableRangeRectInWordSpace() override;
    Circle getIntersectsFoodBoundingBoxHuntCircleConfig() override;
    std::string getSwimmingAnimateKey() override;
    std::string getTurnAroundAnimateKey() override;
    std::string getReviveAnimateKey() override { return getDeadAnimateKey(); }
    std::string getDeadAnimateKey() override;

  private:
    // "small", "middle" or "large".
    std::string stageWord() const;
    std::string art(const char* what);
};
