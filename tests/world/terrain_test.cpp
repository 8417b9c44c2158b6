// Spike presses keep their cycle, belts carry, water splashes once each way, and the fountain turns to blood.
#include "world/terrain.h"

#include "assets/sprites/castle/castle.h"
#include "world/castle_fixture.h"
#include "world/effects.h"

namespace {

using TerrainTest = CastleTest;

// The terrain room: presses at x 30, 90 and 300 (that one twice as fast), a belt of scale -2 over the floor from x 432
// to 463, a pool from x 640 to 735 and y 160 to 191, a fountain without its blobs.
TEST_F(TerrainTest, APressFurtherRightStartsLater) {
  enter(tstTerrain, 560, 160);
  std::vector<objSpikeTrap*> traps = world().all_of<objSpikeTrap>();
  ASSERT_EQ(traps.size(), 3u);
  std::array<int, 3> started{};
  for (int frame = 1; frame <= 101; ++frame) {
    step();
    for (int trap = 0; trap < 3; ++trap) {
      if (!started[trap] && traps[trap]->image_speed > 0) started[trap] = frame;
    }
  }
  EXPECT_EQ(started, (std::array<int, 3>{10, 30, 100}));
}

TEST_F(TerrainTest, APressIsHeldDownForItsDurationAtAnySpeed) {
  // Measured in frames from the start of the drop to the start of the rise, and from the rise to the next drop.
  struct Case {
    int trap;
    double drop_speed;
  };
  for (const Case& c : {Case{0, 1}, Case{2, 2}}) {
    SCOPED_TRACE(c.drop_speed);
    enter(tstTerrain, 560, 160);
    objSpikeTrap& trap = *world().all_of<objSpikeTrap>()[c.trap];
    EXPECT_EQ(trap.drop_speed, c.drop_speed);
    auto frames_until = [&](auto done) {
      int frames = 0;
      while (!done() && frames < 1000) {
        step();
        ++frames;
      }
      return frames;
    };
    frames_until([&] { return trap.sprite_index == sprSpikeTrapDown; });
    const int drop = frames_until([&] { return trap.image_speed == 0; });
    const int held = frames_until([&] { return trap.sprite_index == sprSpikeTrap; });
    const int rise = frames_until([&] { return trap.sprite_index == sprSpikeTrapDown; });
    const double rate = sprSpikeTrapDown->rate * c.drop_speed;
    EXPECT_NEAR(drop, sprSpikeTrapDown->frames / rate, 1);
    // The press is set going in the animation phase, and its alarm counts that same frame.
    EXPECT_EQ(held, trap.press_duration - 1);
    EXPECT_NEAR(rise, sprSpikeTrap->frames / (sprSpikeTrap->rate * c.drop_speed), 1);
  }
}

TEST_F(TerrainTest, OnlyAPressInViewShakesTheScreen) {
  enter(tstTerrain, 560, 160);
  // Every press out of view, the one furthest right (x 300) exactly on the edge of the margin of 16.
  for (int frame = 0; frame < 200; ++frame) {
    world().view.x = 316;
    step();
    world().view.x = 316;
    ASSERT_EQ(count<objEarthquakeShort>(), 0);
  }
  enter(tstTerrain, 560, 160);
  int shakes = 0;
  for (int frame = 0; frame < 200; ++frame) {
    step();
    world().view.x = 0;
    shakes = std::max(shakes, count<objEarthquakeShort>());
  }
  EXPECT_GT(shakes, 0);
}

TEST_F(TerrainTest, ABeltCarriesWhatStandsOnItUntilAWallStopsIt) {
  enter(tstTerrain, 456, 176);
  step(5);
  const double before = hero().x;
  step();
  EXPECT_EQ(hero().x, before - 2);
  // An enemy on the belt goes the same way; one in the air does not.
  world().remove(hero());
  Instance& standing = thing(parEnemy::info(), 456, 176, {-5, -12, 5, 15});
  Instance& flying = thing(parEnemy::info(), 456, 100, {-5, -12, 5, 15});
  step();
  EXPECT_EQ(standing.x, 454);
  EXPECT_EQ(flying.x, 456);
  // Against a wall the belt pushes no more.
  thing(parSolid::info(), 430, 160, {0, 0, 15, 31});
  standing.x = 452;
  step();
  EXPECT_EQ(standing.x, 452);
}

TEST_F(TerrainTest, WaterSplashesOnceOnEntryAndOnceOnExit) {
  enter(tstTerrain, 600, 176);
  step();
  EXPECT_FALSE(hero().sploosh);
  const std::pair<double, bool> moves[] = {{660, true}, {700, true}, {600, false}};
  for (const auto& [x, inside] : moves) {
    hero().x = x;
    step();
    EXPECT_EQ(hero().sploosh, inside) << x;
  }
}

TEST_F(TerrainTest, AFountainWithoutBlobsTurnsToBloodWithAShakeAtOnce) {
  enter(tstTerrain, 560, 160);
  step();
  const Instance& fountain = *world().first<objFountain>();
  EXPECT_EQ(fountain.sprite_index, sprFountainBlood);
  EXPECT_EQ(count<objEarthquake>(), 1);
  step(70);
  EXPECT_EQ(count<objEarthquake>() - count<objEarthquakeShort>(), 0);
}

}  // namespace

namespace {

TEST_F(TerrainTest, NoSafeSpotIsKeptOnABeltOrAnUnsafeBlock) {
  // The unsafe blocks stand from x 560 to 591 with their top at y 176; the belt runs in the floor.
  for (const double x : {448.0, 576.0}) {
    SCOPED_TRACE(x);
    enter(tstTerrain, x, x == 448 ? 176 : 160);
    step(3);
    hero().safe_x = -1;
    step(3);
    EXPECT_EQ(hero().safe_x, -1);
  }
  enter(tstTerrain, 520, 176);
  step(3);
  EXPECT_EQ(hero().safe_x, 520);
}

}  // namespace
