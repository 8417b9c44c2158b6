#include "enemies/enemy_weapon.h"

OBJECT_TYPE(objEnemyWeapon);

void objEnemyWeapon::on_create() {
  parEnemy::on_create();
  part_defaults();
  special_id = nullptr;
}

void objEnemyWeapon::on_end_step() {
  parEnemy* owner = special_id.get();
  if (!owner) {
    world().destroy(*this);
    return;
  }
  sprite_index = owner->sprite_index;
  image_index = owner->image_index;
  image_xscale = owner->image_xscale;
  x = owner->x;
  y = owner->y;
  image_speed = 0;
}
