#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/ui/colorcycle.h"
#include "platform/engine/random.h"
#include "platform/geometry.h"
#include "platform/host.h"

namespace zephlin {

class Game;

inline constexpr std::string_view kVersion = "Beta 1.8.5.1";
inline constexpr int kRegularSplashes = 549;
inline constexpr int kDateSplashes = 18;

/// A regular entry, numbered from 1, unless the day has one of its own, numbered down from -1.
int chooseSplash(const DateTime& today, Random& random);

/// The remark in the corner of the title screen, for one visit: an entry of assets/texts/splashes.txt.
class Splash {
 public:
  Splash() = default;
  Splash(Game& game, int number);

  /// A left press anywhere.
  void click(Game& game, Vec2 where);
  /// Also advances whatever in it moves, so call it once a frame.
  void draw(Game& game);

 private:
  void advance(Game& game);
  /// Which of the entry's lines applies now.
  int variant(const Game& game) const;
  Color color(const Game& game) const;
  std::string filledIn(const Game& game, const std::string& line) const;

  int splash = 0;
  std::vector<std::string> lines_;
  ColorCycle rainbow_;
  bool clicked = false;
  int rng = 0;
  double somethingwillhappen = 0;  ///< Seconds.

  // Since development began, and since the maker's birth.
  double diffmonth = 0;
  double diffyear = 0;
  double diffsecond = 0;
  double diffyearmaker = 0;
};

}  // namespace zephlin
