// The Golem: its waking, both phases of its script with the spikes and fireballs of each, its leap to the ceiling
// and the quake of its landing, the punch that ends with its picture, the crystal that passes hits on, and the
// spikes that stay on the floor; then the fight won through the real whip, the arena opened and never fought again.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "bosses/arena.h"
#include "bosses/golem.h"
#include "hero/pickups.h"
#include "hero/whip.h"
#include "world/effects.h"

namespace {

using Golem = objBossGolem;

class GolemTest : public ArenaTest {
 protected:
  Ref<Golem> released() {
    enter("tstArenaGolem");
    walk_in(objSpawnerGolem::info());
    until([&] { return exists(Golem::info()); }, 200);
    return world().first<Golem>();
  }
  // Frames until the Golem is in that state, the hero kept whole.
  bool until_state(const Ref<Golem>& golem, int state, int limit = 3000) {
    return until(
        [&] {
          global.hp = global.hp_max;
          return golem && golem->AI == state;
        },
        limit);
  }
};

TEST_F(GolemTest, ItWakesSpittingRoarsAndStepsOutWithItsCrystalAndBar) {
  enter("tstArenaGolem");
  walk_in(objSpawnerGolem::info());
  EXPECT_EQ(world().first<objSpawnerGolem>()->sprite_index.name(), "sprGolemSpit");
  EXPECT_TRUE(exists(objEarthquake::info()));
  int frames = 0;
  ASSERT_TRUE(until([&] { return ++frames, exists(Golem::info()); }, 200));
  EXPECT_EQ(frames, 120);
  EXPECT_TRUE(exists(objBossGolemWeakSpot::info()));
  EXPECT_TRUE(exists(objBossBar::info()));
  EXPECT_EQ(world().first<Golem>()->hp, 200);
}

TEST_F(GolemTest, AHundredLifeIsStillTheFirstPhaseAndBelowItSpikesAndFireballsComeInVolleys) {
  Ref<Golem> its = released();
  ASSERT_TRUE(its);
  Ref<parEnemy> golem = static_cast<parEnemy*>(&*its);
  golem->hp = 100;
  const Lap spikes = one_lap(golem, objBossGolemSpike::info());
  EXPECT_EQ(spikes.made, (std::map<int, int>{{3, 1}, {8, 1}}));
  EXPECT_EQ(spikes.states.size(), 5u) << "every state";
  const Lap fireballs = one_lap(golem, objBossGolemBullet::info());
  EXPECT_EQ(fireballs.made, (std::map<int, int>{{6, 1}, {9, 1}}));

  golem->hp = 99;
  EXPECT_EQ(one_lap(golem, objBossGolemSpike::info()).made, (std::map<int, int>{{3, 5}, {8, 5}}));
  EXPECT_EQ(one_lap(golem, objBossGolemBullet::info()).made, (std::map<int, int>{{6, 6}, {9, 6}}));
}

TEST_F(GolemTest, ItLeapsToTheCeilingSinksSlowlyAndShakesTheFloorAsItLands) {
  Ref<Golem> golem = released();
  ASSERT_TRUE(until_state(golem, Golem::HOP));
  const double floor_y = golem->y;
  double highest = floor_y;
  double fastest_fall = 0;
  int quakes = 0;
  while (golem && golem->AI == Golem::HOP) {
    const bool quaking = exists(objEarthquake::info());
    step();
    global.hp = global.hp_max;
    if (!golem) break;
    highest = std::min(highest, golem->y);
    fastest_fall = std::max(fastest_fall, golem->yspeed);
    if (!quaking && exists(objEarthquake::info())) ++quakes;
  }
  ASSERT_TRUE(golem);
  constexpr double head = 34;   // its head above its y
  constexpr double vault = 32;  // the arena's ceiling
  EXPECT_LE(highest, vault + head + 2) << "its head met the vault";
  EXPECT_LE(fastest_fall, 2);
  EXPECT_GE(quakes, 1);
  EXPECT_EQ(golem->y, floor_y) << "back on the floor";
}

TEST_F(GolemTest, ThePunchEndsWithItsPictureAndTheFistIsPartOfItsBody) {
  Ref<Golem> golem = released();
  ASSERT_TRUE(until_state(golem, Golem::PUNCH));
  step();
  EXPECT_EQ(golem->mask_index.name(), "sprGolemPunch");
  const int step_of_punch = golem->ai_step;
  int frames = 1;
  ASSERT_TRUE(until([&] { return ++frames, golem->ai_step != step_of_punch; }, 200));
  // Eleven pictures at a fifth of a picture a frame, less the extra steps that the difficulty gives.
  EXPECT_GE(frames, 50);
  EXPECT_LE(frames, 55);
  ASSERT_TRUE(until([&] { return golem->AI != Golem::PUNCH; }, 5));
  step();
  EXPECT_EQ(golem->mask_index.name(), "sprGolemMask");
}

TEST_F(GolemTest, ASpikeLandsAndStaysOnTheFloorUntilItIsStruck) {
  released();
  Ref<objBossGolemSpike> spike = world().create<objBossGolemSpike>(200, 150);
  hero().x = 60;
  ASSERT_TRUE(until([&] { return spike->on_ground(); }, 200));
  const double landed_x = spike->x;
  step(600);
  ASSERT_TRUE(spike);
  EXPECT_EQ(spike->x, landed_x);
  spike->hp = 0;
  world().destroy(*spike);
  EXPECT_TRUE(exists(objExplosion::info()));
}

TEST_F(GolemTest, TheCrystalRidesOnItAndGoesWithIt) {
  Ref<Golem> golem = released();
  ASSERT_TRUE(golem);
  Ref<objBossGolemWeakSpot> crystal = world().first<objBossGolemWeakSpot>();
  step(30);
  ASSERT_TRUE(crystal);
  EXPECT_EQ(crystal->x, golem->x);
  EXPECT_EQ(crystal->image_xscale, golem->image_xscale);
  world().destroy(*golem);
  step();
  EXPECT_FALSE(crystal) << "gone with the Golem";
}

TEST_F(GolemTest, TheWhipBeatsItTheArenaOpensAndTheFightNeverComesBack) {
  released();
  ASSERT_TRUE(whip_down(Golem::info(), 3));
  EXPECT_TRUE(exists(objDyingGolem::info()));
  EXPECT_TRUE(exists(objItemCrown::info()));
  EXPECT_EQ(global.savedata["bestiary_boss2"].number(), 1);
  ASSERT_TRUE(until([&] { return !exists(objSpawnerGolem::info()); }, 300));
  EXPECT_EQ(world().count(parGate::info()), 0);
  EXPECT_TRUE(exists(objBossOrbSpawnIn::info()));

  run("room tstArenaGolem 24 176");
  step(300);
  EXPECT_FALSE(exists(objSpawnerGolem::info()));
  EXPECT_FALSE(exists(Golem::info()));
  EXPECT_FALSE(global.boss_music);
}

}  // namespace

namespace {

// A hero of that point of the castle, with the slide and the morning star, lives through the Golem's attacks.
class GolemDodgeTest : public GolemTest {
 protected:
  void frame(bool under_attack, const std::string& move) {
    play_exposed(under_attack, move);
    for (Instance* spike : world().all(objBossGolemSpike::info())) world().remove(*spike);
  }
  // Away from x, stopping short of the gates.
  std::string away_from(double from_x) {
    constexpr double gate_margin = 76;
    if (hero().x < from_x) return hero().x > gate_margin ? "left" : "";
    return hero().x < world().room_width() - gate_margin ? "right" : "";
  }
};

// He keeps his distance while it crouches, runs beneath a leap while it hangs at the vault, out past where it will
// come down, and ducks the fist when a gate at his back leaves him nowhere to go. Its spikes and fireballs are taken
// away as they come and only the leap and the fist can touch him, so that they are measured alone.
TEST_F(GolemDodgeTest, ItsLeapAndFistMissAHeroWhoRunsUnderOneAndDucksTheOther) {
  Ref<Golem> golem = released();
  ASSERT_TRUE(golem);
  global.slide = global.morningstar = true;
  std::set<int> dodged;
  int run_side = 0;  // the side of the leap he runs out to
  for (int frames = 0; frames < 9000 && golem; ++frames) {
    golem->hp = 99;  // its fiercer phase
    for (Instance* one : world().all(objBossGolemBullet::info())) world().remove(*one);
    for (Instance* spike : world().all(objBossGolemSpike::info())) world().remove(*spike);
    const double apart = std::fabs(hero().x - golem->x);
    std::string move;
    if (golem->AI == Golem::HOP) {
      if (golem->y < 100 && run_side == 0) run_side = hero().x < golem->x ? 1 : -1;
      const double run_to = std::clamp(golem->x + run_side * 80, 76.0, world().room_width() - 76.0);
      if (run_side != 0 && std::fabs(hero().x - run_to) > 3) move = hero().x < run_to ? "right" : "left";
      if (run_side == 0 && apart < 110) move = away_from(golem->x);
    } else {
      run_side = 0;
      if (apart < 110) move = away_from(golem->x);
      if (golem->AI == Golem::PUNCH && move.empty() && apart < 110) move = "down";
    }
    const bool under = golem->AI == Golem::HOP || golem->AI == Golem::PUNCH;
    if (under) dodged.insert(golem->AI);
    frame(under, move);
  }
  EXPECT_EQ(dodged, (std::set<int>{Golem::HOP, Golem::PUNCH}));
  EXPECT_EQ(hurts, 0);
}

}  // namespace
