// The pixel-stepped physics: a body moves one pixel at a time against the walls, so nothing tunnels through them,
// and the fractions of its speeds wait in accumulators until they make a whole pixel.
#include <cmath>

#include "core/object.h"
#include "core/parents.h"

namespace {

// Adds the fraction of a speed to its accumulator; 1 when the accumulator carried a whole pixel.
double carry(double speed, double& subpixel) {
  const double size = std::fabs(speed);
  subpixel += size - std::floor(size);
  if (subpixel >= 1) {
    subpixel -= 1;
    return 1;
  }
  return 0;
}

int steps_of(double speed, double push) { return static_cast<int>(push + std::floor(std::fabs(speed))); }

}  // namespace

void GameObject::scrPhysicsInit() {
  xspeed = 0;
  yspeed = 0;
  subpixel_x = 0;
  subpixel_y = 0;
  x_push = 0;
  y_push = 0;
  yspeed_accel = 0;
  fallspeed = 4;
}

bool GameObject::place_free(double at_x, double at_y) const {
  return !world().meeting(*this, at_x, at_y, parSolid::info());
}

bool GameObject::on_ground() const { return !place_free(x, y + 1); }

void GameObject::scrPhysics() {
  // Sideways. The accumulator ignores direction: turning round keeps the fraction gathered so far.
  x_push = carry(xspeed, subpixel_x);
  const int d = sign(xspeed);
  if (d != 0) {
    for (int step = steps_of(xspeed, x_push); step > 0; --step) {
      // Each test looks from where the one before left the body, so a free pixel and a rise make two in one step.
      if (place_free(x + d, y)) x += d;
      if (!place_free(x + d, y) && place_free(x + d, y - 1)) {
        x += d;
        y -= 1;
      }
      if (place_free(x, y + 1) && !place_free(x, y + 2)) y += 1;
    }
  }
  // A wall of two pixels or more stops the motion; a one-pixel rise never does.
  if (xspeed < 0 && !place_free(x - 1, y) && !place_free(x - 1, y - 1)) xspeed = 0;
  if (xspeed > 0 && !place_free(x + 1, y) && !place_free(x + 1, y - 1)) xspeed = 0;

  // Up and down. The carry is of the speed before this frame's gravity.
  y_push = carry(yspeed, subpixel_y);
  const bool gravity_on = yspeed_accel != 0;
  // Keeps a slow walker on ground that falls away by up to two pixels a frame.
  for (int snap = 0; snap < 2; ++snap) {
    if (yspeed == 0 && gravity_on && place_free(x, y + 1) &&
        (!place_free(x - xspeed, y + 1) || !place_free(x + xspeed, y + 1)) && std::fabs(xspeed) < 2) {
      y += 1;
    }
  }
  if (yspeed < fallspeed) yspeed += yspeed_accel;
  if (yspeed > fallspeed) yspeed = fallspeed;
  if (nearest(yspeed) >= 0 && !place_free(x, y + 1) && gravity_on) yspeed = 0;
  // A rise against a ceiling is slowed, not stopped; the steps below keep the body out of it.
  if (yspeed < 0 && !place_free(x, y - 1)) yspeed += 0.1;
  // A body whose speed has just been stopped takes no step, whatever its accumulator carried.
  const int dy = sign(yspeed);
  for (int step = dy == 0 ? 0 : steps_of(yspeed, y_push); step > 0; --step) {
    if (place_free(x, y + dy)) y += dy;
  }
}

void GameObject::scrDefyPhysics() {
  x_push = carry(xspeed, subpixel_x);
  y_push = carry(yspeed, subpixel_y);
  x += sign(xspeed) * steps_of(xspeed, x_push);
  y += sign(yspeed) * steps_of(yspeed, y_push);
}
