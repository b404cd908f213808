/*
 * Feeds a reader with real inputs, kept failures and mutated inputs, and turns each broken bound
 * into a test failure. fuzz loads the pool, Mutator grows new inputs from two members of it, and
 * check times and measures one read. Faults that check reports for grown inputs are stored by
 * keep. For a crash, check leaves the input in current, where the signal handler finds it and
 * writes it out before the process dies.
 */
#include "sturdiness/fuzzing.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>

#include "platform/engine/random.h"
#include "sturdiness/allocations.h"
#include "support/mangler.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace zephlin {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::vector<FuzzInput> inputsIn(const fs::path& folder) {
  std::vector<fs::path> entries;
  if (fs::is_directory(folder)) entries.assign(fs::directory_iterator(folder), {});
  // The order of a directory listing is unspecified. Sorting keeps the pool's order, and with it
  // the choices of the seeded dice, the same between runs.
  std::ranges::sort(entries);
  std::vector<FuzzInput> inputs;
  for (const fs::path& entry : entries) {
    if (!fs::is_directory(entry)) continue;
    FuzzInput& input = inputs.emplace_back();
    for (const fs::path& file : fs::directory_iterator(entry)) {
      std::ifstream stream(file, std::ios::binary);
      input[file.filename().string()] = std::string(std::istreambuf_iterator<char>(stream), {});
    }
  }
  return inputs;
}

std::string keep(const fs::path& failed, const FuzzInput& input) {
  std::string all;
  for (const auto& [name, text] : input) all += name + '|' + text + '|';
  // The folder is named after a hash of the content, so the same failing input lands in the same
  // folder again instead of piling up.
  const fs::path folder = failed / std::to_string(std::hash<std::string>()(all));
  fs::create_directories(folder);
  for (const auto& [name, text] : input) std::ofstream(folder / name, std::ios::binary) << text;
  return folder.string();
}

// The input being read and where a crash keeps it, for the words of a dying test.
const FuzzInput* current = nullptr;
// Must be set before the handlers are installed, since keepCrash only reads it.
std::string crashFolder;

void writeRaw(const char* path, const std::string& text) {
  const int file = ::open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (file < 0) return;
  // One write may take only part of the text, so the loop carries on from where it stopped and
  // gives up on an error.
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t written = ::write(file, text.data() + done, text.size() - done);
    if (written <= 0) break;
    done += static_cast<std::size_t>(written);
  }
  ::close(file);
}

/// Keeps the input that brought the program down, by calls that a dying program may still make.
void keepCrash() {
  // Outside a read there is no input to blame, so nothing is written.
  if (!current) return;
  ::mkdir(crashFolder.c_str(), 0755);
  // On the stack, because the heap may be what is broken when this runs.
  char path[4096];
  for (const auto& [name, text] : *current) {
    std::snprintf(path, sizeof path, "%s/%s", crashFolder.c_str(), name.c_str());
    writeRaw(path, text);
  }
}

void onSignal(int signal) {
  keepCrash();
  // With the default action back in place, raising the signal again ends the process by that same
  // signal, so its parent sees the true cause.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

/// Changes an input in one of the ways that a damaged or hostile file differs from a real one.
class Mutator {
 public:
  explicit Mutator(const std::vector<std::string>& files) : files_(files) {}

  FuzzInput operator()(const FuzzInput& seed, const FuzzInput& other) {
    FuzzInput input = seed;
    const std::string& file = dice_.pick(files_);
    std::string text = input.contains(file) ? input[file] : "";
    // Seven draws for six ways: 5 and 6 both splice.
    switch (dice_.whole(0, 6)) {
      case 0: input[file] = mangle_(text); break;
      case 1: {
        const std::string& second = dice_.pick(files_);
        input[file] = mangle_(text);
        // A second file that the input lacks is created empty first. It may also be the same file,
        // which is then mangled twice.
        input[second] = mangle_(input[second]);
        break;
      }
      case 2: input.erase(file); break;
      case 3: input[file] = repeated(text); break;
      case 4: input[file] = nested(text); break;
      default: input[file] = spliced(text, other.contains(file) ? other.at(file) : ""); break;
    }
    return input;
  }

 private:
  // May give the size itself, the position just behind the last character, which substr and insert
  // both accept.
  std::size_t at(const std::string& text) { return dice_.whole(0, static_cast<int>(text.size())); }

  /// A stretch of the text many times over, as a list of records run wild.
  std::string repeated(std::string text) {
    const std::size_t from = at(text), length = dice_.whole(1, 120);
    // Shorter than length near the end of the text, and empty at the very end, where the text then
    // stays as it was.
    const std::string piece = text.substr(from, length);
    std::string copies;
    for (int count = dice_.whole(2, 3000); count > 0; --count) copies += piece;
    return text.insert(from, copies);
  }

  std::string nested(std::string text) {
    const int depth = dice_.whole(1, 200);
    const std::size_t where = at(text);
    text.insert(where, std::string(depth, dice_.oneIn(2) ? '[' : '{'));
    // Leaves the brackets open half of the time. Otherwise the closers go right behind the
    // openers, so depth 2 at the start of ab gives [[]]ab. They are square even after curly
    // openers.
    return dice_.oneIn(2) ? text : text.insert(std::min(text.size(), where + depth), std::string(depth, ']'));
  }

  std::string spliced(const std::string& one, const std::string& two) {
    // The min keeps substr from throwing when the offset lies beyond the end of a short text.
    return one.substr(0, at(one)) + two.substr(std::min(two.size(), static_cast<std::size_t>(dice_.whole(0, 4000))));
  }

  const std::vector<std::string>& files_;
  // A fixed seed makes dice_ draw the same sequence in every run.
  Random dice_{20260101};
  Mangler mangle_;
};

std::size_t sizeOf(const FuzzInput& input) {
  std::size_t size = 0;
  for (const auto& [name, text] : input) size += text.size();
  return size;
}

/// Empty when the reader read it safely and within its bounds; otherwise what went wrong.
std::string check(const FuzzTarget& target, const FuzzInput& input) {
  current = &input;
  const auto start = Clock::now();
  const AllocationWatch watch;
  const std::string fault = target.read(input);
  // With the default bound of 48 MiB, an input of 1 MiB may take up to 48 + 4 = 52 MiB.
  const std::size_t memory = watch.peak();
  const auto took = Clock::now() - start;
  current = nullptr;
  // Time is judged first, then memory, so the reader's own fault is reported only when both bounds
  // were kept.
  if (took > target.slowest) return "too slow";
  // The input's own copies, in the files and as they are read, are not the reader's doing.
  if (memory > target.mostMemory + 4 * sizeOf(input)) return "too much memory";
  return fault;
}

}  // namespace

int fuzz(const FuzzTarget& target, std::chrono::seconds budget, int mostInputs) {
  constexpr std::size_t kLargestPool = 64;
  crashFolder = (target.failed / "crashed").string();
  for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS}) std::signal(signal, onSignal);
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizer ends the process itself, so its callback is the chance to keep the input.
  __sanitizer_set_death_callback(keepCrash);
#endif
  std::vector<FuzzInput> pool = inputsIn(target.corpus);
  EXPECT_FALSE(pool.empty()) << "no corpus in " << target.corpus;
  // EXPECT_FALSE does not leave the function, and the dice need something to pick from.
  if (pool.empty()) return 0;
  // The crashed folder lies inside failed, so an input that brought down an earlier run is read
  // again here.
  for (const FuzzInput& input : inputsIn(target.failed)) EXPECT_EQ(check(target, input), "") << "a kept failure";
  for (const FuzzInput& input : pool) EXPECT_EQ(check(target, input), "") << "a real input";

  Mutator mutate(target.files);
  Random dice(7);
  const auto end = Clock::now() + budget;
  int tried = 0;
  for (; tried < mostInputs && Clock::now() < end; ++tried) {
    const FuzzInput input = mutate(dice.pick(pool), dice.pick(pool));
    if (const std::string wrong = check(target, input); !wrong.empty())
      ADD_FAILURE() << wrong << ", kept in " << keep(target.failed, input);
    // Some of the damage is built on, so that it reaches further into the format.
    if (dice.oneIn(8) && sizeOf(input) < (1 << 20)) {
      // Once 64 inputs are in, a new one takes a random place, which may be that of a real input.
      // This and the 1 MiB limit bound the memory of the pool.
      if (pool.size() < kLargestPool)
        pool.push_back(input);
      else
        pool[dice.whole(0, kLargestPool - 1)] = input;
    }
  }
  return tried;
}

}  // namespace zephlin
