// The Entrance Hall played through its real doors: from a new game at the front gate to the save room, on to the
// dining room's shut gates, and the waterway's low tunnel that only a slide gets through.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/globals.h"
#include "world/castle_walk.h"

namespace {

using EntranceWalk = CastleWalk;

TEST(EntranceTest, TheWayThroughReachesTheSaveRoomAndTheDiningRoomsGates) {
  EntranceWalk play;
  play.driver().run_line("game normal");
  // A new game puts the hero at the front gate, where he stands at the start.
  play.driver().run_line("room entFrontGate " + std::to_string(global.save_x) + " " + std::to_string(global.save_y));
  ASSERT_EQ(play.room(), "entFrontGate");
  EXPECT_EQ(global.hp, 4);

  const std::vector<Stage> way{
      {"entFrontGate", {{1100}}, 1},
      {"entFoyer", {{1150}}, 1},
      {"entFoyerAccess", {{360}}, 1},
      // Down from the west gallery, across the hall and up the climb by the east shaft to its landing.
      {"entEntranceCenter",
       {{150, Leg::drop}, {1030, Leg::hop}, {1046, Leg::hop}, {985}, {1000, Leg::hop}, {1060}, {1150}},
       1},
  };
  ASSERT_NO_FATAL_FAILURE(play_stages(play, way));
  ASSERT_EQ(play.room(), "entEntranceHallSave");

  // The save point takes the first touch: the place of return is this room, and his life is full again.
  ASSERT_TRUE(play.rest_at(200)) << play.hero().x << ", " << play.hero().y;
  EXPECT_EQ(std::string(global.save_room.name()), "entEntranceHallSave");
  EXPECT_EQ(global.hp, global.hp_max);

  ASSERT_TRUE(play.walk({{370}}));
  play.whip = true;
  ASSERT_TRUE(play.leave(1));
  ASSERT_EQ(play.room(), "entWelcomeHall");
  // The last steps may already carry him through the door.
  ASSERT_TRUE(play.walk({{770}}));
  if (play.room() == "entWelcomeHall") {
    ASSERT_TRUE(play.leave(1));
  }
  ASSERT_EQ(play.room(), "entDiningRoom");
  // He came in walking and stands just inside the west gate.
  EXPECT_NEAR(play.hero().x, 48, 12);
  EXPECT_EQ(play.hero().y, 128);
  // Shut in: the gates stand between each door and the floor, at every height he can reach.
  EXPECT_TRUE(play.shut_in());
}

TEST(EntranceTest, OnlyTheSlideTakesTheWaterwaysLowTunnelWest) {
  for (const bool slide : {false, true}) {
    SCOPED_TRACE(slide);
    EntranceWalk play;
    play.driver().run_line("game normal");
    global.slide = slide;
    play.driver().run_line("room entCentralWaterway 360 288");
    // Up to the tunnel's mouth, where the roof comes down to a tile over the walk.
    for (int frames = 0; frames < 120; ++frames) play.frame("left");
    EXPECT_LT(play.hero().x, 190);
    EXPECT_GT(play.hero().x, 170);
    for (int tries = 0; tries < 6 && play.room() == "entCentralWaterway"; ++tries) {
      for (int frames = 0; frames < 5; ++frames) play.frame("left down");
      for (int frames = 0; frames < 40; ++frames) play.frame(frames < 3 ? "left down jump" : "left down");
    }
    for (int frames = 0; frames < 60; ++frames) play.frame("left");
    if (slide) {
      EXPECT_EQ(play.room(), "conConnectionHallB");
    } else {
      EXPECT_EQ(play.room(), "entCentralWaterway");
    }
  }
}

}  // namespace
