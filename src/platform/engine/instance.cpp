/*
 * Turns a time in frames into the whole count an alarm holds.
 */
#include "platform/engine/instance.h"

#include <algorithm>

namespace zephlin {

// 2.7 gives 2, 0.3 gives 1, and NaN disarms; `at` throws for a bad number.
void Instance::setAlarm(int number, double frames) {
  alarms_.at(number) = frames > 0 ? static_cast<int>(std::clamp(frames, 1.0, 1e9)) : 0;
}

}  // namespace zephlin
