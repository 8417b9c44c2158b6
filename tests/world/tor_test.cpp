// The Torture Lab played through its real doors: into the crown tower's store for the slide and back out, and, with
// the claws, from the lookout down through the laboratories, and from the save room to the altar's shut gates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/types.h"
#include "core/globals.h"
#include "world/castle_walk.h"

namespace {

// A new game with what the hero owns by the time the claws take him up the tower: the laboratories lie beyond.
void begin_with_claws(CastleWalk& play) {
  play.driver().run_line("game normal");
  for (bool* owned : {&global.whip_aim, &global.slide, &global.morningstar, &global.walljump}) *owned = true;
}

TEST(TorTest, TheStoreGivesTheSlideAndItsCratesLeadBackToTheTower) {
  CastleWalk play;
  play.driver().run_line("game normal");
  global.whip_aim = true;
  play.driver().run_line("room torCrownTower 360 528");
  play_stages(play, {{"torCrownTower", {{370}}, 1}});
  if (HasFatalFailure()) return;
  ASSERT_EQ(play.room(), "torCrownDepot");
  EXPECT_FALSE(global.slide);
  // Off the door's ledge onto the upper crate, and down between the crates to the slide on the store's floor.
  ASSERT_TRUE(play.walk({{164, Leg::drop}, {216, Leg::drop}})) << play.hero().x << ", " << play.hero().y;
  for (int frames = 0; frames < 30; ++frames) play.frame("");
  EXPECT_TRUE(global.slide);
  // Its message is read and put away.
  for (int frames = 0; frames < 120; ++frames) play.frame(frames % 30 < 2 ? "accept" : "");
  // Back up by the crates to the ledge and out.
  play_stages(play, {{"torCrownDepot", {{240}, {228, Leg::hop}, {175}, {60}}, -1}});
  if (HasFatalFailure()) return;
  ASSERT_EQ(play.room(), "torCrownTower");
  EXPECT_NEAR(play.hero().x, 384, 12);
  EXPECT_EQ(play.hero().y, 528);
}

TEST(TorTest, TheTowersFootClimbsFromTheHallThroughAHatchOverheadToTheStoresDoor) {
  CastleWalk play;
  play.driver().run_line("game normal");
  play.driver().run_line("room conConnectionHallA 200 128");
  play_stages(play, {{"conConnectionHallA", {{360}}, 1}});
  if (HasFatalFailure()) return;
  ASSERT_EQ(play.room(), "torCrownTower");
  play.whip = false;
  // Up the stair of iron stages from the hall's door to the hatch under the store's landing.
  // Onto the first stage, then straight up and over onto the next, above the way under it to the aqueduct hall.
  ASSERT_TRUE(play.walk({{60}})) << play.hero().x << ", " << play.hero().y;
  for (int frames = 0; frames < 60; ++frames) {
    play.frame(frames < 20 ? "" : frames < 34 ? "jump" : frames < 46 ? "right jump" : "right");
  }
  ASSERT_TRUE(play.walk({{248}})) << play.hero().x << ", " << play.hero().y;
  EXPECT_EQ(play.world().count(types::objBlockNormal), 2);
  // Under the landing: the hatch of loose stones overhead gives way to the whip aimed up, and he climbs through.
  global.whip_aim = true;
  for (const double under : {248.0, 262.0}) {
    ASSERT_TRUE(play.walk({{under}}));
    for (int frames = 0; frames < 40; ++frames) play.frame(frames % 20 < 2 ? "up attack" : "up");
  }
  EXPECT_EQ(play.world().count(types::objBlockNormal), 0);
  ASSERT_TRUE(play.walk({{300}, {370}})) << play.hero().x << ", " << play.hero().y;
  ASSERT_TRUE(play.leave(1));
  EXPECT_EQ(play.room(), "torCrownDepot");
}

TEST(TorTest, WithTheClawsTheLabLeadsFromTheLookoutDownToTheWestStairWell) {
  CastleWalk play;
  begin_with_claws(play);
  play.driver().run_line("room torLookoutHall 784 112");
  play_stages(play, {
                        {"torLookoutHall", {{20}}, -1},
                        {"torMainLaboratory", {{20}}, -1},
                        // Down off the landing onto the step, then west under the presses.
                        {"torHydraulicTestChamber", {{940, Leg::drop}, {40}}, -1},
                    });
  if (HasFatalFailure()) return;
  ASSERT_EQ(play.room(), "torWestStairwell");
}

TEST(TorTest, TheSaveRoomKeepsTheLabAndTheChapelEndsAtTheAltarsShutGates) {
  CastleWalk play;
  begin_with_claws(play);
  play.driver().run_line("room torEastStairwell 40 112");
  play_stages(play, {{"torEastStairwell", {{40}}, -1}});
  if (HasFatalFailure()) return;
  ASSERT_EQ(play.room(), "torTortureLabSave");
  EXPECT_EQ(global.area, 1);

  // The first touch of the save point makes this room the place of return and fills his life.
  ASSERT_TRUE(play.rest_at(200)) << play.hero().x << ", " << play.hero().y;
  EXPECT_EQ(std::string(global.save_room.name()), "torTortureLabSave");
  EXPECT_EQ(global.hp, global.hp_max);
  // Off again without the whip, which would open the warp menu at the save point.
  play_stages(play, {{"torTortureLabSave", {{40}}, -1}});
  if (HasFatalFailure()) return;
  play.whip = true;
  play_stages(play, {
                        // Along the nave, over the choir's steps and the reliquary's flame-red stones.
                        {"torChapelHall", {{40}}, -1},
                    });
  if (HasFatalFailure()) return;
  ASSERT_EQ(play.room(), "torCursedAltar");
  EXPECT_NEAR(play.hero().x, 352, 12);
  EXPECT_EQ(play.hero().y, 176);
  // Shut in before the altar: the gates stand between each door and the floor, at every height he can reach.
  EXPECT_TRUE(play.shut_in());
}

}  // namespace
