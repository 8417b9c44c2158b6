// The debug flight: Tovin flies through walls at up to 4 px a frame on each axis, with full life and hearts.
#include "assets/sounds.h"
#include "core/globals.h"
#include "core/music.h"
#include "hero/tovin.h"

OBJECT_TYPE(objPortableTovin);

namespace {
constexpr double flight_top_speed = 4;
constexpr double flight_accel = 0.5;
constexpr double flight_fallspeed = 16;

// Speeds up toward a held direction; with neither held the axis stops at once.
double steer(double speed, bool back, bool ahead) {
  if (back && speed > -flight_top_speed) speed -= flight_accel;
  if (ahead && speed < flight_top_speed) speed += flight_accel;
  return back || ahead ? speed : 0;
}
}  // namespace

void objPortableTovin::on_create() {
  scrPhysicsInit();
  fallspeed = flight_fallspeed;
  bitsound(sndMenuPause);
  global.hp = global.hp_max;
  global.hearts = global.hearts_max;
}

void objPortableTovin::on_step() {
  scrControls();
  scrDefyPhysics();
  xspeed = steer(xspeed, kLeft, kRight);
  yspeed = steer(yspeed, kUp, kDown);
  if (kCancel) {
    on_destroy();
    world().change<objTovin, parPlayer>(*this, true);
  }
}

void objPortableTovin::on_destroy() { bitsound(sndMenuPause); }
