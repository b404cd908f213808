/*
 * Takes the player from launch to the main menu, handing over by room changes. The logo prepares
 * the folders, loads the saves and goes to `r_loading`; `Loading` loads them again, starts the
 * music and goes to `r_mainmenu` when its alarm rings; `Title` then clears what the last run left
 * in the shared state. Loading twice is harmless to the state, since `scr_loading` starts from a
 * reset each time.
 */
#include "core/boot/loader.h"
#include "core/boot/userfolder.h"
#include "core/core.h"
#include "core/game.h"
#include "core/music.h"
#include "core/run.h"
#include "core/saves.h"
#include "core/ui/drift.h"
#include "platform/build_settings.h"
#include "platform/online/presence.h"
#include "platform/online/steam.h"

namespace zephlin {
namespace {

constexpr int kLoadingFrames = 15;

// It stays only if the connection succeeds; otherwise it destroys itself before it sets an image
// or text.
class PresenceStarter : public Instance {
 public:
  void create(Game& game) override {
    if (!game.presence().presence_connect(build_settings::kDiscordAppId)) return game.destroy(*this);
    game.presence().presence_set_large_image("icon_bigger", "Version - Beta 1.5");
    game.presence().presence_set_details("In Main Menu");
  }
};

/// Starts the game up, then shows the maker's name, which rises, rests and flies away.
class LogoIntro : public Instance {
 public:
  // The folders come first, since `scr_loading` moves old saves into one of them. The skip setting
  // can be tested only after that load.
  void create(Game& game) override {
    prepareUserFolder(game.files());
    scr_loading(game);
    if (game.settings.skipintroscreensettings) return game.gotoRoom(r_loading);
    y = kStartY;
    playSound(game, snd_difficultyupER);
  }

  void step(Game& game) override {
    drift_.advance(game.fpsfactor());
    // The 100 counts frames at 60 per second: at 120 each step takes off 0.5, so the rest lasts
    // equally long.
    timerlogo -= game.fpsfactor();
    const bool leaving = timerlogo < 0;
    // `std::exchange` returns the old flag while setting it, so the sound plays on the first
    // leaving step and not again.
    if (leaving && !std::exchange(change, true)) playSound(game, snd_difficultydownER);
    // The leaving target lies 1 below the middle and the text rests 50 above it, so the push goes
    // upward, past `kGoneY`. The timer must therefore leave the text enough time to rise above the
    // middle; from below, it would be driven down and the room would never change.
    const double middle = game.roomSize().y / 2;
    // A negative weight pushes the text away from the middle ever faster.
    ease(y, leaving ? middle + 1 : middle - kRestingLift, (leaving ? -kWeight : kWeight) * game.fpsfactor());
    if (y < kGoneY) game.gotoRoom(r_loading);
  }

  void drawOverlay(Game& game) override {
    game.draw.font = fnt_complete;
    game.draw.align(HAlign::center);
    drift_.draw(game.draw, {game.roomSize().x / 2, y}, "Made by Vestrel");
    game.draw.align();
  }

 private:
  static constexpr double kStartY = 850;
  static constexpr double kRestingLift = 50;
  static constexpr double kGoneY = -195;
  static constexpr double kWeight = 0.07;

  DriftingText drift_;
  double timerlogo = 100;
  bool change = false;  ///< It has begun to fly away.
};

class Loading : public Instance {
 public:
  void create(Game& game) override {
    scr_loading(game);
    game.ensure(o_checkplayercount);
    musicandsoundvolumefix(game);
    // The wait matches the bar, which also counts plain steps: 15 * 6.66 gives 99.9 percent.
    setAlarm(0, kLoadingFrames);
  }

  void alarm(Game& game, int) override {
    loopUnlessPlaying(game, m_mainmenu);
    fadeIn(game, m_mainmenu, kQuickFade);
    game.gotoRoom(r_mainmenu);
    // The check has to follow `scr_loading`, which returns the cheat switches to their start
    // values.
    scr_anticheat(game);
  }
};

class LoadingBar : public Instance {
 public:
  void step(Game&) override { ++timer; }

  void drawOverlay(Game& game) override {
    Canvas& canvas = game.draw;
    const double percent = std::min(timer * kPercentPerFrame, 100.0);
    canvas.healthbar(kBar, percent, c_black, c_black, c_white);
    canvas.font = fnt_death;
    canvas.alpha = percent / 100;
    // The word travels along with the bar's end, which is 544 pixels wide: at `timer` 10 the
    // percentage is 66.6, and the text stands at 130 + 362.3 = 492.3.
    canvas.text(kTextStart.x + kBar.width() * percent / 100, kTextStart.y, "Loading...");
    canvas.alpha = 1;
  }

 private:
  static constexpr double kPercentPerFrame = 6.66;
  static constexpr Rect kBar{224, 672, 768, 704};
  static constexpr Vec2 kTextStart{130, 645};

  int timer = 0;
};

/// Clears away the last run on every visit of the main menu, and keeps the menu's music playing.
class Title : public Instance {
 public:
  // The order matters in two places: the skins are read before `grantStatisticSkins` adds to them,
  // and the settings before `resetAudio` takes the volumes from them.
  void create(Game& game) override {
    game.presence().presence_set_small_image("", "");
    hidehud(game);
    game.destroy(o_smoothcamera);
    if (game.steam().SteamAPI_Init()) game.online.steam_api = true;
    game.online.appid = game.steam().GetAppID();
    forgetRun(game);
    game.ensure(o_narrator);
    scr_loadsettings(game);
    scr_loadskins(game);
    scr_savestats(game);
    grantStatisticSkins(game);
    resetAudio(game);
  }

  void step(Game& game) override {
    game.audio.setPitch(m_mainmenu, 1);
    playMusic(game, m_mainmenu);
  }

 private:
  static void forgetRun(Game& game) {
    resetBosses(game);
    scr_resetcheckpointdata(game);
    game.mode.hardmode = game.mode.levelselect = false;
    game.mode.hardmodedifficulty = 0;
    game.run.pause = game.run.level100trap = false;
    game.run.time = 0;
    game.menu.skinschange = false;
    game.editor.LEBuild = BuildPage::elements;
    game.editor.leveleditormusic = 1;
    game.endlessrun.endlesslevel = 0;
    game.endlessrun.endlessmusicchange = game.endlessrun.endless1upchange = kEndlessCountdown;
  }

  static void grantStatisticSkins(Game& game) {
    constexpr int kRich = 12, kKindaDead = 15, kHeart = 34, kClock = 35;
    constexpr double kTwoDays = 48 * 60 * 60;
    // Using `|=` means that a skin already owned is kept whatever the statistics say. The first
    // three limits are inclusive, so 250 coins are enough, while the clock needs more than 172800
    // seconds.
    auto& skin = game.cosmetics.skin;
    skin[kRich] |= game.stats.totalcoins >= 250;
    skin[kKindaDead] |= game.stats.totaldeaths >= 1000;
    skin[kHeart] |= game.stats.total1ups >= 250;
    skin[kClock] |= game.stats.totaltime > kTwoDays;
  }

  static void resetAudio(Game& game) {
    game.audio.masterGain = game.settings.mastervolume;
    game.audio.setMusicGroupGain(1);
    game.audio.stop(m_goodending);
    loopUnlessPlaying(game, m_mainmenu);
    for (Sound sound : {snd_reload, snd_gunvoice}) game.audio.setGain(sound, game.settings.soundvolume);
  }
};

}  // namespace

void addStartUp(Kinds& kinds) {
  kinds.add<PresenceStarter>(o_richpresence);
  kinds.add<LogoIntro>(o_logointro).depth(-101).pureDraw();
  kinds.add<Loading>(o_loading);
  kinds.add<LoadingBar>(o_loadingbar).depth(-100).pureDraw();
  kinds.add<Title>(o_title);
}

}  // namespace zephlin
