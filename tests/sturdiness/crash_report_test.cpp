/*
 * Runs the real Desktop loop into an error and follows the report to the disk and to the message
 * boxes. The room's entry hook raises the error, desktop.run hands it to reportCrash, and the
 * WatchingShell checks at each box that the report is already written.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "catalogue.h"
#include "core/boot/crashreport.h"
#include "platform/desktop/desktop.h"
#include "platform/files/disk_files.h"
#include "playtest/harness.h"
#include "support/temp_folder.h"

namespace zephlin {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

/// Notes at each box whether the report is written yet, and whether SIGTERM would end the game.
struct WatchingShell : RecordingShell {
  explicit WatchingShell(std::string home) : files(std::move(home)) {}

  void messageBox(const std::string& text) override {
    RecordingShell::messageBox(text);
    // Called without a new action, sigaction only reads the handler now in place.
    struct sigaction onTerminate {};
    ::sigaction(SIGTERM, nullptr, &onTerminate);
    if (!files.exists("Maker/Title/Other/crash.txt") || onTerminate.sa_handler != SIG_DFL) ++tooLate;
  }

  DiskFiles files;
  int tooLate = 0;
};

TEST(CrashReport, AnUnhandledErrorInTheRealLoopIsWrittenDownAndThenShown) {
  TempFolder home;
  ::setenv("XDG_DATA_HOME", home.path().c_str(), true);
  const std::unique_ptr<GameContent> content = loadContent();
  // Creating a kind that does not exist makes the entry into r_logointro fail.
  content->rooms.onEnter(r_logointro, [](Game& game) { game.create(Kind("o_nothing")); });
  const OffscreenRenderer noDisplayNeeded(content->assets);

  WatchingShell shell(home.path());
  Desktop desktop(content->assets, {"Maker", "Title", s_door}, shell);
  Game game(*content, desktop.services());
  EXPECT_FALSE(desktop.run(game, [&](const ErrorRecord& error) { reportCrash(error, shell, game.files(), Random()); }));

  const auto namesTheError = AllOf(HasSubstr("there is no kind o_nothing"), HasSubstr("r_logointro"));
  // Exactly two boxes in this order: the first also says that the game has crashed, and both name
  // the error and the room.
  EXPECT_THAT(shell.messages, ElementsAre(AllOf(HasSubstr("The game has crashed"), namesTheError), namesTheError));
  // A new DiskFiles reads what really reached the folder.
  EXPECT_THAT(DiskFiles(home.path()).read("Maker/Title/Other/crash.txt"), Optional(namesTheError));
  EXPECT_EQ(shell.tooLate, 0) << "a box stood open before the report was written, or while SIGTERM did nothing";
}

}  // namespace
}  // namespace zephlin
