// Exits between rooms, the door leaves of boss rush, and the gates that shut the hero into an arena.
#include <algorithm>
#include <cmath>
#include <optional>

#include "assets/rooms.h"
#include "assets/sounds.h"
#include "assets/sprites/castle/castle.h"
#include "assets/types.h"
#include "core/music.h"
#include "world/castle.h"

namespace {
bool in_right_half(double at_x) { return at_x > world().room_width() / 2.0; }
}  // namespace

// ---- objDoor ----

objDoor::objDoor() {
  sprite_index = sprDoor;
  visible = false;
  on_collision<&objDoor::touch>();
}

void objDoor::on_create() {
  tx = 32;
  ty = 32;
  troom = rmTestLevelA;
  if (global.boss_rush) world().create<objAreaDoor>(x - 4, y);
}

// The hero lives across rooms: he is put at the arrival point now, and the change that this asks for ends the
// frame's logic, so nothing in this room moves him again.
void objDoor::touch(parPlayer& hero) {
  world().go_to(troom);
  hero.x = tx;
  hero.y = ty;
}

OBJECT_TYPE(objDoor);

// Where an exit leads: `door TX TY ROOM`.
CREATION_CODE(door) {
  auto& exit = static_cast<objDoor&>(self);
  exit.tx = std::stod(words.at(0));
  exit.ty = std::stod(words.at(1));
  exit.troom = Room::find(words.at(2));
}

// ---- objAreaDoor ----

void objAreaDoor::on_create() {
  depth = 15;
  sprite_index = sprAreaDoor;
  image_index = 0;
  image_speed = 0;
  image_xscale = x < world().room_width() / 2.0 ? -1 : 1;
  if (world().meeting(*this, x, y, parPlayer::info())) {
    sprite_index = sprAreaDoorClose;
    image_speed = 1;
  }
}

void objAreaDoor::on_step() {
  const auto* hero = static_cast<const parPlayer*>(world().instance_at(*this, x, y, parPlayer::info()));
  if (!hero || sprite_index == sprAreaDoorClose || hero->facing != image_xscale) return;
  if (world().meeting(*this, x, y, parSolid::info())) return;
  sprite_index = sprAreaDoor;
  image_speed = 1;
  if (std::nearbyint(image_index) == 3) bitsound(sndDoor);
  image_index = std::min(image_index, 4.0);
}

void objAreaDoor::on_animation_end() {
  if (sprite_index == sprAreaDoor) {
    sprite_index = sprAreaDoorClose;
    image_index = 0;
    image_speed = 1;
    return;
  }
  bitsound(sndDoor);
  sprite_index = sprAreaDoor;
  image_index = 0;
  image_speed = 0;
}

OBJECT_TYPE(objAreaDoor);

// ---- Arena gates ----

void objGate::on_create() {
  depth = -5;
  sprite_set(sprGateAppear, 1);
  image_index = 0;
}

// A closed gate in the right half stands mirrored one gate further right, so that it covers the same 16 pixels.
void objGate::on_step() {
  if (x == xstart && in_right_half(xstart)) {
    image_xscale = -1;
    x += gate_width;
  }
}

void objGate::on_animation_end() {
  if (sprite_index == sprGateAppear) sprite_set(sprGate, 1);
}

void objGate::on_outside_view() {
  sprite_set(sprGateAppear, 1);
  image_index = 0;
}

void objGate::on_destroy() {
  if (sprite_index != sprGate) return;
  world().create(types::objExplosion, xstart + 14, ystart + 14);
  world().create<objGateDie>(xstart, ystart);
}

OBJECT_TYPE(objGate);

void objGateDie::on_create() {
  depth = -5;
  sprite_set(sprGateDie, 1);
  image_index = 0;
  if (in_right_half(x)) {
    image_xscale = -1;
    x += gate_width;
  }
}

void objGateDie::on_animation_end() { world().destroy(*this); }

OBJECT_TYPE(objGateDie);

bool boss_entry_gate_passed(double at_x) {
  const auto* hero = world().first<parPlayer>();
  if (!hero) return false;
  const std::vector<Instance*> gates = world().all(parGate::info());
  if (gates.empty()) return true;
  const bool from_left = hero->x < at_x;
  std::optional<double> nearest;
  for (const Instance* gate : gates) {
    const double start = gate->xstart;
    if (from_left && start <= at_x && (!nearest || start > *nearest)) nearest = start;
    if (!from_left && start >= at_x && (!nearest || start < *nearest)) nearest = start;
  }
  if (!nearest) return true;
  const Box box = hero->bounds();
  return from_left ? box.left > *nearest + gate_width : box.right < *nearest;
}
