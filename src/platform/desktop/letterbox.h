/*
 * Fits the game's screen into a window and converts points between the two.
 */
#pragma once

#include <algorithm>

#include "platform/geometry.h"

namespace zephlin {

/// Where the picture stands in a window: as large as fits, centred, on whole pixels.
struct Letterbox {
  explicit Letterbox(Vec2 windowSize) : window(windowSize) {
    // The smaller ratio lets both sides fit; the spare room becomes bars.
    const double scale = std::min(window.x / kScreenWidth, window.y / kScreenHeight);
    // At least 1 each way, so that toPicture does not divide by zero when the window has no size.
    const Vec2 size{std::max(roundHalfUp(kScreenWidth * scale), 1.0),
                    std::max(roundHalfUp(kScreenHeight * scale), 1.0)};
    picture =
        Rect{0, 0, size.x, size.y}.moved({std::floor((window.x - size.x) / 2), std::floor((window.y - size.y) / 2)});
  }

  Vec2 toPicture(Vec2 point) const {
    // Rounding down puts a point just left of the picture at -1, where a cast would give 0, inside
    // it.
    return {std::floor((point.x - picture.left) * kScreenWidth / picture.width()),
            std::floor((point.y - picture.top) * kScreenHeight / picture.height())};
  }
  Vec2 toWindow(Vec2 point) const {
    return {picture.left + point.x * picture.width() / kScreenWidth,
            picture.top + point.y * picture.height() / kScreenHeight};
  }

  Vec2 window;
  Rect picture;
};

}  // namespace zephlin
