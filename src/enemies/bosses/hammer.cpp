// The second boss: each press of a button makes it strike a red block, which hurts it and makes the arena worse.

#include <array>

#include "core/music.h"
#include "enemies/bosses/fights.h"

namespace zephlin {
namespace {

constexpr int kWorld = 2;
constexpr int kBlockSkin = 6;
// From this many deaths on, the spared additions are left out.
constexpr int kMercyDeaths = 100;

constexpr Vec2 kDoor{832, 576};
constexpr Vec2 kUpperButton{160, 288};
constexpr Vec2 kLowerButton{832, 608};

/// What the strike that leaves the hammer at `health` adds to the arena.
struct Addition {
  int health;
  Kind kind;
  Vec2 position;
  bool spared = false;  ///< Left out for a player who has died often.
};

// Rows are matched by health, not by position. Full health and 0 have no rows, since the first
// comes before any strike and the second ends the fight.
constexpr Addition kAdditions[]{
    {5, o_spike, {384, 608}},        {5, o_spike, {480, 608}},       {5, o_spike, {608, 448}, true},
    {4, o_spike, {864, 608}},        {4, o_spike, {736, 608}, true}, {4, o_spike, {768, 448}, true},
    {3, o_shooterright, {118, 544}}, {3, o_spike, {576, 608}},       {3, o_spike, {352, 448}},
    {3, o_spike, {672, 288}, true},  {2, o_shooter, {842, 384}},     {2, o_spike, {512, 448}, true},
    {2, o_spike, {288, 608}, true},  {1, o_spike, {86, 512}},        {1, o_spike, {416, 448}, true},
    {1, o_spike, {288, 288}, true},
};

/// How fast the hammer breathes, by its health.
struct Breath {
  double shrink;
  double grow;
};

constexpr Numbered<Breath, kHammerHealth> kBreaths{
    {{{0.001, 0.003}, {0.0007, 0.0021}, {0.0005, 0.002}, {0.0004, 0.0012}, {0.0002, 0.0006}, {0.0001, 0.0003}}}};

/// Takes no notice of a pause.
class Hammer : public Instance {
 public:
  Hammer() { setScale(kScale); }

  void create(Game& game) override {
    // Sets the beaten flag, so the checks below also silence the music and remove the hammer.
    // Unlike a victory in the fight, this path does not call recordVictory.
    if (game.cheat.berserk) shatter(game);
    // The button flag and the health live in the game, not in the hammer, so a new attempt has to
    // reset them.
    game.bosses.boss2button = false;
    game.bosses.boss2health = kHammerHealth;
    if (!game.audio.playing(m_hammertime)) {
      playMusic(game, m_hammertime);
      if (game.run.boss[kWorld]) game.audio.stopAll();
    }
    if (game.run.boss[kWorld]) game.destroy(*this);
  }

  void step(Game& game) override {
    // The values of Swing are the direction: forward adds 7.5 degrees a frame, back takes them off
    // and rest leaves the angle alone.
    image_angle += static_cast<int>(rotate) * kSwingSpeed * game.fpsfactor();
    if (rotate != Swing::rest && game.meets(*this, o_redblock)) strike(game);
    // The backswing ends on passing 0, and the angle is set to exactly 0 so that the overshoot
    // does not carry into the next swing.
    if (image_angle < 0) {
      rotate = Swing::rest;
      image_angle = 0;
    }
    // Comes after the rest check, so a press wins over it. The hammer starts to turn in the next
    // step.
    if (game.bosses.boss2button) rotate = Swing::forward;
    if (game.bosses.boss2health > 0) breathe(game);
  }

  /// One step after a strike.
  void alarm(Game& game, int) override {
    if (game.bosses.boss2health == kHammerHealth) return;  // The player has died since.
    // The strike has already lowered the health, so 5 here means the first strike. At 0 the arena
    // is cleared instead of worsened.
    if (game.bosses.boss2health > 0) return worsenArena(game);
    shatter(game);
    // Set before recordVictory, which saves the skins.
    game.cosmetics.skin[kBlockSkin] = true;
    recordVictory(game, kWorld);
  }

 private:
  enum class Swing { back = -1, rest, forward };

  static constexpr double kScale = 0.25;
  static constexpr double kShortest = 0.22;
  static constexpr double kSwingSpeed = 7.5;
  static constexpr Vec2 kBlastOffset{0, -60};

  void strike(Game& game) {
    rotate = Swing::back;
    // Must be cleared here, or step would turn the swing forward again right after the strike.
    game.bosses.boss2button = false;
    --game.bosses.boss2health;
    setAlarm(0, 1);
    game.audio.play(snd_bang);
  }

  // The height swings between 0.25 and just under 0.22 while the width stays. A shrink of 0.001 at
  // a tick of 1 takes about 30 frames to get down. The call that passes the lower limit already
  // starts to grow.
  void breathe(const Game& game) {
    const Breath& breath = kBreaths[game.bosses.boss2health];
    if (!change2) image_yscale -= breath.shrink * game.fpsfactor();
    if (image_yscale < kShortest) change2 = true;
    if (change2) image_yscale += breath.grow * game.fpsfactor();
    if (image_yscale > kScale) change2 = false;
  }

  // At health 5 this adds the spikes at (384, 608) and (480, 608), and the one at (608, 448) for a
  // player with fewer than 100 deaths. Health 5, 3 and 1 put the next button at the upper place, 4
  // and 2 at the lower. The picture goes to frame 6 - 5 = 1.
  void worsenArena(Game& game) {
    const int health = game.bosses.boss2health;
    for (const Addition& addition : kAdditions)
      if (addition.health == health && !(addition.spared && game.run.deaths >= kMercyDeaths))
        game.create(addition.kind, addition.position);
    game.create(o_buttonadvantage2, health % 2 == 1 ? kUpperButton : kLowerButton);
    image_index = kHammerHealth - health;
  }

  // Reached from the last strike and, under berserk, straight from create.
  void shatter(Game& game) {
    game.run.boss[kWorld] = true;
    game.audio.play(snd_explosionboss);
    game.audio.stop(m_hammertime);
    // A rare spike is a kind of its own, and must not outlast the others.
    for (Kind kind : {o_spike, o_goldenspike, o_weirdspike, o_shooterright, o_shooter}) game.destroy(kind);
    game.destroy(*this);
    game.create(o_explosion, position() + kBlastOffset);
    game.create(o_door, kDoor);
  }

  Swing rotate = Swing::rest;
  bool change2 = false;  ///< Breathing in.
};

// Serves for one strike: it vanishes soon after the press, and worsenArena creates the next one.
class SwingButton : public Instance {
 public:
  void alarm(Game& game, int) override { game.destroy(*this); }

  void press(Game& game) {
    // The player may stay on the button, so the down frame makes the press count once.
    if (image_index == kButtonDown) return;
    game.audio.play(snd_pickup);
    game.bosses.boss2button = true;
    image_index = kButtonDown;
    setAlarm(0, kLingerFrames);
  }

 private:
  static constexpr double kLingerFrames = 20;
};

}  // namespace

void addHammerFight(GameContent& content) {
  content.kinds.add<Hammer>(o_hammer).depth(5);
  content.kinds.add<SwingButton>(o_buttonadvantage2).depth(2).collides(o_player, &SwingButton::press);
  content.rooms.addFact("boss2", [](const Game& game) -> double { return game.run.boss[kWorld]; });
  content.rooms.onEnter(r_boss2, [](Game& game) { openFight(game, "Hammer Boss"); });
}

}  // namespace zephlin
