#pragma once

#include <any>
#include <bitset>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/instance.h"

namespace zephlin {

class Assets;
struct Placement;

/// The handlers that a kind has, as bits, so that a pass can skip instances without looking at them.
namespace event {
enum : std::uint32_t {
  present = 1 << 0,
  roomStart = 1 << 1,
  roomEnd = 1 << 2,
  steamReply = 1 << 3,
  webReply = 1 << 4,
  beginStep = 1 << 5,
  alarm = 1 << 6,
  key = 1 << 7,
  hover = 1 << 8,
  click = 1 << 9,
  step = 1 << 10,
  outside = 1 << 11,
  endStep = 1 << 12,
  draw = 1 << 13,
  drawEnd = 1 << 14,
  postDraw = 1 << 15,
  drawOverlay = 1 << 16,
  drawOverlayEnd = 1 << 17,
  animationEnd = 1 << 18,
  drawLogic = 1 << 19,  ///< Its draw handlers must run even when nobody is looking.
};
}  // namespace event

/// The value in a room's `set` step: a number (true is 1, false 0), or a word such as the name of a room.
struct FieldValue {
  double number = 0;
  std::string word;
};

/// How a room's `set` step sets a field.
struct FieldSetter {
  std::function<void(Game&, Instance&, const FieldValue&)> apply;
  bool takesWord = false;  ///< Else the value must be a number, true or false.
};

struct KindInfo {
  struct Contact {
    Kind other;
    std::function<void(Game&, Instance& self, Instance& other)> handler;
    int otherIndex = 0;
  };

  Kind name;
  std::shared_ptr<Instance> prototype;  ///< Null for a group.
  std::size_t size = 0;
  Instance* (*copy)(const Instance& from, void* memory) = nullptr;
  std::uint32_t events = 0;
  /// When positive, its drawing lies within this many pixels, times one plus its larger scale, of its position.
  double sightReach = 0;
  bool spriteChosen = false;
  std::vector<Kind> groups;
  std::vector<Contact> contacts;
  std::vector<std::pair<std::string_view, FieldSetter>> fields;
  std::any traits;
  /// See `KindBuilder::takenOverBy`.
  bool (*takeOver)(Game&, const Placement&) = nullptr;

  // Worked out by `Kinds::seal`.
  std::vector<std::uint16_t> answersTo;  ///< Itself and all that it counts as.
  std::vector<std::uint16_t> members;    ///< The kinds that count as it, itself included.
  std::bitset<2048> hasMember;
};

/// Describes the kind that was just added, until the next one is.
template <class T>
class KindBuilder {
 public:
  explicit KindBuilder(KindInfo& info) : info_(info) {}

  /// In place of the default, which for `o_thing` is `s_thing` when that exists. An empty name gives none.
  KindBuilder& sprite(Sprite sprite) {
    info_.prototype->sprite_index = sprite;
    info_.spriteChosen = true;
    return *this;
  }
  KindBuilder& depth(double depth) {
    info_.prototype->depth = depth;
    return *this;
  }
  KindBuilder& persistent() {
    info_.prototype->persistent = true;
    return *this;
  }

  /// Joins groups, or counts as other kinds in queries without taking on their handlers.
  template <class... Groups>
  KindBuilder& in(Groups... groups) {
    (info_.groups.push_back(groups), ...);
    return *this;
  }

  /// Promises that the draw handlers change nothing in the game, so they are skipped when nobody is looking.
  KindBuilder& pureDraw() {
    info_.events &= ~event::drawLogic;
    return *this;
  }
  /// Promises pure draw handlers that draw nothing outside `Rect::sighted` of its position, scale and `reach`. A world
  /// pass then leaves it out while that misses the picture, as the pass begins.
  KindBuilder& drawnWithin(double reach) {
    info_.sightReach = reach;
    return pureDraw();
  }

  /// Calls `handler` for each overlapping `other`, every frame. It is a member function or a callable taking
  /// `T&` first, and then `(Game&)` or `(Game&, Instance& other)`.
  template <class Handler>
  KindBuilder& collides(Kind other, Handler handler) {
    info_.contacts.push_back({other, [handler](Game& game, Instance& self, Instance& touched) {
                                if constexpr (std::is_invocable_v<Handler, T&, Game&, Instance&>)
                                  std::invoke(handler, static_cast<T&>(self), game, touched);
                                else
                                  std::invoke(handler, static_cast<T&>(self), game);
                              }});
    return *this;
  }

  /// Lets rooms set a field: a pointer to a number, flag or enum, a callable `(T&, Game&, const FieldValue&)` that
  /// takes a number, or a callable `(T&, Game&, std::string_view)` that takes a word, such as the name of a room.
  template <class Field>
  KindBuilder& field(std::string_view name, Field field) {
    constexpr bool takesWord = std::is_invocable_v<Field, T&, Game&, std::string_view>;
    const auto apply = [field](Game& game, Instance& self, const FieldValue& value) {
      if constexpr (std::is_member_object_pointer_v<Field>) {
        auto& member = static_cast<T&>(self).*field;
        member = static_cast<std::remove_reference_t<decltype(member)>>(value.number);
      } else if constexpr (takesWord) {
        std::invoke(field, static_cast<T&>(self), game, std::string_view(value.word));
      } else {
        std::invoke(field, static_cast<T&>(self), game, value);
      }
    };
    info_.fields.emplace_back(name, FieldSetter{apply, takesWord});
    return *this;
  }

  /// Lets `takeOver` stand in for the instance of a placement that has no set-up steps: when it returns true, none is
  /// made. It runs as a room is filled, before any create handler.
  KindBuilder& takenOverBy(bool (*takeOver)(Game&, const Placement&)) {
    info_.takeOver = takeOver;
    return *this;
  }

  /// Attaches data to the kind as a whole; see `Kinds::traits`.
  template <class Traits>
  KindBuilder& traits(Traits traits) {
    info_.traits = std::move(traits);
    return *this;
  }

 private:
  KindInfo& info_;
};

/// Every kind and group, by name.
class Kinds {
 public:
  /// Everything that collides with one kind or group.
  struct Listeners {
    int other;
    std::vector<int> kinds;
  };

  /// Each instance of `kind` starts as a copy of `T(arguments...)`.
  template <class T, class... Arguments>
  KindBuilder<T> add(Kind kind, Arguments&&... arguments) {
    static_assert(alignof(T) <= alignof(std::max_align_t));
    KindInfo& info = define(kind, new T(std::forward<Arguments>(arguments)...), sizeof(T), eventsOf<T>());
    info.copy = [](const Instance& from, void* memory) -> Instance* {
      return new (memory) T(static_cast<const T&>(from));
    };
    return KindBuilder<T>(info);
  }

  /// Adds a kind that has a sprite and a mask but no behaviour.
  KindBuilder<Instance> addPlain(Kind kind);

  /// Makes one group count as another.
  void nest(Kind group, Kind within);

  /// Ends registration: resolves groups, contacts and default sprites.
  void seal(const Assets& assets);

  int size() const { return static_cast<int>(infos_.size()); }
  const KindInfo& operator[](int index) const { return infos_[index]; }
  /// `NameIndex::kAbsent` for a name that nobody has added or joined; a query for it finds nothing.
  int indexOf(Kind kind) const { return index_.find(kind.hash()); }
  /// The kind of that name which can be created, or an empty name.
  Kind find(std::string_view name) const;
  bool countsAs(Kind kind, Kind group) const;
  const std::vector<Listeners>& listeners() const { return listeners_; }

  /// Null when the kind has no traits of that type.
  template <class Traits>
  const Traits* traits(Kind kind) const {
    const int index = indexOf(kind);
    return index == NameIndex::kAbsent ? nullptr : std::any_cast<Traits>(&infos_[index].traits);
  }

 private:
  template <class T>
  static constexpr std::uint32_t eventsOf();

  KindInfo& define(Kind kind, Instance* prototype, std::size_t size, std::uint32_t events);
  int intern(Kind kind);
  void join(int member, int group);
  void listen(int kind, int other);

  std::vector<KindInfo> infos_;
  NameIndex index_;
  std::vector<Listeners> listeners_;
};

template <class T>
constexpr std::uint32_t Kinds::eventsOf() {
// A handler that is still inherited from `Instance` has that class in its type.
#define ZEPHLIN_HAS(handler, bits) \
  (requires { requires std::is_same_v<decltype(&T::handler), decltype(&Instance::handler)>; } ? 0u : (bits))
  using namespace event;
  return present | ZEPHLIN_HAS(roomStart, roomStart) | ZEPHLIN_HAS(roomEnd, roomEnd) |
         ZEPHLIN_HAS(steamReply, steamReply) | ZEPHLIN_HAS(webReply, webReply) | ZEPHLIN_HAS(beginStep, beginStep) |
         ZEPHLIN_HAS(alarm, alarm) | ZEPHLIN_HAS(keyPressed, key) | ZEPHLIN_HAS(keyReleased, key) |
         ZEPHLIN_HAS(mouseEnter, hover) | ZEPHLIN_HAS(mouseLeave, hover) | ZEPHLIN_HAS(mouseHeld, click) |
         ZEPHLIN_HAS(mousePressed, click) | ZEPHLIN_HAS(mouseReleased, click) | ZEPHLIN_HAS(step, step) |
         ZEPHLIN_HAS(outsideView, outside) | ZEPHLIN_HAS(outsideRoom, outside) | ZEPHLIN_HAS(endStep, endStep) |
         ZEPHLIN_HAS(animationEnd, animationEnd) | ZEPHLIN_HAS(draw, event::draw | drawLogic) |
         ZEPHLIN_HAS(drawEnd, drawEnd | drawLogic) | ZEPHLIN_HAS(postDraw, postDraw | drawLogic) |
         ZEPHLIN_HAS(drawOverlay, drawOverlay | drawLogic) | ZEPHLIN_HAS(drawOverlayEnd, drawOverlayEnd | drawLogic);
#undef ZEPHLIN_HAS
}

}  // namespace zephlin
