/*
 * Checks where ActionArena places blocks through their addresses: fresh blocks follow each other
 * in one run, a freed block is reused only for its own rounded size, and requests above kMaxSize
 * stay out of the live count.
 */
#include "engine/actions/ActionArena.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

using namespace engine;

namespace {
uintptr_t addr(const void* p) {
    return reinterpret_cast<uintptr_t>(p);
}
} // namespace

TEST(ActionArena, AChainMadeInOneGoSitsInOneRunInTheOrderMade) {
    ActionArena arena;
    // The sizes of a repeat around a sequence of moves, a delay and fades, made inner first; twice, as
    // two nodes' chains are made one after the other.
    const size_t sizes[] = {80, 56, 64, 80, 64, 152, 64};
    std::vector<void*> made;
    for (int chain = 0; chain < 2; ++chain)
        for (size_t size : sizes)
            made.push_back(arena.allocate(size));
    // The pairs run across the border between the chains too: block 6, the first chain's last,
    // must be followed directly by block 7. The last block has no successor to compare.
    for (size_t i = 0; i + 1 < made.size(); ++i) {
        size_t size = sizes[i % 7];
        // Rounds up to whole grains, so a request of 152 bytes moves the next block on by 160.
        size_t step = (size + ActionArena::kGrain - 1) / ActionArena::kGrain * ActionArena::kGrain;
        EXPECT_EQ(addr(made[i]) % 16, 0u) << i;
        EXPECT_EQ(addr(made[i + 1]), addr(made[i]) + step) << i << ": no gap and no other size between";
    }
    // 56 is the smallest size requested, so the write stays inside each block.
    for (void* p : made)
        std::memset(p, 0xab, 56); // every block is usable memory
    EXPECT_EQ(arena.liveCount(), made.size());
    for (size_t i = 0; i < made.size(); ++i)
        arena.deallocate(made[i], sizes[i % 7]);
    EXPECT_EQ(arena.liveCount(), 0u);
}

TEST(ActionArena, FreedBlocksGoToTheNextActionOfTheirSizeAndLargeOnesToTheHeap) {
    ActionArena arena;
    void* a = arena.allocate(72); // 80 after rounding
    void* b = arena.allocate(152);
    arena.deallocate(a, 72);
    void* other = arena.allocate(64);
    EXPECT_NE(other, a) << "another size does not take the freed block";
    EXPECT_EQ(arena.allocate(80), a) << "the same rounded size does";
    EXPECT_EQ(addr(other), addr(b) + 160) << "the other size came from the run's end";

    void* big = arena.allocate(ActionArena::kMaxSize + 1);
    ASSERT_NE(big, nullptr);
    std::memset(big, 0, ActionArena::kMaxSize + 1);
    EXPECT_EQ(arena.liveCount(), 3u) << "heap blocks are not counted";
    arena.deallocate(big, ActionArena::kMaxSize + 1);
    // Freed with 80, the size of its second allocation; 72 rounds to the same size.
    arena.deallocate(a, 80);
    arena.deallocate(b, 152);
    arena.deallocate(other, 64);
    EXPECT_EQ(arena.liveCount(), 0u);
}
