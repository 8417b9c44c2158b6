// The hero through the real game: the workshop's script lines build the room, put him in it and hold the player's
// verbs, and the game's own loop runs each frame, as it does for a player.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "assets/types.h"
#include "core/globals.h"
#include "core/parents.h"
#include "dev/script.h"
#include "hero/cards.h"
#include "hero/corpse_run.h"
#include "hero/subweapons.h"
#include "hero/tovin.h"
#include "hero/whip.h"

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

// He dies in a real room of the castle, wakes at the save point with half his gold, goes back through the room line
// as a door would take him, and whips the ghost that holds the other half.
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
