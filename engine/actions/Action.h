#pragma once
// Action: something that changes a node over time, run by the action manager once per frame.
// FiniteTimeAction: an action with a duration; ActionInterval: one that takes time (progress 0..1 fed to
// update), ActionInstant: one that happens at once. Speed wraps an interval action and runs it faster or
// slower; its factor may change while it runs.
//
// Timing is exact under a fixed step: elapsed time is kept in double precision and an action of d seconds
// finishes in the frame its accumulated time reaches d; composite actions carry leftover time into
// the next part in the same frame.

#include "engine/base/Ref.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>

namespace engine {

class Node;

// The engine's own kinds that the frame steps without virtual calls. A kind fixes the code that runs:
// its class is final, or (MoveBy, FadeTo) its update is. Every other action, a game's own among them,
// is Other and goes through the virtual interface.
enum class ActionKind : uint8_t { Other, MoveBy, FadeTo, DelayTime, Sequence, RepeatForever };

// Cache hint for `lines` 64-byte lines from p (no access is made; any address is safe).
inline void prefetchLines(const void* p, int lines) {
    for (int i = 0; i < lines; ++i)
        __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(p) + 64u * unsigned(i)));
}

class Action : public Ref {
  public:
    static constexpr int kInvalidTag = -1;

    // Actions live in the ActionArena (the global heap under the address sanitizer, which then sees
    // every block on its own).
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, const std::nothrow_t&) noexcept;
    static void operator delete(void* p, std::size_t size) noexcept;

    // A fresh, unstarted copy.
    virtual Action* clone() const = 0;
    // The action that undoes this one, or null where that means nothing.
    virtual Action* reverse() const { return nullptr; }

    // Called by the manager (or a composite) before the first step.
    virtual void startWithTarget(Node* target);
    // Called when the action finishes or is stopped; the target is forgotten.
    virtual void stop();
    // Advances by dt seconds of the action's own time.
    virtual void step(float dt) = 0;
    // Progress 0..1 (intervals); instants do their work at any value.
    virtual void update(float t) { (void)t; }
    virtual bool isDone() const { return true; }
    // Cache hints for large scenes: prefetch asks for the objects this action holds directly,
    // prefetchRunningPart (called later) for the part a composite is running now.
    virtual void prefetch() const {}
    virtual void prefetchRunningPart() const {}

    ActionKind getKind() const { return kind_; }
    Node* getTarget() const { return target_; }
    // The node the action was run on (kept after stop).
    Node* getOriginalTarget() const { return originalTarget_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

  protected:
    // Set by intervals and instants once finished (declared here, where it packs with the count).
    bool done_ = false;

  private:
    friend class MoveBy;
    friend class FadeTo;
    friend class DelayTime;
    friend class Sequence;
    friend class RepeatForever;
    ActionKind kind_ = ActionKind::Other; // set only by the constructors of those kinds

  protected:
    int tag_ = kInvalidTag;
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
};

class FiniteTimeAction : public Action {
  public:
    float getDuration() const { return float(duration_); }
    void setDuration(float d) { duration_ = d; }
    // Exact duration, for composites.
    double getDurationExact() const { return duration_; }
    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override { return nullptr; }

  protected:
    double duration_ = 0;
};

// Time below which two instants count as the same (far below a frame).
inline double timeTolerance(double duration) {
    return 1e-5 + 1e-7 * (duration > 0 ? duration : 0.0);
}

class ActionInterval : public FiniteTimeAction {
  public:
    bool initWithDuration(float duration);
    void startWithTarget(Node* target) override;
    void step(float dt) override { advance(dt); }
    bool isDone() const override { return done_; }
    double getElapsed() const { return elapsed_; }
    // Time past the end in the step that finished the action (0 while running).
    double getOvershoot() const { return done_ ? elapsed_ - duration_ : 0; }
    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override { return nullptr; }

    // Advances by dt in double precision and feeds progress to update (step calls it).
    virtual void advance(double dt) { update(progressAfter(dt)); }

  protected:
    // Adds dt to the elapsed time and gives the progress to show: 1 once done.
    float progressAfter(double dt) {
        elapsed_ += dt;
        if (elapsed_ >= duration_ - timeTolerance(duration_)) {
            done_ = true;
            return 1;
        }
        return float(std::max(0.0, elapsed_ / duration_));
    }

    double elapsed_ = 0;
};

class ActionInstant : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }
    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override { return nullptr; }
};

// Runs an interval action at `speed` times its pace (time inside scales, its end call included).
class Speed : public Action {
  public:
    static Speed* create(ActionInterval* inner, float speed);
    bool init(ActionInterval* inner, float speed);

    float getSpeed() const { return speed_; }
    // Takes effect from the next step; the rest of the inner action stretches or shrinks.
    void setSpeed(float speed) { speed_ = speed; }
    ActionInterval* getInnerAction() const { return inner_.get(); }

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return inner_->isDone(); }
    Speed* clone() const override;
    Speed* reverse() const override;

  private:
    RefPtr<ActionInterval> inner_;
    float speed_ = 1;
};

} // namespace engine
