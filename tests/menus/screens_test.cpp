/*
 * Drives the menus with clicks, keys and a pad, and checks the rooms, prompts, music, links and
 * help texts that result. Each test has its own game, already started up in the main menu, and
 * walks from there through the buttons a player would use. Saves are written straight into the
 * run's files before the button that reads them is clicked. The cosmetics tests swap the walk for
 * a small room and set the menu's selection directly.
 */
#include "core/saves.h"
#include "menu_run.h"
#include "platform/build_settings.h"

namespace zephlin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Screens : public testing::Test {
 protected:
  void writeSave(std::string_view level) {
    // The 12 deaths are what a loaded run is later expected to carry on with.
    run.files->write("Save Files/SaveFile.sav", "[SaveFile Information]\nDeaths=12\nLevel=" + std::string(level));
  }

  MenuRun run;
  // Refers into the run, so it has to be declared after it: members are initialised in the order
  // of declaration.
  Game& game = run.game;
};

TEST_F(Screens, TheQuitPromptHoldsBackTheOtherScreensUntilItIsAnswered) {
  run.click(o_quitgamebutton);
  run.tap(vk_escape);
  for (Kind button : {o_quitgamebutton, o_settings, o_support, o_youtube, o_stats, o_achievementbutton})
    run.click(button);
  EXPECT_EQ(game.room(), r_mainmenu);
  // A single prompt shows that neither the escape key nor the second click on the quit button
  // stacked another on it.
  EXPECT_EQ(game.count(o_quitask), 1);
  EXPECT_FALSE(game.exists(o_webask));
  run.tap('N');
  // The prompt is gone after the N, so this Y must not quit.
  run.tap('Y');
  EXPECT_FALSE(game.window.quit);
  run.tap(vk_escape);
  run.tap('Y');
  EXPECT_TRUE(game.window.quit);
}

TEST_F(Screens, ThePadClicksAButtonInTheFrameThePointerEntersIt) {
  // The order is a walk: into the support screen, back to the main menu, and on through the game
  // modes to the hub. Each button is in the room that the step before it opened.
  for (auto [button, room] : {std::pair{o_support, r_support},
                              {o_returnbutton, r_mainmenu},
                              {o_start, r_gamemode},
                              {o_funmodebutton, r_funmodemenu}}) {
    // The pad button is down before the pointer arrives, so the click has to come from entering
    // the button. It is released again before the next step.
    game.input.set(PadButton::face2, true);
    run.hover(button);
    game.input.set(PadButton::face2, false);
    run.wait();
    EXPECT_EQ(game.room(), room);
  }
}

TEST_F(Screens, LoadIsInertWithoutASave) {
  run.open(o_start);
  run.hover(o_load);
  EXPECT_EQ(game.window.cursor, Cursor::arrow);
  run.click(o_load);
  EXPECT_EQ(game.room(), r_gamemode);
}

TEST_F(Screens, StartAsksOnlyBeforeItErasesASave) {
  // An empty layout replaces the level, so that nothing in it can affect the outcome.
  game.defineRoom(game.rooms().parse("r_lvl1", "", "the layout"));
  writeSave("r_lvl1");
  run.open(o_start);
  // The first click raises the prompt, and the other three must neither raise another nor leave
  // the room.
  for (Kind button : {o_start, o_start, o_load, o_funmodebutton}) run.click(button);
  EXPECT_EQ(game.room(), r_gamemode);
  EXPECT_EQ(game.count(o_progressask), 1);
  run.tap('N');
  deleteStorySave(game);
  run.click(o_start);
  EXPECT_EQ(game.room(), r_lvl1);
}

TEST_F(Screens, LoadResumesTheRunAndForfeitsTheHiddenRunsThatNoLongerHold) {
  writeSave("r_boss1");
  run.open(o_start);
  // Both hidden runs are marked as going, but only the grayscale filter is on, so loading keeps
  // the first and drops the second.
  game.hiddenrun = {.isgrayscale = true, .isinvisible = true};
  game.settings.colorblindsettings = ColorFilter::grayscale;
  run.click(o_load);
  EXPECT_EQ(game.room(), r_boss1);
  EXPECT_EQ(game.run.deaths, 12);
  EXPECT_FALSE(game.audio.playing(m_mainmenu));
  // Read by a second game from the same files, which shows that the loss was saved and not just
  // made in memory.
  EXPECT_EQ(run.restarted().hiddenrun, HiddenRuns{.isgrayscale = true});
}

TEST_F(Screens, ASaveThatNamesNoLevelLeavesTheMenuAndItsMusicAlone) {
  writeSave("r_settings");
  run.open(o_start);
  run.click(o_load);
  EXPECT_EQ(game.room(), r_gamemode);
  EXPECT_TRUE(game.audio.playing(m_mainmenu));
}

TEST_F(Screens, TheHubTradesTheMenuMusicForItsOwnAndBack) {
  run.open(o_start);
  run.click(o_funmodebutton);
  EXPECT_EQ(run.headline(), "Fun Mode!");
  // Checked right after the click, without settling, to catch the fade near its beginning; 61
  // frames later it has to be complete.
  EXPECT_LT(game.audio.gain(m_funmodemusic), 0.1);
  run.wait(61);
  EXPECT_EQ(game.audio.gain(m_funmodemusic), game.settings.musicvolume);
  EXPECT_EQ(game.audio.gain(m_mainmenu), 0);
  run.click(o_returnbutton);
  run.wait(61);
  EXPECT_EQ(game.room(), r_gamemode);
  EXPECT_EQ(game.audio.gain(m_funmodemusic), 0);
  EXPECT_EQ(game.audio.gain(m_mainmenu), game.settings.musicvolume);
}

TEST_F(Screens, EachLinkOpensItsOwnPageOnlyOnceConfirmed) {
  using namespace build_settings;
  // Refuses each link once and then accepts it. The exact list expected below would show a page
  // opened by the refusal as one too many.
  const auto follow = [&](std::initializer_list<Kind> links) {
    for (Kind link : links) {
      run.click(link);
      run.tap('N');
      run.click(link);
      run.tap('Y');
    }
  };
  follow({o_youtube, o_discord, o_twitter});
  run.open(o_support);
  follow({o_steambutton, o_speedruncom, o_givefeedback, o_listenost, o_subredditbutton, o_news});
  EXPECT_THAT(run.shell.urls, ElementsAre(kVideoChannelUrl, kChatUrl, kSocialUrl, kStoreUrl, kSpeedrunUrl, kFeedbackUrl,
                                          kSoundtrackUrl, kForumUrl, kNewsUrl));
}

TEST_F(Screens, LinksSaySoWhenTheNetworkIsDown) {
  run.click(o_discord);
  // The connection drops while the prompt is open, so the first message answers the confirmation
  // and the second a click that must not raise a prompt at all.
  run.web.setConnected(false);
  run.tap('Y');
  run.click(o_discord);
  EXPECT_FALSE(game.exists(o_webask));
  EXPECT_THAT(run.shell.urls, IsEmpty());
  EXPECT_THAT(run.shell.messages, ElementsAre(HasSubstr("disconnected"), HasSubstr("disconnected")));
}

class CosmeticHelp : public Screens {
 protected:
  void enter(Language language) {
    game.settings.language = language;
    game.enterRoom(game.defineRoom(game.rooms().parse("r_skinmenu", "place o_info 0 0\n", "the layout")));
  }

  std::string textFor(CosmeticTab tab, int index) {
    game.menu.customizeselect = tab;
    game.menu.skininfo = index;
    // The help text is read from what was drawn, so a frame has to pass after the selection
    // changes.
    run.wait();
    return run.help();
  }
};

TEST_F(CosmeticHelp, EveryOwnedCosmeticHasADescriptionOfItsOwn) {
  enter(Language::english);
  game.cosmetics.skin = decltype(game.cosmetics.skin)::filled(true);
  game.cosmetics.hat = Cosmetics::Hats::filled(HatState::owned);
  game.cosmetics.item = decltype(game.cosmetics.item)::filled(true);
  // Starting with the empty text makes a missing description fail as a repeated one.
  std::set<std::string> seen{""};
  for (auto [tab, last] : {std::pair{CosmeticTab::skins, 47}, {CosmeticTab::hats, 46}, {CosmeticTab::items, 3}}) {
    for (int index = 1; index <= last; ++index) {
      // For skin 24 the expectation is reversed: selected by index alone, it must give no new
      // text.
      const bool needsItsButton = tab == CosmeticTab::skins && index == 24;
      EXPECT_NE(seen.insert(textFor(tab, index)).second, needsItsButton) << index;
    }
    EXPECT_EQ(textFor(tab, last + 1), "");
  }
}

TEST_F(CosmeticHelp, HintsFollowTheStateAndTheLanguage) {
  using enum CosmeticTab;
  game.stats.totaltime = 7200;
  game.cosmetics.skin[44] = true;
  enter(Language::german);
  const std::tuple<CosmeticTab, int, const char*> cases[] = {
      {skins, 0, "Zeige auf"},       {skins, 11, "? ? ?"},         {skins, 43, "Herausforderung"},
      {skins, 44, "2hrs on record"}, {skins, 45, "Beat the"},      {skins, 46, "skin by beating"},
      {hats, 2, "Tutorial"},         {hats, 3, "Huthändler"},      {hats, 7, "expensive"},
      {hats, 46, "hat by beating"},  {items, 2, "item by beating"}};
  for (auto [tab, index, part] : cases) EXPECT_THAT(textFor(tab, index), HasSubstr(part));
  EXPECT_EQ(textFor(hats, 0), "");
}

}  // namespace
}  // namespace zephlin
