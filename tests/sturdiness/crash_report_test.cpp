#include <gmock/gmock.h>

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

TEST(CrashReport, AnUnhandledErrorInTheRealLoopIsShownAndWrittenDown) {
  TempFolder home;
  ::setenv("XDG_DATA_HOME", home.path().c_str(), true);
  const std::unique_ptr<GameContent> content = loadContent();
  content->rooms.onEnter(r_logointro, [](Game& game) { game.create(Kind("o_nothing")); });
  const OffscreenRenderer noDisplayNeeded(content->assets);

  RecordingShell shell;
  Desktop desktop(content->assets, {"Maker", "Title", s_door}, shell);
  Game game(*content, desktop.services());
  EXPECT_FALSE(desktop.run(game, [&](const ErrorRecord& error) { reportCrash(error, shell, game.files(), Random()); }));

  const auto namesTheError = AllOf(HasSubstr("there is no kind o_nothing"), HasSubstr("r_logointro"));
  EXPECT_THAT(shell.messages, ElementsAre(AllOf(HasSubstr("The game has crashed"), namesTheError), namesTheError));
  EXPECT_THAT(DiskFiles(home.path()).read("Maker/Title/Other/crash.txt"), Optional(namesTheError));
}

}  // namespace
}  // namespace zephlin
