/*
 * Loads the game content, builds a desktop and a game on it, and turns the outcome of the run into
 * the exit code.
 */
#include <cstdlib>

#include "catalogue.h"
#include "core/boot/crashreport.h"
#include "core/game.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/desktop_shell.h"

namespace zephlin {
namespace {

constexpr Identity kIdentity{.maker = "Vestrel", .title = "Zephlin", .icon = Sprite("s_windowicon")};

bool play(Shell& shell) {
  // Declared first, so it outlives the desktop and game built from it.
  const std::unique_ptr<const GameContent> content = loadContent();
  Desktop desktop(content->assets, kIdentity, shell);
  Game game(*content, desktop.services());
  return desktop.run(game,
                     [&game](const ErrorRecord& error) { reportCrash(error, game.shell(), game.files(), game.looks); });
}

}  // namespace
}  // namespace zephlin

int main() {
  // Stands outside the `try` so that the handler can still show its message.
  zephlin::DesktopShell shell(zephlin::kIdentity.title);
  try {
    return zephlin::play(shell) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    shell.messageBox(error.what());
    return EXIT_FAILURE;
  }
}
