/*
 * Changes the size of the level being edited, through a toolbar button and the dialog it opens.
 * The dialog works on its own copy of the size, so the level keeps its old one until Enter is
 * pressed. Applying the size writes it to the editor state, saves the level under its name, reads
 * it back and reloads it. If saving or reading fails, the editor state gets its old size back.
 */
#include <fmt/format.h>

#include "core/music.h"
#include "core/text.h"
#include "editor/record.h"
#include "editor/record_names.h"
#include "editor/toolbar.h"

namespace zephlin {
namespace {

// Both limits count blocks. The smallest size is one screen, which the dialog enforces as the
// arrows are pressed.
constexpr int kWidest = 100;
constexpr int kHighest = 100;

/// Opens the dialog that sizes the level.
class ResizeButton : public PageButton {
 public:
  ResizeButton() : PageButton(2, 4) {}

  void mouseEnter(Game& game) override {
    if (pageShown(game) && !dialogOpen(game) && !quitPromptOpen(game)) image_index = 1;
  }

 private:
  // Takes the tutorial off the screen as the dialog opens, and does nothing when a dialog of this
  // kind is already there.
  void press(Game& game) override {
    if (!building(game) || game.exists(o_levelexpandmenuLE)) return;
    game.create(o_levelexpandmenuLE);
    game.destroy(o_LETutorial);
  }
};

/// The arrows size the level a block at a time; Enter saves it at that size and loads it again.
class ResizeDialog : public Instance {
 public:
  ResizeDialog() { depth = kToolbarItemDepth; }

  // Keeps the size at opening beside the one being chosen, for the warning about shrinking and for
  // the preview.
  void create(Game& game) override {
    width_ = oldWidth_ = game.editor.LELevelWidthBlocks;
    height_ = oldHeight_ = game.editor.LELevelHeightBlocks;
  }

  void step(Game& game) override {
    const Input& input = game.input;
    const bool once = input.held(vk_control);
    // A held arrow changes the size by one block on every step, so going from 60 to 100 takes 40
    // steps. With Ctrl down just the press itself counts, which allows single blocks.
    const auto acts = [&](int key) { return once ? input.pressed(key) : input.held(key); };
    if (acts(vk_right) && width_ < kWidest) ++width_;
    if (acts(vk_left) && width_ > kScreenWidthBlocks) --width_;
    if (acts(vk_up) && height_ < kHighest) ++height_;
    if (acts(vk_down) && height_ > kScreenHeightBlocks) --height_;
    // Loses a tenth of its value each step at an fpsfactor of 1: 0.5, 0.45, 0.405 and so on, so
    // the reminder about the name swells and then settles.
    pulse_ -= pulse_ * 0.1 * game.fpsfactor();
    if (input.pressed(vk_enter)) return apply(game);
    if (input.released(vk_escape)) game.destroy(*this);
  }

  void drawOverlayEnd(Game& game) override {
    constexpr double kPreviewScale = 3.5;
    Canvas& canvas = game.draw;
    darkenScreen(canvas);
    useFont(canvas, fnt_gamemode, HAlign::center);
    canvas.text(512, 70, "Resize your level!");
    useFont(canvas, fnt_death, HAlign::center);
    canvas.text(512, 132, "Resize your level so you can make them big!");
    if (width_ < oldWidth_ || height_ < oldHeight_) {
      canvas.color = c_red;
      canvas.text(512, 160, "WARNING: Things outside the level won't be,\nreachable anymore. Resize with caution!");
      canvas.color = c_white;
    }
    useFont(canvas, fnt_gamemode, HAlign::center);
    canvas.text(512, 205, fmt::format("Level Size: \n{}x{} Blocks", width_, height_));
    // The old size as a slate shadow, the new one in the red of the bricks with their outline.
    const auto preview = [&](int w, int h, Color fill, Color rim, double alpha) {
      const double across = w * kPreviewScale, down = h * kPreviewScale;
      const Vec2 corner{512 - across / 2, 500 - down / 2};
      canvas.sprite(s_leveleditorresizeblock, 0, corner.x, corner.y,
                    {.xscale = across, .yscale = down, .blend = fill, .alpha = alpha});
      canvas.color = rim;
      canvas.rectangleOutline({corner.x, corner.y, corner.x + across, corner.y + down}, 2);
      canvas.color = c_white;
    };
    // The old size goes first, so the new one lies over it, and a level that shrinks shows the
    // lost part as a rim.
    preview(oldWidth_, oldHeight_, rgb(0x5A, 0x63, 0xB0), rgb(0x8F, 0x9B, 0xE8), 0.5);
    preview(width_, height_, rgb(0xFF, 0x4A, 0x45), rgb(0x8C, 0x1A, 0x26), 0.85);
    useFont(canvas, fnt_death, HAlign::center);
    canvas.text(512, 680, "You can press ENTER to change\nPress ESC to leave!");
    if (game.editor.levelname.empty()) {
      useFont(canvas, fnt_death, HAlign::center);
      canvas.color = c_yellow;
      canvas.text(512, 728, "You need to give your level a name before proceeding!",
                  {.xscale = 1 + pulse_, .yscale = 1 + pulse_});
      canvas.color = c_white;
    }
  }

 private:
  /// Nothing changes when the level has no name or cannot be saved at its new size.
  void apply(Game& game) {
    constexpr double kPulse = 0.5;
    EditorState& editor = game.editor;
    // Saving and reloading both go by the level's name, so without one the dialog stays open and
    // the reminder pulses.
    if (editor.levelname.empty()) {
      pulse_ = kPulse;
      return;
    }
    const int width = editor.LELevelWidthBlocks, height = editor.LELevelHeightBlocks;
    // The new size has to be in the editor state before the save, which is handed no size of its
    // own. The old one is kept above for the way back.
    editor.LELevelWidthBlocks = width_;
    editor.LELevelHeightBlocks = height_;
    // The level is read back only after a successful save, so an empty result stands for either
    // failure.
    auto saved = scr_saveleveleditor(game) ? readEditorLevel(game, editor.levelname) : std::nullopt;
    if (!saved) {
      editor.LELevelWidthBlocks = width;
      editor.LELevelHeightBlocks = height;
      return showBanner(game, Banner::noLevel);
    }
    editor.LEMode = EditorMode::build;
    reloadLevel(game, editor.levelname, std::move(*saved));
  }

  int width_ = kScreenWidthBlocks;
  int height_ = kScreenHeightBlocks;
  int oldWidth_ = kScreenWidthBlocks;
  int oldHeight_ = kScreenHeightBlocks;
  double pulse_ = 0;
};

}  // namespace

void addLevelSize(Kinds& kinds) {
  kinds.add<ResizeButton>(o_LELevelExpand).sprite(s_LEResizeLevel);
  // Belonging to o_leveleditordialog makes dialogOpen true while this dialog stands, which holds
  // back the tools that ask it.
  kinds.add<ResizeDialog>(o_levelexpandmenuLE).sprite({}).in(o_leveleditordialog);
}

}  // namespace zephlin
