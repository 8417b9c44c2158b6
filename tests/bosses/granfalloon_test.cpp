// Granfalloon: the heap that knots itself into the mass and rises, its script in both phases with the bodies it
// spits and the cap of thirty-two, the stalk that counts only over the hero and the drop that lies on the floor
// before it rises, the roll that bounces off floor and walls, the body shed as a blow's hurt runs out, the bodies'
// landing and wandering; then the fight won through the real whip, and a hero of that point of the castle who lives
// through the drop and the roll.
#include <algorithm>
#include <cmath>
#include <set>

#include "bosses/arena.h"
#include "bosses/granfalloon.h"
#include "hero/pickups.h"
#include "world/effects.h"

namespace {

using Mass = objBossGranfalloon;
using Body = objBossGranfalloonBody;

class GranfalloonTest : public ArenaTest {
 protected:
  Ref<Mass> released() {
    enter("tstArenaGranfalloon");
    walk_in(objSpawnerGranfalloon::info());
    until([&] { return exists(Mass::info()); }, 200);
    return world().first<Mass>();
  }
  bool until_state(const Ref<Mass>& mass, int state, int limit = 4000) {
    return until(
        [&] {
          global.hp = global.hp_max;
          hero().i_frames = 2;
          return mass && mass->AI == state;
        },
        limit);
  }
  void clear_bodies() {
    for (Instance* body : world().all(Body::info())) world().remove(*body);
  }
};

TEST_F(GranfalloonTest, TheHeapKnotsItselfTogetherAndTheMassRisesAsItsAnimationEnds) {
  enter("tstArenaGranfalloon");
  auto* figure = world().first<objSpawnerGranfalloon>();
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(figure->image_speed, 0);
  walk_in(objSpawnerGranfalloon::info());
  EXPECT_TRUE(exists(objEarthquake::info()));
  int frames = 0;
  ASSERT_TRUE(until([&] { return ++frames, exists(Mass::info()); }, 200));
  EXPECT_NEAR(frames, 60, 2) << "six pictures at a tenth of a picture a frame";
  figure = world().first<objSpawnerGranfalloon>();
  EXPECT_FALSE(figure->visible);
  EXPECT_EQ(figure->image_speed, 0) << "the animation stops";
  const auto* mass = world().first<Mass>();
  EXPECT_EQ(mass->x, figure->x);
  EXPECT_EQ(mass->hp, 500);
  EXPECT_TRUE(exists(objBossBar::info()));
  step(200);
  EXPECT_EQ(world().count(Mass::info()), 1) << "let out once";
}

// A lap of twelve steps: rests, two pounds, a roll and three spits of eight bodies each; at half its life the spits
// are sixteen and stop at thirty-two bodies on the floor.
TEST_F(GranfalloonTest, ItsSpitsGiveEightBodiesAndSixteenInTheSecondPhaseUpToThirtyTwo) {
  Ref<Mass> its = released();
  ASSERT_TRUE(its);
  Ref<parEnemy> mass = static_cast<parEnemy*>(&*its);
  mass->hp = 251;
  const Lap first = one_lap(mass, Body::info());
  EXPECT_EQ(first.made, (std::map<int, int>{{3, 8}, {7, 8}, {11, 8}}));
  EXPECT_EQ(first.states, (std::set<int>{Mass::CHILL, Mass::SPIT, Mass::POUND, Mass::BOUNCE}));
  clear_bodies();
  mass->hp = 250;
  EXPECT_EQ(one_lap(mass, Body::info()).made, (std::map<int, int>{{3, 16}, {7, 16}}));
  EXPECT_EQ(world().count(Body::info()), Mass::most_bodies);
}

TEST_F(GranfalloonTest, TheStalkCountsOnlyOverTheHeroThenItDropsLiesOnTheFloorAndRises) {
  Ref<Mass> mass = released();
  ASSERT_TRUE(until_state(mass, Mass::POUND));
  // Far from him the count stands still.
  for (int frame = 0; frame < 120; ++frame) {
    hero().x = mass->x < 200 ? mass->x + 100 : mass->x - 100;
    hero().i_frames = 2;
    step();
  }
  EXPECT_EQ(mass->in_sight, 0);
  EXPECT_EQ(mass->counter, Mass::STALK);
  double highest = mass->y;
  int stalk = 0;
  ASSERT_TRUE(until(
      [&] {
        hero().i_frames = 2;
        global.hp = global.hp_max;
        highest = std::min(highest, mass->y);
        return ++stalk, mass->counter != Mass::STALK;
      },
      2000));
  EXPECT_GE(stalk, 60);
  EXPECT_GE(highest, 8) << "never higher than 8 below the view's top";
  int quakes = 0;
  int on_floor = 0;
  double landed_y = 0;
  while (mass && mass->AI == Mass::POUND) {
    const bool quaking = exists(objEarthquake::info());
    hero().i_frames = 2;
    global.hp = global.hp_max;
    step();
    if (!quaking && exists(objEarthquake::info())) ++quakes;
    if (mass->counter == Mass::RISE && mass->on_ground()) {
      ++on_floor;
      landed_y = mass->y;
    }
  }
  ASSERT_TRUE(mass);
  EXPECT_EQ(quakes, 1);
  EXPECT_NEAR(landed_y + 66, 207, 1) << "its underside on the floor";
  EXPECT_GE(on_floor, 70) << "it presses on the floor while its weight turns";
  EXPECT_LT(mass->y, 48 + 1) << "risen back near the vault";
}

TEST_F(GranfalloonTest, RollingItBouncesOffTheFloorAndTurnsAtTheWalls) {
  Ref<Mass> mass = released();
  ASSERT_TRUE(until_state(mass, Mass::BOUNCE, 6000));
  int floor_bounces = 0;
  int turns = 0;
  double fastest_up = 0;
  while (mass && mass->AI == Mass::BOUNCE) {
    const double before = mass->xspeed;
    hero().i_frames = 2;
    global.hp = global.hp_max;
    step();
    if (mass->yspeed == -6) ++floor_bounces;
    if (before != 0 && std::fabs(mass->xspeed) == 4 && sign(mass->xspeed) != sign(before)) ++turns;
    fastest_up = std::min(fastest_up, mass->yspeed);
  }
  EXPECT_GE(floor_bounces, 3);
  EXPECT_GE(turns, 1);
  EXPECT_EQ(fastest_up, -6);
}

TEST_F(GranfalloonTest, ABlowShedsABodyAsItsHurtRunsOutAndTheBodyWandersTheFloorFromTheLeft) {
  Ref<Mass> mass = released();
  ASSERT_TRUE(mass);
  mass->i_frames = 6;
  int frames = 0;
  ASSERT_TRUE(until(
      [&] {
        hero().i_frames = 2;
        return ++frames, exists(Body::info());
      },
      20));
  EXPECT_EQ(mass->i_frames, 1);
  EXPECT_EQ(world().count(Body::info()), 1);
  Ref<Body> body = world().first<Body>();
  EXPECT_LT(std::fabs(body->x - mass->x), 8) << "shed where the mass is";
  // One thrown out in the middle lands, splits open and walks off toward the room's left edge first.
  clear_bodies();
  body = world().create<Body>(200, 120);
  body->xspeed = 0;
  ASSERT_TRUE(until(
      [&] {
        hero().i_frames = 2;
        global.hp = global.hp_max;
        return body && body->AI == Body::WANDER;
      },
      400));
  const double start_x = body->x;
  step(30);
  ASSERT_TRUE(body);
  EXPECT_LT(body->x, start_x);
  EXPECT_TRUE(body->on_ground());
  // Fallen out of the bottom of the room, it is gone.
  Ref<Body> lost = world().create<Body>(200, 230);
  step(2);
  EXPECT_FALSE(lost);
}

TEST_F(GranfalloonTest, TheWhipBeatsItItsBodiesGoWithItAndTheFightNeverComesBack) {
  Ref<Mass> mass = released();
  ASSERT_TRUE(mass);
  world().create<Body>(120, 150);
  step();
  ASSERT_TRUE(whip_down(Mass::info(), 3));
  EXPECT_TRUE(exists(objDyingGranfalloon::info()));
  EXPECT_FALSE(exists(Body::info()));
  EXPECT_EQ(global.savedata["bestiary_boss6"].number(), 1);
  expect_won_for_good(objSpawnerGranfalloon::info(), Mass::info(), "tstArenaGranfalloon");
}

}  // namespace

namespace {

// A hero of that point of the castle, with the slide, the claws, the second jump and the dash, lives through the
// drop and the roll. The bodies are taken away as they come, so that only the mass itself is measured.
class GranfalloonDodgeTest : public GranfalloonTest {
 protected:
  void frame(bool under_attack, const std::string& move) {
    play_exposed(under_attack, move);
    clear_bodies();
  }
  // Away from x, turning back short of the gates; with the dash when it is near.
  std::string away_from(double from_x, bool hurry) {
    constexpr double margin = 80;
    std::string way = hero().x < from_x ? "left" : "right";
    if (hero().x < margin) way = "right";
    if (hero().x > world().room_width() - margin) way = "left";
    return hurry ? way + " dash" : way;
  }
};

constexpr double underside = 66;  // the mass's underside below its y
constexpr double floor_y = 208;
constexpr double weight = 0.2;

// Where a rolling mass next meets the floor, turned back at the walls.
double landing_x(const objBossGranfalloon& mass, double left, double right) {
  const double drop = floor_y - 1 - underside - mass.y;
  const double v = mass.yspeed;
  const double frames = (-v + std::sqrt(std::max(0.0, v * v + 2 * weight * drop))) / weight;
  double at = mass.x + mass.xspeed * frames;
  for (int turn = 0; turn < 4; ++turn) {
    if (at < left) at = 2 * left - at;
    if (at > right) at = 2 * right - at;
  }
  return at;
}

// Once it drops he runs out from under it and keeps his distance while it lies on the floor. While it rolls he keeps
// out of its way while it is low and, while it is high, out of the spot where it will come down, passing under it if
// need be.
TEST_F(GranfalloonDodgeTest, ItsDropAndItsRollMissAHeroWhoRunsFromUnderThem) {
  Ref<objBossGranfalloon> mass = released();
  ASSERT_TRUE(mass);
  global.slide = global.walljump = global.dubble_jump = global.dash = true;
  std::set<int> dodged;
  int drops = 0;
  for (int frames = 0; frames < 12000 && mass; ++frames) {
    if (frames == 6000) mass->hp = 250;  // the longer rolls of its second phase
    const double apart = std::fabs(hero().x - mass->x);
    const bool low = mass->y + underside > floor_y - 48;
    std::string move;
    bool under = false;
    if (mass->AI == objBossGranfalloon::POUND && mass->counter != objBossGranfalloon::STALK) {
      under = true;
      if (mass->counter == objBossGranfalloon::DROP && mass->yspeed == 0.25) ++drops;
      if (apart < 64) move = away_from(mass->x, apart < 44);
    } else if (mass->AI == objBossGranfalloon::BOUNCE) {
      under = true;
      const double lands = landing_x(*mass, 96, world().room_width() - 96.0);
      if (low && apart < 64) {
        move = away_from(mass->x, apart < 48);
      } else if (!low && std::fabs(hero().x - lands) < 72) {
        move = away_from(lands, true);
      }
    } else if (mass->y + underside > floor_y - 40 && apart < 60) {
      move = away_from(mass->x, false);
    } else if (std::fabs(hero().x - 200) > 8) {
      move = hero().x < 200 ? "right" : "left";  // the middle, with room to run either way
    }
    if (under) dodged.insert(mass->AI);
    frame(under, move);
  }
  EXPECT_EQ(dodged, (std::set<int>{objBossGranfalloon::POUND, objBossGranfalloon::BOUNCE}));
  EXPECT_GE(drops, 4);
  EXPECT_EQ(hurts, 0);
}

}  // namespace
