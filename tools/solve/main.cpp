// Finds and stores winning key presses for rooms, by playing copies of the real game.

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <mutex>
#include <thread>

#include "platform/parse_number.h"
#include "solve/campaign.h"
#include "solve/picture.h"
#include "solve/prove.h"

namespace zephlin {
namespace {

constexpr std::string_view kUsage = R"(usage: solve [OPTION...] ROOM...

Proves each variant of each room and stores the routes in tests/replays. A stored route that still wins is kept.
A room is its name, a level's number, a range of levels such as 21-40, or "all".

  --only NAME      just this variant; may be given more than once
  --fresh          search again even where a stored route wins
  --shortcuts      search the story variant without waypoints, widely, and store nothing
  --careful        search with a person's margins for error, and store nothing
  --campaigns      afterwards, record the runs through the whole story again
  --beam N         how many games the search keeps at first (30); a wider one finds quicker routes
  --widest N       how far it widens before it gives up (500)
  --pictures DIR   draw each route, or how far a failed search got, into DIR/ROOM-VARIANT.png
  --jobs N         threads (all cores)
)";

struct Options {
  std::vector<Room> rooms;
  std::vector<std::string> only;
  ProveOptions prove;
  bool campaigns = false;
  std::string pictures;
  // hardware_concurrency may answer 0 when it cannot tell, and without a worker no job would run.
  int jobs = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
};

struct Job {
  Room room;
  Variant variant;
  SearchResult result = {};
};

void addRooms(std::vector<Room>& rooms, const std::string& word) {
  const auto add = [&](const std::string& name) {
    if (!rooms.emplace_back(sharedContent().rooms.find(name))) fail("there is no room ", name);
  };
  // sscanf tells the forms apart by how many numbers it reads: "21-40" gives two and adds r_lvl21
  // to r_lvl40, "7" gives one and adds r_lvl7, and a word that does not begin with a number is a
  // room's name.
  int first = 0, last = 0;
  if (word == "all") {
    rooms = provableRooms();
    for (Room race : raceRooms()) rooms.push_back(race);
  } else if (const int numbers = std::sscanf(word.c_str(), "%d-%d", &first, &last); numbers > 0) {
    for (int level = first; level <= (numbers == 2 ? last : first); ++level) add("r_lvl" + std::to_string(level));
  } else {
    add(word);
  }
}

Options parseOptions(const std::vector<std::string>& words) {
  Options options;
  for (auto word = words.begin(); word != words.end(); ++word) {
    // Moves the loop's own iterator on, so the value is not read again as an option or a room.
    const auto value = [&] {
      if (++word == words.end()) fail(words.back(), " needs a value");
      return *word;
    };
    const auto count = [&] {
      // Text that is no number becomes 0 and fails the same test as 0 and below; by then *word is
      // the value, so the message names it.
      const int number = parseNumber<int>(value()).value_or(0);
      if (number < 1) fail("expected a positive number, not ", *word);
      return number;
    };
    if (*word == "--only") {
      options.only.push_back(value());
    } else if (*word == "--fresh") {
      options.prove.fresh = true;
    } else if (*word == "--shortcuts") {
      options.only = {"story"};
      // Overwrites the whole of `prove`: a --beam given before is lost, one given after still
      // counts. Starting and ending at 200 leaves the search no widening.
      options.prove = {.fresh = true, .unguided = true, .limits = {.narrowest = 200, .widest = 200}};
    } else if (*word == "--careful") {
      options.prove.fresh = options.prove.limits.careful = true;
    } else if (*word == "--campaigns") {
      options.campaigns = true;
    } else if (*word == "--beam") {
      options.prove.limits.narrowest = count();
    } else if (*word == "--widest") {
      options.prove.limits.widest = count();
    } else if (*word == "--pictures") {
      options.pictures = value();
    } else if (*word == "--jobs") {
      options.jobs = count();
    } else {
      addRooms(options.rooms, *word);
    }
  }
  // Done after the loop, as --beam and --widest may come in either order: --beam 800 alone lifts a
  // widest of 500 to 800.
  options.prove.limits.widest = std::max(options.prove.limits.widest, options.prove.limits.narrowest);
  return options;
}

void store(const Job& job) {
  // Read anew rather than taken from before the search, as another worker may have stored a route
  // for this room meanwhile. The caller must hold the lock on the files, and the job must have a
  // route.
  ReplayFile file(job.room.text());
  std::vector<std::string> names;
  for (const Variant& variant : variantsOf(job.room)) names.push_back(variant.name);
  file.keepRoutes(names);
  file.setRoute(job.variant.name, *job.result.route);
  file.save();
}

void report(const Job& job, double searchSeconds) {
  const auto& route = job.result.route;
  const std::string verdict =
      route ? fmt::format("{:6.2f} s {:3} inputs", 1.0 * route->frames() / job.variant.rate, route->holds.size())
      : job.variant.flag > 0 && job.result.visited.empty() ? "FAILED: the story route does not touch this flag"
                                                           : "FAILED";
  fmt::print("{:18} {:9} {}  (searched {:.1f} s)\n", job.room.text(), job.variant.name, verdict, searchSeconds);
  std::fflush(stdout);
}

void runAll(std::vector<Job>& jobs, const Options& options) {
  std::atomic<std::size_t> next = 0;
  std::mutex files;
  const auto work = [&] {
    // The atomic counter gives an index to one worker only, so two never write the same result.
    // With 3 jobs and 8 workers the indexes 3 to 10 are drawn too, and end the loops.
    for (std::size_t index; (index = next++) < jobs.size();) {
      Job& job = jobs[index];
      const auto started = std::chrono::steady_clock::now();
      // The temporary lock lasts to the semicolon: it covers the reading but not the search below,
      // which would otherwise run one at a time.
      const ReplayFile stored = (std::scoped_lock(files), ReplayFile(job.room.text()));
      job.result = prove(job.room, job.variant, stored, options.prove);
      // Held to the end of the turn, so that neither the file updates nor the printed lines of two
      // workers mix.
      const std::scoped_lock lock(files);
      if (job.result.route && !options.prove.unguided && !options.prove.limits.careful) store(job);
      report(job, std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    }
  };
  // Declared after `next` and `files` and so destroyed before them: if get rethrows a worker's
  // exception, the futures left wait for their threads, which still use both.
  std::vector<std::future<void>> workers;
  for (int i = 0; i < options.jobs; ++i) workers.push_back(std::async(std::launch::async, work));
  for (auto& worker : workers) worker.get();
}

bool recordCampaigns() {
  std::vector<std::future<bool>> runs;
  for (const Campaign& campaign : kCampaigns) runs.push_back(std::async(std::launch::async, record, campaign));
  return std::ranges::count_if(runs, [](std::future<bool>& run) { return run.get(); }) == std::ssize(runs);
}

bool succeeded(const Job& job) { return job.result.route.has_value(); }

/// The story routes go first: other variants borrow them, and are not worth trying in a room that has none.
bool solve(const Options& options) {
  std::vector<Job> jobs, later;
  for (Room room : options.rooms)
    for (const Variant& variant : variantsOf(room))
      if (options.only.empty() || std::ranges::count(options.only, variant.name) > 0)
        (variant.name == "story" ? jobs : later).push_back({room, variant});
  if (jobs.empty() && later.empty() && !options.campaigns) fail("nothing to prove: no such room and variant");
  runAll(jobs, options);
  // Looks at the story jobs of this call alone: when --only leaves the story out, no room is
  // struck off.
  for (const Job& story : jobs)
    if (!succeeded(story)) std::erase_if(later, [&](const Job& job) { return job.room == story.room; });
  runAll(later, options);
  jobs.insert(jobs.end(), later.begin(), later.end());

  if (!options.pictures.empty()) {
    std::filesystem::create_directories(options.pictures);
    for (const Job& job : jobs)
      savePicture(job.room, job.variant, job.result,
                  fmt::format("{}/{}-{}.png", options.pictures, job.room.text(), job.variant.name));
  }
  // No campaign is recorded after a failed job; with no jobs at all all_of is true and the
  // recording goes ahead.
  return std::ranges::all_of(jobs, succeeded) && (!options.campaigns || recordCampaigns());
}

}  // namespace
}  // namespace zephlin

int main(int argc, char** argv) {
  using namespace zephlin;
  const std::vector<std::string> words(argv + 1, argv + argc);
  if (std::ranges::any_of(words, [](const std::string& word) { return word == "--help" || word == "-h"; })) {
    fmt::print("{}", kUsage);
    return 0;
  }
  if (words.empty()) {
    fmt::print(stderr, "{}", kUsage);
    return 2;
  }
  try {
    // 0 means that everything was proved, 1 that a route or campaign failed, 2 that the command
    // could not be carried out.
    return solve(parseOptions(words)) ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "solve: {}\n", error.what());
    return 2;
  }
}
