#include "enemies/raven.h"

#include <cmath>

#include "assets/sprites/enemies/flyers.h"
#include "platform/base/random.h"

OBJECT_TYPE(objEnemyRaven);
OBJECT_TYPE(objEnemyBlueCrow);

namespace {
constexpr int first_flight = 1;  // the perch comes once: the cycle starts again from the flight
constexpr int perch_frames = 45;
constexpr double circle_range = 160;  // either side of the hero
constexpr double circle_above = 64;
constexpr double circle_accel = 0.25;
constexpr double circle_speed = 2;
constexpr int circle_frames = 120;
constexpr double prepare_flap = 2;  // wings beat twice as fast while it gathers itself
constexpr double brake = 0.9;
constexpr int prepare_frames = 60;
constexpr double swoop_across = 2;
constexpr double swoop_down = 3;
constexpr int swoop_extra_down = 2;
constexpr double swoop_lift = 0.1;
}  // namespace

void objEnemyRaven::on_create() {
  parEnemy::on_create();
  hp = 1;
  enemy_number = 16;
  can_leave = true;
  start_script(PERCH);
  sprite_index = look().perched;
}

objEnemyRaven::Look objEnemyRaven::look() const { return {sprRavenPerch, sprRaven}; }

void objEnemyRaven::behave() {
  if (ai_step >= static_cast<int>(cycle.size())) ai_step = first_flight;
  AI = current(cycle);
  scrDefyPhysics();
  apply_two_axis_speed_floor();
  switch (AI) {
    case PERCH: perch(); break;
    case FLY: fly(); break;
    case PREPARE: prepare(); break;
    case SWOOP: swoop(); break;
    default: break;
  }
}

// Waits for the hero to come near while it is on screen.
void objEnemyRaven::perch() {
  sprite_set(look().perched, 1);
  face_player(0);
  if (hero_apart() < eyesight && in_view()) ++counter;
  if (counter > perch_frames) ai_lap();
}

// Circles toward a spot above the hero, chosen as the flight begins.
void objEnemyRaven::fly() {
  sprite_set(look().flying, 1);
  face_player(0);
  ++counter;
  if (counter == 1) {
    const Vec hero = hero_position();
    dest_x = hero.x - circle_range + rng::whole(0, 2 * static_cast<int>(circle_range));
    dest_y = hero.y - circle_above;
  }
  seek_x(dest_x, circle_accel, circle_speed);
  seek_y(dest_y, circle_accel, circle_speed);
  if (counter > circle_frames) ai_lap();
}

// Brakes to a hover and counts only the frames it hangs still.
void objEnemyRaven::prepare() {
  sprite_set(look().flying, prepare_flap);
  xspeed *= brake;
  yspeed *= brake;
  face_player(0);
  if (xspeed == 0 && yspeed == 0) ++counter;
  if (counter > prepare_frames) ai_lap();
}

// Dives and pulls up in a U, through anything in the way, until it is back above where it began.
void objEnemyRaven::swoop() {
  sprite_set(look().flying, 0);
  image_index = 0;
  ++counter;
  if (counter == 1) {
    starting_y = y;
    xspeed = swoop_across * facing();
    yspeed = swoop_down + rng::whole(0, swoop_extra_down);
  } else {
    yspeed -= swoop_lift;
  }
  if (y < starting_y) ai_lap();
}

void objEnemyBlueCrow::on_create() {
  objEnemyRaven::on_create();
  enemy_number = 47;
}

objEnemyRaven::Look objEnemyBlueCrow::look() const { return {sprBlueCrowPerch, sprBlueCrow}; }
