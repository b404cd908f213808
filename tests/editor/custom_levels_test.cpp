/*
 * Tests the menu that lists downloaded Workshop levels. The fixture publishes items through
 * run.steam, then opens the menu and its list by pressing the buttons. Row counts and shown texts
 * tell what was loaded, and the scroll position is read from the editor's state. The last test
 * works on tag strings alone.
 */
#include "editor/custom_levels.h"

#include "menus/menu_run.h"
#include "platform/build_settings.h"
#include "platform/files/files.h"

namespace zephlin {
namespace {

class CustomLevelsTest : public testing::Test {
 protected:
  /// An item with a level folder as its content, as the editor publishes it.
  ItemId publish(const std::string& title, const std::vector<std::string>& tags = {"Levels"}) {
    run.files->write("Made/" + title + "/LevelEditor.sav", "[]");
    run.files->write("Made/" + title + "/thumb.jpg", "JPEG");
    // Creating an item and submitting its update both answer through poll, so the id has to be
    // collected before the update can start.
    run.steam.CreateItem(run.steam.GetAppID(), ItemType::community);
    const ItemId item = run.steam.poll().at(0).published_file_id;
    const ItemUpdateHandle update = run.steam.StartItemUpdate(run.steam.GetAppID(), item);
    run.steam.SetItemTitle(update, title);
    run.steam.SetItemTags(update, tags);
    run.steam.SetItemPreview(update, "Made/" + title + "/thumb.jpg");
    run.steam.SetItemContent(update, "Made/" + title);
    run.steam.SubmitItemUpdate(update, "Version 1.0");
    EXPECT_TRUE(run.steam.poll().at(0).ok());
    return item;
  }
  void enterMenu() {
    run.game.enterRoom(r_funmodemenu);
    run.settle();
    run.open(o_customlevelsbutton);
  }
  int rows() { return run.game.count(o_customlevelworkshopbuttonplay); }

  MenuRun run;
};

TEST_F(CustomLevelsTest, WithoutSubscriptionsTheListOpensEmpty) {
  enterMenu();
  EXPECT_EQ(run.game.room(), r_customlevelmenu);
  EXPECT_EQ(run.headline(), "Play Custom Levels");
  run.open(o_customviewworkshop);
  EXPECT_EQ(run.shell.urls, std::vector<std::string>{build_settings::kWorkshopUrl});
  run.open(o_customlevelsplay);
  EXPECT_TRUE(run.shows("Downloaded Maps: 0"));
  EXPECT_EQ(rows(), 0);
}

TEST_F(CustomLevelsTest, RowsLoadTheirDetailsOnceAndScrollWithinTheList) {
  for (int i = 0; i < 7; ++i) publish(fmt::format("Level {}", i), {"Levels", i == 0 ? "Level of the Week" : "Easy"});
  enterMenu();
  run.open(o_customlevelsplay);
  EXPECT_EQ(rows(), 7);
  EXPECT_TRUE(run.shows("Level 0"));
  EXPECT_TRUE(run.shows("Downloaded Maps: 7"));
  EXPECT_FALSE(run.shows("Loading"));
  run.open(o_customlevelsplay);
  EXPECT_EQ(rows(), 7) << "a second press adds nothing";
  run.shell.urls.clear();
  run.open(o_customviewworkshop);
  EXPECT_TRUE(run.shell.urls.empty()) << "the Workshop page opens only before the list";

  // A notch moves the list by 60 and the end is at 95, so the second notch stops there and not at
  // 120.
  EXPECT_EQ(run.game.editor.customlevelsscrollmax, 95);
  run.wheel(-1);
  EXPECT_EQ(run.game.editor.customlevelsscroll, 60);
  run.wheel(-1);
  EXPECT_EQ(run.game.editor.customlevelsscroll, 95);
}

TEST(TagDifficulty, TheHardestWordThatStandsOnceWins) {
  // Insane counts 4 and beats Easy. In the third case Medium stands twice and is passed over,
  // which leaves Easy with 1; tags without a difficulty word give nullopt.
  EXPECT_EQ(tagDifficulty("Levels,Easy,Insane"), 4);
  EXPECT_EQ(tagDifficulty("Levels,Impossible"), 6);
  EXPECT_EQ(tagDifficulty("Levels,Medium,Medium,Easy"), 1);
  EXPECT_EQ(tagDifficulty("Levels,Spikes"), std::nullopt);
}

}  // namespace
}  // namespace zephlin
