#pragma once

#include "platform/name.h"

namespace zephlin {

class Game;

/// In milliseconds: the fade between two screens' tracks, and the one that only avoids a click.
inline constexpr double kMusicFade = 1000;
inline constexpr double kQuickFade = 100;

/// Starts a track looping unless it is playing, at whatever gain it has.
void loopUnlessPlaying(Game& game, Sound track);
/// The same, at the music volume.
void playMusic(Game& game, Sound track);
/// Plays a track once, at the music volume, unless it is playing.
void playMusicOnce(Game& game, Sound track);
/// Plays an effect once at the sound volume.
void playSound(Game& game, Sound sound);

/// To the music volume, and to silence. Neither starts nor stops the track.
void fadeIn(Game& game, Sound track, double milliseconds = kMusicFade);
void fadeOut(Game& game, Sound track, double milliseconds = kMusicFade);

/// Applies the volume settings to the tracks and effects of the volume table. Others get theirs where they start.
void musicandsoundvolumefix(Game& game);

// The story's sections. Each applies the volumes and, outside endless runs, sets the presence and starts its track.
void music1bugfix(Game& game);
void music2bugfix(Game& game);
void music3bugfix(Game& game);
void music4bugfix(Game& game);  ///< World 4 before its break.
void music5bugfix(Game& game);
void music6bugfix(Game& game);  ///< The break in world 4.
void music7bugfix(Game& game);  ///< World 4 after its break.

}  // namespace zephlin
