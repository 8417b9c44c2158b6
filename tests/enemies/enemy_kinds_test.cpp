// Every kind through the real game: its life and bestiary number, all its states with the hero near, a hurt for the
// hero, and a death to a weapon counted once, on each difficulty and under the stopwatch.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "core/globals.h"
#include "dev/script.h"
#include "enemies/enemy_fixture.h"
#include "support/short_run.h"

namespace {

// A room eight tiles high: the hero stands on its floor, and what hangs from its ceiling is within his reach.
constexpr std::string_view room = "box 25 8 100 96";
constexpr double hero_y = 96;
constexpr double ceiling_y = 24;

// A waterway for the swimmers: a floor at y 144 with water beneath it, down to the room's own floor.
constexpr std::string_view waterway_room = "box 25 14 100 128";
constexpr double waterway_hero_y = 128;
void waterway(World& world) {
  for (int column = 1; column < 24; ++column) world.set_wall(column, 9, true);
  Instance* water = world.create<objTestWater>(16, 160);
  water->sprite_index = test_box_sprite("sprEnemyKindsWater", {0, 0, 367, 47});
}

// A room a whole screen high.
constexpr std::string_view tall_room = "box 25 14 100 192";
constexpr double tall_hero_y = 192;

struct Kind {
  std::string_view type;
  double life;
  int number;
  int states;            // states 0 to states - 1 are all visited
  double at_y = hero_y;  // on the floor, or hanging from the ceiling
  std::string_view room_line = room;
  double hero_at_y = hero_y;
  void (*scenery)(World&) = nullptr;
  double at_x = 180;
  // The stopwatch stops the runtime's own motion each frame, so what leaps by it never leaves the water.
  int states_under_stopwatch = 0;  // 0: all of them
  bool splits = false;             // its halves may fall to the same lash, each a kill of its own
  double stand_off = 30;           // how far left of it the hero whips it from
};

const std::vector<Kind> kinds{
    {"objEnemySkeleton", 8, 15, 4},
    {"objEnemyFrostyBones", 8, 39, 4},
    {"objEnemyJackOBones", 8, 35, 4},
    {"objEnemyZombie", 1, 0, 4},
    {"objEnemyMudman", 80, 28, 4},
    {"objEnemySwampThing", 16, 25, 4},
    {"objEnemyBat", 3, 2, 2, ceiling_y},
    {"objEnemyKillerToyBat", 3, 33, 2, ceiling_y},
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
    {"objEnemyKillerMirror", 10, 34, 2},
    {"objEnemyEagle", 1, 23, 4, ceiling_y},
    {"objEnemyHarpy", 1, 49, 4, ceiling_y},
    {"objEnemyBlackKnight", 16, 4, 4},
    {"objEnemyKillerToyClown", 1, 33, 4},
    {"objEnemyGoldenArmor", 50, 37, 2},
    {"objEnemyAxeKnight", 60, 43, 2},
    {"objEnemyFishman", 4, 3, 5, 192, waterway_room, waterway_hero_y, waterway, 180, 2},
    {"objEnemySkeledragon", 40, 12, 4, hero_y - 24},
    {"objEnemyWaterBlob", 1, 26, 2, hero_y, room, hero_y, nullptr, 150},
    {.type = "objEnemyStoneMan", .life = 32, .number = 17, .states = 1, .splits = true},
    {"objEnemyLesserDemon", 32, 32, 4},
    {"objEnemyStainedGlassGhost", 64, 8, 1},
    {"objEnemyMummyMan", 20, 21, 1},
    {"objEnemyBurningMan", 32, 48, 1},
    {"objEnemyDragonSkullCannon", 24, 7, 3},
    {"objEnemyCreeperBones", 45, 40, 2},  // its burst, the third, ends it: its own test sees that
    {"objEnemyBloodSkeleton", 1, 41, 1},
    {"objEnemyYorick", 20, 30, 1},
    // Posted beyond stabbing range of the hero, which would hold them stabbing, and whipped from beyond their blades.
    {.type = "objEnemyBoneScimitar", .life = 17, .number = 29, .states = 4, .at_x = 300, .stand_off = 44},
    {.type = "objEnemyBoneClaymore", .life = 17, .number = 42, .states = 4, .at_x = 300, .stand_off = 44},
    {"objEnemyDhuron", 1, 36, 2},
    {.type = "objEnemyFreddie", .life = 30, .number = 44, .states = 2, .stand_off = 44},
    {"objEnemyPhantomBat", 100, no_bestiary_number, 4, ceiling_y + 24},
    {"objEnemyBlazingSpirit", 20, 13, 3, ceiling_y},
    {"objEnemyKillerToyDoll", 20, 33, 3, ceiling_y},
    // It spits from the view's corners, which must lie within the room.
    {.type = "objEnemyGargoyle",
     .life = 32,
     .number = 11,
     .states = 5,
     .at_y = tall_hero_y,
     .room_line = tall_room,
     .hero_at_y = tall_hero_y},
    {"objEnemyFloatingSkull", 1, 19, 3, ceiling_y},
    {"objEnemyMedusaHead", 1, 5, 1},
    {"objEnemyWingedGuard", 1, 31, 1},
    {"objEnemyKillerToyBalloon", 1, 33, 1},
    {"objEnemySpider", 9, 20, 4},
    {"objEnemyThornweed", 1, 22, 3},
    {.type = "objEnemyWallWidow", .life = 1, .number = 24, .states = 3, .at_x = 120},  // it sees only 32 pixels
    {"objEnemyRoseDemon", 50, 46, 1},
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
  driver.run_line(std::string(kind.room_line));
  if (kind.scenery) kind.scenery(world);
  driver.run_line("spawn objTovin 100 " + std::to_string(kind.hero_at_y));
  driver.run_line("spawn " + std::string(kind.type) + " " + std::to_string(kind.at_x) + " " +
                  std::to_string(kind.at_y));
  const TypeInfo* type = types::find(kind.type);
  ASSERT_NE(type, nullptr) << where;
  Ref<parEnemy> enemy = static_cast<parEnemy*>(world.first(*type));
  std::set<int> seen;
  for (int first_frames = 0; first_frames < 2 && enemy; ++first_frames) {
    driver.step();
    seen.insert(enemy->AI);
  }
  ASSERT_TRUE(enemy) << where;
  EXPECT_EQ(enemy->max_hp, kind.life) << where;
  EXPECT_EQ(enemy->enemy_number, kind.number) << where;

  bool hurt_him = false;
  std::map<std::uint64_t, Ref<parEnemy>> of_its_kind;  // the halves of a kind that splits
  auto frame = [&](int number) {
    if (play.stopwatch) global.timestop = frame_limit * 2 - number;  // counted down as the game does
    driver.step();
    if (global.hp < global.hp_max) hurt_him = true;
    global.hp = global.hp_max;  // he lives to see it all
    if (enemy) seen.insert(enemy->AI);
    if (kind.splits) {
      for (Instance* one : world.all(*type)) of_its_kind.emplace(one->serial(), static_cast<parEnemy*>(one));
    }
  };
  int number = 0;
  const int states = play.stopwatch && kind.states_under_stopwatch ? kind.states_under_stopwatch : kind.states;
  for (; number < frame_limit && std::ssize(seen) < states; ++number) frame(number);
  EXPECT_EQ(std::ssize(seen), states) << where;

  // Then he walks into it.
  for (; number < frame_limit && !hurt_him && enemy; ++number) {
    for (Instance* hero : world.all(parPlayer::info())) {
      hero->x = enemy->x;
      hero->y = enemy->y;
    }
    frame(number);
  }
  EXPECT_TRUE(hurt_him) << where;

  // Then he whips it, standing off to its left, swing after swing, with the frost whip to be quick about it.
  ASSERT_TRUE(enemy) << where;
  global.morningstar = global.ice_whip = true;
  global.current_whip = whip_frost;
  for (int swing = 0; number < frame_limit && enemy; ++number, ++swing) {
    for (Instance* one : world.all(parPlayer::info())) {
      auto& hero = static_cast<parPlayer&>(*one);
      hero.x = enemy->x - kind.stand_off;
      hero.y = enemy->y;
      hero.facing = 1;
      hero.i_frames = 1;  // nothing of it hurts him meanwhile
    }
    driver.run_line(swing % 2 == 0 ? "hold down attack" : "hold down");  // ducked, the lash also finds the low
    frame(number);
  }
  driver.run_line("hold");
  EXPECT_FALSE(enemy) << where << " lives through the whip";
  for (int after = 0; after < 30; ++after) frame(number++);
  const std::string key = "bestiary" + std::to_string(kind.number);
  ASSERT_TRUE(global.savedata.contains(key)) << where;
  const auto fallen = std::ranges::count_if(of_its_kind, [](const auto& one) { return !one.second; });
  EXPECT_EQ(global.savedata[key].number(), kind.splits ? fallen : 1) << where;
  // A carrier's passenger may fall to the same lash: the collection counts every kind killed, each once.
  int kinds_killed = 0;
  for (int number = 0; number < 50; ++number)
    kinds_killed += global.savedata.contains("bestiary" + std::to_string(number));
  EXPECT_EQ(global.enemy_collection, kinds_killed) << where;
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
