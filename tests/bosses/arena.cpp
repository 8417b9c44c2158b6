/*
 * Plays the moves that the boss tests share: script lines set the hero's input, step() advances
 * the game, and the world is read afterwards. The boss can vanish during a step, so the loops hold
 * it by a Ref and test that before going on. The methods that pick the hero's move or measure the
 * arena leave the world as it is; the move they return still has to be run.
 */
#include "bosses/arena.h"

#include <algorithm>
#include <cmath>

#include "bosses/encounter.h"
#include "hero/whip.h"

void ArenaTest::walk_in(TypeRef spawner) {
  run("hold right");
  const bool woke = until(
      [&] {
        const auto* figure = static_cast<const GameObject*>(world().first(spawner));
        return figure && figure->image_alpha == 0;
      },
      300);
  // Let go before the assertion, which leaves only this method when it fails, so the hero stops
  // walking in either case.
  run("hold");
  ASSERT_TRUE(woke) << "the figure never woke";
}

// False means either that there was no boss or that it outlived 600 frames.
bool ArenaTest::whip_down(TypeRef boss, double life_left, bool held_in_middle) {
  Ref<parEnemy> target = static_cast<parEnemy*>(world().first(boss));
  if (!target) return false;
  target->hp = life_left;
  global.morningstar = global.ice_whip = true;
  global.current_whip = whip_frost;
  for (int swing = 0; swing < 600 && target; ++swing) {
    if (held_in_middle) {
      const double third = world().room_width() / 3.0;
      target->x = std::clamp(target->x, third, 2 * third);
      // Done before the lash, which places the hero by the boss's position. The room has to be at
      // least 144 high, or the bounds of the clamp would cross.
      target->y = std::clamp(target->y, 96.0, world().room_height() - 48.0);
    }
    lash_beside(*target, swing);
  }
  run("hold");
  return !target;
}

void ArenaTest::lash_beside(const GameObject& target, int frame) {
  constexpr double stand_off = 30;
  parPlayer& him = hero();
  him.x = target.x - stand_off;
  him.y = target.y;
  him.facing = 1;
  // Nothing of the fight reaches him meanwhile: his own count takes one off before anything touches him, and a hurt
  // caught here would last for good, since he is held off the floor and recovers only on landing.
  him.i_frames = 2;
  run(frame % 2 == 0 ? "hold attack" : "hold");
  step();
}

// A name that no type bears counts as absent, so a misspelt one reads as false.
bool ArenaTest::exists(const std::string& type) {
  const TypeInfo* found = types::find(type);
  return found && world().exists(*found);
}

ArenaTest::Lap ArenaTest::one_lap(const Ref<parEnemy>& boss, TypeRef made, int limit) {
  Lap lap;
  std::set<std::uint64_t> seen;
  for (const Instance* already : world().all(made)) seen.insert(already->serial());
  // The lap both starts and ends at step 0, so it is over only once the boss has left 0 and come
  // back.
  bool left_start = false;
  for (int frame = 0; frame < limit && boss && !(left_start && boss->ai_step == 0); ++frame) {
    // What appears is credited to the step the boss was in before the frame, even if it moves on
    // during it.
    const int before = boss->ai_step;
    step();
    global.hp = global.hp_max;
    if (!boss) break;
    left_start = left_start || boss->ai_step != 0;
    for (Instance* one : world().all(made)) {
      if (seen.insert(one->serial()).second) ++lap.made[before];
    }
    lap.states.insert(boss->AI);
  }
  EXPECT_TRUE(boss && left_start && boss->ai_step == 0) << "the lap never came round";
  return lap;
}

void ArenaTest::expect_won_for_good(TypeRef spawner, TypeRef boss, const std::string& room) {
  ASSERT_TRUE(until([&] { return !exists(spawner); }, 300));
  EXPECT_EQ(world().count(parGate::info()), 0);
  EXPECT_TRUE(exists(objBossOrbSpawnIn::info()));
  run("room " + room + " 24 176");
  step(300);
  EXPECT_FALSE(exists(spawner));
  EXPECT_FALSE(exists(boss));
  EXPECT_FALSE(global.boss_music);
}

namespace {
constexpr double gate_width = 16;
constexpr double half_hero = 6;
}  // namespace

double ArenaTest::arena_left() {
  double left = 0;
  for (const Instance* gate : world().all(parGate::info())) {
    // A gate at x 16 ends at 32, so the hero stands clear from 38 on; with no gate the room's edge
    // gives 6.
    if (gate->x < world().room_width() / 2.0) left = std::max(left, gate->x + gate_width);
  }
  return left + half_hero;
}

double ArenaTest::arena_right() {
  double right = world().room_width();
  for (const Instance* gate : world().all(parGate::info())) {
    if (gate->x > world().room_width() / 2.0) right = std::min(right, gate->x);
  }
  return right - half_hero;
}

const GameObject* ArenaTest::nearest(TypeRef type) {
  const GameObject* found = nullptr;
  double best = 0;
  for (const Instance* one : world().all(type)) {
    const double apart = std::hypot(one->x - hero().x, one->y - hero().y);
    if (!found || apart < best) {
      best = apart;
      found = static_cast<const GameObject*>(one);
    }
  }
  return found;
}

bool ArenaTest::within(TypeRef type, double distance) {
  const GameObject* one = nearest(type);
  return one && std::hypot(one->x - hero().x, one->y - hero().y) < distance;
}

std::string ArenaTest::lash_what_comes(const GameObject& from, TypeRef shots, double keep) {
  constexpr double reach = 80;
  constexpr double band = 24;
  constexpr double slack = 16;
  parPlayer& him = hero();
  const std::string toward = from.x < him.x ? "left" : "right";
  if (const GameObject* shot = nearest(shots)) {
    const double across = shot->x - him.x;
    const double above = him.y - shot->y;
    if (std::hypot(across, above) < reach && above > -band) {
      const std::string way = across < 0 ? "left" : "right";
      std::string aim = way;
      // A shot 30 ahead and 40 up is within reach and more than 24 above him, so the aim is up and
      // ahead; at 10 ahead it would be straight up.
      if (above > band) aim = std::fabs(across) < band ? "up" : "up " + way;
      if (him.facing != (across < 0 ? -1 : 1) && aim != "up") return way;
      if (him.attacking) return "";
      // Alternates from call to call, so that the button is let go between two presses.
      lash_pressed = !lash_pressed;
      return aim + (lash_pressed ? " attack" : "");
    }
  }
  lash_pressed = false;
  const double apart = std::fabs(from.x - him.x);
  if (apart > keep + slack) return toward;
  if (apart < keep - slack) {
    const bool backs_right = him.x > from.x;
    const bool room_behind = backs_right ? him.x < arena_right() - slack : him.x > arena_left() + slack;
    // With room behind him he backs away. Cornered, the comparison flips and he goes past the
    // shooter instead: backing right without room gives left.
    return backs_right == room_behind ? "right" : "left";
  }
  return him.facing == (from.x < him.x ? -1 : 1) ? "" : toward;
}
