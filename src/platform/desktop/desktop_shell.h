#pragma once

#include "platform/host.h"

namespace zephlin {

/// The system's message boxes and browser. It needs no window, so it can say why there is none.
class DesktopShell final : public Shell {
 public:
  explicit DesktopShell(std::string title) : title_(std::move(title)) {}

  /// Where no box can be shown, the text goes to standard error.
  void messageBox(const std::string& text) override;
  void openUrl(const std::string& url) override;

 private:
  std::string title_;
};

}  // namespace zephlin
