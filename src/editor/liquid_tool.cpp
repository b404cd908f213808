/*
 * Lets the player lay water or lava as a rectangle of any size with two clicks. The first click
 * stores a corner in the editor state, and the second stores the opposite one and creates the
 * liquid, scaled to fit, after which the tool removes itself. Each frame ends by judging whether
 * the spot under the pointer is allowed. That verdict colours the drawing and decides whether the
 * next press counts.
 */
#include <algorithm>

#include "editor/parts.h"

namespace zephlin {
namespace {

/// A liquid's picture at scale 1.
constexpr Vec2 kLiquidPicture{1024, 232};
// The value of LES that pours lava; with any other value the tool pours water.
constexpr int kLavaEntry = 1;

/// Draws a liquid as a free rectangle between two clicks. It lasts from the liquids switch to the liquid it makes.
class LiquidTool : public Instance {
 public:
  LiquidTool() { depth = kToolDepth; }

  // Picking up the tool is enough to set the level's version to 2, where a fresh level starts at
  // 1, even if nothing is poured.
  void create(Game& game) override {
    EditorState& editor = game.editor;
    editor.x1liquid = editor.y1liquid = editor.x2liquid = editor.y2liquid = 0;
    editor.leveleditorversion = 2;
  }

  void step(Game& game) override {
    // Leaving the liquids page or taking up the delete tool drops a half-drawn rectangle, since
    // this comes before any press is read.
    if (game.exists(o_deleteblock) || game.editor.LEBuild != BuildPage::liquids) return game.destroy(*this);
    if (!listening(game) || !game.input.pressed(MouseButton::left)) return;
    const Vec2 pointer = game.mouse();
    if (pointer.y <= game.viewCorner().y + kToolbarHeight || refused_) return;
    EditorState& editor = game.editor;
    if (!cornerSet_) {
      editor.x1liquid = pointer.x, editor.y1liquid = pointer.y;
      cornerSet_ = true;
      return;
    }
    editor.x2liquid = pointer.x, editor.y2liquid = pointer.y;
    pour(game);
  }

  /// Judged at the end of the frame, for the next press.
  void endStep(Game& game) override {
    const Vec2 pointer = game.mouse();
    refused_ = pointer.y - game.viewCorner().y < kToolbarHeight || pointer.x < 0 || pointer.x > game.roomSize().x;
    // With one corner set, the whole rectangle must be free of liquids. Before that, just the
    // point under the pointer matters.
    if (cornerSet_) {
      // A rectangle without width or height would be a liquid that nobody can see or erase.
      refused_ = refused_ || pointer.x == corner(game).x || pointer.y == corner(game).y ||
                 game.inRect(o_allliquids, drawn(game));
    } else {
      refused_ = refused_ || game.atPoint(o_allliquids, pointer);
    }
  }

  void draw(Game& game) override {
    constexpr double kRing = 5, kLine = 5, kFill = 0.2;
    Canvas& canvas = game.draw;
    const Vec2 pointer = game.mouse();
    canvas.alpha = 1;
    if (!cornerSet_) {
      canvas.color = refused_ ? c_red : c_white;
      canvas.circleOutline(pointer, kRing, 2);
      return;
    }
    canvas.line(corner(game), pointer, kLine, refused_ ? c_red : c_blue, refused_ ? c_red : c_purple);
    canvas.alpha = kFill;
    if (refused_)
      canvas.rectangle(drawn(game), {c_red, c_red, c_red, c_red});
    else
      canvas.rectangle(drawn(game), {c_gray, c_white, c_gray, c_white});
    canvas.alpha = 1;
  }

 private:
  // Keeps a click meant for a prompt, dialog, menu or the tutorial from also setting a corner in
  // the level behind it.
  bool listening(const Game& game) const {
    return building(game) && !quitPromptOpen(game) && !dialogOpen(game) && !itemMenuOpen(game) &&
           !tutorialShown(game) && !game.editor.LEpressSpent;
  }

  // Sorts the two corners, so that the overlap test and the fill get a proper rectangle whichever
  // way the player draws it.
  Rect drawn(const Game& game) const {
    const Vec2 from = corner(game), to = game.mouse();
    return {std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x), std::max(from.y, to.y)};
  }

  static Vec2 corner(const Game& game) { return {game.editor.x1liquid, game.editor.y1liquid}; }

  void pour(Game& game) {
    const EditorState& editor = game.editor;
    Instance& liquid = game.create(editor.LES == kLavaEntry ? o_lava : o_water, editor.x1liquid, editor.y1liquid);
    // Corners at (100, 200) and (612, 316) give 512 / 1024 and 116 / 232, so both scales are 0.5.
    // A second click to the left of the first, or above it, makes that scale negative.
    liquid.image_xscale = (editor.x2liquid - editor.x1liquid) / kLiquidPicture.x;
    liquid.image_yscale = (editor.y2liquid - editor.y1liquid) / kLiquidPicture.y;
    game.destroy(*this);
  }

  bool cornerSet_ = false;
  bool refused_ = false;
};

}  // namespace

void addLiquidTool(Kinds& kinds) { kinds.add<LiquidTool>(o_waterleveleditorline).sprite({}); }

}  // namespace zephlin
