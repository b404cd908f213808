/*
 * Lists the workshop items the player is subscribed to and starts the one that is clicked.
 * Entering the room resets the scroll range; the play button then creates one row per item and
 * widens the range for those that do not fit. Each row asks Steam for its details on a repeating
 * alarm, and the answer arrives later in `steamReply`, matched by request number. The rows share
 * `customlevelsscroll`, which `SubscribedLevels` changes by the wheel and each row eases towards.
 */
#include "editor/custom_levels.h"

#include <fmt/format.h>

#include <array>

#include "core/text.h"
#include "core/ui/button.h"
#include "editor/parts.h"
#include "editor/workshop_play.h"
#include "menus/headline.h"
#include "modes/challenges/medals.h"
#include "platform/build_settings.h"
#include "platform/files/files.h"
#include "platform/files/ini.h"
#include "platform/online/steam.h"

namespace zephlin {
namespace {

// A row is 90 high, which leaves a gap of 5 between rows.
constexpr double kRowStride = 95;
constexpr int kRowsInView = 6;
constexpr double kWheelStep = 60;
constexpr int kRefreshFrames = 20;
constexpr int kDetailsAge = 30;
// Stands in for a required time when the medal file has none.
constexpr double kNoDiamondTime = 999999;
constexpr char kFeaturedTag[] = "Level of the Week";
// The order is the rating: a word's index plus 1 is the difficulty, so "Easy" gives 1 and
// "Impossible" 6.
constexpr std::array<std::string_view, 6> kDifficultyTags{"Easy",   "Medium", "Difficult",
                                                          "Insane", "Unfair", "Impossible"};

// Counts matches that do not overlap, stepping past each one by the word's length. The word must
// not be empty, or the search would stay where it is.
int occurrences(std::string_view text, std::string_view word) {
  int found = 0;
  for (auto at = text.find(word); at != std::string_view::npos; at = text.find(word, at + word.size())) ++found;
  return found;
}

/// One subscribed item: its details, refreshed every 20 frames, and the player's medal on it.
class ItemRow : public Instance {
 public:
  /// The drawn box, 400 by 90 around the room's middle, from a position 100 left of the middle.
  ItemRow() { hitbox = Rect{-100, 0, 300, 90}; }

  /// Once its item is set: asks for the details, and then again every 20 frames.
  void start(Game& game, ItemId item, std::string folder) {
    level = item;
    mPath = std::move(folder);
    game.mode.workshop = false;
    // The resting place has to be noted before the first `step`, which computes the scrolled
    // position from it.
    startY_ = y;
    steam_details = game.steam().RequestUGCDetails(level, kDetailsAge);
    setAlarm(0, kRefreshFrames);
  }

  void alarm(Game& game, int /*number*/) override {
    refresh(game);
    // Sets the alarm anew each time, which keeps the refreshing going for as long as the row
    // exists.
    setAlarm(0, kRefreshFrames);
  }

  /// Asks for the details again and rereads the medal file.
  void refresh(Game& game) {
    // Overwrites the number of the request before, so a late answer to that one no longer matches
    // in `steamReply` and is ignored.
    steam_details = game.steam().RequestUGCDetails(level, kDetailsAge);
    // Works on the tags of an earlier reply, as the answer to the request just made has yet to
    // come.
    if (!mTags.empty()) mFeatured = mTags.find(kFeaturedTag) != std::string::npos;
    loadMedals(game);
  }

  void steamReply(Game& /*game*/, const SteamReply& reply) override {
    // A failed reply carries no details, and would blank the row.
    if (reply.id == steam_details && reply.event_type == SteamEvent::ugc_item_details && reply.ok()) {
      mTitle = reply.title;
      mPubFileId = reply.published_file_id;
      mLikes = reply.votes_up;
      mDislikes = reply.votes_down;
      mBanned = reply.banned;
      mTags = reply.tags;
    }
    if (mTags.empty()) return;
    mFeatured = mTags.find(kFeaturedTag) != std::string::npos;
    // Tags without a clear rating leave the last difficulty standing.
    if (const auto rated = tagDifficulty(mTags)) difficulty = *rated;
  }

  /// Plays the item once its details have come, unless it is banned or not installed.
  void mousePressed(Game& game, MouseButton button) override {
    if (button != MouseButton::left || mPubFileId == 0 || mBanned || mPath.empty()) return;
    playWorkshopItem(game, mPubFileId, mPath, mTitle);
  }

  // Covers a tenth of the remaining way per step at a frame factor of 1. A row resting at 150 with
  // a scroll of 60 heads for 90, and its first step takes it to 144.
  void step(Game& game) override { y += (startY_ - game.editor.customlevelsscroll - y) * 0.1 * game.fpsfactor(); }

  void drawOverlay(Game& game) override {
    // At y = -90 the lower edge of the box is at 0, so anything further up has nothing left to
    // show.
    if (y < -90 || y > 900) return;
    Canvas& canvas = game.draw;
    const double middle = game.roomSize().x / 2;
    const Rect box{middle - 200, y, middle + 200, y + 90};
    canvas.color = grey(64);
    canvas.rectangle(box);
    canvas.color = c_white;
    canvas.rectangleOutline(box, 2);
    useFont(canvas, fnt_death, HAlign::center);
    canvas.text(middle, y + 4, mTitle, {.lineHeight = 20, .wrap = 300});
    if (mBanned) {
      canvas.color = c_red;
      canvas.text(middle, y + 30, "This map is banned from workshop!");
    } else {
      canvas.color = mLikes > 0 ? c_green : c_white;
      canvas.text(middle, y + 30, fmt::format("Likes: {}", mLikes));
      canvas.color = mDislikes > 0 ? c_red : c_white;
      canvas.text(middle, y + 50, fmt::format("Disikes: {}", mDislikes));
    }
    canvas.color = c_white;
    if (mFeatured) canvas.sprite(s_featuredstar, 0, box.left, box.top);
    // The medal's value is used as the frame number, so the order of `Medal` and the frames of
    // `s_medals` must agree.
    if (const Medal medal = medaltier(time, requiredtime); medal != Medal::none)
      canvas.sprite(s_medals, static_cast<int>(medal), box.right - 50, y + 20, {.xscale = 0.07, .yscale = 0.07});
    drawDifficulty(canvas, box);
  }

  ItemId level = 0;
  /// Empty when the item is not installed.
  std::string mPath;
  SteamRequest steam_details = 0;
  std::string mTitle = "Loading";
  int mLikes = 0;
  int mDislikes = 0;
  bool mBanned = false;
  std::string mTags;
  // Zero until the first good reply, which is how `mousePressed` knows that the details have not
  // come yet.
  std::uint64_t mPubFileId = 0;
  bool mFeatured = false;
  int difficulty = 0;
  double time = kNoWorkshopTime;
  double requiredtime = kNoDiamondTime;

 private:
  // With cheats on, the row keeps the times it has. A missing file does the same, and a missing
  // entry in an existing file falls back to the "no time" values.
  void loadMedals(Game& game) {
    if (game.cheat.cheats) return;
    game.files().makeFolder(workshopMedalFolder(level));
    const auto medals = Ini::load(game.files(), workshopMedalFile(level));
    if (!medals) return;
    time = medals->real("Medal Data", "Time", kNoWorkshopTime);
    requiredtime = medals->real("Medal Data", "Required Time", kNoDiamondTime);
  }

  void drawDifficulty(Canvas& canvas, const Rect& box) const {
    useFont(canvas, fnt_death);
    if (difficulty == 0) {
      canvas.text(box.left + 6, box.bottom - 22, "Not Rated Yet", {.xscale = 0.6, .yscale = 0.6});
      return;
    }
    canvas.color = difficulty == 6 ? c_red : c_white;
    canvas.text(box.left + 6, box.bottom - 40, "Difficulty:", {.xscale = 0.8, .yscale = 0.8});
    canvas.color = c_white;
    // The difficulty sets both the number of icons and their frame: 3 draws three icons, all of
    // frame 2, at 18, 43 and 68 from the left edge.
    for (int icon = 0; icon < difficulty; ++icon)
      canvas.sprite(s_difficulty, difficulty - 1, box.left + 18 + 25 * icon, box.bottom - 14,
                    {.xscale = 0.7, .yscale = 0.7});
  }

  double startY_ = 0;
};

/// Darkens the menu under the rows, counts the items and scrolls the rows by the wheel.
class SubscribedLevels : public Instance {
 public:
  SubscribedLevels() { depth = 100; }

  void step(Game& game) override {
    double& scroll = game.editor.customlevelsscroll;
    scroll -= kWheelStep * game.input.wheel;
    // The upper limit is what `PlayCustomLevelsButton` added up, so with six rows or fewer the
    // list stays at 0.
    scroll = std::clamp(scroll, 0.0, game.editor.customlevelsscrollmax);
  }

  void drawOverlay(Game& game) override {
    Canvas& canvas = game.draw;
    darkenScreen(canvas);
    useFont(canvas, fnt_death);
    canvas.text(10, 700, fmt::format("Current Number of\nDownloaded Maps: {}", game.steam().GetNumSubscribedItems()));
  }
};

class CustomLevelsButton : public MenuButton {
  void setUp(Game&) override { text = "Custom\nLevels"; }
  void click(Game& game) override { game.gotoRoom(r_customlevelmenu); }
};

/// Lists the subscribed items, once.
class PlayCustomLevelsButton : public MenuButton {
  void setUp(Game&) override {
    text = "Play Custom Levels";
    setTextScale(0.75);
  }
  void click(Game& game) override {
    // Rows that are already there must not be made again: they would lie on top of each other and
    // widen the scroll range a second time.
    if (game.exists(o_customlevelworkshopbuttonplay) || !game.online.steam_api) return;
    game.ensure(o_showsubscribedlevels);
    const std::vector<ItemId> items = game.steam().GetSubscribedItems();
    for (std::size_t i = 0; i < items.size(); ++i) {
      const auto installed = game.steam().GetItemInstallInfo(items[i]);
      auto& row = game.create<ItemRow>(o_customlevelworkshopbuttonplay, game.roomSize().x / 2 - 100,
                                       150 + kRowStride * static_cast<double>(i));
      // An empty folder marks an item that is not installed; its row is shown but cannot be
      // played.
      row.start(game, items[i], installed ? installed->folder : "");
      // Each row from the seventh on adds one stride. With 8 items the range is 190, and the last
      // row, created at 815, scrolls up to 625, where the sixth one started.
      if (i >= kRowsInView) game.editor.customlevelsscrollmax += kRowStride;
    }
  }
};

class ReloadButton : public MenuButton {
  void setUp(Game&) override {
    text = "Reload Levels";
    setTextScale(0.8);
  }
  void click(Game& game) override {
    // Refreshes the rows that exist without reading the subscriptions again, so an item subscribed
    // to meanwhile gets no row from this. The cast relies on `addCustomLevels` registering
    // `ItemRow` for this kind.
    for (Instance* row : game.all(o_customlevelworkshopbuttonplay)) static_cast<ItemRow*>(row)->refresh(game);
  }
};

class ViewWorkshopButton : public MenuButton {
  void setUp(Game&) override {
    text = "View Workshop";
    setTextScale(0.8);
  }
  void click(Game& game) override {
    // Does nothing once the rows are listed.
    if (!game.exists(o_customlevelworkshopbuttonplay))
      game.steam().ActivateGameOverlayToWebPage(build_settings::kWorkshopUrl);
  }
};

/// Opens the page of the item published or played last.
class VisitLevelButton : public MenuButton {
  void setUp(Game& game) override {
    text = "Visit\nLevel";
    // Taken when the button is set up; a later change of `Publish_ID` does not reach it.
    item_ = game.editor.Publish_ID;
  }
  void click(Game& game) override {
    game.steam().ActivateGameOverlayToWebPage(build_settings::kWorkshopItemUrl + std::to_string(item_));
  }
  std::uint64_t item_ = 0;
};

}  // namespace

std::optional<int> tagDifficulty(std::string_view tags) {
  std::optional<int> rated;
  // Runs through all the words and lets a later match replace an earlier one, so "Easy,Insane"
  // gives 4. A word found twice is skipped: "Easy,Easy,Medium" gives 2.
  for (std::size_t i = 0; i < kDifficultyTags.size(); ++i)
    if (occurrences(tags, kDifficultyTags[i]) == 1) rated = static_cast<int>(i) + 1;
  return rated;
}

void addCustomLevels(GameContent& content) {
  Kinds& kinds = content.kinds;
  addButton<CustomLevelsButton>(kinds, o_customlevelsbutton).sprite({});
  addButton<PlayCustomLevelsButton>(kinds, o_customlevelsplay).sprite({});
  addButton<ReloadButton>(kinds, o_reloadlevelsworkshop).sprite({});
  addButton<ViewWorkshopButton>(kinds, o_customviewworkshop).sprite({});
  addButton<VisitLevelButton>(kinds, o_visitlevelbutton).sprite({});
  kinds.add<SubscribedLevels>(o_showsubscribedlevels).sprite({});
  kinds.add<ItemRow>(o_customlevelworkshopbuttonplay).sprite({});
  content.rooms.onEnter(r_customlevelmenu, [](Game& game) {
    // The play button only ever adds to this value, so without the reset each visit would lengthen
    // the scroll range further.
    game.editor.customlevelsscrollmax = 0;
    setHeadline(game, "Play Custom Levels");
  });
}

}  // namespace zephlin
