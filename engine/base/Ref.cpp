/*
 * Ties counted objects to the slot pool, the table of weak handles and the queue of delayed
 * releases. When a count reaches zero, destroy runs the destructors, ~Ref nulls the shared handle
 * so that weak holders read null, and operator delete gives the memory back. hasWeakHandle_ spares
 * objects without a handle the table lookup.
 */
#include "engine/base/Ref.h"

#include "engine/base/ObjectPool.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

#if defined(__SANITIZE_ADDRESS__)
void* Ref::operator new(std::size_t size) {
    return ::operator new(size);
}
void* Ref::operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return ::operator new(size, std::nothrow);
}
void Ref::operator delete(void* p, std::size_t size) noexcept {
    ::operator delete(p, size);
}
#else
void* Ref::operator new(std::size_t size) {
    if (void* p = ObjectPool::shared().allocate(size))
        return p;
    throw std::bad_alloc();
}
void* Ref::operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return ObjectPool::shared().allocate(size);
}
// The virtual destructor makes size that of the most derived class, matching what operator new
// received, so the slot returns to its own size class.
void Ref::operator delete(void* p, std::size_t size) noexcept {
    ObjectPool::shared().deallocate(p, size);
}
#endif

namespace {
std::unordered_map<const Ref*, std::shared_ptr<Ref*>>& weakHandles() {
    // Never destroyed: objects released during static destruction still look here.
    static auto* handles = new std::unordered_map<const Ref*, std::shared_ptr<Ref*>>();
    return *handles;
}
} // namespace

Ref::~Ref() {
    if (!hasWeakHandle_)
        return;
    auto& handles = weakHandles();
    auto it = handles.find(this);
    if (it != handles.end()) {
        *it->second = nullptr;
        handles.erase(it);
    }
}

void Ref::destroy() {
    delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::instance().add(this);
    return this;
}

// The returned reference points into the table: it survives rehashing but not the erase in ~Ref.
const std::shared_ptr<Ref*>& Ref::weakHandle() {
    std::shared_ptr<Ref*>& handle = weakHandles()[this];
    if (!handle)
        handle = std::make_shared<Ref*>(this);
    hasWeakHandle_ = true;
    return handle;
}

AutoreleasePool& AutoreleasePool::instance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::clear() {
    // Releases may autorelease more objects; drain until empty.
    while (!objects_.empty()) {
        std::vector<Ref*> batch;
        // Swapping first lets a release call add() without invalidating the loop below.
        batch.swap(objects_);
        for (Ref* object : batch)
            object->release();
    }
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

} // namespace engine
