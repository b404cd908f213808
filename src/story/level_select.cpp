/*
 * Builds the level list: entering its room creates a button for each level, and assign then gives
 * the button its number, box, world colour and lock. Each button keeps its own scroll offset, and
 * they stay in line because they all start at 0 and apply the same wheel input and limits. A click
 * starts a story run at that level and marks it as begun from the list, which rewardSplit in the
 * story sequence checks.
 */
#include <fmt/format.h>

#include "core/music.h"
#include "core/run.h"
#include "core/text.h"
#include "core/ui/button.h"
#include "menus/headline.h"
#include "menus/screens.h"
#include "platform/online/presence.h"
#include "story/levels.h"
#include "story/progress.h"
#include "story/story.h"

namespace zephlin {
namespace {

ZEPHLIN_NAME(Kind, o_levelselectheader);

constexpr int kMenuLives = 25;
constexpr double kScrollStep = 45;
constexpr double kScrollRange = 500;

// The list: two rows of ten for each world, under its title.
constexpr int kColumns = 10;
constexpr Rect kFirstBox{67, 170, 147, 254};
constexpr Vec2 kBoxPitch{90, 92};
constexpr double kWorldPitch = 226;
constexpr double kTitleHeight = 40;
constexpr double kBelowLock = 33;
/// The list scrolls away under the header, which ends here.
constexpr double kHeaderBottom = 116;

constexpr Numbered<Color, kWorldCount> kWorldTints{
    {rgb(255, 145, 137), rgb(255, 236, 150), rgb(150, 240, 160), rgb(130, 170, 255), rgb(215, 170, 255)}};

// Works on the unscrolled list. Level 35 is index 14 in world 2, so row 1 and column 4: the first
// box moves by 4 * 90 = 360 across and 92 + 226 = 318 down.
Rect boxOfLevel(int level) {
  const auto [row, column] = std::div((level - 1) % kLevelsPerWorld, kColumns);
  return kFirstBox.moved({column * kBoxPitch.x, row * kBoxPitch.y + (worldOfLevel(level) - 1) * kWorldPitch});
}

/// Opens the list from the game-mode screen.
class LevelSelectButton : public MenuButton {
 public:
  LevelSelectButton() { padClicks = true; }

 private:
  void setUp(Game& game) override {
    constexpr std::string_view kEnglish = "Level\nSelect";
    text = translated(
        game, {kEnglish, "Level\nAuswählen", "Sélection\nde niveau", "Selezione\nLivello", "Selecciona\nel Nivel"});
    if (text != kEnglish) xMULTI = yMULTI = 0.9;
    forgetRun(game);
    game.run.hardmodelives = {kMenuLives};
  }

  bool inert(Game& game) override { return gameModesCovered(game); }
  void click(Game& game) override { game.gotoRoom(r_levelselectmenu); }
};

/// Starts a story run at its level.
class LevelButton : public MenuButton {
 public:
  LevelButton() {
    width = 3;
    lockedtext = "???";
    setTextScale(0.7);
    setLockedTextScale(0.3);
  }

  // Must follow creation, since until then the button stands for level 1. World 1 is open whatever
  // the saved flags say.
  void assign(const Game& game, int level) {
    const int world = worldOfLevel(level);
    level_ = level;
    text = std::to_string(level);
    locked = world > 1 && !game.cosmetics.world[world];
    if (locked) oy = kBelowLock;
    setBox(boxOfLevel(level));
    setFrameColor(kWorldTints[world]);
  }

  void step(Game& game) override {
    // Placed afresh from the box rather than nudged, so rounding can't add up. At the full scroll
    // of 500 the last row, whose top is at 1166, stands at 666.
    y = boxOfLevel(level_).top - yscroll;
    yscroll = std::clamp(yscroll - game.input.wheel * kScrollStep * game.fpsfactor(), 0.0, kScrollRange);
    keepClearOfHeader();
  }

  void draw(Game& game) override {
    MenuButton::draw(game);
    // The first button of a world (1, 21, 41, 61, 81) draws the title for all twenty, so the title
    // scrolls with it.
    if (level_ % kLevelsPerWorld == 1) drawWorldTitle(game.draw);
  }

 private:
  void click(Game& game) override {
    beginStoryIn(game, levelRoom(level_));
    // Bars the quick-split achievements: a run that starts in the middle of a world would have a
    // split that is far too short.
    game.mode.levelselect = true;
    // Started here because some levels begin no music on entry; a run begun at level 12 would
    // otherwise lack its section's track.
    loopUnlessPlaying(game, trackOfLevel(level_));
  }

  /// What the header hides takes no clicks.
  void keepClearOfHeader() {
    // The covered strip is divided by the scale because the hitbox is measured unscaled: with y at
    // 100 and a scale of 2, 16 hidden pixels become 8. Once the top reaches kUnit nothing is left
    // to click.
    hitbox->top = std::clamp((kHeaderBottom - y) / image_yscale, 0.0, kUnit);
    collidable = hitbox->top < kUnit;
  }

  void drawWorldTitle(Canvas& canvas) const {
    constexpr double kTitleScale = 0.55;
    const int world = worldOfLevel(level_);
    canvas.color = locked ? mix(c_black, kWorldTints[world], 0.5) : kWorldTints[world];
    canvas.text(x, y - kTitleHeight, fmt::format("World {}", world), {.xscale = kTitleScale, .yscale = kTitleScale});
    // The colour stays set on the canvas, so it is put back for whatever draws next.
    canvas.color = c_white;
  }

  int level_ = 1;
  double yscroll = 0;
};

void enterLevelSelect(Game& game) {
  for (int level = 1; level <= kLevelCount; ++level)
    game.create<LevelButton>(o_levelselectchooselevel).assign(game, level);
  game.presence().presence_set_details("In Level Select Menu");
  clearPresenceTimer(game);
  loopUnlessPlaying(game, m_mainmenu);
  setHeadline(game,
              translated(game, {"Level Select", "Level Auswählen", "-", "Selezione Livello", "Selecciona el Nivel"}));
}

}  // namespace

void addLevelSelect(GameContent& content) {
  addButton<LevelSelectButton>(content.kinds, o_levelselectbutton);
  // A greater depth draws further back, which puts the buttons behind the header at depth 5.
  addButton<LevelButton>(content.kinds, o_levelselectchooselevel).depth(10);
  content.kinds.addPlain(o_levelselectheader).depth(5);
  content.rooms.onEnter(r_levelselectmenu, enterLevelSelect);
}

}  // namespace zephlin
