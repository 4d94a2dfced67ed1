#pragma once
// The base of the four time-trial tanks: the hub in GameType 1 with the mode's name in the lower left
// corner, and the time-trial egg's answer: each step of the egg brings one hatched pet that is not yet
// in the run, and the egg reads "MAX" once none is left to bring.

#include "game/tank/BaseGameLayer.h"

#include <string>
#include <vector>

class TimeTrialBaseGameLayer : public BaseGameLayer {
  public:
    // Sets the time-trial GameType, builds the hub, then adds the mode label.
    bool init() override;

    // The bar has sold one more step of the egg: bring a pet.
    void eggTimeTrialUpdateDidPress(engine::Ref* sender) override;
    // One hatched pet not yet in the run, drawn from engine::Random, into the tank and the picked list.
    // With none left the press's price goes back.
    void showOneRandomNotYetShowedPet();
    // The hatched pets, in their order, whose names the run's picked list does not hold.
    std::vector<std::string> notYetShownPets() const;
    // The egg, once shown, reads "MAX" while no hatched pet is left to bring.
    void closeEggIfNoPetLeft();

    engine::Label* getModeLabel() const { return modeLabel_; }

  protected:
    TimeTrialBaseGameLayer() = default;

  private:
    engine::Label* modeLabel_ = nullptr;
};
