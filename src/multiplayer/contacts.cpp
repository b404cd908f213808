// What a multiplayer player meets: other colours, hazards, gates, pickups, the gun and the door.

#include <algorithm>

#include "multiplayer/player.h"
#include "multiplayer/rounds.h"
#include "player/colors.h"
#include "player/player.h"

namespace zephlin {
namespace {

constexpr Vec2 kPlatformProbes[] = {{-10, -10}, {1, 1}};

/// The up-left probe reaches a pixel further for red than for the other colours.
std::array<Vec2, 4> cornerProbes(ColorCode block) {
  const double upLeft = block == ColorCode::red ? -2 : -1;
  return {{{1, 1}, {1, -1}, {-1, 1}, {upLeft, upLeft}}};
}

/// A falling gravity drop gives what the placed pickup of its value gives. It is no pickup itself, so that nothing
/// else takes it for one.
constexpr std::pair<Kind, double> kGravityDrops[] = {
    {o_gravity05MU, gravity::low}, {o_gravity15MU, gravity::normal}, {o_gravity25MU, gravity::high}};

struct Gate {
  Kind kind;
  double MultiplayerPlayer::*field;
  double value;
};

constexpr Gate kGates[] = {
    {o_gravitylimit01, &MultiplayerPlayer::grv, gravity::ultraLow},
    {o_gravitylimit05, &MultiplayerPlayer::grv, gravity::low},
    {o_gravitylimit15, &MultiplayerPlayer::grv, gravity::normal},
    {o_gravitylimit25, &MultiplayerPlayer::grv, gravity::high},
    {o_speedlimit5, &MultiplayerPlayer::walksp, pace::slow},
    {o_speedlimit7, &MultiplayerPlayer::walksp, pace::normal},
    {o_speedlimit10, &MultiplayerPlayer::walksp, pace::fast},
    {o_speedlimit15, &MultiplayerPlayer::walksp, pace::lightning},
};

bool probe(Game& game, const Instance& self, Kind kind, std::span<const Vec2> shifts) {
  return std::ranges::any_of(shifts, [&](Vec2 shift) { return game.meets(self, kind, shift.x, shift.y); });
}

/// The value of the first of `table` that `instance` counts as.
template <std::size_t N>
const double* valueOf(const Game& game, const Instance& instance, const std::pair<Kind, double> (&table)[N]) {
  for (const auto& [kind, value] : table)
    if (game.kinds().countsAs(instance.kind(), kind)) return &value;
  return nullptr;
}

}  // namespace

void MultiplayerPlayer::obeyColorRules(Game& game) {
  if (color == ColorCode::white) return;
  for (const ColorFamily& family : kStrictColors) {
    if (family.code == color) continue;
    const bool inPassBlock = passblockcooldown < 1 && game.meets(*this, family.passBlock);
    if (probe(game, *this, family.block, cornerProbes(family.code)) ||
        probe(game, *this, family.platform, kPlatformProbes) || inPassBlock)
      return deathMU(game);
  }
}

/// Whatever the colour, and even with the easy cheat on.
void MultiplayerPlayer::obeyHazards(Game& game) {
  const auto inShutKeyBlock = [&](Kind kind) { return keyBlockClosed(game, kind) && game.meets(*this, kind); };
  const auto refuses = [&](const Gate& gate) {
    return this->*gate.field != gate.value && game.meets(*this, gate.kind);
  };
  if (game.meets(*this, o_hazard) || inShutKeyBlock(o_lockedblock) || inShutKeyBlock(o_unlockedblock) ||
      std::ranges::any_of(kGates, refuses))
    deathMU(game);
}

void MultiplayerPlayer::takeGravity(Game& game, Instance& pickup) {
  if (const double* value = valueOf(game, pickup, kGravityPickups)) grv = *value;
  if (const double* value = valueOf(game, pickup, kGravityDrops)) grv = *value;
}

void MultiplayerPlayer::takeSpeed(Game& game, Instance& pickup) {
  if (const double* value = valueOf(game, pickup, kSpeedPickups)) walksp = *value;
}

void MultiplayerPlayer::takeColor(Game&, Instance& item) {
  for (const ColorFamily& family : kColors)
    if (item.kind() == family.item) color = family.code;
  passblockcooldown = kPassBlockGrace;
}

/// Fire is counted over the whole round, not per contact.
void MultiplayerPlayer::burn(Game& game) {
  if (game.paused()) return;
  if (--firedeath < 0 && !game.cheat.easy) deathMU(game);
}

void MultiplayerPlayer::breatheBubble(Game&) { breath = std::min(breath + kOxygenBreath, kFullBreath); }

void MultiplayerPlayer::takeGun(Game& game) {
  if (!hasgun) game.audio.play(snd_gunvoice);
  game.audio.play(snd_reload);
  hasgun = true;
  ammo += kShotsInGun;
}

/// Each player still racing is worth a point to whoever gets through first.
void MultiplayerPlayer::reachDoor(Game& game) {
  Lobby& round = game.lobby;
  if (multiplayerplayer >= 1 && multiplayerplayer <= std::ssize(round.racescore))
    round.racescore[static_cast<std::size_t>(multiplayerplayer - 1)] += round.playersleft - 1;
  --round.playersleft;
  game.destroy(*this);
}

void addMultiplayerContacts(KindBuilder<MultiplayerPlayer>& player) {
  for (const auto& [kind, value] : kGravityPickups) player.collides(kind, &MultiplayerPlayer::takeGravity);
  for (const auto& [kind, value] : kGravityDrops) player.collides(kind, &MultiplayerPlayer::takeGravity);
  for (const auto& [kind, value] : kSpeedPickups) player.collides(kind, &MultiplayerPlayer::takeSpeed);
  for (const ColorFamily& family : kColors) player.collides(family.item, &MultiplayerPlayer::takeColor);
  player.collides(o_fire, &MultiplayerPlayer::burn)
      .collides(o_oxygenitem, &MultiplayerPlayer::breatheBubble)
      .collides(o_lava, &MultiplayerPlayer::deathMU)
      .collides(o_door, &MultiplayerPlayer::reachDoor)
      .collides(o_playerbulletMU, &MultiplayerPlayer::deathMU)
      .collides(o_gunMU, &MultiplayerPlayer::takeGun)
      .collides(o_ammoinfinite, &MultiplayerPlayer::takeInfiniteAmmo);
}

}  // namespace zephlin
