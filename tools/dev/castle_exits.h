// The castle's table of rooms: each room's map cell and size, and its exits with where each puts the hero.
#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <vector>

struct CastleExit {
  std::string room;  // the room it leads to
  int x = 0, y = 0;  // where the hero arrives there
  auto operator<=>(const CastleExit&) const = default;
};
struct CastleRoom {
  std::string name;
  int column = 0, row = 0;  // the map cell of its top-left screen
  int wide = 0, high = 0;   // in screens
  std::vector<CastleExit> exits;
};
using CastleTable = std::vector<CastleRoom>;

// A table written a room a line: name, cell, size, then each exit's room and arrival.
CastleTable read_castle_table(std::string_view text);
// The castle's own, in the map's order.
const CastleTable& castle_table();
const CastleRoom* find_room(const CastleTable& table, std::string_view name);
