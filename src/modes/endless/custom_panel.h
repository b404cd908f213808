#pragma once

namespace zephlin {

class Game;
struct GameContent;

/// The custom run's panel in the endless-run menu: its pages, switches and counters.
void addCustomPanel(GameContent& content);
/// Starts a custom run from the panel's settings.
void startCustomRun(Game& game);
/// Whether the switches leave a pool with rooms and a track to draw from.
bool customRunCanStart(const Game& game);

}  // namespace zephlin
