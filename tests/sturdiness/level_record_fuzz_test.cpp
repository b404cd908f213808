/*
 * Fuzzes readLevelRecord with damaged level files held in memory. Each input is written to its own
 * MemoryFiles and read, and fault checks that whatever came back keeps to the promised ranges.
 * Turning the input down altogether is a valid answer.
 */
#include <cmath>

#include "core/level_record.h"
#include "platform/files/memory_files.h"
#include "sturdiness/fuzzing.h"
#include "support/stage.h"

namespace zephlin {
namespace {

constexpr int kMostInputs = 40'000;
constexpr auto kBudget = std::chrono::seconds(6);
const RecordPlace kPlace{"LevelEditor Files/Fuzz/"};

/// What the reader promises for any input; empty when it kept its word.
std::string fault(const LevelRecord& record, const Kinds& kinds) {
  if (const auto& header = record.header) {
    if (header->widthBlocks < 32 || header->widthBlocks > 100 || header->heightBlocks < 22 ||
        header->heightBlocks > 100)
      return "a size out of range";
    if (header->startColor < ColorCode::red || header->startColor > ColorCode::white) return "a colour out of range";
    // Written as a negated range so that a NaN fails too: it compares false with everything and
    // would slip past a test for below 0 or above 999.
    if (!(header->diamondTime >= 0 && header->diamondTime <= 999)) return "a diamond time out of range";
    if (!(header->starRotation >= 0 && header->starRotation <= 360)) return "a star rotation out of range";
    if (!header->name.empty() && !validLevelName(header->name)) return "an unsafe name";
  }
  // A record without an object list is checked as an empty one.
  for (const StoredObject& object : record.objects.value_or(std::vector<StoredObject>{})) {
    if (!kinds.countsAs(object.kind, o_leveleditorloadplacement)) return "a kind that is not stored";
    for (const double value : {object.at.x, object.at.y, object.frame, object.xscale, object.yscale})
      if (!std::isfinite(value) || std::abs(value) > 5000) return "a number out of range";
  }
  return "";
}

TEST(LevelRecordFuzz, NoRecordCrashesHangsOrTakesMoreThanItsBound) {
  Stage run;
  const FuzzTarget target{
      // Real records, and every input that once made the reader fail.
      .corpus = "sturdiness/records/corpus",
      .failed = "sturdiness/records/failed",
      .files = {std::string(kHeaderFile), std::string(kObjectListFile)},
      .read =
          [&](const FuzzInput& input) {
            MemoryFiles files;
            // A file that the input lacks is never written, so the reader also meets records with
            // one file missing.
            for (const auto& [name, text] : input) files.write(kPlace.prefix + name, text);
            const auto record = readLevelRecord(files, run.game.kinds(), kPlace);
            return record ? fault(*record, run.game.kinds()) : "";
          },
  };
  const int tried = fuzz(target, kBudget, kMostInputs);
  RecordProperty("inputs", tried);
  // Guards against a run that passes because the time went by with hardly any input read.
  EXPECT_GT(tried, 100);
}

}  // namespace
}  // namespace zephlin
