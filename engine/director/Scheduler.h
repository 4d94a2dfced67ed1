#pragma once
// Scheduler: named timers per target and per-frame updates, run once per frame by the director.
// A timer is keyed by (target, text); scheduling the same key again replaces it. It fires first after
// `delay` seconds, then every `interval` seconds, `repeat` more times (kRepeatForever: until stopped);
// an interval shorter than the frame fires once per frame with the real elapsed time. Updates run
// first (in order of scheduling), then timers (in order of scheduling). A paused target gets neither.
// Timers and updates may be added, removed or replaced, and targets destroyed, from inside a callback:
// removal takes effect at once (a removed timer never fires again), and what is added runs from the
// next frame on. The target is retained while its callback runs.

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Scheduler {
  public:
    using Callback = std::function<void(float)>;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    void schedule(Callback callback, Ref* target, float interval, unsigned repeat, float delay, bool paused,
                  const std::string& key);
    void unschedule(std::string_view key, Ref* target);
    bool isScheduled(std::string_view key, const Ref* target) const;
    // Timers and update of the target.
    void unscheduleAllForTarget(Ref* target);
    void unscheduleAll();

    // Calls node->update(dt) every frame.
    void scheduleUpdate(Node* node, bool paused);
    void unscheduleUpdate(Node* node);
    bool isUpdateScheduled(const Node* node) const;

    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(const Ref* target) const;

    // One frame: updates, then timers.
    void update(float dt);

    size_t timerCount() const;

  private:
    struct Timer;
    struct Target;
    Target& targetFor(Ref* target, bool paused);
    Timer* findTimer(const Target& t, std::string_view key) const;
    void killTimer(Timer* timer);
    void setPaused(Target& t, bool paused);
    void sweep();

    std::unordered_map<const Ref*, std::unique_ptr<Target>> targets_;
    std::vector<Timer*> timers_;      // in order of scheduling; dead ones removed by sweep
    std::vector<Target*> updates_;    // targets with an update, in order of scheduling
    std::vector<const Ref*> emptied_; // targets that may have nothing left, checked by sweep
    bool needsSweep_ = false;
    bool updatesChanged_ = false;
    int updating_ = 0;
};

} // namespace engine
