// How a multiplayer player is shown: its skin in its own colour, hat, item, breath, gun, ammunition and number.

#include <algorithm>

#include "core/text.h"
#include "multiplayer/lobby.h"
#include "multiplayer/player.h"
#include "player/effects.h"

namespace zephlin {

ZEPHLIN_NAME(Sprite, s_MUplayerhudarrow);
ZEPHLIN_NAME(Sprite, s_gunequipped);

namespace {

constexpr Vec2 kGlitterOffset{12, 14};
constexpr int kGoldOdds = 11;
constexpr double kAmmoLineX = 330;
constexpr double kAmmoLineTop = 20;
constexpr double kAmmoLineGap = 25;
// Ammunition from 1 to 9 is drawn in yellow, and 10 is already white.
constexpr int kLowAmmo = 10;

}  // namespace

Wearer MultiplayerPlayer::asWearer() {
  // The values are matched by position, so their order must follow Wearer. skinOfSlot counts from
  // 1 and the skin constants are compared with a number from 0, hence the subtraction.
  return {
      *this,   skinOfSlot(multiplayerplayerskin) - 1, color, false, keys.key_left, keys.key_right, playermove, walksp,
      realwalk};
}

void MultiplayerPlayer::showOff(Game& game) {
  const Wearer wearer = asWearer();
  scr_changecolorplayervx(game, wearer);
  look_.animate(game, wearer);
  // Recolouring and animation come before this test, so they run even when particles are switched
  // off.
  if (game.settings.playerpar == 0) return;
  if (wearer.skin == skin::sad) shedTears(game);
  if (wearer.skin == skin::gold && game.looks.oneIn(kGoldOdds)) sparkle(game, position() + kGlitterOffset, c_yellow);
  if (color == ColorCode::white && whiteplayer == 0) {
    game.create(o_whitecircleeffect, position() + kGlitterOffset);
    // Holds back further bubbles until alarm draws another 0.
    whiteplayer = 1;
  }
}

void MultiplayerPlayer::shedTears(Game& game) {
  // Each call takes off 0.2 on average, so the starting value of 5 lasts for about 25 calls before
  // the first tear.
  tearcooldown -= game.looks.real(0.1, 0.3);
  if (tearcooldown >= 0) return;
  game.create(o_playertear, x + game.looks.real(8, 22), y + 18);
  tearcooldown = game.scaledFrames(kTearCooldown);
}

void MultiplayerPlayer::draw(Game& game) {
  // Later calls paint over earlier ones, so the gun covers the body, hat and item, and the arrow
  // comes last.
  drawAmmo(game);
  const Wearer wearer = asWearer();
  look_.draw(game, wearer);
  scr_hats(game, wearer, multiplayerplayerhat);
  scr_items(game, wearer, multiplayerplayeritem, item_);
  drawBreath(game, position(), breath);
  if (hasgun) drawGun(game);
  const double lift = multiplayerplayerhat != 0 ? 25 : 15;
  game.draw.sprite(s_MUplayerhudarrow, multiplayerplayer - 1, x + 8, y - lift);
}

/// The lines of players 1 to 4 stand one under the other at the top of the room.
void MultiplayerPlayer::drawAmmo(Game& game) const {
  Canvas& canvas = game.draw;
  canvas.align(HAlign::left);
  if (hasgun) {
    canvas.font = fnt_cool2;
    // Infinite ammunition is tested first, so the line is lime even when the count is 0.
    canvas.color = infammo ? c_lime : ammo == 0 ? c_red : ammo < kLowAmmo ? c_yellow : c_white;
    const std::string line = infammo ? "Ammo: Infinite! >:)" : "Ammo: " + numberText(ammo);
    // Player 3 gets the height 20 + 25 * 2 = 70.
    canvas.text(kAmmoLineX, kAmmoLineTop + kAmmoLineGap * (multiplayerplayer - 1), line);
  }
  // Done with or without a gun, so that what is drawn next is not tinted by the line's colour.
  canvas.color = c_white;
}

/// The pose moves in whole frames, whatever the rate.
void MultiplayerPlayer::drawGun(Game& game) {
  const auto aim = [&](double frame, Vec2 offset) {
    // Only the target frame is set at once; the offset moves part of the way on each draw, and
    // gunframe follows gunrotation below.
    gunrotation = frame;
    ease(xcord, offset.x, 0.2);
    ease(ycord, offset.y, 0.2);
  };
  // Once he has turned, each draw resets the count, so it stays low and the gun keeps pointing his
  // way. If he has not turned within 30 draws, the count is past this test, and only a shot brings
  // it back to 0.
  if (guntimer < 30 && playermove != 0) {
    playermove > 0 ? aim(0, {-2, 10}) : aim(60, {-5, 10});
    guntimer = 0;
  }
  guntimer += 1;
  ease(gunframe, gunrotation, 0.1);
  ease(gunangle, 0, 0.3);
  if (guntimer > 30) aim(30, {9, 5});
  if (keys.key_interact && inwater == 1 && ammo > 0) {
    guntimer = 0;
    // The kick is set after the easing above, so this draw shows all 40 degrees and the following
    // ones ease it back to 0.
    if (playermove != 0) gunangle = playermove < 0 ? -40 : 40;
    if (playermove != 0 && game.settings.playerpar == 1)
      game.create(o_ammoparticle, x + (playermove < 0 ? 20 : 0), y - 10);
  }
  game.draw.sprite(s_gunequipped, gunframe, x + xcord + 9, y + ycord + 23, {.angle = gunangle});
}

}  // namespace zephlin
