/*
 * Shows the statistics as a scrolling list, with experience, rank and a bar in a panel below it.
 * StatisticsButton goes through openStatisticsScreen(), which saves the figures before the room's
 * entry handler loads them. StatisticsView takes the collection measures once on creation, then
 * eases the scroll position and the experience count in its steps. A draw runs a new ListWriter
 * down the whole list and paints the panels over it. Resetting goes through ResetPrompt, which
 * deletes the file, reloads and restarts the room.
 */
#include <fmt/format.h>

#include <algorithm>

#include "core/saves.h"
#include "core/text.h"
#include "core/ui/button.h"
#include "core/ui/colorcycle.h"
#include "core/ui/prompt.h"
#include "menus/headline.h"
#include "progression/progression.h"
#include "progression/screens.h"
#include "progression/statistics.h"

namespace zephlin {
namespace {

ZEPHLIN_NAME(Sprite, s_statsstripe);

constexpr double kLeft = 30;
constexpr double kListTop = 110;
constexpr double kRowHeight = 20;
/// The list shows between the black band at the top and the panel at the bottom.
constexpr double kWindowTop = 80;
constexpr double kWindowBottom = 670;
constexpr double kSecondsPerMinute = 60;
constexpr double kSecondsPerHour = 3600;

const std::string& label(const Game& game, std::string_view name) { return translatedText(game, "statistics", name); }

/// Draws the list from the top down. A row fades out as it nears an edge of the window and is gone before it would
/// pass under one, so that no row is ever cut in half.
class ListWriter {
 public:
  // The top may lie above the window: a scrolled list starts higher up, and its first rows stay
  // invisible.
  ListWriter(Game& game, double top) : game_(game), y_(top) {}

  void header(std::string_view name) { line(label(game_, name), kGoldenText); }
  void row(std::string_view name, double value) { row(name, numberText(value)); }
  void row(std::string_view name, const std::string& value, const TextStyle& style = {}) {
    line(label(game_, name) + " " + value, style);
  }
  // Leaves a row empty and restarts the stripes, so the line after a gap is plain and the one
  // after that striped.
  void gap() {
    y_ += kRowHeight;
    striped_ = false;
  }

 private:
  /// Leaves some air between the rows.
  static constexpr double kTextScale = 0.85;

  // Takes the style by value because it sets the scale in it. Headers and rows both come through
  // here and share one alternation of stripes.
  void line(std::string_view text, TextStyle style) {
    // Flips for invisible rows too; otherwise the stripes would jump from row to row during
    // scrolling.
    const bool striped = std::exchange(striped_, !striped_);
    if (const double alpha = visibility(); alpha > 0) {
      if (striped) game_.draw.sprite(s_statsstripe, 0, kLeft, y_, {.alpha = alpha});
      style.xscale = style.yscale = kTextScale;
      game_.draw.alpha = alpha;
      game_.draw.text(kLeft, y_, text, style);
      // The canvas keeps its alpha, so a faded row would otherwise fade what is drawn next.
      game_.draw.alpha = 1;
    }
    // Moves on even when nothing was drawn, as the positions of later rows depend on it.
    y_ += kRowHeight;
  }

  /// Whole from where the list starts at rest down to a row above the bottom.
  double visibility() const {
    // Rises from 0 at y = 80 to 1 at y = 110, so a row at 95 is half visible.
    const double fromTop = (y_ - kWindowTop) / (kListTop - kWindowTop);
    // Measured from 650, one row above the panel: a row is whole up to y = 630, half visible at
    // 640 and gone at 650.
    const double fromBottom = (kWindowBottom - kRowHeight - y_) / kRowHeight;
    // The nearer edge decides, and the clamp keeps rows far outside at 0 and those in the middle
    // at 1.
    return std::clamp(std::min(fromTop, fromBottom), 0.0, 1.0);
  }

  Game& game_;
  double y_;
  bool striped_ = false;
};

std::string playtimeText(double seconds) {
  return seconds > kSecondsPerHour ? numberText(seconds / kSecondsPerHour) + "h"
                                   : numberText(seconds / kSecondsPerMinute) + "m";
}

void listMainStats(ListWriter& list, const Statistics& stats, const Records& records) {
  list.header("main");
  list.row("coins", stats.totalcoins);
  list.row("jumps", stats.totaljumps);
  list.row("playtime", playtimeText(stats.totaltime));
  list.row("skips", stats.totalskips);
  list.row("pickups", stats.totalpickups);
  list.row("normalpickups", stats.totalnormalpickups);
  list.row("gravitypickups", stats.totalgravitypickups);
  list.row("speedpickups", stats.totalspeedpickups);
  list.row("spirals", stats.totalusepickups);
  list.row("keys", stats.totalkeypickups);
  list.row("portals", stats.totalportal);
  list.row("torches", stats.totaltorchpickups);
  list.row("levels", stats.totallevelcompleted);
  list.row("customlevels", stats.customlevelcompleted);
  // Two separate records; the older one, in the next row, is the one that experience() counts.
  list.row("endless", records.newendlesslevelhighscore);
  list.row("oldendless", records.endlesslevelhighscore);
  list.row("shots", stats.totalgunshots);
  list.row("guns", stats.totalgunpickups);
  list.row("ammo", stats.totalammopickups);
  list.row("boxes", stats.totaldestroyedboxes);
  list.row("kills", stats.totalenemykills);
  list.row("1ups", stats.total1ups);
  list.row("rockets", stats.totalrocketkills);
  list.row("oxygen", stats.totaloxygenpickups);
  list.row("doublejumps", stats.totaldjumppickups);
  list.row("blocksbroken", stats.totalblocksbroken);
  list.gap();
}

// The total is a counter of its own, not the sum of the rows below it.
void listDeaths(ListWriter& list, const Statistics& stats) {
  list.header("deaths");
  list.row("totaldeaths", stats.totaldeaths);
  list.row("blockdeaths", stats.totalblockdeaths);
  list.row("restartdeaths", stats.totalrestartdeaths);
  list.row("spikedeaths", stats.totalspikedeaths);
  list.row("invisiblespikedeaths", stats.totalinvisiblespikedeaths);
  list.row("verticalspikedeaths", stats.totalverticalspikedeaths);
  list.row("horizontalspikedeaths", stats.totalhorizontalspikedeaths);
  list.row("goldspikedeaths", stats.totalgoldspikedeaths);
  list.row("weirdspikedeaths", stats.totalweirdspikedeaths);
  list.row("voiddeaths", stats.totalvoiddeaths);
  list.row("firedeaths", stats.totalfiredeaths);
  list.row("lavadeaths", stats.totallavadeaths);
  list.row("bulletdeaths", stats.totalbulletdeaths);
  list.row("rocketdeaths", stats.totalrocketdeaths);
  list.row("troopdeaths", stats.totaltroopdeaths);
  list.row("waterdeaths", stats.totalwaterdeaths);
  list.gap();
}

void listAverages(ListWriter& list, const Statistics& stats) {
  // Gives 0 before the first completed level, where a division would have no usable result.
  const auto perLevel = [levels = stats.totallevelcompleted](double total) { return levels > 0 ? total / levels : 0; };
  list.header("averages");
  list.row("averagedeaths", perLevel(stats.totaldeaths));
  list.row("averagetime", numberText(perLevel(stats.totaltime / kSecondsPerMinute)) + "m");
  list.gap();
}

// While hard mode is locked its row shows the bare "0/7" without a percentage. The measure still
// takes part in the average, so it holds the completion down.
void listProgression(ListWriter& list, const Measures& measures, bool hardmodeLocked) {
  list.header("progression");
  for (const Measure& measure : measures) {
    const std::string share = fmt::format("{}/{}", measure.count, measure.required);
    const bool locked = hardmodeLocked && measure.label == kHardmodeMeasure;
    list.row(measure.label, locked ? " " + share : fmt::format("{} ({}%)", share, numberText(measure.percentage())));
  }
  list.gap();
  list.row("completion", numberText(gameprogress(measures)) + "%", kGoldenText);
}

class StatisticsView : public Instance {
 public:
  // Achievements are granted before the measures are taken, because the measures include the
  // number of achievements. They are not taken again while the view lives, so a later change to a
  // collection shows once the room is built anew.
  void create(Game& game) override {
    scr_savehats(game);
    grantCollectorAchievements(game);
    measures_ = completionMeasures(game);
  }

  void step(Game& game) override {
    barColor_.advance();
    scroll(game);
    everything = experience(game);
    // A derived figure: it is rebuilt from the separate pickup counters at every step, so a value
    // set elsewhere does not last while this view runs.
    game.stats.totalpickups = pickupsTotal(game.stats);
    // The shown number starts at 0 and runs up to the real one; the bar follows it and refills in
    // each band it passes.
    ease(xp, everything, kCountUpWeight);
  }

  // The panels come last so that their black areas lie over the list and their text over the
  // black.
  void draw(Game& game) override {
    useFont(game.draw, fnt_death);
    ListWriter list(game, kListTop - yscroll);
    listMainStats(list, game.stats, game.records);
    listDeaths(list, game.stats);
    listAverages(list, game.stats);
    listProgression(list, measures_, game.records.hardmodeunlock == 0);
    drawPanels(game);
  }

 private:
  static constexpr double kCountUpWeight = 0.1;
  static constexpr double kScrollWeight = 0.2;
  // Must grow with the list. Its 62 lines put the last one at 110 + 61 * 20 = 1330, which full
  // scrolling brings up to 560. Three more lines would end at 620, still whole; a fourth would
  // land at 640 and be half faded at best.
  static constexpr double kScrollRange = 770;
  static constexpr double kWheelSpeed = 4000;  ///< Pixels a second, like the next.
  static constexpr double kKeySpeed = 500;

  void scroll(Game& game) {
    const Input& input = game.input;
    // Gives -1, 0 or 1; holding both directions cancels out.
    const int keys = (input.held(vk_down) || input.held('S')) - (input.held(vk_up) || input.held('W'));
    // Input moves the target, not the list itself. The wheel counts by direction alone, and
    // turning it up lowers the offset, which shows earlier rows.
    yscrollreal += (keys * kKeySpeed - sign(input.wheel) * kWheelSpeed) * game.frameSeconds();
    // Clamping the target keeps input past an end from piling up and having to be undone first.
    yscrollreal = std::clamp(yscrollreal, 0.0, kScrollRange);
    ease(yscroll, yscrollreal, kScrollWeight);
  }

  void drawPanels(Game& game) const {
    Canvas& canvas = game.draw;
    canvas.color = c_black;
    canvas.rectangle({0, 0, game.roomSize().x, kWindowTop});
    canvas.rectangle({0, kWindowBottom, game.roomSize().x, game.roomSize().y});
    canvas.color = c_white;
    // Rounded, since easing leaves fractions on the way.
    canvas.text(kLeft, kWindowBottom + 10, "EXP: " + numberText(nearestWhole(xp)));
    // Uses the real experience, so the rank does not climb through the lower titles while the
    // number above still counts up.
    canvas.text(kLeft, kWindowBottom + 30, label(game, "rank") + " " + rankTitle(game, everything));
    canvas.sprite(s_xpbar, 0, kLeft, kWindowBottom + 60,
                  {.xscale = experienceBarScale(xp), .blend = barColor_.color()});
  }

  Measures measures_;
  ColorCycle barColor_{.green = 255, .blue = 255};
  double everything = 0;  ///< The experience, which `xp` counts up to.
  double xp = 0;
  double yscrollreal = 0;
  double yscroll = 0;
};

class StatisticsButton : public MenuButton {
  void setUp(Game& game) override {
    text = label(game, "button");
    padClicks = true;
  }
  void click(Game& game) override {
    // Does nothing while the quit question is open.
    if (!game.exists(o_quitask)) openStatisticsScreen(game, r_stats, "Checking Stats");
  }
};

class ResetButton : public MenuButton {
  void setUp(Game&) override {
    text = "Reset Stats";
    setTextScale(0.6);
    showsHand = false;
  }
  // Deletes nothing yet; that waits for a yes to the prompt.
  void click(Game& game) override { game.ensure(o_statsresetconfirm); }
};

class ResetPrompt : public YesNoPrompt {
 public:
  ResetPrompt() : YesNoPrompt("Are you sure you want to reset stats? (Y/N)") {}

 private:
  // The file goes first, or the reload would bring the old figures back. Restarting the room then
  // makes the view take its measures afresh and count up from 0 again.
  void confirm(Game& game) override {
    deleteStatsFile(game);
    scr_reloadstats(game);
    game.restartRoom();
  }
};

}  // namespace

void addStatisticsScreen(GameContent& content) {
  addButton<StatisticsButton>(content.kinds, o_stats);
  content.kinds.add<StatisticsView>(o_statsdraw).depth(10).pureDraw();
  addButton<ResetButton>(content.kinds, o_statsreset);
  content.kinds.add<ResetPrompt>(o_statsresetconfirm);
  content.rooms.onEnter(r_stats, [](Game& game) {
    scr_loadstats(game);
    setHeadline(game, label(game, "headline"));
  });
}

}  // namespace zephlin
