/*
 * Gives instances their default drawing, their motion in polar terms, and their frame and bounds
 * queries. Speed and direction are computed from `hspeed` and `vspeed` on each call, and setting
 * either rewrites both.
 */
#include "platform/runtime/instance.h"

#include "platform/base/numbers.h"
#include "platform/runtime/mask.h"
#include "platform/runtime/world.h"

const TypeInfo& Instance::info() {
  static TypeInfo type{"Instance", nullptr, nullptr};
  return type;
}

Instance::Instance() { alarm.fill(alarm_off); }

void Instance::on_draw() {
  if (sprite_index && world().paint_self) world().paint_self(*this);
}

double Instance::speed() const { return Vec{hspeed, vspeed}.length(); }

double Instance::direction() const { return Vec{hspeed, vspeed}.direction(); }

void Instance::set_speed(double value) { set_motion(value, direction()); }

// A still instance stays still, and the direction given is not remembered; set the speed first or
// use `set_motion`.
void Instance::set_direction(double degrees) { set_motion(speed(), degrees); }

void Instance::set_motion(double value, double degrees) {
  const Vec motion = Vec::polar(value, degrees);
  hspeed = motion.x;
  vspeed = motion.y;
}

void Instance::move_toward(double target_x, double target_y, double value) {
  set_motion(value, Vec{target_x - x, target_y - y}.direction());
}

int Instance::frame() const { return sprite_index ? sprite_index->frame_index(image_index) : 0; }

// Without a sprite this is -1 while `frame()` is 0, so comparing the two never reports an
// animation's end.
int Instance::last_frame() const { return sprite_index ? sprite_index->frames - 1 : -1; }

Box Instance::bounds() const { return bounds_at(x, y); }

Box Instance::bounds_at(double at_x, double at_y) const { return PlacedMask::of(*this, at_x, at_y).box; }
