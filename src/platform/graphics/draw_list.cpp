/*
 * Walks texts and joins side by side to rebuild what is read.
 */
#include "platform/graphics/draw_list.h"

namespace zephlin {

std::vector<Wording> DrawList::wordings() const {
  std::vector<Wording> found;
  auto join = joins.begin();
  for (std::size_t i = 0; i < texts.size();) {
    // Only the next join is compared, so joins must be ordered by `first` without overlap.
    const bool joined = join != joins.end() && join->first == i;
    found.push_back(joined ? join->whole : Wording{texts[i].x, texts[i].y, texts[i].text});
    i += joined ? (join++)->count : 1;
  }
  return found;
}

}  // namespace zephlin
