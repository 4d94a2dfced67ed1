#include "engine/base/Ref.h"

#include <algorithm>

namespace engine {

Ref::~Ref() {
    if (weakHandle_)
        *weakHandle_ = nullptr;
}

void Ref::release() {
    assert(refCount_ > 0 && "release() on a released object");
    if (--refCount_ == 0)
        delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::instance().add(this);
    return this;
}

const std::shared_ptr<Ref*>& Ref::weakHandle() {
    if (!weakHandle_)
        weakHandle_ = std::make_shared<Ref*>(this);
    return weakHandle_;
}

AutoreleasePool& AutoreleasePool::instance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::clear() {
    // Releases may autorelease more objects; drain until empty.
    while (!objects_.empty()) {
        std::vector<Ref*> batch;
        batch.swap(objects_);
        for (Ref* object : batch)
            object->release();
    }
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

} // namespace engine
