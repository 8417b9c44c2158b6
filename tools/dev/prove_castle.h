// The castle's proof: each room searched with the upgrades the way through gives in turn, then the rooms joined by
// their doors into one graph on which the way through, the locks, the dead ends and the pickups are checked.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dev/prove_search.h"

// A failure: the room, the place and the upgrades owned, and what is wrong there.
struct ProofFault {
  std::string room;
  Place at;
  Upgrades owned = 0;
  std::string what;
};
std::string describe(const ProofFault& fault);

// The searches of one room: one for each stage of the way through (owning its first 0 to 12 upgrades) and each
// arrival.
struct RoomProof {
  std::string room;
  std::vector<Place> arrivals;
  std::vector<std::vector<RoomSearch>> stages;  // [stage][arrival]
  double seconds = 0;
};
RoomProof search_stages(Room room);
// The same with every stage in a worker of its own, for one room on its own.
RoomProof search_stages_at_once(Room room, int workers);

// What a room must hold on its own: clear arrivals, every door reached, no way out but by a door, no dead end, every
// pickup reached, and every lock guarding something its key alone opens.
std::vector<ProofFault> room_faults(const RoomProof& proof);

struct CastleProof {
  std::vector<ProofFault> faults;
  std::vector<std::string> missing;  // rooms not laid out yet
  int rooms = 0;
  int pickups = 0;        // parUpgrade pickups placed
  int pickups_taken = 0;  // of them, reached on the way through
  int kinds = 0;          // enemy kinds placed in rooms reached with everything owned
  double slowest = 0;     // seconds of the slowest room
  std::string slowest_room;
};
// The rooms by name, those missing skipped; `workers` rooms are searched at once. The way through starts at the
// first place of `start`.
CastleProof prove_castle(const std::vector<std::string_view>& names, int workers,
                         std::string_view start = "entFrontGate");

// The castle's rooms, as the map lays them out.
const std::vector<std::string_view>& castle_rooms();
