/*
 * Sets the view again at each step and switches the follow speed through one alarm. A room starts
 * with instant jumps; when the alarm runs out, the camera glides at camera_speed_follow. Being
 * persistent, the one camera goes through this in each room it enters.
 */
#include "core/display/camera.h"

#include "assets/types.h"
#include "core/display/aspect.h"
#include "core/parents.h"

OBJECT_TYPE(objCamera);

namespace {

constexpr int settle_alarm = 0;
constexpr int frames_jumping_after_entry = 60;
constexpr int frames_jumping_after_opening = 5;

void set_follow_speed(double speed) {
  world().view.speed_x = speed;
  world().view.speed_y = speed;
}

}  // namespace

objCamera::objCamera() { persistent = true; }

void objCamera::on_room_start() {
  aspect_apply_surface();
  aspect_apply_camera();
  set_follow_speed(camera_speed_jump);
  alarm[settle_alarm] = frames_jumping_after_entry;
}

void objCamera::on_alarm(int number) {
  if (number == settle_alarm) set_follow_speed(camera_speed_follow);
}

void objCamera::on_step() {
  if (aspect_is_safe_area_scene()) {
    View& view = world().view;
    view.follow = {};
    view.x = aspect_safe_area_camera_x();
    view.y = aspect_safe_area_camera_y();
  } else {
    aspect_apply_camera();
  }
  // While a room opens the camera stays on the hero, and glides again a little after.
  if (world().exists(parPlayer::info()) && world().exists(types::objFadeInShutter)) {
    set_follow_speed(camera_speed_jump);
    // Set again at each step while the shutter exists, so the five frames count from its end. This
    // also replaces what is left of the 60 from room start.
    alarm[settle_alarm] = frames_jumping_after_opening;
  }
}
