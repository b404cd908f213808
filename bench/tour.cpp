// Runs the real game from its launch through the rooms named as arguments, then prints "done" and stays in the last.
#include <cstdio>

#include "core/run.h"
#include "platform/desktop/desktop.h"
#include "playtest/harness.h"

namespace zephlin {
namespace {

/// Stands in for the presence, since that is polled once in every frame.
class Guide final : public Presence {
 public:
  Guide(Game& game, std::span<char*> rooms) : game_(game), rooms_(rooms) { game.services.presence = this; }

  bool presence_connect(std::string_view) override { return false; }

  void poll() override {
    constexpr int kFramesInRoom = 90;
    if (game_.room().isAnyOf(r_logointro, r_loading) || ++frames_ % kFramesInRoom != 0) return;
    if (rooms_.empty()) {
      std::puts("done");
      std::fflush(stdout);
    } else {
      goTo(game_.rooms().find(rooms_.front()));
      rooms_ = rooms_.subspan(1);
    }
  }

 private:
  std::int64_t now() const override { return 0; }

  void goTo(Room room) {
    const bool inStory = std::ranges::count(game_.rooms().order(), room) > 0;
    inStory ? beginStoryIn(game_, room) : game_.gotoRoom(room);
  }

  Game& game_;
  std::span<char*> rooms_;
  int frames_ = 0;
};

}  // namespace
}  // namespace zephlin

int main(int count, char** arguments) {
  using namespace zephlin;
  RecordingShell shell;
  Desktop desktop(sharedContent().assets, {"Vestrel", "Tour", s_door}, shell);
  Game game(sharedContent(), desktop.services());
  Guide guide(game, {arguments + 1, arguments + count});
  return desktop.run(game, [](const ErrorRecord& error) { std::fputs(error.text().c_str(), stderr); }) ? 0 : 1;
}
