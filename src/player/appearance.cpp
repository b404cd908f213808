// How the player is shown: his skin, what it gives off, his breath and the dark border of the screen.

#include "core/text.h"
#include "player/effects.h"
#include "player/player.h"

namespace zephlin {
namespace {

/// The sad skin cries a little harder past each of these numbers of deaths.
constexpr int kTearThresholds[] = {0, 1, 3, 5, 10, 25, 50, 100, 150, 250, 500};
/// The bubble shows its next frame at or below each of these.
constexpr double kBreathLevels[] = {375, 250, 125, 40};
constexpr double kBreathHeight = 35;
constexpr double kLastBreathShake = 3;
// From the corner of the player's cell; the white circle uses it as well as the glitter.
constexpr Vec2 kGlitterOffset{12, 14};
constexpr int kGlitterOdds = 11;
constexpr double kVignetteAlpha = 0.5;

}  // namespace

Wearer Player::asWearer(const Game& game) {
  return {*this,     game.cosmetics.skinselected, game.run.color, zerogrv, key_left,
          key_right, game.run.playermove,         walksp,         realwalk};
}

// Sets itself again, so the roll repeats for as long as he lives. A roll of 0 is the signal for
// `showOff` to make one white circle.
void Player::alarm(Game& game, int) {
  if (game.run.color == ColorCode::white) whiteplayer = game.looks.whole(0, 7);
  setAlarm(0, game.scaledFrames(1));
}

void Player::keyPressed(Game& game, int) {
  if (game.cosmetics.skinselected == skin::googly) look.jiggle(game);
}

// The skin is animated before the setting is looked at, so `playerpar` 0 takes away the particles
// but not the skin's own movement.
void Player::showOff(Game& game) {
  look.animate(game, asWearer(game));
  if (game.settings.playerpar == 0) return;
  if (game.cosmetics.skinselected == skin::sad) shedTears(game);
  if (game.cosmetics.skinselected == skin::gold && game.looks.oneIn(kGlitterOdds))
    sparkle(game, position() + kGlitterOffset, c_yellow);
  if (game.run.color == ColorCode::white && whiteplayer == 0) {
    game.create(o_whitecircleeffect, position() + kGlitterOffset);
    // Uses up the signal; without this a circle would appear at each call until the next roll.
    whiteplayer = 1;
  }
}

void Player::shedTears(Game& game) {
  // Each threshold passed takes its own random slice off the wait. With 4 deaths, 0, 1 and 3 are
  // passed, so three slices go at once; with no deaths none does.
  for (int threshold : kTearThresholds)
    if (game.run.deaths > threshold) tearcooldown -= game.looks.real(0.01, 0.1);
  if (tearcooldown >= 0) return;
  game.create(o_playertear, x + game.looks.real(8, 22), y + 18);
  tearcooldown = game.scaledFrames(kTearCooldown);
}

// Skin, hat and item get the same `Wearer`, so they agree on colour, direction and movement within
// a frame.
void Player::draw(Game& game) {
  const Wearer wearer = asWearer(game);
  drawBreath(game, position(), breath);
  look.draw(game, wearer);
  scr_hats(game, wearer, game.cosmetics.hatselected);
  scr_items(game, wearer, game.cosmetics.itemselected, item);
  if (jumptestdebug) game.draw.text(x + kSize, y - kSize, numberText(jumptest) + "\n" + numberText(jumptest2));
}

void drawBreath(Game& game, Vec2 corner, double breath) {
  if (breath >= kFullBreath) return;
  // The frame is the number of levels reached: a breath of 200 is below 375 and 250, which gives
  // frame 2. Adding a level therefore needs another frame in the sprite.
  const auto frame = std::ranges::count_if(kBreathLevels, [breath](double level) { return breath <= level; });
  // Trembles only once all the levels are reached, at a breath of 40 or less.
  const double shake = frame == std::ssize(kBreathLevels) ? kLastBreathShake : 0;
  game.draw.sprite(s_breathinghud, frame, corner.x + game.looks.real(-shake, shake),
                   corner.y - kBreathHeight + game.looks.real(-shake, shake));
}

void Player::drawOverlay(Game& game) {
  if (game.settings.vignettesettings) game.draw.sprite(s_vignettebackround, 0, 0, 0, {.alpha = kVignetteAlpha});
}

}  // namespace zephlin
