// The hero through the real game: the workshop's script lines build the room, put him in it and hold the player's
// verbs, and the game's own loop runs each frame, as it does for a player.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "assets/sprites/items/subweapons.h"
#include "assets/types.h"
#include "core/globals.h"
#include "core/parents.h"
#include "dev/script.h"
#include "hero/cards.h"
#include "hero/corpse_run.h"
#include "hero/subweapons.h"
#include "hero/tovin.h"
#include "hero/whip.h"
#include "support/short_run.h"

namespace {

// A box a screen wide and fourteen tiles high: he stands on its floor at y 192.
constexpr double floor_y = 192;

class ThroughTheGameTest : public testing::Test {
 public:
  void SetUp() override { global = Globals{}; }

  // A fresh game in a box, with the hero at rest at x on its floor.
  void enter(double x = 100) {
    driver.reset();  // one game at a time
    driver = std::make_unique<Driver>(GameSettings{}, out);
    run("box 25 14 " + std::to_string(x) + " " + std::to_string(floor_y));
    run("spawn objTovin " + std::to_string(x) + " " + std::to_string(floor_y));
    hold("", 2);
  }
  void run(const std::string& line) { driver->run_line(line); }
  void hold(const std::string& verbs, int frames = 1) {
    run("hold " + verbs);
    for (int frame = 0; frame < frames; ++frame) driver->step();
  }
  World& world() { return driver->game().world(); }
  objTovin& hero() { return static_cast<objTovin&>(*world().all_frozen_or_not(objTovin::info()).at(0)); }

  // The most he rises from the floor while the verbs of each frame are held.
  template <class Verbs>
  double rise(Verbs verbs_of_frame, int frames = 120) {
    hold("");  // a press is a press only after a release
    const double start = hero().y;
    double top = start;
    for (int frame = 0; frame < frames; ++frame) {
      hold(verbs_of_frame(frame));
      top = std::min(top, hero().y);
    }
    return start - top;
  }

  // A thing of the castle's own, its 16-pixel tile stretched over whole tiles from (x, y).
  Instance& lay(std::string_view type, double x, double y, int columns, int rows) {
    Instance* laid = world().create(*types::find(type), x, y);
    laid->image_xscale = columns;
    laid->image_yscale = rows;
    return *laid;
  }

  std::ostringstream out;
  std::unique_ptr<Driver> driver;
};

TEST_F(ThroughTheGameTest, EachJumpRisesAsHighAsTheCastleIsBuiltFor) {
  enter();
  EXPECT_EQ(rise([](int) { return std::string("jump"); }), 54) << "a full jump";
  EXPECT_EQ(hero().y, floor_y);
  enter();
  EXPECT_LE(rise([](int frame) { return std::string(frame < 3 ? "jump" : ""); }), 54 / 2)
      << "let go early, the rise is cut";

  global.dubble_jump = true;
  double best = 0;
  for (int second = 2; second < 40; ++second) {
    enter();
    best = std::max(best, rise([&](int frame) { return std::string(frame == second ? "" : "jump"); }));
  }
  EXPECT_EQ(best, 109) << "a double jump at its best";
  global.dubble_jump = false;
  enter();
  const double let_go = rise([](int frame) { return std::string(frame < 20 ? "jump" : ""); });
  enter();
  EXPECT_EQ(rise([](int frame) { return std::string(frame == 20 ? "" : "jump"); }), let_go)
      << "without the upgrade a second press does nothing";
}

// Water without the aquatic armour: a jump rises 30, and neither the double jump nor the dash works in it. The
// armour gives him back his full jump.
TEST_F(ThroughTheGameTest, InWaterAJumpRisesThirtyUntilTheArmourIsWorn) {
  const auto jump = [](int) { return std::string("jump"); };
  global.dubble_jump = true;
  global.dash = true;
  enter();
  lay("objWater", 16, 16, 23, 12);
  hold("", 2);
  EXPECT_EQ(rise(jump), 30);
  double best = 0;
  for (int second = 4; second < 30; second += short_run() ? 9 : 3) {
    enter();
    lay("objWater", 16, 16, 23, 12);
    hold("", 2);
    best = std::max(best, rise([&](int frame) { return std::string(frame == second ? "" : "jump"); }));
  }
  EXPECT_EQ(best, 30) << "no double jump in water";
  hold("", 60);
  hold("dash right", 10);
  EXPECT_FALSE(hero().dashing) << "no dash in water";

  global.water_armor = true;
  enter();
  lay("objWater", 16, 16, 23, 12);
  hold("", 2);
  EXPECT_EQ(rise(jump), 54);
}

// The slide takes him under a ceiling one tile above the floor, where he cannot walk, and keeps him going while
// the ceiling is low; in the open it dies away unless down is held.
TEST_F(ThroughTheGameTest, TheSlidePassesWhereHeCannotWalkAndDiesAwayInTheOpen) {
  global.slide = true;
  global.hp = 4;
  enter(60);
  lay("objBlock", 160, 16, 6, 11);  // a low ceiling from x 160 to 255, the tunnel 192 to 207
  hold("right", 80);
  EXPECT_LT(hero().x, 160) << "walking, he stops at the tunnel";
  hold("", 10);
  hold("down", 2);
  hold("down jump");
  EXPECT_TRUE(hero().sliding);
  EXPECT_EQ(hero().xspeed, 2);
  hold("", 120);
  EXPECT_GT(hero().x, 256) << "let go under the ceiling, he slides on through it";
  hold("", 120);
  EXPECT_FALSE(hero().sliding) << "and in the open the slide dies away";
  const double stopped = hero().x;
  EXPECT_LT(stopped, 256 + 40);

  hold("left", 2);
  hold("", 10);
  hold("down", 2);
  hold("down jump");
  for (int frame = 0; frame < 20; ++frame) hold("down");
  EXPECT_EQ(std::abs(hero().xspeed), 2) << "held down, a slide at full speed keeps it";
}

// Against a wall in the air with the claws he hangs still for 20 frames, then slides down at most 1 px a frame,
// and jumps off it away from the wall.
TEST_F(ThroughTheGameTest, TheClingHoldsTwentyFramesThenSlidesAndLetsHimJumpOff) {
  global.walljump = true;
  enter(360);
  hold("right", 20);
  hold("right jump", 20);  // up against the box's right wall
  hold("right");
  for (int frame = 0; frame < 60 && !hero().on_wall; ++frame) hold("right");
  ASSERT_TRUE(hero().on_wall);
  const double held_at = hero().y;
  int still = 0;
  while (hero().y == held_at && still < 60) {
    hold("right");
    ++still;
  }
  EXPECT_GE(still, 20) << "the hold";
  EXPECT_LE(still, 23) << "then down, from a standstill";
  for (int frame = 0; frame < 10; ++frame) {
    const double before = hero().y;
    hold("right");
    EXPECT_LE(hero().y - before, 1) << "down the wall at wallspeed";
  }
  const double on_the_wall = hero().y;
  hold("right jump");
  hold("", 8);
  EXPECT_LT(hero().y, on_the_wall - 10) << "a wall jump";
  EXPECT_LT(hero().xspeed, 0) << "away from the wall";
}

// The dash flies level, in the air as on the ground, chaining while dash is held, and ends in a cling at a wall.
TEST_F(ThroughTheGameTest, TheDashFliesLevelWhileHeldAndClingsAtAWall) {
  global.dash = true;
  enter(60);
  hold("jump", 12);
  hold("dash right");
  EXPECT_TRUE(hero().dashing);
  const double level = hero().y;
  double lowest = level;
  int frames = 1;
  while (hero().dashing && frames < 400) {
    hold("dash");
    lowest = std::max(lowest, hero().y);
    ++frames;
  }
  EXPECT_EQ(lowest, level) << "no height lost";
  EXPECT_GT(frames, 60) << "chained while held";
  EXPECT_TRUE(hero().on_wall) << "into the wall, a cling";
  EXPECT_GT(hero().x, 25 * 16 - 40);
}

// The dive: never from the ground; in the air it drops him at up to 8 px a frame, straight down, and gives control
// back 10 frames after he lands.
TEST_F(ThroughTheGameTest, TheDiveFallsFastAndStraightAndOnlyFromTheAir) {
  global.ground_pound = true;
  enter();
  hold("down jump");
  EXPECT_FALSE(hero().pounding) << "not from the ground";
  hold("", 10);
  hold("jump", 14);
  hold("right");
  hold("down jump right");
  ASSERT_TRUE(hero().pounding);
  const double x = hero().x;
  double fastest = 0;
  while (hero().y < floor_y) {
    const double before = hero().y;
    hold("right");
    fastest = std::max(fastest, hero().y - before);
  }
  EXPECT_EQ(fastest, 8);
  EXPECT_EQ(hero().x, x) << "straight down";
  int landed = 0;
  while (hero().pounding && landed < 30) {
    hold("");
    ++landed;
  }
  EXPECT_NEAR(landed, 10, 1);
}

TEST_F(ThroughTheGameTest, HeWalksAtHisSpeedAndWallsStopHim) {
  enter(100);
  hold("right", 60);
  const double walked = hero().x - 100;
  hold("right", 400);
  EXPECT_GT(walked, 0);
  EXPECT_LE(hero().x, 25 * 16 - 16 - 4) << "held by the box's right wall";
  EXPECT_EQ(hero().y, floor_y);
  hold("", 2);
  const double stopped = hero().x;
  hold("", 10);
  EXPECT_EQ(hero().x, stopped) << "at rest he stands still";
}

TEST_F(ThroughTheGameTest, EachWhipHurtsARealEnemyByItsDamageOncePerHurtTime) {
  struct Case {
    int kind;
    double damage;
  };
  for (const Case& c : {Case{whip_leather, 8}, Case{whip_morningstar, 8}, Case{whip_flame, 2}, Case{whip_frost, 16},
                        Case{whip_thunder, 3}}) {
    SCOPED_TRACE(whip_kind(c.kind).name);
    global = Globals{};
    global.morningstar = c.kind != whip_leather;
    global.flame_whip = global.ice_whip = global.thunder_whip = true;
    global.current_whip = c.kind;
    enter(100);
    run("spawn objEnemyAxeKnight 130 " + std::to_string(floor_y));
    auto* enemy = static_cast<parEnemy*>(world().first(*types::find("objEnemyAxeKnight")));
    ASSERT_NE(enemy, nullptr);
    const double life = enemy->hp;
    hold("attack");
    int frames = 1;
    int first_hit = 0;
    while (hero().attacking && frames < 200) {
      hero().i_frames = 2;  // the knight may not hurt him meanwhile
      hold("");
      ++frames;
      if (!first_hit && enemy->hp < life) first_hit = frames;
    }
    ASSERT_GT(first_hit, 0);
    const double taken = life - enemy->hp;
    EXPECT_GE(taken, c.damage);
    EXPECT_EQ(std::fmod(taken, c.damage), 0) << "each hit deals the whip's whole damage";
    const int swing_frames = static_cast<int>(std::ceil(3 / (0.3 * whip_kind(c.kind).swing_speed)));
    EXPECT_NEAR(frames, swing_frames + whip_kind(c.kind).hold_frames + 1, 2) << "wind-up, lash and hold";
  }
}

TEST_F(ThroughTheGameTest, EachSubweaponIsThrownByItsVerbAndItsCardChangesWhatFlies) {
  struct Case {
    int subweapon;
    std::string_view flies;  // the type of what is thrown
    int* card;
    int frames;         // after the throw, when they are counted
    int without, with;  // how many are thrown, without its card and with it
  };
  const Case cases[]{
      {subweapon_knife, "objKnife", &global.knife_card, 12, 1, 3},
      {subweapon_holy_water, "objHolyFlame", &global.holywater_card, 240, 1, 8},
  };
  for (const Case& c : cases) {
    for (const bool carded : {false, true}) {
      SCOPED_TRACE(std::string(c.flies) + (carded ? " with its card" : " without its card"));
      global = Globals{};
      global.current_subweapon = c.subweapon;
      global.subweapon_cost = subweapon_price(c.subweapon);
      global.hearts = 50;
      *c.card = carded ? card_equipped : 0;
      enter(100);
      hold("subweapon");
      std::set<std::uint64_t> flown;
      for (int frame = 0; frame < c.frames; ++frame) {
        hold("");
        for (Instance* one : world().all(*types::find(c.flies))) flown.insert(one->serial());
      }
      EXPECT_EQ(std::ssize(flown), carded ? c.with : c.without);
      EXPECT_EQ(global.hearts, 50 - subweapon_price(c.subweapon));
    }
  }
}

// The other six, each thrown by the player's button at its price, and what its card changes, measured on what flies.
TEST_F(ThroughTheGameTest, TheOtherSixSubweaponsAtTheirPriceAndWhatTheirCardsChange) {
  struct Case {
    int subweapon;
    int* card;
    int frames;  // watched after the press
    double without, with, within;
    std::string_view measure;
  };
  const Case cases[]{
      {subweapon_axe, &global.axe_card, 10, 0, 1, 0, "the larger axe"},
      {subweapon_bible, &global.bible_card, 300, 180, 240, 2, "frames the bible circles"},
      {subweapon_boomerang, &global.boomerang_card, 120, 40, 79, 2, "frames out before it turns"},
      {subweapon_rosary, &global.rosary_card, 240, 32, 128, 2, "sway of the beads"},
      {subweapon_stopwatch, &global.watch_card, 5, 300, 600, 2, "frames of stopped time"},
      {subweapon_laurel, &global.laurel_card, 5, 1, 2, 0, "life healed"},
  };
  for (const Case& c : cases) {
    for (const bool carded : {false, true}) {
      SCOPED_TRACE(std::string(c.measure) + (carded ? " with its card" : " without its card"));
      global = Globals{};
      global.current_subweapon = c.subweapon;
      global.subweapon_cost = subweapon_price(c.subweapon);  // the game's keeper of it is not in the box
      global.hearts = 50;
      global.hp = 1;
      *c.card = carded ? card_equipped : 0;
      enter(100);
      const double from = hero().x;
      hold("subweapon");
      EXPECT_EQ(global.hearts, 50 - subweapon_price(c.subweapon)) << "its price";
      double seen = 0;
      int out = 0;  // frames the boomerang flies away from him
      double farthest = 0;
      for (int frame = 0; frame < c.frames; ++frame) {
        hold("");
        if (c.subweapon == subweapon_axe) {
          for (Instance* axe : world().all(objAxe::info())) seen = axe->sprite_index == sprSubAxeCard ? 1 : 0;
        } else if (c.subweapon == subweapon_bible) {
          seen += world().exists(objBible::info()) ? 1 : 0;
        } else if (c.subweapon == subweapon_boomerang) {
          for (Instance* boomerang : world().all(objBoomerang::info())) {
            if (std::abs(boomerang->x - from) > farthest) {
              farthest = std::abs(boomerang->x - from);
              out = frame + 1;
            }
          }
          seen = out;
        } else if (c.subweapon == subweapon_rosary) {
          for (Instance* bead : world().all(objRosary::info())) seen = std::max(seen, std::abs(bead->x - from));
        } else if (c.subweapon == subweapon_stopwatch) {
          seen = std::max(seen, double(global.timestop));
        } else {
          seen = global.hp - 1;
        }
      }
      EXPECT_NEAR(seen, carded ? c.with : c.without, c.within);
    }
  }
}

// A real enemy's touch: life lost by its damage, thrown back away from it and up, no control until he lands, then
// 60 frames of blinking. A hazard throws him straight up and, once down, puts him back on the last spot he stood
// safely, blinking 120 frames. Hit while sliding under a low ceiling he slides on, blinking 30.
TEST_F(ThroughTheGameTest, HurtThrowsHimBackAndHeBlinksAfterwards) {
  const auto hurt_until_recovered = [&](std::string_view verbs) {
    int frames = 0;
    while (!hero().hurting && frames < 120) {
      hold(std::string(verbs));
      ++frames;
    }
    EXPECT_TRUE(hero().hurting);
    while (hero().hurting && frames < 400) {
      hold(std::string(verbs));
      ++frames;
    }
    return hero().i_frames;
  };

  enter(100);
  run("spawn objEnemySkeleton 124 " + std::to_string(floor_y));
  const int life = global.hp;
  int frames = 0;
  while (!hero().hurting && frames++ < 120) hold("");
  ASSERT_TRUE(hero().hurting);
  EXPECT_EQ(global.hp, life - 1) << "the skeleton's damage";
  EXPECT_LT(hero().xspeed, 0) << "thrown back away from it";
  hold("right");
  EXPECT_LT(hero().y, floor_y) << "and up";
  EXPECT_LT(hero().xspeed, 0) << "with no control of his own";
  // The blink's frames are counted from the one he recovers in.
  EXPECT_EQ(hurt_until_recovered("") + 1, 60);
  hold("", 59);
  EXPECT_EQ(hero().i_frames, 0);

  enter(60);
  lay("objSpikes", 200, 192, 4, 1);
  const int before = global.hp;
  EXPECT_EQ(hurt_until_recovered("right") + 1, 120);
  EXPECT_EQ(global.hp, before - 1);
  EXPECT_LT(hero().x, 200) << "back on the safe side of the spikes";
  hold("", 200);
  EXPECT_FALSE(hero().hurting) << "where he is put back, the spikes do not reach him";
  EXPECT_EQ(global.hp, before - 1);
  EXPECT_EQ(hero().y, floor_y);

  global.slide = true;
  global.hp = 4;
  enter(60);
  lay("objBlock", 160, 16, 12, 11);  // a long low ceiling
  run("spawn objEnemySkeleton 240 " + std::to_string(floor_y));
  hold("", 10);
  hold("down", 2);
  hold("down right jump");
  ASSERT_TRUE(hero().sliding);
  EXPECT_EQ(hurt_until_recovered("down") + 1, 30);
  EXPECT_TRUE(hero().sliding) << "under the ceiling the slide goes on";
}

// He dies in a real room of the castle, wakes at the save point with half his gold, goes back through the room line
// as a door would take him, and whips the ghost that holds the other half.
TEST_F(ThroughTheGameTest, BackAtASavePointAfterADeathOrALoadHeStandsOnTheFloorAndWalks) {
  // Each save point stands on its floor; the hero's origin is 16 pixels above his feet.
  struct Save {
    const char* room;
    double x, y, floor;
  };
  for (const Save& save : {Save{"entEntranceHallSave", 200, 144, 160}, Save{"toyToyRoomSave", 200, 192, 208}}) {
    SCOPED_TRACE(save.room);
    enter();
    run(std::string("set save_room ") + save.room);
    global.save_x = save.x;
    global.save_y = save.y;
    global.hp = 1;
    run("spawn objEnemySkeleton " + std::to_string(hero().x + 8) + " " + std::to_string(hero().y));
    ASSERT_TRUE(driver->run_until([&] { return world().exists(objTovinDie::info()); }, 300));
    ASSERT_TRUE(driver->run_until(
        [&] { return world().exists(objTovin::info()) && !world().exists(objTovinDie::info()); }, 600));
    hold("", 20);
    EXPECT_EQ(hero().y, save.floor - 16);
    const double from = hero().x;
    hold("right", 40);
    EXPECT_GT(hero().x, from + 20) << "he is not held in the floor";
  }
}

TEST_F(ThroughTheGameTest, TheCorpseRunFromADeathToTheGoldWhippedBack) {
  global.arsenalswap_card = card_equipped;
  global.gold = 300;
  enter();
  run("set save_room entFoyer");
  global.save_x = 16;
  global.save_y = 176;
  run("room entFoyerAccess 48 128");
  hold("", 30);  // down to the floor
  global.hp = 1;
  run("spawn objEnemySkeleton " + std::to_string(hero().x + 8) + " " + std::to_string(hero().y));
  ASSERT_TRUE(driver->run_until([&] { return world().exists(objTovinDie::info()); }, 300)) << "the skeleton kills him";
  ASSERT_TRUE(
      driver->run_until([&] { return world().exists(objTovin::info()) && !world().exists(objTovinDie::info()); }, 600));
  EXPECT_EQ(std::string(world().room().name()), "entFoyer");
  EXPECT_EQ(global.hp, global.hp_max);
  EXPECT_EQ(global.gold, 150);

  run("room entFoyerAccess 48 128");
  Ref<objCorpseRun> ghost = world().first<objCorpseRun>();
  ASSERT_TRUE(ghost) << "the ghost waits where he fell";
  EXPECT_EQ(ghost->value, 150);
  global.current_whip = whip_leather;
  const int before = global.gold;  // with whatever the skeleton dropped
  for (int frame = 0; frame < 1200 && ghost; ++frame) {
    // From the side with more of the room, clear of the door he came in by.
    const int side = ghost->x < 200 ? 1 : -1;
    hero().x = ghost->x + 34 * side;
    hero().y = ghost->y;
    hero().facing = -side;
    hero().i_frames = 2;
    hold(frame % 24 == 0 ? "attack" : "");
  }
  EXPECT_FALSE(ghost) << "the whip lays it: it is seen, and met, as any enemy";
  hold("", 2);
  // The 150 back, and perhaps a coin the lashes knocked out of the room's candles.
  EXPECT_GE(global.gold, before + 150);
  EXPECT_LT(global.gold, before + 150 + 10);
  EXPECT_EQ(corpse::number(corpse::run), 0);
}

}  // namespace
