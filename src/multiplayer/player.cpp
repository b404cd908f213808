/*
 * Runs one multiplayer player from creation to death. Each step reads the keys of his scheme and,
 * unless the game is paused, passes through a fixed list of stages that share the instance's
 * fields: breathing sets the water divisor that walking and falling use, those set the speeds,
 * jumping may replace the vertical one, and advance resolves collisions and moves him. Looks,
 * portals, shooting and hazards follow at the new position. Any stage may end in deathMU, which
 * updates the lobby's count of survivors and scores the round.
 */
#include "multiplayer/player.h"

#include <algorithm>
#include <span>

#include "player/effects.h"

namespace zephlin {
namespace {

/// Another player this close above muffles the jump: he is standing on this one's head.
constexpr double kHeadroom = 4;

struct Scheme {
  int left, right, jump, interact, restart;
};

// The row number is the scheme number, and the columns follow the order of Scheme's fields.
constexpr Scheme kSchemes[] = {
    {vk_left, vk_right, vk_up, vk_down, vk_rcontrol},
    {'A', 'D', 'W', 'S', 'R'},
    {'J', 'L', 'I', 'K', 'P'},
    {vk_numpad0 + 4, vk_numpad0 + 6, vk_numpad0 + 8, vk_numpad0 + 5, vk_numpad0 + 9},
};

constexpr Kind kBoxes[] = {o_box, o_boxwithammo, o_boxwithinfiniteammo};

}  // namespace

std::array<int, 5> schemeKeyCodes(int controlschemeMU) {
  // Clamping keeps the index inside the table: -1 gives the first scheme and 7 the last.
  // multiplayerKeys instead reads no keys for such numbers.
  const Scheme& scheme = kSchemes[std::clamp(controlschemeMU, 0, static_cast<int>(std::size(kSchemes)) - 1)];
  return {scheme.left, scheme.right, scheme.jump, scheme.interact, scheme.restart};
}

MultiplayerKeys multiplayerKeys(const Input& input, int controlschemeMU) {
  // An entry that names no real scheme leaves the player idle instead of reading outside the
  // table.
  if (controlschemeMU < 0 || controlschemeMU >= std::ssize(kSchemes)) return {};
  const Scheme& scheme = kSchemes[controlschemeMU];
  return {input.held(scheme.left), input.held(scheme.right), input.held(scheme.jump), input.pressed(scheme.interact),
          input.held(scheme.restart)};
}

MultiplayerPlayer* findPlayerMU(Game& game, int multiplayerplayer) {
  for (auto* player : game.all<MultiplayerPlayer>(o_playerMU))
    if (player->multiplayerplayer == multiplayerplayer) return player;
  return nullptr;
}

void MultiplayerPlayer::create(Game& game) {
  mask_index = s_playerred;
  image_speed = 0;
  // Looks kSize below him, so a player created above ice already moves by the ice rules until
  // feelGround finds other ground.
  onice = game.meets(*this, o_iceblock, 0, kSize);
  par_walktimer = kFramesToFirstDust * game.fpsfactor();
  game.audio.stop(m_mainmenu);
  setAlarm(0, game.scaledFrames(1));
}

/// The room has numbered the players by now, so each can take its own choices from the lobby.
void MultiplayerPlayer::roomStart(Game& game) {
  // A player with a number outside the lobby's entries keeps the default looks, and look_ is not
  // begun.
  if (multiplayerplayer < 1 || multiplayerplayer > std::ssize(game.lobby.multiplayerplayerskin)) return;
  const auto index = static_cast<std::size_t>(multiplayerplayer - 1);
  multiplayerplayerskin = game.lobby.multiplayerplayerskin[index];
  multiplayerplayerhat = game.lobby.multiplayerplayerhat[index];
  multiplayerplayeritem = game.lobby.multiplayerplayeritem[index];
  // Must follow the assignments above, because asWearer reads the skin just chosen.
  look_.begin(game, asWearer());
}

void MultiplayerPlayer::alarm(Game& game, int) {
  // Draws anew whether a bubble is due; showOff releases one on a 0. The alarm then sets itself
  // again, so it runs for as long as the player exists.
  if (color == ColorCode::white) whiteplayer = game.looks.whole(0, 7);
  setAlarm(0, game.scaledFrames(1));
}

/// Standing still with no key going down shows the idle frame, before this frame's movement picks another.
void MultiplayerPlayer::beginStep(Game& game) {
  if (game.input.keysPressed().empty() && vsp == 0 && asWearer().skin != skin::goblin) image_index = Pose::idle;
  if (!game.input.keysPressed().empty() && asWearer().skin == skin::googly) look_.jiggle(game);
}

void MultiplayerPlayer::step(Game& game) {
  // Read before the pause test, so that draw, which also uses the keys, does not work with those
  // from before the pause.
  readInput(game);
  if (game.paused()) return;
  static constexpr std::array kStages{
      &MultiplayerPlayer::obeyRestartKey, &MultiplayerPlayer::breathe,
      &MultiplayerPlayer::coolPassBlocks, &MultiplayerPlayer::walk,
      &MultiplayerPlayer::fall,           &MultiplayerPlayer::feelGround,
      &MultiplayerPlayer::fallIntoVoid,   &MultiplayerPlayer::raiseWalkingDust,
      &MultiplayerPlayer::tryJumps,       &MultiplayerPlayer::advance,
      &MultiplayerPlayer::pose,           &MultiplayerPlayer::face,
      &MultiplayerPlayer::showOff,        &MultiplayerPlayer::wrapAround,
      &MultiplayerPlayer::usePortals,     &MultiplayerPlayer::shoot,
      &MultiplayerPlayer::obeyColorRules, &MultiplayerPlayer::obeyHazards,
  };
  for (auto stage : kStages)
    if (alive()) (this->*stage)(game);
}

void MultiplayerPlayer::readInput(Game& game) {
  const auto& schemes = game.lobby.multiplayerplayercontrols;
  const bool numbered = multiplayerplayer >= 1 && multiplayerplayer <= std::ssize(schemes);
  keys = numbered ? multiplayerKeys(game.input, schemes[static_cast<std::size_t>(multiplayerplayer - 1)])
                  : MultiplayerKeys{};
}

void MultiplayerPlayer::obeyRestartKey(Game& game) {
  if (keys.key_restart) deathMU(game);
}

void MultiplayerPlayer::breathe(Game& game) {
  // The 2 serves as a divisor in walk and fall, so this has to run before them; shoot and drawGun
  // read it too.
  inwater = game.meets(*this, o_water) ? 2 : 1;
  if (inwater == 1)
    breath = std::min(breath + kBreathRegained * game.fpsfactor(), kFullBreath);
  else if ((breath -= game.fpsfactor()) < 0)
    deathMU(game);
}

void MultiplayerPlayer::coolPassBlocks(Game&) {
  // Comes to rest at -1 and falls by one a step, whatever the rate.
  if (passblockcooldown > -1) --passblockcooldown;
}

void MultiplayerPlayer::walk(Game& game) {
  const bool held = keys.key_left || keys.key_right;
  // On ice he moves the way he faces, and face runs later in the step, so a turn changes the
  // direction only from the next step. On other ground both keys together give 1 - 1 = 0.
  const int move = onice ? playermove : keys.key_right - keys.key_left;
  const double grip = kIceGrip * game.fpsfactor();
  if (!onice)
    realwalk = held && move != 0 ? walksp : 0;
  else if (held && keys.key_left != keys.key_right)
    realwalk = std::min(realwalk + grip, walksp);
  else
    realwalk = std::max(realwalk - grip, 0.0);
  // The rate is already included here, so advance adds hsp as it is, whereas it scales vsp itself.
  hsp = move * realwalk / inwater * game.fpsfactor();
  // Before his first turn there is no direction to slide in. This takes back the grip gained
  // above, so he does not store up speed while standing still.
  if (onice && move == 0) realwalk = std::max(realwalk - grip, 0.0);
}

void MultiplayerPlayer::fall(Game& game) { vsp += grv * game.fpsfactor() / inwater; }

/// Ice is tested last, so that it wins where he stands on ice and something else at once.
void MultiplayerPlayer::feelGround(Game& game) {
  const auto standsOn = [&](Kind ground) { return game.meets(*this, ground, 0, 1); };
  // In the air neither line applies and onice keeps its value, so a jump off ice still steers like
  // ice.
  if (std::ranges::any_of(kSolids, standsOn) || standsOn(o_onewayupblock)) onice = false;
  if (standsOn(o_iceblock)) onice = true;
}

void MultiplayerPlayer::fallIntoVoid(Game& game) {
  if (y > game.roomSize().y - kVoidMargin) deathMU(game);
}

void MultiplayerPlayer::raiseWalkingDust(Game& game) {
  if (game.settings.playerpar != 2) return;
  par_walktimer -= game.fpsfactor();
  // The timer also runs down while he stands or falls and restarts only when dust is raised, so
  // after a long rest the first step on the ground raises some at once.
  if (par_walktimer >= 0 || !(keys.key_left || keys.key_right) || !game.meets(*this, o_anyblock, 0, 1)) return;
  raiseDust(game, position(), false);
  par_walktimer = kFramesBetweenDust;
}

/// Every footing gives the same impulse, and so does another player's head.
void MultiplayerPlayer::tryJumps(Game& game) {
  if (!keys.key_jump) return;
  const auto below = [&](Kind kind) { return game.meets(*this, kind, 0, 1); };
  for (Kind ground : kSolids)
    if (below(ground)) jump(game, *this);
  // Gravity has been added by now, so standing on the block gives a positive vsp, while rising
  // through it does not and must not give a fresh jump.
  if (vsp > 0 && below(o_onewayupblock)) jump(game, *this);
  if (game.meets(*this, o_ladder)) {
    // The ice and player tests below come later and can still replace this speed with a jump.
    vsp = -kClimbSpeed;
    onice = false;
    if (!game.audio.playing(snd_ladder)) game.audio.play(snd_ladder);
  }
  if (below(o_iceblock)) jump(game, *this);
  if (below(o_playerMU)) jump(game, *this);
  soundJump(game);
}

void MultiplayerPlayer::soundJump(Game& game) {
  const auto below = [&](Kind kind) { return game.meets(*this, kind, 0, 1); };
  const bool footing =
      std::ranges::any_of(kSolids, below) || below(o_onewayupblock) || std::ranges::any_of(kBoxes, below);
  // He has not been moved yet, so the footing he leaves is still under him. A ladder alone is no
  // footing and makes no jump sound.
  if (!footing || game.meets(*this, o_onewayupblock) || game.meets(*this, o_onewaydownblock)) return;
  if (!game.meets(*this, o_playerMU, 0, -kHeadroom)) playVaried(game, snd_jump);
}

void MultiplayerPlayer::advance(Game& game) {
  horizontalcollision(game, *this);
  x += hsp;
  // Tested after x has changed, so that the vertical check is made in the column he has moved
  // into.
  verticalcollision(game, *this);
  y += vsp * game.fpsfactor();
  // Capped after the move, so the limit applies to the speed with which the next step begins.
  vsp = std::min(vsp, game.scaledFrames(kFallLimit));
}

void MultiplayerPlayer::pose(Game&) { choosePose(asWearer()); }

void MultiplayerPlayer::face(Game&) {
  if (keys.key_right) playermove = 1;
  // Tested last, so left wins when both keys are held. With neither held the facing stays, and it
  // never returns to 0 here.
  if (keys.key_left) playermove = -1;
}

void MultiplayerPlayer::wrapAround(Game& game) {
  // He arrives just outside the opposite edge and walks in from there.
  if (game.meets(*this, o_blockwrapleft)) x = game.roomSize().x;
  if (game.meets(*this, o_blockwrapright)) x = -kSize;
}

/// The cooldown falls twice a frame off the portals and stands still on them, so he must step off before the portal he
/// arrived at takes him back.
void MultiplayerPlayer::usePortals(Game& game) {
  const auto onPortal = [&] {
    return game.meets(*this, o_portalpurpleopen) || game.meets(*this, o_portalpurpleclosed);
  };
  const auto remember = [&] {
    // Until the cooldown is below 0 the portal he arrived at is not remembered as touched.
    if (teleportcooldown >= 0) return;
    if (game.meets(*this, o_portalpurpleopen)) portallast = false;
    if (game.meets(*this, o_portalpurpleclosed)) portallast = true;
  };
  // Together with the second subtraction, a cooldown of 15 needs 8 steps off the portals at an
  // fpsfactor of 1: seven bring it to 1, and the eighth to -1.
  if (teleportcooldown > 0 && !onPortal()) teleportcooldown -= game.fpsfactor();
  remember();
  if (teleportcooldown >= 0 && !onPortal()) teleportcooldown -= game.fpsfactor();
  remember();
  if (teleportcooldown > 0) return;
  if (!portallast) teleport(game, o_portalpurpleopen, o_portalpurpleclosed, game.settings.itempar > 0);
  // teleport leaves portallast alone, so a trip made by the line above is not undone in the same
  // step.
  if (portallast) teleport(game, o_portalpurpleclosed, o_portalpurpleopen, true);
}

void MultiplayerPlayer::teleport(Game& game, Kind from, Kind to, bool glitter) {
  // The exit must exist, because its first instance is dereferenced below.
  if (!game.meets(*this, from) || !game.exists(to)) return;
  teleportcooldown = 15;
  if (glitter) sparkles(game, position() + kHalf, c_fuchsia);
  playVaried(game, snd_portal);
  moveTo(game.first(to)->position());
}

void MultiplayerPlayer::deathMU(Game& game) {
  Lobby& round = game.lobby;
  --round.playersleft;
  // Destroyed before the search for the survivor, so that it does not find the one who just died.
  // His position is still read afterwards, so the instance has to outlast this call.
  game.destroy(*this);
  game.create(o_playerdeadLE, position());
  game.audio.setGain(snd_dead, game.settings.soundvolume);
  game.audio.play(snd_dead);
  // Only the death that leaves exactly one scores. If players 2 and 4 remain and 2 dies, the entry
  // at index 3 gains a point; if 4 dies later, the count is 0 and nothing is added.
  if (round.playersleft != 1) return;
  const auto* last = game.first<MultiplayerPlayer>(o_playerMU);
  if (!last || last->multiplayerplayer < 1 || last->multiplayerplayer > std::ssize(round.racescore)) return;
  const auto index = static_cast<std::size_t>(last->multiplayerplayer - 1);
  if (round.MinigameMU == Minigame::survival) ++round.shootemupscore[index];
  if (round.MinigameMU == Minigame::race) ++round.racescore[index];
}

}  // namespace zephlin
