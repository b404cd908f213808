#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <functional>

#include "platform/engine/random.h"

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

/// Kills a process that does `round` over and over, at a moment chosen at random, that many times; after each kill
/// `check` looks at what it left. Stops at the first fatal failure.
inline void killAgainAndAgain(int kills, const std::function<void(int)>& round, const std::function<void(int)>& check) {
  Random dice;
  for (int kill = 0; kill < kills && !testing::Test::HasFatalFailure(); ++kill) {
    const pid_t child = inChild([&] {
      std::raise(SIGSTOP);
      for (int count = 0;; ++count) round(count);
      return false;
    });
    ::waitpid(child, nullptr, WUNTRACED);
    ::kill(child, SIGCONT);
    ::usleep(dice.whole(0, 30'000));
    ::kill(child, SIGKILL);
    ASSERT_EQ(WTERMSIG(statusOf(child)), SIGKILL);
    check(kill);
  }
}

}  // namespace zephlin
