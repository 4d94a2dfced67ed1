#pragma once
// Time of day and today's date. The program reads the system clock, moved by an offset when a run
// starts on another day; tests set a fixed time.

#include <ctime>
#include <optional>

namespace engine {

class Clock {
  public:
    static Clock& instance();

    // Seconds since the epoch.
    std::time_t now() const;
    // Local calendar time of now().
    std::tm localNow() const;

    // Fixes the time (tests); nullopt returns to the system clock.
    void setFixedTime(std::optional<std::time_t> t) { fixed_ = t; }
    // Seconds added to the system clock (a fixed time ignores it).
    void setOffset(std::time_t seconds) { offset_ = seconds; }
    std::time_t getOffset() const { return offset_; }
    void advance(std::time_t seconds) {
        if (fixed_)
            *fixed_ += seconds;
    }

  private:
    std::optional<std::time_t> fixed_;
    std::time_t offset_ = 0;
};

} // namespace engine
