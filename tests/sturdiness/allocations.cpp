/*
 * Replaces the global new and delete of the program it is linked into, so that AllocationWatch can
 * tell how much memory a piece of work held at its height. The operators go through take and give,
 * which store each block's size in front of it and keep the total in inUse. All watches share
 * highest, and starting one resets it, so they should not overlap.
 */
#include "sturdiness/allocations.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

namespace zephlin {
namespace {

/// Room in front of each block for its size, keeping the block's alignment.
constexpr std::size_t kHeader = alignof(std::max_align_t);

std::atomic<std::size_t> inUse{0};
std::atomic<std::size_t> highest{0};

void* take(std::size_t size) {
  auto* block = static_cast<char*>(std::malloc(size + kHeader));
  if (!block) throw std::bad_alloc();
  *reinterpret_cast<std::size_t*>(block) = size;
  const std::size_t now = inUse += size;
  // A failed exchange loads the newer value into seen, so the loop ends once this total is stored
  // or another thread has noted a higher one.
  for (std::size_t seen = highest; now > seen && !highest.compare_exchange_weak(seen, now);) {
  }
  return block + kHeader;
}

void give(void* pointer) noexcept {
  if (!pointer) return;
  // The pointer must come from take, since the size is read from the header in front of it.
  char* block = static_cast<char*>(pointer) - kHeader;
  inUse -= *reinterpret_cast<std::size_t*>(block);
  std::free(block);
}

}  // namespace

AllocationWatch::AllocationWatch() : start_(inUse) { highest = start_; }

// The min keeps the unsigned difference from wrapping: with start_ at 1000, a highest of 1500
// gives 500 and one of 800 gives 0.
std::size_t AllocationWatch::peak() const { return highest - std::min<std::size_t>(start_, highest); }

}  // namespace zephlin

void* operator new(std::size_t size) { return zephlin::take(size); }
void* operator new[](std::size_t size) { return zephlin::take(size); }
void operator delete(void* pointer) noexcept { zephlin::give(pointer); }
void operator delete[](void* pointer) noexcept { zephlin::give(pointer); }
void operator delete(void* pointer, std::size_t) noexcept { zephlin::give(pointer); }
void operator delete[](void* pointer, std::size_t) noexcept { zephlin::give(pointer); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return zephlin::take(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& nothrow) noexcept { return operator new(size, nothrow); }
void operator delete(void* pointer, const std::nothrow_t&) noexcept { zephlin::give(pointer); }
void operator delete[](void* pointer, const std::nothrow_t&) noexcept { zephlin::give(pointer); }
