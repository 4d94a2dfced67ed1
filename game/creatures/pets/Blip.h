#pragma once
// Blip: wanders on its own timer and, once in a tank's life, five seconds after it first comes, sends a
// sonar that reveals the purchase bar. Whether the sonar was sent is saved with the pet.

#include "game/creatures/pets/SwimmingPet.h"

class BlipDelegate;

class Blip : public SwimmingPet {
  public:
    static constexpr const char* kMoveTimerKey = "BlipMoveTimer";
    static constexpr const char* kSonarKey = "sendsonarinfotimer";
    static constexpr float kSonarSeconds = 5;

    static Blip* create(Direction direction, bool hasSentSonar);
    using SwimmingPet::init;
    bool init(Direction direction, bool hasSentSonar);

    const SwimStyle& swimStyle() const override;
    std::string getPetName() const override;

    bool getHasSentSonar() const { return hasSentSonar; }
    BlipDelegate* getDelegate() const { return delegate; }
    void setDelegate(BlipDelegate* d) { delegate = d; }

  private:
    bool hasSentSonar = false;
    BlipDelegate* delegate = nullptr;
};
