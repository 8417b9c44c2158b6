// The castle walked through its real doors by a hero who holds the verbs a player would: to a point, hopping what
// stops him, and on through an exit.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "bosses/encounter.h"
#include "core/globals.h"
#include "core/parents.h"
#include "dev/script.h"

// A leg of the way: walk to x, then either jump toward the next leg or just go on. On the way he hops whatever
// stops him, and, unless he means to drop, the edge of a ledge.
struct Leg {
  double x;
  enum { walk, hop, drop } how = walk;
};

class CastleWalk {
 public:
  CastleWalk() : driver_({}, out_) {}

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

  // Walks onto the save point at x with his life run low, the whip put away so that it opens no warp menu, and
  // lets it take the touch.
  bool rest_at(double x) {
    global.hp = 2;
    whip = false;
    if (!walk({{x}})) return false;
    for (int frames = 0; frames < 10; ++frames) frame("");
    return true;
  }

  // Shut in an arena: pressing on toward each side, jumping at every height, he stays in the room.
  bool shut_in() {
    const std::string start = room();
    for (const int dir : {1, -1}) {
      const std::string side = dir > 0 ? "right" : "left";
      for (int frames = 0; frames < 300; ++frames) frame(frames % 20 < 12 ? side + " jump" : side);
    }
    return room() == start;
  }

  // The arena's sleeper wakes as he walks in toward x, and shuts its gates.
  bool wake(TypeRef spawner, double x) {
    for (int frames = 0; frames < 600; ++frames) {
      const Instance* sleeper = world().first(spawner);
      if (!sleeper) return false;
      if (static_cast<const BossSpawner&>(*sleeper).active) return true;
      frame(x < hero().x ? "left" : "right");
    }
    return false;
  }
  // The boss, once out, whipped from beside it with the best whip he owns until its death sequence has opened the
  // arena; false if it outlasts the swings. He keeps to the side away from the nearer wall, clear of the doors.
  bool beat(TypeRef boss, TypeRef spawner) {
    constexpr double stand_off = 30;
    for (int frames = 0; frames < 300 && !world().exists(boss); ++frames) frame("");
    for (int swing = 0; swing < 6000 && world().exists(spawner); ++swing) {
      global.hp = global.hp_max;
      if (const Instance* it = world().first(boss)) {
        parPlayer& him = hero();
        him.facing = it->x < world().room_width() / 2 ? -1 : 1;
        him.x = it->x - him.facing * stand_off;
        him.y = it->y;
      }
      frame(swing % 2 == 0 ? "attack" : "");
    }
    frame("");
    return !world().exists(spawner) && !world().exists(boss);
  }

  // Off in the save room: the whip on a save point opens the warp menu.
  bool whip = true;

 private:
  std::ostringstream out_;
  Driver driver_;
};

// A room of the way through: the legs walked in it and the side he leaves it by.
struct Stage {
  std::string room;
  std::vector<Leg> legs;
  int out;
};

// Plays the stages in turn; each must begin in its room.
inline void play_stages(CastleWalk& play, const std::vector<Stage>& stages) {
  for (const Stage& stage : stages) {
    SCOPED_TRACE(stage.room);
    ASSERT_EQ(play.room(), stage.room);
    ASSERT_TRUE(play.walk(stage.legs)) << "stuck at " << play.hero().x << ", " << play.hero().y;
    ASSERT_TRUE(play.leave(stage.out)) << "no way out from " << play.hero().x << ", " << play.hero().y;
  }
}
