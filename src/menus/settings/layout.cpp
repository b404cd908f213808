/*
 * Keeps one table of where each settings control stands and on which page, and moves the controls
 * by it. `createSettingsControls` creates them for all pages at once, and from then on changing
 * `game.menu.choosesettings` is enough to turn the page: at each step a control compares its own
 * page with that value and heads for its column or its parking spot. The base classes here add
 * drawing, clicks and the help number to this movement. A kind has to be in the table before any
 * of these functions can deal with it.
 */
#include "menus/settings/layout.h"

#include <algorithm>

namespace zephlin {
namespace {

// From the view's left edge.
constexpr double kColumn1 = 32;
constexpr double kColumn2 = 288;
constexpr double kColumn3 = 544;
constexpr double kBesideKeys = 170;
constexpr double kPresetsLeft = 829;
constexpr double kPresetsRight = 900;
constexpr double kParkedLeft = -256;
constexpr double kParkedRight = 1030;

constexpr double kSlideWeight = 0.2;
// A slider's handle sits this far below the top of its row: for the music, row(2) + 25 = 288 + 25
// = 313.
constexpr double kHandleDrop = 25;

// The top of a row, counted from 0: row(0) is 160 and row(3) is 160 + 192 = 352.
constexpr double row(int number) { return 160 + 64 * number; }

// Where a kind belongs. The column applies while its page is shown; the top never changes, so
// controls move only sideways.
struct Place {
  Kind kind;
  SettingsPage page;
  double column;
  double top;
  bool screenOnly = false;
  int count = 1;  ///< Of a kind that stands in a stack, whose instances are numbered from the top.
  double spacing = 0;

  // Controls park on the side nearer to their column. The presets at 829 and 900 wait on the right
  // at 1030, all others on the left at -256.
  double parking() const { return column >= kPresetsLeft ? kParkedRight : kParkedLeft; }
};

using Page = SettingsPage;
constexpr bool kScreenOnly = true;

// One entry for each kind, because `placeOf` stops at the first match. A kind with several
// instances uses `count` and `spacing` instead of more entries.
constexpr Place kPlaces[] = {
    {o_visualsettings, Page::main, kColumn1, row(0)},
    {o_audiosettings, Page::main, kColumn1, row(1)},
    {o_controlssettings, Page::main, kColumn1, row(2)},
    {o_cheatssettings, Page::main, kColumn1, row(3)},
    {o_languagessettings, Page::main, kColumn1, row(4)},
    {o_fpssettings, Page::main, kColumn1, row(5)},
    {o_autopausesettings, Page::main, kColumn1, row(6)},
    {o_decimalsettings, Page::main, kColumn1, row(7)},
    {o_leveleditortutorialsettings, Page::main, kColumn2, row(0)},
    {o_maxfpssettings, Page::main, kColumn2, row(1)},
    {o_objcountersettings, Page::main, kColumn2, row(2)},
    {o_casualmodesettings, Page::main, kColumn2, row(3)},
    {o_autothumbnailsettings, Page::main, kColumn2, row(4)},
    {o_skipintroscreensettings, Page::main, kColumn2, row(5)},
    {o_antialiasingsettings, Page::main, kColumn2, row(6)},
    {o_vsyncsettings, Page::main, kColumn2, row(7)},
    {o_biglevelperfsettings, Page::main, kColumn3, row(0)},

    {o_starsettings, Page::visuals, kColumn1, row(0)},
    {o_blocksettings, Page::visuals, kColumn1, row(1)},
    {o_itemsettings, Page::visuals, kColumn1, row(2)},
    {o_playersettings, Page::visuals, kColumn1, row(3)},
    {o_backroundsettings, Page::visuals, kColumn1, row(4)},
    {o_vignettesettings, Page::visuals, kColumn1, row(5)},
    {o_3dsettings, Page::visuals, kColumn1, row(6)},
    {o_blockbackgroundsettings, Page::visuals, kColumn1, row(7)},
    {o_colorblindsettings, Page::visuals, kColumn2, row(0)},
    {o_fullscreensettings, Page::visuals, kColumn2, row(1)},
    {o_watershadersettings, Page::visuals, kColumn2, row(2)},
    {o_gunvisibilitysettings, Page::visuals, kColumn2, row(3)},
    {o_oldGSsettings, Page::visuals, kColumn2, row(4)},
    {o_texturefiltersettings, Page::visuals, kColumn2, row(5), kScreenOnly},
    {o_poorsettings, Page::visuals, kPresetsLeft, 189},
    {o_lowsettings, Page::visuals, kPresetsRight, 189},
    {o_mediumsettings, Page::visuals, kPresetsLeft, 244},
    {o_highsettings, Page::visuals, kPresetsRight, 244},

    {o_musicdistortionsettings, Page::audio, kColumn1, row(0)},
    {o_troopvoicelinessettings, Page::audio, kColumn1, row(1)},
    {o_musicsettings, Page::audio, kColumn1, row(2)},
    {o_soundsettings, Page::audio, kColumn1, row(3)},
    {o_mastervolumesettings, Page::audio, kColumn1, row(4)},
    {o_settingsslidermusic, Page::audio, kColumn1, row(2) + kHandleDrop},
    {o_settingsslidersound, Page::audio, kColumn1, row(3) + kHandleDrop},
    {o_settingsslidermastervolume, Page::audio, kColumn1, row(4) + kHandleDrop},

    {.kind = o_controlsbuttonsetings,
     .page = Page::controls,
     .column = kColumn1,
     .top = 160,
     .count = 6,
     .spacing = 80},
    {o_skiplevelholdsettings, Page::controls, kBesideKeys, 160},
    {o_defaultkeysbuttonsetings, Page::controls, kColumn1, 640},

    {o_turnoncheatssettings, Page::cheats, kColumn1, row(0), kScreenOnly},
    {o_easysettings, Page::cheats, kColumn1, row(1), kScreenOnly},
    {o_infinitelivessettings, Page::cheats, kColumn1, row(2), kScreenOnly},
    {o_noclipsettings, Page::cheats, kColumn1, row(3), kScreenOnly},
    {o_berserksettings, Page::cheats, kColumn1, row(4), kScreenOnly},

    {.kind = o_changelanguagesettings,
     .page = Page::languages,
     .column = kColumn1,
     .top = row(0),
     .count = kLanguageCount,
     .spacing = 64},
};

// The kind must be in the table, or the assertion fails. All instances of a stack share one entry,
// so they have their page and column in common.
const Place& placeOf(const Instance& control) {
  const Place* place = std::ranges::find(kPlaces, control.kind(), &Place::kind);
  assert(place != std::end(kPlaces));
  return *place;
}

}  // namespace

void createSettingsControls(Game& game, SettingsForm form) {
  for (const Place& place : kPlaces) {
    // The overlay skips these entries, so code that looks for such a control must allow for its
    // absence.
    if (place.screenOnly && form != SettingsForm::screen) continue;
    // The six key buttons, 80 apart from 160, get the tops 160, 240, 320, 400, 480 and 560.
    for (int i = 0; i < place.count; ++i)
      game.create(place.kind, game.viewCorner() + Vec2{place.parking(), place.top + i * place.spacing});
  }
}

// The new control is already counted, so the first gets 1 - 1 = 0 and the third 3 - 1 = 2. This
// relies on the stack being created from the top down, and on the call coming before the next one
// is created; later it would give the last number to all.
int numberInStack(const Game& game, const Instance& control) { return game.count(control.kind()) - 1; }

bool pageIsShown(const Game& game, const Instance& control) {
  return game.menu.choosesettings == placeOf(control).page;
}

void slideIntoPlace(const Game& game, Instance& control) {
  const Place& place = placeOf(control);
  // The target is relative to the view, so a control keeps its place on the screen when the view
  // moves.
  const double target = pageIsShown(game, control) ? place.column : place.parking();
  // The weight is scaled by the frame-rate factor to keep the speed of the slide alike at
  // different rates.
  ease(control.x, game.viewCorner().x + target, kSlideWeight * game.fpsfactor());
}

void SettingsPicture::step(Game& game) {
  // A subclass that overrides `step` has to call this one or slide by itself; overriding `update`
  // keeps the slide.
  slideIntoPlace(game, *this);
  update(game);
}

void SettingsPicture::mousePressed(Game& game, MouseButton button) {
  if (pageIsShown(game, *this)) ClickablePicture::mousePressed(game, button);
}

void SettingsPicture::drawEnd(Game& game) { drawSelf(game.draw); }

void Option::mouseEnter(Game& game) {
  // The help strip's text is chosen by this number, and 0 stands for no option.
  game.menu.infosettings = help_;
  setScale(hoveredScale_);
}

void Option::mouseLeave(Game& game) {
  game.menu.infosettings = 0;
  setScale(1);
}

// A control of the last page may slide out from under the pointer after this one has slid in.
void Option::endStep(Game& game) {
  if (hovered() && pageIsShown(game, *this)) game.menu.infosettings = help_;
}

}  // namespace zephlin
