// The whole game played from power-on by buttons alone, along the ways the castle's proof finds through each room,
// recomputed as it goes, so that a room redrawn is walked as it now stands. Its only help: the hero's life is topped
// up and the ordinary enemies are cleared away, every frame; the log says so. It fails where a room stops being
// passable, a boss cannot be beaten or the ending does not come.
//
// The game is long, so it is played in legs that run side by side. Each leg ends by saving in a save room, owning
// what the stops before it give and with their bosses beaten; the next leg begins from that state, set down in a new
// game and saved at the same save point by the game itself, then loaded from the title after a restart.
//
// A second game goes on to 100% from where the way through has all twelve upgrades: every pickup of the castle taken
// by its computed way, nearest first, area by area; the eighteen cards bought with the gold they cost granted; and,
// with the bestiary granted full, the last two bosses, the ending and boss rush opened, on disk and on the file
// select. Its help beyond the first's, the gold and the bestiary, is said in its log.
//
// A failing leg prints its log: the rooms crossed, what was taken, broken and beaten, and where the game and the
// search parted. With GRAVEMOOR_WALK_LOG set it prints as it goes, with every programme played.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>
#include <string>

#include "core/cards.h"
#include "core/global_table.h"
#include "core/globals.h"
#include "core/parents.h"
#include "dev/prove_castle.h"
#include "hero/collected.h"
#include "support/short_run.h"
#include "ui/text_messages.h"
#include "walkthrough/walker.h"
#include "world/castle.h"

namespace {

namespace fs = std::filesystem;

// A folder of the run's own for the game's files, removed after.
struct Folder {
  fs::path path;
  Folder() {
    std::random_device device;
    do path = fs::temp_directory_path() / ("gravemoor-walk-" + std::to_string(device()));
    while (!fs::create_directory(path));
  }
  ~Folder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
};

// The castle's room that holds a thing, from the rooms' own files.
std::string room_holding(const std::string& type) {
  for (const std::string_view name : castle_rooms()) {
    const Room room = Room::find(name);
    if (!room) continue;
    for (const Placement& placed : room->placements) {
      if (placed.type == type) return std::string(room.name());
    }
  }
  return "";
}

// One stop on the way through: a boss's room to beat it in, with the figure that waits there, or an upgrade to take.
struct Stop {
  const char* boss_room;
  const char* figure;
  const char* upgrade;
  const char* flag;
};

// The bosses in their numbered order, and the upgrades in the order they are found.
constexpr Stop way_through[] = {
    {"entDiningRoom", "objSpawnerPhantomBat", nullptr, nullptr},
    {nullptr, nullptr, "objUpgradeWhipAim", "whip_aim"},
    {nullptr, nullptr, "objUpgradeSlide", "slide"},
    {nullptr, nullptr, "objUpgradeMorningstar", "morningstar"},
    {"undEnchantmentCavern", "objSpawnerMedusa", nullptr, nullptr},
    {nullptr, nullptr, "objUpgradeWalljump", "walljump"},
    {"torCursedAltar", "objSpawnerGolem", nullptr, nullptr},
    {nullptr, nullptr, "objUpgradeGroundPound", "ground_pound"},
    {nullptr, nullptr, "objUpgradeFlameWhip", "flame_whip"},
    {"ruiTomb", "objSpawnerMummies", nullptr, nullptr},
    {nullptr, nullptr, "objUpgradeDubbleJump", "dubble_jump"},
    {"couCreaturesQuarters", "objSpawnerFrankie", nullptr, nullptr},
    {nullptr, nullptr, "objUpgradeIceWhip", "ice_whip"},
    {"toyReflectionChamber", "objSpawnerMirrorMonster", nullptr, nullptr},
    {nullptr, nullptr, "objUpgradeDash", "dash"},
    {"dunLegionCell", "objSpawnerGranfalloon", nullptr, nullptr},
    {nullptr, nullptr, "objUpgradeThunderWhip", "thunder_whip"},
    {nullptr, nullptr, "objUpgradeWaterArmor", "water_armor"},
    {"catCthuluChamber", "objSpawnerCthulu", nullptr, nullptr},
    {nullptr, nullptr, "objUpgradeSuperSlide", "super_slide"},
    {"marDisplayCase", "objSpawnerDeath", nullptr, nullptr},
    {"keeCastleKeep", "objSpawnerMorvath", nullptr, nullptr},
};
constexpr int stop_count = int(std::size(way_through));

bool reach(Walker& walk, const Stop& stop) {
  if (stop.upgrade) return walk.take(stop.upgrade, room_holding(stop.upgrade));
  if (!walk.go_to(stop.boss_room)) return false;
  return !walk.boss_waits() || walk.beat_boss();
}

// A stretch of the way: its stops, from the save room the leg before saved in to the one it saves in.
// One leg also warps, from the save room it saves in to one found on the way, with the gold found on the way, and
// walks back.
struct Leg {
  int first, end;
  const char* starts_in;
  const char* saves_in;
  const char* warps_to = nullptr;
};
constexpr Leg legs[] = {
    {0, 4, nullptr, "undUndergroundMineSave"},
    {4, 9, "undUndergroundMineSave", "ruiCastleRuinsSave"},
    {9, 13, "ruiCastleRuinsSave", "couCastleCourtyardSave"},
    {13, 16, "couCastleCourtyardSave", "dunDungeonSave"},
    {16, 18, "dunDungeonSave", "catCatacombsSave"},
    {18, 20, "catCatacombsSave", "marMarbleGallerySave", "dunDungeonSave"},
    {20, stop_count, "marMarbleGallerySave", nullptr},
};

class Walkthrough : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    // Minutes of play in release; under the sanitizers the legs would take hours, and the tests of the search and of
    // the pieces played here stand for them.
    if (short_run()) GTEST_SKIP() << "the walkthrough runs in the optimised build";
    walk.note("help: the hero's life is topped up and the ordinary enemies are cleared away");
  }
  void TearDown() override {
    if (HasFailure() || std::getenv("GRAVEMOOR_WALK_LOG")) std::cerr << walk.log();
  }

  // The state the legs before reach, set down in a new game and saved by the game at that save room's point; then
  // the program is restarted and the slot loaded from the title.
  // `more` sets down what else the legs before reached, before the save.
  bool begin_where_the_last_leg_saved(const Leg& leg, const std::function<void()>& more = {}) {
    walk.new_game();
    for (int stop = 0; stop < leg.first; ++stop) {
      const Stop& at = way_through[stop];
      if (at.upgrade) {
        walk.own(at.flag);
        walk.mark_gone(room_holding(at.upgrade), at.upgrade);
      } else {
        walk.mark_gone(at.boss_room, at.figure);
      }
    }
    if (more) more();
    const Room save_room = Room::find(leg.starts_in);
    for (const Placement& placed : save_room->placements) {
      if (placed.type == "objSavePoint") walk.enter(leg.starts_in, {placed.x, placed.y - 16});
    }
    if (!walk.save_here()) return false;
    walk.restart();
    return walk.load_from_title() && walk.room() == leg.starts_in;
  }

  // At the leg's end: what the stops gave is owned and their bosses' figures are gone for good.
  void expect_the_stops_done(const Leg& leg) {
    for (int stop = 0; stop < leg.end; ++stop) {
      const Stop& at = way_through[stop];
      if (at.upgrade) {
        EXPECT_TRUE(*std::get<bool*>(find_global(at.flag)->value)) << at.upgrade;
      } else {
        bool gone = true;
        for (const Placement& placed : Room::find(at.boss_room)->placements) {
          if (placed.type != at.figure) continue;
          const auto key = global.savedata.find(std::string(at.boss_room) + at.figure + std::to_string(placed.x) +
                                                std::to_string(placed.y));
          gone = key != global.savedata.end() && key->second.truth();
        }
        EXPECT_TRUE(gone) << "the boss of " << at.boss_room;
      }
    }
  }

  Folder folder;
  Walker walk{folder.path};
};

TEST_P(Walkthrough, ALegOfTheWayThrough) {
  const Leg& leg = legs[GetParam()];
  if (leg.starts_in) {
    ASSERT_TRUE(begin_where_the_last_leg_saved(leg)) << walk.why;
  } else {
    walk.new_game();
  }
  for (int stop = leg.first; stop < leg.end; ++stop) {
    ASSERT_TRUE(reach(walk, way_through[stop])) << walk.why;
  }
  if (leg.saves_in) {
    ASSERT_TRUE(walk.go_to(leg.saves_in)) << walk.why;
    ASSERT_TRUE(walk.save_here()) << walk.why;
    // What was saved is what a restarted program loads.
    walk.restart();
    ASSERT_TRUE(walk.load_from_title()) << walk.why;
    EXPECT_EQ(walk.room(), leg.saves_in);
    expect_the_stops_done(leg);
    if (leg.warps_to) {
      ASSERT_TRUE(walk.warp_to(leg.warps_to)) << walk.why;
      ASSERT_TRUE(walk.go_to(leg.saves_in) && walk.save_here()) << walk.why;
    }
  } else {
    ASSERT_TRUE(walk.see_the_ending()) << walk.why;
  }
}

INSTANTIATE_TEST_SUITE_P(Legs, Walkthrough, ::testing::Range(0, int(std::size(legs))));

}  // namespace

// ---- On to 100% ----

// Every pickup that counts, in the castle's rooms: room and type, with its place.
struct Pickup {
  std::string room, type;
  Place at;
  std::string key() const { return room + type + std::to_string(at.x) + std::to_string(at.y); }
};
std::vector<Pickup> castle_pickups() {
  std::vector<Pickup> found;
  for (const std::string_view name : castle_rooms()) {
    const Room room = Room::find(name);
    for (const Placement& placed : room->placements) {
      const TypeInfo* type = types::find(placed.type);
      if (type && type->is(parUpgrade::info())) found.push_back({std::string(name), placed.type, {placed.x, placed.y}});
    }
  }
  return found;
}
bool taken(const Pickup& pickup) {
  const auto key = global.savedata.find(pickup.key());
  return key != global.savedata.end() && key->second.truth();
}
int taken_count() { return int(std::ranges::count_if(castle_pickups(), taken)); }

// The areas whose pickups a leg takes, by the rooms' first letters, from the save room the leg before saved in to
// the one it saves in. The last takes none: it buys the cards and, with the bestiary granted full, beats the last
// two bosses and sees the ending.
struct Sweep {
  std::vector<std::string> areas;
  const char* starts_in;
  const char* saves_in;
};
const Sweep sweeps[] = {
    {{"ent", "und", "tor"}, "catCatacombsSave", "torTortureLabSave"},
    {{"rui"}, "torTortureLabSave", "ruiCastleRuinsSave"},
    {{"cat"}, "ruiCastleRuinsSave", "catCatacombsSave"},
    {{"cou", "tow"}, "catCatacombsSave", "towTowerBridgeSave"},
    {{"toy", "dun"}, "towTowerBridgeSave", "dunDungeonSave"},
    {{"mar", "clo", "kee"}, "dunDungeonSave", "cloClockTowerSave"},
    {{}, "cloClockTowerSave", nullptr},
};
constexpr int sweep_count = int(std::size(sweeps));
constexpr int stops_before_the_sweep = 20;  // all twelve upgrades owned; the Reaper and Morvath wait
bool in(const std::vector<std::string>& areas, const std::string& room) {
  return std::ranges::any_of(areas, [&](const std::string& area) { return room.starts_with(area); });
}

class Completion : public Walkthrough {
 protected:
  // What the sweeps before took, as the game marks it: each pickup's flag, the count and the maxima raised.
  void take_the_sweeps_before(const Sweep& sweep) {
    for (const Pickup& pickup : castle_pickups()) {
      const bool earlier = std::ranges::any_of(
          sweeps, [&](const Sweep& other) { return &other < &sweep && in(other.areas, pickup.room); });
      if (!earlier || taken(pickup)) continue;
      collected(pickup.key());
      if (pickup.type == "objUpgradeLifeMaxUp") ++global.hp_max;
      if (pickup.type == "objUpgradeHeartMaxUp") global.hearts_max += 5;
    }
    global.collection = taken_count();
  }
};

TEST_P(Completion, ALegOnToEveryPickupEveryCardAndBossRush) {
  const Sweep& sweep = sweeps[GetParam()];
  ASSERT_TRUE(begin_where_the_last_leg_saved({stops_before_the_sweep, stop_count, sweep.starts_in, nullptr}, [&] {
    take_the_sweeps_before(sweep);
  })) << walk.why;
  const int before = global.collection;
  // Each time the nearest pickup not yet taken, by its room's doors away.
  std::vector<Pickup> left;
  for (const Pickup& pickup : castle_pickups()) {
    if (in(sweep.areas, pickup.room) && !taken(pickup)) left.push_back(pickup);
  }
  const int to_take = int(left.size());
  while (!left.empty()) {
    // What was taken in passing on the way to another is not sought again.
    std::erase_if(left, taken);
    if (left.empty()) break;
    const auto nearest =
        std::ranges::min_element(left, {}, [&](const Pickup& pickup) { return walk.doors_to(pickup.room); });
    ASSERT_TRUE(walk.take(nearest->type, nearest->room, nearest->at)) << walk.why;
    ASSERT_TRUE(taken(*nearest)) << nearest->key();
    left.erase(nearest);
  }
  // Each counted once, with any of another area taken in passing.
  EXPECT_GE(global.collection, before + to_take);
  EXPECT_EQ(global.collection, taken_count());
  if (sweep.saves_in) {
    ASSERT_TRUE(walk.go_to(sweep.saves_in) && walk.save_here()) << walk.why;
    walk.restart();
    ASSERT_TRUE(walk.load_from_title()) << walk.why;
    EXPECT_EQ(global.collection, taken_count()) << "as saved";
    return;
  }
  EXPECT_EQ(global.collection, 82);
  // The cards, with the gold they cost granted.
  int prices = 0;
  for (const Card& card : card_table) prices += card.price;
  walk.note("help: the " + std::to_string(prices) + " gold the cards cost granted");
  global.gold = prices;
  ASSERT_TRUE(walk.go_to("cloMarket") && walk.buy_every_card()) << walk.why;
  EXPECT_EQ(global.collection, 100);
  EXPECT_EQ(global.gold, 0);
  walk.note("help: the bestiary granted full");
  for (int kind = 0; kind < 50; ++kind) {
    if (!global.savedata.contains(bestiary_key(kind))) global.savedata[bestiary_key(kind)] = 1.0;
  }
  global.enemy_collection = 50;
  for (int stop = stops_before_the_sweep; stop < stop_count; ++stop) {
    ASSERT_TRUE(reach(walk, way_through[stop])) << walk.why;
  }
  ASSERT_TRUE(walk.see_the_ending()) << walk.why;
  EXPECT_EQ(global.gallery["ending1"].number(), 2) << "the ending of 100%";
  EXPECT_EQ(walk.room(), "rmBossRushUnlocked");
  ASSERT_TRUE(walk.see_boss_rush_open()) << walk.why;
}

INSTANTIATE_TEST_SUITE_P(Legs, Completion, ::testing::Range(0, sweep_count));
