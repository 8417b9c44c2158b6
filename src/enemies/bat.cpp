#include "enemies/bat.h"

#include <cmath>

#include "assets/sprites/enemies/flyers.h"
#include "assets/sprites/enemies/toys.h"

OBJECT_TYPE(objEnemyBat);
OBJECT_TYPE(objEnemyKillerToyBat);

namespace {
constexpr double wakes_within_y = 128;
constexpr int wake_frames = 60;
constexpr double hold_above = 4;  // what it hangs from lies this near over it
constexpr double turn_band = 32;  // it turns only once the hero is this far past it
constexpr double flap_accel = 0.05;
constexpr double top_speed = 2;
}  // namespace

void objEnemyBat::on_create() {
  parEnemy::on_create();
  hp = 3;
  enemy_number = 2;
  start_script(PERCH);
  sprite_index = sprBatPerch;
}

void objEnemyBat::behave() {
  scrPhysics();
  if (AI == PERCH) perch();
  if (AI == FLY) fly();
}

// Hangs until the hero has been near a second; with nothing overhead to hang from it takes off at once.
void objEnemyBat::perch() {
  sprite_index = sprBatPerch;
  const Vec hero = hero_position();
  if (std::fabs(hero.x - x) < eyesight && std::fabs(hero.y - y) < wakes_within_y) ++counter;
  if (counter == wake_frames || place_free(x, y - hold_above)) AI = FLY;
}

// Homes on the hero; it turns only once he is well past it, and bounces off floors.
void objEnemyBat::fly() {
  yspeed_accel = 0;
  sprite_set(sprBat, 1);
  const Vec hero = hero_position();
  if (hero.x < x - turn_band) face(-1);
  if (hero.x > x + turn_band) face(1);
  walk(flap_accel, top_speed);
  seek_y(hero.y, flap_accel, top_speed);
  if (!place_free(x, y + 1)) {
    if (place_free(x, y - 1)) y -= 1;
    yspeed = -yspeed;
  }
}

void objEnemyKillerToyBat::on_create() {
  objEnemyBat::on_create();
  enemy_number = 33;
  sprite_index = sprKillerToyBat;
}

// Hanging or flying, it is the same wind-up toy.
void objEnemyKillerToyBat::behave() {
  objEnemyBat::behave();
  sprite_index = sprKillerToyBat;
}
