/*
 * Holds the constant tables that tie skin, hat and item numbers to their buttons, and a hat also
 * to its icon and price. They are numbered from 1, and an entry's place is its identity: the 39th
 * row of the hat table is hat 39. The merchant's shop builds its row of goods from the prices, and
 * the previews use the same skin and hat numbers, so reordering a table changes what a number
 * means elsewhere.
 */
#pragma once

#include "core/game.h"

namespace zephlin {

// Skin numbers, counted from 1 as in `kSkinButtons`: 11 is `o_darkknightskinbutton` and 41 is
// `o_scifiskinbutton`. A skin inserted ahead of one of these would shift it, and this list would
// have to follow.
inline constexpr int kLegendarySkins[] = {11, 13, 18, 22, 25, 35, 41};

// Five to a row, so the third row ends with 15 and the list with 47. The portraits of the skin
// preview keep the same order, and that preview singles out 24, 35, 41 and 47 by number.
inline constexpr Numbered<Kind, kSkinCount> kSkinButtons{{
    o_normalskinbutton,     o_kaizoskinbutton,      o_madskinbutton,       o_blindskinbutton,   o_sadskinbutton,
    o_blockskinbutton,      o_hdskinbutton,         o_rewardedskinbutton,  o_angryskinbutton,   o_coolskinbutton,
    o_darkknightskinbutton, o_richskinbutton,       o_goldskinbutton,      o_frozenskinbutton,  o_kindadeadskinbutton,
    o_coronaskinbutton,     o_canadianskinbutton,   o_hazardousskinbutton, o_babyskinbutton,    o_hexagonskinbutton,
    o_tuxedoskinbutton,     o_animatedskinbutton,   o_waterskinbutton,     o_goblineskinbutton, o_redballskinbutton,
    o_bomberskinbutton,     o_hitboxskinbutton,     o_metallicskinbutton,  o_monocleskinbutton, o_japaneseskinbutton,
    o_googlyskinbutton,     o_upsidedownskinbutton, o_spiralskinbutton,    o_heartskinbutton,   o_clockskinbutton,
    o_invisibleskinbutton,  o_arrowskinbutton,      o_spikeskinbutton,     o_splitskinbutton,   o_pirateskinbutton,
    o_scifiskinbutton,      o_gordonskinbutton,     o_fancyskinbutton,     o_steamskinbutton,   o_breakableskinbutton,
    o_smileyskinbutton,     o_maidskinbutton,
}};

struct HatEntry {
  Kind button;
  Sprite icon;
  // In credits. A hat can be bought when the balance equals the price.
  int price;
};

/// The price of a hat that only the calendar gives.
inline constexpr int kNotSold = 0;

// Of the 45 hats, 39 and 45 are not sold. The other 43 fill the shop's row, so giving one of those
// two a price, or withdrawing another hat, must go together with a new `kLastSlot`. The order is
// fixed as well, since the hat preview treats 21 and 26 specially.
inline constexpr Numbered<HatEntry, kHatCount> kHatTable{{{
    {o_graduationhatbutton, s_graduationhaticon, 50},
    {o_conehatbutton, s_conehaticon, 50},
    {o_partyhatbutton, s_partyhaticon, 75},
    {o_paperhatbutton, s_paperhaticon, 50},
    {o_tophatbutton, s_tophaticon, 200},
    {o_yellowtophatbutton, s_yellowtophaticon, 1500},
    {o_cubbiehatbutton, s_cubbiehaticon, 150},
    {o_christmashatbutton, s_christmashaticon, 75},
    {o_witchhatbutton, s_witchhaticon, 75},
    {o_pumpkinhatbutton, s_pumpkinhaticon, 75},
    {o_brownhatbutton, s_brownhaticon, 50},
    {o_grayhatbutton, s_grayhaticon, 50},
    {o_whitehatbutton, s_whitehaticon, 50},
    {o_sunhatbutton, s_sunhaticon, 50},
    {o_redblockhatbutton, s_redblockhaticon, 50},
    {o_yellowblockhatbutton, s_yellowblockhaticon, 50},
    {o_greenblockhatbutton, s_greenblockhaticon, 50},
    {o_blueblockhatbutton, s_blueblockhaticon, 50},
    {o_whiteblockhatbutton, s_whiteblockhaticon, 50},
    {o_spikehatbutton, s_spikehaticon, 50},
    {o_invisiblespikehatbutton, s_invisiblespikehaticon, 75},
    {o_Vspikehatbutton, s_Vspikehaticon, 75},
    {o_Hspikehatbutton, s_Hspikehaticon, 75},
    {o_hexagonhatbutton, s_hexagonhaticon, 120},
    {o_breadhatbutton, s_breadhaticon, 125},
    {o_soldierhatbutton, s_soldierhaticon, 75},
    {o_samuraihatbutton, s_samuraihaticon, 50},
    {o_redbeaniehatbutton, s_redbeaniehaticon, 75},
    {o_yellowbeaniehatbutton, s_yellowbeaniehaticon, 75},
    {o_greenbeaniehatbutton, s_greenbeaniehaticon, 75},
    {o_bluebeaniehatbutton, s_bluebeaniehaticon, 75},
    {o_whitebeaniehatbutton, s_whitebeaniehaticon, 75},
    {o_piratehatbutton, s_piratehaticon, 125},
    {o_pinkbowtiehatbutton, s_pinkbowtiehaticon, 50},
    {o_kingshatbutton, s_kinghaticon, 499},
    {o_hairhatbutton, s_hairhaticon, 100},
    {o_comradehatbutton, s_comradehaticon, 250},
    {o_vikinghatbutton, s_vikinghaticon, 75},
    {o_cowboyhatbutton, s_cowboyhaticon, kNotSold},
    {o_redsushatbutton, s_redsushaticon, 100},
    {o_yellowsushatbutton, s_yellowsushaticon, 75},
    {o_greensushatbutton, s_greensushaticon, 75},
    {o_bluesushatbutton, s_bluesushaticon, 50},
    {o_whitesushatbutton, s_whitesushaticon, 75},
    {o_flowerhatbutton, s_flowerhaticon, kNotSold},
}}};

/// The third item has no button.
inline constexpr Numbered<Kind, 2> kItemButtons{{o_paintbrushitembutton, o_floweritembutton}};

}  // namespace zephlin
