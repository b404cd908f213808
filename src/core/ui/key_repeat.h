#pragma once

#include <utility>

namespace zephlin {

/// A held arrow key moves once at once, and after a pause again and again.
class KeyRepeat {
 public:
  /// Whether the hold has not yet made its first move.
  bool fresh() const { return !held_; }
  /// Whether a move is due in this frame of the hold. The first frame always has one.
  bool due(double fpsfactor) {
    if (!std::exchange(held_, true)) return true;
    if ((cooldown_ -= fpsfactor) >= 0) return false;
    cooldown_ = kLaterRepeats;
    return true;
  }
  /// Ends the hold, as its key goes up.
  void release() {
    held_ = false;
    cooldown_ = kFirstRepeat;
  }

 private:
  static constexpr double kFirstRepeat = 40;  ///< Frames, like the next.
  static constexpr double kLaterRepeats = 4;

  bool held_ = false;
  double cooldown_ = kFirstRepeat;
};

}  // namespace zephlin
