/*
 * Turns tables of zones and colours into pickup kinds, adds the coin and the checkpoint flag, and
 * ties them to the players by collision. Taking a pickup destroys it, plays its sound and effect
 * and raises counters; it does not itself change the player's gravity, speed or colour. placed
 * sets the look when an instance appears, step animates it, and erased gives an effect of its own.
 * The flag instead stays in place and writes the player's state to game.checkpoint.
 */
#include "core/editor_hooks.h"
#include "core/rewards.h"
#include "core/saves.h"
#include "elements/elements.h"
#include "player/colors.h"
#include "player/effects.h"
#include "player/player.h"

namespace zephlin {
namespace {

struct ZoneFamily {
  Sound sound;
  Color tint;
  int Statistics::*counter;
  double depth;
};

constexpr ZoneFamily kGravity{snd_gravity, c_fuchsia, &Statistics::totalgravitypickups, -100};
// Shares the gravity counter, so a zero-gravity pickup counts towards totalgravitypickups too.
constexpr ZoneFamily kFlight{snd_zerogravity, c_fuchsia, &Statistics::totalgravitypickups, -100};
constexpr ZoneFamily kSpeed{snd_speed, c_orange, &Statistics::totalspeedpickups, -1};

struct ZoneRow {
  Kind kind;
  const ZoneFamily* family;
  // May be empty, as for o_zerogravity, which then keeps its usual sprite even with oldGSsettings
  // on.
  Sprite oldLook;
  bool multiplayer = false;  ///< A multiplayer player takes it too.
};

constexpr ZoneRow kZones[] = {
    {o_gravity01, &kGravity, s_gravity01_o}, {o_gravity05, &kGravity, s_gravity05_o},
    {o_gravity15, &kGravity, s_gravity15_o}, {o_gravity25, &kGravity, s_gravity25_o},
    {o_speed5, &kSpeed, s_speed5_o, true},   {o_speed7, &kSpeed, s_speed7_o, true},
    {o_speed10, &kSpeed, s_speed10_o},       {o_speed15, &kSpeed, s_speed15_o},
    {o_zerogravity, &kFlight, {}},
};

/// Something that glitters as it turns and bursts into sparkles when it goes.
class Glittering : public Placeable {
 public:
  explicit Glittering(Color tint) : tint_(tint) {}

  void animationEnd(Game& game) override {
    if (game.settings.itempar) sparkle(game, cellCentre(*this), tint_);
  }

  // Reads the position after destroy, so the instance must stay readable until this call has
  // returned; ZonePickup::take relies on that as well for its row.
  void vanish(Game& game) {
    chime(game);
    game.destroy(*this);
    if (game.settings.itempar) sparkles(game, cellCentre(*this), tint_);
  }

 protected:
  virtual void chime(Game& game) const = 0;

  void erased(Game& game) override {
    chime(game);
    sparkles(game, cellCentre(*this), tint_);
  }

 private:
  Color tint_;
};

/// Sets the gravity or the walking speed of whoever takes it.
class ZonePickup : public Glittering {
 public:
  // Keeps only the pointer, so the row must outlive the pickup; the rows of kZones do, being
  // static.
  explicit ZonePickup(const ZoneRow* row) : Glittering(row->family->tint), row_(row) {}

  void step(Game& game) override { animateUnlessPaused(game, *this); }

  void take(Game& game) {
    vanish(game);
    game.tally(row_->family->counter);
  }

 protected:
  void placed(Game& game) override {
    // Taken before the sprite may change, so the old look keeps the collision shape of the usual
    // one.
    mask_index = sprite_index;
    if (row_->oldLook && game.settings.oldGSsettings) sprite_index = row_->oldLook;
  }
  void chime(Game& game) const override { playVaried(game, row_->family->sound); }

 private:
  const ZoneRow* row_;
};

/// What colour items and spirals share.
class ColorPickup : public Placeable {
 public:
  explicit ColorPickup(ColorCode color) : color_(color) {}

 protected:
  void erased(Game& game) override { game.create(ring(), cellCentre(*this)); }
  Kind ring() const { return familyOf(color_).ring; }

  /// A click with a colour tool recolours the block under it, and must not leave a pickup there.
  void makeWayForRecoloring(Game& game) {
    const int tool = game.editor.LES;
    // Tools 29 and 33 still count as spirals; 34 counts only if colorToolOf finds a colour for it.
    const bool colorTool = colorToolOf(tool) != ColorCode::none || (tool >= kFirstSpiral && tool <= kLastSpiral);
    if (game.inEditor() && colorTool && onRecolorable(game)) game.destroy(*this);
  }

 private:
  // In the editor's catalogue.
  static constexpr int kFirstSpiral = 29;
  static constexpr int kLastSpiral = 33;

  bool onRecolorable(Game& game) const {
    return std::ranges::any_of(kColors, [&](const ColorFamily& family) {
      return game.meets(*this, family.block) ||
             (family.code != ColorCode::white && game.meets(*this, family.passBlock));
    });
  }

  ColorCode color_;
};

class ColorItem : public ColorPickup {
 public:
  using ColorPickup::ColorPickup;

  void step(Game& game) override {
    animateUnlessPaused(game, *this, game.run.delta * game.fpsfactor());
    makeWayForRecoloring(game);
  }

  // A single player gets the ring of the item's own colour and a count; the multiplayer variant
  // below shows o_whitepickup and counts nothing.
  void take(Game& game) {
    vanish(game, ring());
    game.tally(&Statistics::totalnormalpickups);
  }
  void takeInMultiplayer(Game& game) { vanish(game, o_whitepickup); }

 protected:
  void placed(Game& game) override { image_index = game.looks.whole(0, 9); }

 private:
  void vanish(Game& game, Kind effect) {
    game.destroy(*this);
    game.audio.play(snd_pickup);
    if (game.settings.itempar) game.create(effect, cellCentre(*this));
  }
};

/// Stays until the player chooses to use it.
class Spiral : public ColorPickup {
 public:
  using ColorPickup::ColorPickup;

  void step(Game& game) override {
    animateUnlessPaused(game, *this);
    makeWayForRecoloring(game);
  }

 protected:
  void placed(Game& game) override { image_index = game.looks.whole(1, 20); }
};

constexpr double kCoinSpin = 1.9;
constexpr int kGoldSkin = 13;
constexpr int kGoldSkinCoins = 5000;
/// On this difficulty a heart also buys time.
constexpr int kTimedDifficulty = 6;
constexpr double kHeartSeconds = 2;

struct Odds {
  int chances;
  int outOf;
};
/// That a heart is missing, by difficulty.
constexpr std::array<Odds, 8> kHeartMissing{{{0, 1}, {0, 1}, {1, 8}, {1, 6}, {1, 4}, {2, 3}, {4, 6}, {1, 1}}};

/// A coin, or in hard mode an extra life.
class Coin : public Glittering {
 public:
  Coin() : Glittering(c_yellow) {}

  void step(Game& game) override {
    animateUnlessPaused(game, *this, kCoinSpin);
    // Set on each step, so in hard mode it replaces whatever look placed chose, the old coin
    // included.
    if (game.mode.hardmode) sprite_index = s_animatedheart;
  }

  void take(Game& game) {
    if (!game.mode.challenges && !game.inEditor()) game.mode.hardmode ? giveLife(game) : giveCoin(game);
    vanish(game);
    if (game.mode.hardmodedifficulty == kTimedDifficulty) game.run.timeleftHM += kHeartSeconds;
    // In these levels the narrator remarks on the number of coins.
    if (game.room().isAnyOf(r_lvl6, r_lvl7, r_lvl8, r_lvl9, r_lvl10)) game.hooks().retypeNarrator(game);
  }

 protected:
  void placed(Game& game) override {
    // The roll comes last, so outside hard mode no random number is drawn. Returning at once keeps
    // a destroyed coin from getting a new sprite.
    if (game.mode.endless || (game.mode.hardmode && heartMissing(game))) return game.destroy(*this);
    if (game.menu.nostalgia) sprite_index = s_oldcoin;
  }
  void chime(Game& game) const override { game.audio.play(snd_coin); }

 private:
  // Difficulty 5 takes {2, 3}: a roll of 1 or 2 out of 1 to 3 means no heart. A difficulty outside
  // 0 to 7 makes at throw, and with infinitelivessettings on the heart is missing without a roll.
  static bool heartMissing(Game& game) {
    const Odds odds = kHeartMissing.at(game.mode.hardmodedifficulty);
    return game.cheat.infinitelivessettings || game.random.whole(1, odds.outOf) <= odds.chances;
  }

  static void giveLife(Game& game) {
    ++game.run.hardmodelives.count;
    ++game.stats.total1ups;
  }

  static void giveCoin(Game& game) {
    game.run.pickup = true;
    ++game.run.special;
    // Counts first, then compares for equality: the coin that brings the total to 5000 unlocks and
    // saves the skin, while the 5001st returns early.
    if (++game.stats.totalcoins != kGoldSkinCoins) return;
    game.cosmetics.skin[kGoldSkin] = true;
    scr_saveskins(game);
  }
};

/// Remembers where and how the player stood. Frame 1 is the taken flag.
class CheckpointFlag : public Instance {
 public:
  /// Decides a frame later whether to stay, when the room has had its say.
  void create(Game&) override {
    image_speed = 0;
    setAlarm(0, 1);
  }

  void alarm(Game& game, int) override {
    if (!canspawn && (!game.settings.casualmode || game.mode.hardmode || game.mode.endless)) game.destroy(*this);
  }

  void touch(Game& game, Instance& toucher) {
    const auto& player = static_cast<const Player&>(toucher);
    // Needs a player with no vertical speed and a flag still on frame 0. This method never sets
    // the frame back, so a flag saves once.
    if (player.vsp != 0 || image_index != 0) return;
    // Reads the old checkpoint before the next line replaces it, so a gun once saved stays saved
    // at later flags even when o_gunequipped is gone.
    const bool armed = game.checkpoint.checkpointGUN || game.exists(o_gunequipped);
    game.checkpoint = {player.x, player.y, game.run.color, player.grv, game.run.gunammo, armed};
    image_index = 1;
    grantAchievement(game, "CHECKPOINT");
  }

  bool canspawn = false;  ///< Stays in every mode.
};

}  // namespace

void addPickups(Kinds& kinds) {
  // No erase sound, because Glittering::erased already chimes.
  constexpr EditorHooks glittering{.eraseSound = {}, .liveCopy = true};
  constexpr EditorHooks colored{.eraseSound = snd_pickup, .liveCopy = true};
  // The address of the row goes to each pickup, so the loop must bind by reference to kZones; a
  // copy would dangle.
  for (const ZoneRow& row : kZones) {
    auto kind = placeable(kinds.add<ZonePickup>(row.kind, &row), glittering).in(o_anyitem).depth(row.family->depth);
    kind.collides(o_player, &ZonePickup::take);
    // Calls vanish directly, so a pickup taken by a multiplayer player is not counted.
    if (row.multiplayer) kind.collides(o_playerMU, &ZonePickup::vanish);
  }
  for (const ColorFamily& family : kColors) {
    placeable(kinds.add<ColorItem>(family.item, family.code), colored)
        .in(o_anyitem)
        .depth(-1)
        .collides(o_player, &ColorItem::take)
        .collides(o_playerMU, &ColorItem::takeInMultiplayer);
    placeable(kinds.add<Spiral>(family.spiral, family.code), colored).in(o_anyitem).depth(1);
  }
  placeable(kinds.add<Coin>(o_specialcoin), glittering).collides(o_player, &Coin::take);
  kinds.add<CheckpointFlag>(o_checkpointflag)
      .depth(-2)
      .collides(o_player, &CheckpointFlag::touch)
      .field("canspawn", &CheckpointFlag::canspawn);
}

}  // namespace zephlin
