#include "modes/endless/banners.h"

#include "core/game.h"

namespace zephlin {
namespace {

ZEPHLIN_NAME(Sprite, s_difficultyupER);
ZEPHLIN_NAME(Sprite, s_difficultydownER);
ZEPHLIN_NAME(Sprite, s_difficultyhud);

/// Tells that the Endless Run's difficulty went up or down. It is made in the room being left and shows in the next:
/// it rises from below the view to the middle, and fades once it has been read.
class DifficultyBanner : public Instance {
 public:
  explicit DifficultyBanner(Sound sound) : sound_(sound) {}

  void create(Game& game) override {
    game.audio.setGain(sound_, 2 * game.settings.soundvolume);
    game.audio.play(sound_);
    depth = kOnTop;
    y = game.viewCorner().y - kEntry;
    setAlarm(0, 1);
  }

  void alarm(Game& game, int) override { y = game.viewCorner().y + kEntry; }

  void step(Game& game) override {
    if (game.exists(o_pausescreen) || game.room() == r_hardmodedeathroom) return game.destroy(*this);
    const Instance* camera = game.first<Instance>(o_smoothcamera);
    x = camera ? camera->x : game.roomSize().x / 2;
    ease(y, camera ? camera->y : game.roomSize().y / 2, kEaseWeight * game.fpsfactor());
    timer += game.fpsfactor() * (game.meets(*this, o_player) ? 2 : 1);
    if (timer > kReadingFrames) image_alpha -= kFade * game.fpsfactor();
    if (image_alpha < 0) game.destroy(*this);
  }

  void draw(Game&) override {}
  void drawEnd(Game& game) override {
    game.draw.sprite(sprite_index, 0, game.viewCorner().x + kScreenWidth / 2, y, {.alpha = image_alpha});
  }

  double timer = 0;

 private:
  static constexpr double kOnTop = -100000;
  static constexpr double kEntry = 800;
  static constexpr double kEaseWeight = 0.1;
  static constexpr double kReadingFrames = 70;
  static constexpr double kFade = 0.02;

  Sound sound_;
};

/// The banner of an easier run is gone by the time the menu shows.
class EasierBanner : public DifficultyBanner {
 public:
  EasierBanner() : DifficultyBanner(snd_difficultydownER) {}
  void roomStart(Game& game) override {
    if (game.room() == r_endlessrunmenu) game.destroy(*this);
  }
};

/// The Endless Run's difficulty, in the lower right corner.
class DifficultyCounter : public Instance {
 public:
  void draw(Game&) override {}
  void drawOverlayEnd(Game& game) override {
    if (game.run.pause || game.endlessrun.difficultyER < 1) return;
    game.draw.sprite(s_difficultyhud, game.endlessrun.difficultyER - 1, kCorner.x, kCorner.y);
  }

 private:
  static constexpr Vec2 kCorner{kScreenWidth - 16, kScreenHeight - 16};
};

}  // namespace

void addDifficultyPictures(Kinds& kinds) {
  kinds.add<DifficultyBanner>(o_difficultyupER, snd_difficultyupER).sprite(s_difficultyupER).persistent();
  kinds.add<EasierBanner>(o_difficultydownER).sprite(s_difficultydownER).persistent();
  kinds.add<DifficultyCounter>(o_difficultycounter).sprite(s_difficultyhud).persistent();
}

}  // namespace zephlin
