// The Castle Courtyard played through its real doors: from the catacombs' hall across the three courts to the save
// room and the aqueduct, the Creature's yard shut at both doors, the icehouse that only the Frost Whip leaves, and the
// ice and storm-stone that keep the tower hall and the rest stop shut until their whips are owned.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/globals.h"
#include "world/castle_walk.h"

namespace {

// The walker with what he owns when he first comes up from the catacombs.
class CourtyardPlay : public CastleWalk {
 public:
  CourtyardPlay() {
    driver().run_line("game normal");
    for (bool* owned : {&global.whip_aim, &global.slide, &global.morningstar, &global.walljump, &global.flame_whip,
                        &global.dubble_jump}) {
      *owned = true;
    }
  }

  // The hero is put in place before the room changes, so a point low in a tall room is reached in two steps.
  void go(const std::string& room, int x, int y) {
    driver().run_line("room " + room + " " + std::to_string(x) + " 16");
    driver().run_line("room " + room + " " + std::to_string(x) + " " + std::to_string(y));
  }

  // Slides on ahead for a while: down and jump together set him sliding.
  void slide(int dir) {
    const std::string side = dir > 0 ? "right" : "left";
    for (int frames = 0; frames < 30; ++frames) frame("");
    frame(side);
    for (int frames = 0; frames < 4; ++frames) frame("down");
    frame("down jump");
    for (int frames = 0; frames < 40; ++frames) frame("down");
  }

  // Lashes a wall ahead high and low, standing and crouched.
  void lash(int dir) {
    const std::string side = dir > 0 ? "right" : "left";
    for (const std::string stance : {"down", ""}) {
      frame(side);
      for (int frames = 0; frames < 40; ++frames) frame(stance + (frames == 10 ? " attack" : ""));
    }
  }
};

TEST(CourtyardTest, TheWayThroughRunsByRealDoorsFromTheCatacombsHallToTheAqueduct) {
  CourtyardPlay play;
  play.go("conConnectionHallF", 200, 128);
  play_stages(play, {
                        {"conConnectionHallF", {{380}}, 1},
                        // Out of the cellar door, over the lawn mound and past the thorn bed.
                        {"couWestCourtyard", {{780}}, 1},
                        // Down through the frog pond under the cloister and up the far side.
                        {"couCentralAccess", {{380}}, 1},
                        // Round the fountain's basin and under the tower to the lower door.
                        {"couCentralCourtyard", {{780}}, 1},
                    });
  if (HasFatalFailure()) return;
  ASSERT_EQ(play.room(), "couEastAccess");
  EXPECT_EQ(play.hero().y, 128);
  // Down into the sunken walk and under the yew wall by its slide tunnel.
  ASSERT_TRUE(play.walk({{340, Leg::drop}})) << play.hero().x << ", " << play.hero().y;
  play.slide(1);
  EXPECT_GT(play.hero().x, 400) << "the slide should carry him under the yew wall";
  play_stages(play, {
                        {"couEastAccess", {{780}}, 1},
                        // Over the knoll, through the pond's hollow and past the old tower's stump.
                        {"couEastCourtyard", {{1180}}, 1},
                    });
  if (HasFatalFailure()) return;
  ASSERT_EQ(play.room(), "couCastleCourtyardSave");
  ASSERT_TRUE(play.rest_at(200));
  EXPECT_EQ(std::string(global.save_room.name()), "couCastleCourtyardSave");
  play.whip = false;
  play_stages(play, {{"couCastleCourtyardSave", {{380}}, 1}});
  if (HasFatalFailure()) return;
  play.whip = true;
  // Along the dry channel on its arches, down into each fallen span and up again.
  play_stages(play, {{"couDrainedAqueduct", {{1160}}, 1}});
  if (HasFatalFailure()) return;
  ASSERT_EQ(play.room(), "couCreaturesQuarters");
  EXPECT_NEAR(play.hero().x, 48, 12);
  EXPECT_EQ(play.hero().y, 192);
  EXPECT_TRUE(play.shut_in());
}

TEST(CourtyardTest, TheCreaturesYardIsShutFromTheIcehouseSideToo) {
  CourtyardPlay play;
  play.go("couFrostChamber", 40, 64);
  ASSERT_TRUE(play.leave(-1));
  ASSERT_EQ(play.room(), "couCreaturesQuarters");
  EXPECT_NEAR(play.hero().x, 336, 12);
  EXPECT_TRUE(play.shut_in());
}

// The ice and storm-stone seals, each tried with and without the whip that breaks it: lashed from the near side,
// the seal lets him walk on past it only with that whip.
struct Seal {
  const char* room;
  int x, y, dir, past;
  bool* whip;
  Whip kind;
};

TEST(CourtyardTest, EachSealOpensOnlyToItsOwnWhip) {
  const Seal seals[] = {
      // The icehouse: from beside the Frost Whip under the mass, east through the ice to the far chamber.
      {"couFrostChamber", 236, 192, 1, 296, &global.ice_whip, whip_frost},
      // The tower hall's stair: from the top of the shaft west along the passage through the ice.
      {"couWestAccess", 290, 208, -1, 150, &global.ice_whip, whip_frost},
      // The storm tower's top: west through the storm-stone to the rest stop's door.
      {"couRestStopAccess", 96, 64, -1, 40, &global.thunder_whip, whip_thunder},
      // The cistern's old conduit: into the chamber where the heart lies.
      {"couLobbyAccess", 130, 80, -1, 80, &global.thunder_whip, whip_thunder},
  };
  for (const Seal& seal : seals) {
    for (const bool owned : {false, true}) {
      SCOPED_TRACE(std::string(seal.room) + (owned ? " with the whip" : " without it"));
      CourtyardPlay play;
      *seal.whip = owned;
      if (owned) global.current_whip = seal.kind;
      play.go(seal.room, seal.x, seal.y);
      for (int frames = 0; frames < 20; ++frames) play.frame("");
      play.lash(seal.dir);
      play.walk({{double(seal.past)}});
      const bool past = play.room() != seal.room || std::abs(play.hero().x - seal.past) <= 3;
      EXPECT_EQ(past, owned) << play.room() << " at " << play.hero().x;
    }
  }
}

TEST(CourtyardTest, TheRestStopsArmourAndTheConduitsHeartLieBeyondTheStormStone) {
  CourtyardPlay play;
  global.thunder_whip = true;
  global.current_whip = whip_thunder;
  play.go("couRestStopAccess", 96, 64);
  play.lash(-1);
  ASSERT_TRUE(play.walk({{40}}));
  if (play.room() == "couRestStopAccess") {
    ASSERT_TRUE(play.leave(-1));
  }
  ASSERT_EQ(play.room(), "couRestStop");
  EXPECT_EQ(play.hero().y, 48);
  // Down the steps into the cold pool, to the armour on its floor.
  ASSERT_TRUE(play.walk({{88, Leg::drop}})) << play.hero().x << ", " << play.hero().y;
  for (int frames = 0; frames < 30; ++frames) play.frame("");
  EXPECT_TRUE(global.water_armor);
}

}  // namespace
