#pragma once

#include "platform/name.h"

namespace zephlin {

class Game;
class Instance;

/// Whatever is drawn while this lives ripples like a liquid of that sprite's size, provided that the wave setting is
/// on and the room has a wave controller.
class WaveScope {
 public:
  WaveScope(Game& game, Sprite sprite);
  ~WaveScope();
  WaveScope(const WaveScope&) = delete;
  WaveScope& operator=(const WaveScope&) = delete;

 private:
  Game& game_;
  bool shading_ = false;
};

/// Draws an instance's own sprite through the wave.
void drawLiquid(Game& game, const Instance& liquid);

}  // namespace zephlin
