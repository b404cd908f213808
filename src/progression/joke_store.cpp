/*
 * Runs a joke shop that hands out credits for nothing. One button leads to its room and starts the
 * song there; the other adds credits to the shared balance and marks the session as a cheated one.
 */
#include "core/music.h"
#include "core/rewards.h"
#include "core/ui/button.h"
#include "menus/headline.h"
#include "menus/picture_button.h"
#include "menus/screens.h"
#include "progression/progression.h"
#include "progression/screens.h"

namespace zephlin {
namespace {

ZEPHLIN_NAME(Kind, o_iapjokepack);

constexpr int kApril = 4;
constexpr double kLeastBalance = 100;
constexpr double kTooManyCredits = 1e12;
constexpr double kSongIntroSeconds = 11;

/// The way into the store, which is there on the first of April only.
class BuyMoreButton : public HandClickable {
 public:
  void create(Game& game) override {
    // Date and balance are checked only as the button is created, so a later change of either does
    // not remove it.
    const bool foolsDay = game.calendar.calendarcurrentmonth == kApril && game.calendar.calendarcurrentday == 1;
    if (!foolsDay || game.stats.creditscurrency < kLeastBalance) game.destroy(*this);
  }

 private:
  void click(Game& game) override {
    if (gameModesCovered(game)) return;
    game.gotoRoom(r_iapjoke);
    // Silenced before it starts, so that the fade rises from nothing instead of cutting in at full
    // volume.
    game.audio.setGain(m_dankmlgsong, 0);
    game.audio.loopFrom(m_dankmlgsong, kSongIntroSeconds);
    fadeIn(game, m_dankmlgsong);
    grantAchievement(game, "LOW_ON_CREDITS");
  }
};

/// Gives its credits away, at the price of nothing being saved until the next start.
class PackButton : public MenuButton {
 public:
  // Public because `addJokeStore` registers it as a field under the same name; 1000 is the
  // default.
  double getcredits = 1000;

 private:
  void setUp(Game&) override { text = "BUY"; }

  void click(Game& game) override {
    game.window.cursor = Cursor::hand;
    game.cheat.cheats = true;
    game.stats.creditscurrency += getcredits;
    playSound(game, snd_cashsound);
    // Tested after the addition, and a balance of exactly 1e12 is not enough yet.
    if (game.stats.creditscurrency > kTooManyCredits) grantAchievement(game, "TOO_MUCH_CREDITS");
  }
};

}  // namespace

void addJokeStore(GameContent& content) {
  content.kinds.add<BuyMoreButton>(o_iapjokebuymorebutton);
  content.kinds.addPlain(o_iapjokepack);
  addButton<PackButton>(content.kinds, o_iapjokebuybutton).field("getcredits", &PackButton::getcredits);
  content.rooms.onEnter(r_iapjoke, [](Game& game) {
    fadeOut(game, m_mainmenu, kQuickFade);
    setHeadline(game, "Buy Credits");
  });
}

}  // namespace zephlin
