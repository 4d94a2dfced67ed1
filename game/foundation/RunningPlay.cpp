/*
 * Holds at most one save callback, with a weak reference to its owner node, in a single static
 * slot that keep, drop and saveNow share.
 */
#include "game/foundation/RunningPlay.h"

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace {

struct Kept {
    // Weak, so a kept save does not hold its tank in memory.
    engine::Weak<engine::Node> owner;
    std::function<void()> save;
};

Kept& kept() {
    static Kept k;
    return k;
}

} // namespace

void RunningPlay::keep(engine::Node* owner, std::function<void()> save) {
    kept() = {owner, std::move(save)};
}

void RunningPlay::drop(engine::Node* owner) {
    if (kept().owner.get() == owner)
        kept() = {};
}

bool RunningPlay::saveNow() {
    Kept& k = kept();
    engine::Node* owner = k.owner.get();
    if (!owner || !owner->isRunning() || !k.save)
        return false;
    // A copy: the save may keep or drop.
    std::function<void()> save = k.save;
    save();
    return true;
}
