// The costs of the running game, each in the room where it is highest, of the whole game and of the story alone.
// launch.py measures those of the process.
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>

#include "core/saves.h"
#include "editor/catalogue.h"
#include "editor/names.h"
#include "editor/placing.h"
#include "editor/record.h"
#include "elements/elements.h"
#include "multiplayer/rounds.h"
#include "platform/files/disk_files.h"
#include "solve/replay_file.h"
#include "solve/trial.h"

namespace zephlin {
namespace {

constexpr int kFastestRate = kFrameRates.back();
/// The fastest rate that routes are stored for.
constexpr int kRouteRate = 144;

/// A game that goes back to where its recording began, to play the same frames again.
class Rewindable {
 public:
  void rewind() {
    run.game = *start_;
    next_ = 0;
  }

  Harness run;

 protected:
  void keepStart() { start_.emplace(run.game); }

  std::size_t next_ = 0;

 private:
  std::optional<Game> start_;
};

/// The keys of a route, one entry a frame.
std::vector<Keys> frameByFrame(const Route& route) {
  std::vector<Keys> keys;
  for (const Hold& hold : route.holds) keys.insert(keys.end(), hold.frames, hold.keys);
  return keys;
}

/// A story room as its stored route plays it, with every frame drawn into a list.
class Playthrough : public Rewindable {
 public:
  Playthrough(Room room, bool in3d) {
    run.game.settings.visual3dsettings = in3d;
    begin(run, room, {.rate = kRouteRate});
    run.watching = true;
    keepStart();
    const Route standingStill{{{keys::none, kRouteRate}}};
    keys_ = frameByFrame(ReplayFile(room.text()).route("story144").value_or(standingStill));
    keys_.pop_back();  // It leaves the room.
  }

  std::size_t frames() const { return keys_.size(); }

  void play(std::size_t count = 1) {
    for (; count > 0; --count) {
      press(run.game, keys_[next_++]);
      run.wait();
    }
  }

 private:
  std::vector<Keys> keys_;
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

/// The rooms that a player stands in: of every mode, or of the story alone.
std::vector<Room> roomsOf(bool storyOnly) {
  std::vector<Room> rooms = provableRooms();
  if (storyOnly) std::erase_if(rooms, [](Room room) { return !isStoryRoom(room); });
  return rooms;
}

Room costliestRoom(bool storyOnly, bool in3d, const std::function<double(Playthrough&)>& costOf) {
  std::map<double, Room> byCost;
  for (Room room : roomsOf(storyOnly)) {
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
void addHalfway(const std::string& name, Work (*make)(), bool storyOnly) {
  const Room room = costliestRoom(storyOnly, false, [make](Playthrough& playthrough) {
    constexpr int kRepeats = 10;
    playthrough.play(playthrough.frames() / 2);
    Work work = make();
    work(playthrough.run.game);  // A copy's first makes the game it keeps, as the timed ones below do not.
    return cpuSeconds([&] {
      for (int i = 0; i < kRepeats; ++i) work(playthrough.run.game);
    });
  });
  benchmark::RegisterBenchmark(name.c_str(), [room, make](benchmark::State& state) {
    Playthrough playthrough(room, false);
    playthrough.play(playthrough.frames() / 2);
    describe(state, playthrough.run.game);
    Work work = make();
    for (auto _ : state) work(playthrough.run.game);
  });
}

/// A round room with four players at the fastest rate, for as long as a race from each start takes: in a race each
/// player runs its own stored route at once, in survival they stand while the drops come.
class Round : public Rewindable {
 public:
  explicit Round(Room room) {
    run.watching = false;
    run.setRate(kFastestRate);
    Lobby& lobby = run.game.lobby;
    lobby.multiplayerplayers = 4;
    lobby.multiplayerplayercontrols = {0, 1, 2, 3};
    const bool race = room.text().starts_with("r_MUrace");
    lobby.MinigameMU = race ? Minigame::race : Minigame::survival;
    run.game.enterRoom(room);
    run.watching = true;
    keepStart();
    const ReplayFile stored(room.text());
    for (int racer = 1; racer <= 4 && race; ++racer)
      routes_.push_back(frameByFrame(stored.route(fmt::format("start{}at{}", racer, kRouteRate)).value_or(Route())));
  }

  static constexpr std::size_t kFrames = 3 * kFastestRate;

  void play(std::size_t count) {
    for (; count > 0; --count, ++next_) {
      for (std::size_t racer = 0; racer < routes_.size(); ++racer)
        press(run.game, next_ < routes_[racer].size() ? routes_[racer][next_] : Keys{keys::none},
              static_cast<int>(racer) + 1);
      run.wait();
    }
  }

 private:
  std::vector<std::vector<Keys>> routes_;
};

std::vector<Room> roundRoomsOfBoth() {
  const Game game(sharedContent(), {});
  std::vector<Room> rooms = roundRooms(game, Minigame::race);
  for (Room room : roundRooms(game, Minigame::survival)) rooms.push_back(room);
  return rooms;
}

void roundFrame(benchmark::State& state) {
  std::map<double, Room> byCost;
  for (Room room : roundRoomsOfBoth()) {
    Round round(room);
    byCost[cpuSeconds([&] {
      round.rewind();
      round.play(Round::kFrames);
    })] = room;
  }
  Round round(byCost.rbegin()->second);
  describe(state, round.run.game);
  while (state.KeepRunningBatch(Round::kFrames)) {
    round.play(Round::kFrames);
    state.PauseTiming();
    round.rewind();
    state.ResumeTiming();
  }
  countRealTime(state);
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

/// The catalogue numbers of a level like the filled room's: blocks of every colour, ice, death blocks, spikes, pass
/// blocks, a one-way block and a ladder, and markers for colour pickups, double jumps and moving spikes.
constexpr auto kLikeFilledRoom =
    std::to_array({1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 57, 60, 11, 11, 14, 42, 43, 6, 8, 81, 73, 53, 49});
constexpr int kPortalEntrance = 40, kPortalExit = 41, kFirstOneWay = 49, kLastOneWay = 52;

/// The catalogue's page-1 numbers that a level may hold many of: all but the start and the two portals.
std::vector<int> everyEntry() {
  std::vector<int> numbers;
  for (int number = 1; number < static_cast<int>(cataloguePage(BuildPage::elements).size()); ++number)
    if (number != kPortalEntrance && number != kPortalExit) numbers.push_back(number);
  return numbers;
}

/// The editor holding a level of 100 x 100 cells, filled on both build pages: every cell by turns of `mix`, and by
/// turns of the background pieces wherever the editor takes one. The player's start and a floor for him stand in the
/// top-left corner.
class FilledEditor {
 public:
  static constexpr int kSide = 100;

  explicit FilledEditor(std::span<const int> mix) {
    run.setRate(kFastestRate);
    run.game.settings.leveleditortutorialsettings = false;
    run.game.editor.LELevelWidthBlocks = run.game.editor.LELevelHeightBlocks = kSide;
    RoomLayout layout = run.game.layoutOf(r_leveleditor);
    layout.size = {kCell * kSide, kToolbar + kCell * kSide};
    run.game.enterRoom(run.game.defineRoom(std::move(layout)));
    run.game.ensure(o_smoothcamera);
    fill(mix);
    run.wait();
  }

  void switchMode() {
    run.click(Vec2{603, 34});
    run.wait();
  }
  /// One frame, with the pointer on another cell.
  void frame() {
    run.move({kCell * (1 + frames_ % 30) + 5, kToolbar + kCell * (2 + frames_ / 30 % 20) + 5});
    ++frames_;
  }

  Harness run;

 private:
  static constexpr double kToolbar = 64;

  /// Page 1 first, then page 2 wherever the editor lets a background piece stand.
  void fill(std::span<const int> mix) {
    const std::span<const CatalogueEntry> elements = cataloguePage(BuildPage::elements);
    const std::span<const CatalogueEntry> pieces = cataloguePage(BuildPage::background);
    Game& game = run.game;
    forEachCell([&](Vec2 at, std::size_t index) {
      if (at.y < kToolbar + 2 * kCell && at.x < 3 * kCell) return;
      const int number = mix[index % mix.size()];
      game.create(elements[number].kind, at);
      if (number >= kFirstOneWay && number <= kLastOneWay) game.create(o_blockcheck2, at);
    });
    game.create(o_playerspawner, 0, kToolbar);
    for (int column = 0; column < 3; ++column) game.create(o_whiteblock, kCell * column, kToolbar + kCell);
    forEachCell([&](Vec2 at, std::size_t index) {
      if (!cellTaken(game, BuildPage::background, at)) game.create(pieces[index % pieces.size()].kind, at);
    });
  }

  template <class Visit>
  static void forEachCell(Visit visit) {
    for (int row = 0; row < kSide; ++row)
      for (int column = 0; column < kSide; ++column)
        visit(Vec2{kCell * column, kToolbar + kCell * row}, static_cast<std::size_t>(row * kSide + column));
  }

  int frames_ = 0;
};

void editorFrame(benchmark::State& state, bool playing, std::span<const int> mix) {
  FilledEditor editor(mix);
  if (playing) editor.switchMode();
  editor.run.wait(kFastestRate);
  for (auto _ : state) editor.frame();
  if (playing && !editor.run.game.exists(o_player)) state.SkipWithError("the player is not there");
  describe(state, editor.run.game);
  countRealTime(state);
}

/// The two frames of a switch: the press, and the markers' answer to it.
void editorSwitch(benchmark::State& state) {
  FilledEditor editor(kLikeFilledRoom);
  editor.run.wait(kFastestRate);
  Game& game = editor.run.game;
  for (auto _ : state) {
    game.input.pointer = {603, 34};
    game.input.set(MouseButton::left, true);
    editor.run.wait(2);
    state.PauseTiming();
    game.input.set(MouseButton::left, false);
    editor.run.wait(kFastestRate / 10);
    state.ResumeTiming();
  }
  describe(state, game);
}

/// The level of the filled editor, written to a folder on the disk and read back, by the editor's own routines.
class StoredLevel {
 public:
  StoredLevel() : disk_(folder_) {
    editor_.run.game.services.files = &disk_;
    editor_.run.game.editor.levelname = "Filled";
  }
  ~StoredLevel() { std::filesystem::remove_all(folder_); }

  Game& game() { return editor_.run.game; }

 private:
  static std::string madeFolder() {
    std::string path = std::filesystem::temp_directory_path() / "zephlin-bench-XXXXXX";
    return ::mkdtemp(path.data()) ? path : ".";
  }

  FilledEditor editor_{kLikeFilledRoom};
  std::string folder_ = madeFolder();
  DiskFiles disk_;
};

void levelSave(benchmark::State& state) {
  StoredLevel level;
  for (auto _ : state)
    if (!scr_saveleveleditor(level.game())) state.SkipWithError("the level was not saved");
  state.counters["objects"] = level.game().count(o_leveleditorloadplacement);
}

void levelLoad(benchmark::State& state) {
  StoredLevel level;
  Game& game = level.game();
  if (!scr_saveleveleditor(game)) return state.SkipWithError("the level was not saved");
  for (auto _ : state) {
    const auto record = readEditorLevel(game, "Filled");
    if (!record) return state.SkipWithError("the level was not read");
    scr_loadleveleditor(game, "Filled", *record);
  }
  state.counters["objects"] = game.count(o_leveleditorloadplacement);
}

/// Not a time: the most calls that any room takes halfway through, in either look, and the most of a story room.
void drawCalls(benchmark::State& state) {
  constexpr RenderOptions kThumbnail{128, 96};
  OffscreenRenderer renderer(sharedContent().assets);
  std::map<int, Room> byCalls, storyByCalls;
  for (auto _ : state)
    for (Room room : provableRooms())
      for (bool in3d : {false, true}) {
        Playthrough playthrough(room, in3d);
        playthrough.play(playthrough.frames() / 2);
        for (int pass = 0; pass < 2; ++pass) renderer.render(playthrough.run.picture, kThumbnail);
        byCalls[renderer.drawCalls()] = room;
        if (isStoryRoom(room)) storyByCalls[renderer.drawCalls()] = room;
      }
  state.counters["calls"] = byCalls.rbegin()->first;
  state.counters["story calls"] = storyByCalls.rbegin()->first;
  state.SetLabel(
      fmt::format("{}; in the story {}", byCalls.rbegin()->second.text(), storyByCalls.rbegin()->second.text()));
}

void addBenchmarks() {
  for (bool in3d : {false, true}) {
    const std::string look = in3d ? "/3D" : "/flat";
    for (bool storyOnly : {false, true})
      benchmark::RegisterBenchmark(("BusiestFrame" + std::string(storyOnly ? "/story" : "") + look).c_str(), frame,
                                   costliestRoom(storyOnly, in3d, secondsPerFrame), in3d);
    benchmark::RegisterBenchmark(("FilledRoom" + look).c_str(), filledRoom, in3d)
        ->DenseRange(50, 200, 50)
        ->Complexity(benchmark::oN);
  }
  static const std::vector<int> kEveryEntry = everyEntry();
  for (bool playing : {false, true}) {
    const std::string mode = playing ? "/play" : "/build";
    benchmark::RegisterBenchmark(("EditorFrame" + mode).c_str(), editorFrame, playing, kLikeFilledRoom);
    benchmark::RegisterBenchmark(("EditorFrame/everykind" + mode).c_str(), editorFrame, playing, kEveryEntry);
  }
  benchmark::RegisterBenchmark("RoundFrame", roundFrame);
  benchmark::RegisterBenchmark("EditorSwitch", editorSwitch)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("LevelSave", levelSave)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("LevelLoad", levelLoad)->Unit(benchmark::kMillisecond);
  for (bool storyOnly : {false, true}) {
    const std::string rooms = storyOnly ? "/story" : "";
    addHalfway("Restart" + rooms, restart, storyOnly);
    addHalfway("Copy" + rooms, copy, storyOnly);
  }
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
