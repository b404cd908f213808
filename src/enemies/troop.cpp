/*
 * Moves the enemy soldiers and decides what they do. Each is idle, chasing or lost: sight, sound
 * and bullets start a chase, while distance and boredom end it. A step checks walls, falls, walks
 * and picks the next direction, then tests for death and last listens for danger. `move` holds the
 * direction from one step to the next, so what roam() decides at its end is checked against walls
 * before it is walked. Sight uses the positions saved by endStep(), one frame earlier.
 */
#include "enemies/troop.h"

#include <algorithm>
#include <array>

#include "player/gun.h"
#include "player/player.h"

namespace zephlin {
namespace {

ZEPHLIN_NAME(Sprite, s_enemywalkleft);
ZEPHLIN_NAME(Sprite, s_enemywalkright);

constexpr double kWalkSpeed = 3;
constexpr double kJumpSpeed = 10.5;
constexpr double kFallSpeed = 30;

// The gap up to the chase range keeps a soldier from flickering between states when the player
// stands near the edge.
constexpr double kSightRange = 100;
constexpr double kChaseRange = 150;
constexpr double kHearingRange = 128;
constexpr double kJumpAudibleRange = 250;
constexpr double kVoiceRange = 300;

constexpr double kStepProbe = 20;
constexpr double kSteeringProbe = 16;
constexpr double kWanderProbe = 40;
constexpr double kBulletProbe = 70;
constexpr double kHighAbove = 60;  ///< A player this much higher is worth a jump.

constexpr double kFirstMarkerFrames = 2;
constexpr double kMarkerFrames = 300;
constexpr double kMarkerScatter = 15;
constexpr double kPatienceFrames = 500;
constexpr double kSlowestReaction = 30;
constexpr double kDodgeLimit = 50;
constexpr double kActiveReach = 50;
constexpr int kDroppedRounds = 12;

constexpr std::array kIdleLines{snd_troopidle1, snd_troopidle2, snd_troopidle3, snd_troopidle4,
                                snd_troopidle5, snd_troopidle6, snd_troopidle7};
constexpr std::array kAttackLines{snd_troopattack1, snd_troopattack2, snd_troopattack3, snd_troopattack4,
                                  snd_troopattack5, snd_troopattack6, snd_troopattack7, snd_troopattack8};
/// Nobody talks over these.
constexpr std::array kCommandingLines{snd_troopidle1, snd_troopidle2, snd_troopattack1, snd_troopattack2,
                                      snd_troopattack3};

/// A whole number between two amounts that are scaled to the rate.
int scaledDraw(const Game& game, Random& stream, double low, double high) {
  // The ends are cut to whole numbers: with a factor of 0.5, 10 and 50 become 5 and 25. The caller
  // chooses the random stream.
  return stream.whole(static_cast<int>(low * game.fpsfactor()), static_cast<int>(high * game.fpsfactor()));
}

}  // namespace

void Troop::create(Game& game) {
  // destroy() returns early under the same cheat, so he leaves neither a body nor ammunition.
  if (game.cheat.berserk) return game.destroy(*this);
  hsp = kWalkSpeed;
  grv = gravity::normal * game.fpsfactor();
  setAlarm(0, kFirstMarkerFrames);
}

void Troop::destroy(Game& game) {
  if (game.cheat.berserk) return;
  game.create(o_enemydead, position());
  if (hasammo) dropAmmunition(game, position());
}

void Troop::alarm(Game& game, int) {
  // Leaves a marker about where he stands; wander() lets a lost soldier pick a new way only on a
  // ripe one.
  if (state != State::idle) game.create(o_boredomblock, x + game.random.real(-kMarkerScatter, kMarkerScatter), y);
  dontxrayfix = false;
  setAlarm(0, kMarkerFrames * game.fpsfactor());
}

void Troop::step(Game& game) {
  dress(game);
  // Dressing comes before this so that a pause also stops the animation. He stays put until the
  // first alarm clears `dontxrayfix`.
  if (game.paused() || dontxrayfix) return;
  // From 0, the first sight of the player takes the time below zero in the same step, which is
  // what the high jump in chase() asks for.
  if (noreaction) reactiontime = 0;
  stopAtWalls(game);
  fall(game);
  if (state != State::idle) roam(game);
  // Nothing after this may run for a soldier who has just been destroyed.
  if (perishes(game)) return game.destroy(*this);
  wake(game);
  dodgeAndListen(game);
  if (troopsound > 0) troopsound -= game.fpsfactor();
  wakeSurroundings(game);
}

void Troop::endStep(Game& game) {
  const Player* player = thePlayer(game);
  lookout_ = cellCentre();
  // An empty value counts as a clear view in seesPlayer().
  lastSeen_ = player ? std::optional(player->cellCentre()) : std::nullopt;
}

void Troop::draw(Game& game) {
  drawSelf(game.draw);
  drawHelmet(game.draw, position(), hp);
}

void Troop::takeHit(Game& game) {
  // Compares with exactly 0, so a further bullet in the same step takes `hp` below it and the kill
  // is not counted twice.
  if (--hp != 0) return;
  game.destroy(*this);
  game.tally(&Statistics::totalenemykills);
  game.audio.play(snd_troopdead);
}

void Troop::erase(Game& game) {
  // The editor's eraser removes him only on the page he belongs to, without counting a kill.
  if (game.editor.LEBuild != BuildPage::elements) return;
  game.audio.play(snd_shooter);
  game.destroy(*this);
}

void Troop::dress(Game& game) {
  const bool walking = state != State::idle && move != 0;
  sprite_index = !walking ? s_enemyidle : move < 0 ? s_enemywalkleft : s_enemywalkright;
  image_speed = game.paused() ? 0 : game.fpsfactor();
}

void Troop::stopAtWalls(Game& game) {
  // Looks ahead by a whole step, so he stops before he would enter the wall.
  if (move != 0 && blockAt(game, hsp * move, 0)) move = 0;
}

void Troop::fall(Game& game) {
  // A divisor rather than a flag: in water it halves both gravity here and the walking in roam().
  inwater = game.meets(*this, o_water) ? 2 : 1;
  vsp += grv / inwater;
  // Tests the place he is about to reach. If it is taken, the speed drops to 0 and he stays at
  // this height.
  if (footingAt(game, 0, vsp)) {
    vsp = 0;
    onground = true;
  }
  y += vsp * game.fpsfactor();
}

// The order matters: watch() may change the state that chase() depends on, avoidObstacles() may
// overrule the chase, and wander() acts only if he is still without a direction.
void Troop::roam(Game& game) {
  const Player* player = thePlayer(game);
  vsp = std::min(vsp, kFallSpeed * game.fpsfactor());
  if (player && !bored) watch(game);
  x += hsp * move * game.fpsfactor() / inwater;
  if (player && !bored && state == State::chasing) chase(game, *player);
  avoidObstacles(game);
  if (state == State::lost && move == 0) wander(game);
  tire(game);
}

void Troop::watch(Game& game) {
  const double tick = game.fpsfactor();
  // Within 100 and in view he chases; beyond 150 he is lost. In between, or hidden close by, he
  // keeps his state.
  if (seesPlayerNearby(game)) {
    state = State::chasing;
    if (reactiontime >= 0) reactiontime -= tick;
    speak(game);
  } else if (game.distance(*this, o_player) > kChaseRange) {
    state = State::lost;
    // Out of range the delay grows by 1.05 a frame up to 30 and by 1 after that; it has to be
    // worked off in sight before he makes high jumps.
    if (reactiontime <= kSlowestReaction) reactiontime += 0.05 * tick;
    reactiontime += tick;
    speak(game);
  }
}

void Troop::chase(Game& game, const Instance& player) {
  if (x != player.x) move = x < player.x ? 1 : -1;
  // Unless the player is well below, he hops when something stands 20 pixels to either side of
  // him.
  if (player.y < y + kStepProbe && footingAt(game, 0, 1))
    for (double side : {kStepProbe, -kStepProbe})
      if (footingAt(game, side, -1)) leap(game);
  // For a player more than 60 higher, he jumps from a hold under his feet if there is none a
  // body's height above.
  if (player.y < y - kHighAbove && reactiontime < 0 && climbingHoldAt(game, 0, 1) && !climbingHoldAt(game, 0, -kSize))
    leap(game);
}

void Troop::avoidObstacles(Game& game) {
  if (game.meets(*this, o_onewayleftblock, kSteeringProbe, 0)) move = -1;
  if (game.meets(*this, o_onewayrightblock, -kSteeringProbe, 0)) move = 1;
  const bool platformRight = game.meets(*this, o_movingplatforms, kSteeringProbe, 0);
  const bool platformLeft = game.meets(*this, o_movingplatforms, -kSteeringProbe, 0);
  // Turns away from a platform: one on the right gives 0 - 1 = -1, one on the left gives 1, and
  // one on both sides gives 0, so he stands still. Coming last, this outranks the one-way blocks.
  if (platformRight || platformLeft) move = platformLeft - platformRight;
}

void Troop::wander(Game& game) {
  if (!onRipeMarker(game, *this) || blockAt(game, 4, 0)) return;
  // The draw stands only if neither side test below replaces it. With both sides open he goes
  // right one time in three and otherwise left.
  move = game.random.whole(-1, 1);
  if (!blockAt(game, -kWanderProbe, 0)) {
    move = -1;
    if (game.random.oneIn(3)) hopOnWhim(game);
  }
  if (const Player* player = thePlayer(game); player && player->y < y)
    for (double side : {kStepProbe, -kStepProbe})
      if (blockAt(game, side, -1)) hopOnWhim(game);
  if (!blockAt(game, kWanderProbe, 0) && game.random.oneIn(3)) {
    hopOnWhim(game);
    move = 1;
  }
}

void Troop::tire(Game& game) {
  const double tick = game.fpsfactor();
  if (state == State::chasing) boredchasing += tick;
  // Both sides grow with the frame factor, so he tires after about 500 steps of chasing at any
  // rate. Separate chases add up.
  if (boredchasing > kPatienceFrames * tick) {
    state = State::lost;
    speak(game);
    bored = true;
  }
  if (!bored) return;
  const Player* player = thePlayer(game);
  const bool taunted = player && player->y == y && seesPlayer(game);
  // While bored he neither watches nor chases. A player in view at exactly his height wears the
  // boredom off five times as fast, in about 100 steps instead of 500.
  boredchasing -= taunted ? 5 * tick : tick;
  if (boredchasing >= 0) return;
  // Set before speak(), which picks an attack line or an idle line by the state.
  if (seesPlayer(game)) state = State::chasing;
  speak(game);
  bored = false;
}

bool Troop::perishes(Game& game) {
  return y > game.roomSize().y || game.exists(o_playerdeadLE) || game.meets(*this, o_deathblock);
}

void Troop::wake(Game& game) {
  // Idle soldiers skip roam(), so this is where they notice the player.
  if (state == State::idle && seesPlayerNearby(game)) state = State::chasing;
}

void Troop::dodgeAndListen(Game& game) {
  if (preparedforbullet > 0) preparedforbullet -= game.fpsfactor();
  // Each dodge adds to `preparedforbullet`, which runs down with time; at 50 or more he is too
  // busy to react.
  if (state == State::chasing || bored || !onground || preparedforbullet >= kDodgeLimit) return;
  if (game.meets(*this, o_playerbullet, kBulletProbe, 1) || game.meets(*this, o_playerbullet, -kBulletProbe, 1)) {
    leap(game);
    preparedforbullet += scaledDraw(game, game.random, 10, 50);
    state = State::chasing;
  }
  // Deafness covers the sound of a shot but not the dodge above.
  if (!deaf && game.distance(*this, o_lastshotplayer) < kHearingRange) {
    state = State::chasing;
    speak(game);
  }
}

void Troop::wakeSurroundings(Game& game) {
  if (game.settings.biglevelperfsettings > 0)
    game.activate(Rect{x - kActiveReach, y - kActiveReach + vsp, x + kActiveReach, y + kActiveReach});
}

void Troop::leap(Game& game) {
  jump(game, *this);
  // With no room for his body overhead he gets no upward speed and makes no sound.
  if (blockAt(game, 0, -kSize)) return;
  vsp = -kJumpSpeed;
  onground = false;
  const double away = game.distance(*this, o_player);
  game.audio.setPitch(snd_enemyjump, game.looks.real(0.6, 0.8));
  game.audio.setGain(snd_enemyjump, away > kJumpAudibleRange ? 0 : game.settings.soundvolume);
  if (away < kJumpAudibleRange && !game.audio.playing(snd_enemyjump)) game.audio.play(snd_enemyjump);
}

void Troop::hopOnWhim(Game& game) {
  // Asks for a block under him, so a moving platform does not do.
  if (blockAt(game, 0, 1) && !blockAt(game, 0, -kSize)) leap(game);
}

void Troop::speak(Game& game) {
  // The countdown set by the last line must be nearly over, so calling this every step does not
  // make him chatter.
  if (troopsound < 2) scr_troopvoiceline(game);
}

void Troop::scr_troopvoiceline(Game& game) {
  if (!game.settings.troopvoicelinesettings) return;
  // Set before the check for commanding lines, so a soldier who is kept silent waits his turn
  // again as well.
  troopsound = scaledDraw(game, game.looks, 200, 500);
  if (std::ranges::any_of(kCommandingLines, [&](Sound line) { return game.audio.playing(line); })) return;
  // At a volume of 1 and a distance of 150 the gain is 1 - 0.5 = 0.5; from 300 on he is silent.
  const double gain = std::max(0.0, game.settings.soundvolume - game.distance(*this, o_player) / kVoiceRange);
  for (Sound line : kIdleLines) game.audio.setGain(line, gain);
  for (Sound line : kAttackLines) game.audio.setGain(line, gain);
  game.audio.play(state == State::chasing ? game.looks.pick(kAttackLines) : game.looks.pick(kIdleLines));
}

bool Troop::footingAt(Game& game, double dx, double dy) const {
  return blockAt(game, dx, dy) || game.meets(*this, o_movingplatforms, dx, dy);
}

// Turrets count as something to climb from, though they are no footing for a landing.
bool Troop::climbingHoldAt(Game& game, double dx, double dy) const {
  return footingAt(game, dx, dy) || game.meets(*this, o_shooter, dx, dy) || game.meets(*this, o_shooterright, dx, dy);
}

// True as well when no player was recorded, so callers who need one nearby use seesPlayerNearby().
bool Troop::seesPlayer(Game& game) const { return !lastSeen_ || !game.onSegment(o_anyblock, lookout_, *lastSeen_); }

bool Troop::seesPlayerNearby(Game& game) const {
  return game.distance(*this, o_player) < kSightRange && seesPlayer(game);
}

void drawHelmet(Canvas& canvas, Vec2 position, int hp) {
  if (hp <= 1) return;
  // The helmet shrinks as hits land: 5 hits left draw it at 1.33, 3 at 1.2, and 1 draws none.
  const double scale = 1 + hp / 15.0;
  canvas.sprite(s_enemyhat, 0, position.x + Body::kSize / 2, position.y + Body::kSize / 2, {scale, scale});
}

// Shared with the soldiers shot down in flight, so both drop the same number of rounds.
void dropAmmunition(Game& game, Vec2 position) { game.create<Ammo>(o_ammo, position).containsammo = kDroppedRounds; }

void addTroops(Kinds& kinds) {
  kinds.add<Troop>(o_enemyplayer)
      .sprite(s_enemyidle)
      .depth(1)
      .in(o_hazard)
      .pureDraw()
      .collides(o_playerbullet, &Troop::takeHit)
      .collides(o_lava, &Troop::sinkInLava)
      .collides(o_deleteblock, &Troop::erase)
      .field("state", [](Troop& troop, Game&,
                         const FieldValue& value) { troop.state = Troop::State{static_cast<int>(value.number)}; })
      .field("move", &Troop::move)
      .field("hp", &Troop::hp)
      .field("vsp", &Troop::vsp)
      .field("deaf", &Troop::deaf)
      .field("noreaction", &Troop::noreaction)
      .field("hasammo", &Troop::hasammo);
  addTroopTraces(kinds);
}

}  // namespace zephlin
