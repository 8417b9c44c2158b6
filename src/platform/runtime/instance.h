// An instance: one thing in the game, with the fields that the runtime moves, animates, draws and tests, and the
// events that the runtime sends it. A type overrides the events it answers; a child calls its parent's handler first
// where it wants the parent's behaviour.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/graphics/color.h"
#include "platform/graphics/sprite.h"
#include "platform/runtime/type.h"

struct Timeline;
class World;

inline constexpr int alarm_count = 12;
inline constexpr int alarm_off = -1;

class Instance {
 public:
  Instance();
  virtual ~Instance() = default;
  Instance(const Instance&) = delete;
  // Copies what the game sees; the runtime's own bookkeeping stays with the instance it belongs to.
  Instance& operator=(const Instance&) = default;

  static const TypeInfo& info();
  virtual const TypeInfo& type() const { return info(); }
  bool is(TypeRef ancestor) const { return type().is(*ancestor); }

  // Events. Create and Destroy run at once when an instance is made or destroyed.
  virtual void on_create() {}
  virtual void on_destroy() {}
  virtual void on_begin_step() {}
  virtual void on_alarm(int /*number*/) {}
  virtual void on_key_press(int /*key*/) {}
  virtual void on_step() {}
  virtual void on_outside_view() {}
  virtual void on_outside_room() {}
  virtual void on_end_step() {}
  virtual void on_draw_begin() {}
  virtual void on_draw();  // draws the instance's sprite unless a type draws otherwise
  virtual void on_draw_end() {}
  virtual void on_draw_gui_end() {}
  virtual void on_animation_end() {}
  virtual void on_room_start() {}
  virtual void on_room_end() {}
  virtual void on_game_end() {}

  // Position and built-in motion. Motion is kept as horizontal and vertical speed; speed and direction are read
  // and set through them.
  double x = 0;
  double y = 0;
  double xstart = 0;
  double ystart = 0;
  double xprevious = 0;
  double yprevious = 0;
  double hspeed = 0;
  double vspeed = 0;
  double gravity = 0;
  double gravity_direction = 270;
  double friction = 0;

  double speed() const;
  double direction() const;  // degrees, anticlockwise from right; 0 when still
  void set_speed(double value);
  void set_direction(double degrees);
  void set_motion(double speed, double degrees);
  // Sets the motion toward a point at that speed.
  void move_toward(double target_x, double target_y, double speed);

  // Picture.
  Sprite sprite_index;
  Sprite mask_index;  // none: the sprite's own masks
  double image_index = 0;
  double image_speed = 1;  // times the sprite's own rate
  double image_xscale = 1;
  double image_yscale = 1;
  double image_angle = 0;
  double image_alpha = 1;
  Color image_blend = color::white;
  double depth = 0;
  bool visible = true;
  bool persistent = false;

  int frame() const;  // the frame now shown
  // The sprite's frames less one: the index of its last frame.
  int last_frame() const;

  std::array<int, alarm_count> alarm{};

  // A timeline moves through its moments at timeline_speed moments a frame while it runs.
  const Timeline* timeline_index = nullptr;
  double timeline_position = 0;
  double timeline_speed = 1;
  bool timeline_running = false;
  bool timeline_loop = false;

  // Whole pixels of the mask at the present position and scale; empty when there is none.
  Box bounds() const;
  Box bounds_at(double at_x, double at_y) const;

  // The runtime's own bookkeeping.
  bool alive() const { return book_.alive; }
  bool active() const { return book_.active && book_.alive; }
  std::uint64_t serial() const { return book_.serial; }

  // A collision handler: runs in the collision phase for every instance of `other` that overlaps this one.
  using CollisionThunk = void (*)(Instance& self, Instance& other);
  struct CollisionEvent {
    const TypeInfo* other;
    CollisionThunk thunk;
  };
  const std::vector<CollisionEvent>& collision_events() const { return book_.collisions; }

 protected:
  // Declares a collision event, usually in the constructor: `on_collision<&objWhip::hit>();` for a handler taking
  // the other type's class, `on_collision<&objFoo::touch>(types::parSolid)` for one taking an Instance&.
  template <auto Handler>
  void on_collision(TypeRef other = default_other<Handler>());

 private:
  template <auto Handler>
  static TypeRef default_other();

  friend class World;
  friend class InstanceRef;
  // Never copied: assigning one instance to another leaves each its own.
  struct Bookkeeping {
    Bookkeeping() = default;
    Bookkeeping(const Bookkeeping&) = delete;
    Bookkeeping& operator=(const Bookkeeping&) { return *this; }
    bool alive = true;
    bool active = true;
    bool dying = false;  // Destroy has run
    std::uint64_t serial = 0;
    int slot = -1;
    std::vector<CollisionEvent> collisions;
  };
  Bookkeeping book_;
};

namespace detail {
template <class T>
struct Member;
template <class Self, class Other>
struct Member<void (Self::*)(Other&)> {
  using self = Self;
  using other = Other;
};
}  // namespace detail

template <auto Handler>
TypeRef Instance::default_other() {
  return detail::Member<decltype(Handler)>::other::info();
}

template <auto Handler>
void Instance::on_collision(TypeRef other) {
  using Types = detail::Member<decltype(Handler)>;
  const CollisionThunk thunk = [](Instance& self, Instance& with) {
    (static_cast<typename Types::self&>(self).*Handler)(static_cast<typename Types::other&>(with));
  };
  for (CollisionEvent& event : book_.collisions) {
    if (event.other == other.get()) {
      event.thunk = thunk;
      return;
    }
  }
  book_.collisions.push_back({other.get(), thunk});
}

// A list of moments, each an action at a frame of the timeline.
struct Timeline {
  struct Moment {
    double at;
    void (*action)(Instance&);
  };
  std::vector<Moment> moments;  // in order of `at`
};
