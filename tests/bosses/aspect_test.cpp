// Every fight plays the same in each of the five shapes of screen: the same hero, standing still and untouchable,
// meets the same fight, frame for frame, through both its phases to the open arena, whatever the mode shows around
// the arena. A shot of each new fight in the narrowest and the widest mode goes to GRAVEMOOR_SHOTS when it is set.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "assets/types.h"
#include "bosses/arena.h"
#include "bosses/creature.h"
#include "bosses/cthulhu.h"
#include "bosses/golem.h"
#include "bosses/granfalloon.h"
#include "bosses/medusa.h"
#include "bosses/mirror_monster.h"
#include "bosses/morvath.h"
#include "bosses/morvath_ghost.h"
#include "bosses/mummies.h"
#include "bosses/phantom_bat.h"
#include "bosses/reaper.h"
#include "platform/base/random.h"
#include "support/short_run.h"

namespace {

struct Fight {
  const char* room;
  TypeRef spawner;
  TypeRef boss;
  double whip_life;  // the life left to it when the whip finishes it
  bool shot;         // one of the fights shot in the narrowest and the widest mode
};

// What the player sees of the fight in one frame: every enemy and shot inside the arena, where it is and what the
// boss is doing.
using Seen = std::vector<std::tuple<std::string, double, double, int>>;

// One fight in one mode, from a new game: a run of its own, so that each mode starts alike.
class FightInMode : public ArenaTest {
 public:
  FightInMode(const Fight& fight, int mode, int frames_a_phase)
      : fight_(fight), mode_(mode), frames_a_phase_(frames_a_phase) {
    SetUp();
  }
  void TestBody() override {}

  std::vector<Seen> frames;  // the fight as seen
  bool both_phases = false;
  bool opened = false;

  void play() {
    run("game normal");
    global.video_aspect = mode_;
    run("room " + std::string(fight_.room) + " 24 176");
    step(5);
    rng::seed(7);
    wake();
    for (int phase = 0; phase < 2 && boss_; ++phase) {
      if (phase == 1) {
        if (boss_->hp_phase1 <= 0) break;  // a fight of one phase
        boss_->hp = boss_->hp_phase1 - 1;
      }
      for (int frame = 0; frame < frames_a_phase_ && boss_; ++frame) {
        look();
        if (frame >= frames_a_phase_ / 2 && (phase == 1 || boss_->hp_phase1 <= 0)) shoot("late");
      }
      both_phases = boss_ && (phase == 1 || boss_->hp_phase1 <= 0);
    }
    if (!boss_) return;
    if (fight_.boss.get() == &objBossMummy::info()) {
      beat_the_mummies();
    } else if (fight_.boss.get() == &objBossMorvath::info()) {
      beat_both_forms();
    } else {
      if (!last_blow()) return;
      until([&] { return !exists(fight_.spawner); }, 300);
      opened = !exists(fight_.spawner) && world().count(parGate::info()) == 0 && exists(objBossOrbSpawnIn::info());
    }
  }

 private:
  // In from the tunnel until the figure wakes, then still until the boss is out.
  void wake() {
    run("hold right");
    until(
        [&] {
          const auto* figure = static_cast<const BossSpawner*>(world().first(fight_.spawner));
          return exists(fight_.boss) || (figure && figure->active);
        },
        400);
    run("hold");
    until(
        [&] {
          keep_whole();
          return exists(fight_.boss);
        },
        400);
    boss_ = static_cast<Boss*>(world().first(fight_.boss));
  }
  void keep_whole() {
    hero().i_frames = 2;
    global.hp = global.hp_max;
  }
  void look() {
    keep_whole();
    step();
    Seen seen;
    for (const Instance* one : world().all(parEnemy::info())) {
      const bool inside = one->x >= 0 && one->x <= world().room_width() && one->y >= 0 && one->y <= 224;
      const auto* enemy = static_cast<const parEnemy*>(one);
      if (inside) seen.emplace_back(std::string(one->type().name), one->x, one->y, enemy->AI);
    }
    std::ranges::sort(seen);
    frames.push_back(std::move(seen));
  }
  // Once, when the boss stands well within the arena.
  void shoot(const std::string& when) {
    const char* folder = std::getenv("GRAVEMOOR_SHOTS");
    if (!folder || !fight_.shot || (mode_ != 0 && mode_ != 4) || !shots_.insert(when).second) return;
    const bool within = boss_->x > 48 && boss_->x < world().room_width() - 48 && boss_->y > 32 && boss_->y < 200;
    if (!within) {
      shots_.erase(when);
      return;
    }
    run("shot " + std::string(folder) + "/fight-" + fight_.room + "-" + when + "-mode" + std::to_string(mode_) +
        ".png 2");
  }
  // The last blow, from a weapon, at the end of its life.
  bool last_blow() {
    boss_->hp = 1;
    parWeapon blow;
    blow.damage = 5;
    boss_->scrEnemyHurt(blow);
    return until([&] { return keep_whole(), !boss_; }, 60);
  }
  // The three waves: the first mummy is whipped down, the later ones fall at once.
  void beat_the_mummies() {
    if (!whip_down(objBossMummy::info(), 1)) return;
    for (int wave = 0; wave < 5 * 420 && exists(fight_.spawner); ++wave) {
      keep_whole();
      step();
      if (auto* mummy = world().first<objBossMummy>(); mummy && !exists(objDyingMummy::info())) {
        mummy->hp = 0;
        world().destroy(*mummy);
      }
    }
    opened = !exists(fight_.spawner) && world().count(parGate::info()) == 0;
  }
  // The lord, the white-out, his ghost through both its phases, and the ending it hands over to.
  void beat_both_forms() {
    // Each form is whipped as it stands to fight: the lord while he breathes fire, his ghost at rest.
    until([&] { return keep_whole(), !boss_ || boss_->AI == objBossMorvath::SHOOT; }, 3000);
    if (!boss_ || !whip_down(fight_.boss, fight_.whip_life, true)) return;
    if (!until([&] { return keep_whole(), exists(objBossMorvathsGhost::info()); }, 600)) return;
    boss_ = world().first<objBossMorvathsGhost>();
    for (int phase = 0; phase < 2 && boss_; ++phase) {
      if (phase == 1) boss_->hp = boss_->hp_phase1 - 1;
      for (int frame = 0; frame < frames_a_phase_ && boss_; ++frame) {
        look();
        if (phase == 1 && frame >= frames_a_phase_ / 2) shoot("ghost");
      }
    }
    if (!boss_) return;
    if (!last_blow()) return;
    opened = until([&] { return exists(types::objEndingShutters); }, 300);
  }

  const Fight& fight_;
  int mode_;
  int frames_a_phase_;
  Ref<Boss> boss_;
  std::set<std::string> shots_;
};

// Each fight is a test of its own, so that the test processes share them out.
const std::vector<Fight>& fights() {
  static const std::vector<Fight> all = {
      {"tstArenaBat", objSpawnerPhantomBat::info(), objBossPhantomBat::info(), 3, false},
      {"tstArenaMedusa", objSpawnerMedusa::info(), objBossMedusa::info(), 3, false},
      {"tstArenaGolem", objSpawnerGolem::info(), objBossGolem::info(), 3, false},
      {"tstArenaMummies", objSpawnerMummies::info(), objBossMummy::info(), 1, false},
      {"tstArenaCreature", objSpawnerFrankie::info(), objBossFrankie::info(), 3, true},
      {"tstArenaMirror", objSpawnerMirrorMonster::info(), objBossMirrorMonster::info(), 3, true},
      {"tstArenaGranfalloon", objSpawnerGranfalloon::info(), objBossGranfalloon::info(), 3, true},
      {"tstArenaCthulhu", objSpawnerCthulu::info(), objBossCthulu::info(), 3, true},
      {"tstArenaReaper", objSpawnerDeath::info(), objBossDeath::info(), 3, true},
      {"tstArenaMorvath", objSpawnerMorvath::info(), objBossMorvath::info(), 36, true},
  };
  return all;
}

class BossAspect : public testing::TestWithParam<std::size_t> {};

TEST_P(BossAspect, TheFightPlaysTheSameInEveryModeThroughBothPhasesToTheOpenArena) {
  const Fight& fight = fights()[GetParam()];
  // The reference is the mode the rooms are laid out for; under the sanitizers only the narrowest follows it.
  const std::vector<int> modes = short_run() ? std::vector<int>{1, 4} : std::vector<int>{1, 0, 2, 3, 4};
  const int frames_a_phase = short_run() ? 150 : 480;
  {
    std::vector<Seen> reference;
    for (const int mode : modes) {
      SCOPED_TRACE(std::string(fight.room) + " in mode " + std::to_string(mode));
      auto run = std::make_unique<FightInMode>(fight, mode, frames_a_phase);
      run->play();
      EXPECT_TRUE(run->both_phases);
      EXPECT_TRUE(run->opened);
      if (mode == modes.front()) {
        reference = run->frames;
        continue;
      }
      ASSERT_EQ(run->frames.size(), reference.size());
      const auto differs = std::ranges::mismatch(run->frames, reference);
      if (differs.in1 == run->frames.end()) continue;
      const auto shown = [](const Seen& seen) {
        std::string text;
        for (const auto& [name, x, y, state] : seen)
          text += " " + name + "@" + std::to_string(x) + "," + std::to_string(y) + "/" + std::to_string(state);
        return text;
      };
      ADD_FAILURE() << "the fight first differs at frame " << (differs.in1 - run->frames.begin()) << ":\n "
                    << shown(*differs.in1) << "\nwhere it was\n " << shown(*differs.in2);
    }
  }
  global.video_aspect = 1;
}

INSTANTIATE_TEST_SUITE_P(EachFight, BossAspect, testing::Range<std::size_t>(0, 10),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                           return std::string(fights()[info.param].room).substr(8);
                         });

}  // namespace
