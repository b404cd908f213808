/*
 * Steers a Game by changing its input, clock and window between frames, and keeps what the frames
 * drew. Taps, moves and clicks set the input and then call wait, which runs the frames and swaps a
 * finished list into picture; waitUntil repeats it one frame at a time. Both shot and shows read
 * that picture, so they know nothing newer than the last watched frame.
 */
#include "playtest/harness.h"

#include <algorithm>

#include "catalogue.h"
#include "core/run.h"
#include "platform/files/memory_files.h"
#include "platform/graphics/utf8.h"

namespace zephlin {
namespace {

/// A day on which nothing special happens in the game.
constexpr DateTime kOrdinaryDay{2026, 6, 10, 12, 30, 0};

}  // namespace

const GameContent& sharedContent() {
  static const std::unique_ptr<const GameContent> content = loadContent();
  return *content;
}

Harness::Harness(const GameContent& content) : Harness(std::make_shared<MemoryFiles>(), content) {}

// The game is given pointers to the members before it, so they must stay declared ahead of it.
Harness::Harness(std::shared_ptr<Files> folder, const GameContent& content)
    : files(std::move(folder)),
      steam(*files, "Tester", [this](const std::string& url) { shell.openUrl(url); }),
      web([this] {
        // This reads game, which is built after web, so it must not be called until construction
        // is over.
        return WebDate{game.machine.now.year, game.machine.now.month, game.machine.now.day};
      }),
      game(content, {files.get(), &steam, &presence, &web, &shell}) {
  game.machine.now = kOrdinaryDay;
}

void Harness::start() { game.enterRoom(game.rooms().order().front()); }

void Harness::boot() {
  start();
  if (!waitUntil([this] { return game.room() == r_mainmenu; }, 2000)) fail("the main menu was not reached");
}

void Harness::play(Room room) {
  game.ensure(o_narrator);
  loadhud(game);
  game.enterRoom(room);
}

void Harness::enterLayout(std::string_view text) {
  game.enterRoom(game.defineRoom(game.rooms().parse("r_scratch", text, "the layout")));
}

void Harness::setRate(int rate) { game.window.rate = game.settings.maxfps = rate; }

// Without watching, frame gets no list to draw into. The swap waits for frame to return true, so a
// list still in progress does not replace picture.
void Harness::wait(int frames) {
  for (int i = 0; i < frames; ++i)
    if (game.frame(1.0 / game.window.rate, watching ? &unfinished_ : nullptr) && watching)
      std::swap(picture, unfinished_);
}

// The condition is asked before each frame and again after the last, so one that already holds
// costs no frame.
bool Harness::waitUntil(const std::function<bool()>& done, int mostFrames) {
  for (int i = 0; i < mostFrames && !done(); ++i) wait();
  return done();
}

void Harness::tap(int key, int frames) {
  hold(key);
  wait(frames);
  release(key);
  wait();
}

// A character reaches the game both as text and as a key. Each tap runs two frames, so three
// characters take six.
void Harness::type(std::string_view text) {
  while (!text.empty()) {
    std::string_view character = takeCharacterBytes(text);
    game.input.type(character);
    tap(keyForCharacter(takeCharacter(character)));
  }
}

void Harness::move(Vec2 pointer) {
  game.input.pointer = pointer;
  wait();
}

void Harness::click(Vec2 pointer, MouseButton button) {
  move(pointer);
  for (bool down : {true, false}) {
    game.input.set(button, down);
    wait();
  }
}

void Harness::click(Kind kind) {
  const Instance* target = game.first(kind);
  if (!target) fail("there is no ", kind.text(), " to click in ", game.room().text());
  // Bounds are in room coordinates and the pointer is in the picture's: a centre at x 1500 with
  // the view's corner at 1000 is clicked at 500.
  click(game.bounds(*target).centre() - game.viewCorner());
}

void Harness::wheel(int notches) {
  game.input.wheel = notches;
  wait();
}

Image Harness::shot() { return render(picture, {kScreenWidth, kScreenHeight}); }

Image Harness::roomShot() {
  // Drawn into the spare list, so that picture keeps the last ordinary frame.
  game.frameWholeRoom(1.0 / game.window.rate, unfinished_);
  return render(unfinished_, game.roomSize());
}

OffscreenRenderer& Harness::renderer() {
  if (!renderer_) renderer_ = std::make_unique<OffscreenRenderer>(game.assets());
  return *renderer_;
}

Image Harness::render(const DrawList& list, Vec2 size) {
  return renderer().render(
      list, {static_cast<int>(size.x), static_cast<int>(size.y), game.window.antialiasing, game.window.textureFilter});
}

bool Harness::shows(std::string_view part) const {
  return std::ranges::any_of(picture.wordings(),
                             [&](const auto& drawn) { return drawn.text.find(part) != drawn.text.npos; });
}

}  // namespace zephlin
