/*
 * Runs the carriers' loop of resting, climbing away, coming back loaded and letting go. Each time
 * it acts, `behave` takes the state from `cycle`, cuts tiny speeds to zero and runs one state
 * method. That method steers the carrier and, once its condition is met, calls `ai_lap`, which
 * moves the script on and clears `counter` for the next state. `look` gives the loop what differs
 * by kind: the two sprites and the creature to count and create.
 */
#include "enemies/eagle.h"

#include "assets/sprites/enemies/flyers.h"
#include "enemies/beasts.h"
#include "platform/base/random.h"

OBJECT_TYPE(objEnemyEagle);
OBJECT_TYPE(objEnemyHarpy);

namespace {
constexpr double hover_band = 32;
constexpr double drag = 0.9;
constexpr double notices_within = 256;
constexpr int rest_frames = 30;
constexpr double climb_accel = 0.2;
constexpr double climb_speed = 2;
constexpr double wait_above = 32;  // over the view's top while it fetches
constexpr int view_width = 400;
constexpr int fetch_frames = 60;
constexpr int most_creatures = 8;
constexpr double carry_above = 80;
constexpr double carry_accel = 0.1;
constexpr double carry_speed = 2;
constexpr int over_hero_frames = 15;
constexpr int drop_at = 45;
constexpr int drop_frames = 75;
constexpr double drop_below = 16;
constexpr double impatient_flap = 2;
}  // namespace

void Fetcher::on_create() {
  parEnemy::on_create();
  hp = 1;
  can_leave = true;
  start_script(CHILL);
  sprite_index = look().empty;
}

void Fetcher::behave() {
  image_speed = 1;
  AI = current(cycle);
  scrDefyPhysics();
  face_player(hover_band);
  apply_two_axis_speed_floor();
  switch (AI) {
    case CHILL: chill(); break;
    case GET: get(); break;
    case POSITION: position(); break;
    case DROP: drop(); break;
    default: break;
  }
}

void Fetcher::chill() {
  sprite_index = look().empty;
  xspeed *= drag;
  yspeed *= drag;
  // Only the horizontal distance matters. Frames near the hero add up: when he steps away the
  // count pauses and is not cleared.
  if (hero_apart() < notices_within) ++counter;
  if (counter == rest_frames) ai_lap();
}

// Climbs out of sight, then waits above the view, hopping about, until there is room for another creature.
void Fetcher::get() {
  sprite_index = look().empty;
  xspeed *= drag;
  if (yspeed > -climb_speed) yspeed -= climb_accel;
  if (!in_view()) {
    xspeed = 0;
    yspeed = 0;
    ++counter;
    const Rect view = world().view.rect();
    y = view.y - wait_above;
    x = view.x + rng::whole(0, view_width);
  }
  // Tested with `>=` because the wait runs past 60 while eight creatures are about. The drop does
  // not count them again.
  if (counter >= fetch_frames && world().count(look().creature) < most_creatures) ai_lap();
}

// Comes in over the hero, out of any wall.
void Fetcher::position() {
  sprite_set(look().carrying, 1);
  const Vec hero = hero_position();
  seek_x(hero.x, carry_accel, carry_speed);
  seek_y(hero.y - carry_above, carry_accel, carry_speed);
  if (std::fabs(hero.x - x) < hover_band && y < hero.y) ++counter;
  const bool in_wall = !place_free(x, y);
  if (in_wall) y += 1;
  // A wall holds this state open while it sinks a pixel a frame, so `counter` may pass 15 before
  // the way is free.
  if (counter >= over_hero_frames && !in_wall) ai_lap();
}

// Hovers still, lets go, and lingers a moment.
void Fetcher::drop() {
  xspeed *= drag;
  yspeed *= drag;
  // Drag alone never reaches zero; the floor in `behave` does. From a speed of 2, 29 frames of
  // drag leave about 0.094, which the next frame zeroes, and the count begins.
  if (xspeed == 0 && yspeed == 0) ++counter;
  if (counter == drop_at) world().create(look().creature, x, y + drop_below);
  if (!place_free(x, y)) y += 2;
  if (counter < drop_at) {
    sprite_set(look().carrying, impatient_flap);
  } else {
    sprite_set(look().empty, 1);
  }
  if (counter == drop_frames) ai_lap();
}

void objEnemyEagle::on_create() {
  Fetcher::on_create();
  enemy_number = 23;
}

Fetcher::Look objEnemyEagle::look() const { return {sprEagle, sprEagleWithHunchback, objEnemyHunchback::info()}; }

void objEnemyHarpy::on_create() {
  Fetcher::on_create();
  enemy_number = 49;
}

Fetcher::Look objEnemyHarpy::look() const { return {sprHarpy, sprHarpyWithGremlin, objEnemyGremlin::info()}; }
