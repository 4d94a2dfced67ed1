#pragma once
// Shell: the collectable of the lasting shell currency. In bottom mode (the sandbox tank) it falls to
// the floor, lingers and fades; a tapped one flies to the shell counter and reports its worth at the
// end of the flight. In falling-through mode (the bonus round) it falls off the screen, and a tapped one
// is sent into the barrel by its owner.
//
// The bottom-mode fall and linger run inside a Speed action (tag 1992) and the swim animation inside
// another (tag 20001), of factor 0.82, or 0.38 while the slowing pet is in the tank.

#include "game/foundation/BaseSprite.h"
#include "game/foundation/GameTypes.h"

#include <string>

namespace engine {
class EventListenerTouchOneByOne;
}

class ShellDelegate;

class Shell : public BaseSprite {
  public:
    static constexpr int kDropActionTag = 1992;
    static constexpr int kSwimActionTag = 20001;
    static constexpr int kSwimAnimateTag = 100;
    static constexpr float kNormalSpeed = 0.82f;
    static constexpr float kSlowSpeed = 0.38f;
    static constexpr float kBottomDropSpeed = 66.0f;
    static constexpr float kSwimFrameDelay = 0.05f;

    // The worth of a type (unknown types are worth nothing).
    static int worthOf(ShellType type);
    // The animation key of a type; empty for the shell zone (a still image).
    static std::string animationKeyOf(ShellType type);
    static float speedFactor(bool slow) { return slow ? kSlowSpeed : kNormalSpeed; }

    static Shell* create(ShellType type, bool bottom, bool slow);
    using BaseSprite::init;
    virtual bool init(ShellType type, bool bottom, bool slow);
    virtual bool getDidCollected() const { return didCollected; }
    virtual void setDidCollected(bool collected) { didCollected = collected; }

    void startDropAnimation();
    void startSwimmingAnimation();
    void startMoveToTopMenuShellLocationAnimatedAfterCollected(bool playSound);
    // Bonus round: into the barrel, then shellDidDisappear.
    void moveToBarrelAfterCollect();
    void startThroughUpByPetNimbusAnimated();
    std::string getAnimationKey() const { return animationKeyOf(shellType); }

    // Sets the factor of the running fall and swim actions (tags 1992 and 20001).
    void setScaledActionsSpeed(float factor);

    ShellDelegate* getDelegate() const { return delegate; }
    void setDelegate(ShellDelegate* d) { delegate = d; }
    ShellType getShellType() const { return shellType; }
    int getWorth() const { return worthOf(shellType); }
    bool getIsCanRemove() const { return isCanRemove; }
    void setIsCanRemove(bool on) { isCanRemove = on; }
    bool getIsThrownUpByNimbus() const { return isThrownUpByNimbus; }
    bool getIsSlow() const { return isSlow; }
    bool getIsBottom() const { return isBottom; }

  private:
    bool onTouchBegan(engine::Touch* touch);
    void playCollectSound() const;

    ShellDelegate* delegate = nullptr;
    bool didCollected = false;
    bool isCanRemove = false;
    bool isThrownUpByNimbus = false;
    bool isSlow = false;
    bool isBottom = false;
    ShellType shellType = ShellTypeWhite;
    engine::EventListenerTouchOneByOne* touchListener = nullptr; // owned by the dispatcher
};
