// Every kind through the real game: its life and bestiary number, all its states with the hero near, a hurt for the
// hero, and a death to a weapon counted once, on each difficulty and under the stopwatch.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "dev/script.h"
#include "enemies/enemy_fixture.h"
#include "support/short_run.h"

namespace {

// A room eight tiles high: the hero stands on its floor, and what hangs from its ceiling is within his reach.
constexpr std::string_view room = "box 25 8 100 96";
constexpr double hero_y = 96;
constexpr double ceiling_y = 24;

struct Kind {
  std::string_view type;
  double life;
  int number;
  int states;            // states 0 to states - 1 are all visited
  double at_y = hero_y;  // on the floor, or hanging from the ceiling
};

const std::vector<Kind> kinds{
    {"objEnemySkeleton", 8, 15, 4},
    {"objEnemyFrostyBones", 8, 39, 4},
    {"objEnemyJackOBones", 8, 35, 4},
    {"objEnemyZombie", 1, 0, 4},
    {"objEnemyMudman", 80, 28, 4},
    {"objEnemySwampThing", 16, 25, 4},
    {"objEnemyBat", 3, 2, 2, ceiling_y},
    {"objEnemyGhost", 16, 6, 2, ceiling_y},
    {"objEnemyEctoplasm", 24, 45, 2, ceiling_y},
    {"objEnemyRaven", 1, 16, 4, ceiling_y},
    {"objEnemyBlueCrow", 1, 47, 4, ceiling_y},
    {"objEnemyBeholder", 8, 10, 3, ceiling_y},
    {"objEnemyBlackLeopard", 3, 1, 3},
    {"objEnemyHellhound", 9, 18, 3},
    {"objEnemyHunchback", 1, 14, 2},
    {"objEnemyGremlin", 1, 38, 2},
    {"objEnemyFrog", 12, 27, 3},
    {"objEnemySlime", 1, 9, 2},
    {"objEnemyEagle", 1, 23, 4, ceiling_y},
    {"objEnemyHarpy", 1, 49, 4, ceiling_y},
    {"objEnemyBlackKnight", 16, 4, 4},
    {"objEnemyGoldenArmor", 50, 37, 2},
    {"objEnemyAxeKnight", 60, 43, 2},
};

constexpr int frame_limit = 3000;

struct Play {
  int difficulty;
  bool stopwatch;
};

void live_through(const Kind& kind, Play play) {
  const std::string where = std::string(kind.type) + " at difficulty " + std::to_string(play.difficulty) +
                            (play.stopwatch ? " under the stopwatch" : "");
  global = Globals{};
  std::ostringstream out;
  Driver driver({}, out);
  World& world = driver.game().world();
  global.savedata["spiciness"] = storage::Value(play.difficulty);
  driver.run_line(std::string(room));
  driver.run_line("spawn objTovin 100 " + std::to_string(hero_y));
  driver.run_line("spawn " + std::string(kind.type) + " 180 " + std::to_string(kind.at_y));
  const TypeInfo* type = types::find(kind.type);
  ASSERT_NE(type, nullptr) << where;
  Ref<parEnemy> enemy = static_cast<parEnemy*>(world.first(*type));
  driver.step();
  driver.step();
  ASSERT_TRUE(enemy) << where;
  EXPECT_EQ(enemy->max_hp, kind.life) << where;
  EXPECT_EQ(enemy->enemy_number, kind.number) << where;

  std::set<int> seen;
  bool hurt_him = false;
  auto frame = [&](int number) {
    if (play.stopwatch) global.timestop = frame_limit * 2 - number;  // counted down as the game does
    driver.step();
    if (global.hp < global.hp_max) hurt_him = true;
    global.hp = global.hp_max;  // he lives to see it all
    if (enemy) seen.insert(enemy->AI);
  };
  int number = 0;
  for (; number < frame_limit && std::ssize(seen) < kind.states; ++number) frame(number);
  EXPECT_EQ(std::ssize(seen), kind.states) << where;

  // Then he walks into it.
  for (; number < frame_limit && !hurt_him && enemy; ++number) {
    for (Instance* hero : world.all(parPlayer::info())) {
      hero->x = enemy->x;
      hero->y = enemy->y;
    }
    frame(number);
  }
  EXPECT_TRUE(hurt_him) << where;

  ASSERT_TRUE(enemy) << where;
  auto* weapon = world.create<objTestLash>(enemy->x, enemy->y);
  weapon->sprite_index = test_box_sprite("sprEnemyKindsLash", {-12, -24, 12, 24});
  weapon->damage = 1000;
  for (int wait = 0; wait < 20 && enemy; ++wait) frame(number++);
  EXPECT_FALSE(enemy) << where;
  world.destroy(*weapon);
  for (int after = 0; after < 30; ++after) frame(number++);
  const std::string key = "bestiary" + std::to_string(kind.number);
  ASSERT_TRUE(global.savedata.contains(key)) << where;
  EXPECT_EQ(global.savedata[key].number(), 1) << where;
  EXPECT_EQ(global.enemy_collection, 1) << where;
}

TEST(EnemyKindsTest, EachKindLivesItsWholeCycleAndDiesCountedOnce) {
  // Each difficulty, and the stopwatch, which holds every other frame whatever the difficulty.
  const std::vector<Play> plays =
      short_run() ? std::vector<Play>{{2, true}} : std::vector<Play>{{0, false}, {1, false}, {2, false}, {1, true}};
  for (const Kind& kind : kinds) {
    for (const Play& play : plays) live_through(kind, play);
  }
}

}  // namespace
