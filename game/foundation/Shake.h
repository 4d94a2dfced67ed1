#pragma once
// Shake: jiggles a node around the place it had when the action started, drawing a new offset in
// [-strength, strength) on each axis every step, and puts the node back exactly there when it stops
// (at the end of its duration, or when it is removed before that: the engine drops a removed action
// without stopping it, so the action puts the node back when it is released, unless the node itself is
// being destroyed).

#include "engine/actions/ActionInterval.h"
#include "engine/base/Geometry.h"

class Shake : public engine::ActionInterval {
  public:
    static Shake* create(float duration, engine::Vec2 strength);
    static Shake* create(float duration, float strength) {
        return create(duration, engine::Vec2{strength, strength});
    }
    bool init(float duration, engine::Vec2 strength);
    ~Shake() override;

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    void stop() override;
    Shake* clone() const override;
    Shake* reverse() const override { return clone(); }

  private:
    void restore();

    engine::Vec2 strength_;
    engine::Weak<engine::Node> shaken_; // set while running
    engine::Vec2 start_;
};
