/*
 * Hands a pacer made-up clock readings at 100 frames a second and checks the due times it answers,
 * without sleeping.
 */
#include "platform/desktop/frame_pacer.h"

#include <gtest/gtest.h>

namespace zephlin {
namespace {

using namespace std::chrono_literals;

TEST(FramePacer, KeepsTheBeatThroughJitterAndDoesNotMakeUpForAStall) {
  const FramePacer::Clock::time_point start{1h};
  FramePacer pacer;
  EXPECT_EQ(pacer.next(start, 100), start);
  EXPECT_EQ(pacer.next(start + 3ms, 100), start + 10ms);
  EXPECT_EQ(pacer.next(start + 21ms, 100), start + 20ms);
  EXPECT_EQ(pacer.next(start + 24ms, 100), start + 30ms);

  // This reading is 470 ms past the last due time, so the beat starts over from it instead of
  // catching up.
  EXPECT_EQ(pacer.next(start + 500ms, 100), start + 500ms);
  EXPECT_EQ(pacer.next(start + 501ms, 100), start + 510ms);
}

}  // namespace
}  // namespace zephlin
