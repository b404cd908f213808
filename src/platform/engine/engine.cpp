/*
 * Instances are created, changed and destroyed here together with their handlers, and the game is
 * moved from room to room. A room change is first only a request: `changeRoom` carries it out, and
 * repeats while entering a room brings up another request. Rooms defined while the game runs take
 * precedence over the loaded ones of the same name. Because handlers can destroy instances or ask
 * for a new room at almost any point, the code checks `alive` and `interrupted` again after
 * running them.
 */
#include "platform/engine/engine.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace zephlin {
namespace {

/// Rooms that hand over as soon as they are entered form short chains; a longer one is a loop.
constexpr int kMostRoomChangesAtOnce = 32;

}  // namespace

Engine::Engine(const Content& content, Services outside)
    : World(content.kinds, content.assets),
      draw(content.assets),
      audio(content.assets),
      services(outside),
      content_(&content) {
  seed(0);
}

void Engine::seed(std::uint64_t seed) {
  random = Random(seed);
  // One number seeds two separate generators, so drawing from `looks` does not shift the sequence
  // that `random` gives.
  looks = Random(~seed);
}

int Engine::creatable(Kind kind) const {
  const int index = kinds().indexOf(kind);
  // A kind that is known by name but has no prototype is refused as well.
  if (index == NameIndex::kAbsent || !kinds()[index].prototype) fail("there is no kind ", kind.text());
  return index;
}

Instance& Engine::spawn(Kind kind, Vec2 position) {
  Instance& instance = add(creatable(kind), position);
  instance.create(game());
  return instance;
}

void Engine::ensure(Kind kind, double x, double y) {
  if (!exists(kind)) create(kind, x, y);
}

void Engine::runDestroyHandler(Instance& instance) {
  // The list holds the instances whose destroy handlers are running now. A handler that destroys
  // its own instance therefore does not start itself again.
  if (!instance.alive() || std::ranges::count(dying_, instance.id()) > 0) return;
  dying_.push_back(instance.id());
  instance.destroy(game());
  dying_.pop_back();
}

void Engine::destroy(Instance& instance) {
  runDestroyHandler(instance);
  destroySilently(instance);
}

void Engine::destroy(Match match) {
  for (Instance* instance : all(match)) destroy(*instance);
}

void Engine::destroySilently(Instance& instance) {
  // The handler may already have removed the instance, for example by destroying it itself.
  if (instance.alive()) remove(instance);
}

Instance& Engine::change(Instance& instance, Kind kind) {
  // The new kind is looked up first, so that an unknown one fails before the destroy handler has
  // had any effect.
  const int index = creatable(kind);
  runDestroyHandler(instance);
  // The destroy handler may have removed the instance, which leaves nothing to replace.
  if (!instance.alive()) return instance;
  Instance& successor = replace(instance, index);
  // These values are carried over before the create handler runs, so it sees them and may still
  // change them.
  for (auto kept : {&Instance::x, &Instance::y, &Instance::xstart, &Instance::ystart, &Instance::image_xscale,
                    &Instance::image_yscale, &Instance::image_alpha})
    successor.*kept = instance.*kept;
  successor.create(game());
  return successor;
}

void Engine::gotoNeighbour(int steps) {
  const Room next = neighbour(room_, steps);
  if (!next) fail("no room lies that way from ", room_.text());
  gotoRoom(next);
}

Room Engine::neighbour(Room room, int steps) const {
  const auto here = std::ranges::find(definedOrder_, room);
  if (here == definedOrder_.end()) return rooms().neighbour(room, steps);
  // A room in the defined order has neighbours only there. In an order of three rooms, one step on
  // from index 2 gives 3, which is no room, and the loaded order is not tried.
  const auto index = here - definedOrder_.begin() + steps;
  return index >= 0 && index < std::ssize(definedOrder_) ? definedOrder_[index] : Room();
}

Room Engine::roomInOrder(std::string_view name) const {
  for (const std::vector<Room>* order : {&definedOrder_, &rooms().order()})
    if (const auto found = std::ranges::find(*order, name, &Room::text); found != order->end()) return *found;
  return {};
}

void Engine::enterRoom(Room room) {
  gotoRoom(room);
  changeRoom();
}

std::shared_ptr<const RoomLayout> Engine::definedLayout(Room room) const {
  // The newest definition comes first, so defining a room again replaces it for later visits.
  for (const auto& layout : definedRooms_ | std::views::reverse)
    if (layout->name == room.text()) return layout;
  return nullptr;
}

// The reference outlives the local pointer because `definedRooms_` goes on holding the layout.
const RoomLayout& Engine::layoutOf(Room room) const {
  const auto defined = definedLayout(room);
  return defined ? *defined : rooms().layout(room);
}

Room Engine::defineRoom(RoomLayout layout) {
  // A replaced layout is kept, since names of the room refer to its text.
  return Room(definedRooms_.emplace_back(std::make_shared<const RoomLayout>(std::move(layout)))->name);
}

void Engine::changeRoom() {
  for (int changes = 0; interrupted(); ++changes) {
    if (changes == kMostRoomChangesAtOnce) fail("the rooms keep changing around ", room_.text());
    // The request is taken away before any handler runs, so that an interruption seen later means
    // a new one.
    const Room next = std::exchange(requestedRoom_, {});
    const auto defined = definedLayout(next);
    layout_ = defined ? defined : rooms().borrow(next);
    const RoomLayout& layout = *layout_;
    // The handlers for leaving still find the old room, since `room_` and its size change only
    // afterwards.
    notify(event::roomEnd, &Instance::roomEnd);
    if (interrupted()) fail("a room change was asked for while leaving ", room_.text());
    room_ = defined ? Room(layout.name) : rooms().find(layout.name);
    roomSize_ = layout.size;
    backdrop_ = layout.backdrop;
    viewCorner_ = {};
    ++roomsEntered_;
    clearFor(roomSize_);
    fillRoom(layout);
    // If creating the instances has already asked for another room, this room's code is skipped.
    if (!interrupted()) rooms().runCode(room_, game());
    notify(event::roomStart, &Instance::roomStart);
  }
  sweep();
}

// All instances are added before the first create handler runs, so a handler can refer to ones
// that are placed later.
void Engine::fillRoom(const RoomLayout& layout) {
  std::vector<Instance*> placed;
  placed.reserve(layout.placements.size());
  for (const Placement& placement : layout.placements) {
    const int kind = creatable(placement.kind);
    const auto takeOver = kinds()[kind].takeOver;
    // A kind may deal with a placement itself, but not with one that has setup steps. The null
    // entry keeps `placed` in line with the layout's placements.
    if (takeOver && placement.setup.empty() && takeOver(game(), placement)) {
      placed.push_back(nullptr);
      continue;
    }
    Instance& instance = *placed.emplace_back(&add(kind, placement.position));
    // Placements adjust what the kind starts with: a scale of 2 on a kind scaled by 1.5 gives 3,
    // while angle and frame are added.
    instance.image_xscale *= placement.scale.x;
    instance.image_yscale *= placement.scale.y;
    instance.image_angle += placement.angle;
    instance.image_index += placement.frame;
  }
  settle();
  for (std::size_t i = 0; i < placed.size() && !interrupted(); ++i) {
    if (!placed[i]) continue;
    // The id is noted before the create handler runs, since the setup has to find the instance by
    // its slot afterwards.
    const InstanceId id = placed[i]->id();
    if (placed[i]->alive()) handOut(id.slot).create(game());
    runSetup(id, layout.placements[i].setup);
    settle();
  }
}

void Engine::runSetup(InstanceId id, const std::vector<SetupStep>& setup) {
  for (const SetupStep& step : setup) {
    // By slot, since one that a create handler has deactivated cannot be found but is set up all the same.
    Instance& instance = handOut(id.slot);
    // Once an instance is gone, its remaining steps are dropped. An unmet condition skips just the
    // one step.
    if (!instance.alive()) return;
    if (!step.condition.holds(game())) continue;
    switch (step.action) {
      case SetupStep::Action::remove: destroy(instance); break;
      case SetupStep::Action::become: change(instance, step.kind); break;
      case SetupStep::Action::move: instance.moveTo(instance.position() + step.offset); break;
      case SetupStep::Action::sprite: instance.sprite_index = step.sprite; break;
      case SetupStep::Action::set:
        // A field that the instance's present kind does not have is passed over.
        if (const FieldSetter* set = findField(kinds()[instance.kindIndex_], step.field))
          set->apply(game(), instance, step.value);
    }
  }
}

void Engine::centreView(Vec2 centre) {
  const auto corner = [](double middle, double screen, double room) {
    // With a screen of 400 in a room of 1000, a middle of 900 gives 700, which is held to 600. In
    // a room smaller than the screen the corner stays at 0.
    return roundHalfUp(std::clamp(middle - screen / 2, 0.0, std::max(room - screen, 0.0)));
  };
  viewCorner_ = {corner(centre.x, kScreenWidth, roomSize_.x), corner(centre.y, kScreenHeight, roomSize_.y)};
}

// A pointer outside the view is over nothing, even where an instance covers that place.
bool Engine::pointerOver(const Instance& instance) { return view().contains(mouse()) && covers(instance, mouse()); }

}  // namespace zephlin
