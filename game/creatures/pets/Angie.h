#pragma once
// Angie: wanders now and then and, when the tank steers it to a dead fish, revives the fish it touches,
// drawn just in front of it for a moment. A pulsing halo goes with it and hides while it turns.

#include "game/creatures/pets/SwimmingPet.h"

class AngieDelegate;
class BaseFish;

class Angie : public SwimmingPet {
  public:
    static constexpr int kMoveTag = 90232;
    static constexpr const char* kAuraImage = "images/pet-angie-aura.png";
    static constexpr const char* kDepthKey = "angieDepthBack";
    static constexpr float kDepthSeconds = 0.55f;
    // A fish sprite fainter than this has faded too far to revive.
    static constexpr int kMinReviveOpacity = 50;
    static constexpr float kReach = 30;

    static Angie* create(Direction direction);
    using SwimmingPet::init;
    bool init(Direction direction);

    const SwimStyle& swimStyle() const override;
    std::string getPetName() const override;

    // Placed at once when steered; free, a slow swim on a small chance per call.
    void moveTo(engine::Vec2 target);
    // True when the tank may steer Angie now; false while it turns.
    bool stopCurrentMoveFreedomAction();
    void checkReviveRegionAndReviveIfCan(BaseFish* fish);
    void myPause();
    void myResume();

    bool getIsSteeredByHub() const { return isSteeredByHub; }
    void setIsSteeredByHub(bool on) { isSteeredByHub = on; }
    engine::Sprite* getAura() const { return auraSprite; }
    AngieDelegate* getDelegate() const { return delegate; }
    void setDelegate(AngieDelegate* d) { delegate = d; }

  private:
    void placeAura();

    AngieDelegate* delegate = nullptr;
    bool isSteeredByHub = false;
    engine::Sprite* auraSprite = nullptr; // a child, owned by Angie
};
