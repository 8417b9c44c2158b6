// The picture he shows in each state, and the blink of his invulnerability.
#include "assets/sprites/hero/hero.h"
#include "hero_fixture.h"

namespace {

constexpr Buttons none{};

class PictureTest : public HeroTest {
 public:
  void SetUp() override {
    HeroTest::SetUp();
    world.paint_self = [this](const Instance& instance) {
      if (instance.is(objTovin::info())) ++paintings;
    };
  }
  int paintings = 0;
};

TEST_F(PictureTest, EachStateShowsItsSprite) {
  struct Case {
    const char* what;
    Buttons held;
    int frames;
    Sprite shown;
  };
  global.dubble_jump = true;
  global.slide = true;
  global.dash = true;
  global.ground_pound = true;
  for (const Case& c : {
           Case{"standing", none, 5, sprTovinIdleR},
           Case{"walking left", {.left = true}, 10, sprTovinWalkL},
           Case{"ducking", {.down = true}, 5, sprTovinDuckR},
           Case{"jumping", {.jump = true}, 5, sprTovinJumpR},
           Case{"sliding", {.down = true, .jump = true}, 3, sprTovinSlideR},
           Case{"dashing", {.dash = true}, 3, sprTovinDashR},
       }) {
    enter("rmHeroPictures", open_room(), 100, floor_y);
    // A slide starts from a duck, so down is held for two frames before jump joins it.
    if (c.held.down && c.held.jump) step({.down = true}, 2);
    step(c.held, c.frames);
    EXPECT_EQ(hero().sprite_index, c.shown) << c.what;
  }
}

TEST_F(PictureTest, TheWalkRunsWithHisSpeedAndTheDashFlickersThenHolds) {
  global.dash = true;
  enter("rmHeroPictureSpeeds", open_room(60), 100, floor_y);
  step({.right = true}, 3);
  // The animation follows the ground covered: at 1.75 px a frame image_speed would be 1.
  EXPECT_DOUBLE_EQ(hero().image_speed, hero().xspeed / 1.75);
  step(none, 30);
  step({.dash = true});
  ASSERT_TRUE(hero().dashing);
  while (hero().dashing) {
    const int counter = hero().dash_counter;
    // Up to 20 the counter's parity picks the frame, so 7 shows 1 and 8 shows 0; from 21 on it is
    // frame 2.
    EXPECT_EQ(hero().frame(), counter > 20 ? 2 : counter % 2) << "dash frame " << counter;
    step(none);
  }
}

TEST_F(PictureTest, HurtShowsItsFrameByWhereHeIsAndBlinksAfterwards) {
  global.hp = 10;
  enter("rmHeroPictureHurt", open_room(), 100, floor_y);
  hero().touch_enemy(static_cast<parEnemy&>(thing(parEnemy::info(), 0, 300, {0, 0, 0, 0})));
  step(none);
  EXPECT_EQ(hero().sprite_index, sprTovinDamageR);
  EXPECT_EQ(hero().frame(), 0) << "in the air";
  while (hero().hurting) step(none);
  paintings = 0;
  int shown = 0;
  for (int frame = 0; frame < 10; ++frame) {
    const int before = paintings;
    step(none);
    // Adds one for a frame in which he was painted, however many paintings it had.
    shown += paintings > before;
    EXPECT_EQ(paintings > before, hero().i_frames % 2 == 0);
  }
  EXPECT_EQ(shown, 5) << "every other frame";
}

}  // namespace
