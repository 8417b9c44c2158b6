/*
 * Matches a bearer's picture to the mask of its blade and keeps a part in step with its owner. At
 * the end step the part copies the owner's pose, then takes its mask from the picture it has just
 * copied.
 */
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

void objEnemyWeapon::follow(parEnemy& part, const parEnemy* owner, Sprite (*mask_of)(Sprite)) {
  if (!owner) {
    // The return has to follow, since everything below reads through the owner.
    world().destroy(part);
    return;
  }
  part.sprite_index = owner->sprite_index;
  part.mask_index = mask_of(part.sprite_index);
  part.image_index = owner->image_index;
  part.image_xscale = owner->image_xscale;
  part.x = owner->x;
  part.y = owner->y;
  // The frame is copied from the owner, so the part's own animation must not advance it.
  part.image_speed = 0;
}
