/*
 * Turns the pointer into edits of the level. The placing cursor and the eraser hand over to each
 * other: a right press swaps the cursor for the eraser, and letting go or pressing left swaps it
 * back. In each step the cursor snaps to a cell, judges it and then places by that judgement, so
 * `judge` has to run before `place`. The preview reads the outcome from `refused` and
 * `game.editor.canchange` to choose its icon. Placing, erasing and the door and key shortcuts
 * clear `LEVerified`.
 */
#include <array>
#include <cmath>

#include "core/editor_hooks.h"
#include "editor/catalogue.h"
#include "editor/names.h"
#include "editor/parts.h"
#include "editor/placing.h"

namespace zephlin {
namespace {

/// A cell holding any of these refuses what page 1 places. The coloured and invisible blocks count through
/// `o_anyblock`, and the one-way blocks through the marker beside each.
constexpr auto kElementOccupants = std::to_array<Kind>({
    o_player,
    o_playerspawner,
    o_anyblock,
    o_reditemLE,
    o_yellowitemLE,
    o_greenitemLE,
    o_blueitemLE,
    o_whiteitemLE,
    o_spike,
    o_spikeleft,
    o_spiketop,
    o_spikeright,
    o_invspike,
    o_invspikeleft,
    o_invspiketop,
    o_invspikeright,
    o_gravity01LE,
    o_gravity05LE,
    o_specialcoinLE,
    o_gravity15LE,
    o_gravity25LE,
    o_door,
    o_shooterright,
    o_shooter,
    o_redspiralLE,
    o_yellowspiralLE,
    o_greenspiralLE,
    o_bluespiralLE,
    o_whitespiralLE,
    o_speed7LE,
    o_speed5LE,
    o_speed10LE,
    o_speed15LE,
    o_redblockmoveLE,
    o_yellowblockmoveLE,
    o_greenblockmoveLE,
    o_blueblockmoveLE,
    o_whiteblockmoveLE,
    o_keyLE,
    o_portalpurpleclosed,
    o_portalpurpleopen,
    o_redpassblock,
    o_yellowpassblock,
    o_greenpassblock,
    o_bluepassblock,
    o_whitepassblock,
    o_torchLE,
    o_enemyplayerLE,
    o_enemyplayer,
    o_ladder,
    o_rocketlauncher,
    o_rocketlauncherright,
    o_gunLE,
    o_ammoLE,
    o_ammoinfiniteLE,
    o_boxLE,
    o_iceblock,
    o_deathblock,
    o_blockcheck2,
    o_boxwithammoLE,
    o_boxwithinfiniteammoLE,
    o_gravitylimit01,
    o_gravitylimit05,
    o_gravitylimit15,
    o_gravitylimit25,
    o_speedlimit5,
    o_speedlimit7,
    o_speedlimit10,
    o_speedlimit15,
    o_lockedblock,
    o_unlockedblock,
    o_oxygenitemLE,
    o_spikemovingdownupLE,
    o_spikemovingupdownLE,
    o_spikemovingrightleftLE,
    o_spikemovingleftrightLE,
    o_HspikemovingupLE,
    o_HspikemovingrightLE,
    o_HspikemovingleftLE,
    o_HspikemovingdownLE,
    o_doublejumpitemLE,
    o_redblockbreakableLE,
    o_yellowblockbreakableLE,
    o_greenblockbreakableLE,
    o_blueblockbreakableLE,
    o_whiteblockbreakableLE,
    o_zerogravityLE,
    o_zerogravitylimit,
});

/// A background piece may not stand where the corner of its cell lies in one of these.
constexpr auto kBackgroundOccupants = std::to_array<Kind>({
    o_redblock,
    o_yellowblock,
    o_greenblock,
    o_blueblock,
    o_whiteblock,
    o_iceblock,
    o_deathblock,
    o_boxLE,
    o_boxwithammoLE,
    o_boxwithinfiniteammoLE,
    o_anybackgroundblock,
    o_onewayupblock,
    o_onewayrightblock,
    o_onewaydownblock,
    o_onewayleftblock,
});

// Blocks that `wouldChange` reports for a colour tool. The pass blocks are kept in a list of their
// own because fewer tools count for them.
constexpr auto kSolidColors = std::to_array<Kind>({o_redblock, o_yellowblock, o_greenblock, o_blueblock, o_whiteblock});
constexpr auto kPassBlocks =
    std::to_array<Kind>({o_redpassblock, o_yellowpassblock, o_greenpassblock, o_bluepassblock, o_whitepassblock});
constexpr auto kSlopes = std::to_array<Kind>({
    o_redblockbackgroundslope,
    o_yellowblockbackgroundslope,
    o_greenblockbackgroundslope,
    o_blueblockbackgroundslope,
    o_whiteblockbackgroundslope,
    o_iceblockbackgroundslope,
    o_deathblockbackgroundslope,
    o_boxblockbackgroundslope,
});

// These are entry numbers of the elements page, compared with `game.editor.LES`. If the page is
// renumbered they have to follow, or the wrong entries get the special handling in `placeElement`
// and `wouldChange`.
constexpr int kPlayerStart = 0;
constexpr int kPortalEntrance = 40;
constexpr int kPortalExit = 41;
constexpr int kFirstOneWay = 49;
constexpr int kLastOneWay = 52;
constexpr int kBlueTool = 9;
/// The door stands a cell above the pointer, and so needs a cell more below the toolbar; a key needs less.
constexpr double kDoorReach = kToolbarHeight + 16;
constexpr double kKeyReach = 45;

// Rounds down rather than towards zero, so that a point just left of or above the origin gets the
// cell it lies in: x = -1 gives -kCell, not 0.
Vec2 cellUnder(Vec2 point) { return {std::floor(point.x / kCell) * kCell, std::floor(point.y / kCell) * kCell}; }
Rect cellAt(Vec2 corner) { return {corner.x, corner.y, corner.x + kCell, corner.y + kCell}; }

// Stops at the first kind found, so a free cell costs the full walk through the list.
template <std::size_t N>
bool anyIn(Game& game, const std::array<Kind, N>& kinds, const Rect& area) {
  for (Kind kind : kinds)
    if (game.inRect(kind, area)) return true;
  return false;
}

/// Whether the tools may act on their input at all, apart from the quit prompt that silences everything.
bool toolsFree(const Game& game) {
  return building(game) && !dialogOpen(game) && !itemMenuOpen(game) && !quitPromptOpen(game);
}

/// Follows the pointer from cell to cell and puts the selected entry into every free cell it is held on.
class PlacingCursor : public Instance {
 public:
  PlacingCursor() {
    visible = false;
    // The mask stays one block in size while `judge` swaps the sprite for whatever entry is
    // selected.
    mask_index = s_block;
  }

  // The flag lives in the editor state and outlasts the cursor that set it, so a new cursor drops
  // the old answer until its own `judge` has run.
  void create(Game& game) override { game.editor.canchange = false; }

  /// A press that a prompt, a dialog, a menu or the tutorial takes edits nothing until the button is released.
  void beginStep(Game& game) override {
    // The flag latches: a press that closes a dialog stays spent while the button is held, even
    // though the tools are free again a moment later. Without it the same press would go on to
    // place something under the dialog. It is cleared first, so that a new press is judged afresh.
    bool& spent = game.editor.LEpressSpent;
    if (!game.input.held(MouseButton::left)) spent = false;
    if (game.input.pressed(MouseButton::left) && !handFree(game)) spent = true;
  }

  void step(Game& game) override {
    if (quitPromptOpen(game)) return;
    // `judge` and `place` both work from this position, so the move comes before them.
    moveTo(cellUnder(game.mouse()));
    judge(game);
    if (!toolsFree(game)) return;
    if (game.input.held(MouseButton::left) && !game.editor.LEpressSpent) place(game);
    // Returns at once because the cursor has just destroyed itself; the keys must not be answered
    // by it any more.
    if (game.input.pressed(MouseButton::right)) return becomeEraser(game);
    // Typed letters must not place a door or a key, so the shortcuts rest during writing mode.
    if (!game.editor.writingmode) answerKeys(game);
  }

  bool refused = false;

 private:
  static bool handFree(const Game& game) { return toolsFree(game) && !tutorialShown(game); }

  void judge(Game& game) {
    // A default is needed first, since a number without an entry leaves the sprite as it was,
    // which could be `s_cannotplace` from the step before.
    sprite_index = s_block;
    scr_leveleditorsprites(game, *this, game.editor.LES);
    const Rect cell = cellAt(position());
    // The toolbar's height is measured from the view's corner, because the cursor's position is in
    // the room and the view can be elsewhere.
    refused = tutorialShown(game) || y < game.viewCorner().y + kToolbarHeight ||
              cellTaken(game, game.editor.LEBuild, position());
    if (refused) sprite_index = s_cannotplace;
    game.editor.canchange = wouldChange(game, cell);
  }

  // Tells whether the selected tool would act on something already in the cell; it changes nothing
  // itself. The answer is separate from `refused`: a coloured block makes its cell taken, yet a
  // colour tool can still act on it.
  static bool wouldChange(Game& game, const Rect& cell) {
    const int tool = game.editor.LES;
    switch (game.editor.LEBuild) {
      case BuildPage::elements:
        if (colorToolOf(tool) == ColorCode::none) return false;
        if (game.inRect(o_playerspawner, cell) || anyIn(game, kSolidColors, cell)) return true;
        // Pass blocks count for colour tools numbered up to 9; a higher one gets true only from
        // the spawner or a solid block above.
        return tool <= kBlueTool && anyIn(game, kPassBlocks, cell);
      // Any slope in the cell is enough here, whichever background entry is selected.
      case BuildPage::background: return anyIn(game, kSlopes, cell);
      case BuildPage::liquids: return false;
    }
    return false;
  }

  // Runs in every step while the button is held. Dragging does not pile up copies of a kind that
  // counts as an occupant, because the next `judge` finds the cell taken.
  void place(Game& game) {
    const bool pressed = game.input.pressed(MouseButton::left);
    if (game.editor.LEBuild == BuildPage::liquids) {
      // On the liquids page the cursor creates nothing and just clears the flag, once per press
      // instead of in every held step.
      if (pressed && inPlacingArea(game, position())) game.editor.LEVerified = false;
      return;
    }
    if (refused || tutorialShown(game) || !inPlacingArea(game, position())) return;
    const CatalogueEntry* entry = catalogueEntry(game.editor.LEBuild, game.editor.LES);
    // Leaves before `LEVerified` is touched, so a number without an entry does not cost the level
    // its verified state.
    if (!entry) return;
    game.editor.LEVerified = false;
    if (game.editor.LEBuild == BuildPage::elements)
      placeElement(game, *entry);
    else
      game.create(entry->kind, position());
  }

  void placeElement(Game& game, const CatalogueEntry& entry) {
    const int number = game.editor.LES;
    // The start and the two portals are moved rather than added. The old one has to go before the
    // new one is created, or the new one would be removed with it.
    if (number == kPlayerStart || number == kPortalEntrance || number == kPortalExit) game.destroy(exactly(entry.kind));
    game.create(entry.kind, position());
    // The one-way kinds are not in `kElementOccupants`; the marker is, and it is what makes the
    // cell refuse a second piece.
    if (number >= kFirstOneWay && number <= kLastOneWay) game.create(o_blockcheck2, position());
  }

  void becomeEraser(Game& game) {
    game.editor.LEVerified = false;
    game.create(o_deleteblock, position());
    game.destroy(*this);
  }

  void answerKeys(Game& game) {
    if (game.input.pressed('E')) placeDoor(game);
    if (game.input.pressed('K')) placeKey(game);
    if (game.input.pressed('I') && !itemMenuOpen(game)) game.create(o_itemmenuLE);
  }

  // Removes both kinds of door first, so the new one replaces a locked door as well. `y - kCell`
  // puts it in the cell above the pointer.
  void placeDoor(Game& game) {
    if (!inPlacingArea(game, position(), kDoorReach)) return;
    game.editor.LEVerified = false;
    game.destroy(o_door);
    game.destroy(o_lockeddoor);
    game.create(o_door, x, y - kCell);
  }

  void placeKey(Game& game) {
    if (!inPlacingArea(game, position(), kKeyReach)) return;
    game.editor.LEVerified = false;
    // A second key is not stacked on one already in the cell.
    if (!game.inRect(o_keyLE, cellAt(position()))) game.create(o_keyLE, position());
  }
};

/// Takes what it touches of the current page, for as long as the right button is held.
class Eraser : public Instance {
 public:
  Eraser() { depth = kToolDepth; }

  void create(Game& game) override {
    constexpr double kSize = 2;
    setScale(kSize);
    sprite_index = game.menu.nostalgia ? s_olderaser : s_eraser;
    moveTo(game.mouse());
  }

  void step(Game& game) override {
    if (quitPromptOpen(game)) return;
    moveTo(game.mouse());
    // The check for a button no longer held catches a release that happened during the quit
    // prompt, when this step returns early and never sees it.
    if (game.input.released(MouseButton::right) || !game.input.held(MouseButton::right) ||
        game.input.pressed(MouseButton::left)) {
      game.create(o_placeblock, position());
      game.destroy(*this);
    }
  }
};

/// Shows, on the cell under the pointer, what the left button would do there.
class Preview : public Instance {
 public:
  Preview() {
    depth = kToolDepth;
    image_speed = 1;
  }

  void step(Game& game) override {
    constexpr double kFollow = 0.5;
    const Instance* cursor = game.first(o_placeblock);
    visible = cursor && building(game) && game.editor.LEBuild != BuildPage::liquids;
    // While the eraser is out there is no cursor to follow. The hidden icon keeps to the pointer,
    // so it starts from there when the cursor returns.
    if (!cursor) return moveTo(game.mouse());
    ease(x, cursor->x, kFollow);
    ease(y, cursor->y, kFollow);
    pulse();
    // These defaults come before the entry's look, which sets just the parts it names; otherwise
    // the transparency of the last entry would stay on.
    image_alpha = 1;
    image_speed = 1;
    scr_leveleditorsprites(game, *this, game.editor.LES);
    // Keeps the entry's own transparency apart from the pulse; `draw` multiplies the two, so a
    // share of 0.5 at a glow of 0.5 is drawn at 0.25.
    share_ = image_alpha;
    image_blend = c_white;
    // The cast holds because `addCursor` registers `PlacingCursor` for `o_placeblock`.
    if (static_cast<const PlacingCursor*>(cursor)->refused) sprite_index = s_cannotplace;
    // Comes after the refused sprite and so wins over it: a colour tool over a coloured block
    // shows that it can act, although the cell is taken.
    if (game.editor.canchange) sprite_index = s_canplace;
    if (y < kToolbarHeight) visible = false;
  }

  void draw(Game& game) override { game.draw.sprite(sprite_index, image_index, x, y, {.alpha = share_ * glow_}); }

 private:
  void pulse() {
    constexpr double kStep = 0.02, kDim = 0.5;
    glow_ += fading_ ? -kStep : kStep;
    // Turns round after passing a bound, so the glow swings from slightly above 1 to slightly
    // below 0.5, in steps of 0.02.
    if (fading_ ? glow_ < kDim : glow_ > 1) fading_ = !fading_;
  }

  double glow_ = 1;
  double share_ = 1;
  bool fading_ = true;
};

/// The number that a one-way block is placed by.
int oneWayNumber(Game& game, const Instance& marker) {
  constexpr auto kOneWays =
      std::to_array<Kind>({o_onewayupblock, o_onewayrightblock, o_onewaydownblock, o_onewayleftblock});
  // The order of the list is the order of the numbers: up is 49, right 50, down 51 and left 52.
  // Looking at the middle of the cell finds the block wherever its shape lies around that point.
  for (std::size_t i = 0; i < kOneWays.size(); ++i)
    if (game.atPoint(exactly(kOneWays[i]), marker.position() + Vec2{kCell / 2, kCell / 2}))
      return kFirstOneWay + static_cast<int>(i);
  // Without a block at the marker, the pick falls back to 49.
  return kFirstOneWay;
}

/// Keeps a one-way block's cell taken, whatever shape the block has at the moment.
class OneWayMarker : public Placeable {
 public:
  OneWayMarker() {
    visible = false;
    mask_index = s_block;
  }

  /// Picks the block beside it, whichever way it points.
  void mousePressed(Game& game, MouseButton button) override {
    if (button == MouseButton::middle && onOwnPage(game)) game.editor.LES = oneWayNumber(game, *this);
  }
};

/// What a right, down or left one-way block leaves when it appears in the editor: nothing that lasts.
class Vanishing : public Instance {
 public:
  void create(Game& game) override { game.destroySilently(*this); }
};

}  // namespace

// On the elements page anything within the whole cell counts, while a background piece is tested
// at the corner point alone. Liquids never find a cell taken.
bool cellTaken(Game& game, BuildPage page, Vec2 corner) {
  switch (page) {
    case BuildPage::elements: return anyIn(game, kElementOccupants, cellAt(corner));
    case BuildPage::background:
      for (Kind kind : kBackgroundOccupants)
        if (game.atPoint(kind, corner)) return true;
      return false;
    case BuildPage::liquids: return false;
  }
  return false;
}

void addCursor(Kinds& kinds) {
  kinds.add<PlacingCursor>(o_placeblock).sprite(s_block);
  kinds.add<Eraser>(o_deleteblock).sprite(s_eraser);
  kinds.add<Preview>(o_animatedLEicon).sprite({});
  placeable(kinds.add<OneWayMarker>(o_blockcheck2), {.eraseSound = {}}).sprite(s_block).in(o_leveleditorloadplacement);
  kinds.add<Vanishing>(o_blockcheck).sprite({});
}

}  // namespace zephlin
