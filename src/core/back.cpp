/*
 * Answers a Back press by running whichever steps fit the current room, the mode flags, an open
 * settings overlay and the pause state. scr_back ends an endless run first, then takes the step
 * for the room, then closes the overlay or abandons a paused run, and last deals with an open
 * prompt or the game mode screen. The steps share their state through Game, and those that must
 * know which mode was on before an earlier step cleared it take the copied ModeFlags.
 */
#include "core/back.h"

#include "core/game.h"
#include "core/music.h"
#include "core/rewards.h"
#include "core/run.h"
#include "core/saves.h"
#include "core/text.h"

namespace zephlin {
namespace {

/// The screens on which Back does nothing but go to their parent.
constexpr std::pair<Room, Room> kParentScreens[] = {
    {r_support, r_mainmenu},     {r_stats, r_mainmenu},           {r_achievements, r_mainmenu},
    {r_credits, r_mainmenu},     {r_levelselectmenu, r_gamemode}, {r_onlineleaderboard, r_funmodemenu},
    {r_skinmenu, r_funmodemenu}, {r_challenges, r_funmodemenu},   {r_customlevelmenu, r_funmodemenu},
};

constexpr Kind kLobbySetUp[] = {o_playerskinselectionMU, o_playerhatselectionMU, o_playeritemselectionMU,
                                o_skinsselectbuttonMU,   o_hatsselectbuttonMU,   o_itemsselectbuttonMU};

bool isChallengeResult(Room room) {
  return room.isAnyOf(r_kaizowin, r_blindwin, r_bigroomwin, r_troopwin, r_slipperywin, r_speedwin, r_world6win,
                      r_ladderwin, r_tutorialwin, r_spikewin, r_waterwin, r_movingwin, r_communitywin, r_djwin, r_cswin,
                      r_world7win, r_invisiblewin, r_breakablewin);
}

void goWithMusic(Game& game, Room room, Sound track) {
  game.gotoRoom(room);
  loopUnlessPlaying(game, track);
}

void endEndlessRun(Game& game) {
  game.audio.stopAll();
  game.gotoRoom(r_endlessrunmenu);
  // With infinite lives on, the run is not closed and endlesslevel keeps its value; the mode flag
  // is cleared either way.
  if (!game.cheat.infinitelivessettings) {
    endlessrunend(game, ScoreUpload::skip);
    game.endlessrun.endlesslevel = 0;
  }
  hidehud(game);
  clearPresenceTimer(game);
  game.mode.endless = false;
}

void backInCalendar(Game& game) {
  // The month buttons decide how far Back goes: with them present it leaves the calendar, without
  // them it swaps the level objects for the month maker and stays in the room.
  if (game.exists(o_monthbuttonC)) return game.gotoRoom(r_funmodemenu);
  for (Kind kind : {o_calendarlevel, o_calendarweekcounter, o_calendarrewardmaker}) game.destroy(kind);
  game.create(o_calendarmonthmaker);
}

void leaveLobby(Game& game) {
  fadeIn(game, m_funmodemusic);
  fadeOut(game, m_justonline);
  game.gotoRoom(r_funmodemenu);
}

void backFromPlayerSetUp(Game& game) {
  Lobby& lobby = game.lobby;
  if (lobby.multiplayerplayerconfigchoose > 1) {
    const int player = --lobby.multiplayerplayerconfigchoose;
    // Stepping back from 3 makes player 2, so slot 2, the third from zero, gets -2. The index is
    // at least 1 here, and the size check keeps it inside a shorter list.
    if (player < std::ssize(lobby.multiplayerplayercontrols)) lobby.multiplayerplayercontrols[player] = -player;
    return;
  }
  // A count of 1 is what backInLobby tests first, so the next Back leaves the lobby.
  lobby.multiplayerplayers = 1;
  for (Kind kind : kLobbySetUp) game.destroy(kind);
}

void backInLobby(Game& game) {
  if (game.lobby.multiplayerplayers == 1) return leaveLobby(game);
  if (!game.lobby.chooseminigameMU) return backFromPlayerSetUp(game);
  // Unlike a step back between players, this leaves the controls as they are; the counter and the
  // flag change before the hook rebuilds the set-up.
  --game.lobby.multiplayerplayerconfigchoose;
  game.lobby.chooseminigameMU = false;
  game.hooks().rebuildLobbySetUp(game);
}

void showFirstSettingsPage(Game& game) {
  game.menu.choosesettings = SettingsPage::main;
  scr_TRadjustoptions(game);
}

void backInSettings(Game& game) {
  game.menu.infosettings = 0;
  if (game.menu.choosesettings == SettingsPage::main) {
    game.gotoRoom(r_mainmenu);
  } else {
    showFirstSettingsPage(game);
  }
  // Runs on both paths, so going back from a sub-page saves too.
  scr_savesettings(game);
}

void backInSettingsOverlay(Game& game) {
  if (game.menu.choosesettings != SettingsPage::main) return showFirstSettingsPage(game);
  for (Kind kind : {o_settings, o_pausescreen, o_givefeedback}) game.activate(kind);
  // Once o_settingspausemenu is gone, scr_back no longer sees an overlay, and a further Back in a
  // paused game abandons the run.
  for (Kind kind : {o_allsettings, o_info, o_settingspausemenu, o_animatedtext}) game.destroy(kind);
}

void leaveGameOver(Game& game, const ModeFlags& mode) {
  game.audio.stopAll();
  scr_resetcheckpointdata(game);
  if (mode.hardmode) goWithMusic(game, r_hardmodediff, m_mainmenu);
  if (mode.endless) goWithMusic(game, r_endlessrunmenu, m_funmodemusic);
  game.mode.hardmode = false;
}

void leaveWorkshopLevel(Game& game) {
  game.mode.workshop = false;
  // Must come before goWithMusic, or it would silence the track just started.
  game.audio.stopAll();
  goWithMusic(game, r_customlevelmenu, m_funmodemusic);
}

void closeCustomEndlessPanel(Game& game) {
  game.customendless.CESConfigure = CustomEndlessPage::closed;
  game.hooks().setHeadline(game, "Endless Run");
  game.deactivate(o_CERSettings);
  for (Kind button : {o_endlessbutton, o_oldendlessbutton, o_customendlessbutton, o_onlineleaderboardsbutton}) {
    game.activate(button);
  }
}

void backInEndlessMenu(Game& game) {
  // A reference, so the assignment below changes the game's own page. Each press climbs one level:
  // from a sub-page to root, from root to closed, and from closed to the fun mode menu.
  CustomEndlessPage& page = game.customendless.CESConfigure;
  if (page == CustomEndlessPage::closed) return game.gotoRoom(r_funmodemenu);
  if (page == CustomEndlessPage::root) return closeCustomEndlessPanel(game);
  page = CustomEndlessPage::root;
  game.destroy(o_CERscroll);
}

void leaveFunModes(Game& game) {
  goWithMusic(game, r_gamemode, m_mainmenu);
  fadeIn(game, m_mainmenu);
  fadeOut(game, m_funmodemusic);
}

void backOnScreen(Game& game, const ModeFlags& mode) {
  // Read once, so a room asked for below cannot match a later test: Back in r_skinmenu asks for
  // r_funmodemenu without also running leaveFunModes.
  const Room room = game.room();
  for (const auto& [screen, parent] : kParentScreens) {
    if (room == screen) game.gotoRoom(parent);
  }
  if (isChallengeResult(room)) goWithMusic(game, r_mainmenu, m_mainmenu);
  if (room == r_calendar) backInCalendar(game);
  if (room == r_localmultiplayermenu) backInLobby(game);
  if (room == r_settings) backInSettings(game);
  if (room == r_gameoverscreen) leaveGameOver(game, mode);
  if (room == r_workshoplevelwin) leaveWorkshopLevel(game);
  if (room == r_endlessrunmenu) backInEndlessMenu(game);
  if (room == r_funmodemenu) leaveFunModes(game);
  if (room == r_mainmenu) game.ensure(o_quitask);
  if (room == r_leveleditor) game.ensure(o_leveleditorleaveask);
  if (room == r_hardmodediff) {
    game.mode.hardmode = false;
    game.gotoRoom(r_gamemode);
  }
  if (room == r_iapjoke) {
    game.audio.stopAll();
    game.gotoRoom(r_mainmenu);
  }
}

void abandonRun(Game& game) {
  game.audio.stopAll();
  game.audio.setMusicGroupGain(1);
  resetBosses(game);
  scr_resetcheckpointdata(game);
  // After this the game no longer knows that a challenge was on. returnToModeMenu needs the
  // earlier copy, or it would take a challenge for a plain run and ask for a menu instead of
  // r_challenges.
  game.mode.hardmode = game.mode.challenges = false;
  game.mode.hardmodedifficulty = 0;
  game.run.pause = false;
  game.run.time = 0;
  game.run.deaths = game.run.gunammo = 0;
  hidehud(game);
  game.destroy(o_smoothcamera);
  clearPresenceTimer(game);
}

void returnToCalendar(Game& game) {
  goWithMusic(game, r_calendar, m_funmodemusic);
  fadeOut(game, m_funmodemusic, 0);
  fadeIn(game, m_funmodemusic);
  fadeOut(game, m_mainmenu);
}

/// An endless run has chosen its menu already.
void returnToModeMenu(Game& game, const ModeFlags& mode) {
  // A multiplayer round returns early, so no mode's menu is asked for. chooseminigameMU stays set,
  // and the next Back in the lobby goes to the players' set-up.
  if (game.lobby.chooseminigameMU) {
    game.lobby.MinigameMU = Minigame::none;
    return goWithMusic(game, r_localmultiplayermenu, m_justonline);
  }
  // A calendar run without challenges passes this test too; returnToCalendar then fades the main
  // menu music out again and asks for r_calendar after the menu.
  if (!mode.challenges && !mode.endless) {
    fadeIn(game, m_mainmenu);
    game.gotoRoom(mode.levelselect ? r_levelselectmenu : r_mainmenu);
  }
  if (mode.calendar) returnToCalendar(game);
  if (mode.challenges) game.gotoRoom(r_challenges);
  if (mode.workshop) leaveWorkshopLevel(game);
}

void closePromptOrGameModes(Game& game) {
  // An open prompt takes the press before r_gamemode does, so leaving that screen needs a second
  // Back. While the wheel spins, the prompt stays.
  if (game.exists(o_progressask)) {
    if (game.hooks().wheelIsSpinning(game)) return;
    game.destroy(o_progressask);
    game.destroy(o_wheelpaycooldown);
  } else if (game.room() == r_gamemode) {
    game.audio.stop(m_justonline);
    game.gotoRoom(r_mainmenu);
  }
}

}  // namespace

// Several steps may apply to one call; they all see the modes as they were, and the last room asked for wins.
void scr_back(Game& game) {
  // A copy, not a reference, since endEndlessRun and abandonRun clear flags that leaveGameOver and
  // returnToModeMenu still test.
  const ModeFlags mode = game.mode;
  // Taken before any step can destroy the overlay. While it is open, Back neither ends an endless
  // run nor abandons a paused one.
  const bool inOverlay = game.exists(o_settingspausemenu);
  if (mode.endless && !inOverlay) endEndlessRun(game);
  backOnScreen(game, mode);
  if (inOverlay) {
    backInSettingsOverlay(game);
  } else if (game.paused()) {
    abandonRun(game);
    returnToModeMenu(game, mode);
  }
  closePromptOrGameModes(game);
}

}  // namespace zephlin
