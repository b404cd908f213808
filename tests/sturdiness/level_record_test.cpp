/*
 * Checks that saving a level is all or nothing, even when the process is killed in the middle. The
 * parent saves two different levels to disk and remembers both records. Forked children then save
 * them in turn until they are killed, and after each kill the parent looks at the folder they
 * share.
 */
#include "core/level_record.h"

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>

#include "editor/record.h"
#include "platform/files/disk_files.h"
#include "sturdiness/child_process.h"
#include "support/stage.h"
#include "support/temp_folder.h"

namespace zephlin {
namespace {

/// Both files of a level folder.
using Record = std::pair<std::string, std::string>;

/// One of two levels in the editor's room, each of its own size and text.
void build(Game& game, int which) {
  // Clears the level before, so that blocks do not pile up over the rounds.
  game.destroy(o_leveleditorloadplacement);
  game.editor.leveleditorstring = which ? "the second" : "the first";
  // Makes 300 or 500 blocks in rows of 32, so cell 33 stands at x 32 and y 96.
  for (int cell = 0; cell < 300 + 200 * which; ++cell)
    game.create(which ? o_blueblock : o_redblock, 32.0 * (cell % 32), 64 + 32.0 * (cell / 32));
}

Record recordIn(const Files& files) {
  const RecordPlace place = levelFolder("Kept");
  return {files.read(place.header()).value_or(""), files.read(place.objects()).value_or("")};
}

TEST(SavingALevel, KilledAgainAndAgainLeavesTheOldRecordOrTheNewOne) {
  constexpr int kKills = 40;
  TempFolder home;
  Stage run(std::make_shared<DiskFiles>(home.path()));
  run.game.enterRoom(r_leveleditor);
  run.game.editor.levelname = "Kept";
  ASSERT_TRUE(run.files->write("LevelEditor Files/Kept/thumb.jpg", "a picture"));
  Record levels[2];
  for (int which : {0, 1}) {
    build(run.game, which);
    ASSERT_TRUE(scr_saveleveleditor(run.game));
    levels[which] = recordIn(*run.files);
  }
  // If both records were equal, a mixture of the two could not be told from a whole one.
  ASSERT_NE(levels[0], levels[1]);

  killAgainAndAgain(
      kKills,
      [&](int round) {
        build(run.game, round % 2);
        scr_saveleveleditor(run.game);
      },
      [&](int kill) {
        ASSERT_THAT(recordIn(*run.files), testing::AnyOf(levels[0], levels[1])) << "after kill " << kill;
        ASSERT_EQ(run.files->read("LevelEditor Files/Kept/thumb.jpg"), "a picture");
        ASSERT_EQ(run.files->list("LevelEditor Files"), std::vector<std::string>{"Kept"});
      });
  // A fatal failure inside the helper only leaves the helper, so the test has to stop here by
  // itself.
  ASSERT_FALSE(HasFatalFailure());

  // What the killed games were making is cleared away by the next save.
  ASSERT_TRUE(scr_saveleveleditor(run.game));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.path() + "/LevelEditor Files"), {}), 1);
}

}  // namespace
}  // namespace zephlin
