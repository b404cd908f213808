#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/name.h"

namespace zephlin {

class Game;
struct GameContent;

/// The endless runs: their menu, the custom panel, the chooser of levels and tracks, and the banners.
void addEndlessRuns(GameContent& content);

inline constexpr int kPoolCount = 26;
inline constexpr int kTrackCount = 29;

/// The rooms of pool 1 to 26 that the game holds, in their order. A pool fills as its rooms are added.
std::vector<Room> poolRooms(const Game& game, int pool);
/// The pools that the custom panel offers.
std::span<const int> offeredPools();
/// The weighted list of pools that the Endless Run draws from at a difficulty of 1 to 10.
std::span<const int> poolsAtDifficulty(int difficulty);
/// The music of track 1 to 29.
Sound trackMusic(int track);

/// Chooses the next level and sends the game there, then counts down the difficulty, the bonus life and the music.
void randomlevel(Game& game);
/// Plays the track `chooserandommusic`, looped, at the music volume.
void randomsong(Game& game);
/// The draws of a custom run, from the switches that are on.
void CERrandomlevel(Game& game);
void CERrandommusic(Game& game);

/// Ends the run of the player being created when its lives are used up.
void scr_endlessruncheck(Game& game);

}  // namespace zephlin
