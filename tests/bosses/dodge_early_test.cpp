// The attacks of the Golem, the Creature and the Mirror Monster can be dodged with what a hero owns when he meets
// each in the castle: a scripted hero reads each attack as a player would, from the boss's pose and the shots on
// screen, and lives through it untouched, in the arena, many times over and with several seeds. Outside the attack
// under test the fight cannot touch him, so each case measures that attack alone.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "assets/sprites/bosses/golem.h"
#include "assets/sprites/bosses/mirror_monster.h"
#include "bosses/arena.h"
#include "bosses/golem.h"
#include "bosses/mirror_monster.h"
#include "platform/base/random.h"
#include "support/short_run.h"

namespace {

using Golem = objBossGolem;
using Mirror = objBossMirrorMonster;

class DodgeEarlyTest : public ArenaTest {
 protected:
  // The fight begun in its arena, afresh each time: the room entered anew, the boss asleep again.
  template <class BossType>
  Ref<BossType> meet(const std::string& room, TypeRef spawner) {
    run("hold");
    if (world().exists(parPlayer::info())) {
      run("room " + room + " 24 176");
      step(5);
    } else {
      enter(room);
    }
    // The mirror wakes as he passes it; the others as he comes in sight.
    if (&BossType::info() != &Mirror::info()) walk_in(spawner);
    run("hold right");
    until([&] { return exists(BossType::info()); }, 300);
    run("hold");
    return world().first<BossType>();
  }
  // One frame: exposed to the attack under test he plays fair and a hurt counts, once, as its knock-back begins;
  // otherwise nothing reaches him.
  void frame(bool exposed, const std::string& move) {
    if (!exposed) hero().i_frames = 1;
    run("hold " + move);
    step();
    if (exposed && hero().hurting && !was_hurting) ++hurts;
    was_hurting = hero().hurting;
    global.hp = global.hp_max;  // he lives on to meet the rest of it
  }
  // How many of those have come into the world since the last count.
  int newly_made(TypeRef type) {
    int made = 0;
    for (const Instance* one : world().all(type)) made += seen.insert(one->serial()).second ? 1 : 0;
    return made;
  }
  static std::vector<int> seeds() { return short_run() ? std::vector<int>{1} : std::vector<int>{1, 2, 3}; }
  static int enough(int long_run) { return short_run() ? std::max(1, long_run / 4) : long_run; }
  std::string toward(double x) { return x < hero().x ? "left" : "right"; }
  std::string from(double x) { return x < hero().x ? "right" : "left"; }
  // Whether the wall behind him, as he backs away from x, is near.
  bool cornered_by(double x, double margin) {
    return x < hero().x ? hero().x > arena_right() - margin : hero().x < arena_left() + margin;
  }

  int hurts = 0;
  bool was_hurting = false;
  std::set<std::uint64_t> seen;
};

// What a hero has met by the Golem: the Dynamic Strike, the Breezey Slide, the Morning Star in his hand and the
// Gripping Claws.
void owned_by_the_golem() {
  global.whip_aim = global.slide = global.morningstar = global.walljump = true;
  global.current_whip = whip_morningstar;
}

// Below half its life the Golem spits six fireballs a quarter of a second apart, each aimed where he stands as it
// leaves, and slow enough to meet. While it holds its spitting pose and its fireballs fly he stands some 60 px off
// it, facing it, and lashes each one as it comes into reach, aiming the lash with the Dynamic Strike. Otherwise he
// keeps to the roomier side of it, and runs under it while it hangs from the vault after a leap, so that it never
// pins him to a wall. Its spikes are taken away as they come and its body cannot touch him: only the fireballs are
// measured.
TEST_F(DodgeEarlyTest, TheGolemsVolleyIsLashedAwayAsItComes) {
  constexpr double keep = 60;
  const int least = enough(8);
  for (const int seed : seeds()) {
    SCOPED_TRACE(seed);
    hurts = 0;
    Ref<Golem> golem = meet<Golem>("tstArenaGolem", objSpawnerGolem::info());
    ASSERT_TRUE(golem);
    rng::seed(seed);
    owned_by_the_golem();
    int volleys = 0;
    int fireballs = 0;
    for (int frames = 0; frames < 60000 && volleys < least && golem; ++frames) {
      golem->hp = golem->hp_phase1 - 1;
      for (Instance* spike : world().all(objBossGolemSpike::info())) world().remove(*spike);
      const bool spitting = golem->sprite_index == sprGolemSpit;
      if (spitting && golem->counter == 1) ++volleys;
      fireballs += newly_made(objBossGolemBullet::info());
      const bool roomier_right = golem->x - arena_left() < arena_right() - golem->x;
      const bool on_roomier_side = (hero().x > golem->x) == roomier_right;
      const bool overhead = golem->bounds().bottom < hero().bounds().top - 8;
      std::string move;
      if (spitting || exists(objBossGolemBullet::info())) {
        move = lash_what_comes(*golem, objBossGolemBullet::info(), keep);
      } else if (!on_roomier_side && overhead) {
        move = roomier_right ? "right" : "left";
      } else {
        const double stand_at = golem->x + (hero().x < golem->x ? -keep : keep);
        if (std::fabs(hero().x - stand_at) > 12) move = toward(stand_at);
      }
      frame(within(objBossGolemBullet::info(), 32), move);
    }
    EXPECT_GE(volleys, least);
    EXPECT_GE(fireballs, 6 * (least - 1));
    EXPECT_EQ(hurts, 0) << "fireballs " << fireballs;
    if (HasFailure()) return;
  }
}

// What a hero has met by the Mirror Monster: the Golem's, with the Bridge Snapper, the Flame Whip, the Leap Stone
// and the Frost Whip in his hand.
void owned_by_the_mirror() {
  owned_by_the_golem();
  global.ground_pound = global.flame_whip = global.dubble_jump = global.ice_whip = true;
  global.current_whip = whip_frost;
}

// The double's knife flies level at its own height, nine pixels a frame, the moment its throwing arm comes over, a
// quarter of a second after it raises it. He keeps well off it; when it raises the arm he backs off further, so that
// a knife rather than holy water is worth throwing, and a sixth of a second on he jumps, a short hop that is still
// below the height that would draw an axe as the arm comes over and is clear of the knife's path when it arrives.
// Cornered, he leaps over the double to the open side. Only its knives can touch him.
TEST_F(DodgeEarlyTest, TheMirrorsKnivesAreJumpedAsTheArmComesOver) {
  constexpr double keep = 100;
  constexpr int jump_at = 10;
  const int least = enough(24);
  for (const int seed : seeds()) {
    SCOPED_TRACE(seed);
    hurts = 0;
    Ref<Mirror> mirror = meet<Mirror>("tstArenaMirror", objSpawnerMirrorMonster::info());
    ASSERT_TRUE(mirror);
    rng::seed(seed);
    owned_by_the_mirror();
    int knives = 0;
    int leap = 0;  // frames into a jump
    int over = 0;  // the way of a leap over it
    for (int frames = 0; frames < 60000 && knives < least && mirror; ++frames) {
      mirror->hp = 500;
      knives += newly_made(objBossMirrorKnife::info());
      const bool throwing = mirror->sprite_index == sprMirrorSubweapon;
      const double apart = hero().x - mirror->x;
      std::string move;
      if (leap > 0) {
        ++leap;
        move = hero().yspeed < 0 || leap < 3 ? "jump" : "";
        if (hero().on_ground() && leap > 3) leap = 0;
      } else if (throwing && mirror->counter == jump_at) {
        leap = 1;
        move = "jump";
      } else if (throwing && mirror->counter < jump_at) {
        if (!cornered_by(mirror->x, 100)) move = from(mirror->x);
      } else if (over != 0) {
        move = std::string("jump ") + (over > 0 ? "right" : "left");
        if (hero().on_ground() && std::fabs(apart) > 60 && (apart > 0) == (over > 0)) over = 0;
      } else if (std::fabs(apart) < keep && !throwing) {
        if (cornered_by(mirror->x, 100))
          over = apart > 0 ? -1 : 1;
        else
          move = from(mirror->x);
      }
      frame(within(objBossMirrorKnife::info(), 48), move);
    }
    EXPECT_GE(knives, least);
    EXPECT_EQ(hurts, 0);
    if (HasFailure()) return;
  }
}

}  // namespace
