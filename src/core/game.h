#pragma once

#include "core/globalstate.h"
#include "core/hooks.h"
#include "core/names/kinds.h"
#include "core/names/pictures.h"
#include "core/names/rooms.h"
#include "core/names/sounds.h"
#include "platform/engine/engine.h"

namespace zephlin {

/// What every folder adds its kinds, room code and hooks to.
struct GameContent : Content {
  using Content::Content;

  Hooks hooks;
};

/// The whole running game. There is no other state, so a copy plays on exactly as the original would.
class Game final : public Engine, public GlobalState {
 public:
  Game(const GameContent& content, Services outside) : Engine(content, outside) {}

  /// The game is tuned at 60 frames per second; this scales a per-frame amount to the chosen rate.
  double fpsfactor() const { return 60.0 / settings.maxfps; }
  /// A number of frames at 60 per second, as frames at the chosen rate.
  double scaledFrames(double frames) const { return frames * settings.maxfps / 60; }
  bool paused() const { return run.pause; }
  bool inEditor() const { return room() == r_leveleditor; }
  const Hooks& hooks() const { return static_cast<const GameContent&>(content()).hooks; }

  /// Adds one to a lifetime statistic, except while play-testing in the editor.
  void tally(int Statistics::*counter) { stats.*counter += inEditor() ? 0 : 1; }

 private:
  Game& game() override { return *this; }
};

}  // namespace zephlin
