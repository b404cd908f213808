#include "editor/workshop_play.h"

#include "core/level_record.h"
#include "core/text.h"
#include "editor/custom_levels.h"
#include "editor/publishing.h"
#include "editor/record_names.h"
#include "editor_run.h"
#include "modes/challenges/medals.h"
#include "platform/files/files.h"
#include "platform/files/ini.h"

namespace zephlin {
namespace {

/// A button of the toolbar's page 1 or 2, by its slot.
Vec2 slot(int number) { return {159 + 53.0 * number + 23, 32}; }
constexpr int kName = 6, kDiamond = 2, kPublish = 5;
constexpr Vec2 kUpload{511, 590};
constexpr Vec2 kFirstRow{512, 195};
constexpr int kSpike = 11;

/// The player in the editor, then in the menus and the custom levels, by the mouse and the keys alone.
class WorkshopRun : public EditorRun {
 public:
  /// Started as the desktop starts it, so that the main menu finds Steam and the currency's multiplier.
  WorkshopRun() {
    boot();
    click(o_start);
    settle();
    click(o_leveleditor);
    wait();
    tap('S');
  }

  void buildAndPublish() {
    layFloor(1);
    move(cell(16, 20));
    tap('E');
    place(kSpike, cell(24, 20));
    nameLevel("Hop");
    verify();
    turnToSecondPage();
    click(slot(kDiamond));
    wait();
    click(o_settimertodiamondtimeLE);
    // Six seconds more than the play-test took, to leave room for a medal.
    hold(vk_right);
    wait(60);
    release(vk_right);
    tap(vk_enter);
    click(slot(kPublish));
    wait();
    // The desktop writes the pictures that a frame asks for; the harness only keeps the paths.
    for (const std::string& path : std::exchange(game.window.screenshots, {})) files->write(path, "JPEG");
    click(kUpload);
    wait(3);
  }

  void nameLevel(std::string_view name) {
    click(slot(kName));
    type(name);
    tap(vk_enter);
  }
  void verify() {
    switchMode();
    waitUntil([this] { return alive(); }, 10);
    hold(vk_right);
    waitUntil([this] { return game.editor.LEVerified; }, 600);
    release(vk_right);
  }
  void turnToSecondPage() {
    for (Instance* arrow : game.all(o_LEbuttonpage))
      if (game.editor.LEbuttonpage != 2 && arrow->image_xscale > 0) click(game.bounds(*arrow).centre());
    wait(20);
  }

  void settle() { wait(40); }
  void leaveEditorForCustomLevels() {
    wait(130);
    tap(vk_escape);
    tap('Y');
    wait();
    for (Kind button : {o_start, o_funmodebutton, o_customlevelsbutton, o_customlevelsplay}) {
      click(button);
      settle();
    }
  }

  /// Waits as long as that before running right to the door; true once the win room stands.
  bool playFirstRow(int idleFrames) {
    click(kFirstRow);
    if (game.room() != r_customlevelworkshop) return false;
    wait(idleFrames);
    hold(vk_right);
    const bool won = waitUntil([this] { return game.room() == r_workshoplevelwin; }, 900);
    release(vk_right);
    // Until the result display has shown its last line.
    wait(400);
    return won;
  }

  int medalsDrawn() const { return static_cast<int>(drawn(s_medals).size()); }
  /// As the item's details give them; the replies of the game's own requests are lost.
  std::string tags() {
    steam.RequestUGCDetails(published(), 0);
    return steam.poll().back().tags;
  }
  ItemId published() const { return game.editor.Publish_ID; }
  Ini medals() const { return Ini::load(*files, workshopMedalFile(published())).value_or(Ini()); }
};

TEST(WorkshopPlay, APublishedLevelPlaysFromCustomLevelsForPayAMedalAndItsBoard) {
  WorkshopRun run;
  run.buildAndPublish();
  ASSERT_TRUE(run.shows("Level Published!"));
  const ItemId item = run.published();
  const double diamond = run.game.editor.LEDiamondMedalTime;
  ASSERT_GT(diamond, 0);

  run.leaveEditorForCustomLevels();
  ASSERT_EQ(run.game.room(), r_customlevelmenu);
  EXPECT_TRUE(run.shows("Hop"));
  EXPECT_TRUE(run.shows("Not Rated Yet"));
  EXPECT_EQ(run.medalsDrawn(), 0);

  const double credits = run.game.stats.creditscurrency;
  ASSERT_TRUE(run.playFirstRow(120));
  const double firstTime = run.game.run.time;
  ASSERT_GT(firstTime, 3);
  EXPECT_TRUE(run.shows("NEW HIGHSCORE!"));
  EXPECT_EQ(run.game.stats.creditscurrency, credits + 1 + 5 + 1) << "the best time, the record and the completion";
  EXPECT_EQ(run.game.stats.customlevelcompleted, 1);
  EXPECT_TRUE(run.game.cosmetics.skin[44]);
  EXPECT_EQ(run.medals().real("Medal Data", "Time"), firstTime);
  EXPECT_EQ(run.medals().real("Medal Data", "Required Time"), diamond);
  EXPECT_EQ(run.medalsDrawn(), 1);
  EXPECT_TRUE(run.shows(fmt::format("1.   Tester   {}s", numberText(boardScore(firstTime) / 1000.0))));

  run.click(o_returnbutton);
  run.settle();
  ASSERT_EQ(run.game.room(), r_customlevelmenu);
  EXPECT_FALSE(run.game.mode.workshop);
  run.click(o_customlevelsplay);
  run.wait(25);
  EXPECT_EQ(run.medalsDrawn(), 1) << "the row shows the medal";

  ASSERT_TRUE(run.playFirstRow(300));
  EXPECT_GT(run.game.run.time, firstTime);
  EXPECT_FALSE(run.shows("NEW HIGHSCORE!"));
  EXPECT_EQ(run.game.stats.creditscurrency, credits + 7 + 1) << "only the completion";
  EXPECT_EQ(run.medals().real("Medal Data", "Time"), firstTime);
  EXPECT_TRUE(run.shows(fmt::format("1.   Tester   {}s", numberText(boardScore(firstTime) / 1000.0))));
  EXPECT_FALSE(run.shows("2.   "));
  EXPECT_EQ(run.game.editor.Publish_ID, item);
  EXPECT_EQ(run.tags(), "Levels,Spikes");
}

}  // namespace
}  // namespace zephlin
