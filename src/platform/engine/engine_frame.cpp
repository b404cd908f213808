/*
 * Runs one frame of the simulation as a fixed run of passes, from online replies through input,
 * steps, motion and collisions to drawing. Nearly all handlers are reached through passWhere,
 * which walks turns() by index and calls settle() after each handler, so that the next test works
 * on up-to-date bounds and alarms. A handler that asks for another room makes interrupted() true;
 * the passes still to come then return early, and changeRoom carries out the request at the end of
 * the frame. Drawing is part of the same sequence and also runs without a list, for instances
 * whose draw handlers hold logic.
 */
#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/engine/engine.h"
#include "platform/online/presence.h"
#include "platform/online/steam.h"
#include "platform/online/web.h"

namespace zephlin {
namespace {

// `turn` is an index into turns(), not a slot.
struct Layered {
  double depth;
  std::uint32_t turn;
};

/// Deepest first, and oldest first within a depth. Rooms use few depths, so most entries are dealt out to the first
/// depths met; only the rest (a swarm of particles, say) are sorted, and merged in.
void sortByDepth(std::vector<Layered>& entries) {
  // Index 16 is the bucket for entries that got no layer of their own, hence the arrays of kLayers
  // + 1.
  constexpr std::uint8_t kLayers = 16, kOther = kLayers;
  const auto deeper = [](const Layered& a, const Layered& b) { return a.depth > b.depth; };
  if (std::ranges::is_sorted(entries, deeper)) return;

  std::array<double, kLayers> depths;
  std::array<std::size_t, kLayers + 1> counts{};
  std::uint8_t used = 0, last = kOther;
  // Neighbours often share a depth, so the last layer is tried before the search. A new depth
  // takes the next free layer; once all 16 are taken, or for NaN, which equals nothing, the entry
  // goes to kOther.
  const auto layerOf = [&](double depth) {
    if (last != kOther && depths[last] == depth) return last;
    const auto found = std::ranges::find(depths.begin(), depths.begin() + used, depth) - depths.begin();
    if (found < used) return last = static_cast<std::uint8_t>(found);
    if (used == kLayers || std::isnan(depth)) return kOther;
    depths[used] = depth;
    return last = used++;
  };
  std::vector<std::uint8_t> layers(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) ++counts[layers[i] = layerOf(entries[i].depth)];

  std::array<std::uint8_t, kLayers> byDepth;
  std::iota(byDepth.begin(), byDepth.begin() + used, 0);
  std::sort(byDepth.begin(), byDepth.begin() + used, [&](int a, int b) { return depths[a] > depths[b]; });
  std::array<std::size_t, kLayers + 1> next;
  std::size_t start = 0;
  // Turns counts into start positions, deepest layer first. With three entries at depth 0, two at
  // -10 and one at 100, the layers start at 1, 4 and 0, and the others at 6.
  for (std::uint8_t k = 0; k < used; ++k) next[byDepth[k]] = std::exchange(start, start + counts[byDepth[k]]);
  next[kOther] = start;

  std::vector<Layered> dealt(entries.size());
  // Dealing in the original order keeps equal depths oldest first.
  for (std::size_t i = 0; i < entries.size(); ++i) dealt[next[layers[i]]++] = entries[i];
  const auto others = dealt.begin() + static_cast<std::ptrdiff_t>(start);
  std::stable_sort(others, dealt.end(), deeper);
  // A depth is either in a layer or among the others, never in both, so the merge has no ties
  // between its two halves to settle.
  std::merge(dealt.begin(), others, others, dealt.end(), entries.begin(), deeper);
}

}  // namespace

// The first changeRoom serves requests made since the last frame, so that the passes begin in the
// new room.
bool Engine::frame(double seconds, DrawList* list) {
  frameSeconds_ = seconds;
  uptime_ += seconds;
  audio.advance(seconds);
  changeRoom();

  deliverReplies();
  notify(event::beginStep, &Instance::beginStep);
  runAlarms();
  runKeyEvents();
  runMouseEvents();
  notify(event::step, &Instance::step);
  moveAndAnimate();
  runOutsideEvents();
  runCollisions();
  notify(event::endStep, &Instance::endStep);
  runDrawPasses(list);

  // Read before changeRoom, which deals with the very request that interrupted() looks at.
  const bool whole = !interrupted();
  input.endFrame();
  changeRoom();
  return whole;
}

// Steps the game like any other frame; the flag only alters what runDrawPasses shows.
void Engine::frameWholeRoom(double seconds, DrawList& list) {
  wholeRoom_ = true;
  frame(seconds, &list);
  wholeRoom_ = false;
}

/// Visits, oldest first, the instances that existed when it began, until one of them asks for another room.
template <class Wanted, class Handler>
void Engine::passWhere(std::uint32_t events, Wanted wanted, Handler handler) {
  if (interrupted() || !anyHas(events)) return;
  settle();
  // The end is fixed here, so instances added by a handler wait for the next pass. Each turn is
  // copied, so nothing points into turns() while a handler runs.
  for (std::size_t i = 0, end = turns().size(); i < end; ++i) {
    const Turn turn = turns()[i];
    if (!(turn.events & events) || !wanted(turn.slot)) continue;
    handler(handOut(turn.slot));
    settle();
    if (interrupted()) return;
  }
}

template <class Handler>
void Engine::pass(std::uint32_t events, Handler handler) {
  passWhere(
      events, [](std::uint32_t) { return true; }, handler);
}

void Engine::notify(std::uint32_t events, void (Instance::*handler)(Game&)) {
  pass(events, [&, &running = game()](Instance& instance) { (instance.*handler)(running); });
}

// Each reply has a pass of its own: all listeners hear of the first before any hears of the
// second.
void Engine::deliverReplies() {
  presence().poll();
  for (const SteamReply& reply : steam().poll())
    pass(event::steamReply, [&](Instance& instance) { instance.steamReply(game(), reply); });
  for (const WebReply& reply : web().poll())
    pass(event::webReply, [&](Instance& instance) { instance.webReply(game(), reply); });
}

// passWhere calls countDown just before the handler for the same instance, so one `due` array can
// carry the result across.
void Engine::runAlarms() {
  std::array<bool, Instance::kAlarms> due{};
  const auto countDown = [&](std::uint32_t slot) {
    bool any = false;
    Alarms& alarms = settledAlarms(slot);
    for (int number = 0; number < Instance::kAlarms; ++number) {
      int& frames = alarms[number];
      // An alarm set to 2 goes to 1 in the first pass and fires in the second. It already stands
      // at 0 when its handler runs, which may therefore arm it again; one at 0 is left alone.
      due[number] = frames > 0 && --frames == 0;
      // No early exit: the remaining alarms must be counted down too.
      any |= due[number];
    }
    return any;
  };
  passWhere(event::alarm, countDown, [&](Instance& instance) {
    for (int number = 0; number < Instance::kAlarms && instance.alive() && !interrupted(); ++number)
      if (due[number]) instance.alarm(game(), number);
  });
}

void Engine::runKeyEvents() {
  for (int key : input.keysPressed()) pass(event::key, [&](Instance& instance) { instance.keyPressed(game(), key); });
  for (int key : input.keysReleased()) pass(event::key, [&](Instance& instance) { instance.keyReleased(game(), key); });
}

void Engine::runMouseEvents() {
  // The cheap test of the bounds comes first and spares most calls of pointerOver.
  const auto under = [&](std::uint32_t slot) {
    return settledBounds(slot).contains(mouse()) && pointerOver(peek(slot));
  };
  // All leaving is done before any entering, so what the pointer left hears of it before what it
  // moved onto. The flag changes ahead of the handler, which thus sees the new state.
  passWhere(
      event::hover, [&](std::uint32_t slot) { return peek(slot).hovered_ && !under(slot); },
      [&](Instance& instance) { instance.hovered_ = false, instance.mouseLeave(game()); });
  passWhere(
      event::hover, [&](std::uint32_t slot) { return !peek(slot).hovered_ && under(slot); },
      [&](Instance& instance) { instance.hovered_ = true, instance.mouseEnter(game()); });

  // A press belongs to what was there when it came: a button that opens a panel under the pointer must not press the
  // panel's own buttons with the same click.
  std::vector<std::uint32_t> awake;
  // Needs `awake` sorted by slot, whereas turns() is in order of age.
  const auto takesPart = [&](std::uint32_t slot) { return std::ranges::binary_search(awake, slot) && under(slot); };
  for (MouseButton button : kMouseButtons) {
    if (!input.held(button) && !input.released(button)) continue;
    if (awake.empty()) {
      for (const Turn& turn : turns())
        if (turn.events & event::click) awake.push_back(turn.slot);
      std::ranges::sort(awake);
    }
    passWhere(event::click, takesPart, [&](Instance& instance) {
      // An earlier handler of the same click may destroy the instance or ask for another room,
      // which ends the sequence.
      const auto goesOn = [&] { return instance.alive() && !interrupted(); };
      if (input.held(button)) instance.mouseHeld(game(), button);
      if (input.pressed(button) && goesOn()) instance.mousePressed(game(), button);
      if (input.released(button) && goesOn()) instance.mouseReleased(game(), button);
    });
  }
}

// Speed counts per frame, not per second: a longer frame moves nothing further.
void Engine::moveAndAnimate() {
  settle();
  for (std::size_t i = 0, end = turns().size(); i < end && !interrupted(); ++i) {
    const Turn turn = turns()[i];
    if (turn.events == 0 || !inMotion(turn.slot)) continue;
    Instance& instance = peek(turn.slot);
    if (instance.speed != 0) handOut(turn.slot).moveTo(instance.position() + instance.velocity());
    if (instance.image_speed != 0 && instance.sprite_index) animate(turn.slot);
  }
}

void Engine::animate(std::uint32_t slot) {
  Instance& instance = peek(slot);
  const SpriteInfo& sprite = assets()[instance.sprite_index];
  instance.image_index += instance.image_speed * sprite.speed;
  if (instance.image_index >= 0 && instance.image_index < sprite.frames) return;
  // Wraps in both directions. With 4 frames, 4.25 becomes 0.25 and -0.25 becomes 3.75; a step
  // across several cycles still gives a single animationEnd.
  instance.image_index -= sprite.frames * std::floor(instance.image_index / sprite.frames);
  if (!(kinds()[instance.kindIndex_].events & event::animationEnd)) return;
  handOut(slot).animationEnd(game());
  // What it set in motion moves in this pass too.
  settle();
}

void Engine::runOutsideEvents() {
  // The area is captured by value because the returned test outlives the parameter. Comparisons
  // are strict, so a box that just touches the edge is not outside.
  const auto outsideOf = [this](const Rect& area) {
    return [this, area](std::uint32_t slot) {
      const Rect& box = settledBounds(slot);
      return box.right < area.left || box.left > area.right || box.bottom < area.top || box.top > area.bottom;
    };
  };
  const Rect whole{0, 0, roomSize_.x, roomSize_.y};
  passWhere(event::outside, outsideOf(view()), [&](Instance& instance) { instance.outsideView(game()); });
  passWhere(event::outside, outsideOf(whole), [&](Instance& instance) { instance.outsideRoom(game()); });
}

void Engine::runCollisions() {
  if (interrupted()) return;
  for (const auto& [older, younger] : contacts()) {
    // Handlers of earlier pairs may have destroyed or moved either one, so both are looked up by
    // id and tested for overlap again.
    Instance *first = find(older), *second = find(younger);
    if (!first || !second || !overlap(*first, *second)) continue;
    runContact(*first, *second);
    runContact(*second, *first);
    settle();
    if (interrupted()) return;
  }
}

// A contact with a group matches every member kind, so one pair can run several handlers. An
// absent index must be ruled out before it is used as a subscript.
void Engine::runContact(Instance& self, Instance& other) {
  for (const KindInfo::Contact& contact : kinds()[self.kindIndex_].contacts) {
    if (interrupted()) return;
    if (contact.otherIndex != NameIndex::kAbsent && kinds()[contact.otherIndex].hasMember[other.kindIndex_])
      contact.handler(game(), self, other);
  }
}

void Engine::runDrawPasses(DrawList* list) {
  if (interrupted()) return;
  draw.beginFrame(list, backdrop_);
  draw.lookAt(wholeRoom_ ? Rect{0, 0, roomSize_.x, roomSize_.y} : view());
  drawPass(event::draw, &Instance::draw);
  drawPass(event::drawEnd, &Instance::drawEnd);
  if (!wholeRoom_) {
    drawPass(event::postDraw, &Instance::postDraw);
    // From here on coordinates are the screen's; postDraw still used the view's.
    draw.lookAt({0, 0, kScreenWidth, kScreenHeight});
    drawPass(event::drawOverlay, &Instance::drawOverlay);
    drawPass(event::drawOverlayEnd, &Instance::drawOverlayEnd);
  }
  draw.endFrame();
}

void Engine::drawPass(std::uint32_t events, void (Instance::*handler)(Game&)) {
  // In the world pass, an instance without a handler of its own is drawn plainly.
  const std::uint32_t wanted = !draw.recording()       ? events | event::drawLogic
                               : events == event::draw ? event::present
                                                       : events;
  // Leaves drawLogic out of the question, so that the pass is skipped when nobody has the event
  // itself.
  if (interrupted() || !anyHas(wanted & ~event::drawLogic)) return;
  settle();

  // What would draw nothing in the picture is left out of the world passes unvisited.
  const bool culls = draw.recording() && (events == event::draw || events == event::drawEnd);
  const Rect area = draw.area();
  std::vector<Layered> entries;
  for (std::uint32_t i = 0; i < turns().size(); ++i) {
    const Turn turn = turns()[i];
    // All wanted bits must be present: without a picture, that means both the event and drawLogic.
    if ((turn.events & wanted) == wanted && !(culls && outOfSight(turn.slot, area)))
      entries.push_back({peek(turn.slot).depth, i});
  }
  // Depths were read before any handler ran, so a change of depth during this pass shows from the
  // next one.
  sortByDepth(entries);

  Game& running = game();
  for (const Layered& entry : entries) {
    const Turn turn = turns()[entry.turn];
    // Checked now and not while collecting, since an earlier draw handler may have hidden it.
    if (turn.events == 0 || !peek(turn.slot).visible) continue;
    if (turn.events & events) {
      (((turn.events & event::drawLogic) ? handOut(turn.slot) : peek(turn.slot)).*handler)(running);
      settle();
      if (interrupted()) return;
    } else if (events == event::draw) {
      peek(turn.slot).drawSelf(draw);
    }
  }
}

}  // namespace zephlin
