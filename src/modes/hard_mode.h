#pragma once

namespace zephlin {

struct GameContent;

/// Hard mode: its button, the choice of difficulty, and the room in which a lost run ends.
void addHardMode(GameContent& content);

}  // namespace zephlin
