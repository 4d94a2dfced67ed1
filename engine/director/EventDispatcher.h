#pragma once
// Touch input. Touch: one finger (or the mouse) with its start, previous and current locations in design
// points (origin bottom left, y up). EventListenerTouchOneByOne: began/moved/ended/cancelled callbacks;
// began returns true to claim the touch, and a claimed touch's later events go to the claimers only.
// A claimer that swallows keeps the touch from every listener behind it.
//
// EventDispatcher: listeners bound to nodes are asked front-most first, in drawing order (the node drawn
// last first). A listener is skipped while its node is paused, not in the running scene, or has an
// invisible ancestor (or is invisible itself), and while the dispatcher is disabled (transitions).
// Listeners with a fixed priority come before (priority < 0) or after (> 0) the scene-bound ones, lower
// first. Listeners may be added or removed inside callbacks; a removed listener gets nothing more.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <functional>
#include <map>
#include <vector>

namespace engine {

class Node;

class Touch {
  public:
    Touch(int id, Vec2 location) : id_(id), start_(location), previous_(location), location_(location) {}
    int getID() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }
    void moveTo(Vec2 location) {
        previous_ = location_;
        location_ = location;
    }

  private:
    int id_;
    Vec2 start_, previous_, location_;
};

class Event {
  public:
    // Stops delivery of this event to the remaining listeners.
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }
    // The node of the listener being called.
    Node* getCurrentTarget() const { return currentTarget_; }

  private:
    friend class EventDispatcher;
    bool stopped_ = false;
    Node* currentTarget_ = nullptr;
};

class EventListener : public Ref {
  public:
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    Node* getAssociatedNode() const { return node_; }
    bool isRegistered() const { return registered_; }

  protected:
    EventListener() = default;

  private:
    friend class EventDispatcher;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
    bool enabled_ = true;
    bool registered_ = false;
    bool paused_ = false;
    unsigned order_ = 0;
};

class EventListenerTouchOneByOne : public EventListener {
  public:
    static EventListenerTouchOneByOne* create();
    bool init() { return true; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    void setSwallowTouches(bool on) { swallow_ = on; }
    bool isSwallowTouches() const { return swallow_; }
    // Touches this listener claimed and has not seen end.
    const std::vector<int>& getClaimedTouches() const { return claimed_; }

  private:
    friend class EventDispatcher;
    bool swallow_ = false;
    std::vector<int> claimed_;
};

class EventDispatcher {
  public:
    EventDispatcher() = default;
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // The listener is retained until removed (or its node cleaned up).
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // priority must not be 0.
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeAllEventListeners();
    void pauseEventListenersForTarget(Node* node, bool recursive = false);
    void resumeEventListenersForTarget(Node* node, bool recursive = false);
    size_t listenerCount() const;

    // Off during transitions: touches are dropped (touches in progress are cancelled).
    void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }

    // Touch input from the back end, in design points.
    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    void touchCancelled(int id, Vec2 location);
    // Cancels every touch in progress.
    void cancelAllTouches();

  private:
    enum class Phase { Began, Moved, Ended, Cancelled };
    void dispatch(Phase phase, int id, Vec2 location);
    std::vector<EventListenerTouchOneByOne*> orderedListeners();
    bool deliverable(const EventListener& l) const;
    void sweep();

    std::vector<EventListener*> listeners_;
    std::map<int, Touch> touches_;
    unsigned nextOrder_ = 0;
    bool enabled_ = true;
    int dispatching_ = 0;
    bool needsSweep_ = false;
};

} // namespace engine
