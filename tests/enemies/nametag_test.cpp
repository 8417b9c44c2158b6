// The name tag of the enemy last hit, in the corner of what the player sees.
#include <gtest/gtest.h>

#include "core/display/aspect.h"
#include "core/display_scene.h"
#include "enemies/nametag.h"

namespace {

TEST(NametagTest, ALongNameEndsInsideWhatTheSideBarsLeave) {
  for (int mode = 0; mode < aspect_count; ++mode) {
    SCOPED_TRACE(mode);
    DisplayScene scene(mode);
    if (aspect_get_width() < aspect_base_width)
      continue;                   // the narrow modes shrink the room and bar it above and below
    scene.box(25, 14, 200, 176);  // a room of the safe width: in the wide modes bars stand at its sides
    objEnemyNametag::show("01.Phantom Bat");
    scene.step(40);  // faded in to white
    const Surface& shown = scene.picture();
    int rightmost = -1;
    for (int y = 200; y < shown.height; ++y) {
      for (int x = 0; x < shown.width; ++x) {
        if (rgb_at(shown, x, y) == 0xffffff) rightmost = std::max(rightmost, x);
      }
    }
    // The tag's right edge stands 8 pixels inside the right edge of the room as seen, whatever the bars hide.
    const int seen_right = shown.width - (shown.width - aspect_base_width) / 2;
    EXPECT_GT(rightmost, seen_right - 16);
    EXPECT_LE(rightmost, seen_right - 8);
  }
}

}  // namespace
