#include "engine/director/EventDispatcher.h"

#include "engine/director/Director.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cassert>
#include <unordered_map>

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return engine::create<EventListenerTouchOneByOne>();
}

EventDispatcher::~EventDispatcher() {
    for (EventListener* l : listeners_)
        l->release();
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    assert(listener && node && "addEventListenerWithSceneGraphPriority needs a listener and a node");
    assert(!listener->registered_ && "listener already added: make a new one for each node");
    if (!listener || !node || listener->registered_)
        return;
    listener->retain();
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    listener->registered_ = true;
    listener->paused_ = node->isPaused() || !node->isRunning();
    listener->order_ = ++nextOrder_;
    listeners_.push_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    assert(listener && priority != 0 && "fixed priority 0 is reserved for scene-bound listeners");
    if (!listener || priority == 0 || listener->registered_)
        return;
    listener->retain();
    listener->node_ = nullptr;
    listener->fixedPriority_ = priority;
    listener->registered_ = true;
    listener->paused_ = false;
    listener->order_ = ++nextOrder_;
    listeners_.push_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->registered_)
        return;
    listener->registered_ = false;
    needsSweep_ = true;
    if (!dispatching_)
        sweep();
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    if (!node)
        return;
    for (EventListener* l : listeners_)
        if (l->registered_ && l->node_ == node) {
            l->registered_ = false;
            needsSweep_ = true;
        }
    if (recursive)
        for (Node* child : node->getChildren())
            removeEventListenersForTarget(child, true);
    if (!dispatching_)
        sweep();
}

void EventDispatcher::removeAllEventListeners() {
    for (EventListener* l : listeners_)
        l->registered_ = false;
    needsSweep_ = true;
    touches_.clear();
    if (!dispatching_)
        sweep();
}

void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive) {
    for (EventListener* l : listeners_)
        if (l->node_ == node)
            l->paused_ = true;
    if (recursive)
        for (Node* child : node->getChildren())
            pauseEventListenersForTarget(child, true);
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive) {
    for (EventListener* l : listeners_)
        if (l->node_ == node)
            l->paused_ = false;
    if (recursive)
        for (Node* child : node->getChildren())
            resumeEventListenersForTarget(child, true);
}

size_t EventDispatcher::listenerCount() const {
    return size_t(std::count_if(listeners_.begin(), listeners_.end(),
                                [](const EventListener* l) { return l->registered_; }));
}

void EventDispatcher::setEnabled(bool on) {
    if (!on && enabled_)
        cancelAllTouches();
    enabled_ = on;
}

void EventDispatcher::sweep() {
    if (!needsSweep_)
        return;
    needsSweep_ = false;
    std::erase_if(listeners_, [](EventListener* l) {
        if (l->registered_)
            return false;
        l->node_ = nullptr;
        if (auto* t = dynamic_cast<EventListenerTouchOneByOne*>(l))
            t->claimed_.clear();
        l->release();
        return true;
    });
}

namespace {
// Drawing order of the visible nodes under root: later-drawn nodes get higher numbers.
void numberInDrawingOrder(Node* node, std::unordered_map<const Node*, unsigned>& order, unsigned& next) {
    if (!node->isVisible())
        return;
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        numberInDrawingOrder(children[i], order, next);
    order[node] = ++next;
    for (; i < children.size(); ++i)
        numberInDrawingOrder(children[i], order, next);
}
} // namespace

bool EventDispatcher::deliverable(const EventListener& l) const {
    if (!l.registered_ || !l.enabled_ || l.paused_)
        return false;
    return !l.node_ || (l.node_->isRunning() && !l.node_->isPaused());
}

std::vector<EventListenerTouchOneByOne*> EventDispatcher::orderedListeners() {
    struct Entry {
        EventListenerTouchOneByOne* listener;
        int band;       // fixed < 0, scene, fixed > 0
        long long rank; // within the band, lower first
        unsigned order;
    };
    std::unordered_map<const Node*, unsigned> drawn;
    unsigned next = 0;
    if (Scene* scene = Director::getInstance()->getRunningScene())
        numberInDrawingOrder(scene, drawn, next);
    std::vector<Entry> entries;
    for (EventListener* l : listeners_) {
        auto* t = dynamic_cast<EventListenerTouchOneByOne*>(l);
        if (!t || !t->registered_)
            continue;
        if (t->node_) {
            auto it = drawn.find(t->node_);
            if (it == drawn.end())
                continue; // not in the running scene, or under an invisible node
            entries.push_back({t, 0, -static_cast<long long>(it->second), t->order_});
        } else {
            entries.push_back({t, t->fixedPriority_ < 0 ? -1 : 1, t->fixedPriority_, t->order_});
        }
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.band != b.band)
            return a.band < b.band;
        if (a.rank != b.rank)
            return a.rank < b.rank;
        return a.order < b.order;
    });
    std::vector<EventListenerTouchOneByOne*> out;
    out.reserve(entries.size());
    for (const Entry& e : entries)
        out.push_back(e.listener);
    return out;
}

void EventDispatcher::dispatch(Phase phase, int id, Vec2 location) {
    if (phase == Phase::Began) {
        touches_.erase(id);
        touches_.emplace(id, Touch(id, location));
    }
    auto found = touches_.find(id);
    if (found == touches_.end())
        return;
    if (phase != Phase::Began)
        found->second.moveTo(location);
    Touch touch = found->second;
    if (phase == Phase::Ended || phase == Phase::Cancelled)
        touches_.erase(found);

    ++dispatching_;
    std::vector<EventListenerTouchOneByOne*> ordered = orderedListeners();
    std::vector<RefPtr<EventListenerTouchOneByOne>> keep(ordered.begin(), ordered.end());
    Event event;
    for (EventListenerTouchOneByOne* l : ordered) {
        if (!enabled_ && phase != Phase::Cancelled)
            break;
        auto claim = std::find(l->claimed_.begin(), l->claimed_.end(), id);
        bool claimed = claim != l->claimed_.end();
        if (phase != Phase::Began && !claimed)
            continue;
        if (phase != Phase::Began && (phase == Phase::Ended || phase == Phase::Cancelled))
            l->claimed_.erase(claim);
        if (!deliverable(*l))
            continue;
        RefPtr<Node> node(l->node_);
        event.currentTarget_ = l->node_;
        bool swallow = false;
        switch (phase) {
        case Phase::Began:
            if (l->onTouchBegan && l->onTouchBegan(&touch, &event)) {
                if (l->registered_)
                    l->claimed_.push_back(id);
                swallow = l->swallow_;
            }
            break;
        case Phase::Moved:
            if (l->onTouchMoved)
                l->onTouchMoved(&touch, &event);
            swallow = l->swallow_;
            break;
        case Phase::Ended:
            if (l->onTouchEnded)
                l->onTouchEnded(&touch, &event);
            swallow = l->swallow_;
            break;
        case Phase::Cancelled:
            if (l->onTouchCancelled)
                l->onTouchCancelled(&touch, &event);
            swallow = l->swallow_;
            break;
        }
        if (swallow || event.isStopped())
            break;
    }
    --dispatching_;
    if (!dispatching_)
        sweep();
}

void EventDispatcher::touchBegan(int id, Vec2 location) {
    if (enabled_)
        dispatch(Phase::Began, id, location);
}

void EventDispatcher::touchMoved(int id, Vec2 location) {
    if (enabled_)
        dispatch(Phase::Moved, id, location);
}

void EventDispatcher::touchEnded(int id, Vec2 location) {
    if (enabled_)
        dispatch(Phase::Ended, id, location);
}

void EventDispatcher::touchCancelled(int id, Vec2 location) {
    dispatch(Phase::Cancelled, id, location);
}

void EventDispatcher::cancelAllTouches() {
    std::vector<std::pair<int, Vec2>> open;
    for (auto& [id, t] : touches_)
        open.emplace_back(id, t.getLocation());
    for (auto& [id, at] : open)
        dispatch(Phase::Cancelled, id, at);
}

} // namespace engine
