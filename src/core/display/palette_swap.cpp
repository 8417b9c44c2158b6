/*
 * Keeps one canvas, the global one until start-up names another, and sends each swap to it. An
 * instance is drawn in its own colours first and then again through the palette on top.
 */
#include "core/display/palette_swap.h"

#include "core/object.h"

namespace {
Canvas* swapping = &canvas;
}

void pal_swap_init_system(Canvas& shader) { swapping = &shader; }

void pal_swap_set(Sprite palette, int number) { swapping->set_palette_swap(palette, number); }

void pal_swap_set(const Surface& palette, int number) { swapping->set_palette_swap(palette, number); }

void pal_swap_reset() { swapping->clear_palette_swap(); }

void GameObject::draw_palette(Sprite palette, int number) { draw_palette_ext(palette, number, x, y); }

void GameObject::draw_palette_ext(Sprite palette, int number, double at_x, double at_y) {
  Canvas& painter = *swapping;
  // Stored before the early return, so a hidden instance updates them too.
  xscale = image_xscale;
  yscale = image_yscale;
  if (!visible || !sprite_index) return;
  const Look look{.scale_x = image_xscale, .scale_y = image_yscale, .angle = image_angle, .alpha = image_alpha};
  painter.sprite(sprite_index, image_index, at_x, at_y, look);
  pal_swap_set(palette, number);
  painter.sprite(sprite_index, image_index, at_x, at_y, look);
  // The swap lasts until cleared; without this, later sprites would be recoloured as well.
  pal_swap_reset();
}
