#include "engine/director/Scheduler.h"

#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

struct Scheduler::Timer {
    // What a frame reads of every timer comes first, in one line; the owner's pause is copied here.
    double interval = 0, delay = 0, elapsed = 0;
    unsigned repeat = 0, executed = 0;
    bool useDelay = false, forever = false, dead = false, paused = false;
    Target* owner = nullptr;
    std::string key;
    Callback callback;
};

struct Scheduler::Target {
    Ref* ref = nullptr;
    bool paused = false;        // copied into each of its timers
    std::vector<Timer*> timers; // live timers only
    Node* updateNode = nullptr;
    bool inUpdateList = false;
};

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
    for (Timer* t : timers_)
        delete t;
}

Scheduler::Target& Scheduler::targetFor(Ref* target, bool paused) {
    auto it = targets_.find(target);
    if (it != targets_.end()) {
        Target& t = *it->second;
        // An entry left empty (maybe by an object since destroyed) takes the caller's state.
        if (t.timers.empty() && !t.updateNode)
            t.paused = paused;
        return t;
    }
    auto t = std::make_unique<Target>();
    t->ref = target;
    t->paused = paused;
    Target& ref = *t;
    targets_.emplace(target, std::move(t));
    return ref;
}

Scheduler::Timer* Scheduler::findTimer(const Target& t, std::string_view key) const {
    for (Timer* timer : t.timers)
        if (timer->key == key)
            return timer;
    return nullptr;
}

void Scheduler::killTimer(Timer* timer) {
    timer->dead = true;
    auto& list = timer->owner->timers;
    list.erase(std::find(list.begin(), list.end(), timer));
    if (list.empty())
        emptied_.push_back(timer->owner->ref);
    needsSweep_ = true;
}

void Scheduler::schedule(Callback callback, Ref* target, float interval, unsigned repeat, float delay,
                         bool paused, const std::string& key) {
    Target& t = targetFor(target, paused);
    if (Timer* old = findTimer(t, key))
        killTimer(old);
    auto* timer = new Timer;
    timer->owner = &t;
    timer->key = key;
    timer->callback = std::move(callback);
    timer->interval = std::max(0.0f, interval);
    timer->delay = std::max(0.0f, delay);
    timer->useDelay = delay > 0;
    timer->repeat = repeat;
    timer->forever = repeat == kRepeatForever;
    timer->paused = t.paused;
    t.timers.push_back(timer);
    timers_.push_back(timer);
}

void Scheduler::unschedule(std::string_view key, Ref* target) {
    auto it = targets_.find(target);
    if (it == targets_.end())
        return;
    if (Timer* timer = findTimer(*it->second, key))
        killTimer(timer);
}

bool Scheduler::isScheduled(std::string_view key, const Ref* target) const {
    auto it = targets_.find(target);
    return it != targets_.end() && findTimer(*it->second, key);
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    auto it = targets_.find(target);
    if (it == targets_.end())
        return;
    Target& t = *it->second;
    while (!t.timers.empty())
        killTimer(t.timers.back());
    if (t.updateNode) {
        t.updateNode = nullptr;
        updatesChanged_ = true;
    }
    emptied_.push_back(target);
    needsSweep_ = true;
}

void Scheduler::unscheduleAll() {
    for (auto& [ref, t] : targets_) {
        while (!t->timers.empty())
            killTimer(t->timers.back());
        t->updateNode = nullptr;
        emptied_.push_back(ref);
    }
    updatesChanged_ = true;
    needsSweep_ = true;
    if (!updating_)
        sweep();
}

void Scheduler::scheduleUpdate(Node* node, bool paused) {
    Target& t = targetFor(node, paused);
    t.updateNode = node;
    if (!t.inUpdateList) {
        t.inUpdateList = true;
        updates_.push_back(&t);
    }
}

void Scheduler::unscheduleUpdate(Node* node) {
    auto it = targets_.find(node);
    if (it == targets_.end() || !it->second->updateNode)
        return;
    it->second->updateNode = nullptr;
    updatesChanged_ = true;
    emptied_.push_back(node);
    needsSweep_ = true;
}

bool Scheduler::isUpdateScheduled(const Node* node) const {
    auto it = targets_.find(node);
    return it != targets_.end() && it->second->updateNode;
}

void Scheduler::setPaused(Target& t, bool paused) {
    t.paused = paused;
    for (Timer* timer : t.timers)
        timer->paused = paused;
}

void Scheduler::pauseTarget(Ref* target) {
    auto it = targets_.find(target);
    if (it != targets_.end())
        setPaused(*it->second, true);
}

void Scheduler::resumeTarget(Ref* target) {
    auto it = targets_.find(target);
    if (it != targets_.end())
        setPaused(*it->second, false);
}

bool Scheduler::isTargetPaused(const Ref* target) const {
    auto it = targets_.find(target);
    return it != targets_.end() && it->second->paused;
}

size_t Scheduler::timerCount() const {
    size_t n = 0;
    for (const Timer* t : timers_)
        n += !t->dead;
    return n;
}

void Scheduler::update(float dt) {
    ++updating_;
    // Per-frame updates, then timers; what is added during the frame starts next frame.
    for (size_t i = 0, n = updates_.size(); i < n; ++i) {
        Target* t = updates_[i];
        Node* node = t->updateNode;
        if (!node || t->paused)
            continue;
        RefPtr<Node> keep(node);
        node->update(dt);
    }
    for (size_t i = 0, n = timers_.size(); i < n; ++i) {
        Timer* timer = timers_[i];
        if (i + 8 < n)
            prefetchLines(timers_[i + 8], 1);
        if (timer->dead || timer->paused)
            continue;
        timer->elapsed += dt;
        bool fire = false;
        double passed = timer->elapsed;
        if (timer->useDelay) {
            if (timer->elapsed >= timer->delay - timeTolerance(timer->delay)) {
                fire = true;
                timer->elapsed = std::max(0.0, timer->elapsed - timer->delay);
                timer->useDelay = false;
            }
        } else if (timer->elapsed >= timer->interval - timeTolerance(timer->interval)) {
            fire = true;
            timer->elapsed = 0;
        }
        if (!fire)
            continue;
        ++timer->executed;
        RefPtr<Ref> keep(timer->owner->ref);
        timer->callback(float(passed));
        if (!timer->dead && !timer->forever && timer->executed > timer->repeat)
            killTimer(timer);
    }
    --updating_;
    if (!updating_ && needsSweep_)
        sweep();
}

void Scheduler::sweep() {
    if (!needsSweep_)
        return;
    needsSweep_ = false;
    if (updatesChanged_) {
        updatesChanged_ = false;
        std::erase_if(updates_, [](Target* t) {
            if (t->updateNode)
                return false;
            t->inUpdateList = false;
            return true;
        });
    }
    std::erase_if(timers_, [](Timer* t) {
        if (!t->dead)
            return false;
        delete t;
        return true;
    });
    // Forget targets with nothing left, so a later object at the same address starts afresh.
    for (const Ref* ref : emptied_) {
        auto it = targets_.find(ref);
        if (it != targets_.end() && it->second->timers.empty() && !it->second->inUpdateList)
            targets_.erase(it);
    }
    emptied_.clear();
}

} // namespace engine
