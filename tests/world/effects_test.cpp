// Candles swallow what is placed on them and release it; debris is capped; shakes hold and free the camera.
#include "world/effects.h"

#include "assets/sprites/effects/effects.h"
#include "world/castle_fixture.h"

namespace {

using EffectsTest = CastleTest;

// The save room's candle stands at (80, 160).
TEST_F(EffectsTest, ACandleSwallowsAPickupOnlyBeforeItsThirdFrame) {
  struct Case {
    int frames_before;
    bool swallowed;
  };
  for (const Case& c : {Case{0, true}, Case{1, true}, Case{2, false}}) {
    SCOPED_TRACE(c.frames_before);
    enter(tstSave, 300, 176);
    step(c.frames_before);
    const InstanceRef pickup = &thing(parUpgrade::info(), 80, 160, {0, 0, 7, 7});
    step();
    EXPECT_EQ(bool(pickup), !c.swallowed);
    EXPECT_EQ(world().first<objCandle>()->item_id == &parUpgrade::info(), c.swallowed);
  }
}

TEST_F(EffectsTest, AStruckCandleReleasesWhatItHoldsWithAnExplosion) {
  enter(tstSave, 300, 176);
  objCandle& candle = *world().first<objCandle>();
  candle.item_id = &parUpgrade::info();
  step(5);
  thing(parWeapon::info(), 80, 160, {0, 0, 7, 7});
  step();
  EXPECT_EQ(count<objCandle>(), 0);
  EXPECT_EQ(count<parUpgrade>(), 1);
  EXPECT_EQ(count<objExplosionSmall>(), 1);
}

TEST_F(EffectsTest, NoMoreThanEightPiecesOfDebrisAtOnce) {
  enter(tstSave, 300, 176);
  for (int piece = 0; piece < 12; ++piece) world().create<objDebris>(200, 100);
  EXPECT_EQ(count<objDebris>(), debris_limit);
}

TEST_F(EffectsTest, AShakeHoldsTheCameraSidewaysAndFreesItWhenItEnds) {
  enter(tstSave, 300, 176);
  world().view.x = 0;
  world().create<objEarthquake>(0, 0);
  world().create<objEarthquakeShort>(0, 0);
  step();
  EXPECT_EQ(world().view.speed_x, 0);
  EXPECT_LE(std::abs(world().view.x), 8);
  step(5);  // the short one has ended and freed the camera; the long one holds it again
  EXPECT_EQ(count<objEarthquake>(), 1);
  EXPECT_EQ(world().view.speed_x, 0);
  // The room ends with the shake still running: the camera follows again.
  enter(tstTerrain, 300, 176);
  EXPECT_EQ(world().view.speed_x, 8);
  EXPECT_EQ(world().view.speed_y, 8);
}

}  // namespace
