/*
 * Turns the text of room files and legends into placements, line by line. `Words` splits a line
 * with one word of lookahead, `PlacementReader` builds a placement and its set-up steps from those
 * words, and `RoomReader` decides whether a line is a grid row, a letter's meaning or a directive.
 * Names of kinds, sprites, facts and fields are checked while reading, so the vocabulary must be
 * filled before. Grids look letters up in the legends that `parseLegends` stores there, so that
 * has to run before `parseRoom`.
 */
#include "platform/engine/room_parser.h"

#include <algorithm>
#include <optional>

#include "platform/assets.h"
#include "platform/error.h"
#include "platform/files/source_text.h"
#include "platform/parse_number.h"

namespace zephlin {
namespace {

constexpr double kCell = 32;
constexpr char kEmptyCell = '.';
constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kPunctuation = ":;,";
constexpr std::string_view kWordEnds = " \t:;,";

/// The words and punctuation marks of a line, up to a comment.
class Words {
 public:
  explicit Words(std::string_view line) : rest_(line) { advance(); }

  bool done() const { return word_.empty(); }

  bool accept(std::string_view word) {
    if (word_ != word) return false;
    advance();
    return true;
  }

  std::string_view take(std::string_view what) {
    if (done()) fail("expected ", what);
    const std::string_view word = word_;
    advance();
    return word;
  }

  double number() {
    const std::string_view word = take("a number");
    if (const auto value = parseReal(word)) return *value;
    fail("expected a number, not \"", excerpt(word), "\"");
  }

  Vec2 pair() {
    const double x = number();
    return {x, number()};
  }

  void expect(std::string_view word) {
    if (!accept(word)) fail("expected \"", word, "\", not \"", excerpt(word_), "\"");
  }

  void finish() const {
    if (!done()) fail("unexpected \"", excerpt(word_), "\"");
  }

 private:
  void advance() {
    rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks), rest_.size()));
    // A `#` opens a comment only where a word would start; in `a#b` it is part of the word.
    if (rest_.starts_with('#')) rest_ = {};
    const bool mark = !rest_.empty() && kPunctuation.find(rest_.front()) != std::string_view::npos;
    // A mark is a word by itself, so `a,b` gives three words, while `<`, `>` and `=` need blanks
    // around them to stand alone.
    word_ = rest_.substr(0, mark ? 1 : rest_.find_first_of(kWordEnds));
    rest_.remove_prefix(word_.size());
  }

  std::string_view rest_;
  std::string_view word_;
};

/// Reads "KIND [X Y] MODIFIERS SET-UP".
class PlacementReader {
 public:
  PlacementReader(Words& words, const RoomVocabulary& vocabulary) : words_(words), vocabulary_(vocabulary) {}

  // Modifiers are applied as they come: `offset` adds to the position, while a repeated `scale`
  // replaces the earlier one. Without a position, as in a legend, `offset` shifts the instance
  // from its cell.
  Placement read(bool withPosition) {
    placement_.kind = readKind();
    if (withPosition) placement_.position = words_.pair();
    while (readModifier()) continue;
    if (!words_.done()) {
      // A `;` must be followed by another clause: at the end of a line, `readStep` fails for want
      // of a step.
      do readClause();
      while (words_.accept(";"));
    }
    words_.finish();
    return placement_;
  }

 private:
  Kind readKind() {
    const std::string_view name = words_.take("a kind");
    const Kind kind = vocabulary_.kinds->find(name);
    if (!kind) fail("there is no kind ", excerpt(name));
    // Remembered so that `scaleFor` finds the placed kind in front and `takesWord` knows the kinds
    // the instance may have become by then.
    kinds_.push_back(&(*vocabulary_.kinds)[vocabulary_.kinds->indexOf(kind)]);
    return kind;
  }

  Sprite readSprite() {
    const std::string_view name = words_.take("a sprite");
    const Sprite sprite = vocabulary_.assets->findSprite(name);
    if (!sprite) fail("there is no sprite ", excerpt(name));
    return sprite;
  }

  bool readModifier() {
    if (words_.accept("offset"))
      placement_.position = placement_.position + words_.pair();
    else if (words_.accept("scale"))
      placement_.scale = words_.pair();
    else if (words_.accept("size"))
      placement_.scale = scaleFor(words_.pair());
    else if (words_.accept("angle"))
      placement_.angle = words_.number();
    else if (words_.accept("frame"))
      placement_.frame = words_.number();
    else
      return false;
    return true;
  }

  // A size of 64 by 32 on a sprite of 32 by 32 gives a scale of 2 by 1. The sprite is that of the
  // prototype, whatever a `sprite` step chooses later.
  Vec2 scaleFor(Vec2 size) const {
    const Sprite sprite = kinds_.front()->prototype->sprite_index;
    if (!sprite) fail(placement_.kind.text(), " has no sprite to size");
    const SpriteInfo& info = (*vocabulary_.assets)[sprite];
    return {size.x / info.width, size.y / info.height};
  }

  void readClause() {
    const Condition condition = words_.accept("if") ? readCondition() : Condition();
    // Each step gets its own copy, so in `if a: move 8 0, remove` both depend on `a`.
    do placement_.setup.emplace_back(readStep()).condition = condition;
    while (words_.accept(","));
  }

  // `and` binds tighter than `or`: `a and b or c` becomes the alternatives {a, b} and {c}.
  Condition readCondition() {
    Condition condition;
    do {
      auto& tests = condition.alternatives.emplace_back();
      do tests.push_back(readTest());
      while (words_.accept("and"));
    } while (words_.accept("or"));
    words_.expect(":");
    return condition;
  }

  Condition::Test readTest() {
    const bool negated = words_.accept("not");
    const std::string_view name = words_.take("something to test");
    const auto fact = vocabulary_.facts.find(name);
    if (fact == vocabulary_.facts.end()) fail("nothing is known about \"", excerpt(name), "\"");
    for (const char* relation : {"<", ">", "="})
      if (words_.accept(relation)) return {fact->second, *relation, words_.number(), negated};
    // A bare name asks for a value other than 0, stored as a negated `= 0`; `not` before it turns
    // that into a plain `= 0`.
    return {fact->second, '=', 0, !negated};
  }

  SetupStep readStep() {
    using enum SetupStep::Action;
    SetupStep step;
    if (words_.accept("become")) {
      step.action = become;
      step.kind = readKind();
    } else if (words_.accept("move")) {
      step.action = move;
      step.offset = words_.pair();
    } else if (words_.accept("sprite")) {
      step.action = sprite;
      step.sprite = readSprite();
    } else if (words_.accept("set")) {
      step.action = set;
      step.field = words_.take("a field");
      // The kinds read so far settle what is allowed, so a field that only a later `become` brings
      // is refused.
      step.value = readValue(takesWord(step.field));
    } else if (!words_.accept("remove")) {
      fail("expected remove, become, move, sprite or set, not \"", excerpt(words_.take("a step")), "\"");
    }
    return step;
  }

  /// Whether the field may be set to a word; an `Error` when none of the kinds has it.
  bool takesWord(std::string_view field) const {
    bool found = false, word = false;
    for (const KindInfo* kind : kinds_) {
      const FieldSetter* setter = findField(*kind, field);
      found |= setter != nullptr;
      // One kind that takes a word is enough, since the kind the instance has by then may depend
      // on conditions.
      word |= setter && setter->takesWord;
    }
    if (!found) fail(placement_.kind.text(), " has no field ", excerpt(field));
    return word;
  }

  FieldValue readValue(bool wordAllowed) {
    const std::string_view word = words_.take("a value");
    const auto number = word == "true" ? std::optional(1.0) : word == "false" ? std::optional(0.0) : parseReal(word);
    if (!number && !wordAllowed) fail("expected a number, true or false, not \"", excerpt(word), "\"");
    // The text is kept for numbers too, so a field that takes a word receives `12` as written. A
    // word that is no number leaves 0 beside it.
    return {number.value_or(0), std::string(word)};
  }

  Words& words_;
  const RoomVocabulary& vocabulary_;
  Placement placement_;
  std::vector<const KindInfo*> kinds_;  ///< The placed kind, then those it may become.
};

/// Reads a line "C = ..." into `legend`; false for any other line.
bool readLetter(std::string_view line, const RoomVocabulary& vocabulary, Legend& legend) {
  // The letter is the first character and ` = ` must follow at once; a `#` is ruled out because it
  // opens a comment.
  if (line.size() < 4 || line.substr(1, 3) != " = " || line.front() == '#') return false;
  Words words(line.substr(4));
  // `emplace` doesn't overwrite, so a letter defined twice in one legend is an error.
  if (line.front() == kEmptyCell ||
      !legend.emplace(line.front(), PlacementReader(words, vocabulary).read(false)).second)
    fail("'", line.substr(0, 1), "' already has a meaning");
  return true;
}

class RoomReader {
 public:
  explicit RoomReader(const RoomVocabulary& vocabulary) : vocabulary_(vocabulary) {}

  // After a layer's name, lines are rows until an empty one, so nothing there is read as a comment
  // or directive.
  void read(std::string_view line) {
    if (line.empty())
      layer_ = nullptr;
    else if (layer_)
      readRow(line);
    else if (!readLetter(line, vocabulary_, ownLetters_))
      readDirective(Words(line));
  }

  RoomLayout finish() {
    // A stated size wins, wherever its line stands, over the one that grew with the grids.
    layout_.size = statedSize_.value_or(layout_.size);
    return std::move(layout_);
  }

 private:
  void readDirective(Words words) {
    if (words.done()) return;
    if (words.accept("place"))
      layout_.placements.push_back(PlacementReader(words, vocabulary_).read(true));
    else if (words.accept("size"))
      statedSize_ = words.pair();
    else if (words.accept("backdrop"))
      layout_.backdrop = readColor(words.take("a colour"));
    else
      beginLayer(words.take("a layer"));
    words.finish();
  }

  static Color readColor(std::string_view word) {
    const auto color = parseHexColor(word);
    if (!color) fail("expected a colour as RRGGBB, not \"", excerpt(word), "\"");
    return *color;
  }

  void beginLayer(std::string_view name) {
    const auto layer = vocabulary_.layers.find(name);
    if (layer == vocabulary_.layers.end()) fail("unexpected \"", excerpt(name), "\"");
    layer_ = &layer->second;
    row_ = 0;
  }

  void readRow(std::string_view cells) {
    if (row_ == 0) columns_ = cells.size();
    if (cells.size() != columns_)
      fail("this row has ", std::to_string(cells.size()), " cells, the first has ", std::to_string(columns_));
    for (std::size_t column = 0; column < columns_; ++column) {
      if (cells[column] == kEmptyCell) continue;
      Placement& placement = layout_.placements.emplace_back(meaningOf(cells[column]));
      // With cells of 32 pixels, column 3 of row 2 lies at (96, 64), counted from 0; an offset in
      // the legend is added.
      placement.position = placement.position + Vec2{column * kCell, row_ * kCell};
    }
    ++row_;
    layout_.size = {std::max(layout_.size.x, columns_ * kCell), std::max(layout_.size.y, row_ * kCell)};
  }

  const Placement& meaningOf(char letter) const {
    // The room's own letters come first, so they override the layer's.
    for (const Legend* legend : {&ownLetters_, layer_})
      if (const auto entry = legend->find(letter); entry != legend->end()) return entry->second;
    fail("'", std::string(1, letter), "' is in no legend");
  }

  const RoomVocabulary& vocabulary_;
  RoomLayout layout_;
  std::optional<Vec2> statedSize_;
  Legend ownLetters_;
  const Legend* layer_ = nullptr;
  std::size_t columns_ = 0;
  int row_ = 0;
};

}  // namespace

RoomLayout parseRoom(std::string_view text, std::string_view file, const RoomVocabulary& vocabulary) {
  RoomReader reader(vocabulary);
  forEachLine(text, file, [&](std::string_view line) { reader.read(line); });
  return reader.finish();
}

void parseLegends(std::string_view text, std::string_view file, RoomVocabulary& vocabulary) {
  Legend* legend = nullptr;
  // A header `[name]` opens a legend, or goes on with one opened before. Other lines must be
  // letters, blank or comments, and a letter before the first header is an error.
  forEachLine(text, file, [&](std::string_view line) {
    if (line.starts_with('[') && line.ends_with(']'))
      legend = &vocabulary.layers[std::string(line.substr(1, line.size() - 2))];
    else if (!legend || !readLetter(line, vocabulary, *legend))
      Words(line).finish();
  });
}

}  // namespace zephlin
