/*
 * Spikes, presses, belts, water and the fountain each run on their own step, alarm and animation
 * events. Stretched pieces share draw_tiled_over_box(), which repeats the sprite over the box
 * instead of scaling it. Belts and water look up the hero and the enemies themselves on each step,
 * rather than waiting for a collision event. The presses and the fountain use their current sprite
 * as their state, so changing a sprite here also changes behaviour.
 */
#include "world/terrain.h"

#include <cmath>

#include "assets/sounds.h"
#include "assets/sprites/castle/castle.h"
#include "assets/types.h"
#include "core/music.h"
#include "platform/graphics/canvas.h"
#include "world/effects.h"

namespace {
constexpr int press_alarm = 0;
constexpr int start_alarm = 1;
}  // namespace

// The last two arguments are the last pixels covered: a 16-pixel sprite at x = 100 with a scale of
// 3 fills 100 to 147. The scales must be positive, or the right edge would lie left of the left
// one.
void draw_tiled_over_box(const Instance& self, double frame) {
  if (!world().paint_self) return;
  const SpriteData& picture = *self.sprite_index;
  canvas.sprite_tiled_area(self.sprite_index, frame, 0, 0, self.x, self.y,
                           self.x + picture.width * self.image_xscale - 1,
                           self.y + picture.height * self.image_yscale - 1);
}

bool in_view(const Instance& self) {
  constexpr double margin_x = 16;
  constexpr double margin_y = 8;
  const Rect view = world().view.rect();
  return self.x > view.x - margin_x && self.x < view.right() + margin_x && self.y > view.y - margin_y &&
         self.y < view.bottom() + margin_y;
}

// ---- Spikes ----

objSpikes::objSpikes() { sprite_index = sprSpikes; }

void objSpikes::on_draw() {
  // The tiled drawing takes no angle, so turned spikes use the ordinary one.
  if (image_angle == 0) {
    draw_tiled_over_box(*this, image_index);
  } else {
    GameObject::on_draw();
  }
}

OBJECT_TYPE(objSpikes);

objSpikeTrap::objSpikeTrap() { sprite_index = sprSpikeTrap; }

void objSpikeTrap::on_create() {
  image_index = 0;
  image_speed = 0;
  depth = 250;
  press_duration = 60;
  drop_speed = 1;
  // Presses start in a wave from left to right: one at x = 96 waits 32 frames, one at x = 192
  // waits 64.
  alarm[start_alarm] = static_cast<int>(std::nearbyint(x / 3));
}

void objSpikeTrap::on_alarm(int number) {
  if (number == start_alarm) {
    // drop_speed is read this late so that a value set by the room after on_create() still counts.
    image_speed = drop_speed;
  } else if (number == press_alarm) {
    sprite_index = sprSpikeTrap;
    image_index = 0;
    image_speed = drop_speed;
  }
}

void objSpikeTrap::on_animation_end() {
  if (sprite_index == sprSpikeTrap) {
    sprite_index = sprSpikeTrapDown;
    image_index = 0;
    image_speed = drop_speed;
    return;
  }
  // The second animation is over: hold its last frame for press_duration, after which the alarm
  // starts the cycle again.
  image_index = last_frame();
  image_speed = 0;
  alarm[press_alarm] = press_duration;
  // Presses out of sight keep their rhythm but make no sound and no shake.
  if (in_view(*this)) {
    bitsound(sndEnemyPound);
    world().create<objEarthquakeShort>(x, y);
  }
}

OBJECT_TYPE(objSpikeTrap);

// Some rooms run their presses twice as fast.
CREATION_CODE(drop_speed) { static_cast<objSpikeTrap&>(self).drop_speed = std::stod(words.at(0)); }

// ---- objUnsafeBlock ----

objUnsafeBlock::objUnsafeBlock() { sprite_index = sprUnsafeBlock; }

void objUnsafeBlock::on_step() {
  depth = 250;
  image_speed = 0;
  image_index = global.area + 1;
}

void objUnsafeBlock::on_draw() {
  // A mirrored block extends to the left of x, which the tiled drawing cannot cover.
  if (image_xscale == -1) {
    if (world().paint_self) canvas.sprite(sprite_index, image_index, x - 16, y);
  } else {
    draw_tiled_over_box(*this, image_index);
  }
}

OBJECT_TYPE(objUnsafeBlock);

// ---- objConveyorBelt ----

objConveyorBelt::objConveyorBelt() {
  sprite_index = sprConveyorBelt;
  depth = 15;
}

// Testing the rider's box one pixel lower catches a body that stands on the belt without
// overlapping it. image_xscale gives both the direction and the pixels moved per step, and a solid
// in the way stops the push.
void objConveyorBelt::carry(GameObject& rider) const {
  if (!bounds().overlaps(rider.bounds_at(rider.x, rider.y + 1))) return;
  if (world().meeting(rider, rider.x + image_xscale, rider.y, parSolid::info())) return;
  rider.x += image_xscale;
}

void objConveyorBelt::on_step() {
  if (auto* hero = world().first<parPlayer>()) carry(*hero);
  for (parEnemy* enemy : world().all_of<parEnemy>()) carry(*enemy);
  depth = 15;
}

OBJECT_TYPE(objConveyorBelt);

// ---- objWater ----

objWater::objWater() {
  sprite_index = sprWater;
  depth = 275;
}

namespace {
void splash_on_change(GameObject& body) {
  const bool inside = world().meeting(body, body.x, body.y, parWater::info());
  // The flag is kept on the body, not on the water. With several waters in a room, the first to
  // run updates it and the others find no change, so one crossing splashes once.
  if (inside == body.sploosh) return;
  bitsound(sndWaterSploosh);
  for (int drop = 0; drop < 4; ++drop) world().create(types::objSploosh, body.x, body.y + 16);
  body.sploosh = inside;
}
}  // namespace

void objWater::on_step() {
  depth = 275;
  if (auto* hero = world().first<parPlayer>()) splash_on_change(*hero);
  for (parEnemy* enemy : world().all_of<parEnemy>()) {
    if (!enemy->is(types::objEnemySpider)) splash_on_change(*enemy);
  }
}

OBJECT_TYPE(objWater);

// ---- objFountain ----

objFountain::objFountain() {
  sprite_index = sprFountain;
  depth = 99;
}

void objFountain::on_step() {
  if (!world().exists(types::objEnemyWaterBlob)) {
    // The sprite check makes the quake happen once, at the change to blood, and not on each step
    // without a blob.
    if (sprite_index == sprFountain) {
      world().create<objEarthquake>(x, y);
      sprite_index = sprFountainBlood;
    }
  } else {
    sprite_index = sprFountain;
  }
}

OBJECT_TYPE(objFountain);
