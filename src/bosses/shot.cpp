/*
 * Starts a shot with its look, speed and sound, moves it each frame, and destroys it once it has
 * left the visible view, unless leaves_view says it may come back.
 */
#include "bosses/shot.h"

#include "core/display/aspect.h"
#include "core/music.h"

void BossShot::launch(Sprite look, Vec speed, Sound sound, double at_depth) {
  sprite_set(look, 1);
  xspeed = speed.x;
  yspeed = speed.y;
  depth = at_depth;
  if (sound) bitsound(sound);
}

void BossShot::fly_straight() {
  image_speed = 1;
  scrDefyPhysics();
}

void BossShot::behave() { fly_straight(); }

void BossShot::on_end_step() {
  parEnemy::on_end_step();
  if (alive()) end_out_of_sight();
}

void BossShot::on_outside_view() {
  if (leaves_view()) world().destroy(*this);
}

void BossShot::end_out_of_sight() {
  if (!leaves_view()) return;
  const Rect seen = aspect_visible_view();
  Box box = bounds();
  // A shot with an empty box is judged by the single pixel at its position, so it can still be
  // found out of sight.
  if (box.empty()) box = Box{to_pixel(x), to_pixel(y), to_pixel(x), to_pixel(y)};
  const bool apart = box.right < seen.x || box.left >= seen.right() || box.bottom < seen.y || box.top >= seen.bottom();
  if (apart) world().destroy(*this);
}
