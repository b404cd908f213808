#pragma once

#include "platform/desktop/render/atlas.h"
#include "platform/desktop/render/transform.h"
#include "platform/graphics/draw_list.h"

namespace zephlin {

/// Adds a text's glyphs to the batch, drawn afresh for the size that they have in pixels when seen through `view`.
void paintText(const DrawnText& text, const Fonts& fonts, const Transform& view, Atlas& atlas, Batch& batch);

}  // namespace zephlin
