// Exits carry the hero exactly to their arrival point; arena gates stand, vanish and tell when he is inside.
#include "assets/sprites/castle/castle.h"
#include "core/files.h"
#include "world/castle_fixture.h"

namespace {

using DoorTest = CastleTest;

// He stands on the floor of the small room, his origin 16 px above it.
constexpr double floor_y = 176;

TEST_F(DoorTest, AnExitLeavesTheHeroExactlyAtItsArrivalPoint) {
  struct Case {
    double from_x;
    Room to;
    double x, y;
  };
  // The first arrives far beyond the small room's width; the second exit was never told where it leads.
  for (const Case& c : {Case{380, tstDoorsWide, 1184, 96}, Case{200, rmTestLevelA, 32, 32}}) {
    SCOPED_TRACE(c.to.name());
    enter(tstDoorsSmall, c.from_x, floor_y);
    step();
    EXPECT_EQ(world().room(), c.to);
    EXPECT_EQ(hero().x, c.x);
    EXPECT_EQ(hero().y, c.y);
  }
  // On the ledge of the wide room he stays where he arrived.
  enter(tstDoorsSmall, 380, floor_y);
  step(20);
  EXPECT_EQ(hero().x, 1184);
  EXPECT_EQ(hero().y, 96);
}

TEST_F(DoorTest, ALoadedGameLeavesTheHeroExactlyAtTheSavedPlace) {
  global.save_room = tstDoorsWide;
  global.save_x = 1184;
  global.save_y = 96;
  write_globals();
  ASSERT_TRUE(save_game());
  enter(tstDoorsSmall, 100, floor_y);
  during_next_frame(load_game);  // as the file select does
  step();
  EXPECT_EQ(world().room(), tstDoorsWide);
  EXPECT_EQ(hero().x, 1184);
  EXPECT_EQ(hero().y, 96);
}

TEST_F(DoorTest, OnlyBossRushStandsADoorLeafBesideEachExit) {
  enter(tstDoorsSmall, 100, floor_y);
  EXPECT_EQ(count<objAreaDoor>(), 0);
  global.boss_rush = true;
  enter(tstDoorsSmall, 100, floor_y);
  ASSERT_EQ(count<objAreaDoor>(), 2);
  EXPECT_EQ(world().first<objAreaDoor>()->x, 380);
}

TEST_F(DoorTest, TheGateTestPassesOnceTheHeroIsWhollyThrough) {
  enter(tstDoorsWide, 100, 176);
  step();  // the gate in the right half moves over by its width
  struct Case {
    double hero_x, encounter_x;
    bool passed;
  };
  // Gates start at 320 (left half) and 864 (right half).
  for (const Case& c : {Case{341, 600, false}, Case{342, 600, true}, Case{859, 600, false}, Case{858, 600, true},
                        Case{100, 200, true}, Case{1100, 1000, true}}) {
    SCOPED_TRACE(c.hero_x);
    hero().x = c.hero_x;
    EXPECT_EQ(boss_entry_gate_passed(c.encounter_x), c.passed);
  }
  world().remove(hero());
  EXPECT_FALSE(boss_entry_gate_passed(600));
  enter(tstDoorsSmall, 100, floor_y);
  EXPECT_TRUE(boss_entry_gate_passed(600));
}

TEST_F(DoorTest, AGateInTheRightHalfStandsMirroredOverTheSameSixteenPixels) {
  enter(tstDoorsWide, 100, 176);
  step();
  const std::vector<objGate*> gates = world().all_of<objGate>();
  ASSERT_EQ(gates.size(), 2u);
  EXPECT_EQ(gates[0]->x, 320);
  EXPECT_EQ(gates[1]->x, 880);
  EXPECT_EQ(gates[1]->image_xscale, -1);
}

TEST_F(DoorTest, OnlyAShownGateLeavesAnExplosionAndItsDissolve) {
  enter(tstDoorsWide, 100, 176);
  step(60);
  std::vector<objGate*> gates = world().all_of<objGate>();
  ASSERT_EQ(gates[0]->sprite_index, sprGate);
  world().destroy(*gates[0]);
  EXPECT_EQ(count<objGateDie>(), 1);
  EXPECT_EQ(count("objExplosion"), 1);

  // Parked off screen by an encounter, it starts appearing again and leaves nothing when removed.
  gates[1]->x = -64;
  step();
  EXPECT_EQ(gates[1]->sprite_index, sprGateAppear);
  world().destroy(*gates[1]);
  EXPECT_EQ(count<objGateDie>(), 1);
}

}  // namespace
