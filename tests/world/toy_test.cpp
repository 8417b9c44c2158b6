// The Toy Room played through its real doors: from the bridge's hall over the mud room's block heap and up the
// west toy tower to the first mirror hall; from the save alcove up the east tower into the gated reflection chamber;
// and from the Dash Stone in the wreck back to the chamber, then down the east tower's shaft to the dungeon's hall.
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
                      {{60, Leg::hop},
                       {90, Leg::hop},
                       {40, Leg::hop},
                       {110, Leg::hop},
                       {100, Leg::hop},
                       {70, Leg::hop},
                       {130, Leg::hop},
                       {200},
                       {300, Leg::drop},
                       {370}},
                      1}});
  if (HasFatalFailure()) return;
  EXPECT_EQ(play.room(), "toyHallOfMirrorsWest");
}

TEST(ToyRoomTest, FromTheSaveAlcoveUpTheEastTowerIntoTheReflectionChamber) {
  CastleWalk play;
  come_from_the_bridge(play);
  enter(play, "toyToyRoomSave", 16, 176);
  // The alcove is safe, and its save point takes the first touch.
  ASSERT_TRUE(play.rest_at(200));
  EXPECT_EQ(std::string(global.save_room.name()), "toyToyRoomSave");
  EXPECT_EQ(global.hp, global.hp_max);
  ASSERT_TRUE(play.walk({{370}}));
  play.whip = true;
  play_stages(play,
              {
                  {"toyToyRoomSave", {}, 1},
                  {"toyToyTowerEast", {{130, Leg::hop}, {190, Leg::hop}, {255, Leg::hop}, {290, Leg::hop}, {370}}, 1},
              });
  if (HasFatalFailure()) return;
  // The reflection chamber: the gates shut him in with his double.
  ASSERT_EQ(play.room(), "toyReflectionChamber");
  EXPECT_NEAR(play.hero().x, 48, 12);
  EXPECT_EQ(play.hero().y, 176);
  EXPECT_TRUE(play.shut_in());
}

TEST(ToyRoomTest, TheDashStoneInTheWreckAndTheShaftDownToTheDungeonsHall) {
  CastleWalk play;
  come_from_the_bridge(play);
  enter(play, "toyRuinedToyRoom", 16, 96);
  // Down into the wreck for the stone on the toy chest, and back up the wreck to the door.
  ASSERT_TRUE(play.walk({{200, Leg::drop}, {296}}));
  EXPECT_TRUE(global.dash);
  play_stages(play, {{"toyRuinedToyRoom", {{16}}, -1}});
  if (HasFatalFailure()) return;
  EXPECT_EQ(play.room(), "toyReflectionChamber");
  EXPECT_NEAR(play.hero().x, 352, 12);
  // Down from the tower's middle floor through the shaft to the door at its foot, the Claws put away so that he
  // drops rather than climbing its walls.
  enter(play, "toyToyTowerEast", 300, 352);
  global.walljump = false;
  play_stages(play, {{"toyToyTowerEast", {{366, Leg::drop}}, 1}});
  if (HasFatalFailure()) return;
  EXPECT_EQ(play.room(), "conConnectionHallJ");
  EXPECT_EQ(play.hero().y, 128);
}

}  // namespace
