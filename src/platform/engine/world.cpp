/*
 * Creates, replaces, removes and deactivates instances, and keeps what is derived from them in
 * step: rosters by kind, the turn order, the collision grid, shapes, sights and alarms. Whoever
 * holds an instance changes it directly, so handing one out puts its slot on a watch list, and a
 * later refresh compares it with the stored body and updates grid and sight if something differs.
 * Removal only marks a slot empty; the sweep closes the gaps in the turn order and frees slot and
 * memory.
 */
#include "platform/engine/world.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zephlin {
namespace {

// A handler that gets hold of thousands of instances would otherwise pay for all of them at every query. Beyond this
// many, the earlier ones (but for the one whose handler is running) are looked at again only when it returns.
constexpr std::size_t kMostWatched = 96;
constexpr std::size_t kWatchedKept = 32;

bool movesOrAnimates(const Instance& instance) {
  return instance.speed != 0 || (instance.image_speed != 0 && instance.sprite_index);
}

}  // namespace

World::World(const Kinds& kinds, const Assets& assets) : kinds_(&kinds), assets_(&assets), rosters_(kinds.size()) {}

Instance& World::add(int kind, Vec2 position) {
  if (spareSlots_.empty()) {
    spareSlots_.push_back(static_cast<std::uint32_t>(slots_.size()));
    slots_.emplace_back();
    sights_.emplace_back();
    alarms_.emplace_back();
    moving_.push_back(false);
  }
  const std::uint32_t slot = spareSlots_.back();
  spareSlots_.pop_back();
  slots_[slot].turn = static_cast<std::uint32_t>(turns_.size());
  // Starts with no events; `occupy` activates the slot and fills them in through the `turn` index
  // set above.
  turns_.push_back({slot, 0});

  Instance& instance = occupy(slot, kind, nextSerial_++);
  instance.x = instance.xstart = position.x;
  instance.y = instance.ystart = position.y;
  return instance;
}

// The newcomer takes over serial, slot and turn, so it keeps the age of the old one and answers to
// its id. The old instance stays readable until the next sweep, since the store only retires it.
Instance& World::replace(Instance& old, int kind) {
  const auto [serial, slot] = old.id_;
  old.alive_ = false;
  vacate(slot);
  return occupy(slot, kind, serial);
}

void World::remove(Instance& instance) {
  instance.alive_ = false;
  const std::uint32_t slot = instance.id_.slot;
  vacate(slot);
  ++removed_;
  firstRemoved_ = std::min(firstRemoved_, slots_[slot].turn);
}

Instance& World::occupy(std::uint32_t slot, int kind, std::uint32_t serial) {
  const KindInfo& info = (*kinds_)[kind];
  Instance& instance = store_.make(slot, info);
  instance.kind_ = info.name;
  instance.kindIndex_ = slots_[slot].kind = static_cast<std::uint16_t>(kind);
  instance.id_ = {serial, slot};
  slots_[slot].serial = serial;
  // Makes the next `update` build the shape anew instead of relying on what the slot's previous
  // instance left behind.
  slots_[slot].body.reusable = false;
  alarms_[slot] = instance.alarms_;
  moving_[slot] = movesOrAnimates(instance);
  eventsSeen_ |= info.events;
  link(slot);
  ++inactive_;
  setActive(slot, true);
  return handOut(slot);
}

// Needs the slot's kind and neighbours, so it must run before `occupy` overwrites them. Active or
// not, the instance ends up out of `inactive_`: deactivating adds an active one, and the decrement
// takes it off again.
void World::vacate(std::uint32_t slot) {
  setActive(slot, false);
  --inactive_;
  unlink(slot);
  grid_.erase(slot, slots_[slot].cells);
  slots_[slot].cells = {};
  slots_[slot].serial = 0;
}

// Keeps the roster sorted by serial. A new instance has the highest and goes straight to the young
// end; a replacement may have to walk back: 5 entering 3, 8 passes 8 and lands after 3.
void World::link(std::uint32_t slot) {
  Slot& entry = slots_[slot];
  Roster& roster = rosters_[entry.kind];
  entry.younger = kNoSlot;
  entry.older = roster.youngest;
  while (entry.older != kNoSlot && slots_[entry.older].serial > entry.serial) {
    entry.younger = entry.older;
    entry.older = slots_[entry.older].older;
  }
  (entry.older == kNoSlot ? roster.oldest : slots_[entry.older].younger) = slot;
  (entry.younger == kNoSlot ? roster.youngest : slots_[entry.younger].older) = slot;
}

void World::unlink(std::uint32_t slot) {
  const Slot& entry = slots_[slot];
  Roster& roster = rosters_[entry.kind];
  (entry.older == kNoSlot ? roster.oldest : slots_[entry.older].younger) = entry.younger;
  (entry.younger == kNoSlot ? roster.youngest : slots_[entry.younger].older) = entry.older;
}

void World::setActive(std::uint32_t slot, bool active) {
  Slot& entry = slots_[slot];
  if (entry.active == active) return;
  entry.active = active;
  const KindInfo& info = (*kinds_)[entry.kind];
  const int change = active ? 1 : -1;
  inactive_ -= change;
  rosters_[entry.kind].own += change;
  for (int group : info.answersTo) rosters_[group].counted += change;
  turns_[entry.turn].events = active ? info.events : 0;
}

void World::deactivate(Match match) {
  for (std::uint32_t slot : slotsOf(match)) deactivate(store_[slot]);
}

void World::deactivate(const Instance& instance) {
  if (!instance.alive_) return;
  const std::uint32_t slot = instance.id_.slot;
  setActive(slot, false);
  update(slots_[slot].body, instance);
  // Done even if the body is unchanged, because going inactive can by itself put an instance
  // without a mask into the grid.
  follow(slot);
}

void World::activate(Match match) {
  const Target target = resolve(match);
  if (inactive_ == 0 || target.index == NameIndex::kAbsent) return;
  for (int kind : (*kinds_)[target.index].members) {
    if (target.exact && kind != target.index) continue;
    for (std::uint32_t slot = rosters_[kind].oldest; slot != kNoSlot; slot = slots_[slot].younger)
      setActive(slot, true);
  }
}

void World::activate(const Rect& area) {
  if (inactive_ == 0) return;
  grid_.any(grid_.cellsOf(area), [&](std::uint32_t slot) {
    if (!slots_[slot].active && gapBetween(settledBounds(slot), area) == 0) setActive(slot, true);
    return false;
  });
}

void World::clearFor(Vec2 roomSize) {
  settle();
  grid_.reset(roomSize);
  // The remembered cells belong to the grid before the reset. If they stayed, `reindex` could find
  // them unchanged and leave a persistent instance out.
  for (Slot& entry : slots_) entry.cells = {};
  eventsSeen_ = 0;
  for (const Turn& turn : turns_) {
    if (slots_[turn.slot].serial == 0) continue;
    if (store_[turn.slot].persistent) {
      eventsSeen_ |= (*kinds_)[slots_[turn.slot].kind].events;
      reindex(turn.slot);
    } else {
      remove(store_[turn.slot]);
    }
  }
  sweep();
}

void World::sweep() {
  settle();
  if (removed_ > 0) {
    // Closes the gaps: with turns A, B, C, D and B removed, it starts at 1 and moves C to 1 and D
    // to 2.
    std::uint32_t kept = firstRemoved_;
    for (std::uint32_t i = firstRemoved_; i < turns_.size(); ++i) {
      const Turn turn = turns_[i];
      if (slots_[turn.slot].serial == 0) {
        store_.retire(turn.slot);
        spareSlots_.push_back(turn.slot);
      } else {
        slots_[turn.slot].turn = kept;
        turns_[kept++] = turn;
      }
    }
    turns_.resize(kept);
    removed_ = 0;
    firstRemoved_ = kNoSlot;
  }
  store_.sweep();
}

Instance& World::handOut(std::uint32_t slot) {
  Slot& entry = slots_[slot];
  if (!entry.watched) {
    // Copies the alarms only at the first hand-out since settling; a slot that dropped out of the
    // watch and is handed out again keeps what a handler may have set.
    if (!std::exchange(entry.lent, true)) store_[slot].alarms_ = alarms_[slot];
    entry.watched = true;
    watched_.push_back(slot);
  }
  return store_[slot];
}

// Goes through the whole list, including the slots `refreshWatched` passed over. A slot listed
// twice gives its alarms back once, as `lent` is cleared the first time.
void World::releaseWatched() {
  for (std::uint32_t slot : watched_) {
    refresh(slot);
    Slot& entry = slots_[slot];
    if (entry.lent && entry.serial != 0) alarms_[slot] = store_[slot].alarms_;
    entry.watched = entry.lent = false;
  }
  watched_.clear();
  watchedFrom_ = 0;
}

void World::refreshWatched() {
  if (watchedFrom_ > 0) refresh(watched_.front());
  for (std::size_t i = watchedFrom_; i < watched_.size(); ++i) refresh(watched_[i]);
  if (watched_.size() - watchedFrom_ <= kMostWatched) return;
  // With 100 watched from 0, this moves on to 68. Those passed over lose `watched`, so a new
  // hand-out lists them again at the end.
  for (; watchedFrom_ < watched_.size() - kWatchedKept; ++watchedFrom_) slots_[watched_[watchedFrom_]].watched = false;
}

void World::refresh(std::uint32_t slot) {
  if (slots_[slot].serial == 0) return;
  moving_[slot] = movesOrAnimates(store_[slot]);
  if (update(slots_[slot].body, store_[slot])) follow(slot);
}

void World::follow(std::uint32_t slot) {
  sights_[slot] = sightOf(slots_[slot]);
  reindex(slot);
}

World::Sight World::sightOf(const Slot& entry) const {
  const KindInfo& kind = (*kinds_)[entry.kind];
  const Body& body = entry.body;
  if (kind.sightReach > 0) return Sight::around(Rect::sighted(body.position, body.scale, kind.sightReach));
  if ((kind.events & (event::draw | event::drawEnd)) || !body.look) return {};
  // Drawn plainly: its sprite, however it is turned about its origin, and a pixel for the edges.
  const SpriteInfo& sprite = (*assets_)[body.look];
  const Vec2 origin = body.origin.value_or(sprite.origin);
  const double across = std::max(std::abs(origin.x), std::abs(sprite.width - origin.x));
  const double down = std::max(std::abs(origin.y), std::abs(sprite.height - origin.y));
  // The larger factor serves both axes. A 32 by 20 sprite with origin (8, 10) reaches 24 across
  // and 10 down, so 26 at any angle; at scale 2 the result is 53.
  const double scale = std::max(std::abs(body.scale.x), std::abs(body.scale.y));
  return Sight::around(Rect::around(body.position, std::hypot(across, down) * scale + 1));
}

World::Sight World::Sight::around(const Rect& area) {
  // Conversion to float can round inwards, so each edge goes one float further out.
  const auto outwards = [](double value, float toward) { return std::nextafter(static_cast<float>(value), toward); };
  return {outwards(area.left, -kEverywhere), outwards(area.top, -kEverywhere), outwards(area.right, kEverywhere),
          outwards(area.bottom, kEverywhere)};
}

void World::reindex(std::uint32_t slot) {
  Slot& entry = slots_[slot];
  // One without a mask is indexed only while deactivated, so that it can be woken by rectangle.
  const Grid::Cells cells = entry.body.solid || !entry.active ? grid_.cellsOf(settledBounds(slot)) : Grid::Cells{};
  if (cells == entry.cells) return;
  grid_.erase(slot, entry.cells);
  grid_.insert(slot, entry.cells = cells);
}

bool World::update(Body& body, const Instance& instance) const {
  const Sprite sprite = instance.mask_index ? instance.mask_index : instance.sprite_index;
  // Flipping the bits when not collidable makes a change of `collidable` alone count as another
  // form.
  const std::uint32_t maskHash = instance.collidable ? sprite.hash() : ~sprite.hash();
  const Vec2 scale{instance.image_xscale, instance.image_yscale};
  // The hash says nothing of a hitbox, so the shape is rebuilt each time while there is one, and
  // once more after it is gone.
  const bool sameForm = body.reusable && !instance.hitbox && body.maskHash == maskHash && body.scale == scale &&
                        body.angle == instance.image_angle;
  const bool sameLook = body.look == instance.sprite_index && body.origin == instance.origin;
  if (sameForm && sameLook && body.position == instance.position()) return false;
  body.look = instance.sprite_index;
  body.origin = instance.origin;
  if (!sameForm) {
    const SpriteInfo* info = sprite && !instance.hitbox ? &(*assets_)[sprite] : nullptr;
    const Mask* mask = info && info->mask.shape != Mask::Shape::none ? &info->mask : nullptr;
    const Rect outline = mask   ? mask->bounds
                         : info ? Rect{0, 0, info->width, info->height}.moved(info->origin * -1)
                                : instance.hitbox.value_or(Rect{});
    body.shape = Shape(outline, mask, scale, instance.image_angle);
    body.solid = instance.collidable && (mask || instance.hitbox) && scale.x != 0 && scale.y != 0;
    body.scale = scale;
    body.angle = instance.image_angle;
    body.maskHash = maskHash;
    body.reusable = !instance.hitbox;
  }
  // Has to follow the rebuild, since a new shape has not been placed yet. After a mere move it is
  // the only change to the shape.
  body.shape.place(body.position = instance.position());
  return true;
}

// An instance that is no longer alive must not go by its slot, which may hold its replacement by
// now; it gets a body of its own.
World::Body World::shapeOf(const Instance& instance) {
  if (instance.alive_) {
    refresh(instance.id_.slot);
    return slots_[instance.id_.slot].body;
  }
  Body body;
  update(body, instance);
  return body;
}

}  // namespace zephlin
