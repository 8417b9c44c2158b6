// How a hurtable walker gets back on his way: what hit him, whether a leap is safe to take now, and the way found
// again from where a knock-back, a fall or a broken slide has left him.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/sprites/castle/castle.h"
#include "assets/types.h"
#include "core/parents.h"
#include "dev/prove_search.h"
#include "enemies/knights.h"
#include "hero/tovin.h"
#include "platform/runtime/world.h"
#include "world/castle.h"
#include "world/terrain.h"

namespace trial {

// With GRAVEMOOR_TRIAL_LOG set, the walker tells each hit, fall and new try as it comes.
inline bool telling() {
  static const bool on = std::getenv("GRAVEMOOR_TRIAL_LOG") != nullptr;
  return on;
}
inline void tell(const std::string& line) {
  if (telling()) std::fprintf(stderr, "trial: %s\n", line.c_str());
}

// What touches him: the nearest enemy or hazard to his box, by its type.
inline std::string what_hit(World& world, const parPlayer& him) {
  const Box me = him.bounds();
  std::string nearest = "nothing";
  double best = 1e9;
  for (const TypeRef kind : {parEnemy::info(), parHazard::info()}) {
    for (const Instance* it : world.all(kind)) {
      const Box box = it->bounds();
      const double away = std::max({0, box.left - me.right, me.left - box.right}) +
                          std::max({0, box.top - me.bottom, me.top - box.bottom});
      if (away < best) {
        best = away;
        nearest = std::string(it->type().name);
      }
    }
  }
  return nearest;
}

// A door of the room he stands in, on the side given: the one into `to` when that is named, else the one nearest his
// height. Empty when the side has none.
inline std::optional<RouteGoal> door_on(World& world, int side, const std::string& to, double y) {
  std::optional<RouteGoal> found;
  double nearest = 1e9;
  for (const Instance* it : world.all(objDoor::info())) {
    const auto& door = static_cast<const objDoor&>(*it);
    if ((door.x < world.room_width() / 2.0) != (side < 0)) continue;
    const std::string beyond(door.troom.name());
    const double away = to.empty() ? std::fabs(door.y - y) : beyond == to ? 0 : 1e6;
    if (away >= nearest) continue;
    nearest = away;
    found = RouteGoal{beyond, {int(door.tx), int(door.ty)}, "", {}, {}};
  }
  return found;
}

// Whether it is a moment to set off on a leap or a run: no shot in flight coming at him, and nothing of an enemy's
// close enough to touch him on the way.
inline bool safe_to_go(World& world, const parPlayer& him) {
  constexpr double shot_watch = 112;
  constexpr double body_watch = 40;
  for (const Instance* it : world.all(parEnemy::info())) {
    if (!it->visible) continue;
    const double dx = it->x - him.x;
    const double dy = it->y - him.y;
    if (dynamic_cast<const EnemyProjectile*>(it)) {
      const double vx = it->x - it->xprevious;
      const double vy = it->y - it->yprevious;
      const bool moving = std::fabs(vx) + std::fabs(vy) > 0.05;
      const bool closing = dx * vx + dy * vy < 0;
      if (moving && closing && std::hypot(dx, dy) < shot_watch) return false;
      // One in flight close by may yet turn on him.
      if (moving ? std::hypot(dx, dy) < shot_watch / 2 : std::hypot(dx, dy) < body_watch / 2) return false;
      continue;
    }
    if (std::fabs(dx) < body_watch && std::fabs(dy) < body_watch) return false;
    // A thrower winding up near enough to reach him.
    constexpr double throw_watch = 200;
    const auto* thrower = dynamic_cast<const Thrower*>(it);
    if (thrower && thrower->AI == Thrower::THROW && std::fabs(dx) < throw_watch) return false;
  }
  return true;
}

// Whether something that hurts hangs over the way ahead within a jump's height, such as a ceiling of spikes, or a press
// lies anywhere within a jump's reach, even lifted.
inline bool hazard_overhead(World& world, const parPlayer& him, int dir) {
  constexpr int jump_length = 56;
  constexpr int jump_height = 56;
  const Box me = him.bounds();
  const int left = dir > 0 ? me.left : me.left - jump_length;
  const int right = dir > 0 ? me.right + jump_length : me.right;
  for (const Instance* it : world.all(parHazard::info())) {
    const Box box = it->bounds();
    if (box.right < left || box.left > right) continue;
    if (box.bottom < me.top + 4 && box.bottom > me.top - jump_height) return true;
    // A press is kept clear of on the way down as well.
    if (it->type().is(objSpikeTrap::info()) && box.bottom > me.top - jump_height && box.top < me.bottom + jump_height) {
      return true;
    }
  }
  return false;
}

// Whether every press over the way ahead has just lifted, so that a jump under it is over before it comes down.
inline bool presses_lifted(World& world, const parPlayer& him, int dir) {
  constexpr int jump_length = 64;
  const Box me = him.bounds();
  const int left = dir > 0 ? me.left - 8 : me.left - jump_length;
  const int right = dir > 0 ? me.right + jump_length : me.right + 8;
  for (const Instance* it : world.all(types::objSpikeTrap)) {
    const Box box = it->bounds();
    if (box.right < left || box.left > right || box.top > me.bottom) continue;
    if (it->sprite_index != sprSpikeTrap || it->image_index > it->last_frame() / 3.0) return false;
  }
  return true;
}

// Whether a press he is about to walk under comes down low enough to strike him, and has not just lifted.
inline bool press_to_wait_for(World& world, const parPlayer& him, int dir) {
  constexpr int look_ahead = 20;
  const Box me = him.bounds();
  const Sprite down = sprSpikeTrapDown;
  const int reach = down->masks.empty() ? 0 : down->masks.back().box.bottom;
  for (const Instance* it : world.all(types::objSpikeTrap)) {
    const Box box = it->bounds();
    const bool under = box.right >= me.left && box.left <= me.right;
    const bool ahead = dir > 0 ? box.left > me.right && box.left <= me.right + look_ahead
                               : box.right < me.left && box.right >= me.left - look_ahead;
    if (under || !ahead || it->y + reach < me.top || box.top > me.bottom) continue;
    if (it->sprite_index != sprSpikeTrap || it->image_index > it->last_frame() / 3.0) return true;
  }
  return false;
}

// The blocks standing in the room, by where they stand, for the search.
inline std::vector<Place> blocks_standing(World& world) {
  std::vector<Place> standing;
  for (const TypeRef kind : {TypeRef(types::objBlockNormal), TypeRef(types::objOneWay)}) {
    for (const Instance* it : world.all(kind)) standing.push_back({int(std::lround(it->x)), int(std::lround(it->y))});
  }
  return standing;
}

inline std::string joined(const std::vector<std::string>& verbs) {
  std::string line;
  for (const std::string& verb : verbs) line += (line.empty() ? "" : " ") + verb;
  return line;
}

// Stands, lashing at what comes at him, until it is safe to set off toward the side, or long enough.
template <class Walk>
void wait_for_safe(Walk& play, int dir) {
  constexpr int longest = 240;
  for (int frames = 0; frames < longest && (play.hero().hurting || !safe_to_go(play.world(), play.hero())); ++frames) {
    const std::string answered = play.answer(dir);
    play.frame(answered.find("attack") != std::string::npos ? answered : "");
  }
  // A swing of his own he lets finish first, or it eats the buttons that set him off.
  for (int frames = 0; frames < longest && (play.hero().attacking || !play.on_ground()); ++frames) play.frame("");
}

// Lashing at what comes at him, until a hit's throw is over and he stands with control again.
template <class Walk>
void wait_to_recover(Walk& play, int dir) {
  constexpr int longest = 300;
  for (int frames = 0; frames < longest && (play.hero().hurting || !play.on_ground()); ++frames) {
    const std::string answered = play.answer(dir);
    play.frame(answered.find("attack") != std::string::npos ? answered : "");
  }
}

// Picks up again after he has been thrown off his way: once he stands, the way to the goal (a door, or the place he
// was thrown from) is found from where he is and played a step at a time, each begun at a safe moment; hit, or come
// to rest elsewhere than the way said, he finds it again from there. True once he is there, or a door has taken him.
template <class Walk>
bool find_way_again(Walk& play, const RouteGoal& goal, int dir) {
  const std::string from = play.room();
  const auto here = [&] { return std::to_string(int(play.hero().x)) + ", " + std::to_string(int(play.hero().y)); };
  const std::string bound = goal.stand
                                ? "back to " + std::to_string(goal.stand->x) + ", " + std::to_string(goal.stand->y)
                                : "on to " + goal.door_to;
  // Standing, he still lashes at what comes at him, and reads and puts away a message that has opened.
  int reading = 0;
  const auto stand = [&] {
    if (play.world().exists(types::objMessageBox)) {
      play.frame(++reading % 20 < 2 ? "accept" : "");
      return;
    }
    const std::string answered = play.answer(dir);
    play.frame(answered.find("attack") != std::string::npos ? answered : "");
  };
  // Frozen or not: a hazard's shutter freezes him with the rest.
  const auto tovin = [&] { return dynamic_cast<const objTovin*>(&play.hero()); };
  // At rest with control, and not frozen, where a step may begin.
  const auto ready = [&] {
    return play.world().template first<objTovin>() && settled(*tovin()) && !play.hero().hurting;
  };
  const auto there = [&] {
    return goal.stand && std::fabs(play.hero().x - goal.stand->x) <= 16 &&
           std::fabs(play.hero().y - goal.stand->y) <= 8;
  };
  constexpr int tries = 6;
  for (int attempt = 0; attempt < tries; ++attempt) {
    for (int frames = 0; frames < 300 && tovin() && !ready() && play.room() == from; ++frames) stand();
    if (play.room() != from) return true;
    if (play.dead() || !tovin()) return false;
    if (there()) return true;
    // The way is sought as if he no longer blinked, so that it keeps clear of what hurts.
    auto as_he_is = std::make_unique<parPlayer>();
    *as_he_is = play.hero();
    as_he_is->i_frames = 0;
    const RoomRoute route = find_route(play.world().room(), *as_he_is, goal, blocks_standing(play.world()));
    tell("in " + from + " from " + here() + " the way " + bound + ": " +
         (route.found ? std::to_string(route.steps.size()) + " steps" : "none"));
    if (!route.found) return false;
    bool off = false;
    for (std::size_t step = 0; step < route.steps.size() && !off; ++step) {
      for (int frames = 0; frames < 240 && (!ready() || !safe_to_go(play.world(), play.hero())); ++frames) stand();
      const Programme& programme = route.steps[step];
      // A jump under a press waits for it to lift.
      const bool jumps = std::ranges::any_of(programme, [](const Phase& phase) { return phase.held.jump; });
      const int toward = programme.front().held.left ? -1 : programme.front().held.right ? 1 : dir;
      constexpr int press_cycle = 120;
      for (int frames = 0; jumps && frames < press_cycle && !presses_lifted(play.world(), play.hero(), toward);
           ++frames) {
        stand();
      }
      const int hits = play.hits;
      play.frame("");
      for (const Phase& phase : programme) {
        for (int frame = 0; frame < phase.frames && !off; ++frame) {
          play.frame(joined(verbs_of(phase.held)));
          if (play.room() != from) return true;
          off = play.hits != hits;
        }
      }
      const std::string steer = joined(verbs_of(steer_after(programme)));
      for (int frame = 0; frame < settle_frames && !off; ++frame) {
        play.frame(play.on_ground() ? "" : steer);
        if (play.room() != from) return true;
        if (frame > 0 && tovin() && settled(*tovin())) break;
      }
      off = off || play.hits != hits;
      if (step < route.settles.size()) {
        const Place should = route.settles[step];
        off = off || std::fabs(play.hero().x - should.x) > 6 || std::fabs(play.hero().y - should.y) > 6;
      }
      if (off) tell("  thrown off the way at " + here());
    }
    if (!off && there()) return true;
  }
  return play.room() != from || there();
}

}  // namespace trial
