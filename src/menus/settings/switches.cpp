/*
 * Makes the settings controls that change a value by a click: switches, cheats and visual presets.
 * Tables tie each kind of switch or preset to its rule, and `addSwitches` turns every entry into a
 * control. A switch reads its value anew at each step to pick its picture, and a click steps the
 * value, applies it and perhaps saves it. Since nothing is cached in the controls, a preset that
 * rewrites `game.settings` shows in the affected switches without telling them.
 */
#include <algorithm>

#include "core/rewards.h"
#include "core/saves.h"
#include "core/saves/tables.h"
#include "menus/settings/layout.h"

namespace zephlin {
namespace {

/// The value behind a switch.
struct Value {
  // Gives the index of the picture to show, not always the value itself: a frame rate, for
  // instance, is shown by its place in the list.
  int (*frame)(const Game&);
  // Changes the value only; side effects and saving are left to the rule.
  void (*advance)(Game&);
};

template <auto Field>
int valueOf(const Game& game) {
  return static_cast<int>(game.settings.*Field);
}

template <auto Field, int Count>
void countUp(Game& game) {
  using Setting = std::remove_reference_t<decltype(game.settings.*Field)>;
  // With a `Count` of 3, clicks lead from 0 to 1, 2 and back to 0. A value above the range, such
  // as 7, also goes to 0.
  const int value = valueOf<Field>(game);
  game.settings.*Field = static_cast<Setting>(value < Count - 1 ? value + 1 : 0);
}

/// A setting that counts from 0 to `Count` - 1 and round again; a flag has two values.
template <auto Field, int Count = 2>
constexpr Value kCycle{valueOf<Field>, countUp<Field, Count>};

template <auto Field, const auto& Values>
int placeAmong(const Game& game) {
  // For a value that is not listed, `find` returns the end, whose distance equals the size; the
  // remainder turns that into 0. In a list of four, a miss gives 4 % 4 = 0.
  return static_cast<int>((std::ranges::find(Values, game.settings.*Field) - Values.begin()) % std::ssize(Values));
}

template <auto Field, const auto& Values>
void takeNext(Game& game) {
  // The last value leads back to the first. An unlisted one, taken as place 0, leads to the
  // second.
  game.settings.*Field = Values[(placeAmong<Field, Values>(game) + 1) % Values.size()];
}

/// A setting that takes the listed values in turn. Any other counts as the first.
template <auto Field, const auto& Values>
constexpr Value kSeries{placeAmong<Field, Values>, takeNext<Field, Values>};

// The pictures of these two show "on" first.
constexpr Value kFullScreen{[](const Game& game) -> int { return !game.window.fullscreen; },
                            [](Game& game) { game.window.fullscreen = !game.window.fullscreen; }};
// The assignment runs from right to left, so the window flips first and the setting receives the
// new state. The picture follows the window.
constexpr Value kTextureFilter{
    [](const Game& game) -> int { return !game.window.textureFilter; },
    [](Game& game) { game.settings.texturefilter = game.window.textureFilter = !game.window.textureFilter; }};

// Can be called at any time with the state that is wanted, whether or not the instance exists
// already.
void keepWhile(Game& game, Kind kind, bool wanted) { wanted ? game.ensure(kind) : game.destroy(kind); }

void applyFpsDisplay(Game& game) { keepWhile(game, o_fpscounter, game.settings.fpssettings > 0); }

void applyFrameRate(Game& game) { game.window.rate = game.settings.maxfps; }

// Serves both the antialiasing and the vsync switch, so a click on either passes both settings to
// the window.
void resetDisplay(Game& game) {
  game.window.antialiasing = game.settings.antialiasingsettings;
  game.window.vsync = game.settings.vsyncsettings;
}

void applyColorFilter(Game& game) {
  keepWhile(game, o_ColorBlindnessSimulation, game.settings.colorblindsettings != ColorFilter::none);
  // `exchange` clears the flag and returns what it was, so the save happens only the first time.
  // Outside a story run it is not reached and the flag survives. Inside one, any click on the
  // filter forfeits, even one that brings it back to `none`.
  if (duringStoryRun(game) && std::exchange(game.hiddenrun.isgrayscale, false)) scr_saveachievements(game);
}

// With `onLeavingPage` the click only changes the value in memory, and writing it is left to a
// later save, such as the one the pause overlay makes on Escape.
enum class Saved { onClick, onLeavingPage };

// The fixed description of one switch. `help` is the number that the help strip gets, and `apply`
// may stay null when the setting needs no further action.
struct SwitchRule {
  Kind kind;
  Value value;
  int help;
  Saved saved;
  void (*apply)(Game&) = nullptr;
};

using enum Saved;

// A count here must agree with the values that the setting can take and with the frames of its
// picture, because `Switch` uses the value as the frame. A new switch also needs a place in
// layout.cpp.
constexpr SwitchRule kSwitches[] = {
    {o_fpssettings, kCycle<&Settings::fpssettings, 3>, 9, onClick, applyFpsDisplay},
    {o_autopausesettings, kCycle<&Settings::autopausesettings>, 12, onClick},
    {o_decimalsettings, kCycle<&Settings::decimalsettings>, 14, onClick},
    {o_leveleditortutorialsettings, kCycle<&Settings::leveleditortutorialsettings>, 18, onClick},
    {o_maxfpssettings, kSeries<&Settings::maxfps, kFrameRates>, 30, onLeavingPage, applyFrameRate},
    {o_objcountersettings, kCycle<&Settings::objcountersettings>, 39, onLeavingPage},
    {o_casualmodesettings, kCycle<&Settings::casualmode>, 40, onLeavingPage},
    {o_autothumbnailsettings, kCycle<&Settings::autothumbnailsettings>, 41, onLeavingPage},
    {o_skipintroscreensettings, kCycle<&Settings::skipintroscreensettings>, 42, onLeavingPage},
    {o_antialiasingsettings, kSeries<&Settings::antialiasingsettings, kAntialiasingLevels>, 43, onLeavingPage,
     resetDisplay},
    {o_vsyncsettings, kCycle<&Settings::vsyncsettings>, 44, onLeavingPage, resetDisplay},
    {o_biglevelperfsettings, kCycle<&Settings::biglevelperfsettings, 3>, 45, onLeavingPage},

    {o_starsettings, kCycle<&Settings::stars, 3>, 1, onClick},
    {o_blocksettings, kCycle<&Settings::whiteblock, 3>, 2, onClick},
    {o_itemsettings, kCycle<&Settings::itempar>, 3, onClick},
    {o_playersettings, kCycle<&Settings::playerpar, 3>, 4, onClick},
    {o_backroundsettings, kCycle<&Settings::backround>, 8, onClick},
    {o_vignettesettings, kCycle<&Settings::vignettesettings>, 13, onClick},
    {o_3dsettings, kCycle<&Settings::visual3dsettings>, 15, onClick},
    {o_blockbackgroundsettings, kCycle<&Settings::blockbackgroundsettings>, 17, onClick},
    {o_colorblindsettings, kCycle<&Settings::colorblindsettings, 5>, 16, onClick, applyColorFilter},
    {o_fullscreensettings, kFullScreen, 19, onLeavingPage},
    {o_texturefiltersettings, kTextureFilter, 35, onLeavingPage},
    {o_watershadersettings, kCycle<&Settings::watershadersettings>, 27, onLeavingPage},
    {o_gunvisibilitysettings, kCycle<&Settings::gunvisibilitysettings>, 29, onLeavingPage},
    {o_oldGSsettings, kCycle<&Settings::oldGSsettings>, 34, onLeavingPage},

    {o_musicdistortionsettings, kCycle<&Settings::musicdistortionsettings>, 11, onClick},
    {o_troopvoicelinessettings, kCycle<&Settings::troopvoicelinesettings>, 20, onClick},

    {o_skiplevelholdsettings, kCycle<&Settings::skiplevelholdsettings>, 32, onLeavingPage},
};

/// Shows a value, one frame for each, and steps to the next with a click.
class Switch : public Option {
 public:
  explicit Switch(const SwitchRule& rule) : Option(rule.help), rule_(rule) {}

 private:
  // Read at each step, because a preset or another screen may change the value as well.
  void update(Game& game) override { image_index = rule_.value.frame(game); }

  void click(Game& game) override {
    // Has to come before `apply`, which reads the new value.
    rule_.value.advance(game);
    if (rule_.apply) rule_.apply(game);
    if (rule_.saved == onClick) scr_savesettings(game);
  }

  SwitchRule rule_;
};

/// There is no way back but a restart.
class AllowCheats : public Option {
 public:
  AllowCheats() : Option(38) {}

 private:
  void update(Game& game) override { image_index = game.cheat.cheats; }

  void click(Game& game) override {
    // Only the first click finds the old value false and dims the picture; later ones leave cheats
    // on.
    if (!std::exchange(game.cheat.cheats, true)) image_alpha = kDimmed;
  }
};

// One cheat, which can be switched only after `AllowCheats` has been clicked. Until then it is
// dimmed, though its picture still shows the state of its own flag.
class Cheat : public Option {
 public:
  Cheat(bool CheatSwitches::*field, int help) : Option(help), field_(field) {}

 private:
  void update(Game& game) override {
    image_index = game.cheat.*field_;
    image_alpha = game.cheat.cheats ? 1 : kDimmed;
  }

  void click(Game& game) override {
    if (game.cheat.cheats) game.cheat.*field_ = !(game.cheat.*field_);
  }

  bool CheatSwitches::*field_;
};

struct PresetRule {
  Kind kind;
  bool scenery;  ///< Backgrounds, vignette, item particles and liquid shaders.
  int detail;    ///< Stars, and the particles of blocks and of the player.
  bool blocks3d;
  // Empty for a preset that grants none.
  std::string_view achievement;

  // Takes the settings by value and returns the changed copy, so it can serve for a comparison as
  // well as for a change. Settings not named here pass through as they are.
  Settings appliedTo(Settings settings) const {
    settings.vignettesettings = settings.backround = settings.blockbackgroundsettings = scenery;
    settings.itempar = settings.watershadersettings = scenery;
    settings.stars = settings.playerpar = settings.whiteblock = detail;
    settings.visual3dsettings = blocks3d;
    return settings;
  }
};

// The detail covers 0 to 2, the range of the three-valued switches for stars, blocks and player.
constexpr PresetRule kPresets[] = {
    {o_poorsettings, false, 0, false, "POTATO_SETTINGS"},
    {o_lowsettings, true, 0, false, ""},
    {o_mediumsettings, true, 1, false, ""},
    {o_highsettings, true, 2, true, "BENCHMARK"},
};

/// Sets nine visual switches at once, and is dimmed while they match it.
class Preset : public SettingsPicture {
 public:
  explicit Preset(const PresetRule& rule) : rule_(rule) {}

 private:
  // Everything outside the preset comes from the same settings and is equal anyway, so only the
  // nine switches decide. Changing one of them by hand lights the preset up again at the next
  // step.
  void update(Game& game) override { image_alpha = rule_.appliedTo(game.settings) == game.settings ? kDimmed : 1; }

  void click(Game& game) override {
    // Clicking a dimmed preset is allowed: it changes nothing here, but still saves and grants the
    // achievement.
    game.settings = rule_.appliedTo(game.settings);
    scr_savesettings(game);
    if (!rule_.achievement.empty()) grantAchievement(game, rule_.achievement);
  }

  PresetRule rule_;
};

}  // namespace

void addSwitches(Kinds& kinds) {
  for (const SwitchRule& rule : kSwitches) onSettingsPages(kinds.add<Switch>(rule.kind, rule));
  for (const PresetRule& rule : kPresets) onSettingsPages(kinds.add<Preset>(rule.kind, rule));
  onSettingsPages(kinds.add<AllowCheats>(o_turnoncheatssettings));
  // The last argument is the cheat's number for the help strip.
  onSettingsPages(kinds.add<Cheat>(o_easysettings, &CheatSwitches::easy, 5));
  onSettingsPages(kinds.add<Cheat>(o_infinitelivessettings, &CheatSwitches::infinitelivessettings, 25));
  onSettingsPages(kinds.add<Cheat>(o_noclipsettings, &CheatSwitches::noclip, 36));
  onSettingsPages(kinds.add<Cheat>(o_berserksettings, &CheatSwitches::berserk, 37));
}

}  // namespace zephlin
