/*
 * Chooses the levels and the music of the endless runs. randomlevel draws a pool by the run's
 * mode, then one of that pool's rooms, sends the game there, and counts down to the next
 * difficulty, bonus life and change of music. Pools and tracks go by numbers from 1, and 0 stands
 * for no pool. The choices live in game.endlessrun, so a draw that finds nothing leaves the last
 * level or song in place.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "core/game.h"
#include "core/music.h"
#include "core/rewards.h"
#include "core/saves.h"
#include "modes/endless/endless.h"

namespace zephlin {
namespace {

/// The rooms `<prefix><first>` to `<prefix><last>`, or `<prefix><n>` for each n of `only`.
struct Pool {
  std::string_view prefix;
  int first;
  int last;
  // When this list is given, first and last are ignored.
  std::span<const int> only = {};
};

// The calendar's days by their place in the week: its first two days are gentle and its last is its peak. The boss of
// January's last week counts as a peak, and February's first peak as middling; each week's sixth day stays out.
constexpr int kEasyDays[] = {1, 2, 8, 9, 15, 16, 22, 23, 29, 30, 36, 37, 43, 44, 50};
constexpr int kMiddlingDays[] = {3,  4,  5,  10, 11, 12, 17, 18, 19, 24, 25, 26, 31,
                                 32, 33, 35, 38, 39, 40, 45, 46, 47, 51, 52, 53, 54};
constexpr int kHardDays[] = {7, 14, 21, 27, 28, 42, 49, 56};

// clang-format off
constexpr std::array<Pool, kPoolCount> kPools{{
    {"r_lvl", 1, 20},             {"r_lvl", 21, 40},             {"r_lvl", 41, 60},
    {"r_lvl", 61, 80},            {"r_lvl", 81, 99},             {"r_kaizolvl", 1, 5},
    {"r_blindlvl", 1, 7},         {"r_bigroomlvl", 1, 3},        {"r_trooplvl", 1, 5},
    {"r_slipperylvl", 1, 8},      {"r_speedlvl", 1, 7},          {"r_world6lvl", 1, 20},
    {"r_ladderlvl", 1, 10},       {"r_tutoriallvl", 1, 6},       {"r_spikelvl", 1, 7},
    {"r_waterlvl", 1, 8},         {"r_movinglvl", 1, 7},         {"r_communitylvl", 1, 8},
    {"r_djlvl", 1, 9},            {"r_c2022lvl", 0, 0, kEasyDays},
    {"r_cslvl", 1, 9},            {"r_c2022lvl", 0, 0, kMiddlingDays},
    {"r_c2022lvl", 0, 0, kHardDays},
    {"r_world7lvl", 1, 20},       {"r_invisiblelvl", 1, 6},      {"r_breakablelvl", 1, 6},
}};
// clang-format on

constexpr int kOfferedPools[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 24, 25, 26};
// The place of r_world7lvl in kPools, counted from 1. The weighted lists, the offered pools and
// the panel's labels use the same numbers, so a row inserted before it would shift them all.
constexpr int kWorld7Pool = 24;
/// The old-school run reaches World 7 once its record is this high.
constexpr int kRecordForWorld7 = 50;

// The Endless Run's lists: a pool listed k times is drawn k times as often.
constexpr int kDifficulty1[] = {1, 1, 1, 2, 2, 13, 14, 14, 20};
constexpr int kDifficulty2[] = {1, 1, 2, 2, 3, 13, 13, 14, 14, 20, 20};
constexpr int kDifficulty3[] = {1, 2, 2, 3, 3, 11, 13, 13, 14, 19, 20, 20, 25, 26};
constexpr int kDifficulty4[] = {2, 2, 3, 3, 4, 7, 8, 10, 11, 13, 14, 19, 19, 20, 22, 25, 26};
constexpr int kDifficulty5[] = {2, 3, 4, 7, 8, 10, 10, 11, 13, 16, 19, 22, 22, 25, 26};
constexpr int kDifficulty6[] = {4, 5, 7, 8, 9, 10, 11, 15, 15, 16, 17, 18, 21, 22, 22, 26};
constexpr int kDifficulty7[] = {4, 4, 5, 7, 9, 10, 12, 15, 16, 17, 18, 21, 21, 22};
constexpr int kDifficulty8[] = {4, 5, 5, 7, 9, 12, 15, 15, 17, 18, 21, 23};
constexpr int kDifficulty9[] = {5, 5, 6, 12, 15, 18, 23};
// Pool 24 is listed at this difficulty alone, and comes up once in seven draws while all four
// pools have rooms.
constexpr int kDifficulty10[] = {6, 6, 12, 12, 23, 23, 24};
constexpr std::array<std::span<const int>, 10> kWeights{kDifficulty1, kDifficulty2, kDifficulty3, kDifficulty4,
                                                        kDifficulty5, kDifficulty6, kDifficulty7, kDifficulty8,
                                                        kDifficulty9, kDifficulty10};
// Must equal the number of lists in kWeights, since poolsAtDifficulty clamps to it before
// indexing.
constexpr int kTopDifficulty = 10;

// Track n is entry n - 1. Tracks 10 and 14 are the same music, which is therefore twice as likely
// in a draw from all 29.
constexpr std::array<Sound, kTrackCount> kTracks{
    m_basics,          m_hotdogtimephase3, m_owthespikes,    m_hammertime,     m_everythingismoving,
    m_funmodelevels,   m_funmodelevels2,   m_corruptedworld, m_lesscorruption, m_troopsincoming,
    m_lavatime,        m_thecastle,        m_funmodelevels3, m_troopsincoming, m_wearefinallyhere,
    m_emptyambient,    m_world6,           m_heaven,         m_heartbeat,      m_kingsmarch,
    m_underwater,      m_multiplayerfight, m_funmodelevels4, m_forthefans,     m_stealth,
    m_somethingswrong, m_blocktension,     m_neoncolor,      m_readyornot,
};
/// The custom run lists King's March twice.
constexpr int kDoubledTrack = 20;

constexpr int kTopDifficultySkin = 32;  // Skin #032, for reaching the top difficulty.

/// One entry of `list`, uniformly, among those whose pool has a room; 0 when none has.
int drawFilledPool(Game& game, std::span<const int> list) {
  // Repeated entries are kept, so the weights survive the filter. If pool 24 were empty at
  // difficulty 10, the draw would be from 6, 6, 12, 12, 23, 23, a third for each pool.
  std::vector<int> filled;
  for (int pool : list)
    if (!poolRooms(game, pool).empty()) filled.push_back(pool);
  return filled.empty() ? 0 : game.random.pick(filled);
}

// Each pool has the same chance whatever its size, so a room of the three in pool 8 comes up more
// often than one of the twenty in pool 1. Pools 20, 22 and 23, which the custom panel does not
// offer, take part here.
int drawOldSchoolPool(Game& game) {
  std::vector<int> pools;
  for (int pool = 1; pool <= kPoolCount; ++pool)
    if (pool != kWorld7Pool || game.records.endlesslevelhighscore >= kRecordForWorld7) pools.push_back(pool);
  return drawFilledPool(game, pools);
}

void drawPool(Game& game) {
  EndlessRun& run = game.endlessrun;
  switch (game.mode.endlessrunmode) {
    case EndlessMode::normal: run.chooserandomlevel = drawFilledPool(game, poolsAtDifficulty(run.difficultyER)); break;
    case EndlessMode::oldSchool: run.chooserandomlevel = drawOldSchoolPool(game); break;
    default: CERrandomlevel(game); break;
  }
}

/// Halves go to the even neighbour.
int nearest(double value) { return static_cast<int>(std::nearbyint(value)); }

// Runs after the level has been drawn, so a raised difficulty first counts for the next draw. The
// rewards of the top difficulty likewise come with the level after the one that reached it.
void climb(Game& game) {
  EndlessRun& run = game.endlessrun;
  if (run.difficultyER >= kTopDifficulty) {
    if (!game.cheat.cheats) grantAchievement(game, "ABSOLUTE_ENDLESS_HELL");
    if (!game.cosmetics.skin[kTopDifficultySkin]) {
      game.cosmetics.skin[kTopDifficultySkin] = true;
      scr_saveskins(game);
    }
    return;
  }
  if (--run.difficultyincreaseER > 0) return;
  game.create(o_difficultyupER);
  const int difficulty = ++run.difficultyER;
  // The wait grows with the new difficulty. At 3 the bounds are 3.5, rounded to the even 4, and 8,
  // so 4 to 8 levels; at 10 they are 7 and 10.
  run.difficultyincreaseER = game.random.whole(nearest(2 + difficulty / 2.0), nearest(7 + difficulty / 3.0));
}

int resetOf(const Game& game, int custom) {
  return game.mode.endlessrunmode == EndlessMode::custom ? custom : kEndlessCountdown;
}

// In a custom run with CER1upChange at 3, the third level brings a life, then the sixth, and so
// on. With infinite lives the countdown is not reset and runs on below 0.
void giveBonusLife(Game& game) {
  if (game.endlessrun.endless1upchange >= 1 || game.cheat.infinitelivessettings) return;
  ++game.run.hardmodelives.count;
  game.endlessrun.endless1upchange = resetOf(game, game.customendless.CER1upChange);
}

// A normal or old-school run draws from all 29 tracks here, not just the 24 it can start with. The
// track now playing may be drawn again.
void changeMusic(Game& game) {
  EndlessRun& run = game.endlessrun;
  if (run.endlessmusicchange >= 1) return;
  if (game.mode.endlessrunmode == EndlessMode::custom)
    CERrandommusic(game);
  else
    run.chooserandommusic = game.random.whole(1, kTrackCount);
  randomsong(game);
  run.endlessmusicchange = resetOf(game, game.customendless.CERMusicChange);
}

}  // namespace

std::vector<Room> poolRooms(const Game& game, int pool) {
  std::vector<Room> rooms;
  // A number out of range gives no rooms, which is how the 0 of a failed draw reaches randomlevel.
  if (pool < 1 || pool > kPoolCount) return rooms;
  const Pool& row = kPools[pool - 1];
  const auto take = [&](int number) {
    // A name that the game has no room for is passed over, so a pool may hold fewer rooms than its
    // row spans, or none.
    if (const Room room = game.roomInOrder(fmt::format("{}{}", row.prefix, number))) rooms.push_back(room);
  };
  if (!row.only.empty()) std::ranges::for_each(row.only, take);
  for (int number = row.first; number <= row.last && row.only.empty(); ++number) take(number);
  return rooms;
}

std::span<const int> offeredPools() { return kOfferedPools; }

std::span<const int> poolsAtDifficulty(int difficulty) {
  // A difficulty of 0 or less uses the first list, and one above 10 the last.
  return kWeights[std::clamp(difficulty, 1, kTopDifficulty) - 1];
}

Sound trackMusic(int track) { return track >= 1 && track <= kTrackCount ? kTracks[track - 1] : Sound{}; }

void randomlevel(Game& game) {
  EndlessRun& run = game.endlessrun;
  drawPool(game);
  const std::vector<Room> rooms = poolRooms(game, run.chooserandomlevel);
  // With no rooms the level chosen before stands and is entered again; if there is none, the game
  // stays where it is.
  if (!rooms.empty()) run.chosenlevelER = game.random.pick(rooms);
  if (run.chosenlevelER) game.gotoRoom(run.chosenlevelER);
  if (game.mode.endlessrunmode == EndlessMode::normal) climb(game);
  // Both countdowns must fall before the two calls below, which act when they find one under 1 and
  // then reset it.
  --run.endlessmusicchange;
  --run.endless1upchange;
  giveBonusLife(game);
  changeMusic(game);
}

void randomsong(Game& game) {
  // A track number out of range keeps the music chosen before.
  if (const Sound music = trackMusic(game.endlessrun.chooserandommusic)) game.endlessrun.chosenmusicER = music;
  game.audio.stopAll();
  if (game.endlessrun.chosenmusicER) playMusic(game, game.endlessrun.chosenmusicER);
}

void CERrandomlevel(Game& game) {
  // Only offered pools are looked at, so the other slots of CERL, such as the one that the group
  // switch uses as its flag, cannot bring in a level.
  std::vector<int> on;
  for (int pool : kOfferedPools)
    if (game.customendless.CERL[pool]) on.push_back(pool);
  // A pool whose rooms are not in the game yet is passed over, so that the draw always ends.
  game.endlessrun.chooserandomlevel = drawFilledPool(game, on);
}

void CERrandommusic(Game& game) {
  std::vector<int> on;
  for (int track = 1; track <= kTrackCount; ++track) {
    if (!game.customendless.CERM[track]) continue;
    on.push_back(track);
    // With tracks 1, 2 and 20 on, the list is 1, 2, 20, 20, so track 20 is drawn half the time.
    if (track == kDoubledTrack) on.push_back(track);
  }
  // With no track switched on, the number drawn before is kept.
  if (!on.empty()) game.endlessrun.chooserandommusic = game.random.pick(on);
}

}  // namespace zephlin
