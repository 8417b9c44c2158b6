/*
 * Restores the text colours to their header defaults; sprite_set leaves image_index to its caller.
 */
#include "core/object.h"

OBJECT_TYPE(GameObject);

void GameObject::nes_colors() {
  nes_red = Color{0xDB2C01};
  nes_yellow = Color{0xF2BF3F};
  nes_blue = Color{0x0074ED};
  nes_green = Color{0x00A902};
}

void GameObject::sprite_set(Sprite sprite, double speed) {
  sprite_index = sprite;
  image_speed = speed;
}
