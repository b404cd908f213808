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

constexpr Kind o_backgroundscenery{"o_backgroundscenery"};

/// The background pieces of a room in play, drawn as they were placed. Nothing changes them once the room has started,
/// so copies of the game share one list.
class PlacedScenery : public Instance {
 public:
  /// The room's, made when its first piece arrives.
  static PlacedScenery& of(Game& game) {
    if (!game.exists(o_backgroundscenery)) game.create(o_backgroundscenery);
    return *game.first<PlacedScenery>(o_backgroundscenery);
  }

  void add(const Instance& piece) { keep({piece.sprite_index, piece.image_index, piece.position(), piece.style()}); }
  /// A piece without set-up steps, as its instance would have been once placed.
  void add(const Placement& placement, const Instance& prototype) {
    SpriteStyle style = prototype.style();
    style.xscale *= placement.scale.x;
    style.yscale *= placement.scale.y;
    style.angle += placement.angle;
    keep({prototype.sprite_index, prototype.image_index + placement.frame, placement.position, style});
  }

  void draw(Game& game) override {
    if (!pieces_) return;
    for (const Piece& piece : *pieces_)
      if (inSight(game, piece.position, piece.style))
        game.draw.sprite(piece.sprite, piece.frame, piece.position.x, piece.position.y, piece.style);
  }

 private:
  struct Piece {
    Sprite sprite;
    double frame;
    Vec2 position;
    SpriteStyle style;
  };

  void keep(const Piece& piece) {
    if (!pieces_ || pieces_.use_count() > 1)
      pieces_ = std::make_shared<std::vector<Piece>>(pieces_ ? *pieces_ : std::vector<Piece>{});
    pieces_->push_back(piece);
  }

  std::shared_ptr<std::vector<Piece>> pieces_;
};

/// Scenery behind the playing field. Only the editor's tools touch it; in play the pieces of a room hand themselves
/// to its `PlacedScenery` once their set-up lines have run, and those without any go there without an instance.
class BackgroundPiece : public Placeable {
 public:
  BackgroundPiece() { image_speed = 0; }

  void roomStart(Game& game) override {
    if (game.inEditor() || !staysPut(*this)) return;
    if (shows(*this)) PlacedScenery::of(game).add(*this);
    game.destroySilently(*this);
  }

  /// What the placed handler and the room's start would make of a piece without set-up steps.
  static bool takeOver(Game& game, const Placement& placement) {
    if (game.inEditor()) return false;
    if (!game.settings.blockbackgroundsettings) return true;
    const Instance& prototype = *game.kinds()[game.kinds().indexOf(placement.kind)].prototype;
    if (!staysPut(prototype)) return false;
    if (shows(prototype)) PlacedScenery::of(game).add(placement, prototype);
    return true;
  }

  void draw(Game& game) override { drawInSight(game, *this); }

 protected:
  /// Whether a piece belongs in the scenery: one moved or sent to another depth by its set-up lives on as itself.
  static bool staysPut(const Instance& piece) { return piece.depth == kDepth && piece.speed == 0; }
  static bool shows(const Instance& piece) { return piece.visible && piece.image_alpha > 0; }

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
    if (button != MouseButton::left || !onOwnPage(game) || !handEditing(game)) return;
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
        .pureDraw()
        .takenOverBy(&BackgroundPiece::takeOver);
  };
  for (Kind kind : kBlocks) list(kinds.add<BackgroundPiece>(kind));
  for (Kind kind : kSlopes) list(kinds.add<BackgroundSlope>(kind));
  for (Kind kind : kSpikes) list(kinds.add<BackgroundPiece>(kind));
  kinds.add<PlacedScenery>(o_backgroundscenery).depth(kDepth).pureDraw();
}

}  // namespace zephlin
