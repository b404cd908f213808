/*
 * Chooses what the editor places next. The choice is one number, LES, an index into the catalogue
 * of the current build page, kept in the shared EditorState. The Selector changes it by wheel,
 * arrows and digits, limits it to the page and shows its icon, while the item menu sets it by a
 * click. The Selector pauses while the menu is open, so the two do not change the number in the
 * same step.
 */
#include <algorithm>

#include "core/text.h"
#include "editor/catalogue.h"
#include "editor/names.h"
#include "editor/parts.h"

namespace zephlin {
namespace {

constexpr Vec2 kIconSlot{935, 11};
constexpr int kDigits = 10;

/// Key d, with 0 as the tenth, jumps to the d-th tenth of the page.
int digitPressed(const Game& game) {
  for (int digit = 0; digit < kDigits; ++digit)
    if (game.input.pressed('0' + digit) || game.input.pressed(vk_numpad0 + digit)) return digit == 0 ? kDigits : digit;
  return 0;
}

void jumpByDigit(Game& game, int last) {
  // Key 1 gives the first entry and key 0 the last. With a last entry of 90, key 5 gives 90 * 4 /
  // 9 = 40. Multiplying before the integer division keeps the steps even.
  if (const int digit = digitPressed(game)) game.editor.LES = last * (digit - 1) / (kDigits - 1);
}

/// Steps through the catalogue by the wheel and the arrow keys, jumps by the digits, and takes Esc for the editor.
class Selector : public Instance {
 public:
  Selector() {
    depth = kToolbarItemDepth;
    image_speed = 0;
  }

  void create(Game& game) override {
    game.editor.LES = 0;
    game.editor.canchange = false;
  }

  void step(Game& game) override {
    if (quitPromptOpen(game) || dialogOpen(game) || itemMenuOpen(game)) return;
    EditorState& editor = game.editor;
    const bool typing = editor.writingmode;
    if (building(game) && !typing) {
      // May leave the page's range, for example to -1; keepWithinPage below brings it back before
      // it is used for the icon.
      if (game.input.wheel < 0 || game.input.pressed(vk_left)) --editor.LES;
      if (game.input.wheel > 0 || game.input.pressed(vk_right)) ++editor.LES;
    }
    // Outside the test for building, so Esc also asks about leaving in the other modes.
    if (game.input.pressed(vk_escape)) game.ensure(o_leveleditorleaveask);
    keepWithinPage(game, typing);
    // Clears the tint and transparency of an earlier entry before the picture of the present one
    // is chosen.
    image_alpha = 1;
    image_blend = c_white;
    scr_leveleditorsprites(game, *this, editor.LES);
  }

  void draw(Game& game) override {
    const Vec2 at = onScreen(game, kIconSlot);
    if (building(game)) game.draw.sprite(sprite_index, 0, at.x, at.y, style());
  }

 private:
  static void keepWithinPage(Game& game, bool typing) {
    EditorState& editor = game.editor;
    const int elements = lastEntry(BuildPage::elements), pieces = lastEntry(BuildPage::background);
    if (building(game) && editor.LEBuild == BuildPage::elements && !typing) jumpByDigit(game, elements);
    if (building(game)) editor.LES = std::min(editor.LES, elements);
    if (editor.LEBuild == BuildPage::background) {
      if (!typing) jumpByDigit(game, pieces);
      editor.LES = std::min(editor.LES, pieces);
    }
    if (editor.LEBuild == BuildPage::liquids) editor.LES = std::min(editor.LES, lastEntry(BuildPage::liquids));
    // Comes last, after the upper limits, so that a step back from the first entry stays at 0.
    editor.LES = std::max(editor.LES, 0);
  }
};

constexpr int kMenuColumns = 13;
constexpr int kMenuRows = 8;
constexpr Vec2 kMenuCorner{96, 180};
constexpr double kMenuStride = 64;

// Fills row by row: number 30 is in column 30 % 13 = 4 and row 30 / 13 = 2, which gives 352, 308.
Vec2 menuSlot(int number) {
  return kMenuCorner + Vec2{kMenuStride * (number % kMenuColumns), kMenuStride * (number / kMenuColumns)};
}

/// One icon of the item menu.
class ItemMenuCell : public Instance {
 public:
  ItemMenuCell() {
    // One less than the menu's depth, so the icons are drawn over its dark cover.
    depth = kToolbarItemDepth - 11;
    // A fixed mask gives the cells the same clickable area, whatever icon they show.
    mask_index = s_redblock;
    image_speed = 1;
  }

  /// A number without an entry on the page leaves no cell.
  void show(Game& game, int number) {
    // Stored first, because placing, drawing and clicking all work from it.
    number_ = number;
    if (!catalogueEntry(game.editor.LEBuild, number)) return game.destroy(*this);
    scr_leveleditorsprites(game, *this, number);
  }

  // Follows the view, so that the area that takes the click stays under the icon as drawn.
  void beginStep(Game& game) override { moveTo(onScreen(game, menuSlot(number_))); }

  void mouseReleased(Game& game, MouseButton button) override {
    if (button != MouseButton::left) return;
    game.editor.LES = number_;
    // Closing the menu also destroys this cell, so the choice is stored before it.
    game.destroy(o_itemmenuLE);
  }

  void draw(Game& game) override {
    const Vec2 at = onScreen(game, menuSlot(number_));
    game.draw.sprite(sprite_index, image_index, at.x, at.y, style());
  }

 private:
  int number_ = 0;
};

/// A grid of the page's icons over the darkened level; a click on one selects it.
class ItemMenu : public Instance {
 public:
  ItemMenu() { depth = kToolbarItemDepth - 10; }

  void create(Game& game) override {
    // Makes 13 * 8 = 104 cells, numbers 0 to 103, and show removes those beyond the page's
    // entries.
    for (int number = 0; number < kMenuColumns * kMenuRows; ++number)
      game.create<ItemMenuCell>(o_itemmenuselectLE, onScreen(game, menuSlot(number))).show(game, number);
  }

  // The cells are separate objects and would stay on the screen without the menu.
  void destroy(Game& game) override { game.destroy(o_itemmenuselectLE); }

  void step(Game& game) override {
    if (game.input.held(vk_enter) || game.input.released(vk_escape)) game.destroy(*this);
  }

  void draw(Game& game) override {
    constexpr double kCover = 0.9;
    Canvas& canvas = game.draw;
    canvas.color = c_black;
    canvas.alpha = kCover;
    // Covers the whole room in room coordinates, so the shade holds wherever the view is; title
    // and hint are placed by the view instead.
    canvas.rectangle({0, 0, game.roomSize().x, game.roomSize().y});
    const Vec2 title = onScreen(game, {512, 100}), hint = onScreen(game, {512, 730});
    useFont(canvas, fnt_gamemode, HAlign::center);
    canvas.text(title.x, title.y, "Item Menu");
    useFont(canvas, fnt_cool, HAlign::center);
    canvas.text(hint.x, hint.y, "You can press ENTER/ESC to leave!");
  }
};

}  // namespace

void addSelector(Kinds& kinds) {
  kinds.add<Selector>(o_leveleditorselect).sprite({});
  kinds.add<ItemMenu>(o_itemmenuLE).sprite({});
  kinds.add<ItemMenuCell>(o_itemmenuselectLE).sprite(s_playerred);
}

}  // namespace zephlin
