/*
 * Draws and registers the coloured blocks: plain, invisible and fake ones, all textured from one
 * table indexed by colour. Motes run on alarm 0: placing a block may start a wait, and each alarm
 * scatters a mote and starts the next wait, until an alarm finds the setting off and the chain
 * ends. White blocks use the same alarm for bubbles and always set it again. Invisible blocks
 * settle their visibility in `draw`, and `drawEnd` relies on the result.
 */
#include "elements/color_blocks.h"

#include "elements/ambience.h"
#include "player/colors.h"

namespace zephlin {
namespace {

struct BlockArt {
  Sprite flat;
  Sprite side;
  Sprite face;
};

// Indexed by `ColorCode`, so the rows must stay in the order of its values.
constexpr std::array<BlockArt, 5> kArt{{
    {Sprite("s_redblock"), Sprite("s_redblockside"), Sprite("s_redblockface")},
    {Sprite("s_yellowblock"), Sprite("s_yellowblockside"), Sprite("s_yellowblockface")},
    {Sprite("s_greenblock"), Sprite("s_greenblockside"), Sprite("s_greenblockface")},
    {Sprite("s_blueblock"), Sprite("s_blueblockside"), Sprite("s_blueblockface")},
    {Sprite("s_whiteblock"), Sprite("s_whiteblockside"), Sprite("s_whiteblockface")},
}};

constexpr std::array kPlainBlocks{o_redblock, o_yellowblock, o_greenblock, o_blueblock, o_whiteblock};
constexpr std::array kInvisibleBlocks{o_invisibleredblock, o_invisibleyellowblock, o_invisiblegreenblock,
                                      o_invisibleblueblock, o_invisiblewhiteblock};
constexpr int kFirstPlainPick = 1;
constexpr int kFirstInvisiblePick = 82;

const BlockArt& artOf(ColorCode color) { return kArt[static_cast<std::size_t>(color)]; }

/// Green and blue blocks, whose flat pictures vary.
class VariedBlock : public ColorBlock {
 public:
  explicit VariedBlock(ColorCode color)
      : ColorBlock(color, {.alwaysArmed = true, .scaled = false, .opaqueOnly = false}) {}

 protected:
  void placed(Game& game) override {
    pickVariant(game);
    ColorBlock::placed(game);
  }
};

/// Sends up bubbles; one in eleven gives off a mote with each.
class WhiteBlock : public ColorBlock {
 public:
  WhiteBlock() : ColorBlock(ColorCode::white, {}) {}

  void alarm(Game& game, int) override {
    if (blocksBubble(game)) {
      game.create(o_whitecircleeffect, position());
      if (scatters_ && motesWanted(game)) scatterMote(game, color(), position());
    }
    waitForBubble(game);
  }

 protected:
  // Leaves out `ColorBlock::placed`, which would set the same alarm 0 for motes. Whether this
  // block scatters is settled here once, not at each bubble.
  void placed(Game& game) override {
    scatters_ = game.looks.oneIn(11);
    waitForBubble(game);
  }

 private:
  void waitForBubble(Game& game) { setAlarm(0, game.scaledFrames(bubbleInterval(game))); }

  bool scatters_ = false;
};

/// Solid like any block, but seen only from close by. Its fading is for the eye alone, so it happens as it is drawn.
class InvisibleBlock : public ColorBlock {
 public:
  // Fading takes its alpha below 1, so motes must not depend on full opacity; they rise even while
  // the block is hidden.
  explicit InvisibleBlock(ColorCode color) : ColorBlock(color, {.opaqueOnly = false}) {}

  void draw(Game& game) override {
    fade(game);
    if (!hidesprites_) ColorBlock::draw(game);
  }
  void drawEnd(Game& game) override {
    if (!hidesprites_) ColorBlock::drawEnd(game);
  }

 private:
  /// The dead player can dim or hide a block, but only the living one reveals it.
  void fade(Game& game) {
    const auto living = glimpse(game, *this, o_player);
    // An empty glimpse fails both tests and leaves the block as it was. The dead player is read
    // last, so his value wins for `image_alpha`, but a living glimpse above 0 clears the hiding
    // below. With 0.5 living and 0 dead, the block shows at 0.5.
    for (const auto& seen : {living, glimpse(game, *this, o_playerdead)}) {
      if (seen == 0.0) hidesprites_ = true;
      if (seen > 0.0) image_alpha = *seen;
    }
    if (building(game)) image_alpha = kBuildingGlimpse;
    if (building(game) || living > 0.0) hidesprites_ = false;
  }

  bool hidesprites_ = false;
};

template <class Block>
KindBuilder<Block> asColorBlock(KindBuilder<Block> kind, ColorCode color, int firstPick,
                                const std::array<Kind, 5>& family) {
  // Picks follow the colour's value: plain blocks run from 1 to 5, invisible ones from 82 to 86.
  return placeable(kind, {.pick = firstPick + static_cast<int>(color), .eraseEffect = true, .recolored = family})
      .sprite(artOf(color).flat)
      .depth(kBlockDepth)
      .pureDraw();
}

template <class Block>
KindBuilder<Block> asPlainBlock(KindBuilder<Block> kind, ColorCode color) {
  return asColorBlock(kind, color, kFirstPlainPick, kPlainBlocks)
      .in(o_anyblock, o_leveleditorloadplacement)
      .drawnWithin(kCell);
}

void addPlainBlocks(Kinds& kinds) {
  using enum ColorCode;
  asPlainBlock(kinds.add<ColorBlock>(o_redblock, red, ColorBlock::Habits{}), red)
      .collides(o_mayonese, turnInto(o_yellowblock));
  constexpr ColorBlock::Habits yellowHabits{.alwaysArmed = true, .opaqueOnly = false};
  asPlainBlock(kinds.add<ColorBlock>(o_yellowblock, yellow, yellowHabits), yellow)
      .collides(o_ketchup, turnInto(o_redblock));
  for (ColorCode color : {green, blue}) asPlainBlock(kinds.add<VariedBlock>(familyOf(color).block, color), color);
  asPlainBlock(kinds.add<WhiteBlock>(o_whiteblock), white);
}

}  // namespace

Cube colorCube(ColorCode color, const Instance& block) {
  const BlockArt& art = artOf(color);
  return {art.side, art.face, 0, {kCell * block.image_xscale, kCell * block.image_yscale}, {}, false};
}

void ColorBlock::placed(Game& game) {
  // The first wait is spread over 1 to 400 frames, so blocks placed together don't all scatter
  // together. An always armed block meets the setting only at its alarm, so switching it on during
  // that wait still counts.
  if (game.looks.oneIn(2) && (habits_.alwaysArmed || motesWanted(game))) waitForMote(game, 1, 400);
}

void ColorBlock::alarm(Game& game, int) {
  if (!motesWanted(game)) return;
  // A pause skips the mote but not the next wait, or the chain would end here.
  if (!game.paused() && (image_alpha == 1 || !habits_.opaqueOnly)) scatterMote(game, color_, position());
  waitForMote(game, 300, 500);
}

void ColorBlock::waitForMote(Game& game, double least, double most) {
  const double frames = game.looks.real(least, most);
  setAlarm(0, habits_.scaled ? game.scaledFrames(frames) : frames);
}

FakeBlock::FakeBlock(ColorCode color) : color_(color) {
  sprite_index = artOf(color).flat;
  depth = kBlockDepth;
  collidable = false;
}

void FakeBlock::create(Game& game) {
  // Red keeps its single look; the others pick a variant here because the constructor has no
  // `Game`.
  if (color_ != ColorCode::red) pickVariant(game);
}

void addColorBlocks(Kinds& kinds) {
  addPlainBlocks(kinds);
  for (std::size_t i = 0; i < kColors.size(); ++i) {
    const ColorCode color = kColors[i].code;
    // Joins the plain block's group of the same colour, so what is asked of that group reaches the
    // unseen ones too.
    asColorBlock(kinds.add<InvisibleBlock>(kInvisibleBlocks[i], color), color, kFirstInvisiblePick, kInvisibleBlocks)
        .in(kColors[i].block);
  }
  kinds.add<FakeBlock>(o_redblockfake, ColorCode::red).pureDraw();
  kinds.add<FakeBlock>(o_yellowblockfake, ColorCode::yellow).pureDraw();
  kinds.add<FakeBlock>(o_greenblockfake, ColorCode::green).pureDraw();
  kinds.addPlain(o_redblockslope).depth(kBlockDepth);
}

}  // namespace zephlin
