// The map's and the warp menu's panel in a one-screen save room: inside what the black bars leave, in every mode.
#include <gtest/gtest.h>

#include <string>

#include "assets/types.h"
#include "core/display/aspect.h"
#include "ui/play_run.h"
#include "world/map.h"
#include "world/warp.h"

namespace {

TEST(MapPanel, TheWarpMenusPanelLiesInsideTheBarsInTheWidestAndNarrowestModes) {
  for (const int mode : {0, 4}) {
    PlayRun run;
    aspect_set_index(mode);
    // Every cell explored, so that the whole castle is drawn.
    for (int column = 1; column <= map_columns; ++column) {
      for (int row = 1; row <= map_rows; ++row) global.savedata[map_key(column, row)] = 1;
    }
    run.line("room tstSave 200 176");
    run.step(10);
    global.warptime = true;
    run.step(2);
    ASSERT_TRUE(warp_menu_shown());
    const Rect shown = aspect_visible_view();
    const View& view = run.world().view;
    // The width of the view is the mode's, wider than what the bars leave in the widest mode.
    if (mode == 0) {
      ASSERT_GT(view.width, shown.width);
    } else {
      ASSERT_GT(view.height, shown.height);
    }
    const double left = view.x + map_panel_shift().x + global.mapoff_x;
    const double top = view.y + map_panel_shift().y + global.mapoff_y;
    // The first and last columns and rows of the castle's cells begin inside, and the rows end inside.
    EXPECT_GE(left + map_cell, shown.x) << mode;
    EXPECT_LT(left + map_cell * map_columns, shown.x + shown.width) << mode;
    EXPECT_GE(top + map_cell, shown.y) << mode;
    EXPECT_LE(top + map_cell * (map_rows + 1), shown.y + shown.height) << mode;
    // The marker is kept measured from the view's corner, as the corpse's map place is saved, in every mode.
    const Instance* marker = run.world().first(types::objMapTovin);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->x - view.x, global.mapoff_x + map_cell * global.mx);
    run.shot("warp-menu" + std::string(mode == 0 ? "-widest" : "-narrowest"));
    aspect_set_index(aspect_default_index);
  }
}

}  // namespace

namespace {

// In a room wider than a screen the view of the narrowest mode is narrower than the panel: it is shown shrunk, whole
// (the shot), and the map button closes it with play going on.
TEST(MapPanel, InAWideRoomInTheNarrowestModeThePanelIsShownShrunkAndTheMapButtonCloses) {
  PlayRun run;
  aspect_set_index(4);
  for (int column = 1; column <= map_columns; ++column) {
    for (int row = 1; row <= map_rows; ++row) global.savedata[map_key(column, row)] = 1;
  }
  run.line("room entFoyer 600 96");
  run.step(30);
  ASSERT_LT(run.world().view.width, 400);
  run.press("map");
  ASSERT_TRUE(map_shown());
  run.step(4);
  run.shot("map-wide-room-narrowest");
  run.press("map");
  EXPECT_FALSE(map_shown());
  run.step(2);
  EXPECT_TRUE(run.hero_at_play());
  aspect_set_index(aspect_default_index);
}

}  // namespace
