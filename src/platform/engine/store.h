#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace zephlin {

class Instance;
struct KindInfo;

/// Owns instances, by slot. They are packed into a few large blocks and never move, and a copy copies them all.
class Store {
 public:
  Store() = default;
  Store(const Store& other) { *this = other; }
  Store& operator=(const Store& other);
  ~Store() { clear(); }

  Instance& operator[](std::uint32_t slot) const { return *entries_[slot].instance; }

  /// Fills `slot` with a new instance of `kind`. One that was there stays valid until `sweep`.
  Instance& make(std::uint32_t slot, const KindInfo& kind);
  /// Empties `slot`; its instance stays valid until `sweep`.
  void retire(std::uint32_t slot);
  void sweep();

 private:
  struct Entry {
    Instance* instance = nullptr;
    const KindInfo* kind = nullptr;
  };
  struct Block {
    std::unique_ptr<std::byte[]> memory;
    std::size_t size;
  };

  void* allocate(std::size_t size);
  void clear();

  std::vector<Entry> entries_;
  std::vector<Entry> retired_;
  std::vector<Block> blocks_;
  std::size_t block_ = 0;
  std::size_t used_ = 0;
  std::vector<std::vector<void*>> spare_;  ///< By size.
};

}  // namespace zephlin
