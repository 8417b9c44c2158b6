// The castle walked through its real doors by a hero who holds the verbs a player would: to a point, hopping what
// stops him, and on through an exit.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "assets/types.h"
#include "bosses/encounter.h"
#include "core/globals.h"
#include "core/parents.h"
#include "dev/script.h"
#include "world/trial_fight.h"
#include "world/trial_moves.h"

// A leg of the way: walk to x, then either jump toward the next leg or just go on. On the way he hops whatever
// stops him, and, unless he means to drop, the edge of a ledge.
struct Leg {
  double x;
  enum { walk, hop, drop } how = walk;
};

class CastleWalk {
 public:
  // A trial run of the walks sets his life in the environment, and then every walk is a hurtable one.
  CastleWalk() : driver_({}, out_) {
    if (const char* life = std::getenv("GRAVEMOOR_TRIAL_LIFE")) {
      hurtable = true;
      trial_life_ = std::atoi(life);
    }
  }
  ~CastleWalk() {
    if (hurtable && trial_life_ > 0 && life_at_start_ > 0) {
      std::cout << "trial " << life_at_start_ << " " << global.hp << " " << hits << " " << room() << std::endl;
    }
  }
  CastleWalk(const CastleWalk&) = delete;
  CastleWalk& operator=(const CastleWalk&) = delete;

  Driver& driver() { return driver_; }
  World& world() { return driver_.game().world(); }
  // Frozen or not: the blackout of each arrival freezes him with the rest of the world.
  parPlayer& hero() { return static_cast<parPlayer&>(*world().all_frozen_or_not(parPlayer::info()).at(0)); }
  std::string room() { return std::string(world().room().name()); }

  // One frame with these verbs held; the enemies are left alive but cannot hurt him, so the walk tests the rooms.
  // Hurtable, he is hit as a player would be, and each fall of his life counts as a hit.
  void frame(const std::string& verbs) {
    if (!hurtable) {
      hero().i_frames = 2;
    } else if (trial_life_ > 0 && life_at_start_ == 0) {
      global.hp = global.hp_max = trial_life_;
      life_at_start_ = trial_life_;
    }
    const int life = global.hp;
    driver_.run_line("hold " + verbs);
    driver_.step();
    if (global.hp < life) {
      ++hits;
      hit_by_hazard_ = hero().hazard_damage;
      trial::tell("hit in " + room() + " at " + std::to_string(int(hero().x)) + ", " + std::to_string(int(hero().y)) +
                  " by " + trial::what_hit(world(), hero()) + ", life " + std::to_string(global.hp));
    }
  }
  bool dead() { return global.hp <= 0 || hero().type().name == "objTovinDie"; }

  // What a new player does about what lies ahead: he whips a loose stone in front of him within reach, jumps a shot
  // coming low and ducks one coming high, and fights the enemies as the fight's policy says: a lash
  // timed to meet them, a duck, a wait for a charger or a step back from one dropping on him. "leap" asks for a
  // whole jump ahead; empty when nothing asks for an answer and he walks on.
  std::string answer(int dir) {
    parPlayer& him = hero();
    // After each lash at a stone he walks on a moment before the next; and one press a lash, the frame
    // after it he lets go of the button.
    constexpr int between_lashes = 10;
    rest_ = him.attacking ? between_lashes : std::max(0, rest_ - 1);
    const bool swing = whip && !him.attacking && !whipped_;
    whipped_ = false;
    const std::string side = dir > 0 ? "right" : "left";
    if (him.hurting) return "";
    // Mid-swing he stands and lets it run out: a jump pressed now would come to nothing.
    if (him.attacking) return on_ground() ? "aimlock" : "";
    constexpr int reach = 32;  // the leather whip, from his front
    constexpr int shot_warning = 40;
    const Box me = him.bounds();
    const int middle = (me.top + me.bottom) / 2;
    for (Instance* it : world().all(parEnemy::info())) {
      if (!it->visible || !dynamic_cast<EnemyProjectile*>(it)) continue;
      const Box box = it->bounds();
      const int ahead = dir > 0 ? box.left - me.right : me.left - box.right;
      const bool level = box.bottom >= me.top && box.top <= me.bottom;
      const bool coming = (it->x - him.x) * dir > 0 && ahead < shot_warning;
      if (!coming || !level) continue;
      if (box.top > middle && on_ground()) return "leap";
      if (box.bottom < middle + 4) return "down";
    }
    const trial_fight::Fight fight =
        trial_fight::answer_foes(world(), him, dir, on_ground(), ground_ahead(-dir), swing);
    if (fight.lash) whipped_ = true;
    if (!fight.verbs.empty()) return fight.verbs;
    // A loose stone in the way he lashes from the ground, where a swing costs him no steering; the candles he leaves
    // be, so that the way is walked as it is without a fight.
    if (!swing || rest_ > 0 || !on_ground()) return "";
    const TypeRef struck[] = {types::objBlockNormal, types::objOneWay};
    for (const TypeRef type : struck) {
      for (Instance* it : world().all(type)) {
        if (!it->visible && !it->type().is(parSolid::info())) continue;
        const Box box = it->bounds();
        if (box.right < box.left) continue;
        const int ahead = dir > 0 ? box.left - me.right : me.left - box.right;
        if (ahead < -8 || ahead > reach) continue;
        // The standing lash runs level with his head, the ducked one lower.
        if (box.bottom >= me.top - 6 && box.top <= me.top + 9) {
          whipped_ = true;
          return side + " attack";
        }
        if (on_ground() && trial_fight::breaks(*it) &&
            trial_fight::overlap(box, trial_fight::lash_in(trial_fight::lash_unrolled, him.x, him.y, dir, true))) {
          whipped_ = true;
          return side + " down attack";
        }
        if (global.whip_aim && box.bottom < me.top && box.bottom > me.top - reach) {
          whipped_ = true;
          return side + " up attack";
        }
      }
    }
    return "";
  }

  // Whether he keeps his lash rather than swinging it at random as he walks: once he can be hurt he swings only at
  // what he sees within reach (`answer`), so that a swing never spends a jump or his steering.
  bool foe_near() { return hurtable; }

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
    // Hurtable, under a hazard hanging within a jump's height he keeps his feet and walks on.
    if (hurtable && trial::hazard_overhead(world(), hero(), dir)) {
      frame(side);
      return;
    }
    frame(side);
    for (int held = 0; held < frames; ++held) {
      // Hurtable, he lashes in the air at what comes at him.
      const bool lash = hurtable && answer(dir).find("attack") != std::string::npos;
      frame(side + " jump" + (lash ? " attack" : ""));
    }
  }

  // Walks the legs until the room changes or the last leg is reached; false when he got stuck. Hurtable, a hit that
  // throws him off his floor sends him back by the search's way to where he last stood, and one from a hazard, or a
  // leg he cannot finish, on by it to the door a stage is bound for.
  bool walk(const std::vector<Leg>& legs) {
    const std::string start = room();
    // A walk that is no stage of the way but ends at the room's edge is bound for the door there.
    constexpr double at_the_edge = 48;
    const double last_x = legs.empty() ? hero().x : legs.back().x;
    const int side = bound_side_ != 0                              ? bound_side_
                     : last_x < at_the_edge                        ? -1
                     : last_x > world().room_width() - at_the_edge ? 1
                                                                   : 0;
    const std::optional<RouteGoal> door =
        hurtable && side != 0 ? trial::door_on(world(), side, bound_to_, hero().y) : std::nullopt;
    int hits_seen = hits;
    Place stood{int(hero().x), int(hero().y)};
    const auto on_by_the_door = [&] { return through_door(*door, side); };
    for (std::size_t leg = 0; leg < legs.size(); ++leg) {
      double last_x = hero().x;
      int stalled = 0;
      for (int frames = 0; std::fabs(hero().x - legs[leg].x) > 3; ++frames) {
        if (room() != start) return true;
        if (hurtable && dead()) return false;
        if (hurtable && hits != hits_seen) {
          hits_seen = hits;
          const int dir = legs[leg].x > hero().x ? 1 : -1;
          trial::wait_to_recover(*this, dir);
          if (room() != start) return true;
          if (door && hit_by_hazard_) return on_by_the_door();
          // Thrown down on a leg that drops anyway, he goes on from there.
          const bool lower = hero().y > stood.y + 8;
          if ((lower && legs[leg].how != Leg::drop) || hero().y < stood.y - 8) {
            RouteGoal back;
            back.stand = stood;
            if (!trial::find_way_again(*this, back, dir) && door) return on_by_the_door();
            if (room() != start) return true;
          }
          last_x = hero().x;
          stalled = 0;
          continue;
        }
        if (hurtable && on_ground() && !hero().hurting) stood = {int(hero().x), int(hero().y)};
        if (door && frames > 1800) return on_by_the_door();
        // Fights take their time.
        if (frames > (hurtable ? 3600 : 1200)) return false;
        const int dir = legs[leg].x > hero().x ? 1 : -1;
        const std::string side = dir > 0 ? "right" : "left";
        if (hurtable) {
          // While he blinks after a hit he presses on under what would hurt him rather than duck and wait.
          const bool blinking = hero().i_frames > 8;
          if (const std::string answered = answer(dir); blinking && answered == "down") {
          } else if (answered == "leap") {
            jump(dir);
            continue;
          } else if (!answered.empty()) {
            frame(answered);
            continue;
          }
        }
        // Hurtable, he waits before a press that would strike him until it has just lifted.
        if (hurtable && trial::press_to_wait_for(world(), hero(), dir)) {
          frame("");
          continue;
        }
        stalled = std::fabs(hero().x - last_x) < 0.5 ? stalled + 1 : 0;
        last_x = hero().x;
        if (on_ground() && (stalled > 4 || (legs[leg].how != Leg::drop && !ground_ahead(dir)))) {
          jump(dir);
          stalled = 0;
          continue;
        }
        // The whip clears the candles and whatever stands in the way.
        // Hurtable, he keeps his lash for an enemy coming near.
        frame(whip && frames % 16 == 0 && !(hurtable && foe_near()) ? side + " attack" : side);
      }
      if (legs[leg].how == Leg::hop && leg + 1 < legs.size()) jump(legs[leg + 1].x > hero().x ? 1 : -1, 30);
    }
    return true;
  }

  // A leap across a well: a jump and, at its height, the Leap Stone's second, then on until he stands. Hurtable, he
  // waits for a safe moment to take off, and a leap broken by a hit he takes again from where it began.
  void leap(int dir) {
    const std::string side = dir > 0 ? "right" : "left";
    const Place from{int(hero().x), int(hero().y)};
    constexpr int tries = 4;
    for (int attempt = 0; attempt < tries; ++attempt) {
      if (hurtable) trial::wait_for_safe(*this, dir);
      const int hits_before = hits;
      for (int held = 0; held < 14; ++held) frame(side + " jump");
      frame(side);
      for (int held = 0; held < 30; ++held) frame(side + " jump");
      for (int held = 0; held < 60 && !on_ground(); ++held) frame(side);
      if (!hurtable || hits == hits_before || dead()) return;
      trial::tell("the leap was broken at " + std::to_string(int(hero().x)) + ", " + std::to_string(int(hero().y)));
      RouteGoal back;
      back.stand = from;
      if (!trial::find_way_again(*this, back, -dir)) return;
    }
  }

  // Ducks and slides toward the side, and keeps low until the slide has run out. Hurtable, he waits for a safe
  // moment to set off, and a slide cut short by a hit he takes again from where it began.
  void slide(int dir) {
    const std::string side = dir > 0 ? "right" : "left";
    const double from = hero().x;
    constexpr int tries = 6;
    for (int attempt = 0; attempt < tries; ++attempt) {
      if (hurtable) trial::wait_for_safe(*this, dir);
      const int hits_before = hits;
      frame(side);
      for (int frames = 0; frames < 4; ++frames) frame("down");
      frame("down jump");
      for (int frames = 0; frames < 60; ++frames) frame("down");
      if (!hurtable || hits == hits_before || dead()) return;
      trial::tell("the slide was cut short at " + std::to_string(int(hero().x)) + ": again from " +
                  std::to_string(int(from)));
      walk({{from}});
    }
  }

  // Through a door by the search's way from where he stands; the next room's blackout is let pass, as after leaving.
  bool through_door(const RouteGoal& door, int side) {
    const std::string start = room();
    trial::find_way_again(*this, door, side);
    for (int still = 0; still < 60 && room() != start; ++still) frame("");
    return room() != start;
  }
  // Through the door on that side, into the room named ("" for the one nearest his height).
  bool through_door(int side, const std::string& to) {
    const std::optional<RouteGoal> door = trial::door_on(world(), side, to, hero().y);
    return door && through_door(*door, side);
  }

  // Walks on through the exit ahead until the next room has started.
  bool leave(int dir) {
    const std::string start = room();
    for (int frames = 0; frames < 600 && room() == start; ++frames) frame(dir > 0 ? "right" : "left");
    for (int frames = 0; frames < 60; ++frames) frame("");
    return room() != start;
  }

  // Walks onto the save point at x with his life run low (a hurtable walker comes with what he has left), the whip
  // put away so that it opens no warp menu, and lets it take the touch.
  bool rest_at(double x) {
    if (!hurtable) global.hp = 2;
    whip = false;
    if (!walk({{x}})) return false;
    for (int frames = 0; frames < 10; ++frames) frame("");
    return true;
  }

  // Shut in an arena: pressing on toward each side, jumping at every height, he stays in the room.
  bool shut_in() {
    const std::string start = room();
    // The boss is awake: what it does to him here is for its own fight, so a hurtable walker comes out as he went in.
    const int life = global.hp;
    const int hits_before = hits;
    const bool was_hurtable = hurtable;
    hurtable = false;
    for (const int dir : {1, -1}) {
      const std::string side = dir > 0 ? "right" : "left";
      for (int frames = 0; frames < 300; ++frames) frame(frames % 20 < 12 ? side + " jump" : side);
    }
    hurtable = was_hurtable;
    if (hurtable) {
      global.hp = life;
      hits = hits_before;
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
    // The fight is the boss's own test: a hurtable walker comes out of it with the life he took into it.
    const int life = global.hp;
    const int hits_before = hits;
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
    if (hurtable) {
      global.hp = std::min(life, global.hp_max);
      hits = hits_before;
    }
    return !world().exists(spawner) && !world().exists(boss);
  }

  // The door the walks to come are bound for, by its side and the room beyond it ("" for the one nearest his height);
  // side 0 for none.
  void bound_for(int side, const std::string& to = "") {
    bound_side_ = side;
    bound_to_ = to;
  }

  // Off in the save room: the whip on a save point opens the warp menu.
  bool whip = true;
  // Hit as a player is, rather than kept unhurtable; and the hits he has taken so far.
  bool hurtable = false;
  int hits = 0;

 private:
  int bound_side_ = 0;
  bool hit_by_hazard_ = false;
  std::string bound_to_;
  int trial_life_ = 0;
  int life_at_start_ = 0;
  bool whipped_ = false;
  int rest_ = 0;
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
  for (std::size_t at = 0; at < stages.size(); ++at) {
    const Stage& stage = stages[at];
    SCOPED_TRACE(stage.room);
    ASSERT_EQ(play.room(), stage.room);
    const std::string next = at + 1 < stages.size() ? stages[at + 1].room : "";
    play.bound_for(stage.out, next);
    const bool walked = play.walk(stage.legs);
    play.bound_for(0);
    ASSERT_TRUE(walked) << "stuck at " << play.hero().x << ", " << play.hero().y;
    // Knocked about, his last steps may already have carried him through the door.
    if (play.hurtable && play.room() != stage.room) continue;
    // Hurtable, a walk that has ended away from the way out, thrown down below it, finds the door by the search.
    const bool left = play.leave(stage.out) || (play.hurtable && play.through_door(stage.out, next));
    ASSERT_TRUE(left) << "no way out from " << play.hero().x << ", " << play.hero().y;
  }
}
