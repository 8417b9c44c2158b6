/*
 * Hands each event of the boot object on to the modules that do the work. The mode must be read
 * before the surface and the window are sized from it.
 */
#include "core/display/boot.h"

#include "core/display/aspect.h"
#include "core/display/camera.h"
#include "core/display/night.h"
#include "core/display/palette_swap.h"
#include "core/display/presenter.h"

void display_boot_create() {
  aspect_option_init();
  aspect_apply_surface();
  aspect_window_set_size();
  pal_swap_init_system(canvas);
}

void display_boot_begin_step() {
  crt_keep_presenter();
  crt_follow_option();
}

void display_boot_end_step() {
  aspect_apply_surface();
  if (!world().exists(objCamera::info())) aspect_apply_camera();
}

void display_boot_draw_begin() {
  canvas.clear(color::black);
  if (night_scene_shown()) draw_night_backdrop();
}

void display_boot_draw_end() {
  if (night_scene_shown()) draw_night_foreground();
  // Bars need a safe-area scene and the night needs its absence, so one frame does not show both.
  aspect_draw_black_bars();
}
