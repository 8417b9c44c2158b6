// The Catacombs played through their real doors: along the drowned gallery and its pools, through the cistern,
// the save room and the burial tower to the hall beyond; the flooded gate's drowned climb that only the armour
// makes; and the deep god's chamber shut at both doors.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "core/globals.h"
#include "core/parents.h"
#include "dev/script.h"

namespace {

class CatacombsPlay {
 public:
  CatacombsPlay() : driver_({}, out_) {
    driver_.run_line("game normal");
    // What he owns when he first comes down from the ruins.
    for (const char* flag : {"whip_aim", "slide", "morningstar", "walljump", "flame_whip", "dubble_jump"}) {
      driver_.run_line(std::string("set ") + flag + " 1");
    }
  }

  // The hero is put in place before the room changes, so a point low in a tall room is reached in two steps.
  void go(const std::string& room, int x, int y) {
    driver_.run_line("room " + room + " " + std::to_string(x) + " 16");
    driver_.run_line("room " + room + " " + std::to_string(x) + " " + std::to_string(y));
  }
  World& world() { return driver_.game().world(); }
  parPlayer& hero() { return static_cast<parPlayer&>(*world().all_frozen_or_not(parPlayer::info()).at(0)); }
  std::string room() { return std::string(world().room().name()); }

  // Enemies are left alive but cannot hurt him, so the walk tests the rooms.
  void frame(const std::string& verbs) {
    hero().i_frames = 2;
    driver_.run_line("hold " + verbs);
    driver_.step();
  }

  // Walks one way until the room changes, hopping whatever stops him; false if he never gets out.
  bool walk_out(int dir, int frames = 3000) {
    const std::string start = room();
    const std::string side = dir > 0 ? "right" : "left";
    double last_x = hero().x;
    int stalled = 0;
    for (int frame_no = 0; frame_no < frames; ++frame_no) {
      if (room() != start) {
        for (int settle = 0; settle < 60; ++settle) frame("");
        return true;
      }
      stalled = std::fabs(hero().x - last_x) < 0.5 ? stalled + 1 : 0;
      last_x = hero().x;
      if (stalled > 4) {
        for (int held = 0; held < 24; ++held) frame(side + " jump");
        stalled = 0;
        continue;
      }
      // The whip clears candles and whatever stands in the way, but not in a save room, where it opens the warp menu.
      frame(whip && frame_no % 16 == 0 ? side + " attack" : side);
    }
    return false;
  }

  bool whip = true;

 private:
  std::ostringstream out_;
  Driver driver_;
};

TEST(CatacombsTest, TheWayThroughRunsByRealDoorsFromTheGalleryToTheHallBeyond) {
  CatacombsPlay play;
  // In from the crown's foot: the whole drowned gallery, pools and all, walked east.
  play.go("catCatacombsPeak", 330, 960);
  ASSERT_TRUE(play.walk_out(1));
  ASSERT_EQ(play.room(), "catFloodedCatacomb");
  ASSERT_TRUE(play.walk_out(1)) << "stuck at " << play.hero().x << ", " << play.hero().y;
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
      {"catGraveSteps", 340, 80, 1, "catCatacombsSave", 16, 176},
      {"catCatacombsSave", 16, 176, 1, "catCatacombsGateway", 16, 624},
      {"catCatacombsGateway", 330, 64, 1, "conConnectionHallF", 16, 128},
      {"catGraveSteps", 60, 80, -1, "catGateAccess", 384, 144},
      {"catGateAccess", 384, 144, -1, "catFloodedGate", 784, 208},
  };
  for (const Leg& leg : legs) {
    SCOPED_TRACE(leg.room);
    if (play.room() != leg.room || std::fabs(play.hero().x - leg.x) > 16) play.go(leg.room, leg.x, leg.y);
    play.whip = leg.room != "catCatacombsSave";
    ASSERT_TRUE(play.walk_out(leg.dir)) << "stuck at " << play.hero().x << ", " << play.hero().y;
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
  ASSERT_TRUE(play.walk_out(1));
  ASSERT_EQ(play.room(), "catCthuluChamber");
  EXPECT_NEAR(play.hero().x, 48, 12);
  EXPECT_EQ(play.hero().y, 112);
  for (const int dir : {1, -1}) {
    for (int frames = 0; frames < 400; ++frames) {
      const std::string side = dir > 0 ? "right" : "left";
      play.frame(frames % 20 < 12 ? side + " jump" : side);
    }
    EXPECT_EQ(play.room(), "catCthuluChamber");
  }
}

}  // namespace
