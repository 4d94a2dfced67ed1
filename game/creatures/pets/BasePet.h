#pragma once
// BasePet: the base of every pet. It keeps what all pets share: the monster-present and dead flags, the
// pointer to the tank's common delegate (long touches), the shape flags of the shapeshifting pet, the
// shapeshifting cloud and the recharge bar of a shape, tap and long-touch detection, the short mark of
// a hit by the punching pet and the sandbox flag.
//
// Touch timing runs on the game's clock: the time a finger is held is the sum of the frames that passed
// while it was down, so a scripted press is measured the same headless or in a window.
//
// Pausing a pet also pauses its children (the cloud, the recharge bar); resuming resumes them.

#include "game/foundation/SpriteWithHue.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class EventListenerTouchOneByOne;
class FiniteTimeAction;
class ProgressTimer;
class Touch;
} // namespace engine

class BasePetCommonDelegate;

class BasePet : public SpriteWithHue {
  public:
    // A touch held this long is a long touch.
    static constexpr float kLongTouchSeconds = 0.25f;
    // A touch released sooner is a tap.
    static constexpr float kTapSeconds = 0.1f;
    // A full recharge of a shape.
    static constexpr float kRechargeSeconds = 7.0f;
    static constexpr float kWalterHitMarkSeconds = 0.3f;
    static constexpr const char* kLongTouchKey = "DetectPetLongTochScheduleKey";
    static constexpr const char* kTouchClockKey = "PetTouchClockScheduleKey";
    static constexpr const char* kWalterHitKey = "setIsHitByPetWalterFistScheduleKey";
    static constexpr const char* kCloudImage = "PresdoShapeshiftingCould.png";
    static constexpr const char* kRechargeTextImage = "TxtPrestoRed.png";
    static constexpr const char* kRechargeBarImage = "TxtPrestoLightGreen.png";

    using SpriteWithHue::init;
    bool init() override;

    // ---- Hooks. Each has a safe default; kinds override only what they need.
    // The tank tells whether monsters are present; most ability counters stand still while they are.
    virtual void setMonsterExist(bool exist) { monsterExist = exist; }
    // The pet's name constant, as saved in pet lists and records.
    virtual std::string getPetName() const = 0;
    // A tap on a pet whose touch is enabled.
    virtual void petDidSingleTouch() {}
    // Where the recharge text and bar sit inside the pet.
    virtual float txtPrestoPositionY() const { return 0; }
    virtual float txtPrestoPositionX() const { return getContentSize().width / 2; }
    // The punching pet's fist hit this pet.
    virtual void petHitByPetWalterFist() {}

    // A swallowing touch listener: a tap calls petDidSingleTouch, a long touch the common delegate.
    void enableTouch();
    bool isTouchEnabled() const { return touchListener_ != nullptr; }
    // Dead: hidden, lock marker off, every action, timer and the per-frame update stopped.
    void killedByMonster();
    void showPetPresdoShapeShiftingCouldAnimted();
    // Shows the recharge text and bar at `percent`, filling to 100 over the rest of the 7 s.
    void startPrestoChangeProgressAnimated(float percent);
    // The bar's percentage; 100 when there is no bar.
    float getPrestoChangePorgress() const;
    // Set: cleared again 0.3 s later.
    void setIsHitByPetWalterFist(bool hit);
    bool getIsHitByPetWalterFist() const { return isHitByPetWalterFist; }
    // Stops the actions of the pet and of each child.
    void myStopAllActions();
    // Replaces the running action with `tag` by (action, callback).
    void petRunMoveAction(engine::FiniteTimeAction* action, std::function<void()> callback, int tag);

    void pause() override;
    void resume() override;

    bool getMonsterExist() const { return monsterExist; }
    bool getIsDead() const { return isDead; }
    BasePetCommonDelegate* getCommonDelegate() const { return commonDelegate; }
    void setCommonDelegate(BasePetCommonDelegate* d) { commonDelegate = d; }
    bool getIsPrestoForm() const { return isPrestoForm; }
    void setIsPrestoForm(bool on) { isPrestoForm = on; }
    bool getIsPrestoFormActive() const { return isPrestoFormActive; }
    void setIsPrestoFormActive(bool on) { isPrestoFormActive = on; }
    // A shape the shapeshifting pet has left: every loop, save and timer of the tank skips it.
    bool isLeftShape() const { return isPrestoForm && !isPrestoFormActive; }
    bool getInVirtualTank() const { return inVirtualTank; }
    void setInVirtualTank(bool on) { inVirtualTank = on; }
    engine::Sprite* getShapeCloud() const { return prestoShapeCloud; }
    engine::Sprite* getRechargeText() const { return prestoRechargeText; }
    engine::ProgressTimer* getRechargeBar() const { return prestoRechargeBar; }

  protected:
    // ---- The floor shapes of the shapeshifting pet.
    // A move request along the floor: nothing when the pet is there already; placed at once when
    // `steered`, else eased at `minSpeed` plus a random 0 to `spread` - 1 points a second.
    engine::FiniteTimeAction* floorMove(engine::Vec2 target, bool steered, uint32_t minSpeed, uint32_t spread,
                                        float easeRate);
    // The sink of a new shape to `floorY` at `speed` points a second, eased in; then `landed`.
    void fallToFloor(float floorY, float speed, std::function<void()> landed);

    bool monsterExist = false;
    bool isDead = false;
    BasePetCommonDelegate* commonDelegate = nullptr;
    bool isPrestoForm = false;
    bool isPrestoFormActive = true;
    engine::Sprite* prestoShapeCloud = nullptr; // children, owned by the pet
    engine::Sprite* prestoRechargeText = nullptr;
    bool isHitByPetWalterFist = false;
    bool inVirtualTank = false;
    engine::ProgressTimer* prestoRechargeBar = nullptr;
    // Seconds the current touch has been held, on the game's clock.
    float touchHeldSeconds = 0;

  private:
    bool onTouchBegan(engine::Touch* touch);
    void onTouchEnded();
    void onTouchCancelled();

    engine::EventListenerTouchOneByOne* touchListener_ = nullptr; // owned by the dispatcher
};
