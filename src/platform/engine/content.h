#pragma once

#include <string>

#include "platform/assets.h"
#include "platform/engine/kinds.h"
#include "platform/engine/rooms.h"
#include "platform/texts.h"

namespace zephlin {

/// All that a game is made of. It is filled and sealed once, and then shared unchanged by every running game.
struct Content {
  explicit Content(const std::string& folder) : assets(Assets::load(folder)), texts(folder + "/texts") {}

  void seal() {
    kinds.seal(assets);
    rooms.load(assets.folder() + "/rooms", kinds, assets);
  }

  Assets assets;
  Texts texts;
  Kinds kinds;
  Rooms rooms;
};

}  // namespace zephlin
