// Medusa: her release from the statue, both phases of her script with the snakes and rocks of each, her leaps away
// and at the hero, the rosary that keeps her leaping, and what becomes of her snakes and rocks.
#include "bosses/medusa.h"
#include "bosses/arena.h"
#include "enemies/enemy_weapon.h"
#include "world/effects.h"

namespace {

using Medusa = objBossMedusa;

// Fixture for the fight in her own arena. The tests that use what released() returns assert it
// first, because the wait for her can run out.
class MedusaTest : public ArenaTest {
 protected:
  // Her arena, the fight begun.
  Ref<parEnemy> released() {
    // The spawner has to be walked in on before she exists, hence the wait of up to 200. She is
    // handed back as a parEnemy because one_lap() is given such a reference.
    enter("tstArenaMedusa");
    walk_in(objSpawnerMedusa::info());
    until([&] { return exists(Medusa::info()); }, 200);
    return static_cast<parEnemy*>(world().first<Medusa>());
  }
  // Dereferences without a check, so call it only once she is known to be out.
  Medusa& her() { return *world().first<Medusa>(); }
};

TEST_F(MedusaTest, TheStatueCracksAndSheHopsOutOfItWithHerBlade) {
  enter("tstArenaMedusa");
  walk_in(objSpawnerMedusa::info());
  const auto* statue = world().first<objSpawnerMedusa>();
  EXPECT_EQ(statue->sprite_index.name(), "sprMedusaStoned");
  EXPECT_TRUE(world().exists(objEarthquake::info()));
  int frames = 0;
  // The comma expression counts each time the condition is tried, the successful one included, so
  // frames ends as the length of the wait.
  ASSERT_TRUE(until([&] { return ++frames, exists(Medusa::info()); }, 200));
  EXPECT_EQ(frames, 120);
  EXPECT_EQ(world().count(objDebris::info()), 6);
  EXPECT_LT(her().yspeed, 0) << "a hop out of the stone";
  EXPECT_TRUE(world().exists(objEnemyWeapon::info()));
}

TEST_F(MedusaTest, HalfHerLifeIsStillTheFirstPhaseAndBelowItSheCallsAndThrowsInVolleys) {
  Ref<parEnemy> medusa = released();
  ASSERT_TRUE(medusa);
  // Her release ends in a hop, so the first lap is measured only after she has landed.
  ASSERT_TRUE(until([&] { return her().on_ground(); }, 200));
  // 250 is the last value of the first phase and 249, set below, the first of the second; the pair
  // pins the boundary to a single point of life.
  medusa->hp = 250;
  const Lap snakes = one_lap(medusa, objBossMedusaSnake::info());
  // Each pair is a step of her script and how many appeared in it: {4, 1} is one snake at step 4,
  // where the second phase expects {4, 7}.
  EXPECT_EQ(snakes.made, (std::map<int, int>{{4, 1}}));
  EXPECT_EQ(snakes.states.size(), 5u) << "every state";
  const Lap rocks = one_lap(medusa, objBossMedusaBullet::info());
  EXPECT_EQ(rocks.made, (std::map<int, int>{{7, 1}, {11, 1}}));
  EXPECT_EQ(her().walkspeed, 1);

  medusa->hp = 249;
  const Lap fierce_snakes = one_lap(medusa, objBossMedusaSnake::info());
  EXPECT_EQ(fierce_snakes.made, (std::map<int, int>{{4, 7}}));
  EXPECT_EQ(her().walkspeed, 1.5);
  const Lap fierce_rocks = one_lap(medusa, objBossMedusaBullet::info());
  EXPECT_EQ(fierce_rocks.made, (std::map<int, int>{{7, 13}, {11, 13}}));
}

TEST_F(MedusaTest, SheLeapsAwayFromTheHeroAndOnceAngryAtHim) {
  Ref<parEnemy> medusa = released();
  ASSERT_TRUE(medusa);
  for (const double life : {250.0, 249.0}) {
    medusa->hp = life;
    // Counter 1 catches the leap at its start, with the speed it was given under the life just
    // set.
    ASSERT_TRUE(until([&] { return medusa->AI == Medusa::JUMP && medusa->counter == 1; }, 3000));
    // Multiplying by this sign makes a positive result mean toward him. With the hero on her left
    // it is -1, so a first-phase xspeed of 3 gives -3, away, and an angry -3 gives 3.
    const double toward_hero = hero().x < medusa->x ? -1 : 1;
    EXPECT_EQ(medusa->xspeed * toward_hero, life < 250 ? 3 : -3) << life;
    // Moves past counter 1; otherwise the second pass could match this same leap, begun under the
    // old life.
    step();
  }
}

TEST_F(MedusaTest, WhileARosaryIsOutSheOnlyLeaps) {
  Ref<parEnemy> medusa = released();
  ASSERT_TRUE(medusa);
  Instance* rosary = world().create(*types::find("objRosarySpawner"), hero().x, hero().y);
  ASSERT_NE(rosary, nullptr);
  for (int frame = 0; frame < 30 && world().exists(*types::find("objRosarySpawner")); ++frame) {
    step();
    EXPECT_EQ(medusa->AI, Medusa::JUMP);
  }
}

TEST_F(MedusaTest, ARockLeavesTheTopOfTheViewAndFallsWhereTheHeroStands) {
  released();
  Ref<objBossMedusaBullet> rock = world().create<objBossMedusaBullet>(200, 150);
  ASSERT_TRUE(until([&] { return rock->AI == objBossMedusaBullet::FALL; }, 200));
  EXPECT_LT(rock->y, world().view.y - 16);
  // He is moved only after the rock has begun to fall, so landing on 120 instead of its starting
  // 200 shows that it takes his place at that moment.
  hero().x = 120;
  step(2);
  EXPECT_EQ(rock->x, 120);
  ASSERT_TRUE(until(
      [&] {
        // Life is refilled on each try so that no hit can end the wait early.
        global.hp = global.hp_max;
        return !rock;
      },
      400))
      << "gone below the view";
  EXPECT_EQ(world().count(objDebris::info()), 0) << "no rubble out of sight";

  Ref<objBossMedusaBullet> shot = world().create<objBossMedusaBullet>(200, 100);
  // With no life left it goes as a rock shot down, which leaves two pieces of rubble, unlike the
  // one that fell out of view.
  shot->hp = 0;
  world().destroy(*shot);
  EXPECT_EQ(world().count(objDebris::info()), 2);
}

TEST_F(MedusaTest, ASnakeClimbsOutOfTheFloorKeepsOffTheSidesAndTurnsAtWalls) {
  released();
  // Created at 10, too near the side, and expected at 32 straight away, before any frame has run.
  Ref<objBossMedusaSnake> snake = world().create<objBossMedusaSnake>(10, world().room_height());
  EXPECT_EQ(snake->x, 32);
  ASSERT_TRUE(until([&] { return snake->AI == objBossMedusaSnake::SLITHER; }, 60));
  EXPECT_TRUE(snake->place_free(snake->x, snake->y));
  // Facing the tunnel's gate, it meets the wall and turns.
  snake->image_xscale = -1;
  snake->x = 80;
  ASSERT_TRUE(until(
      [&] {
        global.hp = global.hp_max;
        return snake->image_xscale == 1;
      },
      200));
  EXPECT_GE(snake->x, 64);
}

// Through the whole swipe her own mask keeps her body's width, and only the blade hitbox reaches out: at the thrust
// as far as the drawn tip, on her back nowhere.
TEST_F(MedusaTest, HerSwipeReachesByTheBladeAloneAndHerBodyDoesNotWiden) {
  Ref<parEnemy> medusa = released();
  ASSERT_TRUE(medusa);
  ASSERT_TRUE(until([&] { return medusa->AI == Medusa::SWIPE; }, 3000));
  const Box body = medusa->bounds();
  const int width = body.width();
  int furthest = 0;
  bool thrust = false;
  // The step may be the one that ends the swipe, so the checks below also cover the first frame
  // after it.
  while (medusa && medusa->AI == Medusa::SWIPE) {
    global.hp = global.hp_max;
    step();
    auto* blade = world().first<objEnemyWeapon>();
    ASSERT_NE(blade, nullptr);
    EXPECT_EQ(medusa->bounds().width(), width) << medusa->counter;
    const Box reach = blade->bounds();
    // An empty box has no edge to measure, and skipping it also means that thrust is set only on a
    // frame when the blade really reaches.
    if (reach.empty()) continue;
    // Distance from her x to the blade's edge on the side she faces: with her at 200, a right edge
    // of 250 or, mirrored, a left edge of 150 both give 50.
    const int ahead = medusa->image_xscale > 0 ? reach.right - int(medusa->x) : int(medusa->x) - reach.left;
    furthest = std::max(furthest, ahead);
    // Nothing of the blade at her back, below her waist, where the coil lies.
    EXPECT_FALSE(world().point_meeting(medusa->x - 24 * medusa->image_xscale, medusa->y + 12, objEnemyWeapon::info()));
    thrust = thrust || medusa->image_index >= 4;
  }
  // Without this, a swipe that never got to its thrust could be blamed on the blade's length.
  EXPECT_TRUE(thrust);
  EXPECT_GE(furthest, 50) << "the drawn tip lies 52 pixels ahead of her";
}

}  // namespace
