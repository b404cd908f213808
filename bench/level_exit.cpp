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

void challengeLevelExit(benchmark::State& state) {
  DiskFolder folder;
  Harness run(std::make_shared<DiskFiles>(folder.path));
  run.boot();
  run.setRate(kFastestRate);
  Game& game = run.game;
  const Room next = fullestRoom();
  game.defineOrder({game.defineRoom(game.rooms().parse(std::string(kLevel.text()), kAtTheDoor, "the bench")), next});
  game.mode.challenges = true;
  loadhud(game);
  run.hold(vk_right);

  double worst = 0, total = 0;
  for (auto _ : state) {
    game.enterRoom(kLevel);
    double seconds = 0;
    while (game.room() == kLevel) {
      const auto start = std::chrono::steady_clock::now();
      run.wait();
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    worst = std::max(worst, seconds);
    total += seconds;
    state.SetIterationTime(seconds);
  }
  state.SetLabel(fmt::format("into {}, {} instances", next.text(), game.instanceCount()));
  state.counters["of a frame at 150"] = total / static_cast<double>(state.iterations()) * kFastestRate;
  state.counters["worst of a frame"] = worst * kFastestRate;
}

/// An endless run's exit at the top difficulty, so that it draws a room, grants and saves the skin, and changes the
/// music.
void endlessLevelExit(benchmark::State& state) {
  DiskFolder folder;
  Harness run(std::make_shared<DiskFiles>(folder.path));
  run.boot();
  run.setRate(kFastestRate);
  Game& game = run.game;
  game.defineRoom(game.rooms().parse(std::string(kLevel.text()), kAtTheDoor, "the bench"));
  game.mode.endless = true;
  game.mode.endlessrunmode = EndlessMode::normal;
  game.run.hardmodelives = {5};
  loadhud(game);
  run.hold(vk_right);

  double worst = 0, total = 0;
  for (auto _ : state) {
    game.enterRoom(kLevel);
    game.endlessrun.difficultyER = 10;
    game.endlessrun.endlessmusicchange = 1;
    game.cosmetics.skin[32] = false;
    double seconds = 0;
    while (game.room() == kLevel) {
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

BENCHMARK(challengeLevelExit)->Name("ChallengeLevelExit")->UseManualTime()->Iterations(200);
BENCHMARK(endlessLevelExit)->Name("EndlessLevelExit")->UseManualTime()->Iterations(200);

}  // namespace
}  // namespace zephlin
