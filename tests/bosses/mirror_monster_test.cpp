// The Mirror Monster: the reflection that blinks until the hero comes near, the glass that breaks over him, its
// arrival out of a low ceiling, every state of its script, the whip chosen by his height and held out, the throw
// chosen by where he stands, the rests that holy fire cuts short, the glass of every landed blow, the whip's reach
// that can be shot away, and the fight won through the real whip.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

#include "assets/sprites/bosses/mirror_monster.h"
#include "bosses/arena.h"
#include "bosses/mirror_monster.h"
#include "hero/pickups.h"
#include "hero/subweapons.h"
#include "world/effects.h"

namespace {

using Mirror = objBossMirrorMonster;

class MirrorTest : public ArenaTest {
 protected:
  // Walks up to the glass until it breaks.
  Ref<Mirror> released() {
    enter("tstArenaMirror");
    run("hold right");
    until([&] { return exists(Mirror::info()); }, 300);
    run("hold");
    return world().first<Mirror>();
  }
  bool until_state(const Ref<Mirror>& mirror, int state, int limit = 3000) {
    return until(
        [&] {
          global.hp = global.hp_max;
          return mirror && mirror->AI == state;
        },
        limit);
  }
};

TEST_F(MirrorTest, TheReflectionBlinksUntilTheGlassBreaksOverTheHero) {
  enter("tstArenaMirror");
  const auto* glass = world().first<objSpawnerMirrorMonster>();
  ASSERT_NE(glass, nullptr);
  run("hold right");
  ASSERT_TRUE(until([&] { return glass->active; }, 300));
  run("hold");
  EXPECT_LT(std::fabs(hero().x - glass->x), 32);
  int frames = 0;
  for (; frames < 60 && !exists(Mirror::info()); ++frames) step();
  EXPECT_EQ(frames, 25);
  const auto* mirror = world().first<Mirror>();
  EXPECT_EQ(mirror->x, hero().x);
  EXPECT_LT(mirror->yspeed, 0) << "it leaps out";
  EXPECT_GE(world().count(objDebris::info()), 8) << "as many shards as the room keeps";
  EXPECT_EQ(mirror->hp, 500);
  EXPECT_TRUE(exists(objBossMirrorWhip::info()));
  EXPECT_FALSE(glass->visible);
}

TEST_F(MirrorTest, UnderALowCeilingItIsPushedDownAndBelowTheRoomItStandsInTheMiddle) {
  Ref<Mirror> first = released();
  ASSERT_TRUE(first);
  world().remove(*first);
  const auto* low = world().create<Mirror>(120, 24);  // its head in the vault
  EXPECT_TRUE(low->place_free(low->x, low->y));
  EXPECT_GT(low->y, 24);
  const auto* lost = world().create<Mirror>(120, 300);
  EXPECT_EQ(lost->x, 200);
  EXPECT_EQ(lost->y, 128);
}

TEST_F(MirrorTest, EveryStateComesRound) {
  Ref<Mirror> its = released();
  ASSERT_TRUE(its);
  Ref<parEnemy> mirror = static_cast<parEnemy*>(&*its);
  const Lap lap = one_lap(mirror, parEnemy::info());
  EXPECT_EQ(lap.states.size(), 5u);
}

// Level, high and low on the ground; in the air high and low.
TEST_F(MirrorTest, TheWhipIsCrackedAtTheHerosHeightAndHeldOutTwelveFrames) {
  Ref<Mirror> mirror = released();
  ASSERT_TRUE(until_state(mirror, Mirror::WHIP));
  int held = 0;
  while (mirror && mirror->AI == Mirror::WHIP) {
    step();
    global.hp = global.hp_max;
    if (mirror && mirror->AI == Mirror::WHIP && mirror->image_index == mirror->last_frame()) ++held;
  }
  EXPECT_GE(held, 11);
  EXPECT_LE(held, 13);

  struct Case {
    bool on_ground;
    double hero_above;
    std::string sprite;
  };
  for (const Case& swing :
       {Case{true, 0, "sprMirrorWhip"}, Case{true, 17, "sprMirrorWhipUp"}, Case{true, -9, "sprMirrorWhipDuck"},
        Case{false, 9, "sprMirrorWhipUp"}, Case{false, -1, "sprMirrorWhipDown"}, Case{false, 0, "sprMirrorWhip"}}) {
    auto* test = world().create<Mirror>(200, swing.on_ground ? 192 : 120);
    test->yspeed = 0;
    test->ai_step = 3;  // a swing
    test->AI = Mirror::WHIP;
    hero().x = 150;
    hero().y = test->y - swing.hero_above;
    hero().i_frames = 60;
    test->behave();
    EXPECT_EQ(test->sprite_index.name(), swing.sprite) << swing.on_ground << " " << swing.hero_above;
    world().remove(*test);
  }
}

// More than 32 px above it: an axe; otherwise farther than 40 px across: a knife; 40 or nearer: holy water.
TEST_F(MirrorTest, TheThrowIsChosenByWhereTheHeroStandsAsTheArmComesOver) {
  Ref<Mirror> mirror = released();
  ASSERT_TRUE(mirror);
  world().remove(*mirror);
  struct Case {
    double across;
    double above;
    TypeRef thrown;
  };
  for (const Case& one : {Case{41, 0, objBossMirrorKnife::info()}, Case{40, 0, objBossMirrorBottle::info()},
                          Case{80, 33, objBossMirrorAxe::info()}, Case{10, 32, objBossMirrorBottle::info()}}) {
    auto* test = world().create<Mirror>(200, 192);
    test->yspeed = 0;
    test->ai_step = 7;
    hero().i_frames = 60;
    bool thrown = false;
    for (int frame = 0; frame < 60 && !thrown; ++frame) {
      hero().x = test->x + one.across;
      hero().y = test->y - one.above;
      hero().yspeed = 0;
      step();
      thrown = world().exists(one.thrown);
    }
    EXPECT_TRUE(thrown) << one.across << " " << one.above;
    for (Instance* item : world().all(parEnemy::info())) world().remove(*item);
  }
}

TEST_F(MirrorTest, HolyFireUnderItCutsItsRestShort) {
  Ref<Mirror> mirror = released();
  ASSERT_TRUE(until_state(mirror, Mirror::IDLE));
  const int rest = mirror->ai_step;
  world().create<objHolyFlame>(mirror->x, mirror->y);
  step(2);
  EXPECT_NE(mirror->ai_step, rest);
}

// A landed blow throws three shards and breaks glass; one the hurt time refuses throws none. Once the whip's reach
// is shot away, it stays gone.
TEST_F(MirrorTest, EveryLandedBlowBreaksGlassAndTheWhipsReachCanBeShotAway) {
  Ref<Mirror> mirror = released();
  ASSERT_TRUE(mirror);
  step(30);
  for (Instance* shard : world().all(objDebris::info())) world().remove(*shard);
  parWeapon blow;
  blow.damage = 5;
  blow.i_frames = 15;
  mirror->scrEnemyHurt(blow);
  EXPECT_EQ(world().count(objDebris::info()), 3);
  mirror->scrEnemyHurt(blow);
  EXPECT_EQ(world().count(objDebris::info()), 3) << "refused";
  EXPECT_EQ(mirror->hp, 495);

  Ref<objBossMirrorWhip> reach = world().first<objBossMirrorWhip>();
  ASSERT_TRUE(reach);
  reach->hp = 0;
  world().destroy(*reach);
  step(300);
  global.hp = global.hp_max;
  EXPECT_FALSE(exists(objBossMirrorWhip::info()));
  EXPECT_TRUE(mirror);
}

// The whip's reach is its lash alone: none while it rests, the length of the lash ahead of it when swung, and a
// blow of the hero's whip to its body leaves it whole.
TEST_F(MirrorTest, TheWhipsReachIsTheLashAloneAndABlowToTheBodyLeavesIt) {
  Ref<Mirror> mirror = released();
  ASSERT_TRUE(until_state(mirror, Mirror::WHIP));
  Ref<objBossMirrorWhip> reach = world().first<objBossMirrorWhip>();
  ASSERT_TRUE(reach);
  int longest = 0;
  while (mirror && mirror->AI == Mirror::WHIP) {
    hero().i_frames = 2;
    step();
    global.hp = global.hp_max;
    const Box lash = reach->bounds();
    const int far_edge = std::max(std::abs(lash.left - int(mirror->x)), std::abs(lash.right - int(mirror->x)));
    if (!lash.empty()) longest = std::max(longest, far_edge);
  }
  EXPECT_GT(longest, 40) << "the lash reaches out, as far as " << longest;

  ASSERT_TRUE(until_state(mirror, Mirror::IDLE));
  step();
  EXPECT_TRUE(reach->bounds().empty()) << "at rest the whip reaches nowhere";
  const double life = mirror->hp;
  bool struck = false;
  for (int frame = 0; frame < 120 && mirror && !struck && mirror->AI == Mirror::IDLE; ++frame) {
    lash_beside(*mirror, frame);
    struck = mirror->hp < life;
  }
  run("hold");
  ASSERT_TRUE(struck) << "the whip met its body";
  step(30);
  EXPECT_TRUE(reach) << "its whip is whole";
}

TEST_F(MirrorTest, AStoppedBottleDropsStraightDownAndBurnsWhereItLands) {
  Ref<Mirror> mirror = released();
  ASSERT_TRUE(mirror);
  world().remove(*mirror);
  hero().x = 60;
  Ref<objBossMirrorBottle> bottle = world().create<objBossMirrorBottle>(200, 120);
  global.timestop = 1;
  step();
  global.timestop = 0;
  const double dropped_at = bottle->x;
  ASSERT_TRUE(until([&] { return !bottle; }, 200));
  const auto* flame = world().first<objBossMirrorFlame>();
  ASSERT_NE(flame, nullptr);
  EXPECT_EQ(flame->x, dropped_at);
  Ref<objBossMirrorFlame> burning = world().first<objBossMirrorFlame>();
  ASSERT_TRUE(until([&] { return !burning; }, 200)) << "it burns out";
}

TEST_F(MirrorTest, TheWhipBeatsItTheArenaOpensAndTheFightNeverComesBack) {
  released();
  ASSERT_TRUE(whip_down(Mirror::info(), 3));
  EXPECT_TRUE(exists(objDyingMirrorMonster::info()));
  EXPECT_EQ(global.savedata["bestiary_boss5"].number(), 1);
  ASSERT_TRUE(until([&] { return !exists(objSpawnerMirrorMonster::info()); }, 300));
  EXPECT_EQ(world().count(parGate::info()), 0);
  EXPECT_TRUE(exists(objBossOrbSpawnIn::info()));

  run("room tstArenaMirror 24 176");
  run("hold right");
  step(100);
  run("hold");
  step(100);
  EXPECT_FALSE(exists(Mirror::info()));
  EXPECT_FALSE(global.boss_music);
}

}  // namespace

namespace {

// A hero of that point of the castle, with the Leap Stone and the Frost Whip, lives through the double's level lash,
// drawn back and held out at full length: he keeps out of its reach, and when a wall at his back leaves him nowhere
// to go he leaps over the double to the open side before it swings. Only a level lash can touch him, so that it is
// measured alone.
TEST_F(MirrorTest, ALevelLashMissesAHeroWhoKeepsOutOfItsReach) {
  Ref<Mirror> mirror = released();
  ASSERT_TRUE(mirror);
  global.slide = global.walljump = global.dubble_jump = global.morningstar = global.flame_whip = global.ice_whip = true;
  int swings = 0;
  int over = 0;  // the way of a leap over it
  for (int frames = 0; frames < 12000 && mirror; ++frames) {
    for (Instance* one : world().all(parEnemy::info())) {
      if (!one->is(objBossMirrorWhip::info()) && !one->is(Mirror::info())) world().remove(*one);
    }
    const bool swinging = mirror->AI == Mirror::WHIP;
    const bool level = swinging && mirror->sprite_index.name() == "sprMirrorWhip";
    if (level && mirror->counter == 1) ++swings;
    const double apart = hero().x - mirror->x;
    const bool cornered = apart > 0 ? hero().x > 320 : hero().x < 80;
    std::string move;
    if (std::fabs(apart) < 90 && !cornered) move = apart > 0 ? "right" : "left";
    // Cornered, he leaps over it to the open side.
    if (cornered && std::fabs(apart) < 90) over = apart > 0 ? -1 : 1;
    if (over != 0) move = std::string(hero().on_ground() && !cornered ? "" : "jump ") + (over > 0 ? "right" : "left");
    if (over != 0 && hero().on_ground() && !cornered && std::fabs(apart) >= 90) over = 0;
    play_exposed(level, move);
  }
  EXPECT_GE(swings, 12) << "level lashes";
  EXPECT_EQ(hurts, 0);
}

}  // namespace
