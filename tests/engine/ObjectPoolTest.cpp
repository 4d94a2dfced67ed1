#include "engine/base/ObjectPool.h"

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

TEST(ObjectPool, SizeClassesRoundUpAndLargeSizesPassThrough) {
    struct Case {
        size_t size, slot;
    };
    for (Case c : {Case{1, 16},
                   {16, 16},
                   {17, 32},
                   {64, 64},
                   {65, 128},
                   {128, 128},
                   {129, 192},
                   {296, 320},
                   {1024, 1024},
                   {1025, 1025}})
        EXPECT_EQ(ObjectPool::slotSize(c.size), c.slot) << c.size;
}

TEST(ObjectPool, ObjectsOfOneSizeSitSideBySideWhateverElseIsMade) {
    ObjectPool pool;
    std::vector<void*> big, small;
    // Interleaved requests of two sizes, as a scene makes sprites and their actions.
    for (int i = 0; i < 500; ++i) {
        big.push_back(pool.allocate(296));
        small.push_back(pool.allocate(40));
    }
    size_t bigRuns = 0, smallRuns = 0;
    for (size_t i = 1; i < big.size(); ++i) {
        bigRuns += addr(big[i]) != addr(big[i - 1]) + 320;
        smallRuns += addr(small[i]) != addr(small[i - 1]) + 48;
    }
    // A new run starts only where a chunk is full (64 KB: 204 slots of 320, 1365 of 48).
    EXPECT_LE(bigRuns, 2u);
    EXPECT_EQ(smallRuns, 0u);
    for (void* p : big)
        EXPECT_EQ(addr(p) % 64, 0u); // no object straddles more lines than it needs
    for (void* p : small)
        EXPECT_EQ(addr(p) % 16, 0u);
    // Every byte is usable and no two objects overlap.
    for (size_t i = 0; i < big.size(); ++i) {
        std::memset(big[i], int(i & 0xff), 296);
        std::memset(small[i], int(~i & 0xff), 40);
    }
    for (size_t i = 0; i < big.size(); ++i) {
        EXPECT_EQ(static_cast<unsigned char*>(big[i])[295], i & 0xff);
        EXPECT_EQ(static_cast<unsigned char*>(small[i])[39], ~i & 0xff);
    }
    EXPECT_EQ(pool.liveCount(), 1000u);
    for (size_t i = 0; i < big.size(); ++i) {
        pool.deallocate(big[i], 296);
        pool.deallocate(small[i], 40);
    }
    EXPECT_EQ(pool.liveCount(), 0u);
}

TEST(ObjectPool, FreedSlotsAreReusedAndLargeRequestsUseTheHeap) {
    ObjectPool pool;
    void* a = pool.allocate(100);
    void* b = pool.allocate(100);
    pool.deallocate(a, 100);
    pool.deallocate(b, 100);
    EXPECT_EQ(pool.allocate(100), b); // last freed first
    EXPECT_EQ(pool.allocate(120), a); // same class (128)
    void* c = pool.allocate(100);
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
    void* large = pool.allocate(5000);
    ASSERT_NE(large, nullptr);
    std::memset(large, 1, 5000);
    EXPECT_EQ(pool.liveCount(), 3u); // large ones are not the pool's
    pool.deallocate(large, 5000);
    for (void* p : {a, b, c})
        pool.deallocate(p, 100);
    pool.deallocate(nullptr, 100);
    EXPECT_EQ(pool.liveCount(), 0u);
}
