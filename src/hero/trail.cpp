#include "hero/trail.h"

#include <cmath>

#include "hero/tovin.h"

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
      image_speed = 0;
    }
  }
  fadeframe = 0;
  depth = 1;
}

void objPlayerTrail::on_step() {
  if (++fadeframe == trail_life) world().destroy(*this);
}

void objPlayerTrail::on_draw() {
  if (world().exists(objTovin::info())) GameObject::on_draw();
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
  if (std::fabs(hero->x - x) <= stalker_speed && std::fabs(hero->y - y) <= stalker_speed) {
    xspeed = 0;
    yspeed = 0;
  }
}

void objPlayerStalker::on_room_start() { on_create(); }
