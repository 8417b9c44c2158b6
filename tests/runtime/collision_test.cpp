// Masks: whole pixels at the position rounded half up, mirrored and scaled, against instances and the wall grid.
#include <gtest/gtest.h>

#include "platform/runtime/world.h"
#include "support/test_assets.h"

namespace {

class objBody : public Instance {
  DECLARE_TYPE(objBody, Instance)
};
OBJECT_TYPE(objBody);
class objWall : public Instance {
  DECLARE_TYPE(objWall, Instance)
};
OBJECT_TYPE(objWall);

class CollisionTest : public testing::Test {
 protected:
  void SetUp() override {
    // Grid cells answer queries as this type. Most tests here find walls without a single objWall
    // instance having been created.
    world.set_wall_type(objWall::info());
    // A floor along the bottom row and a pillar at column 5.
    world.enter(test_room("rmCollisionTest", 10, 6, {},
                          {"..........", "..........", ".....#....", ".....#....", ".....#....", "##########"}));
    body = world.create<objBody>(0, 0);
    // Left, top, right and bottom are measured from the origin, and the edges belong to the mask:
    // 11 px wide and 28 high.
    body->sprite_index = test_box_sprite("sprCollisionBody", {-5, -12, 5, 15});
  }
  World world;
  objBody* body = nullptr;
};

TEST_F(CollisionTest, TheBodyMaskEndsFifteenBelowTheOrigin) {
  // The floor's top is y 80; standing there the origin is at 64.
  EXPECT_FALSE(world.meeting(*body, 40, 64, objWall::info()));
  // The last mask row is 65 + 15 = 80, the floor's first; at 64 it is 79, just above.
  EXPECT_TRUE(world.meeting(*body, 40, 65, objWall::info()));
  EXPECT_TRUE(world.meeting(*body, 40, 64.5, objWall::info())) << "a half rounds up";
  EXPECT_FALSE(world.meeting(*body, 40, 64.49, objWall::info()));
}

TEST_F(CollisionTest, WallsAtTheSidesOfTheMask) {
  // The pillar spans x 80 to 95; the mask reaches 5 px either side of the origin.
  EXPECT_FALSE(world.meeting(*body, 74, 40, objWall::info()));
  // 75 + 5 = 80 is the pillar's first column. On the other side, 100 - 5 = 95 is its last.
  EXPECT_TRUE(world.meeting(*body, 75, 40, objWall::info()));
  EXPECT_FALSE(world.meeting(*body, 101, 40, objWall::info()));
  EXPECT_TRUE(world.meeting(*body, 100, 40, objWall::info()));
}

TEST_F(CollisionTest, FarOutsideAndAtScaleZeroNothingIsMet) {
  EXPECT_FALSE(world.meeting(*body, -42069, 64, objWall::info()));
  body->image_xscale = 0;
  // At y 70 an unscaled mask would reach row 85, inside the floor, so the zero scale alone
  // accounts for the miss.
  EXPECT_FALSE(world.meeting(*body, 40, 70, objWall::info()));
  EXPECT_TRUE(body->bounds().empty());
}

TEST_F(CollisionTest, AQueryNeverSeesTheAsker) {
  EXPECT_EQ(world.instance_at(*body, body->x, body->y, objBody::info()), nullptr);
  auto* other = world.create<objBody>(3, 0);
  other->sprite_index = body->sprite_index;
  EXPECT_EQ(world.instance_at(*body, body->x, body->y, objBody::info()), other);
  EXPECT_EQ(world.instance_at(*body, 14, 0, objBody::info()), nullptr);
  // The query tests the body as if it stood at x 13, where its left edge 8 meets the other's right
  // edge, 3 + 5 = 8. At 14 the edges are 9 and 8.
  EXPECT_EQ(world.instance_at(*body, 13, 0, objBody::info()), other);
}

TEST_F(CollisionTest, MirroredPixelMasksFollowTheDrawnShape) {
  // A blade reaching right from its origin: mirrored, it reaches left.
  auto* blade = world.create<objBody>(40, 20);
  blade->sprite_index = test_pixel_sprite("sprCollisionBlade", {"####", "#..."}, 0, 0);
  auto* dot = world.create<objBody>(0, 0);
  dot->sprite_index = test_box_sprite("sprCollisionDot", {0, 0, 0, 0});
  // Half a pixel is added to ask at the pixel's centre, clear of rounding at its edges.
  const auto hits = [&](int x, int y) { return world.instance_at_point(x + 0.5, y + 0.5, objBody::info()) == blade; };
  EXPECT_TRUE(hits(43, 20));
  EXPECT_FALSE(hits(43, 21));
  EXPECT_TRUE(hits(40, 21));
  // Mirroring turns about the origin's left edge: column 0 now covers x 39 and column 3 covers x
  // 36, so x 40 is empty.
  blade->image_xscale = -1;
  EXPECT_TRUE(hits(36, 20));
  EXPECT_FALSE(hits(40, 20));
  EXPECT_TRUE(hits(39, 21));
  // Only the width doubles. The top row covers 40 to 47, the single pixel below covers 40 and 41,
  // and row 22 stays empty.
  blade->image_xscale = 2;
  EXPECT_TRUE(hits(47, 20));
  EXPECT_TRUE(hits(41, 22) == false);
  EXPECT_TRUE(hits(41, 21));
}

class objToucher : public objBody {
  DECLARE_TYPE(objToucher, objBody)
 public:
  // The registration names no type; the handler's parameter is what says objWall.
  objToucher() { on_collision<&objToucher::touch>(); }
  int touched = 0;
  void touch(objWall&) { ++touched; }
};
OBJECT_TYPE(objToucher);

TEST_F(CollisionTest, CollisionEventsRunForEachOverlappingInstance) {
  auto* toucher = world.create<objToucher>(200, 200);
  toucher->sprite_index = body->sprite_index;
  // The toucher covers x 195 to 205. Walls at 195 and 205 reach 200 and overlap it, while the one
  // at 300 does not. All stand outside the 160 by 96 room, clear of its grid walls.
  for (const double x : {195.0, 205.0, 300.0}) {
    auto* wall = world.create<objWall>(x, 200);
    wall->sprite_index = body->sprite_index;
  }
  world.frame();
  EXPECT_EQ(toucher->touched, 2);
}

}  // namespace
