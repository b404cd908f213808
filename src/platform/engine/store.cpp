/*
 * Keeps instances at fixed addresses by placing them one after another in large blocks and
 * recording each one's place by slot. An instance that leaves its slot waits in a retired list;
 * sweeping destroys it and hands its memory on to later instances that take the same number of
 * grains. Assignment rebuilds the whole store by packing the other's instances, without the
 * retired ones, into the first block.
 */
#include "platform/engine/store.h"

#include <algorithm>
#include <utility>

#include "platform/engine/kinds.h"

namespace zephlin {
namespace {

constexpr std::size_t kBlockSize = 32 * 1024;
constexpr std::size_t kGrain = alignof(std::max_align_t);

// Rounds up, so that consecutive pieces stay aligned: with a grain of 16, 40 bytes take 3 grains
// and 48 also take 3.
std::size_t grainsOf(std::size_t size) { return (size + kGrain - 1) / kGrain; }

}  // namespace

Store& Store::operator=(const Store& other) {
  if (this == &other) return *this;
  clear();
  // Packed into one block, which a store that is copied into again and again keeps.
  std::size_t total = 0;
  for (const Entry& entry : other.entries_)
    if (entry.instance) total += grainsOf(entry.kind->size) * kGrain;
  if (blocks_.empty() || blocks_.front().size < total) {
    blocks_.clear();
    const std::size_t size = std::max(total, kBlockSize);
    blocks_.push_back({std::make_unique_for_overwrite<std::byte[]>(size), size});
  }
  std::byte* next = blocks_.front().memory.get();
  entries_.resize(other.entries_.size());
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const auto [instance, kind] = other.entries_[i];
    entries_[i].kind = kind;
    if (!instance) continue;
    entries_[i].instance = kind->copy(*instance, next);
    next += grainsOf(kind->size) * kGrain;
  }
  used_ = static_cast<std::size_t>(next - blocks_.front().memory.get());
  return *this;
}

Instance& Store::make(std::uint32_t slot, const KindInfo& kind) {
  if (slot >= entries_.size()) entries_.resize(slot + 1);
  retire(slot);
  entries_[slot] = {kind.copy(*kind.prototype, allocate(kind.size)), &kind};
  return *entries_[slot].instance;
}

void Store::retire(std::uint32_t slot) {
  if (entries_[slot].instance) retired_.push_back(std::exchange(entries_[slot], {}));
}

void Store::sweep() {
  for (auto [instance, kind] : retired_) {
    const std::size_t grains = grainsOf(kind->size);
    if (grains >= spare_.size()) spare_.resize(grains + 1);
    // The cast finds the start of the whole object, which is where its memory began, and needs the
    // object alive, so it comes before the destructor.
    spare_[grains].push_back(dynamic_cast<void*>(instance));
    instance->~Instance();
  }
  retired_.clear();
}

void* Store::allocate(std::size_t size) {
  const std::size_t grains = grainsOf(size);
  if (grains < spare_.size() && !spare_[grains].empty()) {
    void* memory = spare_[grains].back();
    spare_[grains].pop_back();
    return memory;
  }
  size = grains * kGrain;
  while (block_ < blocks_.size() && used_ + size > blocks_[block_].size) ++block_, used_ = 0;
  if (block_ == blocks_.size()) {
    const std::size_t room = std::max(size, kBlockSize);
    blocks_.push_back({std::make_unique_for_overwrite<std::byte[]>(room), room});
  }
  return blocks_[block_].memory.get() + std::exchange(used_, used_ + size);
}

void Store::clear() {
  for (auto* list : {&entries_, &retired_}) {
    for (const Entry& entry : *list)
      if (entry.instance) entry.instance->~Instance();
    list->clear();
  }
  // These pointers lead into blocks that are filled again from the start, so keeping them would
  // give out the same memory twice.
  spare_.clear();
  block_ = used_ = 0;
}

}  // namespace zephlin
