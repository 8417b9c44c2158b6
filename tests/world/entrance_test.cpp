// The Entrance Hall played through its real doors: from a new game at the front gate to the save room, on to the
// dining room's shut gates, and the waterway's low tunnel that only a slide gets through.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/parents.h"
#include "dev/script.h"

namespace {

// A leg of the way: walk to x, then either jump toward the next leg or just go on. On the way he hops whatever
// stops him, and, unless he means to drop, the edge of a ledge.
struct Leg {
  double x;
  enum { walk, hop, drop } how = walk;
};

class EntranceWalk {
 public:
  EntranceWalk() : driver_({}, out_) {}

  Driver& driver() { return driver_; }
  World& world() { return driver_.game().world(); }
  // Frozen or not: the blackout of each arrival freezes him with the rest of the world.
  parPlayer& hero() { return static_cast<parPlayer&>(*world().all_frozen_or_not(parPlayer::info()).at(0)); }
  std::string room() { return std::string(world().room().name()); }

  // One frame with these verbs held; the enemies are left alive but cannot hurt him, so the walk tests the rooms.
  void frame(const std::string& verbs) {
    hero().i_frames = 2;
    driver_.run_line("hold " + verbs);
    driver_.step();
  }

  bool on_ground() {
    const parPlayer& him = hero();
    return world().wall_at(int(him.x - 4) / 16, int(him.y + 17) / 16) ||
           world().wall_at(int(him.x + 4) / 16, int(him.y + 17) / 16);
  }
  bool ground_ahead(int dir) {
    const parPlayer& him = hero();
    for (int below = 1; below <= 3; ++below) {
      if (world().wall_at(int(him.x + 10 * dir) / 16, int(him.y + 1) / 16 + below)) return true;
    }
    return false;
  }

  void jump(int dir, int frames = 24) {
    const std::string side = dir > 0 ? "right" : "left";
    frame(side);
    for (int held = 0; held < frames; ++held) frame(side + " jump");
  }

  // Walks the legs until the room changes or the last leg is reached; false when he got stuck.
  bool walk(const std::vector<Leg>& legs) {
    const std::string start = room();
    for (std::size_t leg = 0; leg < legs.size(); ++leg) {
      double last_x = hero().x;
      int stalled = 0;
      for (int frames = 0; std::fabs(hero().x - legs[leg].x) > 3; ++frames) {
        if (room() != start) return true;
        if (frames > 1200) return false;
        const int dir = legs[leg].x > hero().x ? 1 : -1;
        const std::string side = dir > 0 ? "right" : "left";
        stalled = std::fabs(hero().x - last_x) < 0.5 ? stalled + 1 : 0;
        last_x = hero().x;
        if (on_ground() && (stalled > 4 || (legs[leg].how != Leg::drop && !ground_ahead(dir)))) {
          jump(dir);
          stalled = 0;
          continue;
        }
        // The whip clears the candles and whatever stands in the way.
        frame(whip && frames % 16 == 0 ? side + " attack" : side);
      }
      if (legs[leg].how == Leg::hop && leg + 1 < legs.size()) jump(legs[leg + 1].x > hero().x ? 1 : -1, 30);
    }
    return true;
  }

  // Walks on through the exit ahead until the next room has started.
  bool leave(int dir) {
    const std::string start = room();
    for (int frames = 0; frames < 600 && room() == start; ++frames) frame(dir > 0 ? "right" : "left");
    for (int frames = 0; frames < 60; ++frames) frame("");
    return room() != start;
  }

  // Off in the save room: the whip on a save point opens the warp menu.
  bool whip = true;

 private:
  std::ostringstream out_;
  Driver driver_;
};

TEST(EntranceTest, TheWayThroughReachesTheSaveRoomAndTheDiningRoomsGates) {
  EntranceWalk play;
  play.driver().run_line("game normal");
  // A new game puts the hero at the front gate, where he stands at the start.
  play.driver().run_line("room entFrontGate " + std::to_string(global.save_x) + " " + std::to_string(global.save_y));
  ASSERT_EQ(play.room(), "entFrontGate");
  EXPECT_EQ(global.hp, 4);

  struct Stage {
    std::string room;
    std::vector<Leg> legs;
    int out;
  };
  const std::vector<Stage> way{
      {"entFrontGate", {{1100}}, 1},
      {"entFoyer", {{1150}}, 1},
      {"entFoyerAccess", {{360}}, 1},
      // Down from the west gallery, across the hall and up the climb by the east shaft to its landing.
      {"entEntranceCenter",
       {{150, Leg::drop}, {1030, Leg::hop}, {1046, Leg::hop}, {985}, {1000, Leg::hop}, {1060}, {1150}},
       1},
  };
  for (const Stage& stage : way) {
    SCOPED_TRACE(stage.room);
    ASSERT_EQ(play.room(), stage.room);
    ASSERT_TRUE(play.walk(stage.legs)) << "stuck at " << play.hero().x << ", " << play.hero().y;
    ASSERT_TRUE(play.leave(stage.out)) << "no way out from " << play.hero().x << ", " << play.hero().y;
  }
  ASSERT_EQ(play.room(), "entEntranceHallSave");

  // The save point takes the first touch: the place of return is this room, and his life is full again.
  global.hp = 2;
  play.whip = false;
  ASSERT_TRUE(play.walk({{200}})) << play.hero().x << ", " << play.hero().y;
  for (int frames = 0; frames < 10; ++frames) play.frame("");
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
  for (const int dir : {1, -1}) {
    for (int frames = 0; frames < 300; ++frames) {
      const std::string side = dir > 0 ? "right" : "left";
      play.frame(frames % 20 < 12 ? side + " jump" : side);
    }
    EXPECT_EQ(play.room(), "entDiningRoom");
  }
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
