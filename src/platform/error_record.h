#pragma once

#include <string>

namespace zephlin {

/// What the hook for unhandled errors is told.
struct ErrorRecord {
  std::string message;
  std::string longMessage;
  /// Where it arose.
  std::string script;

  std::string text() const {
    return "message: " + message + "\nlongMessage: " + longMessage + "\nscript: " + script + "\n";
  }
};

}  // namespace zephlin
