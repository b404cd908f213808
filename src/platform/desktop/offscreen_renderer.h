#pragma once

#include <memory>

#include "platform/desktop/render/image.h"
#include "platform/desktop/render/render_options.h"

namespace zephlin {

class Assets;
class DrawList;

/// The game's renderer without a display, for tests and tools.
class OffscreenRenderer {
 public:
  explicit OffscreenRenderer(const Assets& assets);
  ~OffscreenRenderer();

  /// For a list from `Engine::frameWholeRoom`, give the room's size in the options.
  Image render(const DrawList& list, const RenderOptions& options = {});
  /// Of the last picture.
  int drawCalls() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace zephlin
