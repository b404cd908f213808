#pragma once

#include <cstddef>

namespace zephlin {

/// Counts what `new` hands out in this program, to bound what a piece of work may take.
class AllocationWatch {
 public:
  AllocationWatch();
  /// The most in use at any moment since the watch began, above what was in use then.
  std::size_t peak() const;

 private:
  std::size_t start_;
};

}  // namespace zephlin
