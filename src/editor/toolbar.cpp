/*
 * Runs the strip of controls across the top of the level editor. Its items share state through
 * `game.editor`: a click writes the mode, the build page, the selected entry or the toolbar's page
 * there, and the other items read it in their own step or draw. Items hold a slot in screen
 * coordinates, which is turned into a room position at the start of a step and again when drawing.
 * The mode and page switches ignore clicks while a prompt, menu or dialog is open.
 */
#include "editor/toolbar.h"

#include <fmt/format.h>

#include "core/music.h"
#include "core/text.h"
#include "editor/catalogue.h"
#include "editor/names.h"
#include "platform/online/presence.h"

namespace zephlin {
namespace {

constexpr double kDimmed = 0.5;
constexpr double kSlideWeight = 0.2;
constexpr double kPageButtonTop = 9;
constexpr double kPageButtonsLeft = 159;
constexpr double kPageButtonStride = 53;
/// A page button this far above the view is not drawn.
constexpr double kGoneAbove = -51;

/// The toolbar's background, across the top of the view.
class SelectBar : public Instance {
 public:
  SelectBar() { depth = kStripDepth; }

  void draw(Game& game) override {
    constexpr double kAcross = 10000;
    const Vec2 corner = game.viewCorner();
    game.draw.sprite(s_selectbar, 0, corner.x, corner.y, {.xscale = kAcross});
  }
};

/// Switches between Build Mode and Play Mode.
class ModeSwitch : public ToolbarItem {
 public:
  ModeSwitch() : ToolbarItem({603, 34}) {}

  void step(Game& game) override {
    constexpr double kHoveredScale = 1.1;
    // The frame is the mode's number less one, so the order of the sprite's frames is tied to the
    // values of `EditorMode`.
    image_index = static_cast<int>(game.editor.LEMode) - 1;
    setScale(hovered() ? kHoveredScale : 1);
    image_alpha = tutorialShown(game) || game.editor.writingmode ? kDimmed : 1;
  }

  // Replaces the inherited reaction to the pointer; `step` asks `hovered()` instead.
  void mouseEnter(Game&) override {}

  void mousePressed(Game& game, MouseButton button) override {
    if (button != MouseButton::left || quitPromptOpen(game) || itemMenuOpen(game)) return;
    if (game.editor.writingmode || dialogOpen(game)) return;
    playSound(game, snd_hitboss);
    game.destroy(o_waterleveleditorline);
    // `building` is asked before either branch changes the mode, so it tells which way to switch.
    building(game) ? startPlaying(game) : stopPlaying(game);
    // Refreshes the frame within the click; otherwise the old one would stay until the next step.
    image_index = static_cast<int>(game.editor.LEMode) - 1;
  }

 private:
  static void startPlaying(Game& game) {
    game.editor.LEMode = EditorMode::play;
    game.run.time = 0;
    game.run.deaths = 0;
    game.editor.LESavedWinTime = 0;
    for (Kind counter : {o_time, o_timecounter, o_deathcounter}) game.ensure(counter);
    game.presence().presence_set_details("Playing a Level - " + game.editor.levelname);
  }

  static void stopPlaying(Game& game) {
    game.run.time = 0;
    game.editor.LESavedWinTime = 0;
    for (Kind counter : {o_time, o_timecounter, o_deathcounter}) game.destroy(counter);
    game.editor.LEMode = EditorMode::build;
    game.presence().presence_set_details("Making a Level - " + game.editor.levelname);
  }
};

/// Chooses the build page: elements, background pieces or liquids.
class PageSwitch : public ToolbarItem {
 public:
  PageSwitch(BuildPage page, double x) : ToolbarItem({x, 9}), page_(page) {}

  void step(Game& game) override {
    constexpr double kHoveredScale = 1.02;
    setScale(hovered() ? kHoveredScale : 1);
    image_alpha = game.editor.LEBuild == page_ ? 1 : kDimmed;
    if (page_ == BuildPage::liquids) breathe();
  }

  void mouseEnter(Game&) override {}

  void mousePressed(Game& game, MouseButton button) override {
    if (button != MouseButton::left || quitPromptOpen(game) || itemMenuOpen(game)) return;
    if (!building(game) || dialogOpen(game)) return;
    // `LES` is an index into the current page, so it goes back to 0 when the page changes. A click
    // on the page already open keeps the selection.
    if (game.editor.LEBuild != page_) {
      playSound(game, snd_hitboss);
      game.editor.LES = 0;
    }
    game.editor.LEBuild = page_;
    // Stands outside the test above, so a click on the open liquids page also brings back a line
    // that has been destroyed, for instance by a change of mode.
    if (page_ == BuildPage::liquids) game.ensure(o_waterleveleditorline);
  }

  void draw(Game& game) override {
    if (!building(game)) return;
    ToolbarItem::draw(game);
    const Vec2 arrow = onScreen(game, {771, 68});
    // The arrow shows only on the open liquids page while the line is absent, which is when
    // another click on the switch would create it.
    if (page_ == BuildPage::liquids && game.editor.LEBuild == page_ && !game.exists(o_waterleveleditorline))
      game.draw.sprite(s_liquidarrow, 0, arrow.x, arrow.y, {.yscale = arrowScale_});
  }

 private:
  /// The arrow that points at the liquids switch swells and shrinks between these.
  void breathe() {
    // The targets lie just beyond the turning points, 0.89 under 0.9 and 1.01 over 1. A value that
    // only nears its target therefore still crosses the point and turns round.
    constexpr double kSmall = 0.89, kLarge = 1.01, kWeight = 0.1;
    ease(arrowScale_, growing_ ? kLarge : kSmall, kWeight);
    if (growing_ ? arrowScale_ > 1 : arrowScale_ < 0.9) growing_ = !growing_;
  }

  BuildPage page_;
  double arrowScale_ = 1;
  bool growing_ = false;
};

/// Turns the toolbar's page; the left one is mirrored by its placement.
class PageArrow : public ToolbarItem {
 public:
  /// Which arrow it is comes with its placement, after its creation.
  void beginStep(Game& game) override {
    // `left` is not yet known in the constructor, so the slot is chosen here, before the base
    // class moves the item to it.
    slot_ = left ? Vec2{152, 35} : Vec2{533, 35};
    image_xscale = left ? -0.5 : 0.5;
    ToolbarItem::beginStep(game);
  }

  void mouseEnter(Game& game) override { game.window.cursor = Cursor::hand; }
  void mouseLeave(Game& game) override { game.window.cursor = Cursor::arrow; }

  void mousePressed(Game& game, MouseButton button) override {
    if (button != MouseButton::left) return;
    int& page = game.editor.LEbuttonpage;
    page += left ? -1 : 1;
    // Wraps round the two pages: right from 2 gives 3 and then 1, left from 1 gives 0 and then 2.
    if (page > 2) page = 1;
    if (page < 1) page = 2;
  }

  bool left = false;
};

/// The editor's grid of cells, under the tools and over the level.
class CellGrid : public Instance {
 public:
  CellGrid() {
    depth = kToolDepth + 1;
    visible = false;
  }

  void step(Game& game) override {
    // Leaving Build Mode switches the grid off, so it stays hidden on the return until G is
    // pressed again.
    if (!building(game)) visible = false;
    if (!building(game) || quitPromptOpen(game) || dialogOpen(game) || game.editor.writingmode) return;
    if (game.input.pressed('G')) visible = !visible;
  }

  void draw(Game& game) override {
    constexpr double kOpacity = 0.3;
    const Rect seen = game.view();
    const double right = kCell * game.editor.LELevelWidthBlocks;
    const double bottom = kToolbarHeight + kCell * game.editor.LELevelHeightBlocks;
    const Vec2 room = game.roomSize();
    Canvas& canvas = game.draw;
    canvas.color = c_white;
    canvas.alpha = kOpacity;
    // Starts at the last column line at or before the view's left edge: a view that begins 2.5
    // cells in starts with the line at 2 cells. The level's own left and right borders get no
    // line.
    for (double x = std::max(kCell, std::floor(seen.left / kCell) * kCell); x < right && x <= seen.right; x += kCell)
      canvas.rectangle({x, std::max(kToolbarHeight, seen.top), x + 1, std::min(room.y, seen.bottom)});
    // Rows are counted from the toolbar's lower edge, not from 0, so this offset is taken off
    // before rounding to whole cells and added again after it.
    const double firstRow = kToolbarHeight + kCell;
    for (double y = std::max(firstRow, firstRow + std::floor((seen.top - firstRow) / kCell) * kCell);
         y < bottom && y <= seen.bottom; y += kCell)
      canvas.rectangle({std::max(0.0, seen.left), y, std::min(room.x, seen.right), y + 1});
    // The canvas is shared, so whatever is drawn next would be faint without this.
    canvas.alpha = 1;
  }
};

/// How many stored things the level holds, for those who build large.
class ObjectCounter : public Instance {
 public:
  void create(Game& game) override {
    // The setting is read only here, so a change to it does not affect a counter that already
    // exists.
    if (!game.settings.objcountersettings) game.destroy(*this);
  }

  void drawOverlay(Game& game) override {
    constexpr int kBusy = 1500, kCrowded = 3000;
    if (!building(game)) return;
    const int count = game.count(o_leveleditorloadplacement);
    useFont(game.draw, fnt_cool, HAlign::right);
    // Both limits are exclusive: 1500 is still white, 1501 to 3000 are yellow and 3001 is red.
    game.draw.color = count > kCrowded ? c_red : count > kBusy ? c_yellow : c_white;
    game.draw.text(992, 736, fmt::format("OBJ: {}", count));
  }
};

/// The number and the name of the selected entry, or in Play Mode why nothing can be built.
class EntryCounter : public Instance {
 public:
  EntryCounter() { depth = kToolbarItemDepth - 1; }

  void create(Game& game) override { language_ = game.settings.language; }

  void draw(Game& game) override {
    Canvas& canvas = game.draw;
    if (!building(game)) {
      useFont(canvas, fnt_death);
      const Vec2 refusal = onScreen(game, {640, 10});
      canvas.text(refusal.x, refusal.y, catalogueCaption(game, "playmode", language_), {.lineHeight = 25, .wrap = 350});
      return;
    }
    const BuildPage page = game.editor.LEBuild;
    useFont(canvas, fnt_cool);
    const Vec2 number = onScreen(game, {835, 15}), caption = onScreen(game, {830, 40});
    // Entries count from 0 but are shown from 1: entry 0 of a page whose last entry is 11 reads "1
    // / 12".
    canvas.text(number.x, number.y, fmt::format("{} / {}", game.editor.LES + 1, lastEntry(page) + 1));
    // Without an entry at this index only the number is drawn.
    if (const CatalogueEntry* entry = catalogueEntry(page, game.editor.LES))
      canvas.text(caption.x, caption.y, catalogueCaption(game, entry->caption, language_),
                  {.lineHeight = 20, .wrap = 194});
  }

 private:
  Language language_ = Language::english;
};

}  // namespace

void ToolbarItem::draw(Game& game) {
  // Works the place out afresh from the slot instead of using the position set in `beginStep`, so
  // a view that moved during the step does not leave the item behind.
  const Vec2 at = onScreen(game, slot_ + offset_);
  game.draw.sprite(sprite_index, image_index, at.x, at.y, style());
}

// Slots count from 0 at the left: slot 4 stands at 159 + 4 * 53 = 371.
PageButton::PageButton(int page, int slot)
    : ToolbarItem({kPageButtonsLeft + kPageButtonStride * slot, kPageButtonTop}), page_(page) {
  image_speed = 0;
}

void PageButton::step(Game& game) {
  // Eases towards 0 while the page is shown and towards 1 while it is hidden. The weight follows
  // the frame rate's factor, to keep the slide's pace similar at other rates.
  ease(slid_, pageShown(game) ? 0 : 1, kSlideWeight * game.fpsfactor());
  offset_.y = -kToolbarHeight * slid_;
  image_alpha = building(game) ? 1 : kDimmed;
  // Drops the highlight of a button whose page was turned away while the pointer was still on it.
  if (!pageShown(game)) image_index = 0;
}

void PageButton::mouseEnter(Game& game) {
  if (pageShown(game)) image_index = 1;
}

void PageButton::mouseLeave(Game&) { image_index = 0; }

void PageButton::mousePressed(Game& game, MouseButton button) {
  // Build Mode and dialogs are not checked here; a `press` that depends on them has to ask for
  // itself, as with `editing`.
  if (button == MouseButton::left && pageShown(game) && !quitPromptOpen(game) && !itemMenuOpen(game)) press(game);
}

void PageButton::draw(Game& game) {
  // With the slot's top at 9, the button is drawn until its offset passes -60.
  if (slot_.y + offset_.y >= kGoneAbove) ToolbarItem::draw(game);
}

void addToolbar(Kinds& kinds) {
  kinds.add<SelectBar>(o_leveleditorselectbar).sprite({});
  kinds.add<ModeSwitch>(o_LEMode).sprite(s_LEModeChanger);
  // The three switches stand 53 apart, the same stride as the page buttons.
  kinds.add<PageSwitch>(o_LEBuild, BuildPage::elements, 655);
  kinds.add<PageSwitch>(o_LEBackground, BuildPage::background, 708);
  kinds.add<PageSwitch>(o_LELiquid, BuildPage::liquids, 761);
  // Exposes `left` by name so that a placement can set it; `beginStep` then reads it.
  kinds.add<PageArrow>(o_LEbuttonpage).field("left", &PageArrow::left);
  kinds.add<CellGrid>(o_LEgrid).sprite({});
  kinds.add<ObjectCounter>(o_LEobjnumber).sprite({});
  kinds.add<EntryCounter>(o_LEcounter).sprite({});
}

}  // namespace zephlin
