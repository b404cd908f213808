// How the player gets about: walking, ice, jumps, ladders, water and flight.

#include <algorithm>
#include <span>

#include "player/effects.h"
#include "player/player.h"

namespace zephlin {
namespace {

constexpr double kTurnRate = 3;
constexpr double kFramesToWalkingSpeed = 100;
/// At this rate his top speed in flight is a third of his walking speed in each frame.
constexpr double kFlightTuningRate = 144;
constexpr double kFlightDrag = 0.01;
constexpr double kFlightBrake = 0.05;

// Compared exactly with `grv` in each step; a gravity that is not listed leaves the jump sound at
// its last pitch.
constexpr std::pair<double, double> kJumpPitchByGravity[] = {
    {gravity::high, 1.25}, {gravity::normal, 1}, {gravity::low, 0.8}, {gravity::ultraLow, 0.7}};

}  // namespace

void Player::ghostWalk(Game& game) {
  if (!game.cheat.noclip) return;
  const auto held = [&](int arrow, int letter) { return game.input.held(arrow) || game.input.held(letter); };
  x += (held(vk_right, 'D') - held(vk_left, 'A')) * walksp * game.fpsfactor();
  y += (held(vk_down, 'S') - held(vk_up, 'W')) * walksp * game.fpsfactor();
}

// `inwater` is a divisor, 2 in water and 1 outside, that `walk` and `steer` apply to gravity and
// walking speed. This has to run before `travel`, or those would use the last frame's value.
void Player::breathe(Game& game) {
  inwater = game.meets(*this, o_water) ? 2 : 1;
  if (inwater == 1) {
    breath = std::min(breath + kBreathRegained * game.fpsfactor(), kFullBreath);
  } else if ((breath -= game.fpsfactor()) < 0) {
    game.tally(&Statistics::totalwaterdeaths);
    death(game);
  }
}

void Player::travel(Game& game) {
  if (passblockcooldown > -1) --passblockcooldown;
  for (auto [value, pitch] : kJumpPitchByGravity)
    if (grv == value) game.audio.setPitch(snd_jump, pitch);
  zerogrv ? fly(game) : walk(game);
}

// `steer` uses the `onice` of the previous step, since `feelGround` comes after it. `climb`
// follows `tryJumps` so that the ladder's speed replaces the jump's, and `playermove` is stored
// last to give the next slide its direction.
void Player::walk(Game& game) {
  steer(game);
  vsp += grv * game.fpsfactor() / inwater;
  feelGround(game);
  raiseWalkingDust(game);
  tryJumps(game);
  climb(game);
  measureAirTime(game);
  if (!game.cheat.noclip) advance(game);
  choosePose(asWearer(game));
  if (key_left || key_right) game.run.playermove = key_left ? -1 : 1;
}

// On ice the direction comes from `playermove`, so he slides on without a key while `realwalk`
// shrinks by the grip. Off ice the speed is all or nothing. `hsp` already holds the frame factor:
// a `realwalk` of 4 to the right in water, at factor 1 and with nothing carried over, gives 4 / 2
// = 2.
void Player::steer(Game& game) {
  const int move = onice ? game.run.playermove : key_right - key_left;
  const double grip = kIceGrip * game.fpsfactor();
  if (!onice) {
    realwalk = move != 0 ? walksp : 0;
  } else {
    if (key_left || key_right) realwalk = std::min(realwalk + grip, walksp);
    if (key_left == key_right) realwalk = std::max(realwalk - grip, 0.0);
  }
  if (!game.editor.writingmode) hsp = (move * realwalk + hspzerogrv) / inwater * game.fpsfactor();
  if (onice && move == 0) realwalk = std::max(realwalk - grip, 0.0);
}

/// In the air he keeps the feel of the last ground, so a jump from ice still slides.
void Player::feelGround(Game& game) {
  const auto standsOn = [&](Kind ground) { return game.meets(*this, ground, 0, 1); };
  if (standsOn(o_anyblock)) onice = standsOn(o_iceblock);
  // These grounds override ice, so standing half on ice and half on one of them does not slide.
  if (std::ranges::any_of(std::span(kSolids).subspan(1), standsOn) || standsOn(o_onewayupblock)) onice = false;
  if (!onice) hspzerogrv = 0;
}

// The timer runs on below zero while he stands or flies through the air, so the first step of a
// later walk can raise dust at once.
void Player::raiseWalkingDust(Game& game) {
  if (game.settings.playerpar < 2) return;
  par_walktimer -= game.fpsfactor();
  if (par_walktimer >= 0 || !(key_left || key_right) || !game.meets(*this, o_anyblock, 0, 1)) return;
  raiseDust(game, position(), false);
  par_walktimer = kFramesBetweenDust;
}

/// Each footing counts as a jump of its own in the statistics.
void Player::tryJumps(Game& game) {
  if (!key_jump) return;
  const auto leapIf = [&](bool allowed) {
    if (!allowed || !jump(game, *this)) return;
    doublejump = false;
    game.tally(&Statistics::totaljumps);
  };
  leapIf(doublejump);
  for (Kind ground : kSolids) leapIf(game.meets(*this, ground, 0, 1));
  // Gravity was added before this, so with a positive `grv` a body at rest passes the test, while
  // one rising through the block does not.
  leapIf(vsp > 0 && game.meets(*this, o_onewayupblock, 0, 1));
  leapIf(game.meets(*this, o_iceblock, 0, 1));
}

void Player::climb(Game& game) {
  if (!key_jump || !game.meets(*this, o_ladder)) return;
  vsp = -kClimbSpeed;
  onice = false;
  if (!game.audio.playing(snd_ladder)) game.audio.play(snd_ladder);
}

void Player::measureAirTime(Game& game) {
  if (!jumptestdebug) return;
  jumptest = onSolidGround(game, *this) ? 0 : jumptest + game.fpsfactor();
  jumptest2 = std::max(jumptest2, jumptest);
}

void Player::soundJump(Game& game) {
  if (!key_jump || game.editor.writingmode) return;
  if (!onSolidGround(game, *this) && !game.meets(*this, o_onewayupblock, 0, 1)) return;
  if (game.meets(*this, o_onewayupblock) || game.meets(*this, o_onewaydownblock)) return;
  playVaried(game, snd_jump);
}

// The sideways move is finished before the vertical collision is tested, so that test sees the new
// column. `hsp` is already a distance for this frame, whereas `vsp` still needs the frame factor.
// The fall limit is applied last and takes effect from the next step.
void Player::advance(Game& game) {
  soundJump(game);
  horizontalcollision(game, *this);
  x += hsp;
  verticalcollision(game, *this);
  y += vsp * game.fpsfactor();
  vsp = std::min(vsp, game.scaledFrames(kFallLimit));
}

/// The engine moves him by `speed` and `direction` after the step.
void Player::fly(Game& game) {
  const double frames = game.fpsfactor();
  direction += (key_left - key_right) * kTurnRate * frames;

  // The engine adds `speed` once per step without a frame factor, so the limit grows as the frame
  // rate drops: with `walksp` 3 it is 1 at 144 frames per second and 2 at 72.
  const double topSpeed = walksp * (kFlightTuningRate / game.settings.maxfps) / 3;
  if (key_jump && !key_interact_h && speed < topSpeed) speed += walksp * frames / kFramesToWalkingSpeed;
  speed = speed > 0 ? speed - (kFlightDrag + (key_interact_h ? kFlightBrake : 0)) * frames : 0;

  bounceOffBlocks(game);

  image_angle = direction - 90;
  choosePose(asWearer(game));
  // Flight itself never reads these two; they are what `walk` starts from when gravity returns.
  // Squaring shrinks speeds below 1 and enlarges those above: 0.5 carries 0.25, 2 carries 4.
  const Vec2 carried = stepToward(direction, speed * speed);
  hspzerogrv = carried.x;
  vsp = carried.y;
}

/// Nothing stops him in flight: a block only pushes him away from its middle.
void Player::bounceOffBlocks(Game& game) {
  const Instance* block = game.met(*this, o_anyblock);
  if (block) moveTo(position() + stepToward(directionBetween(block->position() + kHalf, position()), 2 * speed));
}

void Player::fallIntoVoid(Game& game) {
  if (y <= game.roomSize().y - kVoidMargin) return;
  death(game);
  game.tally(&Statistics::totalvoiddeaths);
}

// Both targets lie just outside the opposite edge, so he enters the room from there instead of
// appearing inside it.
void Player::wrapAround(Game& game) {
  if (game.meets(*this, o_blockwrapleft)) x = game.roomSize().x;
  if (game.meets(*this, o_blockwrapright)) x = -kSize;
}

}  // namespace zephlin
