#pragma once
// Missile: fired for the Destructor; the tank steers it toward a fish (a pet in the final boss tank)
// and decides its hits. A tap on it blows it up. It trails smoke from its tail while it flies.

#include "game/creatures/delegates/MissileDelegate.h"
#include "game/foundation/BaseSprite.h"

#include "engine/base/Ref.h"
#include "engine/director/EventDispatcher.h"

namespace engine {
class ParticleSystem;
} // namespace engine

class Missile : public BaseSprite {
  public:
    static constexpr const char* kSmokeFile = "misslesmoke.plist";
    static constexpr const char* kImage = "missile.png";

    static Missile* create(float rotation);
    using BaseSprite::init;
    // The picture, the rotation and a touch listener that does not swallow.
    virtual bool init(float rotation);

    // The trail is made the first time the missile enters the tank.
    void onEnter() override;
    // The missile and its trail.
    void pause() override;
    void resume() override;

    // Finished by a tap or a hit: sound, puffs of smoke, fade; it removes itself 1.8 s later.
    void explode();
    // Shot down: finished, fades in 0.12 s and removes itself with its trail.
    void setCanRemove();
    // Its target is gone: finished, fades in 0.5 s.
    void disapearBecauseOfTheTargerFishDead();

    bool getCanRemove() const { return canRemove; }
    void setDelegate(MissileDelegate* value) { delegate = value; }
    BaseSprite* getTarget() const { return target.get(); }
    void setTarget(BaseSprite* value) { target = value; }
    engine::ParticleSystem* getSmokeTrail() const;
    bool hasTouchListener() const { return bool(touchListener); }

  private:
    bool onTouchBegan(engine::Vec2 location);
    void removeTouchListener();
    void stopTrail();

    engine::Weak<BaseSprite> target;
    MissileDelegate* delegate = nullptr;
    bool canRemove = false;
    engine::Weak<engine::ParticleSystem> smokeTrail;
    bool trailMade = false;
    // Kept alive here too: the dispatcher drops its own hold when the missile leaves the tree, and a
    // later removal must not reach a freed listener.
    engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener;
};
