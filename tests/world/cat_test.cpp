// The Catacombs played through their real doors: along the drowned gallery and its pools, through the cistern,
// the save room and the burial tower to the hall beyond; the flooded gate's drowned climb that only the armour
// makes; and the deep god's chamber shut at both doors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "world/castle_walk.h"

namespace {

// The walker with what he owns when he first comes down from the ruins.
class CatacombsPlay : public CastleWalk {
 public:
  CatacombsPlay() {
    driver().run_line("game normal");
    for (const char* flag : {"whip_aim", "slide", "morningstar", "walljump", "flame_whip", "dubble_jump"}) {
      driver().run_line(std::string("set ") + flag + " 1");
    }
  }

  // The hero is put in place before the room changes, so a point low in a tall room is reached in two steps.
  void go(const std::string& room, int x, int y) {
    driver().run_line("room " + room + " " + std::to_string(x) + " 16");
    driver().run_line("room " + room + " " + std::to_string(x) + " " + std::to_string(y));
  }
};

TEST(CatacombsTest, TheWayThroughRunsByRealDoorsFromTheGalleryToTheHallBeyond) {
  CatacombsPlay play;
  // In from the crown's foot: the whole drowned gallery, pools and all, walked east.
  play.go("catCatacombsPeak", 330, 960);
  ASSERT_TRUE(play.leave(1));
  ASSERT_EQ(play.room(), "catFloodedCatacomb");
  ASSERT_TRUE(play.walk({{600}, {1200}, {1900}})) << "stuck at " << play.hero().x << ", " << play.hero().y;
  ASSERT_TRUE(play.leave(1));
  ASSERT_EQ(play.room(), "catStepsAccess");
  EXPECT_EQ(play.hero().y, 336);

  // The top of each climb, and out by its door; the save room is walked across and saves on the way.
  struct Leg {
    std::string room;
    int x, y, dir;
    std::string next;
    int arrive_x, arrive_y;
  };
  const Leg legs[] = {
      {"catStepsAccess", 60, 64, -1, "catGraveSteps", 384, 640},
      {"catGraveSteps", 60, 80, -1, "catGateAccess", 384, 144},
      {"catGateAccess", 384, 144, -1, "catFloodedGate", 784, 208},
      {"catGraveSteps", 340, 80, 1, "catCatacombsSave", 16, 176},
      {"catCatacombsSave", 16, 176, 1, "catCatacombsGateway", 16, 624},
      {"catCatacombsGateway", 330, 64, 1, "conConnectionHallF", 16, 128},
  };
  for (const Leg& leg : legs) {
    SCOPED_TRACE(leg.room);
    if (play.room() != leg.room || std::fabs(play.hero().x - leg.x) > 16) {
      play.go(leg.room, leg.x, leg.y);
    }
    if (leg.room == "catCatacombsSave") {
      ASSERT_TRUE(play.rest_at(200));
    }
    // In the save room the whip stays put away: on the save point it would open the warp menu.
    play.whip = leg.room != "catCatacombsSave";
    ASSERT_TRUE(play.walk({{leg.dir > 0 ? 380.0 : 20.0}})) << "stuck at " << play.hero().x << ", " << play.hero().y;
    if (play.room() == leg.room) {
      ASSERT_TRUE(play.leave(leg.dir));
    }
    ASSERT_EQ(play.room(), leg.next);
    EXPECT_NEAR(play.hero().x, leg.arrive_x, 16);
    EXPECT_EQ(play.hero().y, leg.arrive_y);
  }
  EXPECT_EQ(std::string(global.save_room.name()), "catCatacombsSave");
}

TEST(CatacombsTest, OnlyTheArmourClimbsTheFloodedGatesDrownedShaft) {
  for (const bool armour : {false, true}) {
    SCOPED_TRACE(armour);
    CatacombsPlay play;
    global.water_armor = armour;
    // At the foot of the drowned shaft, come in under the arch from the basin.
    play.go("catFloodedGate", 300, 400);
    double highest = play.hero().y;
    for (int frames = 0; frames < 900 && play.room() == "catFloodedGate"; ++frames) {
      const std::string side = (frames / 60) % 2 ? "right" : "left";
      play.frame(frames % 20 < 14 ? side + " jump" : side);
      highest = std::min(highest, play.hero().y);
    }
    if (armour) {
      EXPECT_LT(highest, 120) << "the armour should carry him up to the drowned crest";
    } else {
      EXPECT_GT(highest, 340) << "without the armour the first ledge is out of reach";
    }
  }
}

TEST(CatacombsTest, TheDeepGodsChamberIsShutAtBothDoors) {
  CatacombsPlay play;
  play.go("catChamberAccess", 340, 64);
  ASSERT_TRUE(play.leave(1));
  ASSERT_EQ(play.room(), "catCthuluChamber");
  EXPECT_NEAR(play.hero().x, 48, 12);
  EXPECT_EQ(play.hero().y, 112);
  EXPECT_TRUE(play.shut_in());
}

}  // namespace
