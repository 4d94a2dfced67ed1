#pragma once
// ActionArena: the memory every action lives in. Actions are cut one after another from one run of
// memory whatever their size (16-byte steps), so the chain a node runs (the moves, delays and fades a
// sequence holds, the sequence, the repeat around it), made in one go, sits in a few neighbouring
// cache lines, and the chains of nodes made one after another follow each other in the order the
// action manager steps them. A freed block is reused by the next action of its size. Memory is kept
// for the life of the arena. Thread-safe.

#include <array>
#include <cstddef>
#include <mutex>
#include <vector>

namespace engine {

class ActionArena {
  public:
    static constexpr size_t kGrain = 16;
    static constexpr size_t kMaxSize = 512;

    ActionArena() = default;
    ~ActionArena();
    ActionArena(const ActionArena&) = delete;
    ActionArena& operator=(const ActionArena&) = delete;

    // The arena behind every action (never destroyed: actions may outlive static destruction).
    static ActionArena& shared();

    // 16-byte aligned; sizes above kMaxSize go to the global heap. Null only when out of memory.
    void* allocate(size_t size);
    // `size` must be the size given to allocate.
    void deallocate(void* p, size_t size) noexcept;

    // Blocks handed out and not yet given back.
    size_t liveCount() const;

  private:
    struct FreeBlock {
        FreeBlock* next;
    };
    static size_t rounded(size_t size) { return (size + kGrain - 1) / kGrain * kGrain; }

    mutable std::mutex mutex_;
    std::array<FreeBlock*, kMaxSize / kGrain + 1> free_{};
    std::vector<void*> runs_;
    char* next_ = nullptr; // unused tail of the newest run
    char* end_ = nullptr;
    size_t live_ = 0;
};

} // namespace engine
