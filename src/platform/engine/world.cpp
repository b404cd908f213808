#include "platform/engine/world.h"

#include <algorithm>
#include <cmath>

namespace zephlin {
namespace {

// A handler that gets hold of thousands of instances would otherwise pay for all of them at every query. Beyond this
// many, the earlier ones (but for the one whose handler is running) are looked at again only when it returns.
constexpr std::size_t kMostWatched = 96;
constexpr std::size_t kWatchedKept = 32;

}  // namespace

World::World(const Kinds& kinds, const Assets& assets) : kinds_(&kinds), assets_(&assets), rosters_(kinds.size()) {}

Instance& World::add(int kind, Vec2 position) {
  if (spareSlots_.empty()) {
    spareSlots_.push_back(static_cast<std::uint32_t>(slots_.size()));
    slots_.emplace_back();
    sights_.emplace_back();
  }
  const std::uint32_t slot = spareSlots_.back();
  spareSlots_.pop_back();
  slots_[slot].turn = static_cast<std::uint32_t>(turns_.size());
  turns_.push_back({slot, 0});

  Instance& instance = occupy(slot, kind, nextSerial_++);
  instance.x = instance.xstart = position.x;
  instance.y = instance.ystart = position.y;
  return instance;
}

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
  slots_[slot].body.reusable = false;
  eventsSeen_ |= info.events;
  link(slot);
  ++inactive_;
  setActive(slot, true);
  return handOut(slot);
}

void World::vacate(std::uint32_t slot) {
  setActive(slot, false);
  --inactive_;
  unlink(slot);
  grid_.erase(slot, slots_[slot].cells);
  slots_[slot].cells = {};
  slots_[slot].serial = 0;
}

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
  if (!slots_[slot].watched) {
    slots_[slot].watched = true;
    watched_.push_back(slot);
  }
  return store_[slot];
}

void World::releaseWatched() {
  for (std::uint32_t slot : watched_) {
    refresh(slot);
    slots_[slot].watched = false;
  }
  watched_.clear();
  watchedFrom_ = 0;
}

void World::refreshWatched() {
  if (watchedFrom_ > 0) refresh(watched_.front());
  for (std::size_t i = watchedFrom_; i < watched_.size(); ++i) refresh(watched_[i]);
  if (watched_.size() - watchedFrom_ <= kMostWatched) return;
  for (; watchedFrom_ < watched_.size() - kWatchedKept; ++watchedFrom_) slots_[watched_[watchedFrom_]].watched = false;
}

void World::refresh(std::uint32_t slot) {
  if (slots_[slot].serial != 0 && update(slots_[slot].body, store_[slot])) follow(slot);
}

void World::follow(std::uint32_t slot) {
  const Slot& entry = slots_[slot];
  const double reach = (*kinds_)[entry.kind].sightReach;
  const Rect area = Rect::sighted(entry.body.position, entry.body.scale, reach);
  const auto outwards = [](double value, float toward) { return std::nextafter(static_cast<float>(value), toward); };
  constexpr float kOut = Sight::kEverywhere;
  sights_[slot] = reach <= 0 ? Sight{}
                             : Sight{outwards(area.left, -kOut), outwards(area.top, -kOut), outwards(area.right, kOut),
                                     outwards(area.bottom, kOut)};
  reindex(slot);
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
  const std::uint32_t maskHash = instance.collidable ? sprite.hash() : ~sprite.hash();
  const Vec2 scale{instance.image_xscale, instance.image_yscale};
  const bool sameForm = body.reusable && !instance.hitbox && body.maskHash == maskHash && body.scale == scale &&
                        body.angle == instance.image_angle;
  if (sameForm && body.position == instance.position()) return false;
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
  body.shape.place(body.position = instance.position());
  return true;
}

/// The sight follows the body, which is where the instance was when it last settled, which is now.
bool World::outOfSight(std::uint32_t slot, const Rect& area) const {
  const Sight& sight = sights_[slot];
  return !area.overlaps({sight.left, sight.top, sight.right, sight.bottom});
}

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
