/*
 * Runs a merchant who greets a player in reach and opens a sliding row of hats to buy. The
 * merchant decides when a visit starts and ends: the first interaction creates the credits counter
 * and, if the balance allows, the shop, and walking away destroys both. The shop then handles its
 * own input, turns the chosen slot into a hat number through `kStock`, and buys from the shared
 * credits and hat states. Both classes read the balance live, so a purchase can change the
 * merchant's line while the shop is open.
 */
#include "core/keybindings.h"
#include "core/music.h"
#include "core/rewards.h"
#include "core/saves.h"
#include "core/text.h"
#include "core/ui/key_repeat.h"
#include "platform/online/presence.h"
#include "progression/cosmetics.h"
#include "progression/progression.h"
#include "progression/screens.h"

namespace zephlin {
namespace {

ZEPHLIN_NAME(Kind, o_hatshopstall);

// The lowest price in the hat table, so whoever has less could buy nothing.
constexpr double kLeastBalance = 50;
// Must equal the number of hats that have a price: 45 less the two that are not sold.
constexpr int kLastSlot = 43;

/// The hats on sale, by their slot in the row. Slot 0 is the way out.
constexpr auto kStock = [] {
  Numbered<int, kLastSlot> stock;
  // Unsold hats are skipped without using up a slot. Slots 1 to 38 hold the hats of the same
  // number; hat 39 is left out, so slot 39 holds hat 40 and slot 43 holds hat 44.
  for (int hat = 1, slot = 1; hat <= kHatCount; ++hat)
    if (kHatTable[hat].price != kNotSold) stock[slot++] = hat;
  return stock;
}();

/// Buys the hat if it is for sale and the credits suffice.
void makehatshop(Game& game, int hat) {
  const int price = kHatTable[hat].price;
  // Owned hats and hats not offered fall out here, so pressing again on a bought hat costs
  // nothing.
  if (game.cosmetics.hat[hat] != HatState::forSale || game.stats.creditscurrency < price) return;
  playSound(game, snd_cashsound);
  game.stats.creditscurrency -= price;
  grantAchievement(game, "FIRST_HAT");
  game.cosmetics.hat[hat] = HatState::owned;
  // Both saves come after the payment and the change of state, so that the hat and the lower
  // balance are stored together.
  scr_savehats(game);
  scr_savestats(game);
}

void drawhatshop(Game& game, int hat, Vec2 at) {
  Canvas& canvas = game.draw;
  const HatEntry& entry = kHatTable[hat];
  const HatState state = game.cosmetics.hat[hat];
  canvas.sprite(state == HatState::notOffered ? s_lockedhaticon : entry.icon, 0, at.x, at.y);
  if (state == HatState::owned) canvas.sprite(s_levelhud, 0, at.x + 3, at.y + 65, {0.4, 0.4});
  if (state != HatState::forSale) return;
  canvas.sprite(s_creditscurrency, 0, at.x + 5, at.y + 80);
  // Red exactly when `makehatshop` would refuse for lack of credits; a balance equal to the price
  // stays white.
  const Color color = entry.price > game.stats.creditscurrency ? c_red : c_white;
  draw_text_outline(canvas, at.x + 40, at.y + 75, std::to_string(entry.price), color, c_black);
}

/// A row of hats that slides past a pulsing arrow.
class Shop : public Instance {
 public:
  void step(Game& game) override {
    const Input& input = game.input;
    // Handled before browsing, so the press applies to the slot that was chosen when the frame
    // began.
    if (input.pressed(vk_enter) || input.pressed(scr_playercontrolsconfig(game).interact)) {
      if (selectedhat == 0) return game.destroy(*this);
      makehatshop(game, kStock[selectedhat]);
    }
    browse(game);
    if (input.released(vk_escape)) game.destroy(*this);
    // The weight shrinks as the frame rate grows, to keep the slide equally quick: 0.1 a frame at
    // 144 frames a second, 0.24 at 60.
    ease(dis, selectedhat, kSlideWeight / game.settings.maxfps);
    pulse(game.fpsfactor());
  }

  void draw(Game& game) override {
    // Places a slot by its distance from the gliding `dis`. With `dis` at 2, slot 2 stands at x
    // 455 and slot 4 at 455 + 2 * 120 = 695.
    const auto tileAt = [this](int slot) { return kChosenTile + Vec2{kTilePitch * (slot - dis), 0}; };
    useFont(game.draw, fnt_death);
    game.draw.sprite(s_nohaticon, 0, tileAt(0).x, tileAt(0).y);
    for (int slot = 1; slot <= kLastSlot; ++slot)
      if (std::abs(slot - dis) <= kTilesInSight) drawhatshop(game, kStock[slot], tileAt(slot));
    game.draw.sprite(s_liquidarrow, 0, kArrow.x, kArrow.y, {.yscale = arrowyscale});
    game.draw.color = c_white;
  }

 private:
  static constexpr Vec2 kChosenTile{455, 500};
  static constexpr Vec2 kArrow{490, 620};
  static constexpr double kTilePitch = 120;
  static constexpr double kTilesInSight = 5;
  static constexpr double kSlideWeight = 0.1 * 144;  ///< A second.

  void browse(Game& game) {
    const int turn = game.input.held(vk_right) - game.input.held(vk_left);
    const int next = selectedhat + turn;
    // The repeat is asked last, so it is consulted only when there is a slot to move to. Holding
    // both keys gives a turn of 0, and the row stops at its ends instead of wrapping.
    if (turn != 0 && next >= 0 && next <= kLastSlot && repeat_.due(game.fpsfactor())) selectedhat = next;
    if (game.input.released(vk_left) || game.input.released(vk_right)) repeat_.release();
  }

  void pulse(double fpsfactor) {
    // The targets lie just beyond the turning points 1 and 0.9. Easing closes only a part of the
    // gap at a time, so aiming at the turning points themselves could leave the arrow short of
    // them and end the pulse.
    ease(arrowyscale, growing_ ? 1.01 : 0.89, 0.1 * fpsfactor);
    if (arrowyscale < 0.9) growing_ = true;
    if (arrowyscale > 1) growing_ = false;
  }

  int selectedhat = 0;  ///< The chosen slot, which `dis` glides to.
  double dis = 0;
  KeyRepeat repeat_;
  double arrowyscale = 1;
  bool growing_ = false;
};

/// Opens his shop once a visit, to a player who has credits enough.
class Merchant : public Instance {
 public:
  // The frame shows which way he looks and is set by `watch`, so it must not animate.
  Merchant() { image_speed = 0; }

  // Counts from 1, and `line` subtracts 1. The "sales" section needs at least 11 lines, because
  // `at` throws beyond the end.
  void create(Game& game) override { textnumber = game.looks.whole(1, kOpeningLines); }

  void step(Game& game) override {
    if (const Instance* player = game.first(o_player))
      watch(game, *player);
    else
      ease(y, ystart, kBobWeight);
    if (caninteract && interactPressed(game)) talk(game);
  }

  void draw(Game& game) override {
    drawSelf(game.draw);
    if (!caninteract) return;
    useFont(game.draw, fnt_cool2, HAlign::center);
    if (interacted) game.draw.color = kVoice;
    // Measured from `ystart`, so the words stay still while he rises and sinks.
    game.draw.text(x + 16, ystart - 64, interacted ? line(game) : interactPrompt(game, "interact"));
    useFont(game.draw, fnt_cool2);
  }

 private:
  enum Frame { kAhead, kLeft, kRight };

  static constexpr double kReach = 70;
  static constexpr double kFaceToFace = 20;
  static constexpr double kRise = 10;
  static constexpr double kBobWeight = 0.12;
  static constexpr int kOpeningLines = 11;
  static constexpr Color kVoice = rgb(255, 200, 200);

  static const std::vector<std::string>& lines(const Game& game, std::string_view section) {
    return game.texts("merchant").section(section);
  }

  bool interactPressed(Game& game) const {
    if (game.paused()) return false;
    const int key = scr_playercontrolsconfig(game, position()).interact;
    // The pad's shoulder button counts only if the configured key stands for a character above the
    // space.
    return game.input.pressed(key) || (characterOfKey(key) > U' ' && game.input.pressed(PadButton::shoulderRight));
  }

  void watch(Game& game, const Instance& player) {
    const double gap = game.distance(*this, o_player);
    if (gap >= kReach) {
      // Runs in each step while the player is out of reach, so everything in it must bear
      // repeating.
      endVisit(game);
    } else if (player.y - kRise <= ystart) {
      ease(y, ystart - kRise, kBobWeight);
      caninteract = true;
    }
    // At 20 or more he looks to the player's side; with equal x he keeps his last frame.
    if (gap < kFaceToFace)
      image_index = kAhead;
    else if (player.x != x)
      image_index = player.x < x ? kLeft : kRight;
  }

  void endVisit(Game& game) {
    ease(y, ystart, kBobWeight);
    caninteract = interacted = false;
    // Draws the next visit's line. The constant redrawing is not seen, since no line shows until
    // he is spoken to again.
    textnumber = game.looks.whole(1, static_cast<int>(lines(game, "sales").size()));
    game.destroy(o_creditscounter);
    game.destroy(o_hatshopmenu);
  }

  void talk(Game& game) {
    grantAchievement(game, "HAT_MERCHANT");
    // Later presses end here, so a shop that was closed stays closed until `endVisit` clears the
    // flag.
    if (std::exchange(interacted, true)) return;
    game.ensure(o_creditscounter);
    if (game.stats.creditscurrency >= kLeastBalance) game.ensure(o_hatshopmenu);
  }

  std::string line(const Game& game) const {
    // Asked anew at each drawing: with 75 credits, buying a hat for 50 leaves 25 and turns his
    // sales line into the poor one.
    if (game.stats.creditscurrency < kLeastBalance)
      return lines(game, game.mode.hardmode ? "poorinhardmode" : "poor").at(0);
    return game.exists(o_hatshopmenu) ? lines(game, "sales").at(textnumber - 1) : lines(game, "farewell").at(0);
  }

  bool caninteract = false;
  bool interacted = false;
  int textnumber = 1;
};

}  // namespace

void addHatMerchant(GameContent& content) {
  content.kinds.add<Merchant>(o_hatmerchant).depth(kBehindPlayer).pureDraw();
  content.kinds.add<Shop>(o_hatshopmenu).depth(-1000).pureDraw();
  content.kinds.addPlain(o_hatshopstall).depth(kBehindPlayer + 1);
  content.rooms.onEnter(r_hatmerchantroom, [](Game& game) {
    game.presence().presence_set_details("Story Mode - Hat Merchant");
    game.audio.stop(m_owthespikes);
    playMusic(game, m_hatmerchant);
  });
}

}  // namespace zephlin
