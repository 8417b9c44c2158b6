// Cthulhu: its waking scream, the twenty-five steps of its script with what each attack makes in either phase and
// the random float or rest it goes back to, the rest that counts only on the floor and the quake of each landing, its
// six attacks one by one, and the fight won through the real whip; then a hero of that point of the castle who lives
// through the attacks that fill the floor.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "bosses/arena.h"
#include "bosses/cthulhu.h"
#include "hero/pickups.h"
#include "hero/whip.h"
#include "world/effects.h"

namespace {

using God = objBossCthulu;

class CthulhuTest : public ArenaTest {
 protected:
  Ref<God> released() {
    enter("tstArenaCthulhu");
    walk_in(objSpawnerCthulu::info());
    until([&] { return exists(God::info()); }, 200);
    return world().first<God>();
  }
  // Frames on, the hero whole and out of reach.
  void wait(int frames = 1) {
    for (int frame = 0; frame < frames; ++frame) {
      hero().i_frames = 2;
      global.hp = global.hp_max;
      step();
    }
  }
  bool until_state(const Ref<God>& god, int state, int limit = 6000) {
    return until(
        [&] {
          hero().i_frames = 2;
          global.hp = global.hp_max;
          return god && god->AI == state;
        },
        limit);
  }
  // From step 0 to the step after 24: what it made of each attack's kind at each step, and the step it went on to.
  struct Pass {
    std::map<int, std::map<const TypeInfo*, int>> made;
    int resumed_at = -1;
  };
  Pass one_pass(const Ref<God>& god, double life) {
    const std::vector<TypeRef> kinds{objBossCthulu_Red::info(),    objBossCthulu_Orange::info(),
                                     objBossCthulu_Yellow::info(), objBossCthulu_Green::info(),
                                     objBossCthulu_Blue::info(),   objBossCthulu_Purple::info()};
    Pass pass;
    std::set<std::uint64_t> seen;
    for (TypeRef kind : kinds) {
      for (const Instance* already : world().all(kind)) seen.insert(already->serial());
    }
    for (int frame = 0; frame < 20000 && god; ++frame) {
      god->hp = life;
      const int before = god->ai_step;
      wait();
      if (!god) break;
      for (TypeRef kind : kinds) {
        for (Instance* one : world().all(kind)) {
          if (seen.insert(one->serial()).second) ++pass.made[before][&*kind];
        }
      }
      if (god->ai_step < before) {
        pass.resumed_at = god->ai_step;
        break;
      }
    }
    return pass;
  }
};

TEST_F(CthulhuTest, AsleepItTurnsToTheHeroAndWokenItScreamsAndComesOutASecondLater) {
  enter("tstArenaCthulhu");
  auto* figure = world().first<objSpawnerCthulu>();
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(figure->sprite_index.name(), "sprCthuluDormant");
  step();
  EXPECT_EQ(figure->image_xscale, -1) << "the hero comes from the left";
  walk_in(objSpawnerCthulu::info());
  EXPECT_EQ(world().first<objSpawnerCthulu>()->sprite_index.name(), "sprCthuluScreamB");
  int frames = 0;
  ASSERT_TRUE(until([&] { return ++frames, exists(God::info()); }, 200));
  EXPECT_EQ(frames, 60);
  const auto* god = world().first<God>();
  EXPECT_EQ(god->hp, 500);
  EXPECT_EQ(god->depth, 5);
  EXPECT_TRUE(exists(objBossBar::info()));
}

// Twelve attacks in a pass, each its counts in each phase; after step 24 it goes on at an odd step, never step 0.
TEST_F(CthulhuTest, EachAttackMakesItsCountInEitherPhaseAndThePassResumesAtAFloatOrARest) {
  Ref<God> god = released();
  ASSERT_TRUE(god);
  const auto counts = [](const Pass& pass, TypeRef kind) {
    std::map<int, int> at;
    for (const auto& [step, made] : pass.made) {
      if (const auto found = made.find(&*kind); found != made.end()) at[step] = found->second;
    }
    return at;
  };
  const Pass calm = one_pass(god, 251);
  EXPECT_EQ(counts(calm, objBossCthulu_Red::info()), (std::map<int, int>{{2, 22}, {14, 22}}));
  EXPECT_EQ(counts(calm, objBossCthulu_Orange::info()), (std::map<int, int>{{4, 3}, {16, 3}}));
  EXPECT_EQ(counts(calm, objBossCthulu_Yellow::info()), (std::map<int, int>{{6, 15}, {18, 15}}));
  EXPECT_EQ(counts(calm, objBossCthulu_Green::info()), (std::map<int, int>{{8, 12}, {20, 12}}));
  EXPECT_EQ(counts(calm, objBossCthulu_Blue::info()), (std::map<int, int>{{10, 1}, {22, 1}}));
  EXPECT_EQ(counts(calm, objBossCthulu_Purple::info()), (std::map<int, int>{{12, 20}, {24, 20}}));
  ASSERT_GE(calm.resumed_at, 1);
  EXPECT_EQ(calm.resumed_at % 2, 1);

  // Put back at the start of a pass, at half its life.
  god->ai_step = 0;
  god->counter = 0;
  const Pass fierce = one_pass(god, 250);
  EXPECT_EQ(counts(fierce, objBossCthulu_Red::info()), (std::map<int, int>{{2, 52}, {14, 52}}));
  EXPECT_EQ(counts(fierce, objBossCthulu_Orange::info()), (std::map<int, int>{{4, 5}, {16, 5}}));
  EXPECT_EQ(counts(fierce, objBossCthulu_Green::info()), (std::map<int, int>{{8, 18}, {20, 18}}));
  EXPECT_EQ(counts(fierce, objBossCthulu_Purple::info()), (std::map<int, int>{{12, 30}, {24, 30}}));
  EXPECT_EQ(fierce.resumed_at % 2, 1);
}

TEST_F(CthulhuTest, ItFloatsUpToFortyEightAndARestBeginsOnlyOnceItHasLandedWithOneQuake) {
  Ref<God> god = released();
  ASSERT_TRUE(until_state(god, God::FLOAT));
  double highest = god->y;
  while (god->AI == God::FLOAT) {
    wait();
    highest = std::min(highest, god->y);
  }
  EXPECT_NEAR(highest, 48, 6);
  EXPECT_LE(highest, 48);
  // Sent to rest in the air, it counts nothing until it is down.
  god->ai_step = 3;
  god->counter = 0;
  god->y = 60;
  god->yspeed = 0;
  int quakes = 0;
  int airborne_frames = 0;
  while (god && !god->on_ground()) {
    const bool quaking = exists(objEarthquake::info());
    wait();
    ++airborne_frames;
    if (!quaking && exists(objEarthquake::info())) ++quakes;
    if (!god->on_ground()) {
      EXPECT_EQ(god->counter, 0);
    }
  }
  EXPECT_GT(airborne_frames, 5);
  wait(3);
  if (exists(objEarthquake::info())) quakes = std::max(quakes, 1);
  EXPECT_EQ(quakes, 1);
  int rest = 0;
  while (god->ai_step == 3) {
    wait();
    ++rest;
  }
  // Sixty frames on the floor, less the extra steps that the difficulty gives.
  EXPECT_GE(rest + 3, 52);
  EXPECT_LE(rest + 3, 61);
}

TEST_F(CthulhuTest, TheRedDashRunsAlongTheFloorFromTheLeftEdgeWhereverItStands) {
  released();
  Ref<objBossCthulu_Red> dash = world().create<objBossCthulu_Red>(300, 50);
  EXPECT_EQ(dash->x, 0);
  EXPECT_EQ(dash->y, 208);
  wait();
  EXPECT_EQ(dash->x, 8);
  wait(50);
  EXPECT_FALSE(dash) << "gone past the right edge";
}

TEST_F(CthulhuTest, TheYellowRowStandsFortyApartFromSixteenAndBurstsASecondLater) {
  Ref<God> god = released();
  ASSERT_TRUE(until_state(god, God::YELLOW));
  wait(2);
  std::vector<double> xs;
  for (Instance* one : world().all(objBossCthulu_Yellow::info())) {
    xs.push_back(one->x);
    EXPECT_EQ(one->y, 208);
  }
  std::ranges::sort(xs);
  ASSERT_EQ(xs.size(), 15u);
  for (std::size_t one = 0; one < xs.size(); ++one) EXPECT_EQ(xs[one], 16 + 40.0 * static_cast<double>(one));
  Ref<objBossCthulu_Yellow> eruption = world().first<objBossCthulu_Yellow>();
  EXPECT_FALSE(eruption->go);
  EXPECT_EQ(eruption->image_index, 0);
  wait(60);
  EXPECT_TRUE(eruption->go);
  EXPECT_TRUE(until([&] { return !eruption; }, 60)) << "gone when its picture ends";
}

TEST_F(CthulhuTest, TheOrangeSpiritLingersChasesWailingAndRisesAwayAfterFourSeconds) {
  released();
  hero().x = 120;
  Ref<objBossCthulu_Orange> spirit = world().create<objBossCthulu_Orange>(200, 120);
  int hidden = 0;
  while (spirit && spirit->AI == objEnemyGhost::HIDE && hidden < 100) {
    wait();
    ++hidden;
  }
  EXPECT_NEAR(hidden, 20, 3) << "with the hero near";
  const double start_apart = std::fabs(spirit->x - hero().x);
  wait(40);
  EXPECT_LT(std::fabs(spirit->x - hero().x), start_apart) << "it comes at him";
  EXPECT_EQ(spirit->sprite_index.name(), "sprCthulu_Orange");
  ASSERT_TRUE(spirit);
  EXPECT_EQ(spirit->die_counter, hidden + 40);
  spirit->die_counter = 239;
  const double rising_from = spirit->y;
  wait(20);
  ASSERT_TRUE(spirit);
  EXPECT_LT(spirit->y, rising_from - 60) << "six pixels a frame against its chase of at most two and a half";
  EXPECT_TRUE(until([&] { return !spirit; }, 100));
  EXPECT_FALSE(exists(objExplosion::info())) << "risen away, not shot down";
}

TEST_F(CthulhuTest, TheBlueWaveRunsAlongTheGroundTheWayItFaces) {
  Ref<God> god = released();
  ASSERT_TRUE(until_state(god, God::BLUE));
  ASSERT_TRUE(until([&] { return exists(objBossCthulu_Blue::info()); }, 120));
  const auto* wave = world().first<objBossCthulu_Blue>();
  EXPECT_EQ(wave->y, 224 - 32);
  EXPECT_EQ(wave->xspeed, 8 * god->image_xscale);
  EXPECT_TRUE(god->slashed);
  EXPECT_EQ(god->image_index, god->last_frame()) << "the claw stays down";
}

TEST_F(CthulhuTest, TheWhipBeatsItTheArenaOpensAndTheFightNeverComesBack) {
  released();
  ASSERT_TRUE(whip_down(God::info(), 3));
  EXPECT_TRUE(exists(objDyingCthulu::info()));
  EXPECT_EQ(global.savedata["bestiary_boss7"].number(), 1);
  expect_won_for_good(objSpawnerCthulu::info(), God::info(), "tstArenaCthulhu");
}

}  // namespace

namespace {

constexpr double left_wall = 72;
constexpr double right_wall = 328;

// A hero of that point of the castle: the slide, the claws, the second jump and the dash, and the frost whip.
class CthulhuDodgeTest : public CthulhuTest {
 protected:
  void arm_him() {
    global.slide = global.walljump = global.dubble_jump = global.dash = global.water_armor = true;
    global.morningstar = global.ice_whip = true;
    global.current_whip = whip_frost;
  }
  // One frame: under the attack any hurt counts, once as its knock-back begins; outside it nothing reaches him.
  void frame(bool under_attack, const std::string& move) { play_exposed(under_attack, move); }
  // Toward x on foot, or nothing once within a few pixels.
  std::string toward(double to_x, double near = 3) {
    if (std::fabs(hero().x - to_x) <= near) return "";
    return hero().x < to_x ? "right" : "left";
  }
  // Of standing and walking either way, the move that keeps him farthest from every shot of that kind over the next
  // second, each shot flying straight on, and from the god where it stands; standing wins a tie.
  std::string safest_step(TypeRef kind) {
    const auto* god = world().first<God>();
    std::string best;
    double best_clearance = -1e9;
    for (const std::string move : {"", "left", "right"}) {
      const double way = move == "left" ? -1 : move == "right" ? 1 : 0;
      double clearance = 1e9;
      for (int ahead = 1; ahead <= 60; ++ahead) {
        const double at = std::clamp(hero().x + way * 1.75 * ahead, left_wall, right_wall);
        for (Instance* one : world().all(kind)) {
          const auto& shot = static_cast<const parEnemy&>(*one);
          const double dx = std::fabs(shot.x + shot.xspeed * ahead - at) - 12;
          const double dy = std::fabs(shot.y + shot.yspeed * ahead - hero().y) - 30;
          clearance = std::min(clearance, std::max(dx, dy));
        }
        if (god && god->on_ground()) clearance = std::min(clearance, std::fabs(god->x - at) - 34);
      }
      if (clearance > best_clearance + 0.5) {
        best_clearance = clearance;
        best = move;
      }
    }
    return best;
  }
  // Away from x, but not into a wall.
  std::string away_from(double from_x) {
    const bool go_left = hero().x > from_x ? hero().x > 300 : hero().x > 100;
    return go_left ? "left" : "right";
  }
};

// The red dashes fill the floor for a second and a half. While the god chuckles he goes to the wall away from it;
// as the first dash comes he jumps, jumps again and clings to the wall, sliding down it slowly until the last has
// passed beneath him.
TEST_F(CthulhuDodgeTest, TheRedDashesPassBeneathAHeroWhoClimbsTheWall) {
  Ref<God> god = released();
  ASSERT_TRUE(god);
  arm_him();
  int attacks = 0;
  int jumps = 0;
  double wall = left_wall;
  bool was_red = false;
  for (int frames = 0; frames < 30000 && attacks < 4 && god; ++frames) {
    const bool red = god->AI == God::RED;
    if (red && !was_red) ++attacks;
    was_red = red;
    const bool dashes = world().exists(objBossCthulu_Red::info());
    // Until the dashes come, beyond their reach, he keeps to the wall farther from the god.
    // While it chuckles he keeps to his own side of it, unless it stands too near that wall.
    if (!red && !dashes) wall = god->x > 200 ? left_wall - 8 : right_wall + 8;
    if (red && !dashes && hero().on_ground()) {
      const bool own_left = hero().x < god->x;
      const bool room = own_left ? god->x - left_wall > 56 : right_wall - god->x > 56;
      wall = own_left == room ? left_wall - 8 : right_wall + 8;
    }
    std::string move = toward(wall);
    if (red || dashes) {
      const std::string to_wall = wall < 200 ? "left" : "right";
      double nearest = -1000;
      for (Instance* dash : world().all(objBossCthulu_Red::info())) nearest = std::max(nearest, dash->x);
      const bool coming = nearest > hero().x - 90 && nearest < hero().x;
      move = to_wall;
      if (hero().on_ground() && !coming && !dashes) {
        move = toward(wall);
        jumps = 0;
      } else if (jumps == 0 && hero().on_ground() && coming) {
        jumps = 1;
      } else if (jumps == 1 && hero().yspeed >= 0) {
        jumps = 2;  // let go at the top of the first jump...
      } else if (jumps == 2) {
        jumps = 3;  // ...and jump again
      }
      if (jumps == 1 || jumps == 3) move += " jump";  // held, for the whole height
      if (jumps == 3 && hero().yspeed >= 0) jumps = 4;
    }
    frame(red || dashes, move);
  }
  EXPECT_GE(attacks, 4);
  EXPECT_EQ(hurts, 0);
}

// The eruptions stand forty pixels apart and burst a second after they glow: he steps to the middle of the nearest
// gap away from the god and waits there.
TEST_F(CthulhuDodgeTest, TheYellowEruptionsMissAHeroWhoStandsBetweenThem) {
  Ref<God> god = released();
  ASSERT_TRUE(god);
  arm_him();
  int rows = 0;
  bool was_yellow = false;
  double gap = 0;
  for (int frames = 0; frames < 40000 && rows < 4 && god; ++frames) {
    const bool yellow = god->AI == God::YELLOW;
    if (yellow && !was_yellow) ++rows;
    was_yellow = yellow;
    for (Instance* spirit : world().all(objBossCthulu_Orange::info())) world().remove(*spirit);
    const bool burning = world().exists(objBossCthulu_Yellow::info());
    std::string move;
    if (yellow && god->counter <= 2) {
      // The middle between two columns, far enough from the god that its hops cannot reach him.
      gap = 0;
      const bool own_left = hero().x < god->x;
      for (double mid = 36; mid < 340; mid += 40) {
        if (mid < left_wall || mid > right_wall || std::fabs(mid - god->x) < 48) continue;
        if ((mid < god->x) != own_left) continue;
        if (gap == 0 || std::fabs(mid - hero().x) < std::fabs(gap - hero().x)) gap = mid;
      }
    }
    if (yellow || burning) {
      move = toward(gap, 1);
    } else if (std::fabs(god->x - hero().x) < 72) {
      move = away_from(god->x);
    }
    frame(yellow || burning, move);
  }
  EXPECT_GE(rows, 4);
  EXPECT_EQ(hurts, 0);
}

// The wave runs along the ground at eight pixels a frame: he jumps as it comes within reach and it passes under him.
TEST_F(CthulhuDodgeTest, TheBlueWaveIsJumped) {
  Ref<God> god = released();
  ASSERT_TRUE(god);
  arm_him();
  int waves = 0;
  std::set<std::uint64_t> seen;
  for (int frames = 0; frames < 40000 && waves < 4 && god; ++frames) {
    std::string move;
    bool under = false;
    for (Instance* one : world().all(objBossCthulu_Blue::info())) {
      if (seen.insert(one->serial()).second) ++waves;
      const double ahead = (hero().x - one->x) * sign(static_cast<const parEnemy*>(one)->xspeed);
      if (ahead > -20) under = true;
      if (ahead > 0 && ahead < 96 && hero().on_ground()) move = "jump";
      if (!hero().on_ground()) move = "jump";
    }
    // He waits out of the god's reach.
    if (god->AI == God::BLUE && !under && std::fabs(god->x - hero().x) < 80) {
      move = hero().x < god->x ? (hero().x > left_wall ? "left" : "") : (hero().x < right_wall ? "right" : "");
    }
    frame(under, move);
  }
  EXPECT_GE(waves, 4);
  EXPECT_EQ(hurts, 0);
}

// The drops fall four pixels a frame and drift a pixel at most: he stands, or steps whichever way keeps him clear of
// them, and keeps out of reach of the god's hops.
TEST_F(CthulhuDodgeTest, ThePurpleRainMissesAHeroWhoStepsAsideFromEachDrop) {
  Ref<God> god = released();
  ASSERT_TRUE(god);
  arm_him();
  god->hp = god->hp_phase1;  // the denser rain
  int drops = 0;
  std::set<std::uint64_t> seen;
  for (int frames = 0; frames < 40000 && drops < 90 && god; ++frames) {
    god->hp = god->hp_phase1;
    for (Instance* spirit : world().all(objBossCthulu_Orange::info())) world().remove(*spirit);
    std::string move;
    bool under = false;
    for (Instance* one : world().all(objBossCthulu_Purple::info())) {
      if (seen.insert(one->serial()).second) ++drops;
      under = true;
    }
    move = safest_step(objBossCthulu_Purple::info());
    if (move.empty() && std::fabs(god->x - hero().x) < 72) move = away_from(god->x);
    frame(under && god->AI != God::FLOAT, move);
  }
  EXPECT_GE(drops, 90);
  EXPECT_EQ(hurts, 0);
}

}  // namespace
