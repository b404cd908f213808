#pragma once

namespace zephlin {

class Game;
class Instance;

/// Under the big-level setting, wakes the deactivated instances around something that moves, so that it still has
/// things to run into off screen. It does nothing while paused.
void scr_activateobjects(Game& game, const Instance& caller);

}  // namespace zephlin
