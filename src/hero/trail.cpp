/*
 * Leaves after-images of the hero and steers a follower towards him. An after-image takes his
 * sprite and frame once, when it is made, then counts its steps and destroys itself at a fixed
 * age. Its drawing still looks the hero up, for his current palette, and shows nothing without
 * him. The follower outlives a room change, so it places itself on him at creation and again at
 * room start; its end step then sets its speed from his position.
 */
#include "hero/trail.h"

#include <cmath>

#include "hero/cards.h"
#include "hero/tovin.h"
#include "platform/graphics/canvas.h"

OBJECT_TYPE(objPlayerTrail);
OBJECT_TYPE(objPlayerStalker);

namespace {
constexpr int trail_life = 12;
constexpr double stalker_speed = 4;
}  // namespace

void objPlayerTrail::on_create() {
  if (player_exists()) {
    if (const auto* hero = world().first<objTovin>()) {
      sprite_index = hero->sprite_index;
      image_index = hero->image_index;
      // Held still, so that the image keeps the pose he had when it was made.
      image_speed = 0;
    }
  }
  fadeframe = 0;
  depth = 1;
}

void objPlayerTrail::on_step() {
  if (++fadeframe == trail_life) world().destroy(*this);
}

// Copies the dive hitbox or the Meteor Dash aura at the image's place, as that hitbox looks now.
void objPlayerTrail::copy_hitbox(TypeRef hitbox) const {
  const Instance* box = world().first(hitbox);
  if (!box || !box->sprite_index) return;
  canvas.sprite(box->sprite_index, box->image_index, x, y,
                {.scale_x = box->image_xscale,
                 .scale_y = box->image_yscale,
                 .angle = box->image_angle,
                 .tint = box->image_blend,
                 .alpha = box->image_alpha});
}

// The images do not fade: each shows him in his own colours until it is removed.
void objPlayerTrail::on_draw() {
  const auto* hero = world().first<objTovin>();
  if (!hero) return;
  copy_hitbox(objGroundPound::info());
  copy_hitbox(objMeteorDash::info());
  draw_in_his_colours(*this, hero->current_pal);
}

void objPlayerStalker::on_create() {
  scrPhysicsInit();
  if (const auto* hero = world().first<parPlayer>()) {
    x = hero->x;
    y = hero->y;
  }
}

void objPlayerStalker::on_end_step() {
  const auto* hero = world().first<parPlayer>();
  if (!hero) return;
  scrDefyPhysics();
  if (x < hero->x) xspeed = stalker_speed;
  if (x > hero->x) xspeed = -stalker_speed;
  if (y < hero->y) yspeed = stalker_speed;
  if (y > hero->y) yspeed = -stalker_speed;
  // Within one move of him on both axes it stops: from 3 pixels to his left a move of 4 would pass
  // him, and it would swing to and fro.
  if (std::fabs(hero->x - x) <= stalker_speed && std::fabs(hero->y - y) <= stalker_speed) {
    xspeed = 0;
    yspeed = 0;
  }
}

void objPlayerStalker::on_room_start() { on_create(); }
