// The castle's proof: each room searched with the upgrades the way through gives in turn, then the rooms joined by
// their doors into one graph on which the way through, the locks, the dead ends and the pickups are checked.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dev/castle_exits.h"
#include "dev/prove_search.h"

// A failure: the room, the place and the upgrades owned, and what is wrong there.
struct ProofFault {
  std::string room;
  Place at;
  Upgrades owned = 0;
  std::string what;
};
std::string describe(const ProofFault& fault);

// A doorway in `room` that waits for the room beyond to be laid out: it is listed, and leaving by it fails nothing.
struct WaitingDoorway {
  std::string room;
  ProofDoor doorway;
};
std::string describe(const WaitingDoorway& waiting);
// The openings of a room's exits into rooms not laid out yet, as the table gives them: each lies at the edge where the
// way back from that room puts him, and is the opening there, or the nearest one beside the arrival.
std::vector<ProofDoor> waiting_doorways(Room room, const CastleTable& table = castle_table());
// The opening in the room's edge nearest `at`, where the way back from a room beyond puts him, as a door's box over it.
std::optional<Box> opening_near(const RoomData& room, Place at);

// The searches of one room: one for each stage of the way through (owning its first 0 to 12 upgrades) and each
// arrival.
struct RoomProof {
  std::string room;
  std::vector<Place> arrivals;
  std::vector<std::vector<RoomSearch>> stages;  // [stage][arrival]
  double seconds = 0;
};
RoomProof search_stages(Room room, const CastleTable& table = castle_table());
// The same with every stage in a worker of its own, for one room on its own.
RoomProof search_stages_at_once(Room room, int workers, const CastleTable& table = castle_table());
// The doorways of the room that wait.
std::vector<WaitingDoorway> waiting_in(const RoomProof& proof);

// What a room must hold on its own: clear arrivals, every door reached, no way out but by a door, no dead end, every
// pickup reached, and every lock guarding something its key alone opens.
std::vector<ProofFault> room_faults(const RoomProof& proof);

struct CastleProof {
  std::vector<ProofFault> faults;
  std::vector<std::string> missing;  // rooms not laid out yet
  std::vector<WaitingDoorway> waiting;
  int rooms = 0;
  int pickups = 0;        // parUpgrade pickups placed
  int pickups_taken = 0;  // of them, reached on the way through
  int kinds = 0;          // enemy kinds placed in rooms reached with everything owned
  double slowest = 0;     // seconds of the slowest room
  std::string slowest_room;
};
// The rooms by name, those missing skipped; `workers` rooms are searched at once. The way through starts at the
// first place of `start`. The table tells where the doorways into missing rooms lie.
CastleProof prove_castle(const std::vector<std::string_view>& names, int workers,
                         std::string_view start = "entFrontGate", const CastleTable& table = castle_table());

// The castle's rooms, as the map lays them out.
const std::vector<std::string_view>& castle_rooms();
