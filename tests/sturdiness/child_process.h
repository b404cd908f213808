#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>

namespace zephlin {

/// Runs `work` in a process of its own, which ends with its result.
inline pid_t inChild(const std::function<bool()>& work) noexcept {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(work() ? EXIT_SUCCESS : EXIT_FAILURE);
  return child;
}

inline int statusOf(pid_t child) {
  int status = 0;
  ::waitpid(child, &status, 0);
  return status;
}

}  // namespace zephlin
