#include "engine/director/ActionManager.h"

#include <algorithm>

namespace engine {

struct ActionManager::Element {
    struct Slot {
        Action* action;  // retained; null once removed
        uint64_t serial; // the update during which it was added (it first steps in the next)
    };
    Node* target = nullptr;
    bool paused = false;
    bool dirty = false;
    std::vector<Slot> actions;
    size_t live = 0;
};

namespace {
uint64_t updateSerial = 1;
} // namespace

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    for (auto& [node, e] : elements_)
        for (auto& slot : e->actions)
            if (slot.action)
                slot.action->release();
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target)
        return;
    auto it = elements_.find(target);
    Element* e;
    if (it == elements_.end()) {
        auto owned = std::make_unique<Element>();
        e = owned.get();
        e->target = target;
        e->paused = paused;
        elements_.emplace(target, std::move(owned));
        order_.push_back(e);
    } else {
        e = it->second.get();
        if (e->live == 0)
            e->paused = paused;
    }
    action->retain();
    e->actions.push_back({action, updating_ ? updateSerial : 0});
    ++e->live;
    action->startWithTarget(target);
}

void ActionManager::removeAt(Element& e, size_t index) {
    Action* a = e.actions[index].action;
    e.actions[index].action = nullptr;
    --e.live;
    if (!e.dirty) {
        e.dirty = true;
        dirty_.push_back(&e);
    }
    needsSweep_ = true;
    a->release();
}

void ActionManager::removeAction(Action* action) {
    if (!action)
        return;
    Node* target = action->getOriginalTarget();
    auto it = elements_.find(target);
    if (it == elements_.end())
        return;
    Element& e = *it->second;
    for (size_t i = 0; i < e.actions.size(); ++i)
        if (e.actions[i].action == action) {
            removeAt(e, i);
            break;
        }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    auto it = elements_.find(target);
    if (it == elements_.end())
        return;
    Element& e = *it->second;
    for (size_t i = 0; i < e.actions.size(); ++i)
        if (e.actions[i].action && e.actions[i].action->getTag() == tag) {
            removeAt(e, i);
            break;
        }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    auto it = elements_.find(target);
    if (it == elements_.end())
        return;
    Element& e = *it->second;
    for (size_t i = 0; i < e.actions.size(); ++i)
        if (e.actions[i].action && e.actions[i].action->getTag() == tag)
            removeAt(e, i);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    auto it = elements_.find(target);
    if (it == elements_.end())
        return;
    Element& e = *it->second;
    for (size_t i = 0; i < e.actions.size(); ++i)
        if (e.actions[i].action)
            removeAt(e, i);
}

void ActionManager::removeAllActions() {
    for (auto& [node, e] : elements_)
        for (size_t i = 0; i < e->actions.size(); ++i)
            if (e->actions[i].action)
                removeAt(*e, i);
    if (!updating_)
        sweep();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    auto it = elements_.find(target);
    if (it == elements_.end())
        return nullptr;
    for (const auto& slot : it->second->actions)
        if (slot.action && slot.action->getTag() == tag)
            return slot.action;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    auto it = elements_.find(target);
    return it == elements_.end() ? 0 : it->second->live;
}

void ActionManager::pauseTarget(Node* target) {
    auto it = elements_.find(target);
    if (it != elements_.end())
        it->second->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    auto it = elements_.find(target);
    if (it != elements_.end())
        it->second->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    auto it = elements_.find(target);
    return it != elements_.end() && it->second->paused;
}

void ActionManager::update(float dt) {
    ++updating_;
    uint64_t serial = ++updateSerial;
    for (size_t i = 0, n = order_.size(); i < n; ++i) {
        // Large scenes outgrow the cache: fetch what the next elements will touch, in stages, so
        // each stage reads only memory an earlier stage already asked for.
        auto first = [&](size_t k) -> Action* {
            const Element* a = order_[k];
            return a->actions.empty() ? nullptr : a->actions[0].action;
        };
        if (i + 16 < n)
            __builtin_prefetch(order_[i + 16]);
        if (i + 12 < n && !order_[i + 12]->actions.empty()) {
            const Element* ahead = order_[i + 12];
            __builtin_prefetch(ahead->actions.data());
            prefetchLines(ahead->target, 5);
        }
        if (i + 9 < n)
            if (Action* a = first(i + 9))
                __builtin_prefetch(a);
        if (i + 6 < n)
            if (Action* a = first(i + 6))
                a->prefetch();
        if (i + 3 < n)
            if (Action* a = first(i + 3))
                a->prefetchRunningPart();
        Element* e = order_[i];
        if (e->paused || e->live == 0)
            continue;
        // Keep the node alive while its actions step (a call may remove it from the tree).
        RefPtr<Node> keep(e->target);
        for (size_t j = 0, m = e->actions.size(); j < m; ++j) {
            Action* a = e->actions[j].action;
            if (!a || e->actions[j].serial == serial)
                continue;
            RefPtr<Action> keepAction(a);
            a->step(dt);
            if (e->actions[j].action == a && a->isDone()) {
                a->stop();
                if (e->actions[j].action == a)
                    removeAt(*e, j);
            }
            if (e->paused)
                break;
        }
    }
    --updating_;
    if (!updating_ && needsSweep_)
        sweep();
}

void ActionManager::sweep() {
    if (!needsSweep_)
        return;
    needsSweep_ = false;
    bool emptied = false;
    for (Element* e : dirty_) {
        std::erase_if(e->actions, [](const Element::Slot& s) { return !s.action; });
        e->dirty = false;
        emptied |= e->actions.empty();
    }
    dirty_.clear();
    if (!emptied)
        return;
    // Drop elements with no actions, so a later node at the same address starts afresh.
    std::erase_if(order_, [this](Element* e) {
        if (!e->actions.empty())
            return false;
        elements_.erase(e->target);
        return true;
    });
}

} // namespace engine
