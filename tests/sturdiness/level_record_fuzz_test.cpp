#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "core/level_record.h"
#include "platform/files/memory_files.h"
#include "sturdiness/allocations.h"
#include "support/mangler.h"
#include "support/stage.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace zephlin {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Real records, and every input that once made the reader fail. A new failure is kept beside the latter.
const fs::path kCorpus = "sturdiness/records/corpus";
const fs::path kFailed = "sturdiness/records/failed";

constexpr int kMostInputs = 40'000;
constexpr auto kBudget = std::chrono::seconds(6);
constexpr auto kSlowest = std::chrono::seconds(1);
/// Above the input itself: the largest list's records, and the parser's own.
constexpr std::size_t kMostMemory = 48 << 20;
const RecordPlace kPlace{"LevelEditor Files/Fuzz/"};

/// Both files of a record; either may be missing.
struct Input {
  std::optional<std::string> header;
  std::optional<std::string> objects;
};

std::optional<std::string> fileText(const fs::path& path) {
  if (!fs::exists(path)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

std::vector<Input> inputsIn(const fs::path& folder) {
  std::vector<Input> inputs;
  std::vector<fs::path> entries;
  if (fs::is_directory(folder)) entries.assign(fs::directory_iterator(folder), {});
  std::ranges::sort(entries);
  for (const fs::path& entry : entries)
    inputs.push_back({fileText(entry / kHeaderFile), fileText(entry / kObjectListFile)});
  return inputs;
}

// The input being read, for the words of a dying test.
const Input* current = nullptr;

void writeRaw(const char* path, const std::optional<std::string>& text) {
  if (!text) return;
  const int file = ::open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (file < 0) return;
  for (std::size_t done = 0; done < text->size();) {
    const ssize_t written = ::write(file, text->data() + done, text->size() - done);
    if (written <= 0) break;
    done += static_cast<std::size_t>(written);
  }
  ::close(file);
}

/// Keeps the input that brought the program down, by calls that a dying program may still make.
void keepCrash() {
  if (!current) return;
  ::mkdir("sturdiness/records/failed/crashed", 0755);
  writeRaw("sturdiness/records/failed/crashed/OtherLevelEditor.sav", current->header);
  writeRaw("sturdiness/records/failed/crashed/LevelEditor.sav", current->objects);
}

void onSignal(int signal) {
  keepCrash();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

std::string keep(const Input& input) {
  const std::string name =
      std::to_string(std::hash<std::string>()(input.header.value_or("-") + '|' + input.objects.value_or("-")));
  fs::create_directories(kFailed / name);
  for (const auto& [file, text] : {std::pair{kHeaderFile, input.header}, {kObjectListFile, input.objects}})
    if (text) std::ofstream(kFailed / name / file, std::ios::binary) << *text;
  return (kFailed / name).string();
}

/// What the reader promises for any input; empty when it kept its word.
std::string fault(const LevelRecord& record, const Kinds& kinds) {
  if (const auto& header = record.header) {
    if (header->widthBlocks < 32 || header->widthBlocks > 100 || header->heightBlocks < 22 ||
        header->heightBlocks > 100)
      return "a size out of range";
    if (header->startColor < ColorCode::red || header->startColor > ColorCode::white) return "a colour out of range";
    if (!(header->diamondTime >= 0 && header->diamondTime <= 999)) return "a diamond time out of range";
    if (!(header->starRotation >= 0 && header->starRotation <= 360)) return "a star rotation out of range";
    if (!header->name.empty() && !validLevelName(header->name)) return "an unsafe name";
  }
  for (const StoredObject& object : record.objects.value_or(std::vector<StoredObject>{})) {
    if (!kinds.countsAs(object.kind, o_leveleditorloadplacement)) return "a kind that is not stored";
    for (const double value : {object.at.x, object.at.y, object.frame, object.xscale, object.yscale})
      if (!std::isfinite(value) || std::abs(value) > 5000) return "a number out of range";
  }
  return "";
}

/// Changes an input in one of the ways that a damaged or hostile file differs from a real one.
class Mutator {
 public:
  Input operator()(const Input& seed, const Input& other) {
    Input input = seed;
    switch (dice_.whole(0, 7)) {
      case 0: input.header = mangle_(input.header.value_or("")); break;
      case 1: input.objects = mangle_(input.objects.value_or("")); break;
      case 2:
        input.header = mangle_(input.header.value_or(""));
        input.objects = mangle_(input.objects.value_or(""));
        break;
      case 3: input.header.reset(); break;
      case 4: input.objects.reset(); break;
      case 5: input.objects = repeated(input.objects.value_or("")); break;
      case 6: input.objects = nested(input.objects.value_or("")); break;
      default: input.objects = spliced(input.objects.value_or(""), other.objects.value_or("")); break;
    }
    return input;
  }

 private:
  std::size_t at(const std::string& text) { return dice_.whole(0, static_cast<int>(text.size())); }

  /// A stretch of the text many times over, as a list of records run wild.
  std::string repeated(std::string text) {
    const std::size_t from = at(text), length = dice_.whole(1, 120);
    const std::string piece = text.substr(from, length);
    std::string copies;
    for (int count = dice_.whole(2, 3000); count > 0; --count) copies += piece;
    return text.insert(from, copies);
  }

  std::string nested(std::string text) {
    const int depth = dice_.whole(1, 200);
    const std::size_t where = at(text);
    text.insert(where, std::string(depth, dice_.oneIn(2) ? '[' : '{'));
    return dice_.oneIn(2) ? text : text.insert(std::min(text.size(), where + depth), std::string(depth, ']'));
  }

  std::string spliced(const std::string& one, const std::string& two) {
    return one.substr(0, at(one)) + two.substr(std::min(two.size(), static_cast<std::size_t>(dice_.whole(0, 4000))));
  }

  Random dice_{20260101};
  Mangler mangle_;
};

class LevelRecordFuzz : public testing::Test {
 protected:
  /// Empty when the reader read it safely; otherwise what went wrong.
  std::string check(const Input& input) {
    MemoryFiles files;
    if (input.header) files.write(kPlace.header(), *input.header);
    if (input.objects) files.write(kPlace.objects(), *input.objects);
    current = &input;
    const auto start = Clock::now();
    const AllocationWatch watch;
    const auto record = readLevelRecord(files, run.game.kinds(), kPlace);
    const std::size_t memory = watch.peak();
    const auto took = Clock::now() - start;
    current = nullptr;
    if (took > kSlowest) return "too slow";
    if (memory > kMostMemory) return "too much memory";
    return record ? fault(*record, run.game.kinds()) : "";
  }

  Stage run;
};

TEST_F(LevelRecordFuzz, NoRecordCrashesHangsOrTakesMoreThanItsBound) {
  for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS}) std::signal(signal, onSignal);
#if defined(__SANITIZE_ADDRESS__)
  __sanitizer_set_death_callback(keepCrash);
#endif
  std::vector<Input> pool = inputsIn(kCorpus);
  ASSERT_FALSE(pool.empty()) << "no corpus in " << kCorpus;
  for (const Input& input : inputsIn(kFailed)) EXPECT_EQ(check(input), "") << "a kept failure";
  for (const Input& input : pool) ASSERT_EQ(check(input), "");

  Mutator mutate;
  Random dice(7);
  const auto end = Clock::now() + kBudget;
  int tried = 0;
  for (; tried < kMostInputs && Clock::now() < end; ++tried) {
    const Input& seed = pool[dice.whole(0, static_cast<int>(pool.size()) - 1)];
    const Input input = mutate(seed, pool[dice.whole(0, static_cast<int>(pool.size()) - 1)]);
    if (const std::string wrong = check(input); !wrong.empty()) ADD_FAILURE() << wrong << ", kept in " << keep(input);
    // Some of the damage is built on, so that it reaches further into the format.
    if (dice.oneIn(8) && input.objects && input.objects->size() < (1 << 20)) {
      if (pool.size() < 64)
        pool.push_back(input);
      else
        pool[dice.whole(0, 63)] = input;
    }
  }
  RecordProperty("inputs", tried);
  EXPECT_GT(tried, 100);
}

}  // namespace
}  // namespace zephlin
