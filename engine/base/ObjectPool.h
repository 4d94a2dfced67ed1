#pragma once
// ObjectPool: memory for engine objects, one run of slots per size class, so that objects of one kind
// (sprites, moves, sequences ...) sit side by side in the order they were made instead of interleaved
// with everything else on the heap. A frame that walks thousands of nodes and actions then reads
// memory in long runs. Freed slots are reused (last freed first); memory is kept for the life of the
// pool. Sizes above kMaxSize go to the global heap. Thread-safe.

#include <array>
#include <cstddef>
#include <mutex>
#include <vector>

namespace engine {

class ObjectPool {
  public:
    static constexpr size_t kMaxSize = 1024;
    static constexpr size_t kChunkSize = 64 * 1024;

    ObjectPool() = default;
    ~ObjectPool();
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // The pool behind every Ref (never destroyed: objects may outlive static destruction).
    static ObjectPool& shared();

    // At least 16-byte aligned; 64-byte aligned when size is above 64 (no object straddles more
    // cache lines than its size needs). Null only when out of memory.
    void* allocate(size_t size);
    // `size` must be the size given to allocate.
    void deallocate(void* p, size_t size) noexcept;

    // Bytes a request of `size` takes.
    static size_t slotSize(size_t size);
    // Slots handed out and not yet given back.
    size_t liveCount() const;

  private:
    struct FreeSlot {
        FreeSlot* next;
    };
    struct SizeClass {
        FreeSlot* free = nullptr;
        char* next = nullptr; // unused tail of the newest chunk
        char* end = nullptr;
    };
    // 16, 32, 48, 64, then steps of 64 up to kMaxSize.
    static constexpr size_t kClasses = 4 + (kMaxSize - 64) / 64;
    static size_t classOf(size_t size);

    mutable std::mutex mutex_;
    std::array<SizeClass, kClasses> classes_{};
    std::vector<void*> blocks_;
    char* blockNext_ = nullptr; // unused chunks of the newest block
    char* blockEnd_ = nullptr;
    size_t live_ = 0;
};

} // namespace engine
