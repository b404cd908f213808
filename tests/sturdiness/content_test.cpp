/*
 * Sweeps over the whole content of the game rather than single cases. One test enters and draws
 * every room and bounds the draw calls of the playable ones. The other reads the source text line
 * by line through wordsOf, gathers the names in SourceNames and compares those that the content
 * lacks with a list of excused ones.
 */
#include <gmock/gmock.h>

#include "platform/files/source_text.h"
#include "sturdiness/monkey.h"

namespace zephlin {
namespace {

using testing::IsEmpty;
using Words = std::vector<std::string>;

constexpr int kMostDrawCalls = 20;

TEST(EveryRoom, IsEnteredAndDrawnWithinTheBudgetOfDrawCalls) {
  Harness run;
  run.boot();
  run.game.settings.visual3dsettings = true;
  const Game atMenu = run.game;
  for (Room room : run.game.rooms().all()) {
    SCOPED_TRACE(room.text());
    // Puts back the copy taken after the boot, so that no room inherits what an earlier one left
    // behind.
    run.game = atMenu;
    ASSERT_NO_THROW({
      isPlayable(room) ? run.play(room) : run.game.enterRoom(room);
      run.wait(5);
      run.renderer().render(run.picture, kThumbnail);  // This one may have to make room for its textures.
      run.renderer().render(run.picture, kThumbnail);
    });
    if (isPlayable(room)) {
      EXPECT_LE(run.renderer().drawCalls(), kMostDrawCalls);
    }
  }
}

/// The identifiers of a line of code. One that begins a text keeps its opening quote.
Words wordsOf(std::string_view line) {
  // Starts with one empty word, so back() and words[0] exist even for a blank line. The line
  // create(Kind("o_door")) gives create, Kind, "o_door and a last empty word.
  Words words(1);
  for (char c : line.substr(0, line.find("//"))) {
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || (c == '"' && words.back().empty()))
      words.back() += c;
    else if (!words.back().empty())
      words.emplace_back();
  }
  return words;
}

/// A missing asset never gets this far: it fails the build.
bool exists(std::string_view type, std::string_view name) {
  const GameContent& content = sharedContent();
  if (type == "Kind") return content.kinds.indexOf(Kind(name)) != NameIndex::kAbsent;
  // Names of any other type count as present.
  return type != "Room" || content.rooms.find(name);
}

/// What the game's code does with names: those declared by `ZEPHLIN_NAME`, and those written as `Kind("o_door")`.
class SourceNames {
 public:
  SourceNames() {
    for (const char* extension : {".h", ".cpp"})
      for (const std::string& path : listSources("../src", extension))
        forEachLine(readSource(path), path, [this](std::string_view line) { read(line); });
  }

  std::set<std::string> usedButMissing() const {
    std::set<std::string> missing;
    // Goes through the declared names, so a word in the sources that was never given a type is not
    // reported.
    for (const auto& [name, type] : types_)
      if (used_.contains(name) && !exists(type, name)) missing.insert(name);
    return missing;
  }

  /// Groups among them, which can be queried but not created.
  Words createdButNoKind() const {
    Words wrong;
    // What follows create may be a local variable or a type. Such words are not in types_ and drop
    // out here.
    for (const std::string& name : created_)
      if (types_.contains(name) && !sharedContent().kinds.find(name)) wrong.push_back(name);
    return wrong;
  }

 private:
  void read(std::string_view line) {
    const Words words = wordsOf(line);
    // Returns before used_ is filled, so a declaration alone does not count as a use.
    // ZEPHLIN_NAME(Kind, o_door) stores Kind under o_door.
    if (words[0] == "ZEPHLIN_NAME") return void(types_[words.at(2)] = words.at(1));
    used_.insert(words.begin(), words.end());
    for (std::size_t i = 1; i < words.size(); ++i) {
      const std::string &before = words[i - 1], &word = words[i];
      if (before == "create" || before == "ensure") created_.insert(word);
      // Drops the opening quote, so that a name written as text and a declared one share an entry.
      if (kTypes.contains(before) && word.starts_with('"')) types_[*used_.insert(word.substr(1)).first] = before;
    }
  }

  static inline const std::set<std::string> kTypes{"Kind", "Room"};

  std::map<std::string, std::string> types_;
  std::set<std::string> used_;
  std::set<std::string> created_;
};

std::set<std::string> namesOfAbsentModes() {
  const std::string path = "sturdiness/absent_names.txt";
  std::set<std::string> names;
  forEachLine(readSource(path), path, [&](std::string_view line) {
    for (const std::string& word : wordsOf(line.substr(0, line.find('#')))) names.insert(word);
  });
  // wordsOf leaves empty words behind, which are no names.
  names.erase("");
  return names;
}

TEST(EveryName, ThatTheSourcesUseExists) {
  const SourceNames names;
  // Compared both ways: a missing name must be excused, and an excuse must still be needed. The
  // sets are sorted, as set_difference requires.
  const std::set<std::string> missing = names.usedButMissing(), excused = namesOfAbsentModes();
  Words unexcused, needless;
  std::ranges::set_difference(missing, excused, std::back_inserter(unexcused));
  std::ranges::set_difference(excused, missing, std::back_inserter(needless));
  EXPECT_THAT(unexcused, IsEmpty());
  EXPECT_THAT(needless, IsEmpty()) << "take these out of absent_names.txt";
  EXPECT_THAT(names.createdButNoKind(), IsEmpty());
}

}  // namespace
}  // namespace zephlin
