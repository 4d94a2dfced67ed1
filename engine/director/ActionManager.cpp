#include "engine/director/ActionManager.h"

#include "engine/actions/ActionInterval.h"

#include <algorithm>

namespace engine {

namespace {
// Cache hints (see update), through direct calls for the engine's repeat-forever.
void prefetchHeld(const Action& a) {
    if (a.getKind() == ActionKind::RepeatForever)
        static_cast<const RepeatForever&>(a).prefetch();
    else
        a.prefetch();
}

void prefetchRunning(const Action& a) {
    if (a.getKind() == ActionKind::RepeatForever)
        static_cast<const RepeatForever&>(a).prefetchRunningPart();
    else
        a.prefetchRunningPart();
}
} // namespace

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    for (Element& e : elements_)
        for (size_t k = 0; k < e.count; ++k)
            if (Action* a = e.slot(k).action)
                a->release();
}

ActionManager::Element* ActionManager::find(const Node* target) {
    auto it = index_.find(target);
    return it == index_.end() ? nullptr : &elements_[it->second];
}

const ActionManager::Element* ActionManager::find(const Node* target) const {
    auto it = index_.find(target);
    return it == index_.end() ? nullptr : &elements_[it->second];
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target)
        return;
    Element* e = find(target);
    if (!e) {
        index_.emplace(target, uint32_t(elements_.size()));
        e = &elements_.emplace_back();
        e->target = target;
        e->paused = paused;
    } else if (e->live == 0) {
        e->paused = paused;
    }
    action->retain();
    Slot s{action, updating_ ? serial_ : 0};
    if (e->count == 0)
        e->first = s;
    else
        e->more.push_back(s);
    ++e->count;
    ++e->live;
    action->startWithTarget(target);
}

void ActionManager::removeAt(uint32_t element, size_t slot) {
    Element& e = elements_[element];
    Slot& s = e.slot(slot);
    Action* a = s.action;
    s.action = nullptr;
    --e.live;
    if (!e.dirty) {
        e.dirty = true;
        dirty_.push_back(element);
    }
    needsSweep_ = true;
    a->release();
}

void ActionManager::removeAction(Action* action) {
    if (!action)
        return;
    auto it = index_.find(action->getOriginalTarget());
    if (it == index_.end())
        return;
    uint32_t ei = it->second;
    for (size_t k = 0, n = elements_[ei].count; k < n; ++k)
        if (elements_[ei].slot(k).action == action) {
            removeAt(ei, k);
            break;
        }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    auto it = index_.find(target);
    if (it == index_.end())
        return;
    uint32_t ei = it->second;
    for (size_t k = 0, n = elements_[ei].count; k < n; ++k) {
        Action* a = elements_[ei].slot(k).action;
        if (a && a->getTag() == tag) {
            removeAt(ei, k);
            break;
        }
    }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    auto it = index_.find(target);
    if (it == index_.end())
        return;
    uint32_t ei = it->second;
    for (size_t k = 0, n = elements_[ei].count; k < n; ++k) {
        Action* a = elements_[ei].slot(k).action;
        if (a && a->getTag() == tag)
            removeAt(ei, k);
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    auto it = index_.find(target);
    if (it == index_.end())
        return;
    uint32_t ei = it->second;
    for (size_t k = 0, n = elements_[ei].count; k < n; ++k)
        if (elements_[ei].slot(k).action)
            removeAt(ei, k);
}

void ActionManager::removeAllActions() {
    for (size_t i = 0; i < elements_.size(); ++i)
        for (size_t k = 0, n = elements_[i].count; k < n; ++k)
            if (elements_[i].slot(k).action)
                removeAt(uint32_t(i), k);
    if (!updating_)
        sweep();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const Element* e = find(target);
    if (!e)
        return nullptr;
    for (size_t k = 0; k < e->count; ++k) {
        Action* a = e->slot(k).action;
        if (a && a->getTag() == tag)
            return a;
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Element* e = find(target);
    return e ? e->live : 0;
}

void ActionManager::pauseTarget(Node* target) {
    if (Element* e = find(target))
        e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* e = find(target))
        e->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    const Element* e = find(target);
    return e && e->paused;
}

template <class A> void ActionManager::stepSlot(A& action, uint32_t element, size_t slot, float dt) {
    action.step(dt);
    // The step may have removed the action, or the records may have moved.
    if (elements_[element].slot(slot).action == &action && action.isDone()) {
        action.stop();
        if (elements_[element].slot(slot).action == &action)
            removeAt(element, slot);
    }
}

void ActionManager::update(float dt) {
    ++updating_;
    const uint64_t serial = ++serial_;
    // Records added during the frame (at the end) and slots added to a record (marked with this
    // serial) wait for the next frame. Steps may add records, so the array is indexed afresh after
    // every call out.
    for (size_t i = 0, n = elements_.size(); i < n; ++i) {
        // Large scenes outgrow the cache: ask early for what the coming records will touch, in
        // stages, each reading only memory an earlier stage asked for.
        if (i + 24 < n) {
            const Element& ahead = elements_[i + 24];
            if (ahead.first.action) {
                prefetchLines(ahead.first.action, 2);
                prefetchLines(ahead.target, 1); // what actions change in a node sits in its first line
            }
        }
        if (i + 12 < n)
            if (const Action* a = elements_[i + 12].first.action)
                prefetchHeld(*a);
        if (i + 6 < n)
            if (const Action* a = elements_[i + 6].first.action)
                prefetchRunning(*a);
        Element* e = &elements_[i];
        if (e->paused || e->live == 0)
            continue;
        // Keep the node alive while its actions step (a call may remove it from the tree).
        RefPtr<Node> keep(e->target);
        // The usual record: one repeat-forever, run before this frame. It is final and never done,
        // so it steps through a direct call and nothing is left to check.
        if (Action* a = e->first.action;
            e->count == 1 && a && a->getKind() == ActionKind::RepeatForever && e->first.serial != serial) {
            RefPtr<Action> keepAction(a);
            static_cast<RepeatForever*>(a)->step(dt);
            continue;
        }
        for (size_t k = 0, m = e->count; k < m; ++k) {
            Action* a = e->slot(k).action;
            if (!a || e->slot(k).serial == serial)
                continue;
            RefPtr<Action> keepAction(a);
            // The engine's repeat-forever (final, never done) is stepped through a direct call.
            if (a->getKind() == ActionKind::RepeatForever)
                stepSlot(static_cast<RepeatForever&>(*a), uint32_t(i), k, dt);
            else
                stepSlot(*a, uint32_t(i), k, dt);
            e = &elements_[i];
            if (e->paused)
                break;
        }
    }
    --updating_;
    if (!updating_ && needsSweep_)
        sweep();
}

void ActionManager::compactSlots(Element& e) {
    size_t w = 0;
    for (size_t r = 0; r < e.count; ++r)
        if (e.slot(r).action)
            e.slot(w++) = e.slot(r);
    e.count = uint32_t(w);
    e.more.resize(w ? w - 1 : 0);
}

void ActionManager::sweep() {
    if (!needsSweep_)
        return;
    needsSweep_ = false;
    for (uint32_t ei : dirty_) {
        Element& e = elements_[ei];
        e.dirty = false;
        if (e.live == 0) {
            // Drop the record, so a later node at the same address starts afresh.
            auto it = index_.find(e.target);
            if (it != index_.end() && it->second == ei)
                index_.erase(it);
            e = Element{};
            ++dropped_;
        } else if (e.live != e.count) {
            compactSlots(e);
        }
    }
    dirty_.clear();
    if (dropped_ * 4 > elements_.size())
        compactElements();
}

void ActionManager::compactElements() {
    size_t w = 0;
    for (size_t r = 0; r < elements_.size(); ++r) {
        if (!elements_[r].target)
            continue;
        if (w != r) {
            elements_[w] = std::move(elements_[r]);
            index_[elements_[w].target] = uint32_t(w);
        }
        ++w;
    }
    elements_.erase(elements_.begin() + ptrdiff_t(w), elements_.end());
    dropped_ = 0;
}

} // namespace engine
