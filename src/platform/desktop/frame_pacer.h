#pragma once

#include <chrono>

namespace zephlin {

/// Says when each frame is due, so that frames are evenly spaced and late ones are not made up in a burst.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  /// When the next frame should start, given that this one's work ended at `now`.
  Clock::time_point next(Clock::time_point now, double rate);
  void waitForNext(double rate);

 private:
  Clock::time_point due_;
};

}  // namespace zephlin
