#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/geometry.h"
#include "platform/graphics/canvas.h"
#include "platform/input/input.h"
#include "platform/name.h"

namespace zephlin {

/// Defined by the game: an `Engine` with whatever state it keeps.
class Game;
struct SteamReply;
struct WebReply;

/// How instances refer to each other across frames. Pointers and references last for the current frame only.
struct InstanceId {
  std::uint32_t serial = 0;  ///< Grows with each creation; 0 is nobody.
  std::uint32_t slot = 0;

  explicit operator bool() const { return serial != 0; }
  bool operator==(const InstanceId&) const = default;
};

/// A thing in a room. A kind derives from it, overrides the handlers it needs and is registered with `Kinds::add`.
/// It must be copyable and hold no pointer to anything that changes.
class Instance {
 public:
  static constexpr int kAlarms = 4;

  virtual ~Instance() = default;

  // Life.
  virtual void create(Game&) {}
  virtual void destroy(Game&) {}
  virtual void roomStart(Game&) {}
  virtual void roomEnd(Game&) {}

  // The frame, in order. Collision handlers, which run before `endStep`, are registered with the kind.
  virtual void steamReply(Game&, const SteamReply&) {}
  virtual void webReply(Game&, const WebReply&) {}
  virtual void beginStep(Game&) {}
  virtual void alarm(Game&, int /*number*/) {}
  virtual void keyPressed(Game&, int /*key*/) {}
  virtual void keyReleased(Game&, int /*key*/) {}
  virtual void mouseLeave(Game&) {}
  virtual void mouseEnter(Game&) {}
  /// These three need the pointer over the mask; for clicks anywhere and the wheel read `game.input` in a step.
  virtual void mouseHeld(Game&, MouseButton) {}
  virtual void mousePressed(Game&, MouseButton) {}
  virtual void mouseReleased(Game&, MouseButton) {}
  virtual void step(Game&) {}
  virtual void animationEnd(Game&) {}
  /// These two fire in every frame that the instance spends wholly outside.
  virtual void outsideView(Game&) {}
  virtual void outsideRoom(Game&) {}
  virtual void endStep(Game&) {}
  /// Unless overridden, the instance is drawn as by `drawSelf`, and left out while its sprite misses the picture.
  virtual void draw(Game&) {}
  virtual void drawEnd(Game&) {}
  virtual void postDraw(Game&) {}
  /// These two draw in the screen's coordinates.
  virtual void drawOverlay(Game&) {}
  virtual void drawOverlayEnd(Game&) {}

  InstanceId id() const { return id_; }
  Kind kind() const { return kind_; }
  /// False once destroyed or changed into another kind; its running handler may still go on.
  bool alive() const { return alive_; }
  /// Whether the pointer was over it at the last mouse pass. Kept only for kinds with an enter or leave handler.
  bool hovered() const { return hovered_; }

  Vec2 position() const { return {x, y}; }
  void moveTo(Vec2 to) { x = to.x, y = to.y; }
  void setScale(double scale) { image_xscale = image_yscale = scale; }

  /// The built-in motion as a step per frame.
  Vec2 velocity() const { return stepToward(direction, speed); }

  /// A fraction is cut off and a positive time is at least 1; any other time disarms the alarm.
  void setAlarm(int number, double frames);
  /// 0 when it is not armed.
  int framesToAlarm(int number) const { return alarms_[number]; }

  /// Its scale, angle, blend, alpha and origin, for drawing another sprite the same way.
  SpriteStyle style() const { return {image_xscale, image_yscale, image_angle, image_blend, image_alpha, origin}; }
  void drawSelf(Canvas& canvas) const { canvas.sprite(sprite_index, image_index, x, y, style()); }

  double x = 0;
  double y = 0;
  double speed = 0;
  double image_speed = 1;
  double image_xscale = 1;
  double image_yscale = 1;
  double image_angle = 0;
  Sprite sprite_index;
  Sprite mask_index;           ///< Empty: the mask of `sprite_index`.
  std::optional<Rect> hitbox;  ///< A box around the position, before scaling, in place of any sprite's mask.
  bool collidable = true;      ///< False: no mask at all.
  bool visible = true;         ///< False: none of the draw handlers run.
  bool persistent = false;     ///< Stays when the room changes.
  Color image_blend = c_white;
  double image_index = 0;
  double image_alpha = 1;
  double depth = 0;            ///< Lower is drawn later, on top.
  std::optional<Vec2> origin;  ///< In place of the sprite's, for drawing only.
  Heading direction;
  double xstart = 0;
  double ystart = 0;

 protected:
  Instance() = default;
  Instance(const Instance&) = default;
  Instance& operator=(const Instance&) = default;

 private:
  friend class Engine;
  friend class World;

  Kind kind_;
  InstanceId id_;
  std::array<int, kAlarms> alarms_{};
  std::uint16_t kindIndex_ = 0;
  bool alive_ = true;
  bool hovered_ = false;
};

}  // namespace zephlin
