#pragma once
// Niko: a clam on the tank floor. It breathes, and every 40 ticks of its own one-second timer it opens
// for 5 s to show a pearl; a touch on the open clam takes the pearl (once) and reports it. Its count
// stands still while it is open and while monsters are present, and is saved with the tank.

#include "game/creatures/pets/BasePet.h"

namespace engine {
class FiniteTimeAction;
class Touch;
} // namespace engine

class PetNikoDelegate;

class Niko : public BasePet {
  public:
    static constexpr const char* kTimerKey = "scheduleNikoTimer";
    static constexpr int kPeriod = 40;
    static constexpr float kOpenSeconds = 5;
    static constexpr int kOpenTag = 200;
    static constexpr int kCloseWithPearlTag = 201;
    static constexpr int kBreatheTag = 202;
    static constexpr int kCloseNoPearlTag = 203;
    // The floor a Niko made by the shapeshifting pet falls to.
    static constexpr float kPrestoFloorY = 65;

    static Niko* create(int pearlCounter);
    using BasePet::init;
    bool init(int pearlCounter);

    std::string getPetName() const override;
    float txtPrestoPositionY() const override { return -5; }

    void scheduleNikoTimer();
    void startOpenThenCloseAnimate();
    void startCloseThenBreatheAnimate();
    void startBreatheAnimate();
    engine::FiniteTimeAction* getOpenAnimate();
    engine::FiniteTimeAction* getCloseWithPearlAnimate();
    engine::FiniteTimeAction* getCloseWithoutPearlAnimate();
    engine::Action* getBreatheAnimate();
    void fallToBottomWhileFromPrestoChange();

    int getPearlCounter() const { return pearlCounter; }
    bool getIsOpen() const { return isOpen; }
    bool getIsPearlTaken() const { return isPearlTaken; }
    PetNikoDelegate* getDelegate() const { return delegate; }
    void setDelegate(PetNikoDelegate* d) { delegate = d; }

  private:
    void tick();
    bool onTouchBegan(engine::Touch* touch);

    PetNikoDelegate* delegate = nullptr;
    bool isOpen = false;
    bool isPearlTaken = false;
    int pearlCounter = 0;
};
