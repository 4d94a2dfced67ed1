#pragma once
// BaseSprite: the sprite under every creature and item. It keeps the visible size from the moment it is
// initialised, shows a lock marker while a homing weapon aims at it, builds tagged animation actions
// from the animation cache, and draws random points of the tank below the purchase bar.
//
// Every initialisation path (empty, file, frame, frame name, texture) runs the engine sprite's own step
// and then spriteDidInit(), which subclasses extend (SpriteWithHue sets up its hue there).

#include "game/foundation/GameTypes.h"

#include "engine/base/Geometry.h"
#include "engine/scene/Sprite.h"

#include <new>
#include <string>

namespace engine {
class Action;
}

class BaseSprite : public engine::Sprite {
  public:
    // An empty sprite that knows the visible size.
    static BaseSprite* create();
    static BaseSprite* create(const std::string& fileName);
    static BaseSprite* createWithSpriteFrameName(const std::string& frameName);

    bool init() override;
    bool initWithFile(const std::string& fileName);
    bool initWithSpriteFrame(engine::SpriteFrame* frame);
    bool initWithSpriteFrameName(const std::string& frameName);
    bool initWithTexture(engine::Texture2D* texture);
    bool initWithTexture(engine::Texture2D* texture, const engine::Rect& rectInPixels);

    // The sprite that shows the creature: this one unless a subclass draws through an inner sprite.
    virtual engine::Sprite* getFishSprite() { return this; }

    // Show or hide the lock marker (made from "lock.png" on the first call of either, a child of
    // getFishSprite() at its centre). Both flags share the one marker: the last call decides.
    virtual void setLockedByMissle(bool locked);
    virtual void setLockedByEnergyBall(bool locked);
    bool isLockedByMissle() const { return lockedByMissle_; }
    bool isLockedByEnergyBall() const { return lockedByEnergyBall_; }
    // Null until a lock was first set (or once its parent is gone).
    engine::Sprite* getLockMarker() const { return lockMarker_.get(); }

    // Tagged actions of the cached animation `name`, whose delay per frame is set to `delay` first. The
    // action already running with `tag` on this node is returned as it is; otherwise a new one, not yet
    // running: a forward play repeated for ever (followed by its reverse when `reverseToo`), one reversed
    // play, or one forward play.
    engine::Action* getRepetForeverAnimate(int tag, const std::string& name, float delay, bool reverseToo);
    engine::Action* getReverseAction(int tag, const std::string& name, float delay);
    engine::Action* getAction(int tag, const std::string& name, float delay);

    // A random whole x in [0, visible width), pulled into [margin, width - margin].
    float getRandomX(float margin) const;
    // x as getRandomX(xMargin); y a random whole number below the visible height less the purchase bar,
    // pulled into [yMargin, height - TOP_MENU_HEIGHT - yMargin].
    engine::Vec2 getRandomPosition(float xMargin, float yMargin) const;
    // A target ahead of the creature in the direction it faces, kept half the fish sprite's width plus
    // 30 from the side walls, and a y below the purchase bar kept half its height plus 40 from the band's
    // ends. An empty random range (at a wall) draws 0 instead of dividing by zero.
    engine::Vec2 getTheSameDirectionRandomPosition(Direction direction, engine::Vec2 position);

    const engine::Size& getVisibleSize() const { return visibleSize_; }

  protected:
    // Runs once an engine sprite initialisation has succeeded; false fails the creation.
    virtual bool spriteDidInit();

    // new, the init step, autorelease; null (and nothing leaked) when the step fails.
    template <class T, class Step> static T* make(Step&& step) {
        T* object = new (std::nothrow) T();
        if (object && step(*object)) {
            object->autorelease();
            return object;
        }
        delete object;
        return nullptr;
    }

  private:
    void showLockMarker(bool show);

    engine::Size visibleSize_;
    bool lockedByMissle_ = false;
    bool lockedByEnergyBall_ = false;
    engine::Weak<engine::Sprite> lockMarker_; // a child of getFishSprite(), which owns it
};
