/*
 * Holds the scene tree and its per-node state. Setters store a value and mark a cached transform
 * dirty, and drawing passes each parent's world transform down a recursive walk that sorts
 * children lazily by z and arrival. Adding a child to a running node makes it enter at once, while
 * removal runs the exit hooks, the optional clean-up and then the release. Actions, timers and
 * listeners live in the director's services under this node's pointer, so the methods here forward
 * to them along with the node's paused state. Displayed opacity and colour are pushed down the
 * tree when they change, so drawing can read them directly.
 */
#include "engine/scene/Node.h"

#include "engine/actions/Action.h"
#include "engine/director/Director.h"
#include "engine/director/EventDispatcher.h"
#include "engine/scene/Renderer.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cxxabi.h>
#include <memory>
#include <numbers>
#include <typeinfo>

namespace engine {

namespace {

// The last part of a qualified type name ("a::b<c::d>::E" gives "E"), skipping "::" inside template
// arguments and parentheses ("(anonymous namespace)::X", "f()::X").
std::string unqualified(const std::string& name) {
    // Depth counts open brackets, so just a "::" at depth 0 moves the start. In "a::b<c::d>::E"
    // the start goes to 3, stays there through "c::d", and ends at 12, which leaves "E".
    int depth = 0;
    std::size_t start = 0;
    // Writing the bound as i + 1 keeps name[i + 1] in range and also copes with an empty name,
    // where size() - 1 would wrap round.
    for (std::size_t i = 0; i + 1 < name.size(); ++i) {
        char c = name[i];
        if (c == '<' || c == '(')
            ++depth;
        else if (c == '>' || c == ')')
            --depth;
        else if (depth == 0 && c == ':' && name[i + 1] == ':')
            start = i + 2;
    }
    return name.substr(start);
}
// Order of arrival: one counter for every node, so equal z keeps the order nodes were added in.
unsigned nextArrival = 0;

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// The linear part of a turned node's transform. Clockwise degrees: a positive angle turns +x towards -y.
// Out of line, so that the unturned path needs no stack frame for the sine and cosine calls.
struct Linear {
    float a, b, c, d;
};
// rotationY turns the x axis (a, b) and rotationX the y axis (c, d), so equal angles give a plain
// rotation and different ones a skew. With both at 90 and scale 1 the result is {0, -1, 1, 0}: +x
// lands on -y.
[[gnu::noinline]] Linear turned(float rotationX, float rotationY, float scaleX, float scaleY) {
    float rx = -rotationX * kDegToRad, ry = -rotationY * kDegToRad;
    float cx = std::cos(rx), sx = std::sin(rx), cy = std::cos(ry), sy = std::sin(ry);
    return {cy * scaleX, sy * scaleX, -sx * scaleY, cx * scaleY};
}

// The children, retained, so a callback that removes some while we walk them stays safe.
std::vector<RefPtr<Node>> retainedCopy(const std::vector<Node*>& children) {
    return {children.begin(), children.end()};
}
} // namespace

Node* Node::create() {
    return engine::create<Node>();
}

Node::Node() = default;

bool Node::init() {
    return true;
}

Node::~Node() {
    // A child may outlive this node if someone else retains it, so its parent pointer is cleared
    // before the release. No exit or clean-up hooks run from here.
    for (Node* child : children_) {
        child->setParent(nullptr);
        child->release();
    }
    children_.clear();
    Director* d = Director::getInstance();
    // The services find entries by this pointer, so they have to be dropped before the memory goes
    // away.
    d->getActionManager()->removeAllActionsFromTarget(this);
    d->getScheduler()->unscheduleAllForTarget(this);
    d->getEventDispatcher()->removeEventListenersForTarget(this);
}

// ---- Transform

void Node::setPosition(Vec2 position) {
    // The matrix is rebuilt at the next read, not here, so several changes in one frame cost a
    // single rebuild. Any new field that feeds the transform has to mark it dirty in the same way.
    position_ = position;
    transformDirty_ = true;
}

void Node::setAnchorPoint(Vec2 anchor) {
    anchor_ = anchor;
    transformDirty_ = true;
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
    transformDirty_ = true;
}

void Node::setContentSize(const Size& size) {
    size_ = size;
    transformDirty_ = true;
}

void Node::setScale(float s) {
    setScale(s, s);
}

void Node::setScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
    transformDirty_ = true;
}

void Node::setScaleX(float s) {
    scaleX_ = s;
    transformDirty_ = true;
}

void Node::setScaleY(float s) {
    scaleY_ = s;
    transformDirty_ = true;
}

void Node::setRotation(float degrees) {
    rotationX_ = rotationY_ = degrees;
    transformDirty_ = true;
}

void Node::setRotationSkewX(float degrees) {
    rotationX_ = degrees;
    transformDirty_ = true;
}

void Node::setRotationSkewY(float degrees) {
    rotationY_ = degrees;
    transformDirty_ = true;
}

// The returned reference points at the cache, so its contents change when the transform is
// rebuilt; copy it to keep an old value.
const AffineTransform& Node::getNodeToParentTransform() const {
    if (!transformDirty_)
        return transform_;
    Vec2 ap = getAnchorPointInPoints();
    float x = position_.x, y = position_.y;
    // The translation below subtracts the anchor again, so adding it here makes the position refer
    // to the unscaled, unturned bottom-left corner.
    if (ignoreAnchor_) {
        x += ap.x;
        y += ap.y;
    }
    Linear m{scaleX_, 0, 0, scaleY_};
    if (rotationX_ != 0 || rotationY_ != 0)
        m = turned(rotationX_, rotationY_, scaleX_, scaleY_);
    const auto [a, b, c, d] = m;
    // The translation is chosen so that the anchor point lands exactly on (x, y). With size
    // 100x50, anchor (0.5, 0.5), scale 2 and position (10, 10), ap is (50, 25) and the translation
    // is (-90, -40); the anchor then maps to 100 - 90 = 10 and 50 - 40 = 10.
    transform_ = {a, b, c, d, x - (a * ap.x + c * ap.y), y - (b * ap.x + d * ap.y)};
    transformDirty_ = false;
    return transform_;
}

// Walks up to the root, putting each ancestor's transform outside the product so far. The product
// is not cached, so every call costs one step per ancestor.
AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_)
        t = p->getNodeToParentTransform().concat(t);
    return t;
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2{};
}

// Covers this node's own content size; children that stick out of it are not counted.
Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect(Rect{0, 0, size_.width, size_.height});
}

// ---- Tree

void Node::addChild(Node* child) {
    // Keeps the z the child already has. A null child is passed on so that the helper's checks
    // deal with it.
    addChildHelper(child, child ? child->localZ_ : 0, 0, {}, false);
}

void Node::addChild(Node* child, int localZOrder) {
    addChildHelper(child, localZOrder, 0, {}, false);
}

// The one form that writes the tag; the others pass setTag as false, so a tag set earlier
// survives.
void Node::addChild(Node* child, int localZOrder, int tag) {
    addChildHelper(child, localZOrder, tag, {}, true);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    addChildHelper(child, localZOrder, 0, name, false);
}

void Node::addChildHelper(Node* child, int localZOrder, int tag, const std::string& name, bool setTag) {
    assert(child && "addChild(nullptr): create the child first");
    assert(child != this && "a node cannot be its own child");
    assert(!child->parent_ && "child already has a parent: removeFromParent() it first");
    // Repeats the asserts for builds that compile them out; there a bad call leaves the tree
    // unchanged.
    if (!child || child == this || child->parent_)
        return;
    child->retain();
    child->localZ_ = localZOrder;
    child->arrival_ = ++nextArrival;
    if (setTag)
        child->tag_ = tag;
    // An empty name means none was given, so the child's present name stays.
    if (!name.empty())
        child->name_ = name;
    child->parent_ = this;
    children_.push_back(child);
    orderDirty_ = true;
    // The child's displayed values were worked out without this parent. When the parent does not
    // cascade they need no change.
    if (cascadeOpacity_)
        child->updateDisplayedOpacity(displayedOpacity_);
    if (cascadeColor_)
        child->updateDisplayedColor(displayedColor_);
    // Comes last so that the hooks see a child that is fully linked, ordered and coloured. A
    // parent that is not running brings the child in later, from its own onEnter.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

// std::sort is not stable, so the arrival stamp has to settle equal z. Children with (z, arrival)
// of (0, 5), (0, 3) and (-1, 9) end up as (-1, 9), (0, 3), (0, 5).
void Node::sortChildrenNow() const {
    std::sort(children_.begin(), children_.end(), [](const Node* l, const Node* r) {
        return l->localZ_ != r->localZ_ ? l->localZ_ < r->localZ_ : l->arrival_ < r->arrival_;
    });
    orderDirty_ = false;
}

// This is the live list, not a copy: adding or removing children while iterating over it
// invalidates the iterators.
const std::vector<Node*>& Node::getChildren() const {
    sortChildren();
    return children_;
}

// Where several children share a tag, the first in drawing order wins.
Node* Node::getChildByTag(int tag) const {
    for (Node* child : getChildren())
        if (child->tag_ == tag)
            return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : getChildren())
        if (child->name_ == name)
            return child;
    return nullptr;
}

void Node::detachChild(size_t index, bool cleanup) {
    Node* child = children_[index];
    // The exit hooks and clean-up run while the child is still linked and retained, so an override
    // can still reach its parent.
    if (child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup)
        child->cleanup();
    // onExit may have changed the list; find the child again.
    auto it = std::find(children_.begin(), children_.end(), child);
    // A hook that already removed the child has also given back the parent's reference, so
    // releasing again would be one too many.
    if (it == children_.end())
        return;
    children_.erase(it);
    child->parent_ = nullptr;
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this)
        return;
    auto it = std::find(children_.begin(), children_.end(), child);
    // The parent pointer can still be this node when the list no longer holds the child, as
    // happens while removeAllChildrenWithCleanup runs its hooks. The call then does nothing.
    if (it != children_.end())
        detachChild(size_t(it - children_.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag))
        removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name))
        removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    std::vector<Node*> children;
    // The list is emptied before any hook runs, so a hook cannot disturb this loop. A child that a
    // hook adds goes into the new list and stays.
    children.swap(children_);
    for (Node* child : children) {
        if (child->running_) {
            child->onExitTransitionDidStart();
            child->onExit();
        }
        if (cleanup)
            child->cleanup();
        child->parent_ = nullptr;
        child->release();
    }
}

// The parent may hold the last reference, in which case this node is destroyed before the call
// returns. Callers that go on using it must retain it first.
void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_)
        parent_->removeChild(this, cleanup);
}

void Node::setLocalZOrder(int z) {
    // With a parent the change needs a new arrival stamp and a re-sort. Without one the value is
    // just stored, and the addChild form without a z picks it up later.
    if (parent_) {
        parent_->reorderChild(this, z);
    } else {
        localZ_ = z;
    }
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->parent_ != this)
        return;
    child->localZ_ = localZOrder;
    // The new stamp moves the child behind siblings of equal z even when its z stays the same. The
    // sort itself waits until the order is next needed.
    child->arrival_ = ++nextArrival;
    orderDirty_ = true;
}

// ---- Hooks

void Node::onEnter() {
    // Set before the walk, so a child added by a hook enters through addChildHelper. The running
    // check below then keeps a child that was removed and added again from entering twice, and the
    // parent check skips those taken away.
    running_ = true;
    for (const RefPtr<Node>& child : retainedCopy(children_))
        if (child->parent_ == this && !child->running_)
            child->onEnter();
    resume();
}

void Node::onEnterTransitionDidFinish() {
    for (const RefPtr<Node>& child : retainedCopy(children_))
        if (child->parent_ == this)
            child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    for (const RefPtr<Node>& child : retainedCopy(children_))
        if (child->parent_ == this)
            child->onExitTransitionDidStart();
}

// Pauses this node before the children leave. With running_ already false, a child added by a hook
// during the walk does not enter.
void Node::onExit() {
    pause();
    running_ = false;
    for (const RefPtr<Node>& child : retainedCopy(children_))
        if (child->parent_ == this && child->running_)
            child->onExit();
}

// Unlike pausing, this drops the registrations, so putting the node back into a scene does not
// revive them. It does not depend on the node running.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    for (const RefPtr<Node>& child : retainedCopy(children_))
        child->cleanup();
}

// ---- Actions

Action* Node::runAction(Action* action) {
    assert(action && "runAction(nullptr)");
    if (!action)
        return nullptr;
    // Outside the running scene the action is added paused, and the resume in onEnter starts it.
    // Testing paused_ alone would not do, as it is false on a new node.
    Director::getInstance()->getActionManager()->addAction(action, this, !running_ || paused_);
    return action;
}

void Node::stopAction(Action* action) {
    Director::getInstance()->getActionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    Director::getInstance()->getActionManager()->removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag) {
    Director::getInstance()->getActionManager()->removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return Director::getInstance()->getActionManager()->getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
    return Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(this);
}

void Node::stopAllActions() {
    Director::getInstance()->getActionManager()->removeAllActionsFromTarget(this);
}

// ---- Timers

void Node::schedule(TimerCallback callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    // Follows the same rule as runAction: a timer set before the node enters waits for onEnter.
    Director::getInstance()->getScheduler()->schedule(std::move(callback), this, interval, repeat, delay,
                                                      !running_ || paused_, key);
}

void Node::schedule(TimerCallback callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, kRepeatForever, 0, key);
}

// A repeat of 0 means no firing beyond the first, so the delay alone decides when it runs.
void Node::scheduleOnce(TimerCallback callback, float delay, const std::string& key) {
    schedule(std::move(callback), 0, 0, delay, key);
}

void Node::unschedule(std::string_view key) {
    Director::getInstance()->getScheduler()->unschedule(key, this);
}

bool Node::isScheduled(std::string_view key) const {
    return Director::getInstance()->getScheduler()->isScheduled(key, this);
}

void Node::unscheduleAllCallbacks() {
    Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

void Node::scheduleUpdate() {
    Director::getInstance()->getScheduler()->scheduleUpdate(this, !running_ || paused_);
}

void Node::unscheduleUpdate() {
    Director::getInstance()->getScheduler()->unscheduleUpdate(this);
}

bool Node::isUpdateScheduled() const {
    return Director::getInstance()->getScheduler()->isUpdateScheduled(this);
}

void Node::update(float) {}

Scheduler* Node::getScheduler() const {
    return Director::getInstance()->getScheduler();
}
ActionManager* Node::getActionManager() const {
    return Director::getInstance()->getActionManager();
}
EventDispatcher* Node::getEventDispatcher() const {
    return Director::getInstance()->getEventDispatcher();
}

// ---- Pause

void Node::pause() {
    // The flag is kept as well as telling the services, because actions and timers added later
    // read it to start out paused.
    paused_ = true;
    Director* d = Director::getInstance();
    d->getScheduler()->pauseTarget(this);
    d->getActionManager()->pauseTarget(this);
    d->getEventDispatcher()->pauseEventListenersForTarget(this);
}

// onEnter ends with this call, so entering a scene also lifts a pause that was asked for earlier.
void Node::resume() {
    paused_ = false;
    Director* d = Director::getInstance();
    d->getScheduler()->resumeTarget(this);
    d->getActionManager()->resumeTarget(this);
    d->getEventDispatcher()->resumeEventListenersForTarget(this);
}

// ---- Opacity and colour

void Node::setOpacity(uint8_t opacity) {
    opacity_ = opacity;
    // 255 is the neutral factor, used when there is no parent or the parent does not cascade.
    updateDisplayedOpacity(parent_ && parent_->cascadeOpacity_ ? parent_->displayedOpacity_ : 255);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // The division truncates: 128 under a parent of 128 gives 16384 / 255 = 64. A factor of 255 on
    // either side returns the other unchanged.
    displayedOpacity_ = uint8_t(unsigned(opacity_) * parentOpacity / 255);
    if (cascadeOpacity_)
        for (Node* child : children_)
            child->updateDisplayedOpacity(displayedOpacity_);
}

void Node::setColor(const Color3B& color) {
    color_ = color;
    updateDisplayedColor(parent_ && parent_->cascadeColor_ ? parent_->displayedColor_ : Color3B::white());
}

// Each channel is scaled like opacity, with white as neutral: 200 under 100 gives 78. The walk
// stops at a node that does not cascade, since nothing below depends on its value.
void Node::updateDisplayedColor(const Color3B& parentColor) {
    displayedColor_ = {uint8_t(unsigned(color_.r) * parentColor.r / 255),
                       uint8_t(unsigned(color_.g) * parentColor.g / 255),
                       uint8_t(unsigned(color_.b) * parentColor.b / 255)};
    if (cascadeColor_)
        for (Node* child : children_)
            child->updateDisplayedColor(displayedColor_);
}

void Node::setCascadeOpacityEnabled(bool on) {
    cascadeOpacity_ = on;
    // Switching off hands the children the neutral 255, which returns them to their own opacity;
    // switching on applies the current displayed value at once.
    for (Node* child : children_)
        child->updateDisplayedOpacity(on ? displayedOpacity_ : 255);
}

void Node::setCascadeColorEnabled(bool on) {
    cascadeColor_ = on;
    for (Node* child : children_)
        child->updateDisplayedColor(on ? displayedColor_ : Color3B::white());
}

// ---- Drawing

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    // Returning here hides the whole subtree, not just this node.
    if (!visible_)
        return;
    AffineTransform world = parentToWorld.concat(getNodeToParentTransform());
    size_t i = 0;
    if (!children_.empty()) { // a leaf (most sprites) has no order to keep
        sortChildren();
        // Sorting put negative z first, so this loop stops at the first child that belongs in
        // front. With z of -2, -1, 0 and 3 it stops at i = 2, and the loop after draw() carries on
        // from there.
        for (; i < children_.size() && children_[i]->localZ_ < 0; ++i)
            children_[i]->visit(renderer, world);
    }
    draw(renderer, world);
    for (; i < children_.size(); ++i) {
        // A child's visit reads its first two lines (a sprite's draw flags end the second).
        if (i + 8 < children_.size())
            prefetchLines(children_[i + 8], 2);
        children_[i]->visit(renderer, world);
    }
}

void Node::draw(Renderer&, const AffineTransform&) {}

std::string Node::gameClassName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter. If it fails,
    // the mangled name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Searching backwards from position 0 tests for a prefix. "engine::Node" gives an empty
    // string, while "game::Hero" goes on to become "Hero".
    if (name.rfind("engine::", 0) == 0)
        return {};
    return unqualified(name);
}

} // namespace engine
