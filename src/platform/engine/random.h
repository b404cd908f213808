/*
 * Turns one 64-bit state into reproducible numbers: each draw advances the state once, so streams
 * that compare equal go on to give the same results for the same calls.
 */
#pragma once

#include <cstdint>
#include <iterator>

namespace zephlin {

/// A stream of random numbers that is the same on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : state_(seed) {}

  double real(double low, double high) { return low + (high - low) * static_cast<double>(next() >> 11) * 0x1p-53; }

  /// Both ends included.
  int whole(int low, int high) {
    if (high < low) return whole(high, low);
    // Counted in 64 bits, since the full range of int has 2^32 values.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
  }

  bool oneIn(int chances) { return whole(1, chances) == 1; }

  template <class Choices>
  const auto& pick(const Choices& choices) {
    // Needs at least one choice; three give an index from 0 to 2.
    return choices[whole(0, static_cast<int>(std::size(choices)) - 1)];
  }

  bool operator==(const Random&) const = default;

 private:
  /// SplitMix64.
  std::uint64_t next() {
    std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
  }

  std::uint64_t state_;
};

}  // namespace zephlin
