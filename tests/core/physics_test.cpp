// The pixel-stepped physics against walls of the tile grid and small solid blocks.
#include <gtest/gtest.h>

#include <vector>

#include "core/object.h"
#include "core/parents.h"
#include "support/test_assets.h"

namespace {

// Moves a body of a single pixel through the physics, one frame per call, against a floor and
// blocks laid out for each test. y grows downwards and the floor's top is 160, so a body standing
// on it has y 159. Positions are whole pixels; the fractions of a speed are kept apart and carried
// from frame to frame. Tests that use the body for several cases therefore call scrPhysicsInit
// before setting up the next one.
class objPhysicsBody : public GameObject {
  DECLARE_TYPE(objPhysicsBody, GameObject)
};
OBJECT_TYPE(objPhysicsBody);

class PhysicsTest : public testing::Test {
 protected:
  void SetUp() override {
    // The floor and the blocks made below share this type, so the body meets both in the same way.
    world.set_wall_type(parSolid::info());
    // Open air above a floor whose top is y 160.
    world.enter(test_room("rmPhysicsTest", 25, 14, {},
                          {".........................", ".........................", ".........................",
                           ".........................", ".........................", ".........................",
                           ".........................", ".........................", ".........................",
                           ".........................", "#########################"}));
    body = world.create<objPhysicsBody>(100, 159);
    // One pixel, at the origin.
    body->sprite_index = test_box_sprite("sprPhysicsDot", {0, 0, 0, 0});
    body->scrPhysicsInit();
  }
  // A solid block covering the pixels from (left, top) to (right, bottom).
  void block(int left, int top, int right, int bottom) {
    // Both corners belong to the block, so its box runs from 0 to the difference: from 104 to 120
    // is 17 pixels wide, and equal top and bottom make it one pixel high.
    Instance* made = world.create(parSolid::info(), left, top);
    made->sprite_index =
        test_box_sprite("sprPhysicsBlock" + std::to_string(right - left) + "x" + std::to_string(bottom - top),
                        {0, 0, right - left, bottom - top});
  }
  // The x of the body after each of `frames` frames.
  std::vector<double> xs(int frames) {
    std::vector<double> seen;
    for (int frame = 0; frame < frames; ++frame) {
      body->scrPhysics();
      seen.push_back(body->x);
    }
    return seen;
  }
  World world;
  objPhysicsBody* body = nullptr;
};

TEST_F(PhysicsTest, FractionsOfASpeedGatherIntoWholePixels) {
  struct Case {
    double xspeed;
    std::vector<double> xs;
  };
  // At -1.5 the first frame moves one pixel and keeps a half; the second has two whole pixels to
  // go, from 99 to 97.
  for (const Case& c : {Case{0.5, {100, 101, 101, 102}}, Case{-1.5, {99, 97, 96, 94}}, Case{1.75, {101, 103, 105, 107}},
                        Case{0.25, {100, 100, 100, 101}}}) {
    body->x = 100;
    body->scrPhysicsInit();
    body->xspeed = c.xspeed;
    EXPECT_EQ(xs(4), c.xs) << "xspeed " << c.xspeed;
  }
}

TEST_F(PhysicsTest, TurningRoundKeepsTheGatheredFraction) {
  body->xspeed = 0.5;
  body->scrPhysics();
  EXPECT_EQ(body->x, 100);
  // The fraction is kept without a direction. The half gathered going right and the half going
  // left add up to one pixel to the left; with signs they would cancel and leave the body at 100.
  body->xspeed = -0.5;
  body->scrPhysics();
  EXPECT_EQ(body->x, 99);
}

TEST_F(PhysicsTest, ARiseOfOnePixelIsClimbedAndTwoPixelsStop) {
  block(104, 159, 120, 159);  // one pixel high
  body->yspeed_accel = 0.35;
  body->xspeed = 1;
  // Six frames at one pixel each end at 107 and not 106, because climbing gives one pixel extra.
  for (int frame = 0; frame < 6; ++frame) body->scrPhysics();
  EXPECT_EQ(body->x, 107) << "the third frame's step went a free pixel and up the rise";
  EXPECT_EQ(body->y, 158) << "up on the rise";
  EXPECT_EQ(body->xspeed, 1) << "a rise never stops the motion";

  block(110, 156, 112, 158);  // two pixels over the rise
  for (int frame = 0; frame < 6; ++frame) body->scrPhysics();
  // The last free pixel before the block, whose left edge is 110.
  EXPECT_EQ(body->x, 109);
  EXPECT_EQ(body->xspeed, 0);
}

TEST_F(PhysicsTest, ADropOfOnePixelIsFollowed) {
  block(90, 159, 103, 159);  // the body stands on a ledge one pixel above the floor
  body->x = 100;
  body->y = 158;
  body->yspeed_accel = 0.35;
  body->xspeed = 1;
  // The ledge ends at 103, so the step to 104 goes down a pixel without costing any way forward.
  const std::vector<double> expected{101, 102, 103, 104, 105};
  EXPECT_EQ(xs(5), expected);
  EXPECT_EQ(body->y, 159);
  EXPECT_EQ(body->yspeed, 0);
}

TEST_F(PhysicsTest, EdgeSnapKeepsASlowWalkerOnFallingGround) {
  // A staircase falling two pixels a pixel: at 1 px a frame he keeps his feet; at 2 he leaves the ground.
  for (int step = 0; step < 6; ++step) block(100 + step, 140 + 2 * step, 100 + step, 159);
  struct Case {
    double xspeed;
    bool keeps_contact;
  };
  for (const Case& c : {Case{1, true}, Case{2, false}}) {
    body->scrPhysicsInit();
    body->yspeed_accel = 0.35;
    body->x = 100;
    // Standing on the first stair, whose top is 140. Two frames at speed 1 cross two stairs and
    // have four pixels to drop; at speed 2 they cross four and have eight.
    body->y = 139;
    body->xspeed = c.xspeed;
    body->scrPhysics();
    body->scrPhysics();
    EXPECT_EQ(body->on_ground(), c.keeps_contact) << "xspeed " << c.xspeed;
  }
}

TEST_F(PhysicsTest, GravityLandingAndCeilings) {
  struct Case {
    const char* what;
    double y, yspeed, accel;
    int frames;
    double y_after, yspeed_after;
  };
  block(0, 100, 399, 103);  // a ceiling whose underside is y 103, over the air from 104 down
  for (const Case& c : {
           Case{"standing still does not move", 159, 0, 0.35, 3, 159, 0},
           Case{"no gravity neither falls nor lands", 120, 0.5, 0, 4, 122, 0.5},
           Case{"no gravity at rest on the floor", 159, 0, 0, 3, 159, 0},
           Case{"a fall lands on the floor", 150, 4, 0.35, 4, 159, 0},
           Case{"landing with a carried pixel does not hop", 159, 0.5, 0.35, 1, 159, 0},
           Case{"a rise against the ceiling is slowed, not stopped", 104, -3, 0.2, 1, 104, -2.7},
       }) {
    body->scrPhysicsInit();
    body->x = 200;
    body->y = c.y;
    body->yspeed = c.yspeed;
    // Set after scrPhysicsInit, so the body starts with a fraction already gathered. In the case
    // without gravity, 0.6 and four times 0.5 make 2.6, which moves it two whole pixels from 120
    // to 122.
    body->subpixel_y = 0.6;
    body->yspeed_accel = c.accel;
    for (int frame = 0; frame < c.frames; ++frame) body->scrPhysics();
    EXPECT_EQ(body->y, c.y_after) << c.what;
    EXPECT_NEAR(body->yspeed, c.yspeed_after, 1e-9) << c.what;
  }
}

TEST_F(PhysicsTest, UnderACeilingTheRiseTurnsDownAtPointThreeAFrame) {
  block(0, 100, 399, 103);
  body->y = 104;
  body->yspeed = -3;
  // Gravity alone would need 15 frames to use up a speed of 3, so a count of ten shows that the
  // ceiling sets its own rate.
  body->yspeed_accel = 0.2;
  int frames = 0;
  // Ends once the body no longer rises; until then it must stay pressed against the ceiling.
  while (body->yspeed < 0) {
    body->scrPhysics();
    EXPECT_EQ(body->y, 104) << "frame " << frames;
    ++frames;
  }
  EXPECT_EQ(frames, 10) << "-3 + 0.3 a frame";
}

TEST_F(PhysicsTest, DefyingPhysicsPassesThroughWalls) {
  body->y = 150;
  body->xspeed = 0.5;
  body->yspeed = 4;
  body->yspeed_accel = 0.35;
  // Four frames at 0.5 and 4 give two pixels across and sixteen down, past the floor's top at 160.
  // The acceleration is set above only to show that it is not applied.
  for (int frame = 0; frame < 4; ++frame) body->scrDefyPhysics();
  EXPECT_EQ(body->x, 102);
  EXPECT_EQ(body->y, 166) << "into the floor";
  EXPECT_EQ(body->yspeed, 4) << "no gravity";
}

}  // namespace
