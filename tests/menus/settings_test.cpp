/*
 * Drives the settings menu through simulated clicks, keys and pointer moves, then checks the live
 * settings, the window, the sound, the drawn frame and what a restart on the same files reads
 * back. The parameterised tests run twice, once on the settings screen and once in the overlay of
 * a paused level, with SetUp choosing the form and leaving the main page open. A test then goes
 * into a subpage with run.open and comes out with back(). Checks on the picture see the last drawn
 * frame, so a wait has to come between an action and a look at its drawing.
 */
#include "core/keybindings.h"
#include "core/saves.h"
#include "core/ui/button.h"
#include "menu_run.h"

namespace zephlin {
namespace {

using testing::HasSubstr;

ZEPHLIN_NAME(Kind, o_settingspicture);
ZEPHLIN_NAME(Sprite, s_keycaparrow);
ZEPHLIN_NAME(Sprite, s_languagechosen);

/// Where the last frame drew `sprite`.
std::vector<draw::Placement> placements(const Harness& run, Sprite sprite) {
  // Filters by asset index, because a drawn sprite carries its index and not its name. The result
  // keeps drawing order and is empty when the sprite was not drawn.
  std::vector<draw::Placement> found;
  for (const draw::Sprite& drawn : run.picture.all<draw::Sprite>())
    if (drawn.sprite == run.game.assets().indexOf(sprite)) found.push_back(drawn.placement);
  return found;
}

/// Each test runs on the settings screen and in the pause overlay of a scrolled room.
class BothForms : public testing::TestWithParam<bool> {
 protected:
  // The pause has to come first: the overlay is opened from the pause menu, while the other form
  // opens the same kind from where the run starts.
  void SetUp() override {
    if (inOverlay()) run.pauseInLevel();
    run.open(o_settings);
  }

  bool inOverlay() const { return GetParam(); }

  // Escape leaves one level, from a subpage to the main page or from the main page out of the
  // settings. Settling afterwards lets the change finish before the next click looks for its
  // target.
  void back() {
    run.tap(vk_escape);
    run.settle();
  }

  // Presses the button through the input state instead of run.click, so it stays down until
  // letGo(). The wait lets the game see the press while the pointer is still on the handle; moves
  // made before that would not be a drag.
  void grab(Kind handle) {
    run.hover(handle);
    game.input.set(MouseButton::left, true);
    run.wait();
  }

  void letGo() {
    game.input.set(MouseButton::left, false);
    run.wait();
  }

  // Declared before `game`, which is a reference into it: members are initialised in declaration
  // order.
  MenuRun run;
  Game& game = run.game;
};

// Bool() yields false and true, which name the two runs "Screen" and "Overlay".
INSTANTIATE_TEST_SUITE_P(Settings, BothForms, testing::Bool(),
                         [](const auto& info) { return info.param ? "Overlay" : "Screen"; });

// One option that cycles through its values by clicks. An empty `page` means the main page,
// `values` is the number of clicks that lead back to the start, and `help` is a part of the hint
// shown under the pointer. `firstClick` makes the same change to a Settings object as one click
// from the default does.
struct SwitchCase {
  Kind page;
  Kind kind;
  int values;
  const char* help;
  void (*firstClick)(Settings&);
};

// Rows of one page need not stand together, since the page is opened and left again for each row
// that names one. The fullscreen row has an empty `firstClick` because its click changes the
// window and no field of Settings; the window is checked after the loop.
const SwitchCase kSwitches[] = {
    {{}, o_fpssettings, 3, "frames per second", [](Settings& s) { s.fpssettings = 1; }},
    {{}, o_autopausesettings, 2, "minimized", [](Settings& s) { s.autopausesettings = true; }},
    {{}, o_decimalsettings, 2, "decimal", [](Settings& s) { s.decimalsettings = true; }},
    {{}, o_leveleditortutorialsettings, 2, "tutorial", [](Settings& s) { s.leveleditortutorialsettings = false; }},
    {{}, o_maxfpssettings, 6, "refresh rate", [](Settings& s) { s.maxfps = 75; }},
    {{}, o_objcountersettings, 2, "object counter", [](Settings& s) { s.objcountersettings = true; }},
    {{}, o_casualmodesettings, 2, "checkpoints", [](Settings& s) { s.casualmode = true; }},
    {{}, o_autothumbnailsettings, 2, "Thumbnail", [](Settings& s) { s.autothumbnailsettings = false; }},
    {{}, o_skipintroscreensettings, 2, "logo", [](Settings& s) { s.skipintroscreensettings = true; }},
    {{}, o_antialiasingsettings, 4, "anti-aliasing", [](Settings& s) { s.antialiasingsettings = 2; }},
    {{}, o_vsyncsettings, 2, "synchronization", [](Settings& s) { s.vsyncsettings = true; }},
    {{}, o_biglevelperfsettings, 3, "big levels", [](Settings& s) { s.biglevelperfsettings = 1; }},
    {o_visualsettings, o_starsettings, 3, "Shows stars", [](Settings& s) { s.stars = 0; }},
    {o_visualsettings, o_blocksettings, 3, "out of blocks", [](Settings& s) { s.whiteblock = 2; }},
    {o_visualsettings, o_itemsettings, 2, "items", [](Settings& s) { s.itempar = false; }},
    {o_visualsettings, o_playersettings, 3, "troops", [](Settings& s) { s.playerpar = 2; }},
    {o_visualsettings, o_backroundsettings, 2, "level backgrounds", [](Settings& s) { s.backround = false; }},
    {o_visualsettings, o_vignettesettings, 2, "shadows", [](Settings& s) { s.vignettesettings = false; }},
    {o_visualsettings, o_3dsettings, 2, "depth", [](Settings& s) { s.visual3dsettings = true; }},
    {o_visualsettings, o_blockbackgroundsettings, 2, "background blocks",
     [](Settings& s) { s.blockbackgroundsettings = false; }},
    {o_visualsettings, o_colorblindsettings, 5, "blindness",
     [](Settings& s) { s.colorblindsettings = ColorFilter::deuteranopia; }},
    {o_visualsettings, o_fullscreensettings, 2, "whole screen", [](Settings&) {}},
    {o_visualsettings, o_texturefiltersettings, 2, "filtering", [](Settings& s) { s.texturefilter = true; }},
    {o_visualsettings, o_watershadersettings, 2, "shaders", [](Settings& s) { s.watershadersettings = false; }},
    {o_visualsettings, o_gunvisibilitysettings, 2, "gun", [](Settings& s) { s.gunvisibilitysettings = false; }},
    {o_visualsettings, o_oldGSsettings, 2, "old numbers", [](Settings& s) { s.oldGSsettings = true; }},
    {o_audiosettings, o_musicdistortionsettings, 2, "Distorts", [](Settings& s) { s.musicdistortionsettings = false; }},
    {o_audiosettings, o_troopvoicelinessettings, 2, "speak", [](Settings& s) { s.troopvoicelinesettings = false; }},
    {o_controlssettings, o_skiplevelholdsettings, 2, "held", [](Settings& s) { s.skiplevelholdsettings = false; }},
};

// `expected` starts as the defaults and gathers one change per row, so the comparisons cover the
// whole Settings object: an option that touched a neighbour's field would fail at its own row.
TEST_P(BothForms, EverySwitchShowsEachValueChangesOnlyItsOwnAndSurvivesARestart) {
  Settings expected;
  for (const SwitchCase& option : kSwitches) {
    SCOPED_TRACE(option.kind.text());
    // The overlay run leaves this option alone, which is why the window's texture filter is
    // expected to be on in the screen run only.
    if (inOverlay() && option.kind == o_texturefiltersettings) continue;
    if (option.page) run.open(option.page);
    // Gathers the distinct pictures the button shows. Three values must give three different
    // frames, and the highest must be the last frame of the sprite, so a sprite with a picture too
    // many or too few fails as well.
    std::set<double> frames;
    for (int i = 0; i < option.values; ++i) {
      run.click(option.kind);
      frames.insert(game.first(option.kind)->image_index);
    }
    EXPECT_EQ(std::ssize(frames), option.values);
    EXPECT_EQ(*frames.rbegin(), game.assets()[game.first(option.kind)->sprite_index].frames - 1);
    // A full cycle has brought the option back, so nothing may differ from the state before this
    // row.
    EXPECT_EQ(game.settings, expected);
    // One click more leaves the option changed, so the rows after it run with the earlier changes
    // in force and the restart at the end has something to read back.
    run.click(option.kind);
    option.firstClick(expected);
    EXPECT_EQ(game.settings, expected);
    EXPECT_THAT(run.help(), HasSubstr(option.help));
    // The next row looks for its page button on the main page.
    if (option.page) back();
  }
  EXPECT_TRUE(game.window.fullscreen && game.window.vsync);
  EXPECT_EQ(game.window.rate, 75);
  EXPECT_EQ(game.window.antialiasing, 2);
  EXPECT_EQ(game.window.textureFilter, !inOverlay());
  // The frame counter's option was clicked four times and the colour filter's six, yet one
  // instance of each is left, so repeated clicks must not pile them up.
  EXPECT_EQ(game.count(o_fpscounter), 1);
  EXPECT_EQ(game.count(o_ColorBlindnessSimulation), 1);
  back();
  EXPECT_EQ(run.restarted().settings, expected);
}

// The option has the values 0 to 2. From 7 the click gives 0, which is not the same as counting on
// and taking the remainder: 8 % 3 would be 2.
TEST_P(BothForms, AValueBeyondItsCycleWraps) {
  game.settings.biglevelperfsettings = 7;
  run.click(o_biglevelperfsettings);
  EXPECT_EQ(game.settings.biglevelperfsettings, 0);
}

// Volumes are compared exactly, which works because 0, 0.25 and 1 have exact binary values.
TEST_P(BothForms, HandlesDragTheirVolumeWithinTheTrack) {
  run.open(o_audiosettings);
  grab(o_settingsslidermusic);
  // The first entry spells out std::tuple and so fixes the type of the braced entries after it.
  // The x values lie left of the track, right of it and a quarter along it; y is 600 throughout,
  // so the pointer may leave the handle's row without ending the drag.
  for (auto [x, volume, label] : {std::tuple{10., 0., "quiet"}, {900., 1., "LOUD"}, {152.5, 0.25, "25%"}}) {
    run.move({x, 600});
    EXPECT_EQ(game.settings.musicvolume, volume);
    EXPECT_TRUE(run.shows(label));
  }
  letGo();
  // With the button up this move must do nothing: the gain read next is still the 0.25 of the last
  // drag position.
  run.move({250, 313});
  EXPECT_EQ(game.audio.gain(m_mainmenu), 0.25);
  for (auto [handle, x] : {std::pair{o_settingsslidersound, 0.}, {o_settingsslidermastervolume, 300.}}) {
    grab(handle);
    run.move({x, 0});
    letGo();
  }
  EXPECT_EQ(game.audio.masterGain, 1);
  back();
  const Settings saved = run.restarted().settings;
  EXPECT_EQ(std::tie(saved.musicvolume, saved.soundvolume, saved.mastervolume), std::tuple(0.25, 0., 1.));
}

// Escape leaves the page while the mouse button is still down, and the handle goes on answering
// keys. D held for 80 frames drives the volume up to 1 and Left for 150 down to 0, where it stops.
// After the release, D has no effect. The music volume still reads 0.5, so the keys moved the
// grabbed handle alone.
TEST_P(BothForms, ADragInterruptedByEscStepsWithinRangeAndEndsWithTheRelease) {
  run.open(o_audiosettings);
  grab(o_settingsslidersound);
  back();
  run.tap('D', 80);
  EXPECT_EQ(run.restarted().settings.soundvolume, 1);
  run.tap(vk_left, 150);
  EXPECT_EQ(game.settings.soundvolume, 0);
  letGo();
  run.tap('D', 10);
  run.open(o_audiosettings);
  EXPECT_EQ(game.settings.soundvolume, 0);
  EXPECT_EQ(game.settings.musicvolume, 0.5);
}

// The keys stand in the order of the action numbers: right, left, jump, interact, skip, restart.
// The P tapped before a button is clicked must change nothing, as no capture is running yet.
TEST_P(BothForms, BindingsPollTheCapturedKeyAndCanBeReset) {
  const int keys[] = {'8', keyForCharacter('\''), 'Q', vk_slash, vk_shift, vk_escape};
  run.open(o_controlssettings);
  run.tap('P');
  EXPECT_EQ(game.controls, Controls());
  for (int action = 0; action < 6; ++action) {
    run.clickNumber(o_controlsbuttonsetings, action);
    run.tap(keys[action]);
  }
  // The sixth key is Escape. It is bound to the sixth action, as the polled keys show, and it also
  // takes the menu back to the main page.
  EXPECT_EQ(game.menu.choosesettings, SettingsPage::main);
  // A second run on the same files, so the polled keys come from what was saved and not from
  // memory.
  MenuRun restart(run.files);
  const ActionKeys polled = scr_playercontrolsconfig(restart.game);
  EXPECT_THAT(
      keys, testing::ElementsAre(polled.right, polled.left, polled.jump, polled.interact, polled.skip, polled.restart));

  run.settle();
  run.open(o_controlssettings);
  EXPECT_TRUE(run.shows("Um? Why?"));
  run.click(o_defaultkeysbuttonsetings);
  run.clickNumber(o_controlsbuttonsetings, 2);
  run.open(o_returnbutton);
  run.open(o_controlssettings);
  run.tap('P');
  EXPECT_EQ(game.controls, Controls()) << "leaving the page cancels a capture";
}

// Both flags are set and saved first, so a false after the restart means that they were given up.
// In the overlay, rebinding action 5 leaves `isreversed` standing, and the reset and the colour
// filter that follow cost both flags. On the settings screen the same steps cost neither.
TEST_P(BothForms, OnlyChangesDuringARunForfeitItsHiddenAchievements) {
  game.hiddenrun = {.isgrayscale = true, .isreversed = true};
  game.controls = {"37", "39", "X", "Z", "C", "R"};
  scr_saveachievements(game);
  run.open(o_controlssettings);
  run.clickNumber(o_controlsbuttonsetings, 5);
  run.tap('T');
  EXPECT_TRUE(game.hiddenrun.isreversed);
  run.click(o_defaultkeysbuttonsetings);
  back();
  run.open(o_visualsettings);
  run.click(o_colorblindsettings);
  EXPECT_EQ(run.restarted().hiddenrun, (HiddenRuns{.isgrayscale = !inOverlay(), .isreversed = !inOverlay()}));
}

// Each preset is clicked on top of the one before, so it has to write the values that differ and
// not just rely on the defaults. The one that matches is drawn at alpha 0.5 and the other three at
// 1.
TEST_P(BothForms, PresetsSetTheVisualsAndDimWhileTheyMatch) {
  run.open(o_visualsettings);
  for (auto [preset, stars, background, depth] : {std::tuple{o_poorsettings, 0, false, false},
                                                  {o_lowsettings, 0, true, false},
                                                  {o_mediumsettings, 1, true, false},
                                                  {o_highsettings, 2, true, true}}) {
    run.click(preset);
    const Settings saved = run.restarted().settings;
    EXPECT_EQ(std::tie(saved.stars, saved.backround, saved.visual3dsettings), std::tie(stars, background, depth));
    for (Kind other : {o_poorsettings, o_lowsettings, o_mediumsettings, o_highsettings})
      EXPECT_EQ(game.first(other)->image_alpha, other == preset ? 0.5 : 1);
  }
  EXPECT_TRUE(run.steam.GetAchievement("POTATO_SETTINGS") && run.steam.GetAchievement("BENCHMARK"));
}

// The help text is the odd one out: with German chosen it still reads English until the settings
// are opened again. The headline goes the other way, German at first and "Adjust Options" after
// reopening.
TEST_P(BothForms, ALanguageReachesHeadlinesAndKeysAtOnceButTheHelpOnlyOnReopening) {
  run.open(o_languagessettings);
  run.clickNumber(o_changelanguagesettings, 5);
  EXPECT_EQ(run.headline(), "Nyelv megváltoztatása");
  run.clickNumber(o_changelanguagesettings, 1);
  EXPECT_EQ(run.restarted().settings.language, Language::german);
  back();
  EXPECT_EQ(run.headline(), "Optionen Anpassen");
  EXPECT_TRUE(run.shows("Springen"));
  // Puts the pointer where the help falls back to its general hint, so its language can be read.
  run.move({900, 500});
  EXPECT_EQ(run.help(), "Hover on something for more info!");
  back();
  run.open(o_settings);
  EXPECT_EQ(run.headline(), "Adjust Options");
  EXPECT_THAT(run.help(), HasSubstr("Zeige"));
}

TEST_P(BothForms, ATickMarksTheLanguageInUse) {
  run.open(o_languagessettings);
  // Language 0 is in use without a click, so the tick must be right on opening too; 3 shows that
  // it moves.
  for (int language : {0, 3}) {
    if (language > 0) run.clickNumber(o_changelanguagesettings, language);
    run.wait();
    const std::vector<draw::Placement> ticks = placements(run, s_languagechosen);
    // An assertion that ends the test, because the lines below read ticks[0].
    ASSERT_EQ(ticks.size(), 1);
    const Rect chosen = game.all<MenuButton>(o_changelanguagesettings).at(language)->box();
    EXPECT_GT(ticks[0].position.y, chosen.top);
    EXPECT_LT(ticks[0].position.y, chosen.bottom);
  }
}

TEST(SettingsScreen, TheCapsOfTheControlsPageWearTheKeysAsBound) {
  MenuRun run;
  run.open(o_settings);
  run.open(o_controlssettings);
  const Vec2 firstCap = run.game.first(o_settingspicture)->position() + Vec2{82, 250};
  // Reads the four caps, which stand 92 pixels apart. Letters are found as text and arrow keys as
  // sprites, so an arrow overwrites the legend of the cap it lies on: one drawn 184 pixels right
  // of the first belongs to cap 2.
  const auto caps = [&] {
    std::vector<std::string> legends;
    for (int cap = 0; cap < 4; ++cap) legends.push_back(run.wordsAt(firstCap.x + 92 * cap, firstCap.y));
    for (const draw::Placement& arrow : placements(run, s_keycaparrow))
      legends.at(std::lround((arrow.position.x - firstCap.x) / 92)) = fmt::format("arrow {}", arrow.angle);
    return legends;
  };
  EXPECT_THAT(caps(), testing::ElementsAre("Z", "X", "arrow 180", "arrow 0"));

  // The caps do not follow the action numbers: they show actions 2, 3, 1 and 0 from left to right.
  // `int{'Q'}` makes the pairs hold ints, so key constants and characters fit one list.
  for (auto [action, key] : {std::pair{2, int{'Q'}}, {3, vk_space}, {0, vk_up}, {1, 'A'}}) {
    run.clickNumber(o_controlsbuttonsetings, action);
    run.tap(key);
  }
  run.wait();
  EXPECT_THAT(caps(), testing::ElementsAre("Q", "Spacebar", "A", "arrow 90"));
}

TEST(Cheats, NeedTheLastWorldAndTheOneWaySwitchAndAreNeverSaved) {
  MenuRun run;
  const CheatSwitches& cheat = run.game.cheat;
  run.open(o_settings);
  run.open(o_cheatssettings);
  // The click left the menu on the main page, since the last world is not beaten yet.
  EXPECT_EQ(run.game.menu.choosesettings, SettingsPage::main);
  run.game.cosmetics.world[5] = true;
  // The room is started again so that the menu is built with world 5 beaten.
  run.game.restartRoom();
  run.settle();
  run.open(o_cheatssettings);
  run.click(o_easysettings);
  EXPECT_FALSE(cheat.easy);
  // The main switch stands twice in the list on purpose: the second click must not turn the cheats
  // off again.
  for (Kind option : {o_turnoncheatssettings, o_turnoncheatssettings, o_easysettings, o_infinitelivessettings,
                      o_noclipsettings, o_berserksettings})
    run.click(option);
  EXPECT_TRUE(cheat.cheats && cheat.easy && cheat.infinitelivessettings && cheat.noclip && cheat.berserk);
  run.tap(vk_escape);
  EXPECT_FALSE(run.restarted().cheat.cheats);

  // World 5 is beaten by now, so it is the overlay itself that keeps the cheats page shut.
  run.pauseInLevel();
  run.open(o_settings);
  run.open(o_cheatssettings);
  EXPECT_EQ(run.game.menu.choosesettings, SettingsPage::main);
}

TEST(SettingsOverlay, StandsInTheViewAndClosesWithoutATraceOrEndingTheRun) {
  // Stands for the return button. It is negative because 0 and 1 are real values here, the frames
  // for which Escape is held.
  constexpr int kByButton = -1;
  for (int escapeFrames : {kByButton, 0, 1}) {
    MenuRun run;
    Game& game = run.game;
    run.pauseInLevel();
    game.mode.levelselect = true;
    // Counted before the settings open, so instances left over after closing would raise the
    // number. Fewer is accepted.
    const std::size_t instances = game.everything().size();
    run.open(o_settings);
    // Measured from the view's corner, because the level is scrolled and the overlay has to follow
    // the view and not the room.
    EXPECT_EQ(run.wordsAt(game.viewCorner().x + 512, game.viewCorner().y + 50), "Adjust Options");
    escapeFrames == kByButton ? run.click(o_returnbutton) : run.tap(vk_escape, escapeFrames);
    EXPECT_LE(game.everything().size(), instances);
    // Closing the settings goes back one step, to the pause menu with its own settings button, and
    // the run keeps its mode. The next Escape ends the pause.
    EXPECT_TRUE(game.paused() && game.mode.levelselect && game.exists(o_settings));
    EXPECT_TRUE(run.shows("Go to\nMain Menu"));
    run.click(o_givefeedback);
    EXPECT_TRUE(game.exists(o_webask));
    run.tap(vk_escape);
    EXPECT_FALSE(game.paused() || game.exists(o_settings));
  }
}

}  // namespace
}  // namespace zephlin
