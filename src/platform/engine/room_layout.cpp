/*
 * Evaluates set-up conditions against the game and looks up the setter behind a field name, where
 * a kind's own fields come before those common to all instances.
 */
#include "platform/engine/room_layout.h"

#include <algorithm>

namespace zephlin {
namespace {

// Static, so that setters returned by `findField` stay valid. It has no prototype, so builder
// calls that write to one, such as `sprite`, can't be used here.
const KindInfo& commonFields() {
  static const KindInfo common = [] {
    KindInfo info;
    KindBuilder<Instance>(info)
        .field("depth", &Instance::depth)
        .field("visible", &Instance::visible)
        .field("image_alpha", &Instance::image_alpha)
        .field("image_angle", &Instance::image_angle)
        .field("image_blend", &Instance::image_blend)
        .field("image_index", &Instance::image_index)
        .field("image_speed", &Instance::image_speed);
    return info;
  }();
  return common;
}

}  // namespace

bool Condition::holds(const Game& game) const {
  const auto passes = [&](const Test& test) {
    const double fact = test.fact(game);
    const bool related = test.relation == '<'   ? fact < test.value
                         : test.relation == '>' ? fact > test.value
                                                : fact == test.value;
    // A negated test `< 3` on a fact of 5 passes: false differs from true.
    return related != test.negated;
  };
  return alternatives.empty() ||
         std::ranges::any_of(alternatives, [&](const auto& tests) { return std::ranges::all_of(tests, passes); });
}

const FieldSetter* findField(const KindInfo& kind, std::string_view field) {
  for (const KindInfo* owner : {&kind, &commonFields()})
    for (const auto& [name, setter] : owner->fields)
      if (name == field) return &setter;
  return nullptr;
}

}  // namespace zephlin
