// The castle's rooms by name, as the map lays them out: the rooms the proof expects to find.
#include "dev/castle_exits.h"
#include "dev/prove_castle.h"

const std::vector<std::string_view>& castle_rooms() {
  static const std::vector<std::string_view> rooms = [] {
    std::vector<std::string_view> names;
    for (const CastleRoom& room : castle_table()) names.emplace_back(room.name);
    return names;
  }();
  return rooms;
}
