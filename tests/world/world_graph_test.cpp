// The castle's rooms against the map they must make: each room's cell and size, its exits and where they land,
// and a way back through every exit, checked on every room that has been drawn so far.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "assets/rooms.h"
#include "dev/castle_exits.h"
#include "platform/runtime/room.h"

namespace {

// The table by room.
std::map<std::string, CastleRoom> read_plan() {
  std::map<std::string, CastleRoom> plan;
  for (const CastleRoom& room : castle_table()) plan[room.name] = room;
  return plan;
}

int area_of(const std::string& room) {
  static const std::map<std::string, int> areas{{"ent", 0},  {"tor", 1},  {"und", 2}, {"rui", 3}, {"cat", 4},
                                                {"cou", 5},  {"tow", 6},  {"toy", 7}, {"dun", 8}, {"mar", 9},
                                                {"clo", 10}, {"kee", 11}, {"con", 12}};
  return areas.at(room.substr(0, 3));
}

// A drawn castle room names its area and cell in its own code; a room of that name without any is one that another
// test has made for itself.
Room drawn_room(const std::string& name) {
  const Room room = Room::find(name);
  if (!room || room->code.empty()) return {};
  return room;
}
bool drawn(const std::string& name) { return static_cast<bool>(drawn_room(name)); }

// The exits a drawn room really has: its placed doors and where their creation code sends the hero.
std::vector<CastleExit> doors_of(const RoomData& room) {
  std::vector<CastleExit> doors;
  for (const Placement& placed : room.placements) {
    if (placed.type != "objDoor") continue;
    for (const CodeCall& call : placed.code) {
      if (call.name == "door" && call.words.size() == 3)
        doors.push_back({call.words[2], std::stoi(call.words[0]), std::stoi(call.words[1])});
    }
  }
  std::ranges::sort(doors);
  return doors;
}

struct Extent {
  double left, top, right, bottom;
  bool overlaps(const Extent& other) const {
    return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
  }
};

// The hero standing upright at a point: his mask.
Extent hero_at(double x, double y) { return {x - 5, y - 12, x + 5, y + 15}; }

bool in_wall(const RoomData& room, const Extent& box) {
  for (int row = int(box.top) / 16; row <= int(box.bottom) / 16; ++row) {
    for (int column = int(box.left) / 16; column <= int(box.right) / 16; ++column) {
      if (row < 0 || column < 0 || row >= room.rows || column >= room.columns) continue;
      if (room.walls[std::size_t(row) * room.columns + column]) return true;
    }
  }
  return false;
}

bool on_a_door(const RoomData& room, const Extent& box) {
  for (const Placement& placed : room.placements) {
    if (placed.type != "objDoor") continue;
    const Extent door{double(placed.x), double(placed.y), placed.x + 16 * placed.scale_x - 1,
                      placed.y + 32 * placed.scale_y - 1};
    if (door.overlaps(box)) return true;
  }
  return false;
}

TEST(WorldGraphTest, TheTableHoldsTheWholeCastle) {
  const auto plan = read_plan();
  EXPECT_EQ(plan.size(), 156u);
  std::size_t exits = 0;
  int screens = 0;
  // The rooms tile the map: no two share a cell, but the secret room that lies over the royal lobby.
  std::set<std::pair<int, int>> cells;
  for (const auto& [name, room] : plan) {
    exits += room.exits.size();
    screens += room.wide * room.high;
    for (int column = 0; column < room.wide && name != "keeSecret"; ++column) {
      for (int row = 0; row < room.high; ++row) {
        EXPECT_TRUE(cells.insert({room.column + column, room.row + row}).second) << name << " overlaps";
      }
    }
    for (const CastleExit& exit : room.exits) EXPECT_TRUE(plan.contains(exit.room)) << name << " -> " << exit.room;
  }
  EXPECT_EQ(exits, 324u);
  EXPECT_EQ(screens, 332);
}

TEST(WorldGraphTest, EveryDrawnRoomHasItsCellSizeAndExits) {
  int checked = 0;
  for (const auto& [name, planned] : read_plan()) {
    const Room room = drawn_room(name);
    if (!room) continue;
    SCOPED_TRACE(name);
    ++checked;
    EXPECT_EQ(room->width(), planned.wide * 400);
    EXPECT_EQ(room->height(), planned.high * 224);

    const auto setup = std::ranges::find(room->code, std::string("area_setup"), &CodeCall::name);
    ASSERT_NE(setup, room->code.end());
    EXPECT_EQ(setup->words, (std::vector<std::string>{std::to_string(area_of(name)), std::to_string(planned.column),
                                                      std::to_string(planned.row)}));

    // An exit into a room not drawn yet waits in a comment; all the others are there, and no more.
    std::vector<CastleExit> expected;
    for (const CastleExit& exit : planned.exits) {
      if (drawn(exit.room)) expected.push_back(exit);
    }
    std::ranges::sort(expected);
    EXPECT_EQ(doors_of(*room), expected);
  }
  EXPECT_GE(checked, 12);
}

TEST(WorldGraphTest, EveryExitLandsClearAndHasAWayBack) {
  // The two departures: the keep has no way out, and the crown tower has two exits into one hall.
  const std::set<std::pair<std::string, std::string>> one_way{{"keeRoyalLobby", "keeCastleKeep"}};
  for (const auto& [name, planned] : read_plan()) {
    const Room room = drawn_room(name);
    if (!room) continue;
    for (const CastleExit& exit : doors_of(*room)) {
      const Room target = drawn_room(exit.room);
      if (!target) continue;
      SCOPED_TRACE(name + " -> " + exit.room);
      const Extent hero = hero_at(exit.x, exit.y);
      EXPECT_FALSE(in_wall(*target, hero)) << "arrives in a wall at " << exit.x << ", " << exit.y;
      EXPECT_FALSE(on_a_door(*target, hero)) << "arrives on a door at " << exit.x << ", " << exit.y;
      if (one_way.contains({name, exit.room})) continue;
      const std::vector<CastleExit> back = doors_of(*target);
      EXPECT_TRUE(std::ranges::any_of(back, [&](const CastleExit& door) { return door.room == name; }))
          << "no way back";
    }
  }
}

}  // namespace
