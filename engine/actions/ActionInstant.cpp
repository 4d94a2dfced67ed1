/*
 * Implements actions that do their whole work in one update and ignore the progress value passed
 * in. Each create makes an autoreleased object and then fills in its setting; the effect waits
 * until the action is stepped on a target. The node actions do nothing without a target, which
 * stop clears.
 */
#include "engine/actions/ActionInstant.h"

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {
template <class T> T* make() {
    T* a = new T();
    a->autorelease();
    return a;
}
} // namespace

Place* Place::create(Vec2 position) {
    Place* a = make<Place>();
    a->position_ = position;
    return a;
}
void Place::update(float) {
    if (target_)
        target_->setPosition(position_);
}
Place* Place::clone() const {
    return Place::create(position_);
}

FlipX* FlipX::create(bool flipped) {
    FlipX* a = make<FlipX>();
    a->flipped_ = flipped;
    return a;
}
void FlipX::update(float) {
    // The cast gives null for a missing target as well as for a node that is not a Sprite, so both
    // are skipped.
    if (auto* s = dynamic_cast<Sprite*>(target_))
        s->setFlippedX(flipped_);
}
FlipX* FlipX::clone() const {
    return FlipX::create(flipped_);
}
FlipX* FlipX::reverse() const {
    // Sets the opposite value rather than restoring the earlier one: the reverse of FlipX(true)
    // unflips even a sprite that was already flipped.
    return FlipX::create(!flipped_);
}

FlipY* FlipY::create(bool flipped) {
    FlipY* a = make<FlipY>();
    a->flipped_ = flipped;
    return a;
}
void FlipY::update(float) {
    if (auto* s = dynamic_cast<Sprite*>(target_))
        s->setFlippedY(flipped_);
}
FlipY* FlipY::clone() const {
    return FlipY::create(flipped_);
}
FlipY* FlipY::reverse() const {
    return FlipY::create(!flipped_);
}

Show* Show::create() {
    return make<Show>();
}
void Show::update(float) {
    if (target_)
        target_->setVisible(true);
}
Show* Show::clone() const {
    return Show::create();
}
ActionInstant* Show::reverse() const {
    return Hide::create();
}

Hide* Hide::create() {
    return make<Hide>();
}
void Hide::update(float) {
    if (target_)
        target_->setVisible(false);
}
Hide* Hide::clone() const {
    return Hide::create();
}
ActionInstant* Hide::reverse() const {
    return Show::create();
}

ToggleVisibility* ToggleVisibility::create() {
    return make<ToggleVisibility>();
}
void ToggleVisibility::update(float) {
    if (target_)
        target_->setVisible(!target_->isVisible());
}
ToggleVisibility* ToggleVisibility::clone() const {
    return ToggleVisibility::create();
}
ToggleVisibility* ToggleVisibility::reverse() const {
    // Toggling twice restores the first state, so the action is its own reverse.
    return ToggleVisibility::create();
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    RemoveSelf* a = make<RemoveSelf>();
    a->cleanup_ = cleanup;
    return a;
}
void RemoveSelf::update(float) {
    // Kept as the last statement, so no member is read after the node has been removed.
    if (target_)
        target_->removeFromParentAndCleanup(cleanup_);
}
RemoveSelf* RemoveSelf::clone() const {
    return RemoveSelf::create(cleanup_);
}

CallFunc* CallFunc::create(std::function<void()> fn) {
    CallFunc* a = make<CallFunc>();
    a->fn_ = std::move(fn);
    return a;
}
void CallFunc::update(float) {
    // Calling an empty std::function would throw, so an empty one is skipped. No target is needed
    // here.
    if (fn_)
        fn_();
}
CallFunc* CallFunc::clone() const {
    // The function object is copied: state captured by value is separate in the clone, while
    // captured references still point to the same objects.
    return CallFunc::create(fn_);
}
CallFunc* CallFunc::reverse() const {
    // A call cannot be undone, so the reverse makes the same call again.
    return clone();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> fn) {
    CallFuncN* a = make<CallFuncN>();
    a->fn_ = std::move(fn);
    return a;
}
void CallFuncN::update(float) {
    // Unlike CallFunc, this also needs a target, so the callback never receives null.
    if (fn_ && target_)
        fn_(target_);
}
CallFuncN* CallFuncN::clone() const {
    return CallFuncN::create(fn_);
}
CallFuncN* CallFuncN::reverse() const {
    return clone();
}

} // namespace engine
