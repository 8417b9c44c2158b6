#include "core/display/shutters.h"

#include "assets/sprites/display/shutters.h"
#include "core/display/aspect.h"
#include "core/display/camera.h"

OBJECT_TYPE(objFadeInShutter);
OBJECT_TYPE(objFadeOutShutter);
OBJECT_TYPE(objBlackoutLoad);

namespace {

constexpr int blackout_ends = 0;
constexpr int blackout_freezes = 1;
constexpr int blackout_frames = 10;

// A cover repeats over the whole picture, its tiles on the room's grid.
void tile_over_the_room(Sprite cover, double frame) { canvas.sprite_tiled(cover, frame, 0, 0); }

}  // namespace

// ---- Opening ----

objFadeInShutter::objFadeInShutter() {
  depth = transition_depth;
  sprite_index = sprFadeInShutter;
}

void objFadeInShutter::on_draw() { tile_over_the_room(sprite_index, image_index); }

void objFadeInShutter::on_animation_end() { world().destroy(*this); }

// ---- Closing ----

objFadeOutShutter::objFadeOutShutter() {
  depth = transition_depth;
  sprite_index = sprFadeOutShutter;
  persistent = true;
}

void objFadeOutShutter::on_create() {
  screen_sprite = aspect_screen_sprite_from_surface();
  hold_the_freeze();
}

// Instances made since, and those of a room just entered, are frozen as well.
void objFadeOutShutter::on_step() { hold_the_freeze(); }

void objFadeOutShutter::on_room_start() { hold_the_freeze(); }

void objFadeOutShutter::hold_the_freeze() {
  deactivate();
  world().activate_type(objCamera::info());
}

void objFadeOutShutter::on_draw() {
  depth = transition_depth;
  aspect_draw_screen_sprite(screen_sprite);
  tile_over_the_room(sprite_index, image_index);
}

void objFadeOutShutter::on_animation_end() { world().destroy(*this); }

void objFadeOutShutter::on_destroy() {
  screen_sprite = {};
  world().activate_all();
  world().create<objFadeInShutter>(x, y);
}

// ---- The loading blackout ----

objBlackoutLoad::objBlackoutLoad() {
  depth = blackout_depth;
  sprite_index = sprBlackoutLoad;
}

void objBlackoutLoad::on_create() {
  alarm[blackout_ends] = blackout_frames;
  alarm[blackout_freezes] = 1;
  // A closing shutter still alive gives way; the opening shutter it leaves plays after the blackout.
  for (Instance* shutter : world().all_frozen_or_not(objFadeOutShutter::info())) world().destroy(*shutter);
  if (Layer* tiles = world().layer("Tiles")) tiles->depth = 100;
  if (Layer* instances = world().layer("Instances")) instances->depth = 0;
}

void objBlackoutLoad::on_alarm(int number) {
  if (number == blackout_freezes) {
    deactivate();
    world().activate_type(objCamera::info());
  } else if (number == blackout_ends) {
    world().activate_all();
    world().destroy(*this);
  }
}

void objBlackoutLoad::on_draw() {
  depth = blackout_depth;
  tile_over_the_room(sprite_index, 0);
}
