#pragma once
// ActionManager: runs every node's actions once per frame, in the order nodes first ran an action and,
// per node, in the order actions were run. An action that finishes is stopped and released in the
// frame it finishes. Actions may be run, stopped and nodes removed from inside an action's step: a
// stopped action never steps again, and an action run during the frame first steps in the next frame.
// A paused node's actions keep their state and do not step.
//
// The per-node records sit by value in one array in stepping order (the first action inline), so a
// frame walks memory front to back; records of nodes with nothing left are dropped in batches. The
// actions themselves live in the ActionArena, each node's chain in neighbouring lines.

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

#include <cstdint>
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
    struct Slot {
        Action* action = nullptr; // retained; null once removed
        uint64_t serial = 0;      // the update during which it was added (it first steps in the next)
    };
    struct Element {
        Node* target = nullptr; // null once dropped (awaiting compaction)
        uint32_t count = 0;     // slots in use, removed ones included until compacted
        uint32_t live = 0;      // slots holding an action
        bool paused = false;
        bool dirty = false;
        Slot first;             // slot 0
        std::vector<Slot> more; // slots 1..count-1
        Slot& slot(size_t k) { return k == 0 ? first : more[k - 1]; }
        const Slot& slot(size_t k) const { return k == 0 ? first : more[k - 1]; }
    };
    Element* find(const Node* target);
    const Element* find(const Node* target) const;
    void removeAt(uint32_t element, size_t slot);
    // Steps one slot's action; stops and removes it once done.
    template <class A> void stepSlot(A& action, uint32_t element, size_t slot, float dt);
    void sweep();
    void compactSlots(Element& e);
    void compactElements();

    std::vector<Element> elements_;                   // in stepping order
    std::unordered_map<const Node*, uint32_t> index_; // live records by node
    std::vector<uint32_t> dirty_;                     // records with removed slots, compacted by sweep
    size_t dropped_ = 0;                              // dropped records still in elements_
    bool needsSweep_ = false;
    int updating_ = 0;
    uint64_t serial_ = 1;
};

} // namespace engine
