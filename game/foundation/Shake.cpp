/*
 * Sets the target to its starting place plus a fresh random offset on each step. As the offset is
 * added to start_ and not to the current position, the steps do not add up to a drift.
 */
#include "game/foundation/Shake.h"

#include "engine/platform/Random.h"
#include "engine/scene/Node.h"

namespace {

// r * 2 * s - s with r uniform in [0, 1) from a 31-bit draw.
float offset(float strength) {
    // For strength 4, a draw of 0 gives -4 and a draw of 2^30 gives 0.
    double r = engine::Random::instance().nextNonNegative31() / 2147483648.0;
    return static_cast<float>(r * 2 * strength - strength);
}

} // namespace

Shake* Shake::create(float duration, engine::Vec2 strength) {
    return engine::create<Shake>(duration, strength);
}

bool Shake::init(float duration, engine::Vec2 strength) {
    strength_ = strength;
    return initWithDuration(duration);
}

void Shake::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
    shaken_ = target;
}

void Shake::update(float /*t*/) {
    if (!target_)
        return;
    float dx = offset(strength_.x);
    float dy = offset(strength_.y);
    target_->setPosition(start_.x + dx, start_.y + dy);
}

void Shake::restore() {
    engine::Node* node = shaken_.get();
    // Cleared on the first restore, so the destructor that follows a stop does not move the node
    // again.
    shaken_.reset();
    if (node && node->getReferenceCount() > 0)
        node->setPosition(start_);
}

void Shake::stop() {
    restore();
    ActionInterval::stop();
}

Shake::~Shake() {
    restore();
}

Shake* Shake::clone() const {
    return create(getDuration(), strength_);
}
