// The palette swap through draw_palette: palette 0 keeps the art's colours, others change them, a mirrored sprite is
// mirrored in both passes, and a hidden one draws nothing.
#include <gtest/gtest.h>

#include "assets/sprites/display/palettes.h"
#include "assets/sprites/hero/hero.h"
#include "core/display/palette_swap.h"
#include "core/display_scene.h"

namespace {

// The hero's idle frame drawn at (32, 32) into a surface of its own, plainly or through draw_palette.
Surface draw(GameObject& self, Sprite palette, int number, bool through_palette = true) {
  Surface target(64, 64, 0);
  Canvas painter(target);
  pal_swap_init_system(painter);
  if (through_palette) {
    self.draw_palette_ext(palette, number, 32, 32);
  } else {
    painter.sprite(self.sprite_index, 0, 32, 32, {.scale_x = self.image_xscale});
  }
  pal_swap_init_system(canvas);
  return target;
}

std::vector<bool> shape_of(const Surface& surface) {
  std::vector<bool> shape;
  for (const std::uint32_t pixel : surface.pixels) shape.push_back(pixel != 0);
  return shape;
}

TEST(DisplayPalette, DrawsTheArtThroughOneColumnOfAPaletteSprite) {
  DisplayScene scene(1);
  auto& self = *scene.world().create<objDisplayProbe>(0, 0);
  self.sprite_index = sprTovinIdleR;
  for (const double facing : {1.0, -1.0}) {
    SCOPED_TRACE(facing);
    self.image_xscale = facing;
    const Surface plain = draw(self, palGlobal, 0, false);
    EXPECT_EQ(draw(self, palGlobal, 0).pixels, plain.pixels) << "palette 0 is the art's own colours";
    for (const Sprite palette : {palGlobal, palGlobalBright}) {
      const Surface swapped = draw(self, palette, 7);
      EXPECT_NE(swapped.pixels, plain.pixels);
      EXPECT_EQ(shape_of(swapped), shape_of(plain)) << "the same pixels, mirrored alike";
    }
    EXPECT_EQ(self.xscale, facing);
  }
  self.visible = false;
  EXPECT_EQ(draw(self, palGlobal, 8).pixels, Surface(64, 64, 0).pixels);
}

}  // namespace
