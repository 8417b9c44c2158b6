// The Torture Lab played through its real doors: into the crown tower's store for the slide and back out, and, with
// the claws, from the lookout down through the laboratories, and from the save room to the altar, where the Golem
// shuts its gates until it falls.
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
  const auto at = [&] { return std::to_string(play.hero().x) + ", " + std::to_string(play.hero().y); };
  // Up the stair of iron stages from the hall's door.
  // Onto the first stage, then straight up and over onto the next, above the way under it to the aqueduct hall.
  ASSERT_TRUE(play.walk({{60}})) << at();
  for (int frames = 0; frames < 60; ++frames) {
    play.frame(frames < 20 ? "" : frames < 34 ? "jump" : frames < 46 ? "right jump" : "right");
  }
  // On up to the stage under the low gallery, back over the gap to the stage beside it, and up into the gallery.
  ASSERT_TRUE(play.walk({{184}})) << at();
  for (int frames = 0; frames < 90; ++frames) {
    play.frame(play.hero().x > 136 ? (frames < 24 ? "left jump" : "left") : frames < 24 ? "jump" : "");
  }
  for (int frames = 0; frames < 90; ++frames) play.frame(frames < 3 ? "jump" : frames < 24 ? "right jump" : "right");
  ASSERT_TRUE(play.walk({{250}})) << at();
  ASSERT_EQ(play.hero().y, 528) << "at the end of the low gallery";
  EXPECT_EQ(play.world().count(types::objBlockNormal), 2);
  // The plain whip, swung standing and at the top of every jump the gallery allows, falls short of the stones.
  for (int frames = 0; frames < 240; ++frames) {
    const int beat = frames % 40;
    play.frame(beat < 10 ? "jump" : beat < 12 ? "jump attack" : beat == 30 ? "attack" : beat == 31 ? "up attack" : "");
  }
  EXPECT_EQ(play.world().count(types::objBlockNormal), 2);
  // Aimed up, the whip breaks the nearer stone over the gallery's ceiling.
  global.whip_aim = true;
  for (int frames = 0; frames < 40; ++frames) play.frame(frames % 20 < 2 ? "up attack" : "up");
  EXPECT_EQ(play.world().count(types::objBlockNormal), 1);
  // Out of the gallery onto the stage beside it, up into the upper gallery and into the hatch, where the far stone
  // lies at his feet; whipped crouching, it gives way and he drops to the landing and the store's door.
  ASSERT_TRUE(play.walk({{120}, {200}})) << at();
  ASSERT_TRUE(play.walk({{264, Leg::drop}})) << at();
  for (int frames = 0; frames < 20; ++frames) play.frame("");
  EXPECT_EQ(play.hero().y, 480) << "in the hatch";
  for (int frames = 0; frames < 40; ++frames) play.frame(frames % 20 < 2 ? "down attack" : "down");
  EXPECT_EQ(play.world().count(types::objBlockNormal), 0);
  // Down the shaft beneath the hatch, along the passage at its foot, and up out of it before the drop beyond.
  for (int frames = 0; frames < 200 && play.hero().x < 310; ++frames) {
    play.frame(play.hero().y > 570 || play.hero().x < 272 ? "right" : "");
  }
  ASSERT_EQ(play.hero().y, 576) << at();
  for (int frames = 0; frames < 24; ++frames) play.frame(frames < 4 ? "jump" : "right jump");
  ASSERT_TRUE(play.leave(1)) << at();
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

TEST(TorTest, TheSaveRoomKeepsTheLabAndTheGolemHoldsTheAltarUntilItFalls) {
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
  // The Golem sleeps before the altar with the gates parked out of the way, until he has passed the gate and come
  // near; then the gates stand between each door and the floor, at every height he can reach.
  EXPECT_EQ(play.world().count(types::objGate), 2);
  for (const Instance* gate : play.world().all(types::objGate)) EXPECT_LT(gate->x, 0);
  ASSERT_TRUE(play.wake(types::objSpawnerGolem, 200)) << play.hero().x;
  EXPECT_TRUE(play.shut_in());
  // Beaten, it opens the arena for good, and he walks on to the hall beyond.
  ASSERT_TRUE(play.beat(types::objBossGolem, types::objSpawnerGolem));
  EXPECT_EQ(play.world().count(types::objGate), 0);
  EXPECT_EQ(global.savedata["bestiary_boss2"].number(), 1);
  ASSERT_TRUE(play.walk({{40}}));
  ASSERT_TRUE(play.leave(-1));
  EXPECT_EQ(play.room(), "conConnectionHallD");
}

}  // namespace
