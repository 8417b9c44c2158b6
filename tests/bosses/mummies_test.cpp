// The five mummies: the master coffin that wakes the fight, the coffins that shake and open one, then two and two,
// each defeat counted once and the arena opened after the fifth with one crown; and one mummy's script, from its
// opening roar and teleport to the strips that warn where it returns.
#include <algorithm>
#include <set>
#include <vector>

#include "bosses/arena.h"
#include "bosses/mummies.h"
#include "hero/pickups.h"
#include "world/effects.h"

namespace {

using Mummy = objBossMummy;

// Fixture for the five coffins and their mummies, with helpers that wake the fight, count open
// coffins and recorded defeats, and beat one mummy at a time.
class MummiesTest : public ArenaTest {
 protected:
  // The hero walks right until the coffin of order 0 is active, then stops. Testing first that a
  // coffin exists keeps first_coffin() from being dereferenced in a room without any.
  void wake() {
    enter("tstArenaMummies");
    run("hold right");
    until([&] { return world().first<objSpawnerMummies>() && first_coffin()->active; }, 300);
    run("hold");
    step();
  }
  // Found by its order, not by its place in the world's list; null when that coffin is gone, as
  // after the fight.
  objSpawnerMummies* first_coffin() {
    for (Instance* one : world().all(objSpawnerMummies::info())) {
      auto* coffin = static_cast<objSpawnerMummies*>(one);
      if (coffin->mummy_order == 0) return coffin;
    }
    return nullptr;
  }
  int open_coffins() {
    const auto coffins = world().all(objSpawnerMummies::info());
    return static_cast<int>(std::ranges::count_if(
        coffins, [](const Instance* one) { return !static_cast<const objSpawnerMummies*>(one)->closed(); }));
  }
  // A save without the entry reads as 0, and looking it up with find() does not add one.
  int defeats() {
    const auto found = global.savedata.find("bestiary_boss3");
    return found == global.savedata.end() ? 0 : static_cast<int>(found->second.number());
  }
  // The first mummy out is whipped down as it roars; the later ones fall at once, as a beaten mummy does.
  bool beat_one(bool with_the_whip) {
    // False when no mummy is out to beat. Life is set to 0 before the destroy so that it goes as a
    // beaten one.
    if (with_the_whip) return whip_down(Mummy::info(), 1);
    auto* mummy = world().first<Mummy>();
    if (!mummy) return false;
    mummy->hp = 0;
    world().destroy(*mummy);
    return true;
  }
  // Frames on, the hero kept whole and out of reach.
  void wait(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      hero().i_frames = 2;  // still untouchable once this frame has counted it down
      global.hp = global.hp_max;
      step();
    }
  }
};

TEST_F(MummiesTest, TheCoffinsOpenOneThenTwoAndTwoAndTheFifthDefeatEndsTheFight) {
  wake();
  ASSERT_NE(first_coffin(), nullptr);
  EXPECT_TRUE(global.boss_music);
  int frames = 0;
  ASSERT_TRUE(until([&] { return ++frames, exists(Mummy::info()); }, 400));
  EXPECT_EQ(frames, 239) << "two seconds still, two shaking, from the frame after it woke";
  EXPECT_EQ(open_coffins(), 1);
  EXPECT_FALSE(exists(objBossBar::info())) << "a mummy has no bar";

  // Open coffins expected after each of the first four defeats: the first brings 1 to 3, the
  // second 3 to 5, and then none is left to open.
  const int opened_after[] = {3, 5, 5, 5};
  int most_out = 1;
  bool first = true;
  for (const int opened : opened_after) {
    ASSERT_TRUE(beat_one(first));
    first = false;
    EXPECT_TRUE(exists(objDyingMummy::info()));
    // 392 frames give the next coffins time to open. The number out is sampled on each of them, so
    // a brief overlap still counts; the peak comes after the second defeat, when one survivor is
    // joined by two, making 3.
    for (int frame = 0; frame < 240 + 30 + 120 + 2; ++frame) {
      wait(1);
      most_out = std::max(most_out, world().count(Mummy::info()));
    }
    EXPECT_EQ(open_coffins(), opened);
  }
  EXPECT_EQ(global.order_mummies, 4);
  EXPECT_LE(most_out, 3);

  ASSERT_TRUE(beat_one(false));
  // Checked at once after the fifth death, before the coffins go, since the single crown is
  // expected only when the whole fight has ended.
  EXPECT_FALSE(exists(objItemCrown::info())) << "a mummy's death gives none";
  ASSERT_TRUE(until([&] { return !exists(objSpawnerMummies::info()); }, 300));
  EXPECT_EQ(defeats(), 5);
  EXPECT_EQ(world().count(objItemCrown::info()), 1);
  EXPECT_EQ(world().count(parGate::info()), 0);
  EXPECT_EQ(world().count(objBossOrbSpawnIn::info()), 5) << "one point, one key: one orb to the eye";
  EXPECT_FALSE(global.boss_music);

  // Coming back into the room after the win must bring neither coffins nor mummies.
  run("room tstArenaMummies 24 176");
  step(300);
  EXPECT_FALSE(exists(objSpawnerMummies::info()));
  EXPECT_FALSE(exists(Mummy::info()));
}

TEST_F(MummiesTest, AHurtAtAnyTimeFromTheRoomsStartCostsTheCrown) {
  enter("tstArenaMummies");
  // The hero has not walked in yet, so the fight is still asleep when the hurt is counted.
  hero().hurting = true;
  step();
  EXPECT_GT(global.nodamage, 0) << "before the fight has woken";
}

TEST_F(MummiesTest, AMummyOpensWithARoarAndATeleportAndReturnsBetweenTheStripsAtItsCoffinsHeight) {
  wake();
  ASSERT_TRUE(until([&] { return exists(Mummy::info()); }, 400));
  Ref<Mummy> mummy = world().first<Mummy>();
  // The first mummy out comes from the coffin of order 0, so this is the height it must return to.
  const double coffin_y = first_coffin()->y;
  EXPECT_EQ(mummy->ai_step, Mummy::first_step);
  std::vector<int> states;
  double return_x = 0;
  int falling_strips = 0;
  bool waited_above = false;
  for (int frame = 0; frame < 1000 && mummy && mummy->ai_step < 10; ++frame) {
    wait(1);
    // A state is noted only when it differs from the last one, which leaves the order of states
    // without their lengths.
    if (states.empty() || states.back() != mummy->AI) states.push_back(mummy->AI);
    if (mummy->AI == Mummy::DISAPPEAR && mummy->wrap_counter > 0) {
      EXPECT_EQ(mummy->y, -64);
      waited_above = true;
      // Overwritten on each frame of the wait above, so the last column stands. Had it never
      // waited there, the 0 would fail the lower bound of 48.
      return_x = mummy->x;
    }
    // A strip is counted only while it stands at y 0, so it is not counted again farther down; a
    // positive yscale picks out the falling ones.
    for (Instance* strip : world().all(objBossMummyWrap::info()))
      if (strip->image_yscale > 0 && strip->y == 0) ++falling_strips;
  }
  EXPECT_EQ(states, (std::vector<int>{Mummy::ROAR, Mummy::DISAPPEAR, Mummy::APPEAR}));
  EXPECT_TRUE(waited_above);
  EXPECT_GE(return_x, 48);
  EXPECT_LE(return_x, 352);
  EXPECT_EQ(mummy->x, return_x);
  EXPECT_EQ(mummy->y, coffin_y);
  EXPECT_EQ(falling_strips, 15);
}

TEST_F(MummiesTest, TheFountainSpitsThirtyFiveDropsThatFallStraightAfterTheirPeak) {
  wake();
  ASSERT_TRUE(until([&] { return exists(Mummy::info()); }, 400));
  Ref<Mummy> mummy = world().first<Mummy>();
  // Jumps the script straight to the fountain; the counter is cleared with it so that the state
  // starts from its beginning.
  mummy->ai_step = 4;  // BLOOD
  mummy->counter = 0;
  std::set<std::uint64_t> drops;
  for (int frame = 0; frame < 260 && mummy && mummy->AI != Mummy::PACE; ++frame) {
    wait(1);
    for (Instance* drop : world().all(objBossMummyBlood::info())) {
      // A drop lives for many frames, but its serial enters the set once, and drops already gone
      // by the end still count.
      drops.insert(drop->serial());
      const auto& blood = static_cast<const objBossMummyBlood&>(*drop);
      // y grows downward, so a positive yspeed means the drop is past its peak, where no sideways
      // speed may remain.
      if (blood.yspeed > 0) {
        EXPECT_EQ(blood.xspeed, 0);
      }
    }
  }
  EXPECT_EQ(drops.size(), 35u);
}

}  // namespace
