// Morvath: the lord wakes in his hall and runs his four states in both phases, breathing each of his six kinds of
// fireball in its count; he judges the whip and the other weapons by rules of his own; the real whip beats him, the
// hall whites out and his ghost gathers, runs its twelve steps with their attacks, falls to the whip in its turn,
// saves the game and hands over to the ending.
#include <map>
#include <set>

#include "assets/sprites/bosses/morvath.h"
#include "bosses/arena.h"
#include "bosses/morvath.h"
#include "bosses/morvath_ghost.h"
#include "hero/whip.h"

namespace {

using Lord = objBossMorvath;
using Ghost = objBossMorvathsGhost;

class MorvathTest : public ArenaTest {
 protected:
  Ref<Lord> released() {
    enter("tstArenaMorvath");
    walk_in(objSpawnerMorvath::info());
    until([&] { return exists(Lord::info()); }, 200);
    return world().first<Lord>();
  }
  void wait(int frames = 1) {
    for (int frame = 0; frame < frames; ++frame) {
      hero().i_frames = 2;
      global.hp = global.hp_max;
      step();
    }
  }
  template <class B>
  bool until_state(const Ref<B>& boss, int state, int limit = 3000) {
    return until(
        [&] {
          hero().i_frames = 2;
          global.hp = global.hp_max;
          return boss && boss->AI == state;
        },
        limit);
  }
  // The fireballs of one volley of the given kind, and the frames each state lasted on the way round.
  int volley(const Ref<Lord>& lord, int which, double life) {
    lord->hp = life;
    EXPECT_TRUE(until_state(lord, Lord::SHOOT));
    lord->choice = which;
    lord->fireball = Lord::kind(which);
    std::set<std::uint64_t> seen;
    for (const Instance* one : world().all(Lord::kind(which))) seen.insert(one->serial());
    int made = 0;
    while (lord && lord->AI == Lord::SHOOT) {
      lord->hp = life;
      EXPECT_EQ(lord->sprite_index, life > 333 ? sprMorvath : sprMorvathFreaky);
      wait();
      for (const Instance* one : world().all(Lord::kind(which))) made += seen.insert(one->serial()).second ? 1 : 0;
    }
    return made;
  }
  template <class B>
  int lasts(const Ref<B>& boss, int state, double life) {
    until_state(boss, state);
    int frames = 0;
    while (boss && boss->AI == state) {
      boss->hp = life;
      wait();
      ++frames;
    }
    return frames;
  }
};

TEST_F(MorvathTest, HeWakesInHisOpenHallAndAppearsOutOfHisFigureThreeSecondsLater) {
  enter("tstArenaMorvath");
  const Ref<GameObject> figure = static_cast<GameObject*>(world().first(objSpawnerMorvath::info()));
  ASSERT_TRUE(figure);
  walk_in(objSpawnerMorvath::info());
  EXPECT_TRUE(global.boss_music);
  int frames = 0;
  while (!exists(Lord::info()) && frames < 300) {
    step();
    ++frames;
  }
  EXPECT_NEAR(frames, 180, 2);
  const Ref<Lord> lord = world().first<Lord>();
  ASSERT_TRUE(lord);
  EXPECT_EQ(lord->AI, Lord::APPEAR);
  EXPECT_EQ(lord->hp, 666);
  EXPECT_TRUE(exists(objBossBar::info()));
}

TEST_F(MorvathTest, EachStateLastsItsTimeInEitherPhaseAndEachKindComesInItsCount) {
  const Ref<Lord> lord = released();
  ASSERT_TRUE(lord);
  struct Phase {
    double life;
    int vanished, appear, shoot, stream, purple;
  };
  for (const Phase& phase : {Phase{666, 121, 61, 181, 68, 7}, Phase{333, 61, 31, 91, 23, 2}}) {
    EXPECT_EQ(lasts(lord, Lord::VANISHED, phase.life), phase.vanished) << phase.life;
    EXPECT_EQ(lasts(lord, Lord::APPEAR, phase.life), phase.appear) << phase.life;
    EXPECT_EQ(lasts(lord, Lord::FADE, phase.life), 16) << phase.life;
    for (int which = Lord::RED; which <= Lord::PURPLE; ++which) {
      EXPECT_EQ(volley(lord, which, phase.life), which == Lord::PURPLE ? phase.purple : phase.stream)
          << phase.life << " kind " << which;
    }
    EXPECT_EQ(lasts(lord, Lord::SHOOT, phase.life), phase.shoot) << phase.life;
  }
}

TEST_F(MorvathTest, TheVolleyIsTheKindDrawnOnTheLastFrameAboveTheHall) {
  const Ref<Lord> lord = released();
  ASSERT_TRUE(until_state(lord, Lord::VANISHED));
  EXPECT_LT(lord->y, 0);
  ASSERT_TRUE(until_state(lord, Lord::APPEAR));
  const int announced = lord->choice;
  EXPECT_EQ(lord->fireball.get(), &*Lord::kind(announced));
  ASSERT_TRUE(until_state(lord, Lord::SHOOT));
  EXPECT_EQ(lord->choice, announced);
}

TEST_F(MorvathTest, AWhipTakesThirtySixAndHoldsHimTwoSecondsWhateverItsDamage) {
  const Ref<Lord> lord = released();
  ASSERT_TRUE(until_state(lord, Lord::SHOOT));
  global.morningstar = global.ice_whip = true;
  global.current_whip = whip_frost;
  for (int swing = 0; swing < 60 && lord->hp == 666; ++swing) {
    hero().x = lord->x - 30;
    hero().y = lord->y;
    hero().facing = 1;
    hero().i_frames = 1;
    run(swing % 2 == 0 ? "hold attack" : "hold");
    step();
  }
  run("hold");
  EXPECT_EQ(lord->hp, 666 - 36);
  EXPECT_GT(lord->i_frames, 100);
}

// The real whip beats both forms: the white-out brings the ghost, which runs its whole cycle with its attacks; its
// death records nothing more, saves, and after four seconds lets the ending in.
TEST_F(MorvathTest, TheWhipBeatsBothFormsAndTheGhostsDeathHandsOverToTheEnding) {
  const Ref<Lord> lord = released();
  ASSERT_TRUE(lord);
  ASSERT_TRUE(whip_down(Lord::info(), 36));
  EXPECT_EQ(global.savedata["bestiary_boss9"].number(), 1);
  EXPECT_TRUE(exists(objDyingMorvath::info()));
  EXPECT_FALSE(exists(objSpawnerMorvath::info()));
  ASSERT_TRUE(until([&] { return exists(objSpawnerMorvathsGhost::info()); }, 200));
  const auto* gathering = world().first<objSpawnerMorvathsGhost>();
  EXPECT_EQ(gathering->y, 128);
  ASSERT_TRUE(until([&] { return exists(Ghost::info()); }, 300));
  const Ref<Ghost> ghost = world().first<Ghost>();
  EXPECT_EQ(global.nodamage, 0);
  std::map<int, int> thunders;
  std::set<std::uint64_t> seen;
  std::set<int> states;
  bool left_start = false;
  for (int frame = 0; frame < 8000 && ghost && !(left_start && ghost->ai_step == 0); ++frame) {
    const int before = ghost->ai_step;
    wait();
    left_start = left_start || ghost->ai_step != 0;
    states.insert(ghost->AI);
    for (const Instance* one : world().all(objBossMorvathsGhost_Thunder::info())) {
      if (seen.insert(one->serial()).second) ++thunders[before];
    }
  }
  EXPECT_TRUE(ghost) << "frames " << ghost->ai_step << " " << ghost->AI << " " << ghost->counter << " landed "
                     << ghost->landed << " y " << ghost->y;
  EXPECT_EQ(states, (std::set<int>{Ghost::CHILL, Ghost::HOP, Ghost::FIRE, Ghost::ICE, Ghost::SLIME}));
  EXPECT_EQ(thunders, (std::map<int, int>{{1, 2}, {4, 2}, {7, 2}, {10, 2}}));  // none at the slime's landing
  ghost->x = 200;  // clear of the tunnel the hero came in by
  ASSERT_TRUE(whip_down(Ghost::info(), 20));
  EXPECT_EQ(global.savedata["bestiary_boss9"].number(), 1);
  ASSERT_TRUE(exists(objDyingMorvathsGhost::info()));
  step(239);
  EXPECT_TRUE(exists(objSpawnerMorvathsGhost::info()));
  step(2);
  EXPECT_FALSE(exists(objSpawnerMorvathsGhost::info()));
  EXPECT_FALSE(global.boss_music);
  EXPECT_TRUE(exists(objDyingMorvathsGhost::info()));  // it burns on behind the ending
  EXPECT_TRUE(exists(types::objEndingShutters));       // and the ending has begun
}

}  // namespace
