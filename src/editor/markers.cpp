#include <array>

#include "core/editor_hooks.h"
#include "editor/names.h"
#include "editor/parts.h"

namespace zephlin {
namespace {

/// How a marker brings its element into the play-test.
enum class Return {
  whileDead,  ///< What is used up comes back while the player is dead.
  eachLife,   ///< What moves starts afresh with every life.
  // Sent once in each life. Unlike the elements of eachLife, a troop already sent is not removed
  // by its marker when the player dies.
  troop,
};

// One line of the table below, which each marker of that kind reads through a pointer. With
// liveAtCreation the live element is made together with the marker, without waiting for a step of
// the play-test.
struct MarkerRow {
  Kind marker;
  Kind live;
  int number;  ///< In the catalogue; negative for none.
  Return comes = Return::whileDead;
  bool liveAtCreation = true;
  Sprite sprite;
  Sprite oldSprite = {};
  Color tint = c_white;
};

constexpr int kNoNumber = EditorHooks::kNotPicked;
// Shared by the three box markers, and the way isBox recognises them.
constexpr int kBoxNumber = 61;

using enum Return;

// The moving elements and the troop have liveAtCreation off, since they are due only once a player
// exists. An old sprite is given just where the older graphics differ or have to be named; the
// rest fall back to the usual sprite.
constexpr auto kMarkers = std::to_array<MarkerRow>({
    {o_reditemLE, o_reditem, 6, whileDead, true, s_reditem},
    {o_yellowitemLE, o_yellowitem, 7, whileDead, true, s_yellowitem},
    {o_greenitemLE, o_greenitem, 8, whileDead, true, s_greenitem},
    {o_blueitemLE, o_blueitem, 9, whileDead, true, s_blueitem},
    {o_whiteitemLE, o_whiteitem, 10, whileDead, true, s_whiteitem},
    {o_gravity01LE, o_gravity01, 21, whileDead, true, s_gravity01, s_gravity01_o},
    {o_gravity05LE, o_gravity05, 22, whileDead, true, s_gravity05, s_gravity05_o},
    {o_gravity15LE, o_gravity15, 23, whileDead, true, s_gravity15, s_gravity15_o},
    {o_gravity25LE, o_gravity25, 24, whileDead, true, s_gravity25, s_gravity25_o},
    {o_speed5LE, o_speed5, 25, whileDead, true, s_speed5, s_speed5_o},
    {o_speed7LE, o_speed7, 26, whileDead, true, s_speed7, s_speed7_o},
    {o_speed10LE, o_speed10, 27, whileDead, true, s_speed10, s_speed10_o},
    {o_speed15LE, o_speed15, 28, whileDead, true, s_speed15, s_speed15_o},
    {o_redspiralLE, o_redspiral, 29, whileDead, true, s_redspiral},
    {o_yellowspiralLE, o_yellowspiral, 30, whileDead, true, s_yellowspiral},
    {o_greenspiralLE, o_greenspiral, 31, whileDead, true, s_greenspiral},
    {o_bluespiralLE, o_bluespiral, 32, whileDead, true, s_bluespiral},
    {o_whitespiralLE, o_whitespiral, 33, whileDead, true, s_whitespiral},
    {o_specialcoinLE, o_specialcoin, 34, whileDead, true, s_specialcoinLE},
    {o_redblockmoveLE, o_redblockmove, 35, eachLife, false, s_redblockplatform},
    {o_yellowblockmoveLE, o_yellowblockmove, 36, eachLife, false, s_yellowblockplatform},
    {o_greenblockmoveLE, o_greenblockmove, 37, eachLife, false, s_greenblockplatform},
    {o_blueblockmoveLE, o_blueblockmove, 38, eachLife, false, s_blueblockplatform},
    {o_whiteblockmoveLE, o_whiteblockmove, 39, eachLife, false, s_whiteblockplatform},
    {o_torchLE, o_torch, 47, whileDead, true, s_torch},
    {o_enemyplayerLE, o_enemyplayer, 48, troop, false, s_enemyidle},
    {o_gunLE, o_gun, 56, whileDead, true, s_gun},
    {o_ammoLE, o_ammo, 58, whileDead, true, s_ammo},
    {o_ammoinfiniteLE, o_ammoinfinite, 59, whileDead, true, s_ammoinfinite},
    {o_boxLE, o_box, kBoxNumber, whileDead, true, s_box},
    {o_boxwithammoLE, o_boxwithammo, kBoxNumber, whileDead, false, s_boxwithammo},
    {o_boxwithinfiniteammoLE, o_boxwithinfiniteammo, kBoxNumber, whileDead, false, s_boxwithinfiniteammo},
    {o_oxygenitemLE, o_oxygenitem, 72, whileDead, true, s_oxygenitem},
    {o_spikemovingdownupLE, o_spikemovingdownup, 73, eachLife, false, s_spike, {}, c_lime},
    {o_spikemovingleftrightLE, o_spikemovingleftright, 74, eachLife, false, s_spikeright, {}, c_lime},
    {o_spikemovingrightleftLE, o_spikemovingrightleft, 75, eachLife, false, s_spikeleft, {}, c_lime},
    {o_spikemovingupdownLE, o_spikemovingupdown, 76, eachLife, false, s_spiketop, {}, c_lime},
    {o_HspikemovingupLE, o_Hspikemovingup, 77, eachLife, false, s_spike, {}, c_yellow},
    {o_HspikemovingrightLE, o_Hspikemovingright, 78, eachLife, false, s_spikeright, {}, c_yellow},
    {o_HspikemovingleftLE, o_Hspikemovingleft, 79, eachLife, false, s_spikeleft, {}, c_yellow},
    {o_HspikemovingdownLE, o_Hspikemovingdown, 80, eachLife, false, s_spiketop, {}, c_yellow},
    {o_doublejumpitemLE, o_doublejumpitem, 81, whileDead, true, s_doublejumpitem},
    {o_redblockbreakableLE, o_redblockbreakable, 87, whileDead, true, s_redblockbreakable},
    {o_yellowblockbreakableLE, o_yellowblockbreakable, 88, whileDead, true, s_yellowblockbreakable},
    {o_greenblockbreakableLE, o_greenblockbreakable, 89, whileDead, true, s_greenblockbreakable},
    {o_blueblockbreakableLE, o_blueblockbreakable, 90, whileDead, true, s_blueblockbreakable},
    {o_whiteblockbreakableLE, o_whiteblockbreakable, 91, whileDead, true, s_whiteblockbreakable},
    {o_zerogravityLE, o_zerogravity, 92, whileDead, true, s_zerogravity, s_zerogravity},
    {o_keyLE, o_key, kNoNumber, whileDead, false, s_key},
});

/// The box markers, by the catalogue number that turns a box into each.
struct BoxTool {
  int number;
  Kind marker;
};
// The numbers 58 and 59 are also those of the ammo markers in the table above, so the entry that
// places loose ammo fills a box when it is held over one.
constexpr auto kBoxTools =
    std::to_array<BoxTool>({{61, o_boxLE}, {58, o_boxwithammoLE}, {59, o_boxwithinfiniteammoLE}});

/// Stands for an element that play uses up, moves or destroys. While building it shows the element and keeps the
/// level clear of live copies; in the play-test it brings the live element in; in Workshop play it becomes it.
class Marker : public Placeable {
 public:
  explicit Marker(const MarkerRow* row) : row_(row) { image_speed = 0; }

  // Runs in Workshop play, where placed sets the alarm. The live element is created first, at the
  // marker's position, and then the marker goes.
  void alarm(Game& game, int) override {
    game.create(row_->live, position());
    game.destroy(*this);
  }

  void step(Game& game) override {
    // In Workshop play the alarm does all the work. Without this return the marker would go on to
    // the build or play-test rules and could clear live elements from the level.
    if (game.mode.workshop) return;
    if (game.editor.LEMode != EditorMode::play) return clearLiveCopies(game);
    image_alpha = 0;
    visible = false;
    switch (row_->comes) {
      // Nothing comes back while the player lives, so a used item stays used until death. This
      // repeats on every step without a player, and bringIn keeps it from stacking copies.
      case whileDead:
        if (!game.exists(o_player)) bringIn(game);
        break;
      case eachLife: startLife(game); break;
      case troop: sendTroop(game); break;
    }
  }

  /// A box marker takes the contents of the entry held over it.
  void mouseHeld(Game& game, MouseButton button) override {
    if (button != MouseButton::left || !isBox() || !handEditing(game)) return;
    // With entry 58 held, a plain box turns into a box with ammo, and entry 61 turns it back. A
    // marker that already has the wanted kind, or touches one that has, is left alone, so holding
    // the button does not change it again and again.
    for (const BoxTool& tool : kBoxTools)
      if (tool.number == game.editor.LES && tool.marker != kind() && !game.meets(*this, exactly(tool.marker)))
        return static_cast<void>(game.change(*this, tool.marker));
  }

 private:
  void placed(Game& game) override {
    if (game.mode.workshop) return setAlarm(0, 1);
    // The older sprite needs both the setting and a row that has one; otherwise the usual sprite
    // is shown.
    sprite_index = game.settings.oldGSsettings && row_->oldSprite ? row_->oldSprite : row_->sprite;
    image_index = 0;
    image_blend = row_->tint;
    if (row_->marker != o_keyLE) mask_index = s_leveleditorhitbox;
    due_ = true;
    // While building, the next step clears this copy again through clearLiveCopies.
    if (row_->liveAtCreation) bringIn(game);
  }

  // Also undoes the hiding of the play-test, so markers reappear once the editor is out of play
  // mode. It removes every live copy of the kind in the room, not just the one this marker made.
  void clearLiveCopies(Game& game) {
    image_alpha = 1;
    visible = true;
    if (game.exists(exactly(row_->live))) game.destroy(exactly(row_->live));
  }

  // The overlap test makes this fit to call on every step, as long as the element stays where it
  // was put. One that moved off its marker would be made again, which is why moving elements go
  // through startLife.
  void bringIn(Game& game) {
    if (!game.meets(*this, exactly(row_->live))) game.create(row_->live, position());
  }

  // Makes the live element once in each life. When a player exists and due_ is set, it is created
  // and due_ is cleared, so no second one follows after the first has moved away. When the player
  // is gone, due_ is set again and the live copies of the kind are removed, ready for a fresh
  // start.
  void startLife(Game& game) {
    if (due_ && game.exists(o_player) && !game.meets(*this, exactly(row_->live))) {
      game.create(row_->live, position());
      due_ = false;
    }
    if (!game.exists(o_player)) {
      due_ = true;
      game.destroy(exactly(row_->live));
    }
  }

  // Follows startLife but leaves earlier troops standing at the player's death. If one still
  // stands on the marker in the next life, no new one is made until it has left the spot.
  void sendTroop(Game& game) {
    if (due_ && !game.meets(*this, o_enemyplayer) && game.exists(o_player)) {
      game.create(o_enemyplayer, position());
      due_ = false;
    }
    if (!game.exists(o_player)) due_ = true;
  }

  bool isBox() const { return row_->number == kBoxNumber; }

  // Points into kMarkers, which lasts as long as the program, so the marker neither owns nor frees
  // it.
  const MarkerRow* row_;
  bool due_ = true;  ///< `spawn`, or for the troop `canspawn`: the live element is due for the next life.
};

}  // namespace

void addMarkers(Kinds& kinds) {
  // Smaller depths are drawn in front, so a key shows over the other markers.
  constexpr double kMarkerDepth = 10, kKeyDepth = 8;
  // The row has to be taken by reference: its address is kept for the markers made later, and that
  // of a loop copy would be dead by then.
  for (const MarkerRow& row : kMarkers) {
    const bool key = row.marker == o_keyLE;
    // The key's negative number leaves it without a catalogue entry, while all three boxes pick
    // entry 61.
    placeable(kinds.add<Marker>(row.marker, &row), {.pick = row.number, .eraseSound = {}})
        .sprite(row.sprite)
        .in(o_leveleditorloadplacement)
        .depth(key ? kKeyDepth : kMarkerDepth)
        .drawnWithin(kCell);
  }
}

}  // namespace zephlin
