/*
 * Raises a channel in even phases and lowers one in odd phases.
 */
#include "core/ui/colorcycle.h"

namespace zephlin {

void ColorCycle::advance(double step) {
  constexpr int kPhases = 6;
  constexpr double ColorCycle::*kChannels[] = {&ColorCycle::blue, &ColorCycle::red, &ColorCycle::green};
  for (; change < kPhases; ++change) {
    double& channel = this->*kChannels[change % 3];
    const double moved = channel + (change % 2 == 0 ? step : -step);
    channel = std::clamp(moved, 0.0, 255.0);
    // At step 3 blue is 255 after 85 calls; the 86th overshoots and lowers red instead.
    if (channel == moved) return;
  }
  change = 0;
}

}  // namespace zephlin
