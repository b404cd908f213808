#pragma once

#include <string>
#include <string_view>

#include "core/ui/drift.h"
#include "platform/engine/instance.h"

namespace zephlin {

/// `o_animatedtext`: the large drifting title of a screen, centred in the view. A room lifts it with `set texty N`.
class Headline : public Instance {
 public:
  void drawEnd(Game& game) override;

  std::string text = "Zephlin";
  double texty = 0;              ///< How far it stands above its usual line.
  double size = 1;               ///< Of its letters, against the usual.
  double widest = kScreenWidth;  ///< A longer text is shrunk to this.

 private:
  DriftingText drift_;
};

/// Retitles the screen, if it has a headline.
void setHeadline(Game& game, std::string_view text);

}  // namespace zephlin
