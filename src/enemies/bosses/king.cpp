/*
 * Runs the last fight, from the player's way into the arena to the dying king who sends the game
 * to its ending. The king is a state machine: he waits, leaps in, patrols while jumping, and goes
 * away while the cannon is out, until recall brings him back. Each unpaused step first decides by
 * state and then moves him, so a change of state already affects the movement of that step. The
 * player's progress is kept in the game's checkpoint, which the camera reads on entry.
 */
#include "enemies/bosses/king.h"

#include <algorithm>

#include "core/music.h"
#include "core/run.h"
#include "enemies/bosses/fights.h"
#include "player/effects.h"
#include "player/player.h"

namespace zephlin {
namespace {

constexpr double kLeastHealth = 100;
constexpr double kDeathsPerMercyPoint = 15;
constexpr int kCheckpointRounds = 48;
constexpr int kHardCheckpointRounds = 24;

// The arena, from left to right.
constexpr Vec2 kEntrance{144, 720};
constexpr double kThreshold = 1500;
// One pixel past kThreshold, so a player who stands here sets off the fight at once.
constexpr Vec2 kCheckpoint{1501, 608};
constexpr Vec2 kCannonLoft{1504, -200};
constexpr double kArenaMiddle = 1536;
constexpr double kEntryEnd = 1800;
constexpr Vec2 kWings{2144, 640};

constexpr double kWalkSpeed = 5;
constexpr double kLeapSpeed = 20;
constexpr double kFallSpeed = 30;
constexpr double kHighest = -200;
constexpr int kShortestRest = 120;
constexpr int kLongestRest = 150;
constexpr double kCrouchFrames = 20;
constexpr double kCrouch = 0.8;
constexpr double kCrouchWeight = 0.2;

constexpr Vec2 kHealthBar{100, 70};
constexpr double kHealthBarHeight = 10;
constexpr double kEntranceJump = 13;

int jumpsBeforeCannon(Game& game) { return game.random.whole(7, 10); }

/// Flies off fading, and takes the game to its end.
class DyingKing : public Instance {
 public:
  void create(Game& game) override {
    const double tick = game.fpsfactor();
    tumble_ = {.gotheredead = game.looks.real(-5, 5) * tick, .fall = game.looks.real(-10, -5) * tick};
  }

  void step(Game& game) override {
    image_speed = game.paused() ? 0 : game.fpsfactor() / 3;
    // Advance reports whether the flight is still going. Once it ends, the checkpoint is cleared
    // before the game leaves for the last room.
    if (game.paused() || tumble_.advance(*this, game.fpsfactor(), kLift, kPull, kFade)) return;
    scr_resetcheckpointdata(game);
    game.gotoRoom(r_theend);
  }

 private:
  static constexpr double kLift = 5;
  static constexpr double kPull = 0.25;
  static constexpr double kFade = 0.01;

  Tumble tumble_;
};

/// Follows the player, but never back to the left. The view comes to rest on the arena.
class ArenaCamera : public Instance {
 public:
  void create(Game&) override { newx = x; }

  void step(Game& game) override {
    if (game.paused()) return;
    // A falling player is followed faster: the weight is 0.04 at rest, 0.06 at a fall speed of 15
    // and 0.02 at a rise of 15.
    if (const Player* player = thePlayer(game))
      follow(game, *player, kWeight + kWeightPerFallSpeed * player->vsp);
    else if (const Instance* body = game.first(o_playerdead))
      follow(game, *body, kWeight);
    // Undoes any easing to the left, since x never drops below the farthest point so far.
    x = newx = std::max(x, newx);
    aim(game);
  }

  void startAt(Game& game, double start) {
    x = start;
    aim(game);
  }

 private:
  static constexpr double kWeight = 0.04;
  static constexpr double kWeightPerFallSpeed = 0.02 / 15;

  void follow(const Game& game, const Instance& target, double weight) {
    ease(x, target.x, weight * game.fpsfactor());
    ease(y, target.y, weight * game.fpsfactor());
  }
  // The cap is on the view alone: x may run on past the middle of the arena.
  void aim(Game& game) const { game.centreView({std::min(x, kArenaMiddle), y}); }

  double newx = 0;  ///< The farthest it has come.
};

class Prisoner : public Instance {
 public:
  void create(Game& game) override { image_speed = game.fpsfactor(); }
};

void enterArena(Game& game) {
  constexpr double kCameraLead = 100;
  openFight(game, "The King", m_kingsmarch);
  // Without this the view would have to ease all the way from the camera's place in the room to a
  // player at the checkpoint.
  if (auto* camera = game.first<ArenaCamera>(o_smoothcameraboss5))
    camera->startAt(game, game.checkpoint.checkpointX + kCameraLead);
  Player* player = thePlayer(game);
  // Tells a first arrival from a return to the checkpoint. Just the arrival gets the jump, the
  // intro music and an empty gun.
  if (!player || player->position() != kEntrance) return;
  player->vsp = -kEntranceJump;
  playMusicOnce(game, m_kingintro);
  game.run.gunammo = 0;
}

}  // namespace

void King::create(Game& game) {
  // In story mode each 15 deaths take off a point: 300 deaths leave 150 - 20 = 130, and from 750
  // on it stays at 100. The hard mode ignores deaths.
  maxhp = hp =
      game.mode.hardmode ? kHardHealth : std::max(kLeastHealth, kStoryHealth - game.run.deaths / kDeathsPerMercyPoint);
  timerjump = kShortestRest;
  timercannon = jumpsBeforeCannon(game);
  become(State::waiting);
}

void King::step(Game& game) {
  if (game.paused()) return;
  if (hp <= 0) return die(game);
  if (const Player* player = thePlayer(game))
    act(game, *player);
  else
    turnAtWalls();
  // Frame 1 faces a move to the right, frame 0 anything else.
  image_index = hsp > 0;
  if (state != State::waiting) travel(game);
  // He crouches towards 0.8 of his height in the last 20 frames before a jump, then eases back to
  // full height.
  ease(squash_, timerjump < kCrouchFrames ? kCrouch : 1, kCrouchWeight * game.fpsfactor());
}

void King::draw(Game& game) { game.draw.sprite(s_theking, image_index, x, y, {.yscale = squash_}); }

void King::drawOverlay(Game& game) {
  if (state == State::waiting || hp <= 0) return;
  // The bar is one pixel wide per point of health. With a maximum of 150 it is green above 100,
  // yellow above 50 and red below that.
  game.draw.color = hp > maxhp * 2 / 3 ? c_lime : hp > maxhp / 3 ? c_yellow : c_red;
  game.draw.rectangle(Rect{0, 0, hp, kHealthBarHeight}.moved(kHealthBar));
  // The colour is shared drawing state, so it is put back for whoever draws next.
  game.draw.color = c_white;
}

void King::recall(Game& game) {
  become(State::entering);
  moveTo(kWings);
  vsp = -kLeapSpeed;
  // The speed is set here already, unlike in beginFight, so travel adds its own 5 pixels a frame
  // to those of enter.
  hsp = -kWalkSpeed;
  timerjump = kShortestRest;
  timercannon = jumpsBeforeCannon(game);
}

void King::die(Game& game) {
  game.destroy(*this);
  game.create(o_kingbossdead, position());
  game.audio.stop(m_kingsthrone);
  game.audio.play(snd_dead);
}

// Waiting ends when the player crosses the threshold, entering at x 1800 and patrolling with the
// last jump. Nothing here ends away: that takes a call to recall.
void King::act(Game& game, const Instance& player) {
  switch (state) {
    case State::waiting:
      if (player.x > kThreshold) beginFight(game);
      break;
    case State::entering: enter(game); break;
    case State::patrolling:
      turnAtWalls();
      countDownToJump(game);
      break;
    case State::away: game.ensure(o_bigcannonboss5, kCannonLoft.x, kCannonLoft.y); break;
  }
}

void King::beginFight(Game& game) {
  vsp = -kLeapSpeed;
  become(State::entering);
  // Stored as the fight starts, so that a retry begins in the arena with a gun and its rounds.
  game.checkpoint.checkpointX = kCheckpoint.x;
  game.checkpoint.checkpointY = kCheckpoint.y;
  game.checkpoint.checkpointAMMO = game.mode.hardmode ? kHardCheckpointRounds : kCheckpointRounds;
  game.checkpoint.checkpointGUN = true;
  game.audio.stop(m_kingintro);
  playMusic(game, m_kingsthrone);
}

void King::enter(Game& game) {
  x -= kWalkSpeed * game.fpsfactor();
  if (x >= kEntryEnd) return;
  // He dies in the next step, when step finds no health left.
  if (game.cheat.berserk) hp = 0;
  become(State::patrolling);
  hsp = -kWalkSpeed;
}

// The test of the direction keeps a king who is still beyond the limit from turning back again in
// the next step. A speed of 0 counts as moving right.
void King::turnAtWalls() {
  if (hsp < 0 && x < kLeftTurn)
    hsp = kWalkSpeed;
  else if (hsp >= 0 && x > kRightTurn)
    hsp = -kWalkSpeed;
}

void King::countDownToJump(Game& game) {
  timerjump -= game.fpsfactor();
  if (timerjump >= 0) return;
  vsp = -kJumpSpeed;
  timerjump = game.random.whole(kShortestRest, kLongestRest);
  // The count starts at 7 to 10. The last jump still gets its upward speed, but as he is no longer
  // patrolling he falls back through the floor.
  if (--timercannon == 0) become(State::away);
}

/// Only a patrolling king minds floors: he leaves by dropping through them.
void King::travel(Game& game) {
  vsp += gravity::normal * game.fpsfactor();
  if (state == State::patrolling && game.meets(*this, o_anyblock, 0, vsp)) {
    // Moves him pixel by pixel until he touches the block, at most the distance he would have gone
    // plus one: a speed of 6.4 allows 7 pixels. The speed of 0 that follows also makes takeHit
    // count him as standing.
    for (int left = std::abs(vsp) + 1; left > 0 && !game.meets(*this, o_anyblock, 0, sign(vsp)); --left) y += sign(vsp);
    vsp = 0;
  }
  vsp = std::min(vsp, game.scaledFrames(kFallSpeed));
  if (y > kHighest) moveTo(position() + Vec2{hsp, vsp} * game.fpsfactor());
}

void King::become(State next) {
  state = next;
  // A lower depth draws nearer to the front, so he passes before the arena while he enters or
  // leaves.
  depth = state == State::patrolling ? -1 : -99;
}

void addKingFight(GameContent& content) {
  Kinds& kinds = content.kinds;
  kinds.add<King>(o_kingboss).sprite(s_theking).in(o_hazard).pureDraw().collides(o_playerbullet, &King::takeHit);
  kinds.add<DyingKing>(o_kingbossdead).depth(-99);
  // Being in o_smoothcamera lets code that looks for that kind, such as the 3D viewpoint, find
  // this camera.
  kinds.add<ArenaCamera>(o_smoothcameraboss5).depth(-100).in(o_smoothcamera);
  kinds.add<Prisoner>(o_magentatrappedboss5).depth(5);
  addKingsCannon(kinds);
  content.rooms.onEnter(r_boss5, enterArena);
}

}  // namespace zephlin
