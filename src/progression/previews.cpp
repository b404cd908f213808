/*
 * Draws the enlarged player for the customisation screen, with the chosen skin, item and hat. Skin
 * and hat are separate instances that read the shared selection at each drawing, so a new choice
 * shows at once without being passed on. The skin is a portrait from a table, to which a few
 * numbers add further parts, while the hat is a single scaled sprite laid over it.
 */
#include "player/outfit.h"
#include "player/skins.h"
#include "progression/progression.h"

namespace zephlin {
namespace {

ZEPHLIN_NAME(Kind, o_skinmenustage);
ZEPHLIN_NAME(Sprite, s_clockdial);

constexpr double kScale = 5;

/// How a skin looks in red. One that is drawn from parts has no sprite here.
struct Portrait {
  // Left empty for 35 and 41, which `SkinPreview` assembles, and for 36, which has no parts
  // either.
  Sprite sprite;
  // Red for sprites that are coloured as they are drawn; the default leaves the sprite's own
  // colours.
  Color tint = c_white;
};

// The order must match `kSkinButtons`. Skins 1, 22 and 47 share one sprite, and 47 gets its outfit
// on top.
constexpr Numbered<Portrait, kSkinCount> kPortraits{{{
    {s_playerred},
    {s_kaizoplayerred},
    {s_madplayerred},
    {s_blindplayerred},
    {s_sadplayerredIDLE},  // 5
    {s_blockplayerred},
    {s_hdplayerred},
    {s_rewardedplayerred},
    {s_angryplayerred},
    {s_coolplayerred},  // 10
    {s_thedarkknightskin},
    {s_richplayerred},
    {s_goldplayerskin},
    {s_frozenplayerred},
    {s_kindadeadplayerskin, c_red},  // 15
    {s_coronaplayerred},
    {s_canadianplayerred},
    {s_hazardousplayerskinmenuthingy},
    {s_babyplayerred},
    {s_hexagonplayerred},  // 20
    {s_tuxedoplayerred},
    {s_playerred},
    {s_waterplayerred},
    {s_goblineplayerskin, c_red},
    {s_redballplayerskinmenu},  // 25
    {s_bomberplayerskin},
    {s_hitboxplayerskin, c_red},
    {s_metallicplayerskin, c_red},
    {s_monocleplayerskin},
    {s_japaneseplayerskin, c_red},  // 30
    {s_googlyeyeskin},
    {s_upsidedownplayerskin, c_red},
    {s_spiralplayerskin},
    {s_heartplayerskin},
    {},  // 35
    {},
    {s_arrowplayerskin, c_red},
    {s_spikeplayerskin, c_red},
    {s_splitplayerskin, c_red},
    {s_pirateplayerskin},  // 40
    {},
    {s_gordonplayerskin},
    {s_fancyplayerskin},
    {s_steamplayerskin, c_red},
    {s_breakableplayerskin, c_red},  // 45
    {s_smileyplayerskin, c_red},
    {s_playerred},
}}};

constexpr int kCheatersSkin = 24;
constexpr int kClockSkin = 35;
constexpr int kSciFiSkin = 41;
constexpr int kMaidSkin = 47;

/// The player, five times his size, in the chosen skin and with the chosen item.
class SkinPreview : public Body {
 public:
  void draw(Game& game) override {
    // The selection counts from 0 and the table from 1, so 34 means skin 35, the clock. Clamping
    // turns values outside the range into the first or last skin.
    const int skin = std::clamp(game.cosmetics.skinselected + 1, 1, kSkinCount);
    part(game, kPortraits[skin].sprite, {}, kPortraits[skin].tint);
    if (skin == kCheatersSkin && game.cheat.cheats) part(game, s_goblinCDglasses, kMiddle);
    if (skin == kClockSkin) drawClock(game);
    if (skin == kSciFiSkin) drawAndroid(game);
    if (skin == kMaidSkin) part(game, s_maidoutfit, kMiddle);
    // Comes last so that the item lies over the skin and its parts. `swing_` is a member because
    // its state has to last from one drawing to the next.
    scr_items(game, {.body = *this}, game.cosmetics.itemselected, swing_);
  }

 private:
  static constexpr Vec2 kMiddle{16, 16};

  /// `offset` is in the player's own pixels.
  void part(Game& game, Sprite sprite, Vec2 offset, Color tint = c_white, double angle = 0, int frame = 0) const {
    // The offset grows with the picture: `kMiddle`, 16 pixels in, lands 80 pixels from the corner.
    game.draw.sprite(sprite, frame, x + offset.x * kScale, y + offset.y * kScale,
                     {kScale, kScale, angle, withSheen(tint)});
  }

  void drawClock(Game& game) const {
    // 360 degrees over 60 ticks, negative to turn clockwise: minute 15 gives -90.
    constexpr double kDegreesPerTick = -6;
    part(game, s_animatedskinbase, {0, 31}, c_red);
    // The dial goes before the hands, which would otherwise be covered.
    part(game, s_clockdial, kMiddle);
    part(game, s_clockminute, kMiddle, c_white, kDegreesPerTick * game.machine.now.minute);
    part(game, s_clocksecond, kMiddle, c_white, kDegreesPerTick * game.machine.now.second);
  }

  void drawAndroid(Game& game) const {
    constexpr Vec2 kEyes{4, 14};
    part(game, s_scifiskinbase, kMiddle, c_red);
    // Two layers: frame 1 tinted red, then frame 0 in its own colours over it.
    part(game, s_scifiskineyes, kEyes, c_red, 0, 1);
    part(game, s_scifiskineyes, kEyes);
  }

  HeldItem swing_{.itemscale = kScale};
};

class HatPreview : public Instance {
 public:
  void draw(Game& game) override {
    // Unlike the skin, the hat counts from 1, so 0 draws no hat.
    const int number = game.cosmetics.hatselected;
    if (number < 1 || number > kHatCount) return;
    const Hat hat = hatOf(number, ColorCode::red);
    game.draw.sprite(hat.sprite, 0, x, y,
                     {.xscale = number == kSoldierHat ? kSoldierHatScale : kScale,
                      .yscale = kScale,
                      .blend = hat.tint,
                      .alpha = number == kFlickeringHat ? game.looks.real(0.5, 1) : 1});
  }

 private:
  static constexpr int kFlickeringHat = 21;
  static constexpr int kSoldierHat = 26;
  static constexpr double kSoldierHatScale = 6.2;
};

}  // namespace

void addPreviews(GameContent& content) {
  // The depths fall from stage to skin to hat, so that each is drawn over the one before.
  content.kinds.addPlain(o_skinmenustage).depth(3);
  content.kinds.add<SkinPreview>(o_skinselection).depth(2);
  content.kinds.add<HatPreview>(o_hatselection).depth(1);
}

}  // namespace zephlin
