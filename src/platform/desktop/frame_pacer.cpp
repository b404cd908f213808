#include "platform/desktop/frame_pacer.h"

#include <thread>

namespace zephlin {
namespace {

/// A sleep may overrun by about this much, so the last stretch is waited out awake.
constexpr std::chrono::microseconds kSleepSlack{300};

}  // namespace

FramePacer::Clock::time_point FramePacer::next(Clock::time_point now, double rate) {
  const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1 / rate));
  due_ += period;
  // A slightly late frame keeps the beat, so that jitter does not slow the game; a later one starts a new beat.
  if (now > due_ + period / 4) due_ = now;
  return due_;
}

void FramePacer::waitForNext(double rate) {
  const Clock::time_point due = next(Clock::now(), rate);
  std::this_thread::sleep_until(due - kSleepSlack);
  while (Clock::now() < due) std::this_thread::yield();
}

}  // namespace zephlin
