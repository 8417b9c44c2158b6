#include "enemies/beholder.h"

#include <cmath>

#include "assets/sprites/enemies/flyers.h"

OBJECT_TYPE(objEnemyBeholder);

namespace {
constexpr double rest_gravity = 0.1;
constexpr double free_rise = -3;  // once out of a wall
constexpr double drag = 0.9;
constexpr int rest_frames = 60;
constexpr double floor_below = 2;
constexpr double floor_bounce = -0.8;
constexpr double rise_accel = 0.1;
constexpr double rise_speed = 1;
constexpr double level_within = 32;
constexpr int lineup_frames = 60;
constexpr double charge_accel = 0.2;
constexpr double charge_speed = 3;

// One pixel toward a goal, or none when there.
double toward(double from, double goal) { return from == goal ? 0 : (goal > from ? 1 : -1); }
}  // namespace

void objEnemyBeholder::on_create() {
  parEnemy::on_create();
  hp = 8;
  enemy_number = 10;
  start_script(CHILL);
  sprite_index = sprBeholder;
}

void objEnemyBeholder::behave() {
  AI = current(cycle);
  apply_two_axis_speed_floor();
  switch (AI) {
    case CHILL: chill(); break;
    case LINEUP: line_up(); break;
    case CHARGE: charge(); break;
    default: break;
  }
}

// Sinks to the floor and bobs there; it counts only once it has settled, with the hero near and itself on screen.
void objEnemyBeholder::chill() {
  scrPhysics();
  yspeed_accel = rest_gravity;
  face_player(0);
  if (!place_free(x, y)) {
    x += toward(x, xstart);
    y += toward(y, ystart);
    yspeed = free_rise;
  }
  xspeed *= drag;
  sprite_set(sprBeholder, 0);
  if (hero_apart() <= eyesight && nearest(yspeed) == 0 && in_view()) ++counter;
  if (counter == rest_frames) ai_lap();
  if (!place_free(x, y + floor_below) && yspeed > 0) yspeed *= floor_bounce;
}

// Rises or sinks to the hero's height, facing him.
void objEnemyBeholder::line_up() {
  scrDefyPhysics();
  yspeed_accel = 0;
  sprite_set(sprBeholder, 1);
  xspeed *= drag;
  face_player(0);
  const double hero_y = hero_position().y;
  if (y > hero_y && yspeed > -rise_speed) yspeed -= rise_accel;
  if (y < hero_y && yspeed < rise_speed) yspeed += rise_accel;
  if (std::fabs(y - hero_y) < level_within) ++counter;
  if (counter == lineup_frames) ai_lap();
}

// Straight across the way it faced, through walls, until it is off the view's side.
void objEnemyBeholder::charge() {
  scrDefyPhysics();
  yspeed_accel = 0;
  yspeed *= drag;
  ++counter;
  if (std::fabs(xspeed) < charge_speed) xspeed += charge_accel * facing();
  const Rect view = world().view.rect();
  if (x < view.x || x > view.right()) ai_lap();
}
