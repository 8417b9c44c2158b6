#include "bosses/shot.h"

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

void BossShot::on_outside_view() {
  if (leaves_view()) world().destroy(*this);
}
