/*
 * Draws pseudo-random numbers from one 64-bit state, with every draw going through next(). The
 * same seed and the same order of calls therefore repeat the same numbers, and a test's scripted
 * values reach all the other draws too.
 */
#include "engine/platform/Random.h"

#include <cstdint>

namespace engine {

Random& Random::instance() {
    static Random r;
    return r;
}

// Also drops a script still in use. Seed 0 gives the same state as a generator never seeded.
void Random::seed(uint64_t seed) {
    seed_ = seed;
    state_ = seed ^ 0x9E3779B97F4A7C15ull;
    scripted_ = nullptr;
    scriptedLeft_ = 0;
}

uint32_t Random::next() {
    if (scriptedLeft_ > 0) {
        --scriptedLeft_;
        return *scripted_++;
    }
    // splitmix64
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

uint32_t Random::uniform(uint32_t bound) {
    if (bound == 0)
        return 0;
    // Scripted values skip the rejection, so each call uses exactly one.
    if (scriptedLeft_ > 0)
        return next() % bound;
    // Rejection keeps it unbiased, as arc4random_uniform does.
    uint32_t limit = static_cast<uint32_t>(-bound) % bound;
    for (;;) {
        uint32_t r = next();
        if (r >= limit)
            return r % bound;
    }
}

double Random::nextDouble() {
    return next() / 4294967296.0;
}

int Random::range(int lo, int hi) {
    if (hi <= lo)
        return lo;
    // In 64 bits: hi - lo overflows an int for wide ranges; the full int range takes a whole draw.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
    uint32_t r = span > UINT32_MAX ? next() : uniform(static_cast<uint32_t>(span));
    return static_cast<int>(static_cast<int64_t>(lo) + r);
}

// The array is not copied and must outlive the draws that use it.
void Random::script(const uint32_t* values, int count) {
    scripted_ = values;
    scriptedLeft_ = count > 0 ? count : 0;
}

} // namespace engine
