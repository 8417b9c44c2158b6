/*
 * Parses a text of rooms compiled into the tool into a table that is built once, on first use, and
 * then searched front to back by name.
 */
#include "dev/castle_exits.h"

#include <sstream>

namespace {
constexpr std::string_view castle_text =
#include "dev/castle_exits.inc"
    ;
}  // namespace

CastleTable read_castle_table(std::string_view text) {
  CastleTable table;
  std::istringstream lines{std::string(text)};
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    CastleRoom room;
    // A blank line, or one whose five leading fields don't all read, is skipped without an error.
    if (!(words >> room.name >> room.column >> room.row >> room.wide >> room.high)) continue;
    for (CastleExit exit; words >> exit.room >> exit.x >> exit.y;) room.exits.push_back(exit);
    table.push_back(std::move(room));
  }
  return table;
}

const CastleTable& castle_table() {
  static const CastleTable table = read_castle_table(castle_text);
  return table;
}

const CastleRoom* find_room(const CastleTable& table, std::string_view name) {
  for (const CastleRoom& room : table) {
    if (room.name == name) return &room;
  }
  return nullptr;
}
