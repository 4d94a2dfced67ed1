/*
 * Hands out small blocks from 2 MB runs, trying the free list of the block's size first and
 * cutting from the newest run otherwise. One mutex guards the lists, the run pointers and the live
 * count.
 */
#include "engine/actions/ActionArena.h"

#include <cstdlib>
#include <new>

#include <sys/mman.h>

namespace engine {

namespace {
// Runs of 2 MB the kernel may back with huge pages.
constexpr size_t kRunSize = size_t(2) << 20;
} // namespace

ActionArena& ActionArena::shared() {
    static ActionArena* arena = new ActionArena();
    return *arena;
}

ActionArena::~ActionArena() {
    for (void* run : runs_)
        std::free(run);
}

void* ActionArena::allocate(size_t size) {
    if (size > kMaxSize)
        return ::operator new(size, std::nothrow);
    // Size 100 becomes 112 and uses list 7; size 0 still gets a 16-byte block.
    const size_t block = rounded(size == 0 ? 1 : size);
    std::lock_guard<std::mutex> lock(mutex_);
    FreeBlock*& free = free_[block / kGrain];
    ++live_;
    if (FreeBlock* f = free) {
        free = f->next;
        return f;
    }
    // Both pointers start null, so the first call lands here too. The old run's short tail is
    // abandoned.
    if (size_t(end_ - next_) < block) {
        void* run = std::aligned_alloc(kRunSize, kRunSize);
        if (!run) {
            --live_;
            return nullptr;
        }
        madvise(run, kRunSize, MADV_HUGEPAGE);
        runs_.push_back(run);
        next_ = static_cast<char*>(run);
        end_ = next_ + kRunSize;
    }
    void* p = next_;
    next_ += block;
    return p;
}

void ActionArena::deallocate(void* p, size_t size) noexcept {
    if (!p)
        return;
    if (size > kMaxSize) {
        ::operator delete(p);
        return;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    // The link overwrites the block's first bytes, so its contents are gone once released.
    auto* f = static_cast<FreeBlock*>(p);
    FreeBlock*& free = free_[rounded(size == 0 ? 1 : size) / kGrain];
    f->next = free;
    free = f;
    --live_;
}

size_t ActionArena::liveCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return live_;
}

} // namespace engine
