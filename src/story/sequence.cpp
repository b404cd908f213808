/*
 * Decides what happens on entering each story level, boss antechamber and part of the true level
 * 100: mostly music, plus world splits, unlocks and achievements. addSequence hooks every level
 * room to enterLevel, which first runs the level's own code and then starts its section's music
 * unless the level is quiet. The section table also tells the level list which track to play. The
 * first level of a new world closes the split of the world before it.
 */
#include <fmt/format.h>

#include <algorithm>
#include <initializer_list>
#include <ranges>

#include "core/music.h"
#include "core/rewards.h"
#include "core/saves.h"
#include "platform/online/presence.h"
#include "story/levels.h"
#include "story/story.h"

namespace zephlin {
namespace {

/// A stretch of levels that share a track.
struct Section {
  int firstLevel;
  Sound track;
  void (*start)(Game&);
};

// Must stay in ascending order of first level and begin at 1, because sectionOf takes the last
// entry that isn't above the level and doesn't check that it found one.
constexpr Section kSections[] = {
    {1, m_basics, music1bugfix},
    {21, m_owthespikes, music2bugfix},
    {41, m_everythingismoving, music3bugfix},
    {61, m_corruptedworld, music4bugfix},
    {69, m_breakfromcorruption, music6bugfix},
    {70, m_lesscorruption, music7bugfix},
    {81, m_thecastle, music5bugfix},
};

/// These start no music: whatever was playing goes on.
constexpr int kQuietLevels[] = {12, 18, 19, 27, 32, 36, 39, 48, 49, 52, 53, 59,
                                63, 64, 73, 77, 80, 84, 89, 90, 95, 96, 98, 100};

// A split must be strictly below its limit: exactly 120 in world 1 earns nothing.
constexpr Numbered<double, kWorldCount> kQuickSeconds{{120, 180, 240, 300, 360}};

// Searches from the end: level 69 gets its own section, 75 the one from 70, and 85 the one from
// 81.
const Section& sectionOf(int level) {
  return *std::ranges::find_if(kSections | std::views::reverse,
                               [level](const Section& section) { return section.firstLevel <= level; });
}

void stopTracks(Game& game, std::initializer_list<Sound> tracks) {
  for (Sound track : tracks) game.audio.stop(track);
}

void armGrayscaleRun(Game& game) {
  game.hiddenrun.isgrayscale = game.settings.colorblindsettings == ColorFilter::grayscale;
  if (!game.hiddenrun.isgrayscale) scr_saveachievements(game);
}

void finishWorld(Game& game, int world) {
  // The split has to be written first, as rewardSplit reads it back.
  takeSplit(game, world);
  rewardSplit(game, world);
}

void unlockFirstFourWorlds(Game& game) {
  // Stops short of the last world, so it sets flags 1 to 4. The level list reads these flags to
  // lock its buttons.
  for (int world = 1; world < kWorldCount; ++world) game.cosmetics.world[world] = true;
  game.run.boss[4] = true;
  stopTracks(game, {m_corruptedworld, m_lesscorruption, m_bossprepare, m_lavatime, m_bosswin});
  scr_saveskins(game);
  game.hooks().scr_checkachievements(game);
}

/// What a level does besides starting its section's music.
struct LevelCode {
  int level;
  void (*run)(Game&);
};

// A level may stand both here and among the quiet ones: level 100 clears its trap but starts no
// music.
constexpr LevelCode kLevelCode[] = {
    {1, armGrayscaleRun},
    {21, [](Game& game) { finishWorld(game, 1); }},
    {31, [](Game& game) { game.audio.stop(m_hatmerchant); }},
    {35, [](Game& game) { game.audio.stop(m_warp); }},
    {38, [](Game& game) { game.audio.stop(m_warp); }},
    {41,
     [](Game& game) {
       stopTracks(game, {m_warp, m_bosswin});
       finishWorld(game, 2);
     }},
    {47, [](Game& game) { game.run.color = ColorCode::green; }},
    {51, [](Game& game) { fadeIn(game, m_everythingismoving); }},
    {61,
     [](Game& game) {
       stopTracks(game, {m_bosswin, m_pianotime});  // A beaten piano strikes up again when its hall is re-entered.
       finishWorld(game, 3);
     }},
    {70, [](Game& game) { game.audio.stop(m_breakfromcorruption); }},
    {81,
     [](Game& game) {
       // Endless runs reach this level too, but must not unlock story worlds.
       if (!game.mode.endless) unlockFirstFourWorlds(game);
       grantAchievement(game, "BOSS_KILL_4");
       finishWorld(game, 4);
     }},
    {100, [](Game& game) { game.run.level100trap = false; }},
};

void enterLevel(Game& game, int level) {
  // Runs before the music, so that a level can stop old tracks before its section's track starts.
  for (const LevelCode& code : kLevelCode)
    if (code.level == level) code.run(game);
  if (std::ranges::count(kQuietLevels, level) == 0) sectionOf(level).start(game);
}

void awaitBoss(Game& game, int world) {
  game.presence().presence_set_details(fmt::format("Story Mode - End of World {}", world));
  loopUnlessPlaying(game, m_bossprepare);
}

void addPrepareRooms(Rooms& rooms) {
  rooms.onEnter(r_boss1prepare, [](Game& game) {
    game.audio.stop(m_basics);
    awaitBoss(game, 1);
  });
  rooms.onEnter(r_boss2prepare, [](Game& game) {
    // Silencing everything has to come before awaitBoss, or it would cut off the boss track just
    // started.
    game.audio.stopAll();
    awaitBoss(game, 2);
  });
  rooms.onEnter(r_boss3prepare, [](Game& game) {
    game.audio.stop(m_everythingismoving);
    awaitBoss(game, 3);
  });
  rooms.onEnter(r_boss4prepare, [](Game& game) {
    // World 4 spans three sections, each with its own track, so all three are stopped.
    stopTracks(game, {m_corruptedworld, m_breakfromcorruption, m_lesscorruption});
    awaitBoss(game, 4);
    scr_saveskins(game);
  });
}

void addTrueLevel100(Rooms& rooms) {
  rooms.onEnter(r_truelvl100_p1, [](Game& game) {
    // This flag also picks the narrator's line in r_lvl100.
    game.run.level100trap = false;
    game.audio.stop(m_thecastle);
    if (!game.mode.endless) loopUnlessPlaying(game, m_heartbeat);
  });
  rooms.onEnter(r_truelvl100_p2, [](Game& game) {
    loopUnlessPlaying(game, m_kingsmarch);
    game.audio.stop(m_heartbeat);
  });
}

}  // namespace

// The level must lie between 1 and kLevelCount, as it indexes the table directly. The table is
// built once, on the first call.
Room levelRoom(int level) {
  // A name only refers to its text, so the texts are kept for good.
  static const auto kNames = [] {
    Numbered<std::string, kLevelCount> names;
    for (int number = 1; number <= kLevelCount; ++number) names[number] = fmt::format("r_lvl{}", number);
    return names;
  }();
  return Room(kNames[level]);
}

Sound trackOfLevel(int level) { return sectionOf(level).track; }

void takeSplit(Game& game, int world) {
  auto& splits = game.run.worldtime;
  // Zero means not yet measured, so this test must come before the split is overwritten. Entering
  // the level again updates the split without showing it again.
  if (splits[world] == 0) game.create(o_showworldtimeHUD);
  double earlier = 0;
  for (int before = 1; before < world; ++before) earlier += splits[before];
  // The run's clock covers all worlds. With earlier splits of 100 and 130 and a time of 400, world
  // 3 gets 170.
  splits[world] = game.run.time - earlier;
}

void rewardSplit(Game& game, int world) {
  // With a start from the level list, earlier levels were skipped: begun at level 40, world 2's
  // split would cover a single level.
  if (game.mode.levelselect || game.mode.endless || game.cheat.cheats) return;
  if (game.run.worldtime[world] < kQuickSeconds[world]) grantAchievement(game, fmt::format("WORLD_{}_QUICK", world));
}

void addSequence(GameContent& content) {
  for (int level = 1; level <= kLevelCount; ++level)
    content.rooms.onEnter(levelRoom(level), [level](Game& game) { enterLevel(game, level); });
  addPrepareRooms(content.rooms);
  addTrueLevel100(content.rooms);
}

}  // namespace zephlin
