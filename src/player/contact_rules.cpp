// What kills the player on contact: other colours, hazards, shut key blocks and gates.

#include <algorithm>

#include "player/colors.h"
#include "player/player.h"

namespace zephlin {
namespace {

// One pixel along each diagonal, so that a block touching just a corner is noticed too.
constexpr Vec2 kCornerProbes[] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
constexpr Vec2 kSideProbes[] = {{1, 0}, {-1, 0}};
constexpr Vec2 kVerticalProbes[] = {{0, -1}, {0, 1}};
constexpr Vec2 kPlatformProbes[] = {{-10, -10}, {1, 2}};

/// A gate lets through only a player whose gravity or pace is exactly its own.
struct Gate {
  // `field` points to the member of `Player` to compare, so gravity and speed gates share one
  // table. Comparing doubles exactly works because the pickups give the very same constants.
  Kind kind;
  double Player::*field;
  double value;
};

constexpr Gate kGates[] = {
    {o_gravitylimit01, &Player::grv, gravity::ultraLow}, {o_gravitylimit05, &Player::grv, gravity::low},
    {o_gravitylimit15, &Player::grv, gravity::normal},   {o_gravitylimit25, &Player::grv, gravity::high},
    {o_speedlimit5, &Player::walksp, pace::slow},        {o_speedlimit7, &Player::walksp, pace::normal},
    {o_speedlimit10, &Player::walksp, pace::fast},       {o_speedlimit15, &Player::walksp, pace::lightning},
};

bool probe(Game& game, const Player& player, Kind kind, std::span<const Vec2> shifts) {
  return std::ranges::any_of(shifts, [&](Vec2 shift) { return game.meets(player, kind, shift.x, shift.y); });
}

/// Standing on or under another colour forgives a brush with this one, so he can walk to the very edge of his own.
bool brushes(Game& game, const Player& player, const ColorFamily& color) {
  // Without contact there is nothing to forgive, and the search below is skipped.
  if (!probe(game, player, color.platform, kPlatformProbes) && !probe(game, player, color.block, kCornerProbes))
    return false;
  // The forgiving block may be of his own colour or a third one. White does not forgive, as it is
  // not among `kStrictColors`, and neither do platforms.
  return std::ranges::none_of(kStrictColors, [&](const ColorFamily& other) {
    return other.code != color.code && probe(game, player, other.block, kVerticalProbes);
  });
}

bool touchesWrongColor(Game& game, const Player& player) {
  if (game.run.color == ColorCode::white) return false;
  // Waits for the grace after a change of colour to run out, so that he can change while inside a
  // pass block.
  const auto inPassBlock = [&](Kind kind) { return player.passblockcooldown < 1 && game.meets(player, kind); };
  for (const ColorFamily& color : kStrictColors) {
    if (color.code == game.run.color) continue;
    // `hsp` is 0 when he stands still or a collision has just cancelled his move. Leaning is
    // judged before `brushes`, so standing on his own colour does not forgive it.
    const bool leansOn = player.hsp == 0 && probe(game, player, color.block, kSideProbes);
    if (leansOn || brushes(game, player, color) || inPassBlock(color.passBlock)) return true;
  }
  // The loop does not reach white, yet a white pass block hurts a coloured player; a white one has
  // already returned above.
  return inPassBlock(o_whitepassblock);
}

bool inShutKeyBlock(Game& game, const Player& player) {
  return std::ranges::any_of(std::array{o_lockedblock, o_unlockedblock},
                             [&](Kind kind) { return keyBlockClosed(game, kind) && game.meets(player, kind); });
}

bool inWrongGate(Game& game, const Player& player) {
  const auto refuses = [&](const Gate& gate) {
    // Compares the number first, so the overlap is tested just for gates that would refuse him.
    return player.*gate.field != gate.value && game.meets(player, gate.kind);
  };
  return std::ranges::any_of(kGates, refuses) || (!player.zerogrv && game.meets(player, o_zerogravitylimit));
}

}  // namespace

// Exactly one of the two kinds is closed at a time: `o_unlockedblock` while an `o_key` exists,
// `o_lockedblock` when none does.
bool keyBlockClosed(const Game& game, Kind keyBlock) { return game.exists(o_key) == (keyBlock == o_unlockedblock); }

// The chain causes at most one death in a call, and its order decides the count: a wrong colour
// touched together with a hazard is a block death, a hazard alone is not.
void Player::obeyContactRules(Game& game) {
  if (game.cheat.easy) return;
  if (touchesWrongColor(game, *this))
    blockdeath(game);
  else if (game.meets(*this, o_hazard))
    death(game);
  else if (inShutKeyBlock(game, *this) || inWrongGate(game, *this))
    blockdeath(game);
}

void Player::blockdeath(Game& game) {
  // Must come before `death`, which saves the statistics.
  game.tally(&Statistics::totalblockdeaths);
  death(game);
}

}  // namespace zephlin
