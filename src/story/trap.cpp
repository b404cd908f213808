#include "elements/color_blocks.h"
#include "story/story.h"

namespace zephlin {
namespace {

constexpr double kFuseFrames = 276;
constexpr double kCollapseFrames = 40;

constexpr double kWallX = 512;
constexpr double kWallRows[] = {320, 352, 384, 416};
constexpr Vec2 kTroopDrop{340, -416};
constexpr Vec2 kBlasts[] = {{165, 355}, {285, 385}, {420, 370}};

// The slide is per frame at every rate.
constexpr double kWallSpeed = 10;
constexpr double kRetreatX = 704;
constexpr double kRetreatSpeed = 5;

/// Walls the player in, and a little later blows the level away from under him. A pause does not hold it up.
class Trigger : public Instance {
 public:
  Trigger() { visible = false; }

  void step(Game& game) override {
    if (!game.run.level100trap && game.meets(*this, o_player)) spring(game);
  }

  void alarm(Game& game, int number) override {
    if (number == fuse) explode(game);
    if (number == aftermath) collapse(game);
  }

 private:
  enum Alarm { fuse, aftermath };

  void spring(Game& game) {
    game.run.level100trap = true;
    game.audio.stop(m_thecastle);
    game.audio.play(snd_spaceship);
    game.audio.play(snd_youfellformytrap);
    for (double row : kWallRows) game.create(o_invisibleblock, kWallX, row);
    game.create(o_enemyplayer, kTroopDrop);
    setAlarm(fuse, game.scaledFrames(kFuseFrames));
  }

  void explode(Game& game) {
    for (Vec2 blast : kBlasts) game.create(o_explosion, blast);
    game.audio.play(snd_explosionboss);
    setAlarm(aftermath, game.scaledFrames(kCollapseFrames));
  }

  static void collapse(Game& game) {
    game.destroy(o_redblock);
    game.destroy(o_coinconverter);
  }
};

/// Looks like a red block and slides once the trap has sprung. Nothing collides with it.
class SlidingBlock : public FakeBlock {
 public:
  SlidingBlock() : FakeBlock(ColorCode::red) {}

  void step(Game& game) override {
    if (!game.run.level100trap) return;
    x = fake ? std::min(x + kWallSpeed, kWallX) : std::max(x - kRetreatSpeed, kRetreatX);
  }

  bool fake = false;  ///< One of those that close up on the invisible wall.
};

}  // namespace

void addTrap(GameContent& content) {
  content.kinds.add<Trigger>(o_invisibletrap).sprite(Sprite("s_block"));
  content.kinds.add<SlidingBlock>(o_redblockfake2).pureDraw().field("fake", &SlidingBlock::fake);
}

}  // namespace zephlin
