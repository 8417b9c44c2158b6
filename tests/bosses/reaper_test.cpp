// The Grim Reaper: the robe that gathers itself up and lets him out as its animation ends, his script in both phases
// with the sickles of the swirl and of the rain, the dash far out past both walls that stops near the middle, the
// throw held while the scythe is out, the drop through the floor, the rain's gap; the fight won through the real
// whip; and a hero of that point of the castle who lives through his rain, his drop and his dash.
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bosses/arena.h"
#include "bosses/reaper.h"
#include "world/effects.h"

namespace {

using Reaper = objBossDeath;
using Sickle = objBossDeathSickle;
using Scythe = objBossDeathScythe;

class ReaperTest : public ArenaTest {
 protected:
  Ref<Reaper> released() {
    enter("tstArenaReaper");
    walk_in(objSpawnerDeath::info());
    until([&] { return exists(Reaper::info()); }, 200);
    return world().first<Reaper>();
  }
  // A frame in which nothing reaches the hero.
  void safe_step() {
    hero().i_frames = 2;
    global.hp = global.hp_max;
    step();
  }
  bool until_state(const Ref<Reaper>& reaper, int state, int limit = 6000) {
    return until(
        [&] {
          hero().i_frames = 2;
          global.hp = global.hp_max;
          return reaper && reaper->AI == state;
        },
        limit);
  }
  // From step 0 to the end of the cycle: the sickles each step made and the states met.
  struct Pass {
    std::map<int, int> sickles;
    std::set<int> states;
    int resumed_at = -1;  // the step the script picks up at after the last
  };
  Pass one_pass(const Ref<Reaper>& reaper) {
    Pass pass;
    std::set<std::uint64_t> seen;
    for (const Instance* already : world().all(Sickle::info())) seen.insert(already->serial());
    reaper->ai_step = 0;
    reaper->counter = 0;
    for (int frame = 0; frame < 20000 && reaper; ++frame) {
      const int before = reaper->ai_step;
      safe_step();
      if (!reaper) break;
      for (Instance* one : world().all(Sickle::info())) {
        if (seen.insert(one->serial()).second) ++pass.sickles[before];
      }
      if (before >= static_cast<int>(Reaper::cycle.size())) {
        pass.resumed_at = reaper->ai_step;
        break;
      }
      pass.states.insert(reaper->AI);
    }
    return pass;
  }
};

TEST_F(ReaperTest, TheRobeGathersItselfUpAndLetsHimOutAsItsAnimationEnds) {
  enter("tstArenaReaper");
  auto* figure = world().first<objSpawnerDeath>();
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(figure->image_speed, 0);
  step(60);
  EXPECT_FALSE(exists(Reaper::info())) << "still while the hero is away";
  walk_in(objSpawnerDeath::info());
  EXPECT_TRUE(exists(objEarthquake::info()));
  int frames = 0;
  ASSERT_TRUE(until([&] { return ++frames, exists(Reaper::info()); }, 200));
  EXPECT_GT(frames, 60) << "the roar comes before he is out";
  figure = world().first<objSpawnerDeath>();
  EXPECT_FALSE(figure->visible);
  EXPECT_EQ(figure->image_speed, 0);
  const auto* reaper = world().first<Reaper>();
  EXPECT_EQ(reaper->x, figure->x);
  EXPECT_EQ(reaper->y, figure->y);
  EXPECT_EQ(reaper->hp, 500);
  EXPECT_EQ(global.sickle_dir, 0);
  EXPECT_TRUE(exists(objBossBar::info()));
  step(200);
  EXPECT_EQ(world().count(Reaper::info()), 1) << "let out once";
}

// A pass of the twelve steps meets every state; the swirl flings one turn of forty sickles and the rain sixty volleys
// of twenty-four. At half his life the swirl is two turns and the rain ninety volleys. After the last step he picks
// up at one of the rests.
TEST_F(ReaperTest, HisSwirlAndHisRainAreLongerInTheSecondPhaseAndHeResumesAtARest) {
  Ref<Reaper> reaper = released();
  ASSERT_TRUE(reaper);
  reaper->hp = 251;
  const Pass first = one_pass(reaper);
  EXPECT_EQ(first.sickles, (std::map<int, int>{{7, 40}, {11, 60 * 24}}));
  EXPECT_EQ(first.states.size(), 7U);
  EXPECT_EQ(first.resumed_at % 2, 0);
  EXPECT_GE(first.resumed_at, 0);
  EXPECT_LE(first.resumed_at, 10);
  reaper->hp = 250;
  const Pass fierce = one_pass(reaper);
  EXPECT_EQ(fierce.sickles, (std::map<int, int>{{7, 80}, {11, 90 * 24}}));
}

// After a downpour the swirl's first sickle flies straight down.
TEST_F(ReaperTest, AfterARainTheSwirlStartsStraightDown) {
  Ref<Reaper> reaper = released();
  ASSERT_TRUE(reaper);
  global.sickle_dir = 270;
  reaper->ai_step = 7;
  reaper->counter = 0;
  ASSERT_TRUE(until(
      [&] {
        hero().i_frames = 2;
        return exists(Sickle::info());
      },
      10));
  const auto* first = world().first<Sickle>();
  EXPECT_NEAR(first->xspeed, 0, 1e-9);
  EXPECT_NEAR(first->yspeed, 4, 1e-9);
  EXPECT_EQ(global.sickle_dir, 279);
}

// Five turns, or ten at half his life.
TEST_F(ReaperTest, TheDashRunsFarPastBothWallsAndStopsNearTheMiddleOnTheWayBack) {
  Ref<Reaper> reaper = released();
  ASSERT_TRUE(reaper);
  for (const auto& [life, turns] : {std::pair{251.0, 5}, std::pair{250.0, 10}}) {
    reaper->hp = life;
    reaper->ai_step = 3;
    reaper->counter = 0;
    safe_step();
    ASSERT_EQ(reaper->AI, Reaper::DASH);
    double least = reaper->x;
    double most = reaper->x;
    int turned = 0;
    while (reaper && reaper->ai_step == 3) {
      EXPECT_TRUE(reaper->can_leave);
      const double was_facing = reaper->image_xscale;
      least = std::min(least, reaper->x);
      most = std::max(most, reaper->x);
      safe_step();
      if (reaper && reaper->image_xscale != was_facing) ++turned;
    }
    ASSERT_TRUE(reaper);
    EXPECT_TRUE(turned == turns || turned == turns + 1) << turned << " turns";
    EXPECT_LT(least, -240);
    EXPECT_GT(most, 640);
    EXPECT_EQ(reaper->counter, 0) << "a new step";
    EXPECT_LT(std::fabs(reaper->x - 200), 64) << "stopped near the middle";
    EXPECT_FALSE(reaper->can_leave);
  }
}

// The throw lasts until the scythe is back; a scythe whose master is gone is gone on its next frame.
TEST_F(ReaperTest, TheThrowWaitsForTheScytheAndTheScytheDiesWithHim) {
  Ref<Reaper> reaper = released();
  ASSERT_TRUE(until_state(reaper, Reaper::THROW));
  int frames = 0;
  bool scythe_seen = false;
  while (reaper && reaper->AI == Reaper::THROW) {
    scythe_seen = scythe_seen || exists(Scythe::info());
    safe_step();
    ++frames;
  }
  EXPECT_TRUE(scythe_seen);
  EXPECT_FALSE(exists(Scythe::info()));
  EXPECT_GT(frames, 60 + 240) << "it hangs, seeks the hero and flies back";
  Ref<Scythe> stray = world().create<Scythe>(100, 100);
  world().remove(*reaper);
  step();
  EXPECT_FALSE(stray);
}

// The drop begins only over the hero, goes out through the bottom of the room, and the rest after it brings him
// back up into his band below the vault.
TEST_F(ReaperTest, TheGuillotineFallsOverTheHeroThroughTheFloorAndHeRisesAgain) {
  Ref<Reaper> reaper = released();
  ASSERT_TRUE(until_state(reaper, Reaper::GUILLO));
  while (reaper && reaper->counter == 0) safe_step();
  ASSERT_TRUE(reaper);
  EXPECT_LT(std::fabs(reaper->x - hero().x), 16 + 1);
  double lowest = 0;
  while (reaper && reaper->AI == Reaper::GUILLO) {
    lowest = std::max(lowest, reaper->y);
    safe_step();
  }
  EXPECT_GT(lowest, world().room_height());
  ASSERT_EQ(reaper->AI, Reaper::CHILL);
  for (int frame = 0; frame < 119; ++frame) safe_step();
  EXPECT_LT(reaper->y, 64 + 24);
}

// No sickle of a volley starts within the gap, which drifts a pixel a frame.
TEST_F(ReaperTest, TheRainLeavesItsGapOpen) {
  Ref<Reaper> reaper = released();
  ASSERT_TRUE(until_state(reaper, Reaper::DOWNPOUR));
  std::set<std::uint64_t> seen;
  int sickles = 0;
  while (reaper && reaper->AI == Reaper::DOWNPOUR) {
    safe_step();
    for (Instance* one : world().all(Sickle::info())) {
      if (!seen.insert(one->serial()).second) continue;
      ++sickles;
      EXPECT_GE(std::fabs(one->x - reaper->safe_spot), Reaper::gap_half - 1);
    }
  }
  EXPECT_GE(sickles, 60 * 24);
}

TEST_F(ReaperTest, TheWhipBeatsHimAndTheFightNeverComesBack) {
  Ref<Reaper> reaper = released();
  ASSERT_TRUE(reaper);
  step();
  ASSERT_TRUE(whip_down(Reaper::info(), 3));
  EXPECT_TRUE(exists(objDyingDeath::info()));
  EXPECT_EQ(global.savedata["bestiary_boss8"].number(), 1);
  expect_won_for_good(objSpawnerDeath::info(), Reaper::info(), "tstArenaReaper");
}

}  // namespace

namespace {

// A hero of that point of the castle, with every move but the ending's, lives through the Reaper's rain, his drop
// and his dash. Outside the attack under test nothing reaches him, so each attack is measured alone.
class ReaperDodgeTest : public ReaperTest {
 protected:
  void SetUp() override {
    ReaperTest::SetUp();
    reaper = released();
    global.slide = global.walljump = global.dubble_jump = global.dash = true;
  }
  void frame(bool under_attack, const std::string& move) {
    play_exposed(under_attack, move);
    if (under_attack) ++frames_under_attack;
  }
  // Toward x, standing once within a few pixels of it.
  std::string toward(double to_x, double near = 4) {
    if (std::fabs(hero().x - to_x) <= near) return "";
    return to_x > hero().x ? "right" : "left";
  }
  // Makes him attack next, as the script would at that step.
  void next_attack(int step) {
    reaper->ai_step = step;
    reaper->counter = 0;
  }
  Ref<Reaper> reaper;
  int frames_under_attack = 0;
};

// A sickle takes about forty frames to fall to him, in which the gap drifts on: he keeps to where the gap was as the
// sickles now reaching him were let go.
TEST_F(ReaperDodgeTest, TheRainMissesAHeroWhoKeepsToWhereItsGapWas) {
  ASSERT_TRUE(reaper);
  constexpr int fall_frames = 42;
  int rains = 0;
  for (const double life : {251.0, 250.0, 251.0}) {
    reaper->hp = life;
    next_attack(11);
    std::vector<double> gap;
    frame(false, "");
    while (reaper && reaper->AI == Reaper::DOWNPOUR) {
      gap.push_back(reaper->safe_spot);
      const double aim = gap[gap.size() > fall_frames ? gap.size() - fall_frames : 0];
      frame(true, toward(aim));
    }
    ++rains;
    // The last sickles still falling.
    for (int frame_after = 0; frame_after < fall_frames + 10; ++frame_after) {
      gap.push_back(gap.back());
      frame(true, toward(gap[gap.size() - fall_frames]));
    }
  }
  EXPECT_EQ(rains, 3);
  EXPECT_EQ(hurts, 0) << "over " << frames_under_attack << " frames of rain";
}

// After its rest, once the blade begins to fall, he dashes out from under it, toward the middle of the room.
TEST_F(ReaperDodgeTest, TheGuillotineMissesAHeroWhoDashesAwayAsItFalls) {
  ASSERT_TRUE(reaper);
  int drops = 0;
  for (int one = 0; one < 6 && reaper; ++one) {
    reaper->hp = one < 3 ? 251 : 250;
    next_attack(8);  // the rest before it, which brings him back up under the vault
    while (reaper && reaper->AI != Reaper::GUILLO) frame(false, "");
    while (reaper && reaper->AI == Reaper::GUILLO) {
      std::string move;
      if (reaper->counter == 1 && std::fabs(reaper->x - hero().x) < 40) {
        move = (hero().x < 200 ? "right" : "left") + std::string(" dash");
      } else if (reaper->counter == 0) {
        move = toward(80 + 60 * one, 8);  // from a new spot each time
      }
      frame(reaper->counter == 1, move);
    }
    ++drops;
  }
  EXPECT_EQ(drops, 6);
  EXPECT_EQ(hurts, 0) << "over " << frames_under_attack << " frames of falling";
}

// He comes in at the hero's height: the hero leaps as he draws near.
TEST_F(ReaperDodgeTest, TheDashMissesAHeroWhoLeapsAsItComes) {
  ASSERT_TRUE(reaper);
  int dashes = 0;
  for (const double life : {251.0, 250.0}) {
    reaper->hp = life;
    next_attack(3);
    frame(false, "");
    while (reaper && reaper->AI == Reaper::DASH) {
      const double ahead = (hero().x - reaper->x) * reaper->image_xscale;
      const bool coming = ahead > 0 && ahead < 150 && std::fabs(reaper->y - hero().y) < 24;
      std::string move = toward(200, 8);
      if (coming || !hero().on_ground()) move = "jump";
      frame(true, move);
    }
    ++dashes;
  }
  EXPECT_EQ(dashes, 2);
  EXPECT_EQ(hurts, 0) << "over " << frames_under_attack << " frames of dashing";
}

}  // namespace
