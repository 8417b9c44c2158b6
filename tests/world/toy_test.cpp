// The Toy Room played through its real doors: from the bridge's hall over the mud room's block heap and up the
// west toy tower, through the mirror halls to the save alcove, up the east tower to the reflection chamber and the
// Dash Stone, and down the east tower's shaft to the hall on to the dungeon.
#include <gtest/gtest.h>

#include <string>

#include "castle_walk.h"

namespace {

// Into a room at a point of a new game, and still until the arrival's blackout has passed.
void enter(CastleWalk& play, const std::string& room, int x, int y) {
  play.driver().run_line("room " + room + " " + std::to_string(x) + " " + std::to_string(y));
  for (int frames = 0; frames < 40; ++frames) play.frame("");
}

// The hero as he first comes to the toy rooms: past the Creature, with all he has found on the way there.
void come_from_the_bridge(CastleWalk& play) {
  play.driver().run_line("game normal");
  global.whip_aim = true;
  global.slide = true;
  global.walljump = true;
  global.ground_pound = true;
  global.dubble_jump = true;
  global.ice_whip = true;
}

TEST(ToyRoomTest, FromTheBridgesHallOverTheBlockHeapIntoTheWestTower) {
  CastleWalk play;
  come_from_the_bridge(play);
  enter(play, "conConnectionHallI", 200, 128);
  play_stages(play, {{"conConnectionHallI", {{370}}, 1}, {"toyMudRoom", {{200}, {300}, {370}}, 1}});
  if (HasFatalFailure()) return;
  EXPECT_EQ(play.hero().y, 384);
  // Up the tower's courses, left and right about it, over its crown and down to the door.
  play_stages(play, {{"toyToyTowerWest",
                      {{60, Leg::hop}, {90, Leg::hop}, {40, Leg::hop}, {110, Leg::hop}, {100, Leg::hop},
                       {70, Leg::hop}, {130, Leg::hop}, {200}, {300, Leg::drop}, {370}},
                      1}});
  if (HasFatalFailure()) return;
  EXPECT_EQ(play.room(), "toyHallOfMirrorsWest");
}

}  // namespace
