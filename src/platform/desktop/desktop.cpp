#include "platform/desktop/desktop.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>
#include <malloc.h>

#include <csignal>
#include <ctime>

#include "platform/desktop/curl_web.h"
#include "platform/desktop/frame_pacer.h"
#include "platform/desktop/game_window.h"
#include "platform/desktop/input_devices.h"
#include "platform/desktop/sdl_subsystem.h"
#include "platform/desktop/sound/sound_output.h"
#include "platform/engine/engine.h"
#include "platform/files/disk_files.h"
#include "platform/online/discord_presence.h"
#include "platform/online/local_steam.h"

namespace zephlin {
namespace {

using Clock = FramePacer::Clock;

double secondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

DateTime localTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

WebDate today() {
  const DateTime now = localTime();
  return {now.year, now.month, now.day};
}

std::string writableFolder(const Identity& identity) {
  const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath(identity.maker, identity.title), SDL_free);
  if (!path) fail("The folder for saved games cannot be made.\n\n", SDL_GetError());
  return path.get();
}

/// Left to itself, the allocator raises this limit as large pictures come and go, and then keeps their memory.
void returnLargeBlocksWhenFreed() {
  constexpr int kLargeBlock = 256 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

ErrorRecord recordOf(const std::exception& error, const Engine& engine) {
  return {
      error.what(),
      fmt::format("Unhandled after {:.1f} seconds, on entry {} into a room.", engine.uptime(), engine.roomsEntered()),
      std::string(engine.room().text())};
}

/// Counts the frames of each second.
class RateMeter {
 public:
  void count(double seconds, double& rate) {
    ++frames_;
    seconds_ += seconds;
    if (seconds_ >= 1) rate = std::exchange(frames_, 0) / std::exchange(seconds_, 0);
  }

 private:
  int frames_ = 0;
  double seconds_ = 0;
};

}  // namespace

struct Desktop::World {
  World(const Assets& assets, const Identity& identity, Shell& desktopShell)
      : shell(desktopShell), folder(writableFolder(identity)), window(assets, identity.title, identity.icon) {}

  Shell& shell;
  std::string folder;
  GameWindow window;
  DiskFiles files{folder};
  LocalSteam steam{files, systemUserName(), [this](const std::string& url) { shell.openUrl(url); }};
  DiscordPresence presence;
  CurlWeb web{today};
};

class Desktop::Loop {
 public:
  Loop(World& world, Engine& engine) : world_(world), engine_(engine), devices_(engine.input, engine.machine) {}

  void run() {
    engine_.seed(std::chrono::system_clock::now().time_since_epoch().count());
    engine_.machine.now = localTime();
    engine_.enterRoom(engine_.rooms().order().front());
    frame();
    // Gamepads and sound are slow to start, so the first picture does not wait for them.
    pads_.emplace(SDL_INIT_GAMECONTROLLER);
    SoundOutput sound(engine_.assets(), world_.folder);
    malloc_trim(0);  // What the shader compiler has left behind.
    while (!engine_.window.quit) {
      sound.follow(engine_.audio);
      pacer_.waitForNext(engine_.window.rate);
      frame();
    }
  }

 private:
  void frame() {
    const Clock::time_point start = Clock::now();
    const double seconds = secondsBetween(std::exchange(lastStart_, start), start);
    readEvents();
    engine_.machine.now = localTime();
    meter_.count(seconds, engine_.machine.fps);
    const Room room = engine_.room();
    const bool whole = engine_.frame(seconds, &list_);
    if (engine_.room() != room) malloc_trim(0);  // What the last room has left behind.
    world_.window.follow(engine_.window);
    if (whole) world_.window.draw(list_);
    engine_.machine.uncappedFps = 1 / secondsBetween(start, Clock::now());
    world_.window.present();
    serveRequests();
  }

  void readEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) engine_.window.quit = true;
      devices_.handle(event, world_.window.letterbox());
    }
  }

  void serveRequests() {
    if (const auto point = std::exchange(engine_.window.pointerWarp, std::nullopt)) world_.window.warpPointer(*point);
    for (const std::string& path : std::exchange(engine_.window.screenshots, {}))
      if (const std::string png = world_.window.screenshot(); !png.empty()) world_.files.write(path, png);
  }

  World& world_;
  Engine& engine_;
  std::optional<SdlSubsystem> pads_;  ///< Outlives the pad that `devices_` opens.
  InputDevices devices_;
  DrawList list_;
  FramePacer pacer_;
  RateMeter meter_;
  Clock::time_point lastStart_ = Clock::now();
};

Desktop::Desktop(const Assets& assets, const Identity& identity, Shell& shell) {
  returnLargeBlocksWhenFreed();
  world_ = std::make_unique<World>(assets, identity, shell);
}

Desktop::~Desktop() = default;

Services Desktop::services() {
  return {&world_->files, &world_->steam, &world_->presence, &world_->web, &world_->shell};
}

bool Desktop::run(Engine& engine, const ErrorHook& onError) {
  try {
    Loop(*world_, engine).run();
    return true;
  } catch (const std::exception& error) {
    // SDL turns these into a quit that no frame reads any more: let them end the game while the hook's boxes are open.
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, SIG_DFL);
    // Back in a window and with a pointer, so that the hook's message boxes can be seen and closed.
    world_->window.follow({.caption = engine.window.caption});
    onError(recordOf(error, engine));
    return false;
  }
}

}  // namespace zephlin
