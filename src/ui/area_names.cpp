/*
 * Turns an area's number into its name; the table's order is the numbering, and the returned view
 * points at text that stays valid.
 */
#include "ui/area_names.h"

#include <array>

namespace {
constexpr std::array<std::string_view, 12> names{
    "Entrance Hall", "Torture Lab", "Underground Mine", "Castle Ruins",   "Catacombs",   "Castle Courtyard",
    "Tower Bridge",  "Toy Room",    "Dungeon",          "Marble Gallery", "Clock Tower", "Castle Keep",
};
}  // namespace

std::string_view area_name(int area) {
  if (area < 0 || area >= int(names.size())) return {};
  return names[std::size_t(area)];
}
