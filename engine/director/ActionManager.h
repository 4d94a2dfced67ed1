#pragma once
// ActionManager: runs every node's actions once per frame, in the order nodes first ran an action and,
// per node, in the order actions were run. An action that finishes is stopped and released in the
// frame it finishes. Actions may be run, stopped and nodes removed from inside an action's step: a
// stopped action never steps again, and an action run during the frame first steps in the next frame.
// A paused node's actions keep their state and do not step.

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class ActionManager {
  public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);

  private:
    struct Element;
    void removeAt(Element& e, size_t index);
    void sweep();

    std::unordered_map<const Node*, std::unique_ptr<Element>> elements_;
    std::vector<Element*> order_;
    std::vector<Element*> dirty_; // elements with removed slots, compacted by sweep
    bool needsSweep_ = false;
    int updating_ = 0;
};

} // namespace engine
