/*
 * Moves the scenery behind levels and screens: stars, light beams, a tower, painted distances, a
 * twinkling star and a bobbing portrait. Beams, their spawner and the tower share the group
 * `o_allbackgrounds`, so `scr_LEChangeScenery` can clear whatever is there in one call before
 * creating the next. These three also check the background setting when created and destroy
 * themselves if it is off, except in the editor.
 */
#include "elements/elements.h"

namespace zephlin {
namespace {

/// Turns the stars of its room.
class StarHeading : public Instance {
 public:
  double customdirection = 270;
};

/// One star of the field behind every screen. It flies against its direction.
class Star : public Instance {
 public:
  void create(Game& game) override {
    if (game.room() == r_credits) return game.destroy(*this);
    collidable = false;
    const double heading = chooseHeading(game);
    // A heading outside 0 to 360 leaves the star where it was created.
    if (heading >= 0 && heading <= 360) moveTo(startFor(game, heading));
    direction = heading;
    speed = -1;
    // With this setting each star gets its own distance: 3 means a third of the size, opacity and
    // top speed, and a `depth` of 75. Otherwise it stays at 1.
    if (game.settings.stars == 2) zdepth_ = game.looks.real(1, 5);
    setScale(image_alpha = 1 / zdepth_);
    depth = kLayerDepth * zdepth_;
    image_angle = game.looks.real(0, 360);
  }

  void step(Game& game) override {
    // A pause drops the speed to 0, so the star has to gather pace again afterwards.
    if (game.paused())
      speed = 0;
    else
      speedUp(game);
    if (distance_ > kRange && game.distance(*this, o_player) >= kCompany) game.destroy(*this);
  }

 private:
  static constexpr double kLayerDepth = 25;
  static constexpr double kTopSpeed = 9;
  static constexpr double kSpin = 2;
  static constexpr double kRange = 1033;
  /// This close to the player it outlives its range.
  static constexpr double kCompany = 512;

  static double chooseHeading(Game& game) {
    if (game.inEditor()) return game.editor.LEStarRotation;
    const StarHeading* marker = game.first<StarHeading>(o_customstarbackground);
    return marker ? marker->customdirection : 0;
  }

  /// On the edge that the heading points at; a slanted one tosses for one of two.
  static Vec2 startFor(Game& game, double heading) {
    // Heading 0 starts on the right edge, 90 at the top and 270 at the bottom; 45 tosses between
    // top and right. `fmod` makes 360 count as level, like 0.
    const bool level = std::fmod(heading, 180) == 0, upright = !level && std::fmod(heading, 90) == 0;
    const bool fromSide = level || (!upright && game.looks.oneIn(2));
    const Instance* camera = game.first(o_smoothcamera);
    const Vec2 corner = camera ? camera->position() : Vec2{};
    const Vec2 size = camera ? Vec2{kScreenWidth, kScreenHeight} : game.roomSize();
    const double along = game.looks.real(0, 1) - (camera ? 0.5 : 0);
    if (!fromSide) return corner + Vec2{size.x * along, heading > 180 ? size.y : 0};
    const double right = heading > 270 && !level ? kScreenWidth : size.x;
    return corner + Vec2{heading > 90 && heading < 270 ? 0 : right, size.y * along};
  }

  void speedUp(Game& game) {
    speed -= game.looks.real(0.2, 0.6) * game.fpsfactor();
    image_angle += kSpin;
    const double top = kTopSpeed * game.fpsfactor() / zdepth_;
    if (speed >= -top) return;
    speed = -top;
    // Only steps at top speed add to the distance. At `zdepth_` 1 and an `fpsfactor` of 1 that is
    // 9 a step, so the range of 1033 is passed on the 115th.
    distance_ += top;
  }

  double zdepth_ = 1;
  double distance_ = 0;
};

/// The editor always shows its scenery; elsewhere a setting decides.
class Backdrop : public Instance {
 public:
  void create(Game& game) override {
    if (!game.inEditor() && !game.settings.backround) game.destroy(*this);
  }
};

class LightBeamSpawner : public Backdrop {
 public:
  void step(Game& game) override {
    timer -= game.fpsfactor();
    if (timer >= 0) return;
    game.create(o_lightbeambackgroundhorizontal, position());
    timer = originaltimer;
  }

  // Must stay declared before `timer`, whose initial value reads it.
  double originaltimer = 50;
  double timer = originaltimer;
};

/// A band of the player's colour across the room.
class LightBeam : public Backdrop {
 public:
  void create(Game& game) override {
    image_alpha = game.looks.real(0.1, 0.2);
    image_xscale = game.roomSize().x / kCell;
    // Ties thickness to brightness: an alpha of 0.2 gives a scale of 1.6, which is 192 high, so
    // `y` reaches at most 832 below the view's corner. It must be set before `y`, which reads it.
    image_yscale = 8 * image_alpha;
    x = 0;
    y = game.looks.whole(0, static_cast<int>(game.viewCorner().y + kLowest - kHeight * image_yscale));
    if (game.run.color != ColorCode::none) image_blend = kTints[static_cast<std::size_t>(game.run.color)];
    Backdrop::create(game);
  }

  void step(Game& game) override {
    image_alpha -= kFade * game.fpsfactor();
    if (image_alpha < 0) game.destroy(*this);
  }

 private:
  static constexpr std::array kTints{c_red, c_yellow, c_green, c_aqua, c_white};
  static constexpr double kLowest = 1024;
  static constexpr double kHeight = 120;
  static constexpr double kFade = 0.003;
};

/// Drifts across the room and back, turning as it goes.
class Tower : public Backdrop {
 public:
  Tower() { image_blend = grey(80); }

  void step(Game& game) override {
    y = game.viewCorner().y;
    // `image_speed` doubles as the direction of travel, so the tower also animates backwards on
    // its way back.
    if (x > game.roomSize().x + kOvershoot) image_speed = -1;
    if (x < -kOvershoot) image_speed = 1;
    x += sign(image_speed) * kPixelsPerSecond / game.settings.maxfps;
  }

  void draw(Game& game) override {
    const double storey = game.assets()[sprite_index].height;
    // The sprite's height must be above 0, or this loop would never end.
    for (double top = 0; top < kScreenHeight; top += storey)
      game.draw.sprite(sprite_index, image_index, x, y + top, style());
  }

 private:
  static constexpr double kOvershoot = 1000;
  static constexpr double kPixelsPerSecond = 144;
};

/// A world's painted distance. It is far enough away to stay put while the view scrolls.
class Painting : public Instance {
 public:
  void create(Game& game) override {
    image_alpha = 0.5;
    // Unlike a `Backdrop`, it obeys the setting in the editor too.
    if (!game.settings.backround) game.destroy(*this);
  }

  void draw(Game& game) override {
    // Its position is an offset from the view's corner, not a place in the room.
    game.draw.sprite(sprite_index, image_index, game.viewCorner().x + x, game.viewCorner().y + y, style());
  }
};

/// Twinkles once, somewhere in the sky.
class FlickeringStar : public Instance {
 public:
  void create(Game& game) override {
    setScale(5);
    moveTo({game.looks.real(kMargin, game.roomSize().x - kMargin), game.looks.real(0, kHorizon)});
  }
  void animationEnd(Game& game) override { game.destroy(*this); }

 private:
  static constexpr double kMargin = 200;
  static constexpr double kHorizon = 525;
};

/// The hero's portrait, bobbing to a beat.
class Mascot : public Instance {
 public:
  void step(Game& game) override {
    image_yscale += (stretching_ ? kStretch : -kSquash) * game.fpsfactor();
    // Two thresholds keep the direction from flipping at each step: it squashes until below 0.9,
    // about 20 steps at an `fpsfactor` of 1, then stretches three times as fast until above 1.
    stretching_ = stretching_ ? image_yscale <= 1 : image_yscale < kFlattest;
  }

 private:
  static constexpr double kSquash = 0.005;
  static constexpr double kStretch = 0.015;
  static constexpr double kFlattest = 0.9;

  bool stretching_ = false;
};

}  // namespace

void scr_LEChangeScenery(Game& game) {
  constexpr double kTowerStart = -230;
  // A beam is released once the timer is below 0, so 1 gives the first after two steps at an
  // `fpsfactor` of 1, where the default 50 would take 51.
  constexpr double kFirstBeamAtOnce = 1;
  const Scenery scenery = game.editor.LEBackground;
  // For any other scenery the present objects stay; `none` goes on, clears the group and creates
  // nothing.
  if (scenery != Scenery::none && scenery != Scenery::lightBeams && scenery != Scenery::tower) return;
  game.destroy(o_allbackgrounds);
  if (scenery == Scenery::lightBeams) game.create<LightBeamSpawner>(o_lightbeamspawner).timer = kFirstBeamAtOnce;
  if (scenery == Scenery::tower) game.create(o_towerbackground, kTowerStart, 0);
}

void addDecor(Kinds& kinds) {
  kinds.add<StarHeading>(o_customstarbackground).field("customdirection", &StarHeading::customdirection);
  kinds.add<Star>(o_star).persistent();
  kinds.add<LightBeamSpawner>(o_lightbeamspawner)
      .in(o_allbackgrounds)
      .field("timer", &LightBeamSpawner::timer)
      .field("originaltimer", &LightBeamSpawner::originaltimer);
  kinds.add<LightBeam>(o_lightbeambackgroundhorizontal).in(o_allbackgrounds).depth(8999);
  kinds.add<Tower>(o_towerbackground).in(o_allbackgrounds).depth(62).pureDraw();
  kinds.add<Painting>(o_backround1).depth(100).pureDraw();
  kinds.add<FlickeringStar>(o_flickeringstar).depth(-100);
  kinds.add<Mascot>(o_hqcubbie).depth(10);
}

}  // namespace zephlin
