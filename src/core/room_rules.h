#pragma once

namespace zephlin {

class Rooms;

/// What set-up lines may ask about the game, and the instances that levels get without placing them.
void addRoomRules(Rooms& rooms);

}  // namespace zephlin
