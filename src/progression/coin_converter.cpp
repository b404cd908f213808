/*
 * Lets the player trade the run's coins for lasting credits, at a rate that rises with the number
 * of coins. Touching the converter brings up the credits box and leaving it takes the box away. A
 * deposit changes the statistics, perhaps the skins, and the run, and saves each of them.
 */
#include <cmath>

#include "core/keybindings.h"
#include "core/music.h"
#include "core/saves.h"
#include "core/text.h"
#include "progression/progression.h"
#include "progression/screens.h"

namespace zephlin {
namespace {

// Counted from 1 as in `cosmetics.skin`; in `skinselected` the same skin is 19.
constexpr int kHexagonSkin = 20;
constexpr int kCoinsForSkin = 100;
constexpr int kJokeOdds = 10000;
constexpr Vec2 kTextCentre{390, 375};

/// The more coins at once, the better the rate.
double creditsFor(int coins) { return std::floor(coins * (2 + coins * 0.01)); }

/// Turns the run's coins into credits, once a run.
class CoinConverter : public Instance {
 public:
  // Drawn once, so the message stays the same for as long as the converter exists.
  void create(Game& game) override { crash = game.looks.oneIn(kJokeOdds); }
  void destroy(Game& game) override { game.destroy(o_creditscounter); }

  void step(Game& game) override {
    if (game.mode.levelselect) return;
    if (game.meets(*this, o_player))
      game.ensure(o_creditscounter);
    else
      game.destroy(o_creditscounter);
    // `used` belongs to this converter and `checkdeposit` to the run, so a second converter in the
    // same run stays shut too.
    const bool open = game.run.special != 0 && !used && !game.run.checkdeposit;
    if (open && game.input.pressed(scr_playercontrolsconfig(game, position()).interact)) deposit(game);
  }

  void draw(Game& game) override {
    drawSelf(game.draw);
    if (!game.meets(*this, o_player)) return;
    useFont(game.draw, fnt_cool2, HAlign::center);
    game.draw.text(kTextCentre.x, kTextCentre.y, message(game));
    game.draw.align();
  }

 private:
  void deposit(Game& game) {
    // 50 coins bring 50 * 2.5 = 125 credits, and 100 bring 300.
    game.stats.creditscurrency += creditsFor(game.run.special);
    scr_savestats(game);
    playSound(game, snd_cashsound);
    // Only exactly 100 coins unlock the skin, and the test has to come before the coins are set to
    // 0.
    if (game.run.special == kCoinsForSkin) {
      game.cosmetics.skin[kHexagonSkin] = true;
      scr_saveskins(game);
    }
    game.run.special = 0;
    game.run.pickup = false;
    game.run.checkdeposit = used = true;
    // Saved last, with the coins gone and the deposit noted.
    scr_savegame(game);
  }

  std::string message(const Game& game) const {
    if (game.mode.levelselect) return "Nice try making infinite money.";
    if (used) return "Thanks for depositing your coins!";
    if (crash) return "I WILL CRASH THE GAME MUAHAHAH, I mean what?";
    return interactPrompt(game, "convert coins into credits");
  }

  bool used = false;
  bool crash = false;  ///< It only jokes about it.
};

}  // namespace

void addCoinConverter(GameContent& content) {
  content.kinds.add<CoinConverter>(o_coinconverter).depth(kBehindPlayer).pureDraw();
}

}  // namespace zephlin
