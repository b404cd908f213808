/*
 * The challenges live in one constant table, and the functions below are the way to it from
 * outside. A row ties a card to its unlock test, first level, music, result room and prize, so the
 * card list, the start of a run and the result room read the same data. `challengeById` and
 * `challengeOfResultRoom` scan the table and return pointers into it, which stay valid for the
 * whole program and are not to be freed. Progress isn't stored here: `opens` and `beaten` work it
 * out from the player's cosmetics at each call.
 */
#include "modes/challenges/catalogue.h"

#include <algorithm>

namespace zephlin {
namespace {

// Each of these kinds is the `card` of exactly one row below, and `addChallengeCards` registers a
// card by walking the rows. A kind named here without a row would therefore get no card.
ZEPHLIN_NAME(Kind, o_kaizochallengebutton);
ZEPHLIN_NAME(Kind, o_blindchallengebutton);
ZEPHLIN_NAME(Kind, o_bigroomchallengebutton);
ZEPHLIN_NAME(Kind, o_trooptroublechallengebutton);
ZEPHLIN_NAME(Kind, o_slipperyblockschallengebutton);
ZEPHLIN_NAME(Kind, o_speediskeychallengebutton);
ZEPHLIN_NAME(Kind, o_world6challengebutton);
ZEPHLIN_NAME(Kind, o_ladderchallengebutton);
ZEPHLIN_NAME(Kind, o_tutorialchallengebutton);
ZEPHLIN_NAME(Kind, o_spikechallengebutton);
ZEPHLIN_NAME(Kind, o_waterchallengebutton);
ZEPHLIN_NAME(Kind, o_movingchallengebutton);
ZEPHLIN_NAME(Kind, o_communitychallengebutton);
ZEPHLIN_NAME(Kind, o_doublejumpchallengebutton);
ZEPHLIN_NAME(Kind, o_corruptedspikechallengebutton);
ZEPHLIN_NAME(Kind, o_world7challengebutton);
ZEPHLIN_NAME(Kind, o_invisiblechallengebutton);
ZEPHLIN_NAME(Kind, o_breakablechallengebutton);

// Used twice, as the prize of World Six and as the test that opens World Seven. Both must name the
// same skin, or finishing World Six would no longer open World Seven.
constexpr int kCanadianSkin = 17;

// Stands in the tutorial's row, which has no condition. The cards call `opens` without a null
// test, so an open challenge needs a real function here.
bool always(const Cosmetics&) { return true; }

// Each world number makes a separate plain function, whose address fits the `opens` pointer. The
// number is the index itself, with no offset: `afterWorld<5>` reads `owned.world[5]`.
template <int World>
bool afterWorld(const Cosmetics& owned) {
  return owned.world[World];
}

/// World Seven follows World Six, whose prize opens it.
bool afterWorldSix(const Cosmetics& owned) { return owned.skin[kCanadianSkin]; }

// clang-format off
constexpr Challenge kChallenges[] = {
    {1, o_kaizochallengebutton, "Kaizo Challenge", 5, 444, afterWorld<5>, "kaizo", m_funmodelevels,
     "Playing Kaizo Challenge", r_kaizowin, "Kaizo Challenge", "Kaizo Challenge Time", "KAIZO_CHALLENGE", 2, 25},
    {2, o_blindchallengebutton, "I cannot see anything!", 3, 194.2, afterWorld<3>, "blind", m_funmodelevels4,
     "Playing Blind Challenge", r_blindwin, "Blind Challenge", "Blind Challenge Time", "", 4, 15},
    {3, o_bigroomchallengebutton, "Huge Levels, Big Room", 2, 150, afterWorld<2>, "bigroom", m_funmodelevels3,
     "Playing Big Room Challenge", r_bigroomwin, "Big Room Challenge", "Big Room Challenge Time", "", 10, 10},
    {4, o_trooptroublechallengebutton, "Troop Trouble Challenge", 3, 55, afterWorld<3>, "troop", m_troopsincoming,
     "Playing Troop Challenge", r_troopwin, "Troop Challenge", "Troop Challenge Time", "", 11, 15},
    {5, o_slipperyblockschallengebutton, "Slippery Challenge", 2, 90, afterWorld<2>, "slippery", m_emptyambient,
     "Playing Slippery Challenge", r_slipperywin, "Slippery Challenge", "Slippery Challenge Time", "", 14, 10},
    {6, o_speediskeychallengebutton, "Speed Is Key Challenge", 3, 105, afterWorld<3>, "speed", m_funmodelevels,
     "Playing Speed Challenge", r_speedwin, "Speed Challenge", "Speed Challenge Time", "", 16, 15},
    {7, o_world6challengebutton, "World Six", 5, 191.6, afterWorld<5>, "world6", m_world6,
     "Playing World Six Challenge", r_world6win, "World Six Challenge", "World 6 Challenge Time", "WORLD_6",
     kCanadianSkin, 25, false, 18, 25},
    {8, o_ladderchallengebutton, "Ladder Challenge", 1, 45, afterWorld<1>, "ladder", m_owthespikes,
     "Playing Ladder Challenge", r_ladderwin, "Ladder Challenge", "Ladder Challenge Time", "", 19, 3},
    {9, o_tutorialchallengebutton, "Tutorial Challenge", 1, 36, always, "tutorial", m_heaven,
     "Playing Tutorial Challenge (lol noob)", r_tutorialwin, "Tutorial Challenge", "Tutorial Challenge Time", "", 0, 2},
    {10, o_spikechallengebutton, "Spike Challenge", 4, 135, afterWorld<4>, "spike", m_basics,
     "Playing Spike Challenge", r_spikewin, "Spike Challenge", "Spike Challenge Time", "", 21, 20, true},
    {11, o_waterchallengebutton, "Water Challenge", 3, 101.2, afterWorld<3>, "water", m_underwater,
     "Playing Water Challenge", r_waterwin, "Water Challenge", "Water Challenge Time", "", 23, 15},
    {12, o_movingchallengebutton, "Moving Challenge", 3, 94.5, afterWorld<3>, "moving", m_everythingismoving,
     "Playing Moving Challenge", r_movingwin, "Moving Challenge", "Moving Challenge Time", "", 28, 15},
    {13, o_communitychallengebutton, "Community Challenge", 4, 183.2, afterWorld<4>, "community", m_forthefans,
     "Playing Community Challenge", r_communitywin, "Community Challenge", "Community Challenge Time", "", 31, 20},
    {14, o_doublejumpchallengebutton, "Double Jump Challenge", 2, 57.1, afterWorld<2>, "dj", m_stealth,
     "Playing Double Jump Challenge", r_djwin, "Double Jump Challenge", "DJ Challenge Time", "", 37, 10},
    {15, o_corruptedspikechallengebutton, "Corrupted Spike Challenge", 4, 205, afterWorld<4>, "cs", m_somethingswrong,
     "Playing Corrupted Spike Challenge", r_cswin, "Corrupted Spike Challenge", "Corrupted Spike Challenge Time", "",
     40, 20},
    {16, o_world7challengebutton, "World Seven", 6, 2097.9, afterWorldSix, "world7", m_funmodelevels2,
     "Playing World Seven Challenge", r_world7win, "World Seven Challenge", "World 7 Challenge Time", "WORLD_7", 41,
     30},
    {17, o_invisiblechallengebutton, "Invisible Challenge", 1, 60, afterWorld<1>, "invisible", m_hammertime,
     "Playing Invisible Challenge", r_invisiblewin, "Invisible Challenge", "Invisible Challenge Time", "", 43, 5},
    {18, o_breakablechallengebutton, "Breakable Challenge", 3, 58.5, afterWorld<3>, "breakable", m_blocktension,
     "Playing Breakable Block Challenge", r_breakablewin, "Breakable Block Challenge", "Breakable Challenge Time", "",
     45, 15},
};
// clang-format on

}  // namespace

// Kaizo, with `prizeSkin` 2, is beaten once `owned.skin[2]` is set. The tutorial has 0 there and
// goes by its hat instead, which counts as soon as it has left `notOffered`, whether or not it has
// been bought. A `bonusSkin` plays no part, so World Six is beaten without it.
bool Challenge::beaten(const Cosmetics& owned) const {
  return prizeSkin > 0 ? owned.skin[prizeSkin] : owned.hat[kTutorialHat] != HatState::notOffered;
}

// A view of the table itself, in row order, with nothing copied.
std::span<const Challenge> challenges() { return kChallenges; }

// Ids start at 1 and the array at 0, so the id is searched for, not used as an index. An id of 0,
// which `currentchallenge` holds in the challenge list, gives null. The cards dereference the
// result unchecked, which holds because their ids come from the rows. The first match wins, so ids
// must stay unique.
const Challenge* challengeById(int id) {
  const auto found = std::ranges::find(kChallenges, id, &Challenge::id);
  return found == std::end(kChallenges) ? nullptr : &*found;
}

// Result rooms must be unique too, since a second row with the same room would never be found.
const Challenge* challengeOfResultRoom(Room room) {
  const auto found = std::ranges::find(kChallenges, room, &Challenge::resultRoom);
  return found == std::end(kChallenges) ? nullptr : &*found;
}

}  // namespace zephlin
