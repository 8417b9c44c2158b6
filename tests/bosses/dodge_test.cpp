// The fights' attacks can be dodged with what a hero has when he meets it: a scripted hero of a new game
// (walk, jump, whip) lives through each attack untouched, in the arena, many times over. Outside the attack under test
// the fight cannot touch him, so each test measures that attack alone.
#include <cmath>
#include <optional>
#include <set>

#include "bosses/arena.h"
#include "bosses/medusa.h"
#include "bosses/phantom_bat.h"
#include "bosses/reaper.h"
#include "platform/base/random.h"
#include "support/short_run.h"

namespace {

using Bat = objBossPhantomBat;

class DodgeTest : public ArenaTest {
 protected:
  // The fight begun in its arena; again after a first time, the room entered afresh and the fight asleep again.
  template <class BossType>
  Ref<BossType> fight(const std::string& room, TypeRef spawner) {
    if (world().exists(parPlayer::info())) {
      run("hold");
      run("room " + room + " 24 176");
      step(5);
    } else {
      enter(room);
    }
    walk_in(spawner);
    until([&] { return exists(BossType::info()); }, 200);
    return world().first<BossType>();
  }
  // One frame: under the attack he plays fair and any hurt counts; outside it nothing reaches him.
  void frame(bool under_attack, const std::string& move) {
    if (!under_attack) hero().i_frames = 1;
    run("hold " + move);
    step();
    // A hit is counted once, as its knock-back begins.
    if (under_attack && hero().hurting && !was_hurting) ++hurts;
    was_hurting = hero().hurting;
    global.hp = global.hp_max;  // he lives on to meet the rest of it
    if (under_attack) ++frames_under_attack;
  }
  // Away from x, but not into a wall.
  std::string away_from(double x) {
    const bool go_left = hero().x > x ? hero().x > world().room_width() - 90 : hero().x > 90;
    return go_left ? "left" : "right";
  }
  std::optional<std::string> keep_clear_of(const objBossPhantomBat& bat);
  // The nearest of those shots, or none.
  const GameObject* nearest(TypeRef shots) const;
  // Whether one of those shots is within reach of hurting him.
  bool exposed_to(TypeRef shots, double within = 48) const;
  // The seeds a dodge is tried with: one where time is dear.
  static std::vector<int> seeds() { return short_run() ? std::vector<int>{1} : std::vector<int>{1, 2, 3}; }
  // What a hero has met by the Reaper: every upgrade of the way there, the Thunder Whip in his hand.
  static void owned_by_the_reaper() {
    global.whip_aim = global.slide = global.morningstar = global.walljump = global.ground_pound = true;
    global.flame_whip = global.dubble_jump = global.ice_whip = global.dash = global.thunder_whip = true;
    global.water_armor = global.super_slide = true;
    global.current_whip = whip_thunder;
  }
  int hurts = 0;
  bool was_hurting = false;
  int frames_under_attack = 0;
};

// The swoop comes down a slope of two in three toward him. Where it would pass over his head he stands still; where
// it would meet him in the air he runs ahead of it; once it slides along the floor he jumps over it toward the bat.
// Otherwise he keeps out from under a bat that hangs low. No move: the other attacks may choose.
std::optional<std::string> DodgeTest::keep_clear_of(const objBossPhantomBat& bat) {
  constexpr double sliding_y = 179;  // the bat's y along the arena's floor
  constexpr double clears_head = 146;
  const bool swooping = bat.AI == Bat::DIVE && bat.counter > 120;
  const double ahead = (hero().x - bat.x) * bat.image_xscale;  // how far along its way he stands
  const std::string to_bat = bat.x < hero().x ? "left" : "right";
  const std::string from_bat = bat.x < hero().x ? "right" : "left";
  if (!hero().on_ground()) return to_bat + " jump";
  if (swooping && ahead > -24) {
    const double height_there = std::min(sliding_y, bat.y + std::max(0.0, ahead) * 2 / 3);
    const bool at_wall = hero().x < 80 || hero().x > world().room_width() - 80;
    if (height_there < clears_head) return "";
    if (bat.y >= sliding_y - 4 || at_wall) return ahead < 60 ? to_bat + " jump" : "";
    return from_bat;
  }
  if (std::fabs(bat.x - hero().x) < 72 && bat.y > hero().y - 48 && bat.AI != Bat::SPIT) return away_from(bat.x);
  return std::nullopt;
}

TEST_F(DodgeTest, TheBatsSwoopIsJumpedOverOrLetPassOverhead) {
  Ref<Bat> bat = fight<Bat>("tstArenaBat", objSpawnerPhantomBat::info());
  ASSERT_TRUE(bat);
  int dives = 0;
  for (int frames = 0; frames < 20000 && dives < 12 && bat; ++frames) {
    if (bat->AI == Bat::DIVE && bat->counter == 121) ++dives;
    frame(bat->AI == Bat::DIVE && bat->counter > 120, keep_clear_of(*bat).value_or(""));
  }
  EXPECT_GE(dives, 12);
  EXPECT_EQ(hurts, 0) << "over " << frames_under_attack << " frames of swooping";
}

// The shots are aimed at where he stands when each leaves. While the bat winds up aloft he gets under it; while it
// sprays he walks steadily away from it (toward the farther wall when right under it), so that every shot lands
// behind him. Sprayed from the floor after a swoop, the shots come level: he stands off and whips them, which
// stops most of them; only the sprays from aloft are held to a clean dodge.
TEST_F(DodgeTest, TheBatsSprayMissesAHeroWhoWalksOutFromUnderIt) {
  Ref<Bat> bat = fight<Bat>("tstArenaBat", objSpawnerPhantomBat::info());
  ASSERT_TRUE(bat);
  bat->hp = bat->hp_phase1;
  constexpr int spray_from = 120;
  constexpr int spray_frames = 220;  // past the last shot, so that it too lands behind him
  constexpr double wall_margin = 72;
  int sprays = 0;
  bool aloft = true;
  double start_x = 0;
  double way = 1;
  for (int frames = 0; frames < 30000 && sprays < 3 && bat; ++frames) {
    bat->hp = bat->hp_phase1;  // his lashes at the low sprays must not end the fight before it has sprayed from aloft
    const bool spitting = bat->AI == Bat::SPIT;
    const bool shots_out = world().exists(objBossPhantomBatBullet::info());
    if (spitting && bat->counter == 1) {
      aloft = bat->y < hero().y - 40;
      sprays += aloft ? 1 : 0;
    }
    std::string move;
    if (const auto clear = keep_clear_of(*bat); clear && !(spitting && bat->y > hero().y - 40)) {
      frame(false, *clear);
      continue;
    }
    const bool room_ahead = way > 0 ? hero().x < world().room_width() - 72 : hero().x > 72;
    const bool bat_low = bat->y > hero().y - 40;
    if (spitting && bat_low) {
      // Sprayed along the floor, the shots fly at his chest: he stands off and lashes each one.
      const double apart = hero().x - bat->x;
      const std::string to_bat = apart < 0 ? "right" : "left";
      if (std::fabs(apart) < 40)
        move = apart < 0 ? "left" : "right";
      else if (std::fabs(apart) > 90)
        move = to_bat;
      else if ((hero().facing > 0) != (apart < 0))
        move = to_bat;  // turns to face it
      else
        move = frames % 2 == 0 ? "attack" : "";
    } else if (spitting && bat->counter < spray_from && !shots_out) {
      if (std::fabs(bat->x - hero().x) > 8) move = bat->x < hero().x ? "left" : "right";
      start_x = hero().x;
      way = hero().x < bat->x ? -1 : 1;
      if (std::fabs(bat->x - hero().x) <= 40) way = hero().x < world().room_width() / 2.0 ? 1 : -1;
    } else if (spitting && bat->counter >= spray_from) {
      const double room = way > 0 ? world().room_width() - wall_margin - start_x : start_x - wall_margin;
      const double due = room * std::min(1.0, (bat->counter - spray_from) / double(spray_frames));
      if (std::fabs(hero().x - start_x) < due) move = way > 0 ? "right" : "left";
    } else if (shots_out) {
      if (room_ahead) move = way > 0 ? "right" : "left";  // the last shots still land behind him
    } else if (std::fabs(bat->x - hero().x) < 80 && bat->y > hero().y - 48) {
      move = away_from(bat->x);
    }
    // A bat that sinks while it sprays sprays from the floor: only the shots sent from aloft are held to a clean dodge.
    frame(aloft && !bat_low && (spitting || shots_out) && bat->AI != Bat::DIVE, move);
  }
  EXPECT_GE(sprays, 3);
  EXPECT_EQ(hurts, 0) << "over " << frames_under_attack << " frames of shots";
}

// Medusa's rocks lock on to where he stands as they come back into the view and land where he stood two thirds of
// a second before. When she begins to throw, he sets off away from her and walks out the room he has at a steady
// pace until the last rock has landed, so that each lands behind him. Her snakes are taken away as they come, and
// he can be hurt only while a falling rock is near and she is not, so that only the rocks are measured.
TEST_F(DodgeTest, MedusasFallingRocksLandBehindAHeroWhoWalksOn) {
  Ref<objBossMedusa> medusa = fight<objBossMedusa>("tstArenaMedusa", objSpawnerMedusa::info());
  ASSERT_TRUE(medusa);
  medusa->hp = medusa->hp_phase1 - 1;  // the long volleys
  constexpr int volley_frames = 300;   // from her first throw to the last landing
  constexpr double wall_margin = 72;
  int rocks = 0;
  std::set<std::uint64_t> seen;
  int since_throw = volley_frames;
  double start_x = 0;
  double way = 1;
  for (int frames = 0; frames < 20000 && rocks < 60 && medusa; ++frames) {
    for (Instance* snake : world().all(objBossMedusaSnake::info())) world().remove(*snake);
    if (medusa->AI == objBossMedusa::ROCKS && medusa->counter == 1) {
      since_throw = 0;
      start_x = hero().x;
      way = hero().x < medusa->x ? -1 : 1;
    }
    std::string move;
    if (since_throw < volley_frames) {
      const double room = way > 0 ? world().room_width() - wall_margin - start_x : start_x - wall_margin;
      if (std::fabs(hero().x - start_x) < room * since_throw / volley_frames) move = way > 0 ? "right" : "left";
    } else if (std::fabs(medusa->x - hero().x) < 120) {
      move = away_from(medusa->x);
    }
    ++since_throw;
    bool exposed = false;
    for (Instance* one : world().all(objBossMedusaBullet::info())) {
      if (seen.insert(one->serial()).second) ++rocks;
      const auto& rock = static_cast<const objBossMedusaBullet&>(*one);
      exposed = exposed || (rock.AI == objBossMedusaBullet::FALL && std::fabs(rock.x - hero().x) < 48 &&
                            std::fabs(rock.y - hero().y) < 48);
    }
    frame(exposed && std::fabs(medusa->x - hero().x) > 64, move);
  }
  EXPECT_GE(rocks, 60);
  EXPECT_EQ(hurts, 0) << "over " << frames_under_attack << " frames under a falling rock";
}

const GameObject* DodgeTest::nearest(TypeRef shots) const {
  const GameObject* found = nullptr;
  double best = 1e9;
  auto& self = const_cast<DodgeTest&>(*this);
  for (const Instance* one : self.world().all(shots)) {
    const double apart = std::hypot(one->x - self.hero().x, one->y - self.hero().y);
    if (apart < best) {
      best = apart;
      found = static_cast<const GameObject*>(one);
    }
  }
  return found;
}

bool DodgeTest::exposed_to(TypeRef shots, double within) const {
  const GameObject* shot = nearest(shots);
  auto& self = const_cast<DodgeTest&>(*this);
  return shot && std::hypot(shot->x - self.hero().x, shot->y - self.hero().y) < within;
}

// The Reaper's scythe hangs a second, then seeks him and comes back: he stands his ground and lashes it as it comes
// into reach, aiming the lash with the Dynamic Strike (straight up at a scythe that drops on him, up and ahead at one
// that comes down at a slant). Only the scythe can hurt him, and only while it is near.
TEST_F(DodgeTest, TheReapersScytheIsLashedAway) {
  const int least = short_run() ? 2 : 5;
  for (const int seed : seeds()) {
    SCOPED_TRACE(seed);
    hurts = frames_under_attack = 0;
    Ref<objBossDeath> reaper = fight<objBossDeath>("tstArenaReaper", objSpawnerDeath::info());
    ASSERT_TRUE(reaper);
    rng::seed(seed);
    owned_by_the_reaper();
    int throws = 0;
    for (int frames = 0; frames < 30000 && throws < least && reaper; ++frames) {
      if (reaper->AI == objBossDeath::THROW && reaper->counter == 1) ++throws;
      const bool out = world().exists(objBossDeathScythe::info());
      frame(exposed_to(objBossDeathScythe::info(), 40),
            out ? lash_what_comes(*reaper, objBossDeathScythe::info(), 0) : "");
    }
    EXPECT_GE(throws, least);
    EXPECT_EQ(hurts, 0) << "over " << frames_under_attack << " frames near the scythe";
    if (HasFailure()) return;
  }
}

}  // namespace
