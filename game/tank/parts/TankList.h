#pragma once
// One list of a tank part: the creatures or items of one kind that are in the tank, in the order they
// came. Nothing leaves by erasing: an entry that leaves the tank is marked (`leave`), which takes it out
// of the list's walks at once and keeps it alive; the hub's sweep step (`sweep`) then takes every marked
// entry out of the tree and lets it go. Kinds that mark themselves through a flag of their own are
// gathered by `sweep` with the flag's test. A list thus never holds a pointer to a freed node.

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <vector>

// How a marked entry leaves the tree: at the sweep, or on its own (a death or explosion animation that
// removes itself when done).
enum class TreeExit { AtSweep, OnItsOwn };

template <class T> class TankList {
  public:
    void add(T* item) { items_.push_back(item); }
    const std::vector<T*>& items() const { return items_; }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    T* operator[](size_t i) const { return items_[i]; }
    typename std::vector<T*>::const_iterator begin() const { return items_.begin(); }
    typename std::vector<T*>::const_iterator end() const { return items_.end(); }
    bool contains(const T* item) const {
        return std::find(items_.begin(), items_.end(), item) != items_.end();
    }

    // Out of the list now; out of the tree at the next sweep (or on its own). False when not listed.
    bool leave(T* item, TreeExit exit = TreeExit::AtSweep) {
        auto it = std::find(items_.begin(), items_.end(), item);
        if (it == items_.end())
            return false;
        items_.erase(it);
        leaving_.push_back({engine::RefPtr<engine::Node>(item), exit});
        return true;
    }

    // Every entry for which `flagged` holds is marked, in list order; then every marked entry leaves the
    // tree (unless it leaves on its own) and is let go.
    template <class Flagged> void sweep(Flagged flagged) {
        auto first = std::find_if(items_.begin(), items_.end(), flagged);
        if (first == items_.end()) { // the common frame: nothing to gather
            sweep();
            return;
        }
        auto split = std::stable_partition(first, items_.end(), [&](T* item) { return !flagged(item); });
        for (auto it = split; it != items_.end(); ++it)
            leaving_.push_back({engine::RefPtr<engine::Node>(*it), TreeExit::AtSweep});
        items_.erase(split, items_.end());
        sweep();
    }
    void sweep() {
        if (leaving_.empty())
            return;
        std::vector<Leaving> done;
        done.swap(leaving_);
        for (Leaving& entry : done)
            if (entry.exit == TreeExit::AtSweep)
                entry.item->removeFromParent();
    }

    // Every entry leaves the list and the tree now (a restart).
    void clear() {
        std::vector<T*> all;
        all.swap(items_);
        for (T* item : all)
            leaving_.push_back({engine::RefPtr<engine::Node>(item), TreeExit::AtSweep});
        sweep();
    }

    // Marked entries not yet swept.
    size_t leavingCount() const { return leaving_.size(); }

  private:
    struct Leaving {
        engine::RefPtr<engine::Node> item;
        TreeExit exit;
    };
    std::vector<T*> items_;
    std::vector<Leaving> leaving_;
};
