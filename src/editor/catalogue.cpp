/*
 * Lists what the level editor can place, one table for each build page, and looks up entries,
 * icons and captions. An entry is known by its page and its position in that page's table. Lookups
 * take the page as an argument, except the one that dresses an instance with an icon, which reads
 * the page open in the editor. The tables are constant and live as long as the program, so the
 * spans and pointers handed out stay valid.
 */
#include "editor/catalogue.h"

#include <array>

#include "editor/names.h"

namespace zephlin {
namespace {

using enum IconLook;

// The order is the numbering: the player spawner is 0, the red block 1 and the last entry 93, so
// an insertion in the middle renumbers all that follow. A row holds the object, its icon, the
// look, the caption's key and, for the look `gravityOrSpeed` alone, the icon of the older style.
// Invisible things reuse the visible icon half faded, and moving spikes reuse the still ones under
// a tint, so there the look is what tells them apart.
constexpr auto kElements = std::to_array<CatalogueEntry>({
    {o_playerspawner, s_playerred, plain, "CNT_PLAYER"},
    {o_redblock, s_redblock, plain, "CNT_REDBLOCK"},
    {o_yellowblock, s_yellowblock, plain, "CNT_YELLOWBLOCK"},
    {o_greenblock, s_greenblock, plain, "CNT_GREENBLOCK"},
    {o_blueblock, s_blueblock, plain, "CNT_BLUEBLOCK"},
    {o_whiteblock, s_whiteblock, plain, "CNT_WHITEBLOCK"},
    {o_reditemLE, s_reditem, plain, "CNT_REDPICKUP"},
    {o_yellowitemLE, s_yellowitem, plain, "CNT_YELLOWPICKUP"},
    {o_greenitemLE, s_greenitem, plain, "CNT_GREENPICKUP"},
    {o_blueitemLE, s_blueitem, plain, "CNT_BLUEPICKUP"},
    {o_whiteitemLE, s_whiteitem, plain, "CNT_WHITEPICKUP"},
    {o_spike, s_spike, plain, "CNT_SPIKE"},
    {o_spikeright, s_spikeright, plain, "CNT_SPIKERIGHT"},
    {o_spikeleft, s_spikeleft, plain, "CNT_SPIKELEFT"},
    {o_spiketop, s_spiketop, plain, "CNT_SPIKETOP"},
    {o_invspike, s_spike, faded, "CNT_INVSPIKE"},
    {o_invspikeright, s_spikeright, faded, "CNT_INVSPIKERIGHT"},
    {o_invspikeleft, s_spikeleft, faded, "CNT_INVSPIKELEFT"},
    {o_invspiketop, s_spiketop, faded, "CNT_INVSPIKETOP"},
    {o_shooter, s_shootersleft, cannon, "CNT_CANNONL"},
    {o_shooterright, s_shootersright, cannon, "CNT_CANNONR"},
    {o_gravity01LE, s_gravity01, gravityOrSpeed, "CNT_ULTRALOWG", s_gravity01_o},
    {o_gravity05LE, s_gravity05, gravityOrSpeed, "CNT_LOWG", s_gravity05_o},
    {o_gravity15LE, s_gravity15, gravityOrSpeed, "CNT_NORMALG", s_gravity15_o},
    {o_gravity25LE, s_gravity25, gravityOrSpeed, "CNT_HIGHG", s_gravity25_o},
    {o_speed5LE, s_speed5, gravityOrSpeed, "CNT_SLOWS", s_speed5_o},
    {o_speed7LE, s_speed7, gravityOrSpeed, "CNT_NORMALS", s_speed7_o},
    {o_speed10LE, s_speed10, gravityOrSpeed, "CNT_FASTS", s_speed10_o},
    {o_speed15LE, s_speed15, gravityOrSpeed, "CNT_LIGHTNINGS", s_speed15_o},
    {o_redspiralLE, s_redspiral, plain, "CNT_REDSPIRAL"},
    {o_yellowspiralLE, s_yellowspiral, plain, "CNT_YELLOWSPIRAL"},
    {o_greenspiralLE, s_greenspiral, plain, "CNT_GREENSPIRAL"},
    {o_bluespiralLE, s_bluespiral, plain, "CNT_BLUESPIRAL"},
    {o_whitespiralLE, s_whitespiral, plain, "CNT_WHITESPIRAL"},
    {o_specialcoinLE, s_specialcoinLE, plain, "CNT_COIN"},
    {o_redblockmoveLE, s_redblockplatform, plain, "CNT_REDMOVINGPLATFORM"},
    {o_yellowblockmoveLE, s_yellowblockplatform, plain, "CNT_YELLOWMOVINGPLATFORM"},
    {o_greenblockmoveLE, s_greenblockplatform, plain, "CNT_GREENMOVINGPLATFORM"},
    {o_blueblockmoveLE, s_blueblockplatform, plain, "CNT_BLUEMOVINGPLATFORM"},
    {o_whiteblockmoveLE, s_whiteblockplatform, plain, "CNT_WHITEMOVINGPLATFORM"},
    {o_portalpurpleopen, s_portalpurpleopen, plain, "CNT_PORTALENTER"},
    {o_portalpurpleclosed, s_portalpurpleclose, plain, "CNT_PORTALEXIT"},
    {o_redpassblock, s_redpassblock, plain, "CNT_REDPASSBLOCK"},
    {o_yellowpassblock, s_yellowpassblock, plain, "CNT_YELLOWPASSBLOCK"},
    {o_greenpassblock, s_greenpassblock, plain, "CNT_GREENPASSBLOCK"},
    {o_bluepassblock, s_bluepassblock, plain, "CNT_BLUEPASSBLOCK"},
    {o_whitepassblock, s_whitepassblock, plain, "CNT_WHITEPASSBLOCK"},
    {o_torchLE, s_torch, plain, "CNT_TORCH"},
    {o_enemyplayerLE, s_enemyidle, plain, "CNT_TROOP"},
    {o_onewayupblock, s_onewayupblock, plain, "CNT_ONEWAYUPBLOCK"},
    {o_onewayrightblock, s_onewayrightblock, plain, "CNT_ONEWAYRIGHTBLOCK"},
    {o_onewaydownblock, s_onewaydownblock, plain, "CNT_ONEWAYDOWNBLOCK"},
    {o_onewayleftblock, s_onewayleftblock, plain, "CNT_ONEWAYLEFTBLOCK"},
    {o_ladder, s_ladder, plain, "CNT_LADDER"},
    {o_rocketlauncher, s_shooterrocket, plain, "CNT_ROCKETCANNONL"},
    {o_rocketlauncherright, s_shooterrocketright, plain, "CNT_ROCKETCANNONR"},
    {o_gunLE, s_gun, plain, "CNT_GUN"},
    {o_iceblock, s_iceblock, plain, "CNT_ICEBLOCK"},
    {o_ammoLE, s_ammo, plain, "CNT_AMMO"},
    {o_ammoinfiniteLE, s_ammoinfinite, plain, "CNT_INFINITEAMMO"},
    {o_deathblock, s_deathblock, plain, "CNT_DEATHBLOCK"},
    {o_boxLE, s_box, plain, "CNT_BOX"},
    {o_gravitylimit01, s_gravitylimit01, gravityOrSpeed, "CNT_ULTRALOWGLIMITER", s_gravitylimit01_o},
    {o_gravitylimit05, s_gravitylimit05, gravityOrSpeed, "CNT_LOWGLIMITER", s_gravitylimit05_o},
    {o_gravitylimit15, s_gravitylimit15, gravityOrSpeed, "CNT_NORMALGLIMITER", s_gravitylimit15_o},
    {o_gravitylimit25, s_gravitylimit25, gravityOrSpeed, "CNT_HIGHGLIMITER", s_gravitylimit25_o},
    {o_speedlimit5, s_speedlimit5, gravityOrSpeed, "CNT_SLOWSLIMITER", s_speedlimit5_o},
    {o_speedlimit7, s_speedlimit7, gravityOrSpeed, "CNT_NORMALSLIMITER", s_speedlimit7_o},
    {o_speedlimit10, s_speedlimit10, gravityOrSpeed, "CNT_FASTSLIMITER", s_speedlimit10_o},
    {o_speedlimit15, s_speedlimit15, gravityOrSpeed, "CNT_LIGHTNINGSLIMITER", s_speedlimit15_o},
    {o_lockedblock, s_lockedblock, plain, "CNT_LOCKEDBLOCK"},
    {o_unlockedblock, s_unlockedblock, plain, "CNT_UNLOCKEDBLOCK"},
    {o_oxygenitemLE, s_oxygenitem, plain, "CNT_OXYGENREPLENISHER"},
    {o_spikemovingdownupLE, s_spike, greenTint, "CNT_VSPIKE"},
    {o_spikemovingleftrightLE, s_spikeright, greenTint, "CNT_VSPIKERIGHT"},
    {o_spikemovingrightleftLE, s_spikeleft, greenTint, "CNT_VSPIKELEFT"},
    {o_spikemovingupdownLE, s_spiketop, greenTint, "CNT_VSPIKETOP"},
    {o_HspikemovingupLE, s_spike, yellowTint, "CNT_HSPIKE"},
    {o_HspikemovingrightLE, s_spikeright, yellowTint, "CNT_HSPIKERIGHT"},
    {o_HspikemovingleftLE, s_spikeleft, yellowTint, "CNT_HSPIKELEFT"},
    {o_HspikemovingdownLE, s_spiketop, yellowTint, "CNT_HSPIKETOP"},
    {o_doublejumpitemLE, s_doublejumpitem, plain, "CNT_DOUBLEJUMP"},
    {o_invisibleredblock, s_redblock, faded, "CNT_INVREDBLOCK"},
    {o_invisibleyellowblock, s_yellowblock, faded, "CNT_INVYELLOWBLOCK"},
    {o_invisiblegreenblock, s_greenblock, faded, "CNT_INVGREENBLOCK"},
    {o_invisibleblueblock, s_blueblock, faded, "CNT_INVBLUEBLOCK"},
    {o_invisiblewhiteblock, s_whiteblock, faded, "CNT_INVWHITEBLOCK"},
    {o_redblockbreakableLE, s_redblockbreakable, crumbling, "CNT_BRKREDBLOCK"},
    {o_yellowblockbreakableLE, s_yellowblockbreakable, crumbling, "CNT_BRKYELLOWBLOCK"},
    {o_greenblockbreakableLE, s_greenblockbreakable, crumbling, "CNT_BRKGREENBLOCK"},
    {o_blueblockbreakableLE, s_blueblockbreakable, crumbling, "CNT_BRKBLUEBLOCK"},
    {o_whiteblockbreakableLE, s_whiteblockbreakable, crumbling, "CNT_BRKWHITEBLOCK"},
    {o_zerogravityLE, s_zerogravity, plain, "CNT_ZEROG"},
    {o_zerogravitylimit, s_zerogravitylimit, plain, "CNT_ZEROGLIMITER"},
});

// Numbered from 0 again: 1 is the yellow block here but the red block among the elements. The
// plain blocks and the spikes share caption keys with that page, so a new wording for CNT_REDBLOCK
// shows on both, while the slopes have keys of their own.
constexpr auto kBackground = std::to_array<CatalogueEntry>({
    {o_redblockbackground, s_redblockbackground, plain, "CNT_REDBLOCK"},
    {o_yellowblockbackground, s_yellowblockbackground, plain, "CNT_YELLOWBLOCK"},
    {o_greenblockbackground, s_greenblockbackground, plain, "CNT_GREENBLOCK"},
    {o_blueblockbackground, s_blueblockbackground, plain, "CNT_BLUEBLOCK"},
    {o_whiteblockbackground, s_whiteblockbackground, plain, "CNT_WHITEBLOCK"},
    {o_iceblockbackground, s_iceblockbackground, plain, "CNT_ICEBLOCK"},
    {o_deathblockbackground, s_deathblockbackground, plain, "CNT_DEATHBLOCK"},
    {o_boxbackground, s_boxbackground, plain, "CNT_BOX"},
    {o_redblockbackgroundslope, s_redblockbackgroundslope, slope, "CNT_REDBLOCKSLOPE"},
    {o_yellowblockbackgroundslope, s_yellowblockbackgroundslope, slope, "CNT_YELLOWBLOCKSLOPE"},
    {o_greenblockbackgroundslope, s_greenblockbackgroundslope, slope, "CNT_GREENBLOCKSLOPE"},
    {o_blueblockbackgroundslope, s_blueblockbackgroundslope, slope, "CNT_BLUEBLOCKSLOPE"},
    {o_whiteblockbackgroundslope, s_whiteblockbackgroundslope, slope, "CNT_WHITEBLOCKSLOPE"},
    {o_iceblockbackgroundslope, s_iceblockbackgroundslope, slope, "CNT_ICEBLOCKSLOPE"},
    {o_deathblockbackgroundslope, s_deathblockbackgroundslope, slope, "CNT_DEATHBLOCKSLOPE"},
    {o_boxblockbackgroundslope, s_boxblockbackgroundslope, slope, "CNT_BOXSLOPE"},
    {o_spikebackground, s_spikebackground, plain, "CNT_SPIKE"},
    {o_spikebackgroundvertical, s_spikebackgroundvertical, spinning, "CNT_VSPIKE"},
    {o_spikebackgroundhorizontal, s_spikebackgroundhorizontal, spinning, "CNT_HSPIKE"},
});

constexpr auto kLiquids = std::to_array<CatalogueEntry>({
    {o_water, s_blueblock, plain, "CNT_WATER"},
    {o_lava, s_redblock, plain, "CNT_LAVA"},
});

constexpr double kFaded = 0.5;
constexpr double kCannonSpeed = 0.2;
constexpr double kCrumblingSpeed = 0.5;

}  // namespace

std::span<const CatalogueEntry> cataloguePage(BuildPage page) {
  // There is no default case, so a compiler can point out a page that is added to the enum but not
  // here.
  switch (page) {
    case BuildPage::elements: return kElements;
    case BuildPage::background: return kBackground;
    case BuildPage::liquids: return kLiquids;
  }
  // Reached only by a value outside the enum, such as 0, as the pages start at 1. The empty span
  // makes lookups return null and the last entry -1.
  return {};
}

// Null for a number that the page does not have, so callers must test the result. 50 exists among
// the 94 elements but not among the 19 backgrounds, so a number kept across a change of page may
// stop being valid.
const CatalogueEntry* catalogueEntry(BuildPage page, int number) {
  const std::span<const CatalogueEntry> entries = cataloguePage(page);
  return number >= 0 && number < static_cast<int>(entries.size()) ? &entries[number] : nullptr;
}

// Also the highest valid number: 93 for the elements, 18 for the background and 1 for the liquids.
int lastEntry(BuildPage page) { return static_cast<int>(cataloguePage(page).size()) - 1; }

// Gives the caller the icon and the one property its look calls for, and sets nothing back. An
// instance reused for another number needs its opacity, tint and speed reset first: after the
// faded spike 15, the plain spike 11 would still have an opacity of 0.5.
void scr_leveleditorsprites(const Game& game, Instance& caller, int number) {
  // The number counts on the page open in the editor, so `LEBuild` must be set before the call.
  const CatalogueEntry* entry = catalogueEntry(game.editor.LEBuild, number);
  if (!entry) return;
  caller.sprite_index = entry->icon;
  switch (entry->look) {
    case faded: caller.image_alpha = kFaded; break;
    case greenTint: caller.image_blend = c_lime; break;
    case yellowTint: caller.image_blend = c_yellow; break;
    // Scaled, so that the cannon's animation keeps its pace at other frame rates.
    case cannon: caller.image_speed = kCannonSpeed * game.fpsfactor(); break;
    case crumbling: caller.image_speed = kCrumblingSpeed; break;
    case spinning: caller.image_speed = 1; break;
    case gravityOrSpeed:
      // Replaces the icon set above the switch. A row with this look therefore needs its fifth
      // value.
      if (game.settings.oldGSsettings) caller.sprite_index = entry->oldIcon;
      break;
    // The rotation chosen in the editor picks the image, so the icon turns with it.
    case slope: caller.image_index = game.editor.LEBlockBackgroundRotation; break;
    case plain: break;
  }
}

// The language is an argument, so a caller can ask for another than the one in the settings. It
// indexes the section's entries in the order of the enum: German is 1 and takes the second.
const std::string& catalogueCaption(const Game& game, std::string_view key, Language language) {
  const std::vector<std::string>& texts = game.texts("editor").section(key);
  if (texts.empty()) fail("the editor has no caption ", key);
  const auto index = static_cast<std::size_t>(language);
  // Hungarian takes the English text even where a sixth entry exists, unlike in `translatedText`.
  // The size test stands before the read, so Spanish, which is 4, also gets English from a section
  // of three texts.
  return index < texts.size() && language != Language::hungarian && texts[index] != "-" ? texts[index] : texts[0];
}

}  // namespace zephlin
