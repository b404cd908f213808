#include "core/editor_hooks.h"
#include "elements/sight.h"

namespace zephlin {
namespace {

// In the order of the editor's background page.
constexpr Kind kBlocks[] = {o_redblockbackground,   o_yellowblockbackground, o_greenblockbackground,
                            o_blueblockbackground,  o_whiteblockbackground,  o_iceblockbackground,
                            o_deathblockbackground, o_boxbackground};
constexpr Kind kSlopes[] = {o_redblockbackgroundslope,   o_yellowblockbackgroundslope, o_greenblockbackgroundslope,
                            o_blueblockbackgroundslope,  o_whiteblockbackgroundslope,  o_iceblockbackgroundslope,
                            o_deathblockbackgroundslope, o_boxblockbackgroundslope};
constexpr Kind kSpikes[] = {o_spikebackground, o_spikebackgroundvertical, o_spikebackgroundhorizontal};

constexpr double kDepth = 11;
constexpr int kOrientations = 4;
/// The first level format that stores an element's frame.
constexpr int kFormatWithFrames = 2;

/// Scenery behind the playing field. Only the editor's tools touch it.
class BackgroundPiece : public Placeable {
 public:
  BackgroundPiece() { image_speed = 0; }

  void draw(Game& game) override { drawInSight(game, *this); }

 protected:
  void placed(Game& game) override {
    collidable = game.inEditor();
    if (!game.inEditor() && !game.settings.blockbackgroundsettings) game.destroy(*this);
  }
};

/// Its frame is its orientation.
class BackgroundSlope : public BackgroundPiece {
 public:
  void mousePressed(Game& game, MouseButton button) override {
    BackgroundPiece::mousePressed(game, button);
    if (button != MouseButton::left || !onOwnPage(game)) return;
    int& rotation = game.editor.LEBlockBackgroundRotation;
    image_index = rotation = (rotation + 1) % kOrientations;
  }

 protected:
  void placed(Game& game) override {
    BackgroundPiece::placed(game);
    if (!game.inEditor()) return;
    game.editor.leveleditorversion = std::max(game.editor.leveleditorversion, kFormatWithFrames);
    image_index = game.editor.LEBlockBackgroundRotation;
  }
};

}  // namespace

void addBackgroundPieces(Kinds& kinds) {
  int number = 0;
  const auto list = [&](auto kind) {
    placeable(kind, {.page = BuildPage::background, .pick = number++})
        .in(o_anybackgroundblock, o_leveleditorloadplacement)
        .depth(kDepth)
        .pureDraw();
  };
  for (Kind kind : kBlocks) list(kinds.add<BackgroundPiece>(kind));
  for (Kind kind : kSlopes) list(kinds.add<BackgroundSlope>(kind));
  for (Kind kind : kSpikes) list(kinds.add<BackgroundPiece>(kind));
}

}  // namespace zephlin
