#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/engine/content.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include "platform/graphics/canvas.h"
#include "platform/host.h"
#include "platform/input/input.h"

namespace zephlin {

/// The running simulation: a value that needs no window, and whose copy goes on exactly as it would itself.
class Engine : public World {
 public:
  virtual ~Engine() = default;

  Input input;
  Canvas draw;
  Audio audio;
  Random random;  ///< For what affects play.
  Random looks;   ///< For looks and sound, so that a particle setting never changes a replay.
  Window window;
  Machine machine;
  Services services;

  Files& files() const { return *services.files; }
  Steam& steam() const { return *services.steam; }
  Presence& presence() const { return *services.presence; }
  Web& web() const { return *services.web; }
  Shell& shell() const { return *services.shell; }
  const Rooms& rooms() const { return content_->rooms; }
  const TextFile& texts(std::string_view file) const { return content_->texts[file]; }

  void seed(std::uint64_t seed);

  /// Runs one frame that began `seconds` after the last, drawing into `list` if there is one. False when a room change
  /// cut the frame short: the list is then unfinished, and the last picture should stay on the screen.
  bool frame(double seconds, DrawList* list = nullptr);
  /// The length of the current frame, and the time since the start, in seconds.
  double frameSeconds() const { return frameSeconds_; }
  double uptime() const { return uptime_; }

  /// Runs the create handler at once. The result may already be destroyed, but is safe to use for this frame.
  template <class T = Instance>
  T& create(Kind kind, double x = 0, double y = 0) {
    return static_cast<T&>(spawn(kind, {x, y}));
  }
  template <class T = Instance>
  T& create(Kind kind, Vec2 position) {
    return static_cast<T&>(spawn(kind, position));
  }
  /// Creates one unless one exists.
  void ensure(Kind kind, double x = 0, double y = 0);

  /// Runs the destroy handler at once. Destroying what is already gone does nothing.
  void destroy(Instance& instance);
  void destroy(Match match);
  void destroySilently(Instance& instance);

  /// Keeps the id, position, scale and opacity; runs the old destroy handler, then the new create handler.
  Instance& change(Instance& instance, Kind kind);

  Room room() const { return room_; }
  Vec2 roomSize() const { return roomSize_; }
  /// Takes effect when the running handler returns, or with the next frame; the last request wins.
  void gotoRoom(Room room) { requestedRoom_ = room; }
  void gotoNextRoom() { gotoNeighbour(1); }
  void gotoPreviousRoom() { gotoNeighbour(-1); }
  void restartRoom() { gotoRoom(room_); }
  /// Changes room at once. No handler may be running.
  void enterRoom(Room room);
  /// Counts entries, restarts included.
  std::uint64_t roomsEntered() const { return roomsEntered_; }

  const RoomLayout& layoutOf(Room room) const;
  /// Adds a room, or replaces the one of that name from its next start on: edit a copy of `layoutOf` to resize a room
  /// or to make one from a template.
  Room defineRoom(RoomLayout layout);
  /// Lets doors lead on through these rooms, in this order, ahead of the content's order.
  void defineOrder(std::vector<Room> rooms) { definedOrder_ = std::move(rooms); }
  /// The room `steps` further along the order, or an empty name.
  Room neighbour(Room room, int steps) const;
  /// The room of that name in the order, or an empty name.
  Room roomInOrder(std::string_view name) const;

  /// The part of the room that is shown.
  Rect view() const { return Rect{0, 0, kScreenWidth, kScreenHeight}.moved(viewCorner_); }
  Vec2 viewCorner() const { return viewCorner_; }
  /// As far as the room allows, and on whole pixels.
  void centreView(Vec2 centre);
  /// The pointer in room coordinates.
  Vec2 mouse() const { return input.pointer + viewCorner_; }
  bool pointerOver(const Instance& instance);

  /// For tools: a frame that shows the whole room and no overlay.
  void frameWholeRoom(double seconds, DrawList& list);

 protected:
  Engine(const Content& content, Services outside);
  Engine(const Engine&) = default;
  Engine& operator=(const Engine&) = default;

  const Content& content() const { return *content_; }
  /// This engine, as handlers receive it.
  virtual Game& game() = 0;

 private:
  Instance& spawn(Kind kind, Vec2 position);
  int creatable(Kind kind) const;
  void runDestroyHandler(Instance& instance);

  void gotoNeighbour(int steps);
  std::shared_ptr<const RoomLayout> definedLayout(Room room) const;
  void changeRoom();
  void fillRoom(const RoomLayout& layout);
  void runSetup(InstanceId id, const std::vector<SetupStep>& setup);

  template <class Handler>
  void pass(std::uint32_t events, Handler handler);
  template <class Wanted, class Handler>
  void passWhere(std::uint32_t events, Wanted wanted, Handler handler);
  bool interrupted() const { return static_cast<bool>(requestedRoom_); }
  void notify(std::uint32_t events, void (Instance::*handler)(Game&));

  void deliverReplies();
  void runAlarms();
  void runKeyEvents();
  void runMouseEvents();
  void moveAndAnimate();
  void animate(std::uint32_t slot);
  void runOutsideEvents();
  void runCollisions();
  void runContact(Instance& self, Instance& other);
  void runDrawPasses(DrawList* list);
  void drawPass(std::uint32_t events, void (Instance::*handler)(Game&));

  const Content* content_;
  std::vector<std::shared_ptr<const RoomLayout>> definedRooms_;
  std::vector<Room> definedOrder_;
  std::shared_ptr<const RoomLayout> layout_;  ///< Held, so that a restart does not read it again.
  std::vector<InstanceId> dying_;             ///< Whose destroy handlers are running.
  Room room_;
  Room requestedRoom_;
  Vec2 roomSize_{kScreenWidth, kScreenHeight};
  Color backdrop_ = c_black;
  Vec2 viewCorner_;
  bool wholeRoom_ = false;
  std::uint64_t roomsEntered_ = 0;
  double frameSeconds_ = 0;
  double uptime_ = 0;
};

}  // namespace zephlin
