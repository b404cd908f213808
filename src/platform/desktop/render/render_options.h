/*
 * Holds the settings for rendering a frame: its size, samples and texture smoothing.
 */
#pragma once

#include "platform/geometry.h"

namespace zephlin {

struct RenderOptions {
  int width = static_cast<int>(kScreenWidth);  ///< In pixels.
  int height = static_cast<int>(kScreenHeight);
  int antialiasing = 0;
  bool textureFilter = false;
};

}  // namespace zephlin
