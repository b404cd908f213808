/*
 * Runs the menu screens: the buttons that lead from one to another, and the handlers that prepare
 * a room when it is entered. `addScreens` registers both, after which the game calls them. A click
 * changes the room or starts a run, and the entry handler of the new room then sets its headline,
 * music and presence text. The buttons and handlers share no state of their own: they communicate
 * through `game.mode`, `game.run` and the tracks in `game.audio`, so a flag that one screen sets
 * stays until another clears it.
 */
#include "menus/screens.h"

#include "core/music.h"
#include "core/run.h"
#include "core/saves.h"
#include "core/ui/button.h"
#include "menus/headline.h"
#include "menus/parts.h"
#include "menus/picture_button.h"
#include "platform/online/presence.h"

namespace zephlin {
namespace {

ZEPHLIN_NAME(Kind, o_gamemodescenery);
ZEPHLIN_NAME(Kind, o_funmodescenery);
ZEPHLIN_NAME(Kind, o_supportscenery);
ZEPHLIN_NAME(Kind, o_settingsscenery);

constexpr int kStartingLives = 25;

/// Start and Load.
class StoryButton : public MenuButton {
 protected:
  void prepare(Game& game, std::string_view caption) {
    constexpr double kFrenchShrink = 0.6;
    text = menuText(game, caption);
    // Both scales keep their earlier value in other languages.
    if (game.settings.language == Language::french) xMULTI = yMULTI = kFrenchShrink;
    clearRunCounters(game);
  }

  bool inert(Game& game) override { return gameModesCovered(game); }
};

class StartButton : public StoryButton {
  void setUp(Game& game) override {
    prepare(game, "start");
    padClicks = true;
    // These resets belong to `setUp` and not to `click`, so they take effect even if the player
    // never starts a game.
    game.editor.LES = 0;
    game.run.talelistened = false;
    // Assigning a whole new value also returns the other members of `hardmodelives`, if it has
    // any, to their defaults.
    game.run.hardmodelives = {.count = kStartingLives};
  }

  void click(Game& game) override {
    // The same button serves two screens: in the main menu it only leads on to the game modes,
    // elsewhere it starts the story.
    if (game.room() == r_mainmenu) return openGameModes(game);
    if (game.exists(o_quitask)) return;
    // With a story save present the player is asked first; a new game starts at once only when
    // there is none.
    storySaveExists(game) ? game.ensure(o_progressask) : startnewgame(game);
  }

  static void openGameModes(Game& game) {
    game.audio.setPitch(m_mainmenu, 1);
    game.gotoRoom(r_gamemode);
    hidehud(game);
  }
};

class LoadButton : public StoryButton {
  void setUp(Game& game) override {
    prepare(game, "load");
    image_alpha = storySaveExists(game) ? 1 : kDimmed;
  }

  // The dimming is set once in `setUp`, whereas this looks for the save again at each call.
  bool inert(Game& game) override { return gameModesCovered(game) || game.exists(o_quitask) || !storySaveExists(game); }

  void click(Game& game) override {
    game.audio.setPitch(m_mainmenu, 1);
    musicandsoundvolumefix(game);
    game.mode.hardmode = game.mode.challenges = game.mode.endless = false;
    forfeitBrokenRuns(game);
    // If the load fails, the menu track is not stopped here and the presence timer is not started,
    // but the modes cleared and the hidden runs forfeited above stay so.
    if (!scr_loadgame(game)) return;
    startPresenceTimer(game);
    game.audio.stop(m_mainmenu);
    scr_loadsettings(game);
    game.hooks().retypeNarrator(game);
  }

  /// The filter, the skin and the hat may have changed since the run was left.
  static void forfeitBrokenRuns(Game& game) {
    const HiddenRuns before = game.hiddenrun;
    const HiddenRuns holding = hiddenRunConditions(game);
    // `&=` can only take a flag away: true turns false once its condition no longer holds, while
    // false stays false even if the condition holds again.
    game.hiddenrun.isgrayscale &= holding.isgrayscale;
    game.hiddenrun.isinvisible &= holding.isinvisible;
    // The copy taken at the top spares a write when neither flag has changed.
    if (game.hiddenrun != before) scr_saveachievements(game);
  }
};

class FunModeButton : public MenuButton {
  void setUp(Game& game) override {
    text = menuText(game, "funmode");
    padClicks = true;
  }

  bool inert(Game& game) override { return gameModesCovered(game); }

  void click(Game& game) override {
    game.gotoRoom(r_funmodemenu);
    game.challenge.challengescroll = 0;
    scr_saveskins(game);
    fadeOut(game, m_mainmenu);
  }
};

class SupportButton : public MenuButton {
  void setUp(Game& game) override {
    // Comes first because the caption and the width below depend on the language.
    scr_loadsettings(game);
    text = menuText(game, "support");
    if (game.settings.language == Language::german) wide = 500;
    padClicks = true;
  }

  void click(Game& game) override {
    if (game.exists(o_quitask)) return;
    game.gotoRoom(r_support);
    game.audio.setPitch(m_mainmenu, 1);
    game.presence().presence_set_details("In Support Section");
  }
};

class TestRoomButton : public PictureButton {
  void click(Game& game) override {
    game.gotoRoom(r_testroom);
    game.mode.challenges = true;
    loadhud(game);
    game.audio.stop(m_funmodemusic);
  }
};

void showMenuPresence(Game& game) {
  game.presence().presence_set_details("In Main Menu");
  clearPresenceTimer(game);
}

void enterMainMenu(Game& game) {
  fadeIn(game, m_mainmenu, kQuickFade);
  game.audio.setGain(m_credits, 0);
  game.audio.stop(m_credits);
  game.mode.endless = game.mode.workshop = game.mode.challenges = false;
  showMenuPresence(game);
  game.window.rate = game.settings.maxfps;
}

void enterGameModes(Game& game) {
  game.mode.workshop = false;
  game.ensure(o_narrator);
  showMenuPresence(game);
  musicandsoundvolumefix(game);
  setHeadline(game, menuText(game, "gamemode"));
  // The room may hold no such button, hence the null check. The lock follows `world[1]` at each
  // entry, so it opens on the next visit after that flag is set.
  if (auto* levelSelect = game.first<MenuButton>(o_levelselectbutton)) levelSelect->locked = !game.cosmetics.world[1];
}

void enterFunModes(Game& game) {
  game.presence().presence_set_details("In Fun Mode");
  fadeInFunModeMusic(game);
  game.challenge.diamondmedalcount = game.challenge.perfectscorecount = 0;
  setHeadline(game, "Fun Mode!");
}

void enterSupport(Game& game) {
  game.ensure(o_narrator);
  setHeadline(game, menuText(game, "supportheadline"));
}

void enterSoundTest(Game& game) {
  game.audio.stopAll();
  musicandsoundvolumefix(game);
  setHeadline(game, "Sound Test");
}

}  // namespace

void addScenery(Kinds& kinds, Kind scenery) { kinds.addPlain(scenery).depth(kSceneryDepth); }

void clearRunCounters(Game& game) {
  game.run.deaths = game.run.special = 0;
  game.run.pickup = false;
}

void fadeInFunModeMusic(Game& game) {
  // A track that plays already keeps its position and volume, and only the fade-in below applies
  // to it. Otherwise it has to start at gain 0, or it would be heard at its old volume before the
  // fade.
  if (!game.audio.playing(m_funmodemusic)) {
    game.audio.loop(m_funmodemusic);
    game.audio.setGain(m_funmodemusic, 0);
    fadeOut(game, m_mainmenu);
  }
  fadeIn(game, m_funmodemusic);
}

bool gameModesCovered(const Game& game) { return game.exists(o_progressask) || game.exists(o_bigwheel); }

void addScreens(GameContent& content) {
  Kinds& kinds = content.kinds;
  addButton<StartButton>(kinds, o_start);
  addButton<LoadButton>(kinds, o_load);
  addButton<FunModeButton>(kinds, o_funmodebutton);
  addButton<SupportButton>(kinds, o_support);
  // A picture and not a `MenuButton`, so it is added directly and not through `addButton`.
  kinds.add<TestRoomButton>(o_testroombutton);
  for (Kind scenery : {o_gamemodescenery, o_funmodescenery, o_supportscenery, o_settingsscenery})
    addScenery(kinds, scenery);

  content.rooms.onEnter(r_mainmenu, enterMainMenu);
  content.rooms.onEnter(r_gamemode, enterGameModes);
  content.rooms.onEnter(r_funmodemenu, enterFunModes);
  content.rooms.onEnter(r_support, enterSupport);
  content.rooms.onEnter(r_soundtestmenu, enterSoundTest);
}

}  // namespace zephlin
