#include "platform/desktop/desktop_shell.h"

#include <SDL2/SDL.h>

#include <cstdio>

namespace zephlin {
namespace {

constexpr std::size_t kBoxColumns = 100;

/// The box is as wide as its longest line, even where the screen is not.
std::string wrapped(std::string text) {
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ' ' && i - lineStart >= kBoxColumns) text[i] = '\n';
    if (text[i] == '\n') lineStart = i + 1;
  }
  return text;
}

}  // namespace

void DesktopShell::messageBox(const std::string& text) {
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title_.c_str(), wrapped(text).c_str(),
                               SDL_GL_GetCurrentWindow()) != 0)
    std::fprintf(stderr, "%s\n", text.c_str());
}

void DesktopShell::openUrl(const std::string& url) {
  if (!url.empty()) SDL_OpenURL(url.c_str());
}

}  // namespace zephlin
