/*
 * Checks the narrator twice over. The NarratorLines tests read the text files directly and hold
 * every line against the screen width, the markup parser and the list of levels. The NarratorTest
 * cases put him into a running stage and read what is drawn along the top after a number of
 * frames, which covers typing speed, changes of line, quoted values and silence.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>

#include "platform/graphics/rich_markup.h"
#include "playtest/harness.h"
#include "story/levels.h"
#include "story/narration.h"
#include "support/stage.h"

namespace zephlin {
namespace {

// A tag that the parser does not know stays in the text, which is why a remaining bracket can be
// reported as an error below.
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
  // Made after the long key names and the large death count are set, so that the lines are
  // measured at their widest.
  const Quotes quotes(run.game);
  for (std::string_view name : kNarratorFiles) {
    const TextFile& file = run.game.texts(name);
    for (const std::string& room : file.sectionNames()) {
      for (const std::string& line : file.section(room)) {
        const std::string shown = withoutTags(quotes.fill(line));
        EXPECT_LE(run.game.draw.measure(shown).x, kScreenWidth - 2 * 16) << shown;
        // Three line breaks make four rows, the most a line may have.
        EXPECT_LT(std::ranges::count(shown, '\n'), 4) << shown;
        EXPECT_EQ(shown.find('['), shown.npos) << "an unknown tag in " << shown;
      }
    }
  }
}

TEST(NarratorLines, EveryLevelHasItsTagAndItsVariants) {
  // Levels not listed here must have exactly one line.
  const std::map<int, std::size_t> variants{{1, 2}, {2, 2}, {5, 2},  {6, 3},  {7, 2},
                                            {8, 2}, {9, 2}, {10, 2}, {14, 2}, {100, 2}};
  const std::map<int, std::string> quoted{{36, "{interact}"}, {42, "{restart}"}, {79, "{deaths}"}, {90, "{interact}"}};
  for (int level = 1; level <= kLevelCount; ++level) {
    SCOPED_TRACE(level);
    const int world = worldOfLevel(level);
    const auto& lines = sharedContent().texts[kNarratorFiles[world]].section(levelRoom(level).text());
    // Has to stop the test on a mismatch, because front() below needs at least one line.
    ASSERT_EQ(lines.size(), variants.contains(level) ? variants.at(level) : 1);
    // Levels are counted anew in each world, so level 6 gives "W1-L6 ".
    const std::string tag = fmt::format("W{}-L{} ", world, level - (world - 1) * kLevelsPerWorld);
    for (const std::string& line : lines)
      EXPECT_EQ(withoutTags(line).starts_with(tag), level != 9 || line == lines.front()) << line;
    if (quoted.contains(level)) {
      EXPECT_THAT(lines.front(), testing::HasSubstr(quoted.at(level)));
    }
  }
}

class NarratorTest : public testing::Test {
 protected:
  void SetUp() override { run.game.ensure(o_narrator); }

  // The ledge gives the room a player, without whom the narrator says nothing.
  void enter(Room room) { run.enter(room, kPlayerOnALedge); }

  /// What stands along the top of the screen after that many frames.
  std::string typedAfter(int frames) {
    run.wait(frames);
    std::string typed;
    // A line can be drawn in several pieces, so those of the top row are joined.
    for (const DrawnText& text : run.picture.texts)
      if (text.y < 10) typed += text.text;
    return typed;
  }

  // Cut at the first line break, because typedAfter() sees only the top row.
  std::string written(std::string_view file, Room room, int variant = 0) const {
    const std::string line = withoutTags(run.game.texts(file).section(room.text()).at(variant));
    return line.substr(0, line.find('\n'));
  }

  Stage run;
};

TEST_F(NarratorTest, TypesThirtyCharactersASecondAtAnyRateButNotInAPause) {
  for (int rate : {60, 120}) {
    run.setRate(rate);
    // The previous rate left the game paused, and nothing is typed in a pause.
    run.game.run.pause = false;
    enter(r_boss3);
    // Half a second at 30 characters a second is 15, exactly the length of this text, whether it
    // took 30 frames or 60.
    EXPECT_EQ(typedAfter(rate / 2), "Boss: The Piano");
    run.game.run.pause = true;
    EXPECT_EQ(typedAfter(30), "Boss: The Piano");
  }
}

TEST_F(NarratorTest, ChangesHisLineAtOnceAndRetypesOnlyWhenAsked) {
  enter(r_boss2);
  EXPECT_EQ(typedAfter(100), "Boss: The Hammer.");
  run.game.bosses.boss2health = 1;
  // Two frames would type one character, so the full text shows that the new line was not typed
  // afresh. After the retype, 8 frames at 60 per second give the 4 letters of "Boss".
  EXPECT_EQ(typedAfter(2), "Boss: The Hammer. (One hit left)");
  run.game.hooks().retypeNarrator(run.game);
  EXPECT_EQ(typedAfter(8), "Boss");
}

TEST_F(NarratorTest, FollowsTheCoinsAndKeepsHisLineAboveTheCountsHeKnows) {
  enter(r_lvl6);
  // 5 and 6 coins each bring the next line; 7 has none of its own and keeps the line for 6.
  for (const auto& [coins, variant] : {std::pair{4, 0}, {5, 1}, {6, 2}, {7, 2}}) {
    run.game.run.special = coins;
    EXPECT_EQ(typedAfter(400), written("narrator_world1", r_lvl6, variant)) << coins;
  }
}

TEST_F(NarratorTest, QuotesTheValuesOfTheRoomsStart) {
  run.game.run.deaths = 4321;
  enter(r_lvl79);
  // Changed after the room has started, so the line must still quote 4321.
  run.game.run.deaths = 0;
  run.wait(900);
  EXPECT_TRUE(run.shows("4321"));

  // The text of a custom level keeps its colour tags, but its braces are shown as written and not
  // filled in.
  run.game.editor.leveleditorstring = "[c_red]Mind the {deaths} }";
  run.enter(r_customlevelworkshop);
  EXPECT_EQ(typedAfter(100), "Mind the {deaths} }");
}

TEST_F(NarratorTest, IsSilentWithoutAPlayerOrALineExceptOnTheDate) {
  run.enter(r_lvl3);
  EXPECT_EQ(typedAfter(100), "");
  enter(r_boss1prepare);
  EXPECT_EQ(typedAfter(200), "");
  run.game.mode.calendar = true;
  // The date is there in full after two frames, so it is not typed.
  EXPECT_EQ(typedAfter(2), "Year: 2022 | Month: 1 | Day: 1");
}

}  // namespace
}  // namespace zephlin
