// What a level's exit costs inside a challenge and an endless run, its saves to a real disk included. The run clock
// counts real time, so whatever the exit takes is the player's time.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "core/run.h"
#include "platform/files/disk_files.h"
#include "solve/trial.h"

namespace zephlin {
namespace {

constexpr int kFastestRate = kFrameRates.back();
constexpr Room kLevel{"r_benchlvl1"};
/// The player stands at the door, which he enters with his first step.
constexpr std::string_view kAtTheDoor = "grid\nPD\nWW\n";

/// A writable folder of its own on the disk, as the game's is.
class DiskFolder {
 public:
  DiskFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zephlin-exit-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("no folder for the saves");
    path = pattern;
  }
  ~DiskFolder() { std::filesystem::remove_all(path); }

  std::string path;
};

/// Of the story's rooms, the one that places the most instances, which is the dearest to enter.
Room fullestRoom() {
  Room fullest;
  std::size_t most = 0;
  for (Room room : provableRooms())
    if (const std::size_t count = sharedContent().rooms.layout(room).placements.size(); count > most) {
      most = count;
      fullest = room;
    }
  return fullest;
}

/// A run of the mode that `setUp` starts, at the door of a level that leads into the fullest room.
struct AtTheDoor {
  template <class SetUp>
  explicit AtTheDoor(SetUp setUp) : run(std::make_shared<DiskFiles>(folder.path)) {
    run.boot();
    run.setRate(kFastestRate);
    run.game.defineOrder(
        {run.game.defineRoom(run.game.rooms().parse(std::string(kLevel.text()), kAtTheDoor, "the bench")), next});
    setUp(run.game);
    loadhud(run.game);
    run.hold(vk_right);
  }

  /// Enters the level, readies it, and times the frames until it has been left.
  template <class Ready>
  void timeExits(benchmark::State& state, Ready ready) {
    double worst = 0, total = 0;
    for (auto _ : state) {
      run.game.enterRoom(kLevel);
      ready(run.game);
      double seconds = 0;
      while (run.game.room() == kLevel) {
        const auto start = std::chrono::steady_clock::now();
        run.wait();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      }
      worst = std::max(worst, seconds);
      total += seconds;
      state.SetIterationTime(seconds);
    }
    state.counters["of a frame at 150"] = total / static_cast<double>(state.iterations()) * kFastestRate;
    state.counters["worst of a frame"] = worst * kFastestRate;
  }

  DiskFolder folder;
  Harness run;
  Room next = fullestRoom();
};

void challengeLevelExit(benchmark::State& state) {
  AtTheDoor level([](Game& game) { game.mode.challenges = true; });
  level.timeExits(state, [](Game&) {});
  state.SetLabel(fmt::format("into {}, {} instances", level.next.text(), level.run.game.instanceCount()));
}

/// At the top difficulty an endless run's exit draws a room, grants and saves a skin, and changes the music.
void endlessLevelExit(benchmark::State& state) {
  AtTheDoor level([](Game& game) {
    game.mode.endless = true;
    game.mode.endlessrunmode = EndlessMode::normal;
    game.run.hardmodelives = {5};
  });
  level.timeExits(state, [](Game& game) {
    game.endlessrun.difficultyER = 10;
    game.endlessrun.endlessmusicchange = 1;
    game.cosmetics.skin[32] = false;
  });
  state.SetLabel(fmt::format("into a drawn room, {} instances", level.run.game.instanceCount()));
}

BENCHMARK(challengeLevelExit)->Name("ChallengeLevelExit")->UseManualTime()->Iterations(200);
BENCHMARK(endlessLevelExit)->Name("EndlessLevelExit")->UseManualTime()->Iterations(200);

}  // namespace
}  // namespace zephlin
