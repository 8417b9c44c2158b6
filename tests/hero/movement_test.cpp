// The hero's moves measured by his own code in small rooms: how high and how far he jumps, the tunnels, walls and
// the dash.
#include <algorithm>

#include "assets/sprites/hero/hero.h"
#include "hero_fixture.h"
#include "support/short_run.h"

namespace {

constexpr Buttons none{};
constexpr Buttons jump{.jump = true};

// Holds jump from rest and gives the height of the highest point reached, in pixels.
double jump_height(HeroTest& test, const Buttons& with = jump) {
  const double start = test.hero().y;
  double top = start;
  for (int frame = 0; frame < 120; ++frame) {
    test.step(with);
    top = std::min(top, test.hero().y);
  }
  // y grows downward, so the highest point is the smallest y.
  return start - top;
}

class MovementTest : public HeroTest {};

TEST_F(MovementTest, HisMasksAreTheShapesTheCastleIsBuiltFor) {
  // Doors, tunnels, his wall test and the dash's grid all count on these boxes about his origin.
  struct Case {
    Sprite mask;
    Box box;
  };
  // All three end 15 px below his origin: at y 192 the last row is 207, just above the floor at
  // 208. Only the top changes, giving heights of 28, 20 and 16 px, and the last of these exactly
  // fills a tunnel one tile high.
  for (const Case& c : {Case{sprMaskTovin, {-5, -12, 5, 15}}, Case{sprMaskTovinDuck, {-5, -4, 5, 15}},
                        Case{sprMaskTovinSlide, {-5, 0, 5, 15}}}) {
    ASSERT_EQ(c.mask->masks.size(), 1u) << c.mask.name();
    EXPECT_EQ(c.mask->masks[0].box, c.box) << c.mask.name();
    EXPECT_TRUE(c.mask->masks[0].pixels.empty()) << c.mask.name();
  }
}

TEST_F(MovementTest, AFullJumpRisesFiftyFourPixels) {
  enter("rmHeroJump", open_room(), 100, floor_y);
  EXPECT_EQ(jump_height(*this), 54);
}

TEST_F(MovementTest, ReleasingJumpHalvesTheRise) {
  enter("rmHeroShortJump", open_room(), 100, floor_y);
  step(jump, 3);
  const double rising = hero().yspeed;
  step(none);
  EXPECT_LT(hero().yspeed, 0);
  // Gravity of 0.2 is added first and the sum is halved after. A speed of -4, for example, would
  // become (-4 + 0.2) * 0.5 = -1.9.
  EXPECT_NEAR(hero().yspeed, (rising + 0.2) * 0.5, 1e-9);
}

TEST_F(MovementTest, ADoubleJumpAtItsBestRisesOneHundredAndNinePixels) {
  double best = 0;
  // `press` is the one frame in which jump is let go. With 5 it is held in frames 0 to 4, released
  // in 5 and pressed anew in 6, which makes the second jump. Letting go early also cuts the first
  // rise, so the best moment has to be searched for.
  for (int press = 2; press < 40; ++press) {
    global = Globals{};
    global.dubble_jump = true;
    enter("rmHeroDoubleJump", open_room(), 100, floor_y);
    const double start = hero().y;
    double top = start;
    for (int frame = 0; frame < 120; ++frame) {
      step({.jump = frame < press || frame > press});
      top = std::min(top, hero().y);
    }
    best = std::max(best, start - top);
  }
  EXPECT_EQ(best, 109);
}

TEST_F(MovementTest, InWaterAJumpRisesThirtyPixels) {
  enter("rmHeroWaterJump", open_room(), 100, floor_y);
  thing(parWater::info(), 0, 0, {0, 0, 639, 223});
  // One frame lets him meet the water before its effect on him is read.
  step(none);
  EXPECT_TRUE(hero().in_water);
  // Water leaves three quarters of the walking speed, 1.3125 px a frame.
  EXPECT_EQ(hero().walkspeed, 1.75 * 0.75);
  EXPECT_EQ(jump_height(*this), 30);
}

TEST_F(MovementTest, TheAquaticArmourKeepsTheWaterOut) {
  global.water_armor = true;
  enter("rmHeroArmour", open_room(), 100, floor_y);
  thing(parWater::info(), 0, 0, {0, 0, 639, 223});
  EXPECT_EQ(jump_height(*this), 54);
}

// Whether he gets up onto a ledge `tiles` high to his right, jumping as he runs at it and, with the Leap Stone,
// trying every moment for the second jump.
bool climbs_ledge(HeroTest& test, int tiles, bool water) {
  auto rows = open_room();
  // The ledge fills columns 12 to 38 from the floor up. For 3 tiles these are rows 10 to 12, so
  // its top is y 160 and he stands on it at 144, which is floor_y - 48.
  for (int row = 13 - tiles; row < 13; ++row) rows[row].replace(12, 27, std::string(27, '#'));
  // One try in a fresh room. Jump is held except in frame `second`, so the frame after it is a new
  // press. With -1 no frame matches and jump stays held throughout.
  const auto run = [&](int second) {
    test.enter("rmHeroLedge" + std::to_string(tiles), rows, 150, floor_y);
    if (water) test.thing(parWater::info(), 0, 0, {0, 0, 639, 223});
    // A run-up without jump, so that the first frame of the loop below is a fresh press.
    test.step({.right = true}, 10);
    for (int frame = 0; frame < 120; ++frame) test.step({.right = true, .jump = frame != second});
    // Both parts are needed: x beyond the ledge's face at 192, and y exactly the height at which
    // he stands on it.
    return test.hero().x > 12 * 16 && test.hero().y == floor_y - tiles * 16;
  };
  if (run(-1)) return true;
  // Starts at 1, because letting go in frame 0 would only delay the first jump.
  for (int second = 1; global.dubble_jump && second < 50; ++second) {
    if (run(second)) return true;
  }
  return false;
}

// Runs at a gap of `tiles` in the floor from the left, pressing jump at `take_off` and, unless `second` is -1,
// again at `second`. The frame in which he ran off the edge, and whether he landed beyond the gap.
std::pair<int, bool> run_at_gap(HeroTest& test, int tiles, bool water, int take_off, int second) {
  auto rows = open_room(60);
  // The gap opens at column 20, x 320, and with 5 tiles ends at x 400.
  rows[13].replace(20, tiles, std::string(tiles, '.'));
  test.enter("rmHeroGap" + std::to_string(tiles), rows, 250, floor_y);
  if (water) test.thing(parWater::info(), 0, 0, {0, 0, 959, 223});
  // Stays -1 until his first frame off the ground. In a run that jumps, that is the jump and not
  // the edge, so only a run without a jump measures the edge.
  int edge = -1;
  for (int frame = 0; frame < 200; ++frame) {
    test.step({.right = true, .jump = frame >= take_off && frame != second});
    const objTovin& hero = test.hero();
    if (edge < 0 && !hero.on_ground()) edge = frame;
    if (hero.y > floor_y) break;  // down in the gap
    // Back at floor height past the far side means he landed; the x test keeps the run-up, at the
    // same height, from counting.
    if (hero.y == floor_y && hero.x > (20 + tiles) * 16) return {edge, true};
  }
  return {edge, false};
}

// How many frames to press jump in that carry him over a gap; with the Leap Stone, those for which some moment for
// the second jump does.
int frames_to_press(HeroTest& test, int tiles, bool water) {
  // A take-off at frame 1000 lies beyond the 200 frames of a run, so he never jumps and walks off
  // the edge.
  const int edge = run_at_gap(test, tiles, water, 1000, -1).first;
  int frames = 0;
  // Tries the 31 frames up to the edge. The edge is 70 px from his start at no more than 1.75 px a
  // frame, so edge - 30 does not fall below 0.
  for (int take_off = edge - 30; take_off <= edge; ++take_off) {
    bool clears = run_at_gap(test, tiles, water, take_off, -1).second;
    // The second jump is tried only when a single one has failed, at each of the 49 frames after
    // take-off, and the search stops at the first that works.
    for (int second = take_off + 1; !clears && global.dubble_jump && second < take_off + 50; ++second) {
      clears = run_at_gap(test, tiles, water, take_off, second).second;
    }
    // Adds 1 for a take-off that clears, however many moments for the second jump would have done.
    frames += clears;
  }
  return frames;
}

TEST_F(MovementTest, TheHighestLedges) {
  struct Case {
    const char* how;
    bool leap_stone;
    bool water;
    int highest;
  };
  // The limits fit the heights of the jumps: 54 px clears 3 tiles (48) but not 4 (64), 109 clears
  // 6 (96) but not 7 (112), and 30 in water clears 1 (16) but not 2 (32).
  for (const Case& c :
       {Case{"jump", false, false, 3}, Case{"double jump", true, false, 6}, Case{"in water", false, true, 1}}) {
    global = Globals{};
    global.dubble_jump = c.leap_stone;
    EXPECT_TRUE(climbs_ledge(*this, c.highest, c.water)) << c.how;
    EXPECT_FALSE(climbs_ledge(*this, c.highest + 1, c.water)) << c.how;
  }
}

TEST_F(MovementTest, TheLevelGaps) {
  // An easy gap leaves 9 frames or more to press in; the widest leaves at least one.
  struct Case {
    const char* how;
    bool leap_stone;
    bool water;
    int easy;
    int widest;
  };
  // For the plain jump, a gap of 4 leaves at least 9 frames, 5 leaves between 1 and 8, and 6
  // leaves none. The other two cases are bounded in the same way.
  for (const Case& c : {Case{"jump", false, false, 4, 5}, Case{"double jump", true, false, 8, 9},
                        Case{"in water", false, true, 2, 3}}) {
    global = Globals{};
    global.dubble_jump = c.leap_stone;
    // A gap that cannot be cleared costs up to 31 * 50 runs of up to 200 frames each.
    if (c.leap_stone && short_run()) continue;  // each moment of the second jump is tried: slow under sanitizers
    EXPECT_GE(frames_to_press(*this, c.easy, c.water), 9) << c.how;
    EXPECT_LT(frames_to_press(*this, c.easy + 1, c.water), 9) << c.how;
    EXPECT_GT(frames_to_press(*this, c.widest, c.water), 0) << c.how;
    EXPECT_EQ(frames_to_press(*this, c.widest + 1, c.water), 0) << c.how;
  }
}

TEST_F(MovementTest, LeftAndRightTogetherFaceRightAndDoNothingElse) {
  enter("rmHeroBoth", open_room(), 100, floor_y);
  step({.left = true}, 5);
  const double speed = hero().xspeed;
  ASSERT_LT(speed, 0);
  step({.left = true, .right = true});
  EXPECT_EQ(hero().facing, 1);
  // The comparison is exact, so even the slightest friction or acceleration would fail it.
  EXPECT_EQ(hero().xspeed, speed) << "no acceleration and, on the ground, no friction";
}

TEST_F(MovementTest, DownAndJumpSlideOnlyWithTheUpgrade) {
  for (const bool upgrade : {false, true}) {
    global = Globals{};
    global.slide = upgrade;
    enter(upgrade ? "rmHeroSlide" : "rmHeroNoSlide", open_room(), 100, floor_y);
    // He has to be ducking before jump is pressed, or the press would be an ordinary jump.
    step({.down = true}, 2);
    step({.down = true, .jump = true});
    EXPECT_EQ(hero().sliding, upgrade);
    EXPECT_EQ(hero().y, floor_y) << "a ducking hero cannot jump";
    EXPECT_EQ(hero().xspeed, upgrade ? 2 : 0);
  }
}

TEST_F(MovementTest, HeSlidesThroughAOneTileTunnel) {
  global.slide = true;
  auto rows = open_room();
  rows[11].replace(10, 8, std::string(8, '#'));  // a ceiling one tile above the floor, x 160 to 287
  enter("rmHeroTunnel", rows, 140, floor_y);
  // His upright mask is 28 px high and the opening 16, so he stops with its right edge, x + 5,
  // short of 160.
  step({.right = true}, 20);
  EXPECT_LT(hero().x, 160 - 5) << "he cannot walk in upright";
  step({.down = true}, 2);
  step({.down = true, .jump = true});
  ASSERT_TRUE(hero().sliding);
  int frames = 0;
  while (hero().x < 300 && frames < 300) {
    step({.down = true});
    ++frames;
  }
  // The tunnel ends at x 288, so at 300 his whole mask is out of it.
  EXPECT_GE(hero().x, 300) << "through to the far side";
  EXPECT_EQ(hero().y, floor_y);
}

TEST_F(MovementTest, HeWalksUprightThroughATwoTilePassage) {
  auto rows = open_room();
  rows[10].replace(10, 8, std::string(8, '#'));  // a ceiling two tiles above the floor, x 160 to 287
  enter("rmHeroPassage", rows, 140, floor_y);
  for (int frame = 0; frame < 120 && hero().x < 300; ++frame) {
    step({.right = true});
    // The opening is 32 px high and he needs 28, so nothing should make him duck.
    EXPECT_FALSE(hero().ducking) << "x " << hero().x;
  }
  EXPECT_GE(hero().x, 300);
}

TEST_F(MovementTest, UnderALowCeilingASlideTurnsAtWalls) {
  global.slide = true;
  auto rows = open_room();
  for (int column = 1; column < 39; ++column) rows[11][column] = '#';
  rows[12][1] = '.';
  enter("rmHeroLowSlide", rows, 60, floor_y);
  // Put in upright under a ceiling 16 px above the floor, he is made to duck by hand so that the
  // slide can start.
  hero().ducking = true;
  step({.left = true, .down = true});
  step({.left = true, .down = true, .jump = true});
  ASSERT_TRUE(hero().sliding);
  // No button is held: with no room to rise, the slide keeps going. From x 60 it is about 39 px to
  // where his mask meets the left wall, so 40 frames leave time to turn.
  step(none, 40);
  EXPECT_TRUE(hero().sliding);
  EXPECT_EQ(hero().facing, 1) << "turned at the left wall";
  EXPECT_GT(hero().xspeed, 0);
}

TEST_F(MovementTest, WallClingHoldsTwentyFramesThenSlidesDownSlowly) {
  global.walljump = true;
  enter("rmHeroCling", open_room(), 24, floor_y);  // the left wall's face is x 16
  step({.jump = true}, 10);
  int held = 0;
  double last_y = 0;
  for (int frame = 0; frame < 60 && !hero().on_wall; ++frame) step({.left = true, .jump = true});
  ASSERT_TRUE(hero().on_wall);
  last_y = hero().y;
  for (int frame = 0; frame < 40; ++frame) {
    // Jump is let go here, because a new press on the wall would be a wall jump.
    step({.left = true});
    // Counts the frames in which he hangs still; over 40 frames this covers the whole hold and
    // part of the slide down.
    if (hero().y == last_y) ++held;
    EXPECT_LE(hero().y - last_y, 1) << "slides at most 1 px a frame";
    last_y = hero().y;
  }
  EXPECT_EQ(held, 20);
}

TEST_F(MovementTest, AWallJumpPushesOppositeToHisFacingInThatFrame) {
  // Pressing away from the wall turns him first, so the push goes back toward the wall.
  struct Case {
    Buttons with_jump;
    double xspeed;
  };
  // He clings to the left wall in both cases. With left held he still faces it and is pushed off
  // at 2. With right held he has turned away, so the push of -2 goes into the wall.
  for (const Case& c : {Case{{.left = true, .jump = true}, 2}, Case{{.right = true, .jump = true}, -2}}) {
    global = Globals{};
    global.walljump = true;
    enter("rmHeroWallJump", open_room(), 24, floor_y);
    step(jump, 10);
    // Jump is not held on the way to the wall, so the press that follows is a new one.
    for (int frame = 0; frame < 60 && !hero().on_wall; ++frame) step({.left = true});
    ASSERT_TRUE(hero().on_wall);
    step(c.with_jump);
    EXPECT_EQ(hero().xspeed, c.xspeed);
    EXPECT_EQ(hero().yspeed, -4.75);
  }
}

TEST_F(MovementTest, TheDashFliesLevel) {
  global.dash = true;
  auto rows = open_room(80);
  // Nothing is left below him from here to the right wall, so only the dash keeps him up.
  rows[13].replace(10, 68, std::string(68, '.'));  // the floor ends at x 160
  rows[12].replace(5, 5, std::string(5, '#'));     // a step up to stand on
  enter("rmHeroDash", rows, 100, floor_y - 16);
  for (int frame = 0; frame < 60 && hero().on_ground(); ++frame) step({.right = true});
  ASSERT_FALSE(hero().on_ground());
  step({.right = true, .dash = true});
  ASSERT_TRUE(hero().dashing);
  const double height = hero().y;
  // The dash moves him to a multiple of 8 px, so the height to hold is read after it has begun.
  EXPECT_EQ(static_cast<int>(height) % 8, 0) << "on the grid";
  for (int frame = 0; frame < 300; ++frame) {
    step({.right = true, .dash = true});
    EXPECT_EQ(hero().y, height) << "frame " << frame;
    // Stops at the first drop, so that one failure is not repeated for each remaining frame.
    if (hero().y != height) break;
  }
  EXPECT_GT(hero().x, 800);
}

TEST_F(MovementTest, ADashIntoAWallHoldsHimEvenWithoutClaws) {
  global.dash = true;
  enter("rmHeroDashWall", open_room(), 560, floor_y);
  // Puts him in the air, since he is to be caught on the wall and not to stop on the floor.
  step(jump, 6);
  step({.right = true, .dash = true});
  int frames = 0;
  while (!hero().on_wall && frames++ < 60) step({.right = true, .dash = true});
  ASSERT_TRUE(hero().on_wall);
  EXPECT_EQ(hero().cling, 20);
  const double y = hero().y;
  // Ten frames are half of the cling's 20, so he must still hang at the same height.
  step({.right = true, .dash = true}, 10);
  EXPECT_EQ(hero().y, y);
  step({.right = true, .jump = true, .dash = true});
  // -4.75 is the speed a wall jump gives him with global.walljump on, which is off here.
  EXPECT_NE(hero().yspeed, -4.75) << "no wall jump without the claws";
}

TEST_F(MovementTest, ADiveUsesUpTheDoubleJumpAndEndsTenFramesAfterLanding) {
  global.dubble_jump = true;
  global.ground_pound = true;
  enter("rmHeroDive", open_room(), 100, floor_y);
  step(jump, 8);
  // Jump must be let go for a frame, so that down with jump is a new press and starts the dive.
  step(none);
  step({.down = true, .jump = true});
  EXPECT_TRUE(hero().pounding);
  EXPECT_TRUE(hero().dubble_jumped);
  // The dive begins from a standstill, whatever speed the jump still had.
  EXPECT_EQ(hero().yspeed, 0);
  int frames = 0;
  while (hero().pounding && frames++ < 100) step({.down = true});
  // The dive is over when the loop ends, so this is the final count of frames since landing.
  EXPECT_EQ(hero().pound_counter, 10);
  EXPECT_EQ(hero().y, floor_y);
}

TEST_F(MovementTest, ADashIntoALowPassageTurnsIntoADuck) {
  global.dash = true;
  enter("rmHeroLowPassage", open_room(), 100, floor_y);
  // Headroom of 30 px from x 200 on: he fits upright, with the ceiling 2 px over his head.
  thing(parSolid::info(), 200, 208 - 30 - 16, {0, 0, 300, 15});
  int frames = 0;
  while (!hero().ducking && frames++ < 120) step({.right = true, .dash = true});
  EXPECT_TRUE(hero().ducking);
  EXPECT_FALSE(hero().dashing);
  // The loop stops in the frame he ducks, so x is where the dash ended: not before the low part
  // began.
  EXPECT_GE(hero().x + 5, 200) << "the front of his mask is under the ceiling";
}

TEST_F(MovementTest, ADiveEndsAtTheBottomOfTheRoom) {
  global.ground_pound = true;
  auto rows = open_room();
  rows[13].replace(10, 5, ".....");
  // The hole spans x 160 to 239 and his mask 185 to 195, so he drops through without touching its
  // sides.
  enter("rmHeroDiveOut", rows, 190, floor_y);
  step(jump, 5);
  step(none);
  step({.down = true, .jump = true});
  ASSERT_TRUE(hero().pounding);
  int frames = 0;
  while (hero().pounding && frames++ < 200) step({.down = true});
  EXPECT_GE(hero().y, world.room_height());
  // The count runs only after a landing, so 0 shows that leaving the room ended the dive.
  EXPECT_EQ(hero().pound_counter, 0) << "never landed";
}

TEST_F(MovementTest, InWaterNoDoubleJumpNorDash) {
  global.dubble_jump = true;
  global.dash = true;
  enter("rmHeroWaterMoves", open_room(), 100, floor_y);
  thing(parWater::info(), 0, 0, {0, 0, 639, 223});
  step(jump, 5);
  step(none);
  // A new press of both at once, in the air, where each would work if he were dry.
  step({.jump = true, .dash = true});
  EXPECT_FALSE(hero().dubble_jumped);
  EXPECT_FALSE(hero().dashing);
}

TEST_F(MovementTest, HeIsHeldInsideTheRoom) {
  enter("rmHeroClamp", {"..........", "..........", "..........", "##########"}, 5, 16);
  step({.left = true}, 30);
  // This room has no side walls, so only the clamp stops him. It holds his origin, and the left 5
  // px of his mask may lie outside.
  EXPECT_EQ(hero().x, 0);
}

TEST_F(MovementTest, ACopyOfHisStateStepsTheSame) {
  global.dash = true;
  global.dubble_jump = true;
  enter("rmHeroCopy", open_room(), 100, floor_y);
  step({.right = true, .jump = true}, 12);
  // Taken in mid-jump, so the copy has to carry speeds and jump state as well as the place.
  parPlayer saved;
  saved = hero();
  const std::vector<Buttons> plan{{.right = true}, {.dash = true}, {.jump = true, .dash = true}, {.left = true}};
  const auto run = [&] {
    std::vector<double> path;
    for (const Buttons& held : plan) {
      step(held, 7);
      path.push_back(hero().x);
      path.push_back(hero().y);
    }
    return path;
  };
  // The pad is saved along with him: the second run must start from the same held buttons, or its
  // first frame could see other presses.
  const TestPad pad = test_pad;
  const auto first = run();
  // Assigns only the parPlayer part of him. Anything the moves depend on that lies outside it
  // would make the second path differ.
  static_cast<parPlayer&>(hero()) = saved;
  test_pad = pad;
  // Eight coordinates, x and y after each of the four steps of the plan, compared exactly.
  EXPECT_EQ(run(), first);
}

}  // namespace
