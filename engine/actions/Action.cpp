/*
 * Implements the bookkeeping shared by actions: memory, target, elapsed time and the done flag.
 * startWithTarget must run before the first step, since it clears what an earlier run left behind.
 * An interval's step feeds its progress to update, while an instant calls update once per step.
 * Speed keeps no clock of its own and passes scaled time to the action it wraps.
 */
#include "engine/actions/Action.h"

#include "engine/actions/ActionArena.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

#if defined(__SANITIZE_ADDRESS__)
void* Action::operator new(std::size_t size) {
    return ::operator new(size);
}
void* Action::operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return ::operator new(size, std::nothrow);
}
void Action::operator delete(void* p, std::size_t size) noexcept {
    ::operator delete(p, size);
}
#else
void* Action::operator new(std::size_t size) {
    if (void* p = ActionArena::shared().allocate(size))
        return p;
    // The arena reports exhaustion with null, but this form of operator new must throw.
    throw std::bad_alloc();
}
void* Action::operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return ActionArena::shared().allocate(size);
}
void Action::operator delete(void* p, std::size_t size) noexcept {
    ActionArena::shared().deallocate(p, size);
}
#endif

void Action::startWithTarget(Node* target) {
    target_ = target;
    originalTarget_ = target;
}

void Action::stop() {
    target_ = nullptr;
}

// ---- ActionInterval

bool ActionInterval::initWithDuration(float duration) {
    // Negative durations become 0, and so does NaN, because the comparison with it is false.
    duration_ = std::max(0.0f, duration);
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
    done_ = false;
}

// ---- ActionInstant

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) {
    // Set before update, so code run by update already sees the action as done, and step touches
    // no member afterwards.
    done_ = true;
    update(1);
}

// ---- Speed

Speed* Speed::create(ActionInterval* inner, float speed) {
    return engine::create<Speed>(inner, speed);
}

bool Speed::init(ActionInterval* inner, float speed) {
    if (!inner)
        return false;
    inner_.reset(inner);
    speed_ = speed;
    return true;
}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Speed::stop() {
    inner_->stop();
    Action::stop();
}

void Speed::step(float dt) {
    // Multiplied in double to keep the inner clock precise: dt 0.5 at speed 2 advances it by 1.0
    // second.
    inner_->advance(double(dt) * speed_);
}

Speed* Speed::clone() const {
    return Speed::create(inner_->clone(), speed_);
}

Speed* Speed::reverse() const {
    ActionInterval* r = inner_->reverse();
    return r ? Speed::create(r, speed_) : nullptr;
}

} // namespace engine
