/*
 * Keeps one persistent object that shows the finished frame and copies the player's filter option
 * into the screen's presenter. The full settings are written once at creation; after that just the
 * on/off flag follows the option.
 */
#include "core/display/presenter.h"

#include "assets/sprites/display/crt.h"
#include "core/display/aspect.h"
#include "core/display/camera.h"
#include "core/display/screen.h"
#include "core/globals.h"

OBJECT_TYPE(objCRTFilter);

namespace {

constexpr double presenter_place = -128;

}  // namespace

void crt_set_up() {
  CrtSettings& crt = screen().presenter.crt;
  crt.enabled = global.crt;
  crt.lines = 224;
  crt.noise = {.on = true, .magnitude = -0.2, .pattern = sprNoise1};
  crt.composite = {
      .on = true, .second_pass = false, .distortion = 0.25, .artefact = 0.07, .fringing = 0.4, .bleeding = 0.5};
  crt.television = {.on = true, .brightness = 0, .contrast = 0.05, .saturation = 0.85, .sharpness = 0.25};
  crt.aberration = {.on = true, .magnitude = 0.12, .pattern = sprChromatic1};
  crt.scanlines = {.on = true, .lines = 224, .magnitude = 1, .pattern = sprScanline1};
}

void crt_follow_option() { screen().presenter.crt.enabled = global.crt; }

void crt_keep_presenter() {
  // Frozen instances do not count as existing, so a freeze has to wake the filter again, as
  // GameObject::deactivate does, or a second one would be made here.
  if (!world().exists(objCRTFilter::info())) world().create<objCRTFilter>(presenter_place, presenter_place);
}

objCRTFilter::objCRTFilter() {
  depth = 0;
  persistent = true;
}

void objCRTFilter::on_create() { crt_set_up(); }

void objCRTFilter::on_step() { crt_follow_option(); }

void objCRTFilter::on_room_start() {
  // A room entered while the camera is frozen with the rest of the world still gets its view.
  if (!world().exists(objCamera::info())) aspect_place_view_on_hero();
}

void objCRTFilter::on_draw_gui_end() {
  screen().present();
  // Drawn on the GUI layer and not into the game surface, so the bars lie over the presented frame
  // and the filter does not alter them.
  aspect_draw_black_bars_gui();
}
