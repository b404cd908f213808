/*
 * Shows the goals as a scrolling grid of tiles, with the trophy button that leads there and a
 * button for Steam's own page. `TileGrid` creates the tiles once and from then on only eases
 * `menu.achievementsscroll`. The tiles never move: each subtracts that shared value when it draws
 * and asks `goalOf` for its goal at that moment, so it shows the counters as they are now.
 */
#include "core/saves.h"
#include "core/text.h"
#include "core/ui/button.h"
#include "menus/headline.h"
#include "menus/picture_button.h"
#include "platform/online/steam.h"
#include "progression/achievements.h"
#include "progression/progression.h"
#include "progression/screens.h"

namespace zephlin {
namespace {

ZEPHLIN_NAME(Kind, o_achievementsband);

constexpr double kOverTiles = -1;
constexpr int kColumns = 3;
// Only sets how far the grid scrolls. The 118 tiles themselves fill 40 rows, with a single tile in
// the last.
constexpr int kRows = 41;
constexpr Vec2 kFirstTile{42, 128};
constexpr Vec2 kTilePitch{320, 142};

/// The trophy on the main menu, which tips over a little under the pointer.
class TrophyButton : public HandClickable {
 public:
  TrophyButton() { setScale(kScale); }

  void step(Game& game) override {
    setScale(hovered() ? kHoveredScale : kScale);
    // The weight is capped at 1 so that a long frame cannot carry the angle past its goal: a delta
    // of 6 would give 0.2 * 6 = 1.2.
    ease(image_angle, hovered() ? kTilt : 0, std::min(kTiltWeight * game.run.delta, 1.0));
  }

 private:
  static constexpr double kScale = 2;
  static constexpr double kHoveredScale = 2.05;
  static constexpr double kTilt = 10;
  static constexpr double kTiltWeight = 0.2;

  void click(Game& game) override {
    // The trophy does not react while the question about quitting is open.
    if (game.exists(o_quitask)) return;
    scr_loadachievements(game);
    openStatisticsScreen(game, r_achievements, "Amazed at Achievements");
  }
};

class Tile : public Instance {
 public:
  void draw(Game& game) override {
    const Vec2 corner{x, y - game.menu.achievementsscroll};
    // Tiles out of view are skipped before `goalOf` is called, which spares their text and icon
    // lookups in each frame.
    if (corner.y >= kHighestTop && corner.y <= game.roomSize().y)
      draw_achievement(game.draw, corner, goalOf(game, achievement));
  }

  // Counted from 1; `TileGrid` sets it right after creating the tile.
  int achievement = 1;

 private:
  static constexpr double kHighestTop = -128;
  static constexpr double kIconScale = 0.3;
  static constexpr double kFullBar = 93;
  static constexpr double kBarHeight = 2.4;

  static void draw_achievement(Canvas& canvas, Vec2 corner, const Goal& goal) {
    // A secret goal hides its icon and description until it is reached, but its title is drawn all
    // the same.
    const bool hidden = goal.secret && !goal.reached;
    canvas.sprite(s_achievementblankbox, 0, corner.x, corner.y);
    drawIcon(canvas, corner + Vec2{10, 10}, hidden ? s_secretAIcon : goal.icon, goal.reached);
    drawTitle(canvas, corner + Vec2{192, 20}, goal);
    useFont(canvas, fnt_cool2, HAlign::center);
    canvas.text(corner.x + 191, corner.y + 30, hidden ? "(Secret Achievement)" : goal.description,
                {.lineHeight = 16, .wrap = 210});
    drawBar(canvas, corner + Vec2{10, 95}, goal);
    canvas.align();
  }

  static void drawIcon(Canvas& canvas, Vec2 at, Sprite icon, bool reached) {
    // The shader stays on the canvas until it is reset, so both conditions must agree or later
    // drawing turns grey.
    if (!reached) canvas.setShader(shd_grayscale);
    canvas.sprite(icon, 0, at.x, at.y, {kIconScale, kIconScale});
    if (!reached) canvas.resetShader();
  }

  static void drawTitle(Canvas& canvas, Vec2 centre, const Goal& goal) {
    useFont(canvas, fnt_death, HAlign::center, VAlign::middle);
    canvas.color = goal.reached ? c_lime : c_yellow;
    canvas.text(centre.x, centre.y, goal.title, {goal.titleScale, goal.titleScale});
  }

  static void drawBar(Canvas& canvas, Vec2 at, const Goal& goal) {
    // A reached goal gets a full lime bar. One that only Steam knows about has no progress, so
    // until it is reached its bar is full and red, without a number.
    const bool underWay = goal.progress && !goal.reached;
    // With 60 of 75 coins the share is 0.8 and the bar 0.8 * 93 = 74.4 wide. A counter below 0
    // counts as 0, since a negative scale would flip the bar.
    const double share = underWay ? std::max(goal.progress->value, 0.0) / goal.progress->target : 1;
    canvas.sprite(s_xpbar, 0, at.x, at.y,
                  {.xscale = kFullBar * share, .yscale = kBarHeight, .blend = goal.reached ? c_lime : c_red});
    if (!underWay) return;
    canvas.align(HAlign::right);
    canvas.text(at.x + 280, at.y, numberText(nearestWhole(goal.progress->value)));
  }
};

/// Lays out the tiles and scrolls them.
class TileGrid : public Instance {
 public:
  void create(Game& game) override {
    // Picks up the scroll left in the menu, so the grid does not slide on opening.
    scroll = game.menu.achievementsscroll;
    for (int i = 0; i < kGoalCount; ++i) {
      // For i = 4 the column and the row are both 1, which puts tile 5 at (362, 270).
      const Vec2 corner = kFirstTile + Vec2{kTilePitch.x * (i % kColumns), kTilePitch.y * (i / kColumns)};
      game.create<Tile>(o_achievementbox, corner).achievement = i + 1;
    }
  }

  void step(Game& game) override {
    // `scroll` is the goal and `achievementsscroll` follows it. Clamping the goal to 0 to 142 * 38
    // = 5396 keeps extra turns of the wheel from piling up past either end.
    scroll = std::clamp(scroll - game.input.wheel * kNotch * game.fpsfactor(), 0.0, scrollcap);
    ease(game.menu.achievementsscroll, scroll, kWeight * game.fpsfactor());
  }

 private:
  static constexpr double scrollcap = kTilePitch.y * (kRows - 3);
  static constexpr double kNotch = 150;
  static constexpr double kWeight = 0.2;

  double scroll = 0;
};

class OverlayButton : public MenuButton {
  void setUp(Game&) override {
    text = "Show Achievements Page";
    setTextScale(0.3);
    wide = 500;
    width = 2;
    showsHand = false;
  }
  void click(Game& game) override { game.steam().ActivateGameOverlay(OverlayDialog::achievements); }
};

/// A developer's tool that no room holds: enough presses of A wipe the user's achievements.
class AchievementReset : public Instance {
 public:
  void keyPressed(Game& game, int key) override {
    // The first 25 presses only count down to 0; the 26th makes it negative and resets, as does
    // each press after that. Other keys do not count, because `&&` stops before the decrement. The
    // argument `true` includes the achievements.
    if (key == 'A' && --pressesToSpare_ < 0) game.steam().ResetAllStats(true);
  }

 private:
  int pressesToSpare_ = 25;
};

}  // namespace

void addAchievementsScreen(GameContent& content) {
  Kinds& kinds = content.kinds;
  kinds.add<TrophyButton>(o_achievementbutton);
  kinds.add<Tile>(o_achievementbox).pureDraw();
  kinds.addPlain(o_achievementsband).depth(kOverTiles);
  kinds.add<TileGrid>(o_achievementboxspawner);
  addButton<OverlayButton>(kinds, o_showachievementspage);
  kinds.add<AchievementReset>(o_steamachievementreset);
  content.rooms.onEnter(r_achievements, [](Game& game) {
    // Tiles take their progress from `game.stats`, so the statistics are loaded on entry.
    scr_loadstats(game);
    setHeadline(game, "Achievements");
  });
}

}  // namespace zephlin
