// The chain of a fight through the real game: the sleeping figure, the closed arena and its music, the boss and its
// bar, the defeat counted once, the death, the open arena, the orb, and a won fight that never comes back.
#include <algorithm>

#include "bosses/arena.h"
#include "bosses/phantom_bat.h"
#include "hero/pickups.h"
#include "world/castle.h"

namespace {

class EncounterTest : public ArenaTest {
 protected:
  bool gates_parked() {
    const auto gates = world().all(parGate::info());
    return !gates.empty() && std::ranges::all_of(gates, [](const Instance* gate) { return gate->x < 0; });
  }
  bool gates_closed() {
    const auto gates = world().all(parGate::info());
    return !gates.empty() && std::ranges::all_of(gates, [](const Instance* gate) { return gate->x >= gate->xstart; });
  }
  objSpawnerPhantomBat* spawner() { return world().first<objSpawnerPhantomBat>(); }
  int defeats() {
    const auto found = global.savedata.find("bestiary_boss0");
    return found == global.savedata.end() ? 0 : static_cast<int>(found->second.number());
  }
  // Walks in, waits for the release, and beats the bat without a hurt.
  void win() {
    walk_in(objSpawnerPhantomBat::info());
    ASSERT_TRUE(until([&] { return exists(objBossPhantomBat::info()); }, 30));
    ASSERT_TRUE(whip_down(objBossPhantomBat::info(), 3));
  }
};

TEST_F(EncounterTest, TheWholeFightFromTheSleepingFigureToTheOrb) {
  enter("tstArenaBat");
  // Asleep: the arena open, no boss, the area's music.
  ASSERT_NE(spawner(), nullptr);
  EXPECT_FALSE(spawner()->active);
  EXPECT_TRUE(gates_parked());
  EXPECT_FALSE(global.boss_music);

  walk_in(objSpawnerPhantomBat::info());
  step();
  EXPECT_GT(hero().x, 64) << "he is past the entry gate";
  EXPECT_TRUE(gates_closed());
  EXPECT_TRUE(global.boss_music);
  EXPECT_FALSE(exists(objBossPhantomBat::info()));

  ASSERT_TRUE(until([&] { return exists(objBossPhantomBat::info()); }, 20));
  const auto* bat = world().first<objBossPhantomBat>();
  EXPECT_EQ(bat->y, spawner()->y + 8);
  EXPECT_FALSE(spawner()->visible);
  EXPECT_TRUE(exists(objBossBar::info()));
  EXPECT_EQ(global.nodamage, 0);

  ASSERT_TRUE(whip_down(objBossPhantomBat::info(), 3));
  EXPECT_TRUE(exists(objDyingPhantomBat::info()));
  EXPECT_TRUE(exists(objItemCrown::info())) << "won without a hurt";
  EXPECT_EQ(defeats(), 1);
  EXPECT_EQ(global.boss_collection, 1);
  EXPECT_TRUE(global.boss_music) << "the music holds through the death";

  // Four seconds on the arena opens for good and the orb forms; four more and it drops.
  step(240);
  EXPECT_EQ(spawner(), nullptr);
  EXPECT_FALSE(exists(objDyingPhantomBat::info()));
  EXPECT_EQ(world().count(parGate::info()), 0);
  EXPECT_FALSE(global.boss_music);
  EXPECT_TRUE(exists(objBossOrbSpawnIn::info()));
  EXPECT_FALSE(exists(objBossBar::info()));
  step(240);
  EXPECT_TRUE(exists(objItemBossOrb::info()));
  EXPECT_EQ(defeats(), 1) << "counted once";

  // Left behind, the orb is offered again; the fight is not.
  run("room tstArenaBat 24 176");
  step(2);
  EXPECT_EQ(spawner(), nullptr);
  EXPECT_EQ(world().count(parGate::info()), 0);
  run("hold right");
  for (int frame = 0; frame < 200; ++frame) {
    step();
    ASSERT_FALSE(exists(objBossPhantomBat::info()));
    ASSERT_FALSE(global.boss_music);
  }
  run("hold");
  step(240);
  auto* orb = world().first<objItemBossOrb>();
  ASSERT_NE(orb, nullptr);

  // Taken, it is gone for good.
  global.hp = 1;
  hero().x = orb->x;
  hero().y = orb->y;
  step(3);
  EXPECT_EQ(global.hp, global.hp_max);
  run("room tstArenaBat 24 176");
  step(2);
  EXPECT_FALSE(exists(objBossOrbSpawnIn::info()));
  step(300);
  EXPECT_FALSE(exists(objItemBossOrb::info()));
  EXPECT_EQ(defeats(), 1);
}

TEST_F(EncounterTest, EveryFrameOfAHurtCountsAndCostsTheCrown) {
  enter("tstArenaBat");
  walk_in(objSpawnerPhantomBat::info());
  ASSERT_TRUE(until([&] { return exists(objBossPhantomBat::info()); }, 30));
  // He stands in the bat's way until it has hurt him.
  const int hp = global.hp;
  ASSERT_TRUE(until(
      [&] {
        const auto* bat = world().first<objBossPhantomBat>();
        hero().x = bat->x;
        hero().y = bat->y;
        return global.hp < hp;
      },
      300));
  step(30);
  EXPECT_GT(global.nodamage, 1) << "the knock-back lasts several frames";
  ASSERT_TRUE(whip_down(objBossPhantomBat::info(), 3));
  EXPECT_FALSE(exists(objItemCrown::info()));
  EXPECT_TRUE(exists(objDyingPhantomBat::info()));
}

TEST_F(EncounterTest, LeavingMidFightPutsTheFightBackToSleep) {
  enter("tstArenaBat");
  walk_in(objSpawnerPhantomBat::info());
  ASSERT_TRUE(until([&] { return exists(objBossPhantomBat::info()); }, 30));
  world().first<objBossPhantomBat>()->hp = 50;
  run("room tstArenaMedusa 24 176");
  step(2);
  EXPECT_FALSE(global.boss_music);
  run("room tstArenaBat 24 176");
  step(2);
  ASSERT_NE(spawner(), nullptr);
  EXPECT_FALSE(spawner()->active);
  EXPECT_TRUE(gates_parked());
  EXPECT_FALSE(exists(objBossPhantomBat::info()));
  EXPECT_EQ(defeats(), 0);
  // And it is fought again from the start, with its whole life.
  walk_in(objSpawnerPhantomBat::info());
  ASSERT_TRUE(until([&] { return exists(objBossPhantomBat::info()); }, 30));
  EXPECT_EQ(world().first<objBossPhantomBat>()->hp, 200);
}

TEST_F(EncounterTest, TheFigureClearsTheRoomOfEnemiesWithoutCountingThem) {
  enter("tstArenaBat");
  run("spawn objEnemySkeleton 150 176");
  run("spawn objEnemyPhantomBat 250 80");
  run("spawn objSpawnerMedusa 300 168");
  step(2);
  EXPECT_FALSE(exists("objEnemySkeleton"));
  EXPECT_FALSE(exists(objEnemyPhantomBat::info()));
  EXPECT_FALSE(exists("objItemHeart"));
  EXPECT_EQ(defeats(), 0);
  EXPECT_EQ(global.enemy_collection, 0);
}

TEST_F(EncounterTest, TheBarFillsFromEmptyAndFollowsTheLifeAtTwoUnitsAFrame) {
  run("game normal");
  run("box 25 14 100 176");
  run("spawn objBossPhantomBat 200 80");
  Ref<objBossBar> bar = world().first<objBossBar>();
  ASSERT_TRUE(bar);
  step();
  EXPECT_EQ(bar->max_width, 40);
  EXPECT_EQ(bar->half_hp, 100);
  EXPECT_EQ(bar->image_xscale, 2);
  step(30);
  EXPECT_EQ(bar->image_xscale, 40);
  world().first<objBossPhantomBat>()->hp = 100;
  step();
  EXPECT_EQ(bar->image_xscale, 38);
  step(20);
  EXPECT_EQ(bar->image_xscale, 20);
  world().destroy(*world().first<objBossPhantomBat>());
  step();
  EXPECT_FALSE(bar) << "the bar leaves with its boss";
  EXPECT_TRUE(exists(objDyingPhantomBat::info())) << "whatever removed it";
  EXPECT_EQ(defeats(), 0) << "a boss removed with life left is no defeat";
}

}  // namespace
