/*
 * Answers questions about active instances by walking the kinds' rosters or searching the grid,
 * whichever should be cheaper. Queries on masks first bring the watched bodies up to date, then
 * test the stored shapes; an instance found is handed out only after the search, which puts it
 * under watch. Visitors return true to stop early, while those that look for the oldest match in
 * an area see every candidate and compare serials, since neither way of searching goes by age
 * across kinds.
 */
#include <algorithm>

#include "platform/engine/world.h"

namespace zephlin {
namespace {

/// Walking the instances of a kind beats the grid up to about this many for each cell that would be searched.
constexpr int kInstancesPerCell = 3;

}  // namespace

/// Calls `visit(slot)` for each active match, kind by kind, until it returns true.
template <class Visit>
bool World::anyOf(Target target, Visit visit) const {
  // Active matches in the kinds not yet walked. With counts of 0, 5 and 0 for three members, the
  // walk ends after the second.
  int left = count(target);
  if (left == 0) return false;
  const auto anyOfKind = [&](int kind) {
    left -= rosters_[kind].own;
    for (std::uint32_t slot = rosters_[kind].oldest; slot != kNoSlot; slot = slots_[slot].younger)
      if (slots_[slot].active && visit(slot)) return true;
    return false;
  };
  if (rosters_[target.index].own == left) return anyOfKind(target.index);
  for (int kind : (*kinds_)[target.index].members) {
    if (rosters_[kind].own > 0 && anyOfKind(kind)) return true;
    if (left == 0) break;
  }
  return false;
}

/// Like `anyOf`, over at least the matches with a mask that reach into `area`; a slot may come more than once.
template <class Visit>
bool World::anyNear(Target target, const Rect& area, const Instance* self, Visit visit) const {
  // Serial 0 belongs to no occupied slot, so without `self` nothing is left out.
  const std::uint32_t own = self ? self->id_.serial : 0;
  const auto visitOther = [&](std::uint32_t slot) {
    return slots_[slot].serial != own && slots_[slot].body.solid && visit(slot);
  };
  const Grid::Cells cells = grid_.cellsOf(area);
  // An area over 4 cells is searched by grid from 13 matches on. A kind that is absent counts 0
  // and ends here, before its index is used below.
  if (count(target) <= cells.count() * kInstancesPerCell) return anyOf(target, visitOther);
  const auto& members = (*kinds_)[target.index].hasMember;
  return grid_.any(cells, [&](std::uint32_t slot) {
    const Slot& entry = slots_[slot];
    return (target.exact ? entry.kind == target.index : members[entry.kind]) && entry.active && visitOther(slot);
  });
}

template <class Test>
Instance* World::oldestNear(Match match, const Rect& area, const Instance* self, Test test) {
  refreshWatched();
  std::uint32_t best = kNoSlot;
  anyNear(resolve(match), area, self, [&](std::uint32_t slot) {
    // Comparing serials first spares the shape test for those that could not win.
    if ((best == kNoSlot || slots_[slot].serial < slots_[best].serial) && test(slots_[slot].body.shape)) best = slot;
    return false;
  });
  return best == kNoSlot ? nullptr : &handOut(best);
}

std::vector<std::uint32_t> World::slotsOf(Match match) const {
  std::vector<std::uint32_t> found;
  anyOf(resolve(match), [&](std::uint32_t slot) {
    found.push_back(slot);
    return false;
  });
  // `anyOf` goes kind by kind, so age order holds only within a kind until this sort.
  std::ranges::sort(found, {}, [&](std::uint32_t slot) { return slots_[slot].serial; });
  return found;
}

std::vector<Instance*> World::everything() {
  std::vector<Instance*> found;
  for (const Turn& turn : turns_)
    if (turn.events != 0) found.push_back(&handOut(turn.slot));
  return found;
}

Instance* World::oldest(Match match) {
  const Target target = resolve(match);
  const int matches = count(target);
  if (matches == 0) return nullptr;
  std::uint32_t best = kNoSlot;
  const auto consider = [&](int kind) {
    return anyOf({kind, true}, [&](std::uint32_t slot) {
      if (best == kNoSlot || slots_[slot].serial < slots_[best].serial) best = slot;
      // A roster runs from oldest to youngest, so its first active slot is the only candidate of
      // its kind.
      return true;
    });
  };
  if (rosters_[target.index].own == matches)
    consider(target.index);
  else
    std::ranges::for_each((*kinds_)[target.index].members, consider);
  return &handOut(best);
}

Instance* World::byId(InstanceId id) {
  // Slots are reused, so the serial tells whether the id still means this occupant. A replacement
  // inherits the serial and is found by the old id.
  const bool there = id && id.slot < slots_.size() && slots_[id.slot].serial == id.serial && slots_[id.slot].active;
  return there ? &handOut(id.slot) : nullptr;
}

bool World::meetsAny(const Instance& self, Target target, Vec2 shift) {
  refreshWatched();
  // A watched slot was refreshed just now; otherwise `shapeOf` does it. Either way the probe is a
  // copy, so moving it leaves the slot's body alone.
  const bool fresh = self.alive_ && slots_[self.id_.slot].watched;
  Body probe = fresh ? slots_[self.id_.slot].body : shapeOf(self);
  if (!probe.solid) return false;
  // Position and shift are added before rounding: 10.3 moved by 0.3 is tested at 11.
  probe.shape.place(self.position() + shift);
  return anyNear(target, probe.shape.bounds(), &self,
                 [&](std::uint32_t slot) { return probe.shape.overlaps(slots_[slot].body.shape); });
}

Instance* World::oldestMet(const Instance& self, Match match, Vec2 shift) {
  if (!exists(match)) return nullptr;
  Body probe = shapeOf(self);
  if (!probe.solid) return nullptr;
  probe.shape.place(self.position() + shift);
  return oldestNear(match, probe.shape.bounds(), &self,
                    [&](const Shape& shape) { return probe.shape.overlaps(shape); });
}

Instance* World::atPoint(Match match, Vec2 point, const Instance* self) {
  return oldestNear(match, Rect::around(point, 0), self, [&](const Shape& shape) { return shape.contains(point); });
}

Instance* World::inRect(Match match, const Rect& area, const Instance* self) {
  const Shape probe = Shape::box(area);
  return oldestNear(match, area, self, [&](const Shape& shape) { return probe.overlaps(shape); });
}

Instance* World::onSegment(Match match, Vec2 from, Vec2 to, const Instance* self) {
  const Rect area{std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x), std::max(from.y, to.y)};
  // A level segment from (10, 5) to (2, 5) has a box of no height, so the bounds are tested
  // against one grown by 1.
  const Rect reach = area.grown(1);
  return oldestNear(match, area, self,
                    [&](const Shape& shape) { return shape.bounds().overlaps(reach) && shape.crosses(from, to); });
}

// Reads positions straight from the instances, so no refresh is needed, and masks do not matter.
// Ranks compare distance first, then serial: of two equally far, the older wins.
Instance* World::nearestTo(Match match, Vec2 point, const Instance* self) {
  std::uint32_t best = kNoSlot;
  std::pair<double, std::uint32_t> bestRank;
  anyOf(resolve(match), [&](std::uint32_t slot) {
    const std::pair rank{distanceBetween(point, store_[slot].position()), slots_[slot].serial};
    if (&store_[slot] != self && (best == kNoSlot || rank < bestRank)) best = slot, bestRank = rank;
    return false;
  });
  return best == kNoSlot ? nullptr : &handOut(best);
}

double World::distance(const Instance& self, Match match) {
  const Target target = resolve(match);
  if (count(target) == 0) return kFarAway;
  refreshWatched();
  const Rect own = bounds(self);
  double least = kFarAway;
  anyOf(target, [&](std::uint32_t slot) {
    if (slots_[slot].serial != self.id_.serial) least = std::min(least, gapBetween(own, settledBounds(slot)));
    return least == 0;
  });
  return least;
}

bool World::overlap(const Instance& a, const Instance& b) {
  const Body first = shapeOf(a), second = shapeOf(b);
  return first.solid && second.solid && first.shape.overlaps(second.shape);
}

bool World::covers(const Instance& instance, Vec2 point) {
  const Body body = shapeOf(instance);
  return body.solid && body.shape.contains(point);
}

std::vector<std::pair<InstanceId, InstanceId>> World::contacts() {
  settle();
  std::vector<std::pair<InstanceId, InstanceId>> pairs;
  // Walks the first side and looks around each solid slot for the second. The smaller group is
  // passed first, so 2 against 500 means at most 2 searches.
  const auto collect = [&](Target few, Target many) {
    anyOf(few, [&](std::uint32_t a) {
      const Body& body = slots_[a].body;
      return body.solid && anyNear(many, body.shape.bounds(), &store_[a], [&](std::uint32_t b) {
               if (!body.shape.overlaps(slots_[b].body.shape)) return false;
               const InstanceId one{slots_[a].serial, a}, other{slots_[b].serial, b};
               pairs.push_back(one.serial < other.serial ? std::pair{one, other} : std::pair{other, one});
               return false;
             });
    });
  };
  for (const Kinds::Listeners& listeners : kinds_->listeners()) {
    const Target other{listeners.other, false};
    if (count(other) == 0) continue;
    for (int kind : listeners.kinds) {
      const Target listener{kind, true};
      if (count(listener) == 0) continue;
      count(listener) <= count(other) ? collect(listener, other) : collect(other, listener);
    }
  }
  // The same pair can come from handlers on both sides or from a slot found more than once.
  // Sorting brings equal pairs together, as `unique` needs, and fixes the order by age.
  std::ranges::sort(pairs, {}, [](const auto& pair) { return std::pair{pair.first.serial, pair.second.serial}; });
  pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
  return pairs;
}

}  // namespace zephlin
