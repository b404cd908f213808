#include "editor/publishing.h"

#include "core/level_record.h"
#include "editor_run.h"
#include "platform/build_settings.h"
#include "platform/files/files.h"

namespace zephlin {
namespace {

// Slot 5 of the toolbar, at x 447. It is the publish button only while page 2 is showing, so
// openDialog turns the page first.
constexpr Vec2 kPublish{159 + 53 * 5 + 23, 32};
constexpr Vec2 kRules{511, 470};
constexpr Vec2 kUpload{511, 590};
constexpr char kReady[] = "You can publish your level on Steam Workshop!";

/// A level with a start and a door, named and played through in ten seconds.
struct ReadyLevel {
  ReadyLevel() {
    run.game.online.steam_api = true;
    run.layFloor(1);
    run.move(EditorRun::cell(20, 12));
    run.tap('E');
    run.game.editor.levelname = "Hop";
    run.game.editor.leveleditorstring = "Mind the gap";
    verify(10);
  }
  // Both times get the same value because a diamond time below the completion time blocks
  // publishing. Equal times are the lowest pair that passes.
  void verify(double seconds) {
    run.game.editor.LEVerified = true;
    run.game.editor.LESavedWinTime = seconds;
    run.game.editor.LEDiamondMedalTime = seconds;
  }
  void openDialog() {
    if (run.game.editor.LEbuttonpage != 2) {
      // The arrow with a positive scale leads to the next page. The wait lets the page change
      // finish before the publish button is clicked.
      for (Instance* arrow : run.game.all(o_LEbuttonpage))
        if (arrow->image_xscale > 0) run.click(run.game.bounds(*arrow).centre());
      run.wait(20);
    }
    run.click(kPublish);
    run.wait();
    // The desktop writes the pictures that a frame asks for; the harness only keeps the paths.
    for (const std::string& path : std::exchange(run.game.window.screenshots, {})) run.files->write(path, "JPEG");
  }
  // Leaves the upload running, so a caller has to wait before it reads the new ID.
  void publish() {
    openDialog();
    run.click(kUpload);
  }

  EditorRun run;
};

// GoogleTest builds the fixture anew for each test, so each one starts with the ready level and no
// published items.
class PublishingTest : public testing::Test, protected ReadyLevel {};

TEST(Publishing, TellsTheFirstReasonNotToPublish) {
  struct Case {
    const char* what;
    std::function<void(Game&)> change;
    const char* shown;
  };
  // Where a case breaks two conditions, the expected text shows which is told first: the missing
  // door comes before the missing verification, and cheats come before Steam.
  const Case cases[] = {
      {"never played, no door",
       [](Game& game) {
         game.editor.LEVerified = false;
         game.destroy(o_door);
       },
       "The level must have a player and a door placed"},
      {"never played", [](Game& game) { game.editor.LEVerified = false; },
       "Complete the Level in order to be able to publish it on Steam Workshop!"},
      {"cheats before Steam",
       [](Game& game) {
         game.cheat.cheats = true;
         game.online.steam_api = false;
       },
       "Cheats must be disabled. Disable them by restarting the game."},
      {"no Steam", [](Game& game) { game.online.steam_api = false; }, "Steam API must be enabled!"},
      {"logged off", [](Game& game) { static_cast<LocalSteam&>(game.steam()).setLoggedOn(false); },
       "You must be logged on Steam to publish a level!"},
      {"unnamed", [](Game& game) { game.editor.levelname.clear(); },
       "The level must have a name in order to be able to publish it on Steam Workshop!"},
      {"diamond time a hundredth too short", [](Game& game) { game.editor.LEDiamondMedalTime = 9.99; },
       "Diamond Medal Time must be the same or higher than your level completion time."},
      {"verified, then the door erased", [](Game& game) { game.destroy(o_door); },
       "The level must have a player and a door placed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new level for each case, since a change such as a destroyed door would otherwise carry
    // over into the next one.
    ReadyLevel fresh;
    fresh.openDialog();
    // The condition breaks while the dialog is already open, so the dialog has to notice it, show
    // the reason and take its upload button away.
    c.change(fresh.run.game);
    fresh.run.wait();
    EXPECT_TRUE(fresh.run.shows(c.shown));
    EXPECT_FALSE(fresh.run.game.exists(o_publishlevelbuttonLE));
  }
}

TEST_F(PublishingTest, PublishingCreatesAnInstalledItemOfTheLevelAndUnlocksTheSkin) {
  openDialog();
  EXPECT_TRUE(run.shows(kReady));
  run.click(kRules);
  EXPECT_EQ(run.shell.urls, std::vector<std::string>{build_settings::kWorkshopRulesUrl});

  run.click(kUpload);
  EXPECT_TRUE(run.shows("Uploading..."));
  run.wait(3);
  const ItemId first = run.game.editor.Publish_ID;
  EXPECT_TRUE(run.shows(fmt::format("Publish ID: {}", first)));
  EXPECT_TRUE(run.game.cosmetics.skin[42]);

  // The details arrive as a reply to a poll, and the returned handle ties that reply to this
  // request.
  const auto details = run.steam.RequestUGCDetails(first, 0);
  const auto replies = run.steam.poll();
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0].id, details);
  EXPECT_EQ(replies[0].title, "Hop");
  EXPECT_EQ(replies[0].description, "Mind the gap");
  EXPECT_EQ(replies[0].tags, "Levels");
  const auto installed = run.steam.GetItemInstallInfo(first);
  ASSERT_TRUE(installed);
  // Reads the installed folder with the game's own level reader, which proves that the item holds
  // a usable level and not just a title.
  const auto record = readLevelRecord(*run.files, run.game.kinds(), {installed->folder + "/"});
  ASSERT_TRUE(record && record->header && record->objects);
  EXPECT_EQ(record->header->text, "Mind the gap");
  EXPECT_FALSE(record->objects->empty());

  // The first upload's display has to go away before the dialog can be used for a second one.
  run.wait(130);
  EXPECT_FALSE(run.game.exists(o_publishinghappenshere));
  publish();
  run.wait(3);
  EXPECT_NE(run.game.editor.Publish_ID, first) << "every publication is a new item";
  EXPECT_EQ(run.steam.GetNumSubscribedItems(), 2);
}

TEST_F(PublishingTest, EscOnlyGivesUpWaitingAndALateSuccessStillCounts) {
  openDialog();
  // The press is done step by step so that Esc goes down while the upload is still waiting for its
  // answer. Esc changes only what is shown: the request runs on, and its success then replaces the
  // failure text and unlocks the skin.
  run.move(kUpload);
  run.game.input.set(MouseButton::left, true);
  run.wait();
  run.game.input.set(MouseButton::left, false);
  run.hold(vk_escape);
  run.wait();
  EXPECT_TRUE(run.shows("Uploading Failed!"));
  run.release(vk_escape);
  run.wait();
  EXPECT_TRUE(run.shows("Level Published!"));
  EXPECT_TRUE(run.game.cosmetics.skin[42]);
  run.tap(vk_escape);
  EXPECT_TRUE(run.shows("Level Published!")) << "Esc acts only while waiting";
  EXPECT_FALSE(run.game.exists(o_leveleditorleaveask));
}

TEST_F(PublishingTest, TheDialogsKeepClicksFromTheLevel) {
  const int blocks = run.placed(o_redblock);
  openDialog();
  run.click(EditorRun::cell(5, 5));
  EXPECT_EQ(run.placed(o_redblock), blocks);
  const int chosen = run.game.editor.LES;
  // The wheel would normally step the selected entry, and the click on the publish button would
  // open a second dialog.
  run.wheel(1);
  run.click(kPublish);
  EXPECT_EQ(run.game.editor.LES, chosen) << "the selector waits";
  EXPECT_EQ(run.game.count(o_publishlevelLE), 1) << "the dialog opens once";
  run.tap(vk_escape);
  EXPECT_FALSE(run.game.exists(o_publishlevelLE));
  EXPECT_FALSE(run.game.exists(o_leveleditorleaveask)) << "Esc closed the dialog alone";
  openDialog();
  run.click(kUpload);
  // The upload display that follows the dialog must hold clicks back from the level as well.
  run.click(EditorRun::cell(6, 6));
  EXPECT_EQ(run.placed(o_redblock), blocks);
}

TEST_F(PublishingTest, AnItemWithoutItsThumbnailFailsAndIsNotInstalled) {
  openDialog();
  // Has to come after openDialog, which writes the picture. Removed earlier, it would simply be
  // written again.
  run.files->remove("LevelEditor Files/Hop/thumb.jpg");
  run.click(kUpload);
  run.wait(2);
  EXPECT_TRUE(run.shows("Uploading Failed!"));
  EXPECT_FALSE(run.game.cosmetics.skin[42]);
  EXPECT_EQ(run.steam.GetNumSubscribedItems(), 0);
}

TEST_F(PublishingTest, TagsNameEachKindOfElementOnce) {
  Game& game = run.game;
  EXPECT_EQ(workshopTags(game), std::vector<std::string>{"Levels"});
  // Two gravity elements give one tag. Gravity is created before the spikes and still comes after
  // them in the list, so the tag order does not follow the order of creation.
  game.create(o_gravitylimit01, 320, 320);
  game.create(o_gravity01LE, 352, 320);
  game.create(o_spikeleft, 384, 320);
  game.create(o_lava, 416, 320);
  // A level of 40 by 40 blocks gets no size tag. One more block of height adds it at the end.
  game.editor.LELevelWidthBlocks = 40;
  game.editor.LELevelHeightBlocks = 40;
  EXPECT_EQ(workshopTags(game), (std::vector<std::string>{"Levels", "Spikes", "Gravity", "Liquids"}));
  game.editor.LELevelHeightBlocks = 41;
  EXPECT_EQ(workshopTags(game).back(), "Big Level");
}

}  // namespace
}  // namespace zephlin
