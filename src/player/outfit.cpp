/*
 * Draws the hat and the hand-held item that go with a wearer, each picked from a table by a number
 * that starts at 1. Hats keep no state: their place and angle are worked out afresh from the body
 * in each call. Items swing, and that motion lives in the caller's `HeldItem`, which `scr_items`
 * advances before it draws. Both drawing functions treat the wearer's position as a corner on foot
 * and as the centre in flight.
 */
#include "player/outfit.h"

#include "player/colors.h"

namespace zephlin {
namespace {

// The position in the table is the hat's number, less one: number 3 is `s_partyhat`. Inserting a
// hat in the middle renumbers those after it and moves the one `kHatInOwnColor` points at.
constexpr std::array<Hat, kHatCount> kHats{{
    {Sprite("s_graduationhat"), {15, 6}},
    {Sprite("s_conehat"), {16, 6}},
    {Sprite("s_partyhat"), {16, 6}},
    {Sprite("s_paperhat"), {16, 6}},
    {Sprite("s_tophat")},
    {Sprite("s_yellowtophat")},
    {Sprite("s_cubbiehat")},
    {Sprite("s_santahat")},
    {Sprite("s_witchhat")},
    {Sprite("s_pumpkinhat")},
    {Sprite("s_brownhat")},
    {Sprite("s_grayhat")},
    {Sprite("s_whitehat")},
    {Sprite("s_sunhat")},
    {Sprite("s_redblockhat")},
    {Sprite("s_yellowblockhat")},
    {Sprite("s_greenblockhat")},
    {Sprite("s_blueblockhat")},
    {Sprite("s_whiteblockhat")},
    {Sprite("s_spikehat")},
    {.sprite = Sprite("s_spikehat"), .alpha = 0.5},
    {.sprite = Sprite("s_spikehat"), .tint = c_lime},
    {.sprite = Sprite("s_spikehat"), .tint = c_yellow},
    {Sprite("s_hexagonhat")},
    {Sprite("s_breadhat")},
    {.sprite = Sprite("s_soldierhat"), .xscale = 1.2},
    {Sprite("s_samuraihat")},
    {Sprite("s_redbeaniehat")},
    {Sprite("s_yellowbeaniehat")},
    {Sprite("s_greenbeaniehat")},
    {Sprite("s_bluebeaniehat")},
    {Sprite("s_whitebeaniehat")},
    {Sprite("s_piratehat")},
    {Sprite("s_pinkbowtiehat")},
    {Sprite("s_kingshat")},
    {Sprite("s_hairhat")},
    {Sprite("s_comradehat")},
    {Sprite("s_vikinghat")},
    {Sprite("s_cowboyhat")},
    {Sprite("s_redsushat")},
    {Sprite("s_yellowsushat")},
    {Sprite("s_greensushat")},
    {Sprite("s_bluesushat")},
    {Sprite("s_whitesushat")},
    {Sprite("s_flowerhat")},
}};

constexpr int kHatInOwnColor = 7;
constexpr double kHatHeightInFlight = 12;

constexpr std::array<Sprite, kItemCount> kItems{s_paintbrushitem, s_floweritem, s_shielditem};
constexpr int kWobblingItem = 3;
constexpr double kWobbleAngle = 10;
constexpr double kHandHeight = 20;
constexpr double kSwingFrames = 80;
constexpr double kSwingWeight = 0.1;

// The timer counts down from 80, faster for a faster walker. Above 40 the item turns toward
// `rot2`, below 40 toward `rot1`, and at exactly 80 or 40 it rests for that call. At normal pace
// and factor 1, 41 becomes 40 and rests, then 39 turns back.
void advance(HeldItem& swing, double walksp, double frames) {
  swing.itemtimer -= walksp / pace::normal * frames;
  if (swing.itemtimer < 0) swing.itemtimer = kSwingFrames;
  if (swing.itemtimer == kSwingFrames || swing.itemtimer == kSwingFrames / 2) return;
  ease(swing.itemrot, swing.itemtimer < kSwingFrames / 2 ? swing.rot1 : swing.rot2, kSwingWeight * frames);
}

}  // namespace

// Works on a copy, so the tint never reaches the table. A number outside the table makes `at`
// throw, which is why `scr_hats` checks the range first.
Hat hatOf(int number, ColorCode color) {
  Hat hat = kHats.at(number - 1);
  if (number == kHatInOwnColor && color != ColorCode::none) hat.tint = familyOf(color).tint;
  return hat;
}

void scr_hats(Game& game, const Wearer& wearer, int number) {
  if (number < 1 || number > kHatCount) return;
  const Hat hat = hatOf(number, wearer.color);
  const double angle = wearer.body.image_angle;
  // In flight the hat's own offset is ignored: it sits 12 from the centre along the body's own
  // upward direction and so turns with him.
  const Vec2 at = wearer.body.position() + (wearer.zerogrv ? stepToward(angle + 90, kHatHeightInFlight) : hat.offset);
  game.draw.sprite(hat.sprite, 0, at.x, at.y,
                   {.xscale = hat.xscale, .angle = angle, .blend = hat.tint, .alpha = hat.alpha});
}

void scr_items(Game& game, const Wearer& wearer, int number, HeldItem& swing) {
  advance(swing, wearer.walksp, game.fpsfactor());
  if (number < 1 || number > kItemCount) return;
  if (number == kWobblingItem) {
    swing.rot1 = -kWobbleAngle;
    swing.rot2 = kWobbleAngle;
  }
  const double shift = wearer.zerogrv ? Body::kHalf.x : 0;
  game.draw.sprite(kItems[number - 1], 0, wearer.body.x - shift,
                   wearer.body.y + (kHandHeight - shift) * swing.itemscale,
                   {.xscale = swing.itemscale, .yscale = swing.itemscale, .angle = swing.itemrot});
}

}  // namespace zephlin
