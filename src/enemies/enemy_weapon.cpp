#include "enemies/enemy_weapon.h"

#include <array>
#include <utility>

#include "assets/sprites/bosses/medusa.h"
#include "assets/sprites/enemies/swords.h"

OBJECT_TYPE(objEnemyWeapon);

namespace {
// Each bearer's picture beside its blade, drawn frame by frame from the picture's own pixels.
constexpr std::array<std::pair<Sprite, Sprite>, 7> blades{{
    {sprBoneScimitar, sprBoneScimitarBlade},
    {sprBoneScimitarSwipe, sprBoneScimitarSwipeBlade},
    {sprBoneClaymore, sprBoneClaymoreBlade},
    {sprBoneClaymoreSwipe, sprBoneClaymoreSwipeBlade},
    {sprFreddie, sprFreddieBlade},
    {sprFreddieStab, sprFreddieStabBlade},
    {sprMedusaSword, sprMedusaSwordBlade},
}};
}  // namespace

Sprite objEnemyWeapon::blade_of(Sprite picture) {
  for (const auto& [held, blade] : blades) {
    if (held == picture) return blade;
  }
  return sprBladeSheathed;
}

void objEnemyWeapon::on_create() {
  parEnemy::on_create();
  part_defaults();
  special_id = nullptr;
  mask_index = sprBladeSheathed;
}

void objEnemyWeapon::on_end_step() {
  parEnemy* owner = special_id.get();
  if (!owner) {
    world().destroy(*this);
    return;
  }
  sprite_index = owner->sprite_index;
  mask_index = blade_of(sprite_index);
  image_index = owner->image_index;
  image_xscale = owner->image_xscale;
  x = owner->x;
  y = owner->y;
  image_speed = 0;
}
