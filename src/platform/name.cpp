/*
 * Adds to a hash table with linear probing, where hash 0 marks a free slot.
 */
#include "platform/name.h"

#include <utility>

#include "platform/error.h"

namespace zephlin {

void NameIndex::add(std::uint32_t hash, std::string_view text, int position) {
  if (find(hash) != kAbsent) fail("the name ", text, " is already taken");
  // At most a quarter full, so probing meets a free slot; the fifth name doubles 16 slots. Entries
  // are reinserted because their slots depend on the mask.
  if (++used_ * 4 > entries_.size()) {
    const auto old = std::exchange(entries_, std::vector<Entry>(entries_.size() * 2));
    mask_ = entries_.size() - 1;
    for (const Entry& entry : old)
      if (entry.hash != 0) insert(entry);
  }
  insert({hash, position});
}

void NameIndex::insert(Entry entry) {
  std::size_t i = entry.hash & mask_;
  while (entries_[i].hash != 0) i = (i + 1) & mask_;
  entries_[i] = entry;
}

}  // namespace zephlin
