// The Creature: its waking, every state of its script in both phases with the fire, bottles and rubble of each,
// the bursts of waves that a broken bottle sends whatever broke it, and the rain a pound shakes loose; then the
// fight won through the real whip, the arena opened and never fought again; and a charge leapt by a hero of that
// point of the castle.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "bosses/arena.h"
#include "bosses/creature.h"
#include "hero/pickups.h"
#include "world/effects.h"

namespace {

using Creature = objBossFrankie;

class CreatureTest : public ArenaTest {
 protected:
  Ref<Creature> released() {
    enter("tstArenaCreature");
    walk_in(objSpawnerFrankie::info());
    until([&] { return exists(Creature::info()); }, 200);
    return world().first<Creature>();
  }
  // Every instance of that type made over so many frames.
  int made_over(TypeRef type, int frames) {
    std::set<std::uint64_t> seen;
    for (int frame = 0; frame < frames; ++frame) {
      step();
      for (const Instance* one : world().all(type)) seen.insert(one->serial());
    }
    return static_cast<int>(seen.size());
  }
};

TEST_F(CreatureTest, ItWakesRoaringAndStepsOutOfItsStanceWithItsBar) {
  enter("tstArenaCreature");
  const auto* figure = world().first<objSpawnerFrankie>();
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(figure->image_index, 2);
  EXPECT_EQ(figure->image_xscale, -1);
  walk_in(objSpawnerFrankie::info());
  EXPECT_TRUE(exists(objEarthquake::info()));
  int frames = 0;
  ASSERT_TRUE(until([&] { return ++frames, exists(Creature::info()); }, 200));
  EXPECT_EQ(frames, 120);
  EXPECT_TRUE(exists(objBossBar::info()));
  const auto* creature = world().first<Creature>();
  EXPECT_EQ(creature->hp, 370);
  EXPECT_EQ(creature->hp_phase1, 185);
}

// 185 is still the first phase: twenty flames and a short rain; below it, forty-four and a long one.
TEST_F(CreatureTest, EveryStateComesRoundAndTheSecondPhaseBreathesAndRainsLonger) {
  Ref<Creature> its = released();
  ASSERT_TRUE(its);
  Ref<parEnemy> creature = static_cast<parEnemy*>(&*its);
  creature->hp = 185;
  const Lap calm = one_lap(creature, objBossFrankieFlame::info());
  EXPECT_EQ(calm.made, (std::map<int, int>{{10, 20}}));
  EXPECT_EQ(calm.states.size(), 7u) << "every state";
  EXPECT_EQ(one_lap(creature, objBossFrankieBottle::info()).made, (std::map<int, int>{{5, 1}, {13, 1}}));
  EXPECT_EQ(one_lap(creature, objBossFrankieDebrisSpawner::info()).made, (std::map<int, int>{{7, 1}, {14, 1}}));

  creature->hp = 184;
  EXPECT_EQ(one_lap(creature, objBossFrankieFlame::info()).made, (std::map<int, int>{{10, 44}}));
}

TEST_F(CreatureTest, APunchLungesAndEndsOnlyOnceItHasComeToRest) {
  Ref<Creature> creature = released();
  ASSERT_TRUE(until([&] { return global.hp = global.hp_max, creature->AI == Creature::PUNCH; }, 400));
  const double from_x = creature->x;
  int frames = 0;
  double fastest = 0;
  ASSERT_TRUE(until(
      [&] {
        global.hp = global.hp_max;
        fastest = std::max(fastest, std::fabs(creature->xspeed));
        return ++frames, creature->AI != Creature::PUNCH;
      },
      300));
  EXPECT_GT(frames, 45);
  EXPECT_GE(fastest, 5);
  EXPECT_GT(std::fabs(creature->x - from_x), 30) << "a lunge";
}

// A broken bottle sends a pair of waves at once and then every 32 frames, every 8 once the Creature is below half
// its life, and every 5 once it is gone, for 64 frames.
TEST_F(CreatureTest, ABurstSendsPairsAsOftenAsTheCreaturesLifeSays) {
  Ref<Creature> creature = released();
  ASSERT_TRUE(creature);
  hero().x = 60;
  struct Case {
    double life;
    int waves;
  };
  for (const Case& burst : {Case{185, 6}, Case{184, 18}, Case{0, 26}}) {
    if (burst.life <= 0) {
      world().remove(*creature);
    } else {
      creature->hp = burst.life;
    }
    world().create<objBossFrankieShockwaveSpawner>(200, 200);
    EXPECT_EQ(made_over(objBossFrankieShockwave::info(), 70), burst.waves) << "at life " << burst.life;
    EXPECT_FALSE(exists(objBossFrankieShockwaveSpawner::info()));
    for (Instance* wave : world().all(objBossFrankieShockwave::info())) world().remove(*wave);
  }
}

// Shot down in the air it bursts where it was hit, with no blast of its own; its waves rise out of the floor, settle
// on it and run both ways through the gates until they leave the view.
TEST_F(CreatureTest, ABottleShotDownBurstsThereAndItsWavesRunOnThroughTheGates) {
  Ref<Creature> creature = released();
  ASSERT_TRUE(creature);
  world().remove(*creature);
  Ref<objBossFrankieBottle> bottle = world().create<objBossFrankieBottle>(200, 120);
  step(3);
  ASSERT_TRUE(bottle);
  const double hit_x = bottle->x;
  bottle->hp = 0;
  world().destroy(*bottle);
  EXPECT_FALSE(exists(objExplosion::info()));
  const auto* burst = world().first<objBossFrankieShockwaveSpawner>();
  ASSERT_NE(burst, nullptr);
  EXPECT_EQ(burst->x, hit_x);
  step(100);
  double left = 400, right = 0;
  for (const Instance* wave : world().all(objBossFrankieShockwave::info())) {
    EXPECT_EQ(wave->y, 207) << "on the floor";
    left = std::min(left, wave->x);
    right = std::max(right, wave->x);
  }
  EXPECT_LT(left, hit_x - 60);
  EXPECT_GT(right, hit_x + 60);
  step(100);
  EXPECT_EQ(world().count(objBossFrankieShockwave::info()), 0) << "gone out of the view";
}

TEST_F(CreatureTest, ABottleThatMeetsAWallDropsAndBurstsOnTheFloor) {
  Ref<Creature> creature = released();
  ASSERT_TRUE(creature);
  world().remove(*creature);
  hero().x = 320;
  Ref<objBossFrankieBottle> bottle = world().create<objBossFrankieBottle>(300, 120);
  ASSERT_TRUE(until([&] { return !bottle; }, 200));
  const auto* burst = world().first<objBossFrankieShockwaveSpawner>();
  ASSERT_NE(burst, nullptr);
  EXPECT_EQ(burst->y, 208);
  EXPECT_LT(burst->x, 336) << "stopped by the gate";
}

TEST_F(CreatureTest, APoundRainsThirteenLumpsOrTwentyThreeBelowHalfLifeAndTheyFallThroughTheFloor) {
  Ref<Creature> creature = released();
  ASSERT_TRUE(creature);
  hero().x = 60;
  creature->hp = 185;
  world().create<objBossFrankieDebrisSpawner>(200, 176);
  EXPECT_EQ(made_over(objBossFrankieDebris::info(), 130), 13);
  step(120);
  creature->hp = 184;
  world().create<objBossFrankieDebrisSpawner>(200, 176);
  EXPECT_EQ(made_over(objBossFrankieDebris::info(), 250), 23);
  step(120);
  EXPECT_EQ(world().count(objBossFrankieDebris::info()), 0) << "gone below the view";
}

TEST_F(CreatureTest, TheWhipBeatsItTheArenaOpensAndTheFightNeverComesBack) {
  released();
  ASSERT_TRUE(whip_down(Creature::info(), 3));
  const auto* dying = world().first<objDyingFrankie>();
  ASSERT_NE(dying, nullptr);
  EXPECT_EQ(dying->image_index, 1);
  EXPECT_TRUE(exists(objItemCrown::info()));
  EXPECT_EQ(global.savedata["bestiary_boss4"].number(), 1);
  ASSERT_TRUE(until([&] { return !exists(objSpawnerFrankie::info()); }, 300));
  EXPECT_EQ(world().count(parGate::info()), 0);
  EXPECT_TRUE(exists(objBossOrbSpawnIn::info()));

  run("room tstArenaCreature 24 176");
  step(300);
  EXPECT_FALSE(exists(objSpawnerFrankie::info()));
  EXPECT_FALSE(exists(Creature::info()));
  EXPECT_FALSE(global.boss_music);
}

}  // namespace

namespace {

// A hero of that point of the castle (the claws, the Leap Stone and the morning star) lives through the Creature's
// charge: he keeps his distance, leaps twice, straight up, timed so that his feet are above its head as it comes,
// and crosses over it only while they are. Only the charge can touch him, so that it is measured alone.
class CreatureDodgeTest : public CreatureTest {
 protected:
  // How far off a charge will be once a double leap begun now has his feet above its head: 32 frames on, of which
  // those after its aim run it at him at 2 px a frame.
  static double near_when_up(double apart, int counter) {
    constexpr int up_after = 32;
    const int running_from = std::max(0, 61 - counter);
    return apart - 2 * std::max(0, up_after - running_from);
  }
};

TEST_F(CreatureDodgeTest, ItsChargeMissesAHeroWhoLeapsItTwice) {
  constexpr double head = 40;  // its head above its y
  constexpr double feet = 15;  // his feet below his y
  Ref<Creature> creature = released();
  ASSERT_TRUE(creature);
  global.walljump = global.dubble_jump = global.morningstar = true;
  int charges = 0;
  int leap = 0;      // frames into a leap
  int over = 0;      // the way across it
  int released = 0;  // the frame of the leap on which he let go of the jump, to press it again
  for (int frames = 0; frames < 15000 && creature; ++frames) {
    for (Instance* one : world().all(parEnemy::info())) {
      if (!one->is(Creature::info())) world().remove(*one);
    }
    const double apart = hero().x - creature->x;
    const bool charge = creature->AI == Creature::CHARGE;
    const bool running = charge && creature->counter > 60;
    const bool at_him = (apart > 0) == (creature->image_xscale > 0);
    if (charge && creature->counter == 61) ++charges;
    std::string move;
    if (leap > 0) {
      ++leap;
      if (released == 0 && leap > 4 && hero().yspeed >= 0) released = leap;
      move = leap == released ? "" : "jump";
      const bool above = hero().y + feet < creature->y - head - 2;
      if (released != 0 && leap > released && above) move += over > 0 ? " right" : " left";
      if (hero().on_ground() && leap > 4) leap = released = 0;
    } else if (charge && creature->counter >= 29 && at_him && hero().on_ground() &&
               near_when_up(std::fabs(apart), creature->counter) <= 30) {
      leap = 1;
      over = apart > 0 ? -1 : 1;
      move = "jump";
    } else if (std::fabs(apart) < 120 && !charge) {
      const bool go_right = apart > 0 ? hero().x < 320 : hero().x < 80;
      move = go_right ? "right" : "left";
    }
    play_exposed(running, move);
  }
  EXPECT_GE(charges, 8);
  EXPECT_EQ(hurts, 0);
}

}  // namespace
