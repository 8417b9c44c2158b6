// The whole game played from power-on by buttons alone, along the ways the castle's proof finds through each room,
// recomputed as it goes, so that a room redrawn is walked as it now stands. Its only help: the hero's life is topped
// up and the ordinary enemies are cleared away, every frame; the log says so. It fails where a room stops being
// passable, a boss cannot be beaten or the ending does not come.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "core/globals.h"
#include "dev/prove_castle.h"
#include "support/short_run.h"
#include "walkthrough/walker.h"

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

// The castle's room that holds a pickup, from the rooms' own files.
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

// One stop on the way through: a boss's room to beat it in, or an upgrade to take.
struct Stop {
  const char* boss_room;
  const char* upgrade;
};

// The bosses in their numbered order, and the upgrades in the order they are found.
constexpr Stop way_through[] = {
    {"entDiningRoom", nullptr},         {nullptr, "objUpgradeWhipAim"},
    {nullptr, "objUpgradeSlide"},       {nullptr, "objUpgradeMorningstar"},
    {"undEnchantmentCavern", nullptr},  {nullptr, "objUpgradeWalljump"},
    {"torCursedAltar", nullptr},        {nullptr, "objUpgradeGroundPound"},
    {nullptr, "objUpgradeFlameWhip"},   {"ruiTomb", nullptr},
    {nullptr, "objUpgradeDubbleJump"},  {"couCreaturesQuarters", nullptr},
    {nullptr, "objUpgradeIceWhip"},     {"toyReflectionChamber", nullptr},
    {nullptr, "objUpgradeDash"},        {"dunLegionCell", nullptr},
    {nullptr, "objUpgradeThunderWhip"}, {nullptr, "objUpgradeWaterArmor"},
    {"catCthuluChamber", nullptr},      {nullptr, "objUpgradeSuperSlide"},
    {"marDisplayCase", nullptr},        {"keeCastleKeep", nullptr},
};

bool reach(Walker& walk, const Stop& stop) {
  if (stop.upgrade) return walk.take(stop.upgrade, room_holding(stop.upgrade));
  if (!walk.go_to(stop.boss_room)) return false;
  return !walk.boss_waits() || walk.beat_boss();
}

TEST(Walkthrough, TheEntranceHallFromPowerOn) {
  Folder folder;
  Walker walk(folder.path);
  walk.note("help: the hero's life is topped up and the ordinary enemies are cleared away, every frame");
  walk.new_game();
  for (const Stop& stop : way_through) {
    ASSERT_TRUE(reach(walk, stop)) << walk.why << "\n" << walk.log();
  }
  std::cerr << walk.log();
}

}  // namespace
