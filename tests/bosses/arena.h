// A boss fight through the real game: a new game, an arena entered by its left tunnel, and the moves that the tests
// of the fights share: walking in, hitting the boss with the whip until it falls, and keeping the hero whole.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>

#include "core/globals.h"
#include "core/parents.h"
#include "dev/script.h"
#include "platform/runtime/world.h"

class ArenaTest : public ::testing::Test {
 protected:
  void SetUp() override { global = Globals{}; }

  void enter(const std::string& room) {
    run("game normal");
    run("room " + room + " 24 176");
    step(5);
  }
  void run(const std::string& line) { driver.run_line(line); }
  void step(int frames = 1) {
    for (int frame = 0; frame < frames; ++frame) driver.step();
  }
  World& world() { return driver.game().world(); }
  template <class Done>
  bool until(Done done, int limit) {
    return driver.run_until(done, limit);
  }
  parPlayer& hero() { return *world().first<parPlayer>(); }

  // Walks in from the tunnel until the spawner of that type wakes.
  void walk_in(TypeRef spawner);
  // The whip, from beside the boss, until it is gone; the hero takes no hit meanwhile. Held in the middle, the boss
  // is kept within the arena's middle third and low in it, clear of its walls and vault, whatever it is doing.
  bool whip_down(TypeRef boss, double life_left, bool held_in_middle = false);
  // One frame of lashing from just beside it, facing it and untouchable: the button pressed on every other frame.
  void lash_beside(const GameObject& target, int frame);
  bool exists(TypeRef type) { return world().exists(type); }
  // After the boss's death: the spawner goes, the arena opens for good and the orb comes; and the room entered again
  // holds no fight.
  void expect_won_for_good(TypeRef spawner, TypeRef boss, const std::string& room);
  // One lap of a boss's script from step 0, the hero kept alive: what it made at each step, and its states.
  struct Lap {
    std::map<int, int> made;
    std::set<int> states;
  };
  Lap one_lap(const Ref<parEnemy>& boss, TypeRef made, int limit = 12000);
  bool exists(const std::string& type);

  // The floor between the arena's closed gates: the first and last x at which the hero stands clear of them.
  double arena_left();
  double arena_right();
  // The nearest of those to the hero, or none; and whether one is within that distance of him.
  const GameObject* nearest(TypeRef type);
  bool within(TypeRef type, double distance);
  // What a hero who meets shots with his whip does: he keeps about `keep` from the one who shoots, facing it, and
  // lashes whatever of those shots comes within his reach, aiming with the Dynamic Strike: straight up at what drops
  // on him, up and ahead at what comes down at a slant, ahead at what comes level. The moves for one frame.
  std::string lash_what_comes(const GameObject& from, TypeRef shots, double keep);

  // One frame of play under the attack a test measures: exposed to it he plays fair; otherwise he is shielded for
  // `shield` frames. Two cover the frame, so that nothing reaches him; one is spent by his own countdown before
  // anything touches him, so that what is not measured may still knock him about (and his own untouchable time
  // after a hit is cut short). A hurt counts once, as its knock-back begins, and only while exposed; his life is
  // topped up after each frame so that he lives on to meet the rest of it.
  void play_exposed(bool exposed, const std::string& move, int shield = 2) {
    if (!exposed) hero().i_frames = shield;
    run("hold " + move);
    step();
    if (exposed && hero().hurting && !was_hurting) ++hurts;
    was_hurting = hero().hurting;
    global.hp = global.hp_max;
  }
  int hurts = 0;  // the hits counted by play_exposed

  bool lash_pressed = false;
  bool was_hurting = false;
  std::ostringstream out;
  Driver driver{{}, out};
};
