/*
 * Chooses the player's pose and draws his skin. A Wearer carries the body, skin, colour and keys,
 * while Look keeps what has to last between frames, such as eye offsets, tint and countdowns.
 * begin sets the sprite and the first heartbeat, animate moves the state on and writes the tint to
 * the body, and draw picks a routine by skin. draw is not a pure reader: the spiral, heart and
 * bomber skins advance in it, so a second call in a frame would speed them up.
 */
#include "player/look.h"

#include <algorithm>

#include "player/colors.h"

namespace zephlin {
namespace {

ZEPHLIN_NAME(Sprite, s_playerface);

constexpr double kLeastAirSpeed = 0.1;

constexpr double kTintWeight = 0.1;
constexpr double kRainbowStep = 15;
constexpr double kEyeWeight = 0.2;
constexpr Vec2 kEyeReach{4, 4};
constexpr Vec2 kAnimatedEyeReach{6, 7};
constexpr double kGooglyWeight = 0.25;
constexpr double kSquashWeight = 0.1;
constexpr double kBlinkSpeed = 0.33;
constexpr double kLastBlinkFrame = 9;
constexpr double kLampSpeed = 0.1;
constexpr double kLastLampFrame = 4;

constexpr double kHeartRestWithoutDoor = 120;
/// Pixels from the door for each frame between two beats.
constexpr double kHeartPace = 1.5;
constexpr double kHeartSwell = 1.3;
constexpr double kHeartWeight = 0.1;

// Indexed by the pose from poseOf. A new pose needs an entry here, or rollEyes reads past the end.
constexpr double kGooglyAngleByPose[] = {0, 270, 90, 180, 225, 135, 0, 315, 45};

/// Nothing while he hangs at the top of a jump, or drifts through the air with no key held: the last pose stays.
std::optional<int> poseOf(const Wearer& wearer) {
  const Body& body = wearer.body;
  // Exactly 0 counts as standing, so the hang at the top is a speed above 0 and up to 0.1, either
  // way.
  if (body.vsp != 0 && std::abs(body.vsp) <= kLeastAirSpeed) return std::nullopt;
  const int straight = body.vsp == 0 ? Pose::idle : body.vsp > 0 ? Pose::falling : Pose::rising;
  // A pose is a sum of a vertical and a sideways part: a vsp of 3 with only the left key held
  // gives falling plus left. Both keys together cancel out and end in the straight pose below.
  if (wearer.left != wearer.right) return straight + (wearer.right ? Pose::right : Pose::left);
  if (wearer.left || body.vsp == 0 || body.hsp == 0) return straight;
  return std::nullopt;
}

/// Of an outfit: 0 standing, 1 moving left, 2 moving right.
int outfitFrame(const Wearer& wearer) {
  // Goes by the actual speed and not the keys, so a body that is pushed or slides also shows its
  // outfit moving.
  return wearer.zerogrv || wearer.body.hsp == 0 ? 0 : wearer.body.hsp < 0 ? 1 : 2;
}

Color tintOf(const Wearer& wearer) { return withSheen(wearer.body.image_blend); }

void drawAt(Canvas& canvas, Sprite sprite, double frame, Vec2 at, const SpriteStyle& style = {}) {
  canvas.sprite(sprite, frame, at.x, at.y, style);
}

/// At the body's centre, turned with it.
void drawOver(Canvas& canvas, const Wearer& wearer, Sprite sprite, double frame) {
  drawAt(canvas, sprite, frame, wearer.centre(), {.angle = wearer.body.image_angle});
}

/// The base of the eyed skins stands on its bottom edge, so that it squashes downward.
Vec2 feetOf(const Wearer& wearer) { return wearer.corner() + Vec2{0, 31}; }

void drawClock(Game& game, const Wearer& wearer) {
  // Sixty ticks make a full turn, clockwise being negative: at minute 15 the hand stands at -90.
  constexpr double kDegreesPerTick = -6;
  const Color tint = wearer.body.image_blend;
  game.draw.circle(wearer.corner() + Vec2{15, 15}, 15.5, tint, tint / 2);
  drawAt(game.draw, s_clockborder, 0, wearer.corner(), {.blend = tintOf(wearer)});
  drawAt(game.draw, s_clockminute, 0, wearer.centre(), {.angle = kDegreesPerTick * game.machine.now.minute});
  drawAt(game.draw, s_clocksecond, 0, wearer.centre(), {.angle = kDegreesPerTick * game.machine.now.second});
}

int divingMaskFrame(const Wearer& wearer) {
  if (wearer.zerogrv || wearer.body.vsp < -kLeastAirSpeed) return 1;
  return wearer.body.vsp > kLeastAirSpeed ? 2 : 0;
}

}  // namespace

void scr_changecolorplayervx(Game& game, const Wearer& wearer) {
  wearer.body.sprite_index = bodySprite(game.assets(), wearer.skin, wearer.color);
  // In zero gravity the body is turned, and its middle has to be the pivot. Call this again when
  // the skin, the colour or zerogrv changes, as all three are read here.
  wearer.body.origin = wearer.zerogrv ? std::optional(Body::kHalf) : std::nullopt;
}

// Zero gravity holds one pose whatever the keys say. The goblin has a frame for each side and
// keeps the last one when no key is held; with both held, left wins. For other skins an empty pose
// leaves the frame alone.
void choosePose(const Wearer& wearer) {
  double& frame = wearer.body.image_index;
  if (wearer.zerogrv)
    frame = Pose::rising;
  else if (wearer.skin == skin::goblin)
    frame = wearer.left ? 1 : wearer.right ? 0 : frame;
  else if (const auto pose = poseOf(wearer))
    frame = *pose;
}

void Look::begin(Game& game, const Wearer& wearer) {
  scr_changecolorplayervx(game, wearer);
  heartbump = game.exists(o_door) ? game.distance(wearer.body, o_door) : kHeartRestWithoutDoor;
}

void Look::animate(Game& game, const Wearer& wearer) {
  const double frames = game.fpsfactor();
  // A skin without a tint keeps the image_blend it has. For the others this has to come before
  // draw, which takes its colour from there.
  if (const Skin::Tint tint = skinOf(wearer.skin).tint; tint != Skin::Tint::none) {
    tint == Skin::Tint::eased ? scr_playerrbg(wearer.color, frames) : scr_playerrbgnormal(wearer.color);
    wearer.body.image_blend = tint_.color();
  }
  switch (wearer.skin) {
    case skin::animated:
      scr_animatedeyes(wearer, kAnimatedEyeReach, frames);
      squash(wearer, frames);
      blink(game);
      break;
    // The keys count as 1 or 0, so left turns the ball one way, right the other, and both together
    // hold it still. A realwalk of 3 gives 3 degrees a frame.
    case skin::ball: rotation += (wearer.left - wearer.right) * wearer.realwalk * frames; break;
    // Googly eyes roll and also shift, so this case goes on into the shared one.
    case skin::googly: rollEyes(wearer, frames); [[fallthrough]];
    case skin::spiral:
    case skin::heart:
    case skin::scifi: scr_animatedeyes(wearer, kEyeReach, frames);
  }
}

void Look::scr_playerrbg(ColorCode color, double frames) {
  // White has no target colour to ease to: it runs through the rainbow instead.
  if (color == ColorCode::white) return tint_.advance(kRainbowStep * frames);
  const Color target = familyOf(color).tint;
  ease(tint_.red, redOf(target), kTintWeight * frames);
  ease(tint_.green, greenOf(target), kTintWeight * frames);
  ease(tint_.blue, blueOf(target), kTintWeight * frames);
}

void Look::scr_playerrbgnormal(ColorCode color) {
  const Color target = familyOf(color).tint;
  tint_.red = redOf(target);
  tint_.green = greenOf(target);
  tint_.blue = blueOf(target);
}

void Look::scr_animatedeyes(const Wearer& wearer, Vec2 reach, double frames) {
  // The goal is off centre while he moves and 0 when he stands: a facing of -1 with a reach of 4
  // gives -4. The vertical goal depends on the sign of vsp, so the slightest fall counts in full.
  ease(eyesX, wearer.body.hsp == 0 ? 0 : wearer.facing * reach.x, kEyeWeight * frames);
  ease(eyesY, sign(wearer.body.vsp) * reach.y, kEyeWeight * frames);
}

/// They point the way he goes, and stay there when he stops.
void Look::rollEyes(const Wearer& wearer, double frames) {
  const auto pose = poseOf(wearer);
  // Standing without a key leaves the old angle. An idle pose with left held means that both keys
  // are down, and that does turn the eyes to the idle angle.
  if (pose && (*pose != Pose::idle || wearer.left)) googlyeyesrot = kGooglyAngleByPose[*pose];
  ease(googlyeyesrotreal, googlyeyesrot, kGooglyWeight * frames);
}

void Look::squash(const Wearer& wearer, double frames) {
  if (wearer.body.hsp == 0) {
    ease(basesize, 1, kSquashWeight * frames);
    changesizeanimated = false;
    return;
  }
  // While he walks the height swings between 0.93 and 1. The goals lie a little beyond these
  // limits because easing only draws near its goal, and the turn would otherwise not come.
  ease(basesize, changesizeanimated ? 1.01 : 0.92, kSquashWeight * frames);
  if (basesize < 0.93 || basesize > 1) changesizeanimated = basesize < 1;
}

void Look::blink(Game& game) {
  // The order of the two tests matters: the blink frame does not move until the countdown is below
  // zero. The blink then takes about 28 steps at 0.33 each, and a new wait of 250 to 450 calls
  // begins.
  if (--randomblinking >= 0 || (blinkinganimatioon += kBlinkSpeed * game.fpsfactor()) <= kLastBlinkFrame) return;
  blinkinganimatioon = 0;
  randomblinking = game.looks.whole(250, 450);
}

// Eases towards a fresh random angle on each call, which makes the eyes shake. draw adds the
// result to the rolled angle, so that one is left as it was.
void Look::jiggle(Game& game) {
  for (double* angle : {&randomeeyerotationR, &randomeeyerotationL})
    ease(*angle, game.looks.real(-360, 360), kEyeWeight * game.fpsfactor());
}

/// The nearer the door, the faster it beats.
void Look::beatHeart(Game& game, const Body& body) {
  const double toDoor = game.distance(body, o_door);
  heartbump -= game.fpsfactor();
  // Shortens a wait that has become too long for the distance. At 150 pixels it becomes 100
  // frames, and since that is less than 150 it then runs down undisturbed unless he comes much
  // closer.
  if (toDoor < heartbump) heartbump = toDoor / kHeartPace;
  if (heartbump < 0) {
    hearteyeincrease = kHeartSwell;
    heartbump = game.exists(o_door) ? toDoor / kHeartPace : kHeartRestWithoutDoor;
  }
  ease(hearteyeincrease, 1, kHeartWeight * game.fpsfactor());
}

void Look::draw(Game& game, const Wearer& wearer) {
  Canvas& canvas = game.draw;
  const Body& body = wearer.body;
  const Color tint = tintOf(wearer);
  switch (wearer.skin) {
    case skin::invisible: return;
    case skin::animated: return drawAnimated(canvas, wearer);
    case skin::bomber: return drawBomber(game, wearer);
    case skin::clock: return drawClock(game, wearer);
    case skin::scifi: return drawVisor(canvas, wearer);
    case skin::ball:
      return drawAt(canvas, body.sprite_index, body.image_index, wearer.centre(), {.angle = rotation, .blend = tint});
    case skin::googly:
      return drawEyed(canvas, wearer, s_googlyeye, {},
                      {googlyeyesrotreal + randomeeyerotationR, googlyeyesrotreal + randomeeyerotationL});
    case skin::spiral:
      spiraleyerot = wrapDegrees(spiraleyerot + wearer.walksp * game.fpsfactor());
      return drawEyed(canvas, wearer, s_spiraleye, {.blend = tint}, {spiraleyerot, spiraleyerot + 180});
    case skin::heart:
      // Comes before the drawing, so a beat shows at its full swell of 1.3 in the same frame.
      beatHeart(game, body);
      return drawEyed(canvas, wearer, s_hearteye, {hearteyeincrease, hearteyeincrease, 0, tint}, {});
    default: return drawDressed(game, wearer);
  }
}

void Look::drawDressed(Game& game, const Wearer& wearer) const {
  Canvas& canvas = game.draw;
  const Body& body = wearer.body;
  SpriteStyle style = body.style();
  style.blend = tintOf(wearer);
  // From here on the order is back to front: face, accessory and outfit cover the body, and the
  // extras of single skins come last.
  drawAt(canvas, body.sprite_index, body.image_index, body.position(), style);
  // The tint would colour the whites of his eyes too.
  if (skinOf(wearer.skin).sprite == s_playerwhite) drawOver(canvas, wearer, s_playerface, body.image_index);
  drawOver(canvas, wearer, skinOf(wearer.skin).accessory, body.image_index);
  drawOver(canvas, wearer, skinOf(wearer.skin).outfit, outfitFrame(wearer));
  if (wearer.skin == skin::hazardous)
    drawAt(canvas, s_hazardousplayerskin, body.image_index, body.position(), body.style());
  if (wearer.skin == skin::diver) drawOver(canvas, wearer, s_underwatermask, divingMaskFrame(wearer));
  if (wearer.skin == skin::goblin && game.cheat.cheats) drawOver(canvas, wearer, s_goblinCDglasses, body.image_index);
}

void Look::drawAnimated(Canvas& canvas, const Wearer& wearer) const {
  const SpriteStyle style{.yscale = basesize, .blend = tintOf(wearer)};
  drawAt(canvas, s_animatedskinbase, 0, feetOf(wearer), style);
  // Takes the same style as the base, so the eyes are squashed along with the body.
  drawAt(canvas, s_animatedskineyes, blinkinganimatioon, feetOf(wearer) + Vec2{eyesX, eyesY}, style);
}

void Look::drawBomber(Game& game, const Wearer& wearer) {
  // One place for each result of outfitFrame, standing, left and right, so that the lamp stays on
  // the outfit as it changes.
  constexpr Vec2 kLampByFrame[] = {{10, 23}, {5, 21}, {17, 23}};
  if ((lightbomberframe += kLampSpeed * game.fpsfactor()) > kLastLampFrame) lightbomberframe = 0;
  const int frame = outfitFrame(wearer);
  wearer.body.drawSelf(game.draw);
  drawAt(game.draw, s_bomberoutfit, frame, wearer.corner());
  drawAt(game.draw, s_bomberlight, lightbomberframe, wearer.corner() + kLampByFrame[frame]);
}

void Look::drawEyed(Canvas& canvas, const Wearer& wearer, Sprite eye, SpriteStyle style, Vec2 angles) const {
  drawAt(canvas, s_animatedskinbase, 0, feetOf(wearer), {.blend = tintOf(wearer)});
  for (auto [across, angle] : {std::pair{9, angles.x}, {22, angles.y}}) {
    // style is a copy, and an angle set by the caller is replaced here. The heart skin passes
    // none, so both its eyes stand upright.
    style.angle = angle;
    drawAt(canvas, eye, 0, wearer.corner() + Vec2{across + eyesX, 16 + eyesY}, style);
  }
}

void Look::drawVisor(Canvas& canvas, const Wearer& wearer) const {
  const Color tint = tintOf(wearer);
  const Vec2 eyes = wearer.corner() + Vec2{4 + eyesX, 14 + eyesY};
  drawAt(canvas, s_scifiskinbase, 0, wearer.centre(), {.angle = wearer.body.image_angle, .blend = tint});
  // Frame 1 takes the tint and has to come first, as the untinted frame 0 is laid over it.
  drawAt(canvas, s_scifiskineyes, 1, eyes, {.blend = tint});
  drawAt(canvas, s_scifiskineyes, 0, eyes);
}

}  // namespace zephlin
