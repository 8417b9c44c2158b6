// The attacks of the Golem, the Creature and the Mirror Monster can be dodged with what a hero owns when he meets
// each in the castle: a scripted hero reads each attack as a player would, from the boss's pose and the shots on
// screen, and lives through it untouched, in the arena, many times over and with several seeds. Outside the attack
// under test the fight cannot touch him, so each case measures that attack alone.
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "assets/sprites/bosses/creature.h"
#include "assets/sprites/bosses/golem.h"
#include "assets/sprites/bosses/mirror_monster.h"
#include "bosses/arena.h"
#include "bosses/creature.h"
#include "bosses/golem.h"
#include "bosses/mirror_monster.h"
#include "platform/base/random.h"
#include "support/short_run.h"

namespace {

using Golem = objBossGolem;
using Mirror = objBossMirrorMonster;
using Creature = objBossFrankie;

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
    if (&BossType::info() != &Mirror::info()) {
      walk_in(spawner);
    } else {
      run("hold right");
    }
    until([&] { return exists(BossType::info()); }, 300);
    run("hold");
    return world().first<BossType>();
  }
  // One frame: exposed to the attack under test he plays fair and a hurt counts, once, as its knock-back begins;
  // otherwise a hurt is not counted, and the fight's other blows still knock him about.
  void frame(bool exposed, const std::string& move) { play_exposed(exposed, move, 1); }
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

  std::string clear_of_rubble(const std::string& wanted);
  // Whether he stands on the side of it with more floor.
  bool on_roomier_side(const GameObject& boss) {
    const bool roomier_right = boss.x - arena_left() < arena_right() - boss.x;
    return (hero().x > boss.x) == roomier_right;
  }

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

// What a hero has met by the Creature: the Golem's, with the Bridge Snapper, the Leap Stone and the Flame Whip in
// his hand.
void owned_by_the_creature() {
  owned_by_the_golem();
  global.ground_pound = global.flame_whip = global.dubble_jump = true;
  global.current_whip = whip_flame;
}

// A move that keeps him out from under the rubble: the one wanted, or else standing, or else either way, whichever
// no falling lump will meet him at, as he sees them fall and where he will be by the time they are down.
std::string DodgeEarlyTest::clear_of_rubble(const std::string& wanted) {
  const Box body = hero().bounds();
  constexpr double margin = 15;
  auto meets = [&](double speed) {
    for (const Instance* one : world().all(objBossFrankieDebris::info())) {
      const auto& lump = static_cast<const GameObject&>(*one);
      // It falls as it does, gathering speed up to its limit; he is where the move takes him meanwhile.
      double top = lump.bounds().top;
      double bottom = lump.bounds().bottom;
      double fall = lump.yspeed;
      for (int frames = 0; frames <= 40 && top <= body.bottom + 1; ++frames) {
        const double there = std::clamp(hero().x + speed * frames, arena_left(), arena_right());
        if (bottom >= body.top - 1 && std::fabs(there - lump.x) < margin) return true;
        fall = std::min(3.0, fall + 0.2);
        top += fall;
        bottom += fall;
      }
    }
    return false;
  };
  auto speed_of = [](const std::string& move) {
    if (move.find("left") != std::string::npos) return -1.75;
    if (move.find("right") != std::string::npos) return 1.75;
    return 0.0;
  };
  for (const std::string& move : {wanted, std::string(), std::string("left"), std::string("right")}) {
    if (!meets(speed_of(move))) return move;
  }
  // Boxed in, he lashes straight up at what falls on him.
  if (hero().attacking) return "";
  lash_pressed = !lash_pressed;
  return lash_pressed ? "up attack" : "up";
}

struct CreatureHero {
  int leap = 0;        // frames into a leap
  int leap_way = 0;    // its way across
  bool twice = false;  // the Leap Stone's second jump taken
  int released = 0;    // the frame of the leap on which he let go of the jump
  bool over = false;   // a leap over it
};

// Each attack of the Creature's first phase, as he meets it:
// - its waves run along the floor from a broken bottle: he jumps each one as it comes within 44 px, against it
//   (straight up where that would take him toward the Creature, checking his way), and takes the Leap Stone's second
//   jump at the top while more come;
// - its bottle flies at him in an arc: he stands some 50 px off as it winds up, so that it passes over his head;
//   pinned between it and a wall, which would stop the bottle at his feet, he leaps it, twice, to the open side;
// - its fire pours level from its elbow: he stands some 48 px off, under the stream;
// - its punch lunges some 60 px: he backs off to 110 px while its fist is drawn back;
// - its pound drifts toward him from high up: he keeps 80 px off, and runs under it to the roomier side while it
//   is up;
// - the rubble its pound shakes loose falls where it is seen: he keeps out from under every lump that will be down
//   before he could pass, and lashes straight up at one when boxed in.
// Each attack can touch him only while it is near him (its body, while it punches or pounds); its charge, which
// has a test of its own, cannot.
TEST_F(DodgeEarlyTest, TheCreaturesFirstPhaseIsLivedThroughUntouched) {
  const std::map<std::string, TypeRef> parts{{"wave", objBossFrankieShockwave::info()},
                                             {"bottle", objBossFrankieBottle::info()},
                                             {"rubble", objBossFrankieDebris::info()},
                                             {"fire", objBossFrankieFlame::info()}};
  // What a number of laps of its script makes, at least.
  const std::map<std::string, int> least{{"wave", 30}, {"bottle", 4}, {"rubble", 60}, {"fire", 40}};
  const int laps_to_run = enough(8);
  for (const int seed : seeds()) {
    SCOPED_TRACE(seed);
    Ref<Creature> creature = meet<Creature>("tstArenaCreature", objSpawnerFrankie::info());
    ASSERT_TRUE(creature);
    rng::seed(seed);
    owned_by_the_creature();
    hurts = 0;
    std::map<std::string, int> hits;
    std::map<std::string, int> made;
    CreatureHero him;
    int laps = 0;
    for (int frames = 0; frames < 40000 && laps <= laps_to_run && creature; ++frames) {
      creature->hp = creature->hp_phase1;
      if (creature->ai_step == 0 && creature->counter == 1) ++laps;
      for (const auto& [name, type] : parts) made[name] += newly_made(type);
      const double apart = hero().x - creature->x;
      const double distance = std::fabs(apart);
      std::string move;
      const GameObject* wave = nullptr;
      for (const Instance* one : world().all(objBossFrankieShockwave::info())) {
        const double ahead = (hero().x - one->x) * sign(one->image_xscale);
        if (ahead > -8 && ahead < 60 && (!wave || std::fabs(one->x - hero().x) < std::fabs(wave->x - hero().x)))
          wave = static_cast<const GameObject*>(one);
      }
      if (him.leap > 0) {
        ++him.leap;
        const bool rising = hero().yspeed < 0;
        move = rising || him.leap < 3 ? "jump" : "";
        // At the top of the first jump he lets go, and presses again for the second while more waves are on their
        // way to him.
        const bool more_waves = wave && std::fabs(wave->x - hero().x) < 50;
        if (!rising && him.leap > 3 && !him.twice && him.released > 0 && (more_waves || him.over) &&
            (creature->on_ground() || distance > 60)) {
          him.twice = true;
          move = "jump";
        }
        if (!rising && him.leap > 3 && him.released == 0) him.released = him.leap;
        if (him.twice && hero().yspeed < 0) move = "jump";
        // Never into a wall, where the claws would hold him.
        const bool wall = him.leap_way > 0 ? hero().x > arena_right() - 24 : hero().x < arena_left() + 24;
        if (him.leap_way != 0 && !wall) move += him.leap_way > 0 ? " right" : " left";
        // Straight up, he checks the way he was going.
        if (him.leap_way == 0 && std::fabs(hero().xspeed) > 0.3) move += hero().xspeed > 0 ? " left" : " right";
        if (hero().on_ground() && him.leap > 4) him = {};
      } else if (creature->sprite_index == sprFrankieThrow && creature->counter < 20 && !on_roomier_side(*creature) &&
                 distance < 80) {
        // Pinned between it and a wall as it winds up to throw, he leaps it, twice, to the open side.
        him = {.leap = 1, .leap_way = apart > 0 ? -1 : 1, .twice = false, .released = 0, .over = true};
        move = "jump";
      } else if (wave && std::fabs(wave->x - hero().x) < 44) {
        him.leap = 1;
        him.leap_way = -sign(wave->image_xscale);
        if ((creature->x - hero().x) * him.leap_way > 0 && distance < 100) him.leap_way = 0;
        move = "jump";
      } else {
        const Sprite pose = creature->sprite_index;
        const bool roomier_right = creature->x - arena_left() < arena_right() - creature->x;
        const bool on_roomier_side = (hero().x > creature->x) == roomier_right;
        const bool overhead = creature->bounds().bottom < hero().bounds().top - 8;
        double want = 70;
        if (pose == sprFrankieElbow) want = 48;
        if (pose == sprFrankieThrow) want = 50;
        if (pose == sprFrankiePunch) want = 110;
        if (pose == sprFrankieGroundPound) want = 80;
        if (pose == sprFrankieGroundPound && !on_roomier_side && (overhead || creature->counter < 12)) {
          move = overhead ? (roomier_right ? "right" : "left") : "";
        } else if (distance < want - 10 && !cornered_by(creature->x, 16)) {
          move = from(creature->x);
        } else if (distance > want + 10) {
          move = toward(creature->x);
        }
        move = clear_of_rubble(move);
      }
      // Which of its attacks can touch him now: its parts near him, and its body while it punches or pounds.
      std::string exposed;
      for (const auto& [name, type] : parts) {
        if (within(type, 40)) exposed = name;
      }
      const Sprite pose = creature->sprite_index;
      if (exposed.empty() && distance < 48 && (pose == sprFrankiePunch || pose == sprFrankieGroundPound))
        exposed = pose == sprFrankiePunch ? "punch" : "pound";
      const int before = hurts;
      frame(!exposed.empty(), move);
      if (hurts != before) ++hits[exposed];
    }
    EXPECT_GT(laps, laps_to_run);
    for (const auto& [name, count] : least) EXPECT_GE(made[name], enough(count)) << name;
    EXPECT_EQ(hits, (std::map<std::string, int>{})) << "hurt by";
  }
}

// What a hero has met by the Mirror Monster: the Golem's, with the Bridge Snapper, the Flame Whip, the Leap Stone
// and the Frost Whip in his hand.
void owned_by_the_mirror() {
  owned_by_the_golem();
  global.ground_pound = global.flame_whip = global.dubble_jump = global.ice_whip = true;
  global.current_whip = whip_frost;
}

// The double's attacks, each as he meets it, and the part of its fight he plays to draw it:
enum class MirrorAttack { knife, axe, bottle, lash_up, lash_down };

struct MirrorCase {
  MirrorAttack attack;
  const char* name;
  double keep;  // how far off the double he keeps
  int least;    // how many to meet on each seed
};

void PrintTo(const MirrorCase& it, std::ostream* out) { *out << it.name; }

// The knife flies level at the double's height, nine pixels a frame, the moment its throwing arm comes over, a
// quarter of a second after it raises it; it throws one when he stands more than 40 px off. He keeps well off it,
// backs off further while it raises the arm, and a sixth of a second on jumps: a hop that is still below the height
// that would draw an axe as the arm comes over, and clear of the knife's path when it arrives.
//
// The axe is thrown up and out when he is more than 32 px above it as the arm comes over: he stands some 70 px off
// and jumps as it raises the arm, so that the axe's arc passes over his head on its way up, and lands beyond him.
//
// Holy water is thrown when he stands within 40 px: he steps in as it raises the arm and, just before the arm comes
// over, leaps over the double to its back, taking the Leap Stone's second jump, so that the bottle breaks and burns
// where he was.
//
// The lash is cracked up at him when he is more than 16 px above it: he keeps some 50 px off and hops as it walks
// up to him, and the upward crack, which reaches little further out than its hand, misses him.
//
// The lash is cracked down when it swings in the air after a hop and he is below: he keeps 50 px off it along the
// floor, and the downward crack hangs below its hand, short of him.
//
// Cornered, he leaps over it to the open side. Only the attack under test can touch him.
class MirrorDodgeTest : public DodgeEarlyTest, public ::testing::WithParamInterface<MirrorCase> {
 protected:
  // Whether the attack under test is out near him now, and counts what it brought.
  bool exposed(const Mirror& mirror, MirrorAttack attack) {
    switch (attack) {
      case MirrorAttack::knife:
        met += newly_made(objBossMirrorKnife::info());
        return within(objBossMirrorKnife::info(), 48);
      case MirrorAttack::axe: met += newly_made(objBossMirrorAxe::info()); return within(objBossMirrorAxe::info(), 40);
      case MirrorAttack::bottle:
        met += newly_made(objBossMirrorBottle::info());
        return within(objBossMirrorBottle::info(), 40) || within(objBossMirrorFlame::info(), 40);
      case MirrorAttack::lash_up:
      case MirrorAttack::lash_down: {
        const Sprite lash = attack == MirrorAttack::lash_up ? sprMirrorWhipUp : sprMirrorWhipDown;
        const bool cracked = mirror.AI == Mirror::WHIP && mirror.sprite_index == lash;
        if (cracked && mirror.counter == 1) ++met;
        return cracked;
      }
    }
    return false;
  }
  // His move as the double raises its throwing arm, if the attack under test asks for one.
  std::optional<std::string> meet_the_throw(const Mirror& mirror, MirrorAttack attack) {
    const int counter = mirror.counter;
    const double apart = std::fabs(hero().x - mirror.x);
    switch (attack) {
      case MirrorAttack::knife:
        if (counter == 10) return jump(0);
        if (counter < 10) return cornered_by(mirror.x, 100) ? "" : from(mirror.x);
        return std::nullopt;
      case MirrorAttack::axe:
        if (counter == 5) return jump(0);
        return std::nullopt;
      case MirrorAttack::bottle:
        if (counter == 10) return jump(hero().x < mirror.x ? 1 : -1, true);
        if (counter < 10 && apart > 30) return toward(mirror.x);
        return std::nullopt;
      default: return std::nullopt;
    }
  }
  std::string jump(int way, bool twice = false) {
    leap = 1;
    leap_way = way;
    leap_twice = twice;
    return "jump" + std::string(way > 0 ? " right" : way < 0 ? " left" : "");
  }
  // One frame of a jump under way: held while he rises, the second taken at the top when asked for.
  std::string go_on_jumping() {
    ++leap;
    std::string move = hero().yspeed < 0 || leap < 3 ? "jump" : "";
    if (leap_twice && hero().yspeed >= 0 && leap > 3) {
      leap_twice = false;
      move = "jump";
    }
    if (leap_way != 0) move += leap_way > 0 ? " right" : " left";
    if (hero().on_ground() && leap > 3) leap = 0;
    return move;
  }

  int met = 0;
  int leap = 0;  // frames into a jump
  int leap_way = 0;
  bool leap_twice = false;
};

TEST_P(MirrorDodgeTest, ItsAttackIsLivedThroughUntouched) {
  const MirrorCase& it = GetParam();
  const int least = enough(it.least);
  for (const int seed : seeds()) {
    SCOPED_TRACE(seed);
    hurts = met = leap = 0;
    Ref<Mirror> mirror = meet<Mirror>("tstArenaMirror", objSpawnerMirrorMonster::info());
    ASSERT_TRUE(mirror);
    rng::seed(seed);
    owned_by_the_mirror();
    int over = 0;  // the way of a leap over it
    for (int frames = 0; frames < 60000 && met < least && mirror; ++frames) {
      mirror->hp = 500;
      const bool throwing = mirror->sprite_index == sprMirrorSubweapon;
      const double apart = hero().x - mirror->x;
      std::string move;
      if (leap > 0) {
        move = go_on_jumping();
      } else if (const auto answer = throwing ? meet_the_throw(*mirror, it.attack) : std::nullopt) {
        move = *answer;
      } else if (const GameObject* axe = nearest(objBossMirrorAxe::info());
                 axe && (hero().x - axe->x) * axe->xspeed > -16 && std::fabs(hero().x - axe->x) < 120) {
        // Ahead of an axe that will come down ahead of itself, he goes back under it while it is high.
        move = axe->xspeed > 0 ? "left" : "right";
      } else if (const double coming = (hero().x - mirror->x) * mirror->xspeed;
                 !mirror->on_ground() && coming > 0 && std::fabs(apart) < 110 &&
                 mirror->bounds().bottom < hero().bounds().top - 2) {
        // It hops at him: he runs under it to its back.
        move = toward(mirror->x);
      } else if (over != 0) {
        move = std::string("jump ") + (over > 0 ? "right" : "left");
        if (hero().on_ground() && std::fabs(apart) > 60 && (apart > 0) == (over > 0)) over = 0;
      } else if (it.attack == MirrorAttack::lash_up && mirror->AI == Mirror::PACE && mirror->on_ground() &&
                 std::fabs(apart) < it.keep + 8) {
        move = jump(0);
      } else if (std::fabs(apart) < it.keep && !throwing) {
        if (cornered_by(mirror->x, 100))
          over = apart > 0 ? -1 : 1;
        else
          move = from(mirror->x);
      }
      // Its own body and its other lashes are kept out of the count: only the attack under test is measured.
      const bool clear_of_its_lash = mirror->AI != Mirror::WHIP || it.attack == MirrorAttack::lash_up ||
                                     it.attack == MirrorAttack::lash_down || std::fabs(apart) > 80;
      frame(exposed(*mirror, it.attack) && clear_of_its_lash &&
                !world().meeting(hero(), hero().x, hero().y, Mirror::info()),
            move);
    }
    EXPECT_GE(met, least);
    EXPECT_EQ(hurts, 0);
    if (HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(EachAttack, MirrorDodgeTest,
                         ::testing::Values(MirrorCase{MirrorAttack::knife, "knife", 100, 10},
                                           MirrorCase{MirrorAttack::axe, "axe", 70, 10},
                                           MirrorCase{MirrorAttack::bottle, "bottle", 30, 12},
                                           MirrorCase{MirrorAttack::lash_up, "lash_up", 50, 12},
                                           MirrorCase{MirrorAttack::lash_down, "lash_down", 50, 12}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
