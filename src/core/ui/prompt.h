#pragma once

#include <string>

#include "platform/engine/instance.h"

namespace zephlin {

/// A question in a box that slides down over the darkened screen. The key Y confirms and the key N declines.
class YesNoPrompt : public Instance {
 public:
  explicit YesNoPrompt(std::string question = {});

  void keyPressed(Game& game, int key) override;
  void drawOverlayEnd(Game& game) override;

  std::string text;

 protected:
  /// The prompt stays unless this destroys it or leaves the room.
  virtual void confirm(Game& game) = 0;
  /// Closes the prompt.
  virtual void decline(Game& game);

 private:
  static constexpr double kStartTop = -64;

  double top_ = kStartTop;
};

}  // namespace zephlin
