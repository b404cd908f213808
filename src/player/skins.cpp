/*
 * Decides which picture a skin is drawn with. One table, indexed by `skinselected`, holds a row
 * for each skin, and `skinOf` hands out that row, so its tint, accessory and outfit come from
 * there as well. `bodySprite` starts from the same row and either takes its fixed sprite or looks
 * one up by a name made for the wearer's colour. `plainSprite` goes by colour alone and does not
 * read the table.
 */
#include "player/skins.h"

#include <string>

#include "player/colors.h"

namespace zephlin {
namespace {

using enum Skin::Tint;

// A row's place is its number: `skin::gold` is 12, so the gold body has to stay in row 12, and a
// row put in the middle would shift all the later skins. Ownership and the buttons count from 1,
// which makes this one skin 13 there. Each row sets either a stem or a sprite, and `bodySprite`
// relies on that.
constexpr std::array<Skin, kSkinCount> kSkins{{
    {"s_player"},                                        // 0
    {"s_kaizoplayer"},                                   // 1
    {"s_madplayer"},                                     // 2
    {"s_blindplayer"},                                   // 3
    {"s_sadplayer"},                                     // 4
    {"s_blockplayer"},                                   // 5
    {"s_hdplayer"},                                      // 6
    {"s_rewardedplayer"},                                // 7
    {"s_angryplayer"},                                   // 8
    {"s_coolplayer"},                                    // 9
    {{}, s_thedarkknightskin, eased},                    // 10
    {"s_richplayer"},                                    // 11
    {{}, s_goldplayerskin},                              // 12
    {"s_frozenplayer"},                                  // 13
    {{}, s_kindadeadplayerskin, exact},                  // 14
    {"s_coronaplayer"},                                  // 15
    {"s_canadianplayer"},                                // 16
    {"s_player"},                                        // 17
    {"s_babyplayer"},                                    // 18
    {"s_hexagonplayer"},                                 // 19
    {"s_tuxedoplayer"},                                  // 20
    {"s_player", {}, eased},                             // 21
    {"s_player"},                                        // 22
    {{}, s_goblineplayerskin, exact},                    // 23
    {{}, s_redballplayerskin, exact},                    // 24
    {"s_player"},                                        // 25
    {{}, s_hitboxplayerskin, exact},                     // 26
    {{}, s_metallicplayerskin, exact},                   // 27
    {{}, s_playerwhite, exact, s_monocleglassesoutfit},  // 28
    {{}, s_japaneseplayerskin, exact},                   // 29
    {"s_player", {}, exact},                             // 30
    {{}, s_upsidedownplayerskin, exact},                 // 31
    {"s_player", {}, exact},                             // 32
    {"s_player", {}, exact},                             // 33
    {"s_player", {}, exact},                             // 34
    {"s_player"},                                        // 35
    {{}, s_arrowplayerskin, exact},                      // 36
    {{}, s_spikeplayerskin, exact},                      // 37
    {{}, s_splitplayerskin, exact},                      // 38
    {{}, s_playerwhite, exact, s_pirateeyepatch},        // 39
    {"s_player", {}, eased},                             // 40
    {{}, s_playerwhite, exact, {}, s_hevsuitoutfit},     // 41
    {{}, s_playerwhite, exact, {}, s_fancyoutfit},       // 42
    {{}, s_steamplayerskin, exact},                      // 43
    {{}, s_breakableplayerskin, exact},                  // 44
    {{}, s_smileyplayerskin, exact},                     // 45
    {{}, s_playerwhite, exact, {}, s_maidoutfit},        // 46
}};

// Has to follow the order of `ColorCode`, whose values are the indices in `plainSprite`.
constexpr std::array kPlainSprites{s_playerred, s_playeryellow, s_playergreen, s_playerblue, s_playerwhite};

}  // namespace

// `at` throws for a number outside the table, negative ones included. The reference points into
// constant data and so stays valid.
const Skin& skinOf(int skinselected) { return kSkins.at(skinselected); }

Sprite bodySprite(const Assets& assets, int skinselected, ColorCode color) {
  const Skin& worn = skinOf(skinselected);
  // Row 2 has no sprite, so its name is `s_madplayer` with the colour's word behind it. The stem
  // is a view and cannot grow, hence the copy into a string.
  return worn.sprite ? worn.sprite : assets.findSprite(std::string(worn.stem).append(familyOf(color).word));
}

Sprite plainSprite(ColorCode color) { return kPlainSprites.at(static_cast<std::size_t>(color)); }

}  // namespace zephlin
