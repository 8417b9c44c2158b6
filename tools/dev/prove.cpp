// `prove [ROOM]`: the castle's proof, or one room's, played through the hero's own code. Exit 0 when it holds.
#include <chrono>
#include <iostream>
#include <thread>

#include "assetc/command.h"
#include "dev/prove_castle.h"

namespace {

// Runs the proof from the command line and turns its outcome into an exit code. With a room named,
// prove searches that room's stages in parallel and judges it alone; without one it proves the
// castle over all the rooms castle_rooms lists. Everything is reported on the error stream, with
// waiting doorways told before the faults, and the faults alone decide the result.
int workers() { return int(std::max(1u, std::thread::hardware_concurrency())); }

void print_waiting(const std::vector<WaitingDoorway>& waiting) {
  for (const WaitingDoorway& doorway : waiting) std::cerr << "prove: " << describe(doorway) << '\n';
}

int print_faults(const std::vector<ProofFault>& faults) {
  // Waiting doorways are printed elsewhere and leave the exit code at 0; one fault is enough to
  // make it 1.
  for (const ProofFault& fault : faults) std::cerr << "prove: " << describe(fault) << '\n';
  return faults.empty() ? 0 : 1;
}

int prove(const Command::Arguments& arguments) {
  if (!arguments.empty()) {
    const Room room = Room::find(arguments[0]);
    if (!room) throw std::runtime_error("prove: no room " + arguments[0]);
    const RoomProof proof = search_stages_at_once(room, workers());
    int places = 0;
    // The last stage owns every upgrade. The sum runs over the arrivals, so a place reached from
    // two of them counts twice. A room without arrivals still has its stages, as empty lists, and
    // gives 0.
    for (const RoomSearch& search : proof.stages.back()) places += search.places;
    std::cerr << "prove: " << proof.room << ": " << proof.arrivals.size() << " arrivals, " << places
              << " places with everything owned, " << proof.seconds << " s\n";
    print_waiting(waiting_in(proof));
    return print_faults(room_faults(proof));
  }
  const auto began = std::chrono::steady_clock::now();
  const CastleProof castle = prove_castle(castle_rooms(), workers());
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::cerr << "prove: " << castle.rooms << " rooms searched by " << workers() << " workers in " << seconds << " s";
  if (!castle.slowest_room.empty())
    std::cerr << ", the slowest " << castle.slowest_room << " in " << castle.slowest << " s of its workers' time";
  std::cerr << "; " << castle.pickups_taken << " of " << castle.pickups << " pickups taken; " << castle.kinds
            << " enemy kinds met\n";
  if (!castle.missing.empty()) {
    std::cerr << "prove: " << castle.missing.size() << " rooms not laid out yet:";
    for (const std::string& name : castle.missing) std::cerr << ' ' << name;
    std::cerr << '\n';
  }
  print_waiting(castle.waiting);
  return print_faults(castle.faults);
}

const Command command{
    Tool::workshop, "prove", "[ROOM]", "the castle's proof, or one room's; exit 0 when it holds", 0, 1, prove};

}  // namespace
