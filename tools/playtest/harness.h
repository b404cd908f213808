#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "platform/desktop/offscreen_renderer.h"
#include "platform/files/files.h"
#include "platform/graphics/draw_list.h"
#include "platform/online/local_steam.h"
#include "platform/online/local_web.h"
#include "platform/online/recording_presence.h"

namespace zephlin {

/// The game's real content, loaded once for the whole process.
const GameContent& sharedContent();

struct RecordingShell : Shell {
  void messageBox(const std::string& text) override { messages.push_back(text); }
  void openUrl(const std::string& url) override { urls.push_back(url); }

  std::vector<std::string> messages;
  std::vector<std::string> urls;
};

/// The real game without a display, steered from outside. A frame lasts exactly 1 / rate and the date stands still.
class Harness {
 public:
  /// With an empty writable folder in memory.
  explicit Harness(const GameContent& content = sharedContent());
  /// Give a second harness the first one's `files` to restart the program.
  explicit Harness(std::shared_ptr<Files> folder, const GameContent& content = sharedContent());
  Harness(const Harness&) = delete;

  /// Starts the program as the desktop does, in the first room.
  void start();
  /// Starts it and waits for the main menu.
  void boot();
  /// Enters a room with the HUD and the narrator, as Load would. Without `boot` every setting has its start value.
  void play(Room room);
  /// Enters a room written out as in a room file, with no HUD.
  void enterLayout(std::string_view text);
  /// Sets the frame rate as its option does.
  void setRate(int rate);

  void wait(int frames = 1);
  /// False when `done` has not come true within that many frames.
  bool waitUntil(const std::function<bool()>& done, int mostFrames = 600);

  void hold(int key) { game.input.setKey(key, true); }
  void release(int key) { game.input.setKey(key, false); }
  /// Holds a key for that many frames, then runs the frame of its release.
  void tap(int key, int frames = 1);
  /// Taps the key of each character.
  void type(std::string_view text);
  /// Runs one frame with the pointer at that place in the picture.
  void move(Vec2 pointer);
  /// Three frames: arrive, press, release.
  void click(Vec2 pointer, MouseButton button = MouseButton::left);
  /// Clicks the middle of the first instance of a kind.
  void click(Kind kind);
  void wheel(int notches);

  /// Whether a text drawn in the last frame contains `part`.
  bool shows(std::string_view part) const;

  /// The last frame, through the real renderer.
  Image shot();
  /// Runs one frame that shows the whole room, a pixel to a room pixel, without the overlay.
  Image roomShot();
  /// Started on first use.
  OffscreenRenderer& renderer();

  std::shared_ptr<Files> files;
  RecordingShell shell;
  LocalSteam steam;
  LocalWeb web;
  RecordingPresence presence;
  Game game;
  DrawList picture;      ///< Of the last whole frame.
  bool watching = true;  ///< False is quicker, and leaves `picture` as it is.

 private:
  Image render(const DrawList& list, Vec2 size);

  DrawList unfinished_;
  std::unique_ptr<OffscreenRenderer> renderer_;
};

}  // namespace zephlin
