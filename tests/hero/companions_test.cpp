// The after-images, the follower and the debug flight.
#include <sstream>

#include "dev/script.h"
#include "hero_fixture.h"
#include "platform/input/devices.h"

namespace {

constexpr Buttons none{};

class CompanionsTest : public HeroTest {};

TEST_F(CompanionsTest, AfterImagesFollowADashAndGoWhenItEnds) {
  global.dash = true;
  enter("rmHeroTrail", open_room(60), 100, floor_y);
  step({.right = true, .dash = true}, 20);
  const int images = world.count(objPlayerTrail::info());
  EXPECT_GE(images, 5);
  EXPECT_LE(images, 7);
  // With the buttons released the dash has to run out by itself. The 120 frames only bound the
  // wait, and the assertion after the loop tells a dash that never ended from images left behind.
  for (int frame = 0; frame < 120 && hero().dashing; ++frame) step(none);
  ASSERT_FALSE(hero().dashing);
  EXPECT_EQ(world.count(objPlayerTrail::info()), 0);
}

TEST_F(CompanionsTest, TheFollowerChasesHimThroughWalls) {
  enter("rmHeroStalker", open_room(), 100, floor_y);
  // enter() creates the hero alone, so the follower counted here came with him.
  ASSERT_EQ(world.count(objPlayerStalker::info()), 1);
  auto* stalker = world.first<objPlayerStalker>();
  EXPECT_EQ(stalker->x, 100);
  stalker->x = 300;
  stalker->y = 20;  // inside the ceiling
  step(none);
  step(none);
  EXPECT_EQ(stalker->x, 296) << "4 px a frame, from the frame after it saw him";
  EXPECT_EQ(stalker->y, 24);
  // From (296, 24) it has 196 px to go across and 168 down. At 4 px a frame on each axis that
  // takes 49 and 42 frames, so 60 are enough.
  step(none, 60);
  EXPECT_LE(std::abs(stalker->x - 100), 4);
  EXPECT_LE(std::abs(stalker->y - floor_y), 4);
  EXPECT_EQ(stalker->xspeed, 0);
  EXPECT_EQ(stalker->yspeed, 0);
  world.create<objTovin>(200, floor_y);
  EXPECT_EQ(world.count(objPlayerStalker::info()), 1) << "one follower only";
}

TEST_F(CompanionsTest, FlightGoesThroughWallsAndReturnsAFreshHero) {
  global.slide = true;
  enter("rmHeroFlight", open_room(), 100, floor_y);
  // A slide starts from a duck, so down is held for two frames before jump joins it.
  step({.down = true}, 2);
  step({.down = true, .jump = true});
  ASSERT_TRUE(hero().sliding);
  // Lowered so that the refill at the start of the flight can be seen.
  global.hp = 1;
  hero().start_debug_flight();
  auto* flyer = world.first<objPortableTovin>();
  ASSERT_NE(flyer, nullptr);
  EXPECT_EQ(global.hp, global.hp_max);
  EXPECT_EQ(flyer->fallspeed, 16);
  // At 4 px a frame, 60 frames allow 240 px, more than the 192 between the floor position and the
  // top of the room.
  step({.up = true}, 60);
  EXPECT_LT(flyer->y, 16) << "up through the ceiling";
  EXPECT_EQ(flyer->yspeed, -4);
  step(none);
  EXPECT_EQ(flyer->yspeed, 0);
  flyer->y = 100;
  step({.cancel = true});
  ASSERT_TRUE(world.exists(objTovin::info()));
  EXPECT_FALSE(hero().sliding);
  EXPECT_EQ(hero().facing, 1);
  // The flight ended at y 100, which leaves the new hero 92 px to fall.
  step(none, 80);
  EXPECT_EQ(hero().y, floor_y) << "falls where the flight ended";
}

// F1 turns the hero into the flight form only in the debug build's mode.
TEST(DebugFlightKeyTest, F1StartsTheFlightOnlyInDebugMode) {
  for (const bool debug : {false, true}) {
    SCOPED_TRACE(debug);
    std::ostringstream out;
    Driver driver(GameSettings{.debug = debug}, out);
    driver.run_line("game normal");
    driver.run_line("box 20 12 100 144");
    World& world = driver.game().world();
    // The arrival's blackout holds the world still for a moment.
    ASSERT_TRUE(driver.run_until([&] { return world.exists(objTovin::info()); }, 120));
    driver.game().frame({static_cast<int>(input::Key::f1)});
    // Exactly one of the two forms exists after the key's frame, whichever mode is on.
    EXPECT_EQ(world.exists(objPortableTovin::info()), debug);
    EXPECT_EQ(world.exists(objTovin::info()), !debug);
  }
}

}  // namespace
