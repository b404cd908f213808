#pragma once

#include "player/player.h"
#include "support/stage.h"

namespace zephlin {

/// A small room to play in.
class Level : public Stage {
 public:
  using Stage::Stage;
  Level() = default;
  explicit Level(std::string_view layout) { enterLayout(layout); }

  Instance& the(Kind kind) {
    Instance* found = game.first(exactly(kind));
    if (!found) fail("there is no ", kind.text());
    return *found;
  }
  Player& player() { return static_cast<Player&>(the(o_player)); }
  bool alive() const { return game.exists(o_player); }

  /// Holds a key for that many frames, or until the player dies. True when he lives.
  bool survives(int key, int frames) {
    hold(key);
    waitUntil([this] { return !alive(); }, frames);
    release(key);
    return alive();
  }

  /// The commands of one sort that drew `sprite` in the last frame.
  template <class Command = draw::Sprite>
  std::vector<Command> drawn(Sprite sprite) const {
    std::vector<Command> found = picture.all<Command>();
    std::erase_if(found, [&](const Command& command) { return command.sprite != game.assets().indexOf(sprite); });
    return found;
  }
};

inline constexpr int kJumpKey = 'Z';
inline constexpr int kInteractKey = 'X';
inline constexpr int kRestartKey = 'R';

}  // namespace zephlin
