/*
 * Fetches Steam leaderboards and lists them on two screens: a browser of the top ranks and a short
 * list around the player after a run. Both derive from `BoardView`, which sends a request,
 * remembers its id, and fills its rows when the matching reply arrives in a later call. `kBoards`
 * links the number kept in `leaderboardselect`, the name sent to Steam and the room in which a
 * challenge ends, so the three must stay in step.
 */
#include <fmt/format.h>

#include "core/text.h"
#include "core/ui/button.h"
#include "menus/headline.h"
#include "menus/screens.h"
#include "platform/files/json.h"
#include "platform/graphics/rich_text.h"
#include "platform/online/presence.h"
#include "platform/online/steam.h"
#include "progression/progression.h"
#include "progression/screens.h"

namespace zephlin {
namespace {

// The name is both the title on the screen and the key sent to Steam, so changing the wording
// would ask for another board.
struct Board {
  std::string_view name;
  Room resultRoom = {};  ///< Of a challenge, whose scores are milliseconds; an endless run's are levels.
};

/// `leaderboardselect` counts the challenges from 0, so the two endless runs come before that.
constexpr int kEndlessBoard = -2;
constexpr int kOldSchoolBoard = -1;
// The order follows `leaderboardselect`: entry 0 is -2, the tutorial is 0, and World 7, the
// twentieth entry, is 17.
constexpr Board kBoards[] = {
    {"Endless Run"},
    {"Old School Endless Run"},
    {"Tutorial Challenge Time", r_tutorialwin},
    {"Ladder Challenge Time", r_ladderwin},
    {"Invisible Challenge Time", r_invisiblewin},
    {"Big Room Challenge Time", r_bigroomwin},
    {"Slippery Challenge Time", r_slipperywin},
    {"DJ Challenge Time", r_djwin},
    {"Blind Challenge Time", r_blindwin},
    {"Troop Challenge Time", r_troopwin},
    {"Speed Challenge Time", r_speedwin},
    {"Water Challenge Time", r_waterwin},
    {"Moving Challenge Time", r_movingwin},
    {"Breakable Challenge Time", r_breakablewin},
    {"Spike Challenge Time", r_spikewin},
    {"Community Challenge Time", r_communitywin},
    {"Corrupted Spike Challenge Time", r_cswin},
    {"Kaizo Challenge Time", r_kaizowin},
    {"World 6 Challenge Time", r_world6win},
    {"World 7 Challenge Time", r_world7win},
};
constexpr int kBoardCount = std::size(kBoards);

// Unchecked, so `select` must lie between -2 and 17. For example, 3 gives entry 5, the Big Room.
const Board& boardAt(int select) { return kBoards[select - kEndlessBoard]; }

// Serves as the last rank the browser asks for and as the limit on rows accepted from a reply.
constexpr std::size_t kMostRows = 50;
constexpr double kRowHeight = 20;

struct Entry {
  std::string steam_name;
  double steam_score;
  double steam_rank;
};

/// The answer comes from outside, so whatever is malformed is left out.
std::vector<Entry> parseEntries(const Json& answer) {
  std::vector<Entry> entries;
  for (const Json& item : jsonList(answer, "entries")) {
    // Looks for the key before reading it, so that a missing one is never indexed, and then checks
    // its type.
    const auto has = [&](const char* key, auto isOfType) { return item.contains(key) && (item[key].*isOfType)(); };
    if (!has("name", &Json::is_string) || !has("score", &Json::is_number) || !has("rank", &Json::is_number)) continue;
    Entry entry{jsonString(item, "name"), jsonReal(item, "score"), jsonReal(item, "rank")};
    // A line break in a name would spill into the row below, as rows are only 20 pixels apart.
    std::ranges::replace(entry.steam_name, '\n', ' ');
    // An entry with both score and rank at 0 is dropped; one that has either is kept.
    if ((entry.steam_score != 0 || entry.steam_rank != 0) && entries.size() < kMostRows) entries.push_back(entry);
  }
  return entries;
}

Color rankColor(double rank) {
  if (rank == 1) return rgb(255, 204, 0);
  if (rank == 2) return grey(224);
  if (rank == 3) return rgb(211, 130, 31);
  return rank >= 4 && rank <= 10 ? rgb(255, 214, 165) : c_white;
}

/// Asks Steam for a part of a board and lists its answer.
class BoardView : public Instance {
 public:
  void steamReply(Game&, const SteamReply& reply) override {
    // Flipping quickly through the boards can leave older requests open. Only the latest id is
    // accepted, so a late reply cannot put another board's rows under the current title.
    if (reply.id != score_get) return;
    // An answer that does not parse leaves the rows as they were.
    if (const std::optional<Json> answer = parseJson(reply.entries)) entries_ = parseEntries(*answer);
  }

 protected:
  enum class Scores { levels, times };

  void request(Game& game, std::string_view lbname, Scores scores, BoardRange range, int first, int last) {
    // The old rows go together with the old unit, otherwise times would be shown as levels until
    // the reply came.
    entries_.clear();
    scores_ = scores;
    score_get = game.steam().DownloadLeaderboardEntries(lbname, range, first, last);
  }

  /// Rows that `scroll` lifts above `highest` are hidden.
  void drawRows(Canvas& canvas, Vec2 at, double scroll = 0, double highest = 0) const {
    // Shown for as long as there are no rows, and not moved by the scrolling.
    if (entries_.empty()) canvas.text(at.x, at.y, "Loading...");
    at.y -= scroll;
    for (const Entry& entry : entries_) {
      canvas.color = rankColor(entry.steam_rank);
      // A hidden row still takes its height. In the browser, a scroll of 80 puts the first three
      // rows at 102, 122 and 142, and with the limit at 134 the third is the first one drawn.
      if (at.y >= highest) canvas.text(at.x, at.y, rowText(entry));
      at.y += kRowHeight;
    }
    useFont(canvas, fnt_death);
  }

 private:
  std::string rowText(const Entry& entry) const {
    const std::string score =
        scores_ == Scores::times ? numberText(entry.steam_score / 1000) + "s" : numberText(entry.steam_score);
    return fmt::format("{}.   {}   {}", numberText(entry.steam_rank), entry.steam_name, score);
  }

  SteamRequest score_get = 0;
  Scores scores_ = Scores::times;
  std::vector<Entry> entries_;
};

/// The top of every board, one at a time.
class BoardBrowser : public BoardView {
 public:
  void create(Game& game) override {
    reloadleaderboards(game);
    game.presence().presence_set_details("Checking Online Leaderboards");
  }

  void step(Game& game) override {
    if (const int turn = game.input.pressed(vk_right) - game.input.pressed(vk_left)) {
      int& select = game.menu.leaderboardselect;
      // Shifts the range to start at 0, wraps, and shifts back. Going left from -2 gives (0 - 1 +
      // 20) % 20 - 2 = 17; without the added count the remainder would be negative.
      select = (select - kEndlessBoard + turn + kBoardCount) % kBoardCount + kEndlessBoard;
      reloadleaderboards(game);
    }
    // Turning the wheel up lowers `scroll`. At the full 500, the fiftieth row moves from 1162 to
    // 662.
    scroll = std::clamp(scroll - game.input.wheel * kNotch, 0.0, kScrollRange);
  }

  void draw(Game& game) override {
    useFont(game.draw, fnt_death, HAlign::center);
    const std::string title = fmt::format("[rainbow]{}[/]", boardAt(game.menu.leaderboardselect).name);
    // The title starts only 8 pixels below the limit, so the first notch of 40 already hides it.
    if (kTitle.y - scroll >= kBelowHeadline)
      draw_text_rich(game.draw, kTitle.x, kTitle.y - scroll, title, game.uptime());
    game.draw.align();
    drawRows(game.draw, kFirstRow, scroll, kBelowHeadline);
  }

 private:
  static constexpr double kNotch = 40;
  static constexpr double kScrollRange = 500;
  static constexpr double kBelowHeadline = 134;
  static constexpr Vec2 kTitle{kScreenWidth / 2, 142};
  static constexpr Vec2 kFirstRow{312, 182};

  void reloadleaderboards(Game& game) {
    const Board& board = boardAt(game.menu.leaderboardselect);
    // The endless runs have no result room, and that is what marks their scores as levels.
    request(game, board.name, board.resultRoom ? Scores::times : Scores::levels, BoardRange::global, 1, kMostRows);
  }

  double scroll = 0;
};

/// The player's neighbours on the board of the run that has just ended.
class ResultBoard : public BoardView {
 public:
  void create(Game& game) override {
    // Returns before the request, so a run in hard mode asks Steam for nothing.
    if (game.mode.hardmode) return game.destroy(*this);
    reloadleaderboardsmini(game);
  }

  void step(Game& game) override {
    // Also covers a hard mode that is switched on after the list was created.
    if (game.mode.hardmode) game.destroy(*this);
  }

  void draw(Game& game) override {
    useFont(game.draw, fnt_death, HAlign::right);
    drawRows(game.draw, kFirstRow);
  }

 private:
  static constexpr Vec2 kFirstRow{1000, 280};
  static constexpr int kAbove = 4;
  static constexpr int kBelow = 5;

  static std::string boardName(const Game& game) {
    // Comes first, so a workshop level uses its own board whatever the room is: a `Publish_ID` of
    // 42 gives "CL_42".
    if (game.mode.workshop) return fmt::format("CL_{}", game.editor.Publish_ID);
    if (game.room() == r_gameoverscreen)
      return std::string(
          boardAt(game.mode.endlessrunmode == EndlessMode::oldSchool ? kOldSchoolBoard : kEndlessBoard).name);
    // Skips no entry, but the two endless runs have no room of their own, which is why the game
    // over screen is handled above.
    const auto board = std::ranges::find(kBoards, game.room(), &Board::resultRoom);
    return std::string(board == std::end(kBoards) ? "" : board->name);
  }

  void reloadleaderboardsmini(Game& game) {
    const Scores scores = game.room() == r_gameoverscreen ? Scores::levels : Scores::times;
    // Here the bounds are offsets from the player's own rank: 4 places above, the player, and 5
    // below, at most 10 rows.
    request(game, boardName(game), scores, BoardRange::aroundUser, -kAbove, kBelow);
  }
};

class LeaderboardsButton : public MenuButton {
  void setUp(Game& game) override {
    text = "Online\nLeaderboards";
    wide = 500;
    padClicks = true;
    clearRunCounters(game);
  }

  void click(Game& game) override {
    // From the endless menu the browser opens on the endless run. From elsewhere it opens on the
    // board last looked at, because the selection lives in `game.menu`.
    if (game.room() == r_endlessrunmenu) game.menu.leaderboardselect = kEndlessBoard;
    game.gotoRoom(r_onlineleaderboard);
  }
};

}  // namespace

void addLeaderboards(GameContent& content) {
  content.kinds.add<BoardBrowser>(o_onlineleaderboards).pureDraw();
  content.kinds.add<ResultBoard>(o_onlineleaderboardsmini).pureDraw();
  addButton<LeaderboardsButton>(content.kinds, o_onlineleaderboardsbutton);
  content.rooms.onEnter(r_onlineleaderboard, [](Game& game) { setHeadline(game, "Online Leaderboards"); });
}

}  // namespace zephlin
