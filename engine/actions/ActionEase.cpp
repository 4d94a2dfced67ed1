/*
 * Bends the progress of a wrapped interval action. The easing action keeps the clock: its
 * inherited step computes linear progress, update passes that through ease, and the result goes
 * straight to the inner action's update. The inner action is started and stopped along with the
 * wrapper but is not stepped here. clone and reverse build a new wrapper around a cloned or
 * reversed inner action, and reverse gives null when the inner action has no reverse.
 */
#include "engine/actions/ActionEase.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

// Null is refused before anything is allocated. The result of init can be ignored, as a null inner
// action is its only failure.
template <class T> T* makeEase(ActionInterval* inner) {
    if (!inner)
        return nullptr;
    T* a = new T();
    a->init(inner);
    a->autorelease();
    return a;
}

template <class T> T* makeRate(ActionInterval* inner, float rate) {
    if (!inner)
        return nullptr;
    T* a = new T();
    a->init(inner, rate);
    a->autorelease();
    return a;
}
} // namespace

bool ActionEase::init(ActionInterval* inner) {
    if (!inner)
        return false;
    inner_.reset(inner);
    // Taken once, in double so no precision is lost; changing the inner action's duration later
    // does not alter this one.
    duration_ = inner->getDurationExact();
    return true;
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    // The end bypasses the curve, so the inner action receives exactly 1 whatever rounding ease
    // would add. Nested easings compose, the outer curve being applied first.
    inner_->update(t >= 1 ? 1.0f : ease(t));
}

bool EaseRateAction::init(ActionInterval* inner, float rate) {
    rate_ = rate;
    return ActionEase::init(inner);
}

// ---- Rate curves

EaseIn* EaseIn::create(ActionInterval* inner, float rate) {
    return makeRate<EaseIn>(inner, rate);
}
float EaseIn::ease(float t) const {
    // With rate 2, t 0.5 gives 0.25: a slow start.
    return std::pow(t, rate_);
}
EaseIn* EaseIn::clone() const {
    return EaseIn::create(inner_->clone(), rate_);
}
EaseIn* EaseIn::reverse() const {
    ActionInterval* r = inner_->reverse();
    // The reciprocal rate swaps the curvature: an EaseIn of rate 2 reverses to one of 0.5, the
    // same curve as an EaseOut of rate 2.
    return r ? EaseIn::create(r, 1 / rate_) : nullptr;
}

EaseOut* EaseOut::create(ActionInterval* inner, float rate) {
    return makeRate<EaseOut>(inner, rate);
}
float EaseOut::ease(float t) const {
    return std::pow(t, 1 / rate_);
}
EaseOut* EaseOut::clone() const {
    return EaseOut::create(inner_->clone(), rate_);
}
EaseOut* EaseOut::reverse() const {
    ActionInterval* r = inner_->reverse();
    return r ? EaseOut::create(r, 1 / rate_) : nullptr;
}

EaseInOut* EaseInOut::create(ActionInterval* inner, float rate) {
    return makeRate<EaseInOut>(inner, rate);
}
// Each half is a scaled power curve. With rate 2, t 0.25 gives 0.125 and t 0.75 gives 0.875; both
// halves meet at 0.5.
float EaseInOut::ease(float t) const {
    t *= 2;
    if (t < 1)
        return 0.5f * std::pow(t, rate_);
    return 1.0f - 0.5f * std::pow(2 - t, rate_);
}
EaseInOut* EaseInOut::clone() const {
    return EaseInOut::create(inner_->clone(), rate_);
}
EaseInOut* EaseInOut::reverse() const {
    ActionInterval* r = inner_->reverse();
    // The curve is symmetric about its midpoint, so the rate stays as it is.
    return r ? EaseInOut::create(r, rate_) : nullptr;
}

// ---- Sine

EaseSineIn* EaseSineIn::create(ActionInterval* inner) {
    return makeEase<EaseSineIn>(inner);
}
float EaseSineIn::ease(float t) const {
    return 1 - std::cos(t * kPi / 2);
}
EaseSineIn* EaseSineIn::clone() const {
    return EaseSineIn::create(inner_->clone());
}
ActionEase* EaseSineIn::reverse() const {
    ActionInterval* r = inner_->reverse();
    // Played backwards, the sine-in curve is the sine-out curve: 1 - ease(1 - t) equals sin(t * pi
    // / 2).
    return r ? static_cast<ActionEase*>(EaseSineOut::create(r)) : nullptr;
}

EaseSineOut* EaseSineOut::create(ActionInterval* inner) {
    return makeEase<EaseSineOut>(inner);
}
float EaseSineOut::ease(float t) const {
    return std::sin(t * kPi / 2);
}
EaseSineOut* EaseSineOut::clone() const {
    return EaseSineOut::create(inner_->clone());
}
ActionEase* EaseSineOut::reverse() const {
    ActionInterval* r = inner_->reverse();
    return r ? static_cast<ActionEase*>(EaseSineIn::create(r)) : nullptr;
}

EaseSineInOut* EaseSineInOut::create(ActionInterval* inner) {
    return makeEase<EaseSineInOut>(inner);
}
float EaseSineInOut::ease(float t) const {
    // Half a cosine wave moved into 0..1: t 0.25 gives about 0.146, t 0.5 gives 0.5.
    return -0.5f * (std::cos(kPi * t) - 1);
}
EaseSineInOut* EaseSineInOut::clone() const {
    return EaseSineInOut::create(inner_->clone());
}
ActionEase* EaseSineInOut::reverse() const {
    ActionInterval* r = inner_->reverse();
    return r ? static_cast<ActionEase*>(EaseSineInOut::create(r)) : nullptr;
}

// ---- Exponential (exact at both ends)

EaseExponentialIn* EaseExponentialIn::create(ActionInterval* inner) {
    return makeEase<EaseExponentialIn>(inner);
}
float EaseExponentialIn::ease(float t) const {
    // The power alone would give 2^-10, about 0.001, at t 0, so the start is pinned to 0.
    return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
}
EaseExponentialIn* EaseExponentialIn::clone() const {
    return EaseExponentialIn::create(inner_->clone());
}
ActionEase* EaseExponentialIn::reverse() const {
    ActionInterval* r = inner_->reverse();
    return r ? static_cast<ActionEase*>(EaseExponentialOut::create(r)) : nullptr;
}

EaseExponentialOut* EaseExponentialOut::create(ActionInterval* inner) {
    return makeEase<EaseExponentialOut>(inner);
}
float EaseExponentialOut::ease(float t) const {
    // Mirrors the in curve: t 0.5 gives 0.96875. Without the test, t 1 would stop near 0.999.
    return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
}
EaseExponentialOut* EaseExponentialOut::clone() const {
    return EaseExponentialOut::create(inner_->clone());
}
ActionEase* EaseExponentialOut::reverse() const {
    ActionInterval* r = inner_->reverse();
    return r ? static_cast<ActionEase*>(EaseExponentialIn::create(r)) : nullptr;
}

EaseExponentialInOut* EaseExponentialInOut::create(ActionInterval* inner) {
    return makeEase<EaseExponentialInOut>(inner);
}
float EaseExponentialInOut::ease(float t) const {
    // Both ends are pinned, as the formulas below miss them by about 0.0005.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    t *= 2;
    if (t < 1)
        return 0.5f * std::pow(2.0f, 10 * (t - 1));
    // t 0.75 is doubled to 1.5 and gives 0.984375; the midpoint gives exactly 0.5, so the halves
    // join without a jump.
    return 0.5f * (2 - std::pow(2.0f, -10 * (t - 1)));
}
EaseExponentialInOut* EaseExponentialInOut::clone() const {
    return EaseExponentialInOut::create(inner_->clone());
}
ActionEase* EaseExponentialInOut::reverse() const {
    ActionInterval* r = inner_->reverse();
    return r ? static_cast<ActionEase*>(EaseExponentialInOut::create(r)) : nullptr;
}

} // namespace engine
