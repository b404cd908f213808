#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace zephlin {

class Files;
class Presence;
class Steam;
class Web;

/// What the game asks of the desktop around it.
class Shell {
 public:
  virtual ~Shell() = default;
  /// Returns once the user has closed it.
  virtual void messageBox(const std::string& text) = 0;
  virtual void openUrl(const std::string& url) = 0;
};

/// The outside world. A copied game shares it until it is given another.
struct Services {
  Files* files = nullptr;
  Steam* steam = nullptr;
  Presence* presence = nullptr;
  Web* web = nullptr;
  Shell* shell = nullptr;
};

/// Local time.
struct DateTime {
  int year = 2000;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

/// Facts that the host states before each frame.
struct Machine {
  DateTime now;
  bool focused = true;
  bool touchDevice = false;
  bool debug = false;
  double fps = 60;          ///< Frames shown over the last second.
  double uncappedFps = 60;  ///< The rate the last frame's work alone would allow.
};

enum class Cursor { arrow, hand, hidden };

/// What the game wants of its window. The host follows it after each frame and clears the requests it has served.
struct Window {
  int rate = 60;
  bool fullscreen = false;
  bool vsync = false;
  bool textureFilter = false;
  int antialiasing = 0;
  Cursor cursor = Cursor::arrow;
  std::string caption;

  std::vector<std::string> screenshots;  ///< Paths in the writable folder.
  std::optional<Vec2> pointerWarp;       ///< In the picture's coordinates.
  bool quit = false;
};

}  // namespace zephlin
