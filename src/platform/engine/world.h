#pragma once

#include <cassert>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "platform/assets.h"
#include "platform/engine/grid.h"
#include "platform/engine/instance.h"
#include "platform/engine/kinds.h"
#include "platform/engine/shape.h"
#include "platform/engine/store.h"

namespace zephlin {

/// What a query looks for: a kind or group with all that counts as it, or `exactly(kind)`.
struct Match {
  constexpr Match(Kind wanted, bool only = false) : kind(wanted), exact(only) {}

  Kind kind;
  bool exact;
};

constexpr Match exactly(Kind kind) { return {kind, true}; }

/// The instances of the current room and the questions that can be asked about them. Queries see active instances
/// only, leave out the one that asks, and give the oldest of several answers, as a `T` when the caller knows its class.
class World {
 public:
  /// The distance to a kind without instances.
  static constexpr double kFarAway = 1e9;

  const Kinds& kinds() const { return *kinds_; }
  const Assets& assets() const { return *assets_; }

  int count(Match match) const { return count(resolve(match)); }
  bool exists(Match match) const { return count(match) > 0; }
  bool isA(const Instance& instance, Kind group) const { return kinds_->countsAs(instance.kind(), group); }
  /// Of every kind, deactivated ones included.
  int instanceCount() const { return static_cast<int>(slots_.size() - spareSlots_.size() - removed_); }

  template <class T = Instance>
  T* first(Match match) {
    return as<T>(oldest(match));
  }
  template <class T = Instance>
  T* find(InstanceId id) {
    return as<T>(byId(id));
  }
  /// Oldest first.
  template <class T = Instance>
  std::vector<T*> all(Match match) {
    std::vector<T*> found;
    for (std::uint32_t slot : slotsOf(match)) found.push_back(as<T>(&handOut(slot)));
    return found;
  }
  /// Every active instance, oldest first.
  std::vector<Instance*> everything();

  /// Whether the mask of `self`, moved by (dx, dy), overlaps a match.
  bool meets(const Instance& self, Match match, double dx = 0, double dy = 0) {
    const Target target = resolve(match);
    return count(target) > 0 && meetsAny(self, target, {dx, dy});
  }
  template <class T = Instance>
  T* met(const Instance& self, Match match, double dx = 0, double dy = 0) {
    return as<T>(oldestMet(self, match, {dx, dy}));
  }
  Instance* atPoint(Match match, Vec2 point, const Instance* self = nullptr);
  Instance* inRect(Match match, const Rect& area, const Instance* self = nullptr);
  Instance* onSegment(Match match, Vec2 from, Vec2 to, const Instance* self = nullptr);
  /// By the distance between `point` and the instances' positions.
  template <class T = Instance>
  T* nearest(Match match, Vec2 point, const Instance* self = nullptr) {
    return as<T>(nearestTo(match, point, self));
  }
  /// The gap between the box of `self` and that of the nearest match.
  double distance(const Instance& self, Match match);

  /// The box around the mask; without a mask, that around the sprite, or else the position alone.
  Rect bounds(const Instance& instance) { return shapeOf(instance).shape.bounds(); }
  bool overlap(const Instance& a, const Instance& b);
  bool covers(const Instance& instance, Vec2 point);

  /// A deactivated instance keeps its state but does not step, draw, collide, count or exist.
  void deactivate(Match match);
  void deactivate(const Instance& instance);
  void activate(Match match);
  void activate(const Rect& area);

 protected:
  static constexpr std::uint32_t kNoSlot = 0xFFFFFFFF;

  /// One place in the order of creation.
  struct Turn {
    std::uint32_t slot;
    std::uint32_t events;  ///< None while it is deactivated, or once it is gone.
  };

  World(const Kinds& kinds, const Assets& assets);

  /// These three run no handler.
  Instance& add(int kind, Vec2 position);
  Instance& replace(Instance& old, int kind);
  void remove(Instance& instance);

  /// Removes all but the persistent instances and makes ready for a room of another size.
  void clearFor(Vec2 roomSize);
  /// Frees what was removed. No handler may be running.
  void sweep();

  /// Whoever gets hold of an instance may move it, so it is watched until the next `settle`.
  Instance& handOut(std::uint32_t slot);
  void settle() {
    if (!watched_.empty()) releaseWatched();
  }

  /// The pairs of slots, older first, that overlap and of which one side has a handler for the other.
  std::vector<std::pair<InstanceId, InstanceId>> contacts();

  const std::vector<Turn>& turns() const { return turns_; }
  /// Counted down here rather than in the instances, so that a frame need not touch every instance that has alarms. An
  /// instance that is handed out holds its own until it settles.
  using Alarms = std::array<int, Instance::kAlarms>;
  /// Of an instance that is not handed out, as between handlers.
  Alarms& settledAlarms(std::uint32_t slot) { return alarms_[slot]; }
  /// Whether the built-in motion may have anything to do for a slot: it moves or animates, as of when it last settled.
  bool inMotion(std::uint32_t slot) const { return moving_[slot]; }
  /// For reading only, or for changes that leave its mask where it is. Its alarms are as it last settled with them.
  Instance& peek(std::uint32_t slot) const { return store_[slot]; }
  const Rect& settledBounds(std::uint32_t slot) const { return slots_[slot].body.shape.bounds(); }
  /// Whether an instance whose kind is drawn within a reach of its position, or that is drawn plainly, has nothing to
  /// draw in `area`. The sight follows the body, which is where the instance was when it last settled.
  bool outOfSight(std::uint32_t slot, const Rect& area) const {
    const Sight& sight = sights_[slot];
    return !area.overlaps({sight.left, sight.top, sight.right, sight.bottom});
  }
  /// Whether any instance has one of these handlers; it may say yes for one that is gone.
  bool anyHas(std::uint32_t events) const { return (eventsSeen_ & events) != 0; }

 private:
  /// A shape with what it was made from, to tell when it is out of date.
  struct Body {
    Vec2 position;  ///< Beside the kind, for the draw passes' look at every slot.
    Vec2 scale;
    Shape shape;
    double angle = 0;
    std::uint32_t maskHash = 0;
    bool solid = false;  ///< Has a mask.
    bool reusable = false;
    Sprite look;  ///< What it draws when it is drawn plainly.
    std::optional<Vec2> origin;
  };
  struct Slot {
    std::uint16_t kind = 0;
    bool active = false;
    bool watched = false;
    bool lent = false;  ///< Its instance holds its alarms, since it was handed out.
    std::uint32_t serial = 0;
    std::uint32_t turn = 0;
    std::uint32_t older = kNoSlot;  ///< Neighbours of the same kind.
    std::uint32_t younger = kNoSlot;
    Grid::Cells cells;
    Body body;
  };
  /// Where what a slot draws may show, rounded outwards to floats: a small array that the draw passes can run through.
  struct Sight {
    static constexpr float kEverywhere = std::numeric_limits<float>::infinity();

    float left = -kEverywhere;
    float top = -kEverywhere;
    float right = kEverywhere;
    float bottom = kEverywhere;

    static Sight around(const Rect& area);
  };
  struct Roster {
    std::uint32_t oldest = kNoSlot;
    std::uint32_t youngest = kNoSlot;
    int own = 0;      ///< Active instances of exactly this kind.
    int counted = 0;  ///< Active instances that count as it.
  };
  /// A `Match` looked up.
  struct Target {
    int index;
    bool exact;
  };

  template <class T>
  static T* as(Instance* instance) {
    assert(!instance || dynamic_cast<T*>(instance));
    return static_cast<T*>(instance);
  }

  Instance& occupy(std::uint32_t slot, int kind, std::uint32_t serial);
  void vacate(std::uint32_t slot);
  void link(std::uint32_t slot);
  void unlink(std::uint32_t slot);
  void setActive(std::uint32_t slot, bool active);

  bool update(Body& body, const Instance& instance) const;
  void refresh(std::uint32_t slot);
  /// After its body has moved.
  void follow(std::uint32_t slot);
  Sight sightOf(const Slot& entry) const;
  void reindex(std::uint32_t slot);
  void refreshWatched();
  void releaseWatched();
  Body shapeOf(const Instance& instance);

  Target resolve(Match match) const { return {kinds_->indexOf(match.kind), match.exact}; }
  int count(Target target) const {
    if (target.index == NameIndex::kAbsent) return 0;
    return target.exact ? rosters_[target.index].own : rosters_[target.index].counted;
  }
  bool meetsAny(const Instance& self, Target target, Vec2 shift);
  template <class Visit>
  bool anyOf(Target target, Visit visit) const;
  template <class Visit>
  bool anyNear(Target target, const Rect& area, const Instance* self, Visit visit) const;
  template <class Test>
  Instance* oldestNear(Match match, const Rect& area, const Instance* self, Test test);

  std::vector<std::uint32_t> slotsOf(Match match) const;
  Instance* oldest(Match match);
  Instance* byId(InstanceId id);
  Instance* oldestMet(const Instance& self, Match match, Vec2 shift);
  Instance* nearestTo(Match match, Vec2 point, const Instance* self);

  const Kinds* kinds_;
  const Assets* assets_;
  Store store_;
  std::vector<Slot> slots_;
  std::vector<Sight> sights_;   ///< By slot.
  std::vector<Alarms> alarms_;  ///< By slot.
  std::vector<bool> moving_;    ///< By slot.
  std::vector<std::uint32_t> spareSlots_;
  std::vector<Turn> turns_;
  std::vector<Roster> rosters_;
  Grid grid_;
  std::vector<std::uint32_t> watched_;
  std::size_t watchedFrom_ = 0;
  std::uint32_t nextSerial_ = 1;
  std::uint32_t eventsSeen_ = 0;
  std::size_t removed_ = 0;
  std::uint32_t firstRemoved_ = kNoSlot;  ///< The earliest turn of those removed; the ones before it stay put.
  int inactive_ = 0;
};

}  // namespace zephlin
