/*
 * Serves small requests from per-class free lists under one mutex. allocate tries the class's free
 * list, then the unused tail of its chunk, then a new 64 KB chunk from the current block, and only
 * then a new 2 MB block. deallocate finds the list again from the size alone, since slots carry no
 * header. Blocks are freed only in the destructor.
 */
#include "engine/base/ObjectPool.h"

#include <cstdlib>
#include <new>

#include <sys/mman.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define AQ_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define AQ_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define AQ_POISON(p, n) ((void)(p), (void)(n))
#define AQ_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine {

namespace {
// Chunks are cut from 2 MB blocks the kernel may back with huge pages: a large scene then needs a
// handful of address translations instead of thousands.
constexpr size_t kBlockSize = size_t(2) << 20;
} // namespace

ObjectPool& ObjectPool::shared() {
    static ObjectPool* pool = new ObjectPool();
    return *pool;
}

ObjectPool::~ObjectPool() {
    for (void* block : blocks_) {
        AQ_UNPOISON(block, kBlockSize);
        std::free(block);
    }
}

// Size 48 gives 47 / 16 = 2, 65 gives 3 + 64 / 64 = 4, and 1024 gives 18, the last index. Callers
// must rule out sizes above kMaxSize first.
size_t ObjectPool::classOf(size_t size) {
    if (size <= 64)
        return size == 0 ? 0 : (size - 1) / 16;
    return 3 + (size - 1) / 64;
}

size_t ObjectPool::slotSize(size_t size) {
    if (size > kMaxSize)
        return size;
    size_t c = classOf(size);
    return c < 4 ? (c + 1) * 16 : (c - 2) * 64;
}

void* ObjectPool::allocate(size_t size) {
    if (size > kMaxSize)
        return ::operator new(size, std::nothrow);
    const size_t slot = slotSize(size);
    std::lock_guard<std::mutex> lock(mutex_);
    SizeClass& c = classes_[classOf(size)];
    ++live_;
    if (FreeSlot* f = c.free) {
        AQ_UNPOISON(f, slot);
        c.free = f->next;
        return f;
    }
    // Both pointers start out null, so a class's first request also lands here. A tail shorter
    // than a slot is abandoned, such as the last 16 bytes of a chunk of 48-byte slots.
    if (size_t(c.end - c.next) < slot) {
        // A block holds exactly 32 chunks, so the two pointers meet exactly when it is used up.
        if (blockNext_ == blockEnd_) {
            void* block = std::aligned_alloc(kBlockSize, kBlockSize);
            if (!block) {
                --live_;
                return nullptr;
            }
            madvise(block, kBlockSize, MADV_HUGEPAGE);
            blocks_.push_back(block);
            AQ_POISON(block, kBlockSize);
            blockNext_ = static_cast<char*>(block);
            blockEnd_ = blockNext_ + kBlockSize;
        }
        c.next = blockNext_;
        c.end = blockNext_ + kChunkSize;
        blockNext_ += kChunkSize;
    }
    void* p = c.next;
    c.next += slot;
    AQ_UNPOISON(p, slot);
    return p;
}

void ObjectPool::deallocate(void* p, size_t size) noexcept {
    if (!p)
        return;
    if (size > kMaxSize) {
        ::operator delete(p);
        return;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    SizeClass& c = classes_[classOf(size)];
    auto* f = static_cast<FreeSlot*>(p);
    f->next = c.free;
    c.free = f;
    // The list link occupies the slot's first bytes, so poisoning starts after it.
    AQ_POISON(reinterpret_cast<char*>(p) + sizeof(FreeSlot), slotSize(size) - sizeof(FreeSlot));
    --live_;
}

size_t ObjectPool::liveCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return live_;
}

} // namespace engine
