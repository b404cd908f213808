#pragma once

#include <string>
#include <vector>

#include "platform/engine/kinds.h"
#include "platform/geometry.h"
#include "platform/graphics/color.h"
#include "platform/name.h"

namespace zephlin {

/// Reads something about the game that a set-up line may ask for; a flag reads as 0 or 1.
using Fact = double (*)(const Game&);

/// Holds when all the tests of any one alternative hold. Without alternatives it always holds.
struct Condition {
  struct Test {
    Fact fact;
    char relation;  ///< '<', '>' or '='.
    double value;
    bool negated;
  };

  bool holds(const Game& game) const;

  std::vector<std::vector<Test>> alternatives;
};

struct SetupStep {
  enum class Action { remove, become, move, set, sprite };

  Condition condition;
  Action action = Action::remove;
  Kind kind;
  Sprite sprite;
  Vec2 offset;
  std::string field;
  FieldValue value;
};

struct Placement {
  Kind kind;
  Vec2 position;
  Vec2 scale{1, 1};
  double angle = 0;
  double frame = 0;
  std::vector<SetupStep> setup = {};  ///< Runs right after the create handler.
};

struct RoomLayout {
  std::string name;
  Vec2 size{kScreenWidth, kScreenHeight};
  Color backdrop = rgb(7, 8, 18);
  std::vector<Placement> placements;  ///< In the order of creation.
};

/// How a set-up line sets `field` on an instance of `kind`, or null when it has no such field.
const FieldSetter* findField(const KindInfo& kind, std::string_view field);

}  // namespace zephlin
