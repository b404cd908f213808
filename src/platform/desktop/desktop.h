#pragma once

#include <functional>
#include <memory>

#include "platform/error_record.h"
#include "platform/host.h"
#include "platform/name.h"

namespace zephlin {

class Assets;
class Engine;

/// The maker and the title also name the writable folder.
struct Identity {
  const char* maker;
  const char* title;
  Sprite icon;
};

/// Runs a game on this computer: in a window, in real time, with the real outside world.
class Desktop {
 public:
  using ErrorHook = std::function<void(const ErrorRecord&)>;

  /// Opens the window. An `Error` explains why that is not possible.
  Desktop(const Assets& assets, const Identity& identity, Shell& shell);
  ~Desktop();

  Services services();
  /// Plays from the first room until the game quits or its window is closed. An error that nothing handles goes to
  /// `onError` and ends the game, and the result is then false. While `onError` runs, SIGTERM and SIGINT end the
  /// process.
  bool run(Engine& engine, const ErrorHook& onError);

 private:
  struct World;
  class Loop;

  std::unique_ptr<World> world_;
};

}  // namespace zephlin
