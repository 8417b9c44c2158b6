/*
 * Runs small flat pictures through a Presenter under chosen CrtSettings and checks single pixels
 * of the surface that comes back. With the filter off that surface is the game's own, not a copy.
 * With it on, the output is larger by presenter.scale both ways, so game pixel (x, y) is looked up
 * from (x * scale, y * scale) on. The last test asserts only inequalities, since several effects
 * act on each pixel at once.
 */
#include "platform/graphics/crt.h"

#include <gtest/gtest.h>

namespace {

CrtSettings only_scanlines() {
  CrtSettings settings;
  settings.enabled = true;
  settings.scanlines = {.on = true, .lines = 224, .magnitude = 1};
  return settings;
}

int brightness(std::uint32_t argb) { return (argb >> 16 & 0xff) + (argb >> 8 & 0xff) + (argb & 0xff); }

TEST(Presenter, WithTheFilterOffTheGameSurfaceIsShownAsItIs) {
  const Surface game(498, 224, 0xff336699);
  Presenter presenter;
  EXPECT_EQ(&presenter.present(game), &game);
}

TEST(Presenter, ScanlinesAreEvenAndTheOutputIsScaled) {
  Surface game(299, 224, 0xff808080);
  Presenter presenter;
  presenter.crt = only_scanlines();
  const Surface& output = presenter.present(game);
  ASSERT_EQ(output.width, 299 * presenter.scale);
  ASSERT_EQ(output.height, 224 * presenter.scale);
  // Every game line gives the same rows: brightest in its middle, darker at its edges.
  for (int line = 0; line < 224; ++line) {
    for (int row = 0; row < presenter.scale; ++row) {
      ASSERT_EQ(output.at(100, line * presenter.scale + row), output.at(100, row)) << line;
    }
  }
  const int middle = brightness(output.at(100, presenter.scale / 2));
  // Grey 0x80 sums to 3 * 128 = 384, so the edge row has to be darker by more than 20 a channel,
  // while the middle row may stray by 3 in the whole sum.
  EXPECT_LT(brightness(output.at(100, 0)), middle - 60);
  EXPECT_LE(std::abs(middle - brightness(game.at(0, 0))), 3);
  // Without scanlines a flat picture stays flat.
  presenter.crt.scanlines.on = false;
  EXPECT_EQ(presenter.present(game).at(5, 1), 0xff808080);
}

TEST(Presenter, TheFullFilterChangesThePictureButKeepsItsShapes) {
  Surface game(224, 224, 0xff000000);
  for (int y = 40; y < 60; ++y) {
    for (int x = 40; x < 120; ++x) game.at(x, y) = 0xffff2020;
  }
  Presenter presenter;
  presenter.crt = only_scanlines();
  presenter.crt.noise = {.on = true, .magnitude = -0.2};
  presenter.crt.composite = {.on = true, .distortion = 0.25, .artefact = 0.07, .fringing = 0.4, .bleeding = 0.5};
  presenter.crt.television = {.on = true, .contrast = 0.05, .saturation = 0.85, .sharpness = 0.25};
  presenter.crt.aberration = {.on = true, .magnitude = 0.12};
  const Surface& output = presenter.present(game);
  const int s = presenter.scale;
  const std::uint32_t inside = output.at(80 * s, 50 * s + s / 2);
  EXPECT_NE(inside, 0xffff2020);
  EXPECT_GT(inside >> 16 & 0xff, 150u);
  EXPECT_LT(inside & 0xff, 100u);
  EXPECT_LT(brightness(output.at(180 * s, 150 * s + s / 2)), 40);
  // Colour bleeds to the right of the red bar, not far to its left.
  EXPECT_GT(output.at(121 * s, 50 * s + s / 2) >> 16 & 0xff, output.at(38 * s, 50 * s + s / 2) >> 16 & 0xff);
}

}  // namespace
