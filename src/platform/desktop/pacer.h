// Keeps the frames sixty to the second: each one is due a sixtieth after the last, and after a stall the next is due
// a sixtieth after now, so the game never races through the frames it missed.
#pragma once

#include <chrono>

namespace desktop {

class Pacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration period = std::chrono::nanoseconds(1'000'000'000 / 60);

  explicit Pacer(Clock::time_point start) : due_(start) {}

  // When the frame that follows one finished at `now` is due.
  Clock::time_point next(Clock::time_point now) {
    due_ += period;
    if (now > due_ + period) due_ = now;
    return due_;
  }

 private:
  Clock::time_point due_;
};

}  // namespace desktop
