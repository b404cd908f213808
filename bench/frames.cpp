// The costs of the running game, each in the story room where it is highest. launch.py measures those of the process.
#include <benchmark/benchmark.h>

#include <ctime>

#include "solve/replay_file.h"
#include "solve/trial.h"

namespace zephlin {
namespace {

constexpr int kFastestRate = kFrameRates.back();
/// The fastest rate that routes are stored for.
constexpr int kRouteRate = 144;

/// A story room as its stored route plays it, with every frame drawn into a list.
class Playthrough {
 public:
  Playthrough(Room room, bool in3d) {
    run.game.settings.visual3dsettings = in3d;
    begin(run, room, {.rate = kRouteRate});
    run.watching = true;
    start_.emplace(run.game);
    const Route standingStill{{{keys::none, kRouteRate}}};
    for (const Hold& hold : ReplayFile(room.text()).route("story144").value_or(standingStill).holds)
      keys_.insert(keys_.end(), hold.frames, hold.keys);
    keys_.pop_back();  // It leaves the room.
  }

  std::size_t frames() const { return keys_.size(); }

  void play(std::size_t count = 1) {
    for (; count > 0; --count) {
      press(run.game, keys_[next_++]);
      run.wait();
    }
  }

  void rewind() {
    run.game = *start_;
    next_ = 0;
  }

  Harness run;

 private:
  std::optional<Game> start_;
  std::vector<Keys> keys_;
  std::size_t next_ = 0;
};

/// The least of a few tries, since a busy machine only ever adds to it.
double cpuSeconds(const std::function<void()>& work) {
  constexpr int kTries = 3;
  double least = HUGE_VAL;
  for (int i = 0; i < kTries; ++i) {
    const std::clock_t start = std::clock();
    work();
    least = std::min(least, static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
  }
  return least;
}

Room costliestRoom(bool in3d, const std::function<double(Playthrough&)>& costOf) {
  std::map<double, Room> byCost;
  for (Room room : provableRooms()) {
    Playthrough playthrough(room, in3d);
    byCost[costOf(playthrough)] = room;
  }
  return byCost.rbegin()->second;
}

double secondsPerFrame(Playthrough& playthrough) {
  const auto playAll = [&] {
    playthrough.rewind();
    playthrough.play(playthrough.frames());
  };
  return cpuSeconds(playAll) / playthrough.frames();
}

void describe(benchmark::State& state, const Game& game) {
  state.SetLabel(fmt::format("{}, {} instances", game.room().text(), game.instanceCount()));
}

void countRealTime(benchmark::State& state) {
  state.counters["x real time"] = {1.0 / kFastestRate, benchmark::Counter::kIsIterationInvariantRate};
}

void frame(benchmark::State& state, Room room, bool in3d) {
  Playthrough playthrough(room, in3d);
  describe(state, playthrough.run.game);
  while (state.KeepRunningBatch(playthrough.frames())) {
    playthrough.play(playthrough.frames());
    state.PauseTiming();
    playthrough.rewind();
    state.ResumeTiming();
  }
  countRealTime(state);
}

using Work = std::function<void(Game&)>;

Work restart() {
  return [](Game& game) { game.enterRoom(game.room()); };
}

/// Into a game kept from the last copy, as the route finder copies: a fresh one would mostly time the system's handing
/// out of memory, which depends on what the process did before.
Work copy() {
  return [twin = std::shared_ptr<Game>()](Game& game) mutable {
    if (!twin) twin = std::make_shared<Game>(game);
    *twin = game;
    benchmark::DoNotOptimize(*twin);
  };
}

/// Times the work on a game that is halfway through the room where that takes longest.
void addHalfway(const char* name, Work (*make)()) {
  const Room room = costliestRoom(false, [make](Playthrough& playthrough) {
    constexpr int kRepeats = 10;
    playthrough.play(playthrough.frames() / 2);
    Work work = make();
    return cpuSeconds([&] {
      for (int i = 0; i < kRepeats; ++i) work(playthrough.run.game);
    });
  });
  benchmark::RegisterBenchmark(name, [room, make](benchmark::State& state) {
    Playthrough playthrough(room, false);
    playthrough.play(playthrough.frames() / 2);
    describe(state, playthrough.run.game);
    Work work = make();
    for (auto _ : state) work(playthrough.run.game);
  });
}

/// Every cell holds an element, and the player stands safely in a corner.
std::string filledLayout(int side) {
  constexpr std::string_view kMix = "RRRYYYGGGBBBWWWIX^^v12rg+|H=";
  std::string layout = "grid\n";
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column) {
      const bool nearPlayer = row < 2 && column < 2;
      layout += !nearPlayer ? kMix[(row * side + column) % kMix.size()] : row == 1 ? 'W' : column == 0 ? 'P' : '.';
    }
    layout += '\n';
  }
  return layout;
}

void filledRoom(benchmark::State& state, bool in3d) {
  Harness run;
  run.setRate(kFastestRate);
  run.game.settings.visual3dsettings = in3d;
  run.enterLayout(filledLayout(static_cast<int>(state.range())));
  run.play(run.game.room());
  run.wait(4 * kFastestRate);  // Until the blocks give off their particles steadily.
  for (auto _ : state) run.wait();
  if (run.game.run.deaths > 0) state.SkipWithError("the player died");
  state.SetComplexityN(state.range() * state.range());
  describe(state, run.game);
  countRealTime(state);
}

/// Not a time: the most calls that any story room takes halfway through, in either look.
void drawCalls(benchmark::State& state) {
  constexpr RenderOptions kThumbnail{128, 96};
  OffscreenRenderer renderer(sharedContent().assets);
  std::map<int, Room> byCalls;
  for (auto _ : state)
    for (Room room : provableRooms())
      for (bool in3d : {false, true}) {
        Playthrough playthrough(room, in3d);
        playthrough.play(playthrough.frames() / 2);
        for (int pass = 0; pass < 2; ++pass) renderer.render(playthrough.run.picture, kThumbnail);
        byCalls[renderer.drawCalls()] = room;
      }
  state.counters["calls"] = byCalls.rbegin()->first;
  state.SetLabel(std::string(byCalls.rbegin()->second.text()));
}

void addBenchmarks() {
  for (bool in3d : {false, true}) {
    const std::string look = in3d ? "/3D" : "/flat";
    benchmark::RegisterBenchmark(("BusiestFrame" + look).c_str(), frame, costliestRoom(in3d, secondsPerFrame), in3d);
    benchmark::RegisterBenchmark(("FilledRoom" + look).c_str(), filledRoom, in3d)
        ->DenseRange(50, 200, 50)
        ->Complexity(benchmark::oN);
  }
  addHalfway("Restart", restart);
  addHalfway("Copy", copy);
  benchmark::RegisterBenchmark("DrawCalls", drawCalls)->Iterations(1)->Repetitions(1);
}

}  // namespace
}  // namespace zephlin

int main(int count, char** arguments) {
  benchmark::SetDefaultTimeUnit(benchmark::kMicrosecond);
  benchmark::Initialize(&count, arguments);
  if (benchmark::ReportUnrecognizedArguments(count, arguments)) return EXIT_FAILURE;
  zephlin::addBenchmarks();
  benchmark::RunSpecifiedBenchmarks();
}
