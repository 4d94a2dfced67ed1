#pragma once
// The one source of chance for the whole game. Seeded by the program (--seed) or by a test; nothing
// else in the game may draw random numbers.

#include <cstdint>

namespace engine {

class Random {
  public:
    static Random& instance();

    void seed(uint64_t seed);
    uint64_t getSeed() const { return seed_; }

    // A uniformly distributed 32-bit number (what arc4random gives).
    uint32_t next();
    // 0 .. bound-1, uniform; 0 when bound is 0 (never a division by zero).
    uint32_t uniform(uint32_t bound);
    // A non-negative 31-bit number (what lrand48 gives).
    int32_t nextNonNegative31() { return static_cast<int32_t>(next() >> 1); }
    // [0, 1).
    double nextDouble();
    // Inclusive integer range; lo when hi < lo.
    int range(int lo, int hi);

    // Tests may script what next() returns; the values are used in order, then chance resumes.
    void script(const uint32_t* values, int count);

  private:
    uint64_t state_ = 0x9E3779B97F4A7C15ull;
    uint64_t seed_ = 0;
    const uint32_t* scripted_ = nullptr;
    int scriptedLeft_ = 0;
};

} // namespace engine
