#pragma once

namespace zephlin {

struct GameContent;

/// The level editor: its room and tools, its catalogue, and the markers that stand for what play uses up.
void addEditor(GameContent& content);

}  // namespace zephlin
