#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>

#include "platform/graphics/rich_markup.h"
#include "playtest/harness.h"
#include "story/levels.h"
#include "story/narration.h"

namespace zephlin {
namespace {

std::string withoutTags(std::string_view line) {
  std::string plain;
  for (const RichSpan& span : parseRichText(line)) plain += span.text;
  return plain;
}

TEST(NarratorLines, EveryRowFitsTheScreen) {
  Harness run;
  run.game.controls.controlsinteract = run.game.controls.controlsrestart = "8";  // The longest name of a key.
  run.game.run.deaths = 99999;
  run.game.draw.font = fnt_cool2;
  const Quotes quotes(run.game);
  for (std::string_view name : kNarratorFiles) {
    const TextFile& file = run.game.texts(name);
    for (const std::string& room : file.sectionNames()) {
      for (const std::string& line : file.section(room)) {
        const std::string shown = withoutTags(quotes.fill(line));
        EXPECT_LE(run.game.draw.measure(shown).x, kScreenWidth - 2 * 16) << shown;
        EXPECT_LT(std::ranges::count(shown, '\n'), 4) << shown;
        EXPECT_EQ(shown.find('['), shown.npos) << "an unknown tag in " << shown;
      }
    }
  }
}

TEST(NarratorLines, EveryLevelHasItsTagAndItsVariants) {
  const std::map<int, std::size_t> variants{{1, 2}, {2, 2}, {5, 2},  {6, 3},  {7, 2},
                                            {8, 2}, {9, 2}, {10, 2}, {14, 2}, {100, 2}};
  const std::map<int, std::string> quoted{{36, "{interact}"}, {42, "{restart}"}, {79, "{deaths}"}, {90, "{interact}"}};
  for (int level = 1; level <= kLevelCount; ++level) {
    SCOPED_TRACE(level);
    const int world = worldOfLevel(level);
    const auto& lines = sharedContent().texts[kNarratorFiles[world]].section(levelRoomName(level));
    ASSERT_EQ(lines.size(), variants.contains(level) ? variants.at(level) : 1);
    const std::string tag = fmt::format("W{}-L{} ", world, level - (world - 1) * kLevelsPerWorld);
    for (const std::string& line : lines)
      EXPECT_EQ((withoutTags(line) + ' ').starts_with(tag), level != 9 || line == lines.front()) << line;
    if (quoted.contains(level)) {
      EXPECT_THAT(lines.front(), testing::HasSubstr(quoted.at(level)));
    }
  }
}

}  // namespace
}  // namespace zephlin
