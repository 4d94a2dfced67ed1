/*
 * Gives the current time from the fixed value if one is set, otherwise from the system clock plus
 * the offset.
 */
#include "engine/platform/Clock.h"

namespace engine {

Clock& Clock::instance() {
    static Clock c;
    return c;
}

std::time_t Clock::now() const {
    return fixed_ ? *fixed_ : std::time(nullptr) + offset_;
}

std::tm Clock::localNow() const {
    std::time_t t = now();
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

} // namespace engine
