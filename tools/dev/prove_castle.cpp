// The rooms' searches joined into the castle's graph, and the checks on it.
#include "dev/prove_castle.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "ui/text_messages.h"

// Checks that the castle can be played through to its ending. Rooms are searched from their
// arrivals at a series of stages, each owning one upgrade more than the last, and a stage that can
// bring nothing new repeats the one before. room_faults judges a room by these searches;
// prove_castle joins the rooms into a graph along the doors reached and walks it stage by stage.
// Forked processes share the searches and hand them back as text, so the writing and reading
// functions must keep the same order. Arrivals are known by index throughout, so their order must
// not change.
std::string describe(const ProofFault& fault) {
  return fault.room + " at (" + std::to_string(fault.at.x) + ", " + std::to_string(fault.at.y) + ") with " +
         upgrade_names(fault.owned) + ": " + fault.what;
}

std::string describe(const WaitingDoorway& waiting) {
  return waiting.room + " at (" + std::to_string(waiting.doorway.at.x) + ", " + std::to_string(waiting.doorway.at.y) +
         "): the doorway to " + waiting.doorway.to + " waits for that room";
}

namespace {
// Stage n owns the first n of way_upgrades, so stage 0 owns nothing and the last one owns them
// all. Three upgrades would make four stages, 0 to 3.
constexpr int stage_count = int(way_upgrades.size()) + 1;

}  // namespace

// A run of open tiles along the edge that the point lies beside, or the nearest one within a few tiles.
std::optional<Box> opening_near(const RoomData& room, Place at) {
  enum class Edge { left, right, top, bottom };
  const int width = room.width();
  const int height = room.height();
  // Through a side he arrives 16 px inside it, in a few rooms 48 or 64; from above or below anywhere along it.
  const Edge edge = at.x <= 64           ? Edge::left
                    : at.x >= width - 64 ? Edge::right
                    : at.y < height / 2  ? Edge::top
                                         : Edge::bottom;
  const bool side = edge == Edge::left || edge == Edge::right;
  const int length = side ? room.rows : room.columns;
  // The row or column of tiles that lies on the chosen edge: it stays fixed while `along` runs
  // over the other direction.
  const int line = edge == Edge::left || edge == Edge::top ? 0 : edge == Edge::right ? room.columns - 1 : room.rows - 1;
  const auto open = [&](int along) {
    // Positions off the edge count as closed, which is what ends the two widening loops below at
    // the room's corners.
    if (along < 0 || along >= length) return false;
    const int column = side ? line : along;
    const int row = side ? along : line;
    return room.walls[std::size_t(row) * std::size_t(room.columns) + std::size_t(column)] == 0;
  };
  constexpr int reach = 4;  // tiles either way: arriving from below, he lands on a ledge beside the hole
  // The tile beside the point, clamped since an arrival may lie outside the room. With tiles of 16
  // px, y = 100 on a side edge would give tile 6.
  const int from = std::clamp((side ? at.y : at.x) / tile_size, 0, length - 1);
  int first = -1;
  // Looks outward a tile further each time, the lower index first, so of two openings equally far
  // away the upper or left one is taken.
  for (int distance = 0; distance <= reach && first < 0; ++distance) {
    if (open(from - distance))
      first = from - distance;
    else if (open(from + distance))
      first = from + distance;
  }
  if (first < 0) return std::nullopt;
  int last = first;
  while (open(first - 1)) --first;
  while (open(last + 1)) ++last;
  // Both ends are inclusive pixels. With tiles of 16 px, an opening over tiles 5 to 7 would run
  // from 80 to 127. The boxes below give it a depth of 16 px, half outside the room and half
  // inside.
  const int low = first * tile_size;
  const int high = (last + 1) * tile_size - 1;
  switch (edge) {
    case Edge::left: return Box{-8, low, 7, high};
    case Edge::right: return Box{width - 8, low, width + 7, high};
    case Edge::top: return Box{low, -8, high, 7};
    case Edge::bottom: return Box{low, height - 8, high, height + 7};
  }
  return std::nullopt;
}

// Finds the doorways of a laid-out room that lead to planned rooms not laid out yet. No door can
// be read from such a neighbour, so the place is worked out from the table: where the neighbour's
// exit back sets him down in this room, the opening near that point is taken as the doorway.
std::vector<ProofDoor> waiting_doorways(Room room, const CastleTable& table) {
  std::vector<ProofDoor> doorways;
  const CastleRoom* planned = find_room(table, room.name());
  if (!planned) return doorways;
  for (const CastleExit& exit : planned->exits) {
    const CastleRoom* beyond = find_room(table, exit.room);
    // A neighbour that exists is no longer waited for, and one that the table does not hold has no
    // exits to work from.
    if (Room::find(exit.room) || !beyond) continue;
    for (const CastleExit& back : beyond->exits) {
      if (back.room != planned->name) continue;
      const std::optional<Box> box = opening_near(*room, {back.x, back.y});
      if (!box) continue;
      // An exit's coordinates lie in the room it leads to. So `back` gives the point in this room,
      // while `exit` gives the arrival in the room beyond.
      const ProofDoor doorway{{box->left, box->top}, *box, exit.room, {exit.x, exit.y}, true};
      // Two exits back may land beside the same opening; they would give the same doorway twice,
      // and it is listed once.
      const bool told = std::any_of(doorways.begin(), doorways.end(), [&](const ProofDoor& other) {
        return other.at == doorway.at && other.to == doorway.to;
      });
      if (!told) doorways.push_back(doorway);
    }
  }
  return doorways;
}

std::vector<WaitingDoorway> waiting_in(const RoomProof& proof) {
  std::vector<WaitingDoorway> waiting;
  if (proof.stages.empty() || proof.stages.front().empty()) return waiting;
  // The doors listed are taken to be the same in every search of a room, so the first arrival at
  // the first stage speaks for all. A room without arrivals has no search to ask and gives an
  // empty list.
  for (const ProofDoor& door : proof.stages.front().front().doors) {
    if (door.waiting) waiting.push_back({proof.room, door});
  }
  return waiting;
}

namespace {

// Where the game puts him in a room of its own accord (the first room's start), before the doors' arrivals.
std::vector<Place> starts_in(Room room) {
  // The placed starts come first because prove_castle begins the way through at arrival 0 of the
  // start room. Door arrivals follow in their own order, leaving out places already in the list.
  std::vector<Place> starts;
  for (const Placement& placement : room->placements) {
    if (placement.type == "objTovin") starts.push_back({placement.x, placement.y});
  }
  for (const Place at : arrivals_into(room)) {
    if (std::find(starts.begin(), starts.end(), at) == starts.end()) starts.push_back(at);
  }
  return starts;
}
}  // namespace

namespace {
// The stages at which a search of the room can find other than at the stage before: where the upgrade taken last
// can change it, or where the room holds the upgrade that is the one to take, since where he takes it he goes on
// owning it. The others are the stage before again.
std::vector<bool> stages_searched(Room room) {
  // A set of bits, where bit n stands for way_upgrades[n]. The upgrade that is new at stage n is
  // therefore bit n - 1.
  const Upgrades matter = upgrades_that_matter(room);
  const auto holds = [&](int stage) {
    // `holds` is also asked about the last stage, which has no upgrade left to take; the bound
    // makes that false before the array is read.
    return stage < int(way_upgrades.size()) && std::ranges::any_of(room->placements, [&](const Placement& placed) {
             return placed.type == way_upgrades[std::size_t(stage)].type;
           });
  };
  // Stage 0 stays true whatever the room holds, since it has no stage before it to repeat.
  std::vector<bool> searched(stage_count, true);
  for (int stage = 1; stage < stage_count; ++stage) {
    // For stage 2 this asks whether way_upgrades[1] matters here, or whether the room holds
    // way_upgrades[1] or way_upgrades[2]. Holding the former counts because the stage before
    // followed him on from taking it, and those results must not be carried over into this one.
    searched[stage] = (matter & (1u << (stage - 1))) != 0 || holds(stage - 1) || holds(stage);
  }
  return searched;
}

// A stage not searched is the one before again.
void fill_stages(RoomProof& proof, std::vector<std::optional<std::vector<RoomSearch>>> found) {
  // Leaves exactly stage_count entries, so that a stage can be used as an index from here on. If
  // stages 1 and 2 were not searched, both become copies of stage 0, since each copies the entry
  // just added.
  for (int stage = 0; stage < stage_count; ++stage) {
    if (found[stage]) {
      proof.stages.push_back(std::move(*found[stage]));
    } else if (stage > 0) {
      proof.stages.push_back(proof.stages.back());
    } else {
      // Stage 0 is missing when the room has no arrivals. An empty list is put in, and the later
      // stages copy it.
      proof.stages.emplace_back();
    }
  }
}
}  // namespace

// Searches one room's stages one after another in this process, without workers. It fills the
// proof through the same fill_stages as the parallel way.
RoomProof search_stages(Room room, const CastleTable& table) {
  const auto began = std::chrono::steady_clock::now();
  RoomProof proof{std::string(room.name()), starts_in(room), {}, 0};
  const std::vector<ProofDoor> doorways = waiting_doorways(room, table);
  const std::vector<bool> searched = stages_searched(room);
  std::vector<std::optional<std::vector<RoomSearch>>> found(stage_count);
  for (int stage = 0; stage < stage_count; ++stage) {
    if (searched[stage] && !proof.arrivals.empty())
      found[stage] = search_room(room, proof.arrivals, first_upgrades(stage), doorways);
  }
  fill_stages(proof, std::move(found));
  proof.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  return proof;
}

namespace {
// Doors and pickups reached in one search, as one list of flags.
std::vector<bool> reached(const RoomSearch& search) {
  // Doors first, then pickups. Two such lists can be compared flag by flag only when both come
  // from the same room, whose searches list their doors and pickups alike.
  std::vector<bool> all = search.door_reached;
  all.insert(all.end(), search.pickup_reached.begin(), search.pickup_reached.end());
  return all;
}

// True when everything set in `less` is set in `more` too. With `less` {1, 1} and `more` {1, 0}
// the second flag fails it; flags beyond the shorter list are not compared.
bool covers(const std::vector<bool>& more, const std::vector<bool>& less) {
  for (std::size_t i = 0; i < less.size() && i < more.size(); ++i) {
    if (less[i] && !more[i]) return false;
  }
  return true;
}
}  // namespace

std::vector<ProofFault> room_faults(const RoomProof& proof) {
  std::vector<ProofFault> faults;
  // A fault with the same place and words is kept once. The stages are walked upward, so the one
  // kept names the fewest upgrades with which it shows.
  const auto add = [&](Place at, Upgrades owned, const std::string& what) {
    for (const ProofFault& fault : faults) {
      if (fault.at == at && fault.what == what) return;
    }
    faults.push_back({proof.room, at, owned, what});
  };
  // Without arrivals the stages are empty lists, and there would be no first search to read below.
  if (proof.arrivals.empty()) {
    add({}, 0, "no door leads into the room");
    return faults;
  }
  // One search stands for the room where its doors, pickups, locks and keys are listed. The flags
  // of the other searches are matched to these lists by index.
  const RoomSearch& any = proof.stages.front().front();
  std::vector<bool> doors(any.doors.size(), false);
  std::vector<bool> pickups(any.pickups.size(), false);
  for (int stage = 0; stage < stage_count; ++stage) {
    const Upgrades owned = first_upgrades(stage);
    for (std::size_t a = 0; a < proof.arrivals.size(); ++a) {
      const RoomSearch& search = proof.stages[stage][a];
      if (!search.arrival_clear)
        add(proof.arrivals[a], owned,
            "the arrival is not clear (a wall, a hazard, a door or an enemy), or he cannot land from it");
      // Each new set of places once, by its first, and how many more there are.
      const auto report = [&](const std::vector<Place> RoomSearch::*places, const std::string& what,
                              const std::string& more) {
        std::vector<Place> now;
        for (const Place at : search.*places) {
          // Places already found from the same arrival at the stage before are left out, so a
          // lasting fault is not told again at each stage.
          const std::vector<Place>* before = stage > 0 ? &(proof.stages[stage - 1][a].*places) : nullptr;
          if (!before || std::find(before->begin(), before->end(), at) == before->end()) now.push_back(at);
        }
        if (now.empty()) return;
        // Three new places give one fault at the first of them, ending in ", and at 2 places more"
        // for a leak.
        const std::size_t others = now.size() - 1;
        add(now.front(), owned,
            what + (others == 0   ? ""
                    : others == 1 ? ", " + more + " 1 place more"
                                  : ", " + more + " " + std::to_string(others) + " places more"));
      };
      report(&RoomSearch::leaks, "he leaves the room here but by a door", "and at");
      // The throne room has no door at all: its way on is the last fight, and the ending.
      if (!any.doors.empty()) report(&RoomSearch::dead_ends, "he can stand here but reach no door from it", "nor from");
      for (std::size_t d = 0; d < doors.size() && d < search.door_reached.size(); ++d) {
        // A door counts once any arrival at any stage reaches it, also when that happens after he
        // takes the stage's upgrade on the way.
        doors[d] = doors[d] || search.door_reached[d] || search.door_reached_after[d];
      }
      for (std::size_t p = 0; p < pickups.size() && p < search.pickup_reached.size(); ++p) {
        pickups[p] = pickups[p] || search.pickup_reached[p];
      }
    }
  }
  for (std::size_t d = 0; d < doors.size(); ++d) {
    if (!doors[d]) {
      add(any.doors[d].at, all_upgrades,
          (any.doors[d].waiting ? "the doorway to " : "the door to ") + any.doors[d].to + " cannot be reached");
    }
  }
  for (std::size_t p = 0; p < pickups.size(); ++p) {
    if (!pickups[p]) add(any.pickups[p].at, all_upgrades, "the " + any.pickups[p].type + " cannot be reached");
  }
  // A lock guards something: once its key is owned, more is reached than before.
  for (const ProofBlock& lock : any.locks) {
    // Finds the lowest bit set in the lock's key. A key of binary 100 gives 2: stage 2 is the last
    // without that upgrade and stage 3 the first with it.
    int key = 0;
    while (key < int(way_upgrades.size()) && !(lock.key & (1u << key))) ++key;
    // If no upgrade matches, the loop ends at way_upgrades.size(), and there is neither a stage to
    // compare nor a title to name.
    if (key + 1 >= stage_count) continue;
    bool opened = false;
    bool guards = false;
    for (std::size_t a = 0; a < proof.arrivals.size(); ++a) {
      const RoomSearch& with = proof.stages[key + 1][a];
      // An arrival from which the lock is not broken even with its key says nothing about what the
      // lock guards.
      if (std::find(with.broken.begin(), with.broken.end(), lock.at) == with.broken.end()) continue;
      opened = true;
      // One arrival that gains a door or pickup is enough. The two stages compared differ by this
      // one upgrade, so the gain is all that can be credited to it.
      guards = guards || !covers(reached(proof.stages[key][a]), reached(with));
    }
    const std::string what =
        "the " + lock.type + " opens nothing that is not reached without " + way_upgrades[key].title;
    // Compared by the words alone and not by the place, so several locks of one type and key that
    // guard nothing are told once.
    const bool told =
        std::any_of(faults.begin(), faults.end(), [&](const ProofFault& fault) { return fault.what == what; });
    // A lock that was not broken from any arrival is not reported here, since nothing shows what
    // lies behind it.
    if (opened && !guards && !told) add(lock.at, first_upgrades(key), what);
  }
  std::set<std::string> keys;
  for (const std::string& key : any.keys) {
    if (!keys.insert(key).second) add({}, 0, "two things share the collected key " + key);
  }
  return faults;
}

// ---- Searching the rooms in several processes at once ----

namespace {

// The length goes in front so that a text may hold spaces, colons or line breaks: "a b" is written
// as "3:a b" and a space.
void put(std::ostream& out, const std::string& text) { out << text.size() << ':' << text << ' '; }
std::string take(std::istream& in) {
  std::size_t size = 0;
  char colon = 0;
  in >> size >> colon;
  std::string text(size, '\0');
  // Reads exactly `size` characters and skips nothing, unlike >>. The space that put leaves behind
  // is skipped by the next >>.
  in.read(text.data(), std::streamsize(size));
  return text;
}
void put(std::ostream& out, Place at) { out << at.x << ' ' << at.y << ' '; }
Place take_place(std::istream& in) {
  Place at;
  in >> at.x >> at.y;
  return at;
}
void put(std::ostream& out, const std::vector<Place>& places) {
  out << places.size() << ' ';
  for (const Place at : places) put(out, at);
}
std::vector<Place> take_places(std::istream& in) {
  std::size_t size = 0;
  in >> size;
  std::vector<Place> places;
  for (std::size_t i = 0; i < size; ++i) places.push_back(take_place(in));
  return places;
}
void put(std::ostream& out, const std::vector<bool>& flags) {
  out << flags.size() << ' ';
  for (const bool flag : flags) out << flag << ' ';
}
std::vector<bool> take_flags(std::istream& in) {
  std::size_t size = 0;
  in >> size;
  std::vector<bool> flags;
  for (std::size_t i = 0; i < size; ++i) {
    int flag = 0;
    in >> flag;
    flags.push_back(flag != 0);
  }
  return flags;
}

// Field by field the twin of take_search. Nothing in the text names a field, so one added, dropped
// or moved here must be changed there in the same way, or all that follows is read wrongly.
void put(std::ostream& out, const RoomSearch& search) {
  out << search.doors.size() << ' ';
  // A door's box is not written, so it is lost on the way back from a worker. The checks made
  // afterwards need its place, its target, its arrival and whether it waits.
  for (const ProofDoor& door : search.doors) {
    put(out, door.at);
    put(out, door.to);
    put(out, door.arrival);
    out << door.waiting << ' ';
  }
  out << search.pickups.size() << ' ';
  for (const ProofThing& thing : search.pickups) {
    put(out, thing.type);
    put(out, thing.at);
  }
  out << search.enemy_kinds.size() << ' ';
  for (const int kind : search.enemy_kinds) out << kind << ' ';
  out << search.keys.size() << ' ';
  for (const std::string& key : search.keys) put(out, key);
  out << search.locks.size() << ' ';
  for (const ProofBlock& lock : search.locks) {
    put(out, lock.type);
    put(out, lock.at);
    out << lock.key << ' ';
  }
  out << search.arrival_clear << ' ';
  put(out, search.door_reached);
  put(out, search.door_reached_after);
  put(out, search.pickup_reached);
  put(out, search.dead_ends);
  put(out, search.leaks);
  put(out, search.broken);
  out << search.places << ' ' << search.frames << '\n';
}

RoomSearch take_search(std::istream& in) {
  RoomSearch search;
  std::size_t size = 0;
  in >> size;
  for (std::size_t i = 0; i < size; ++i) {
    ProofDoor door;
    door.at = take_place(in);
    door.to = take(in);
    door.arrival = take_place(in);
    in >> door.waiting;
    search.doors.push_back(door);
  }
  in >> size;
  for (std::size_t i = 0; i < size; ++i) {
    ProofThing thing;
    thing.type = take(in);
    thing.at = take_place(in);
    search.pickups.push_back(thing);
  }
  in >> size;
  // The count is read first and the list sized by it, so the loop below reads exactly as many
  // numbers as were written.
  search.enemy_kinds.resize(size);
  for (int& kind : search.enemy_kinds) in >> kind;
  in >> size;
  for (std::size_t i = 0; i < size; ++i) search.keys.push_back(take(in));
  in >> size;
  for (std::size_t i = 0; i < size; ++i) {
    ProofBlock lock;
    lock.type = take(in);
    lock.at = take_place(in);
    in >> lock.key;
    search.locks.push_back(lock);
  }
  in >> search.arrival_clear;
  search.door_reached = take_flags(in);
  search.door_reached_after = take_flags(in);
  search.pickup_reached = take_flags(in);
  search.dead_ends = take_places(in);
  search.leaks = take_places(in);
  search.broken = take_places(in);
  in >> search.places >> search.frames;
  return search;
}

// Each worker is a process of its own, since the game's state is the program's. The jobs, in the order given, are
// dealt out one at a time through a pipe; each worker writes what its jobs made to a file of its own.
std::vector<std::string> in_workers(const std::vector<int>& order, int workers, std::string (*job)(int, const void*),
                                    const void* context) {
  // No more workers than jobs, and at least one: 8 workers for 3 jobs become 3. `order` must not
  // be empty, since its largest index is looked up further down.
  workers = std::max(1, std::min(workers, int(order.size())));
  int deal[2];
  if (pipe(deal) != 0) throw std::runtime_error("prove: could not deal out the work");
  // All the indices are written before any worker exists to read them, so the pipe's buffer has to
  // hold the whole deal.
  for (const int index : order) {
    if (write(deal[1], &index, sizeof index) != sizeof index)
      throw std::runtime_error("prove: could not deal out the work");
  }
  // Closed before the forks, so that no process keeps a writing end. A worker's read then ends
  // once the pipe is drained; with a writing end left open it would wait forever.
  close(deal[1]);
  std::vector<std::FILE*> files;
  std::vector<pid_t> children;
  // A fork copies output still waiting in the buffers, and a child that writes to such a stream
  // could send it out a second time.
  std::fflush(nullptr);
  for (int worker = 0; worker < workers; ++worker) {
    // Opened before the fork so that parent and child share it. The file has no name to pass on.
    std::FILE* file = std::tmpfile();
    if (!file) throw std::runtime_error("prove: no room for a worker's results");
    files.push_back(file);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("prove: could not start a worker");
    if (child == 0) {
      std::ostringstream out;
      // A worker takes its next index when it has finished the last, so a long job does not hold
      // up the others waiting in the pipe.
      for (int index = 0; read(deal[0], &index, sizeof index) == sizeof index;) {
        const std::string made = job(index, context);
        out << index << ' ' << made.size() << ':' << made;
      }
      const std::string text = out.str();
      const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0;
      // _exit skips the destructors and exit handlers that belong to the parent. It does not flush
      // either, which is why the file is flushed by hand and the outcome told through the exit
      // code.
      _exit(written ? 0 : 1);
    }
    children.push_back(child);
  }
  close(deal[0]);
  // Results are stored under their job's index, not in the order dealt: indices 2, 0 and 1 need
  // three slots.
  std::vector<std::string> made(*std::max_element(order.begin(), order.end()) + 1);
  std::size_t found = 0;
  for (int worker = 0; worker < workers; ++worker) {
    int status = 0;
    // The worker has to end before its file is read, or the results could still be incomplete.
    waitpid(children[worker], &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("prove: a worker failed");
    std::FILE* file = files[worker];
    // Parent and child share one file position, and the child's writing has left it at the end.
    std::rewind(file);
    std::string text;
    char buffer[65536];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, got);
    std::fclose(file);
    std::istringstream in(text);
    for (std::size_t index = 0; in >> index;) {
      if (index >= made.size()) throw std::runtime_error("prove: a worker's results are garbled");
      made[index] = take(in);
      ++found;
    }
  }
  // Reading stops quietly where a text breaks off, so a lost result shows only in this count.
  if (found != order.size()) throw std::runtime_error("prove: a worker's results are cut short");
  return made;
}

// The rooms' searches, a stage of a room to a job, dealt out to the workers: the largest rooms first, and in each the
// later stages, which try more, first. A room's seconds are those of its stages.
std::vector<RoomProof> search_rooms(const std::vector<Room>& rooms, int workers, const CastleTable& table) {
  struct Job {
    int room;
    int stage;
  };
  struct Context {
    const std::vector<Room>* rooms;
    const std::vector<RoomProof>* proofs;
    const std::vector<std::vector<ProofDoor>>* doorways;
    const std::vector<Job>* jobs;
  };
  std::vector<RoomProof> proofs;
  std::vector<std::vector<ProofDoor>> doorways;
  std::vector<Job> jobs;
  for (std::size_t r = 0; r < rooms.size(); ++r) {
    // The arrivals are settled here, before the fork, so that the workers and the parent go by the
    // same list in the same order.
    proofs.push_back({std::string(rooms[r].name()), starts_in(rooms[r]), {}, 0});
    doorways.push_back(waiting_doorways(rooms[r], table));
    if (proofs.back().arrivals.empty()) continue;
    const std::vector<bool> searched = stages_searched(rooms[r]);
    for (int stage = 0; stage < stage_count; ++stage) {
      if (searched[stage]) jobs.push_back({int(r), stage});
    }
  }
  std::vector<int> order(jobs.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = int(i);
  const auto area = [&](int job) { return rooms[jobs[job].room]->width() * rooms[jobs[job].room]->height(); };
  // Large jobs go first so that one is not left running alone at the end. Of two stages of the
  // same room, say 1 and 3, stage 3 is dealt first.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return area(a) != area(b) ? area(a) > area(b) : jobs[a].stage > jobs[b].stage;
  });
  const Context context{&rooms, &proofs, &doorways, &jobs};
  // The lambda captures nothing, because in_workers takes a plain function pointer. What it needs
  // comes through the context, whose pointers hold in a worker too, since a fork copies the
  // parent's memory.
  const auto job = [](int index, const void* given) {
    const auto& at = *static_cast<const Context*>(given);
    const Job& job = (*at.jobs)[std::size_t(index)];
    const auto began = std::chrono::steady_clock::now();
    const std::vector<RoomSearch> searches =
        search_room((*at.rooms)[std::size_t(job.room)], (*at.proofs)[std::size_t(job.room)].arrivals,
                    first_upgrades(job.stage), (*at.doorways)[std::size_t(job.room)]);
    std::ostringstream out;
    out << std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count() << ' ';
    for (const RoomSearch& search : searches) put(out, search);
    return out.str();
  };
  // One slot for each room and stage. Those without a job stay empty, and fill_stages reads them
  // as stages that repeat the one before.
  std::vector<std::vector<std::optional<std::vector<RoomSearch>>>> found(
      rooms.size(), std::vector<std::optional<std::vector<RoomSearch>>>(stage_count));
  if (!jobs.empty()) {
    const std::vector<std::string> made = in_workers(order, workers, job, &context);
    for (std::size_t j = 0; j < jobs.size(); ++j) {
      std::istringstream in(made[j]);
      RoomProof& proof = proofs[std::size_t(jobs[j].room)];
      double seconds = 0;
      in >> seconds;
      // Adds up the workers' time, not the time that passed: stages of 2 s and 3 s run side by
      // side count as 5 s.
      proof.seconds += seconds;
      auto& searches = found[std::size_t(jobs[j].room)][std::size_t(jobs[j].stage)].emplace();
      // The text does not say how many searches it holds, so this relies on search_room giving one
      // for each arrival, in the arrivals' order.
      for (std::size_t a = 0; a < proof.arrivals.size(); ++a) searches.push_back(take_search(in));
    }
  }
  for (std::size_t r = 0; r < rooms.size(); ++r) fill_stages(proofs[r], std::move(found[r]));
  return proofs;
}

}  // namespace

RoomProof search_stages_at_once(Room room, int workers, const CastleTable& table) {
  const auto began = std::chrono::steady_clock::now();
  RoomProof proof = std::move(search_rooms({room}, workers, table).front());
  // Replaces the sum of the stages' times with the time that passed, so a room proved alone
  // reports how long the caller waited.
  proof.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  return proof;
}

namespace {

// ---- The castle's graph: a node is a room and one of its arrivals ----

struct Graph {
  std::vector<RoomProof> rooms;
  std::map<std::string, int> by_name;

  // Packs room and arrival into one number, undone by / 64 and % 64: room 3, arrival 5 is 197. An
  // arrival of 64 would read as arrival 0 of the next room, so prove_castle refuses a room with
  // more than 64.
  int node(int room, int arrival) const { return room * 64 + arrival; }
  // The arrival of `room` nearest the place a door names, or -1.
  int arrival_of(const std::string& room, Place at) const {
    const auto found = by_name.find(room);
    if (found == by_name.end()) return -1;
    const auto& arrivals = rooms[found->second].arrivals;
    for (std::size_t a = 0; a < arrivals.size(); ++a) {
      // Only an arrival at exactly the place the door names is a match.
      if (arrivals[a] == at) return found->second * 64 + int(a);
    }
    return -1;
  }
  const RoomSearch& search(int node, int stage) const { return rooms[node / 64].stages[stage][node % 64]; }

  std::vector<int> next(int node, int stage) const {
    std::vector<int> found;
    const RoomSearch& at = search(node, stage);
    for (std::size_t d = 0; d < at.doors.size(); ++d) {
      if (!at.door_reached[d]) continue;
      const int beyond = arrival_of(at.doors[d].to, at.doors[d].arrival);
      // A door into a room that is not in the graph gives -1 and is dropped here; leads_to_missing
      // is what notices it.
      if (beyond >= 0) found.push_back(beyond);
    }
    return found;
  }
  // Whether a door reached from the node leads into a room not laid out yet.
  // Or, with `after`, one reached from where he takes the stage's upgrade.
  bool leads_to_missing(int node, int stage, bool after = false) const {
    const RoomSearch& at = search(node, stage);
    const std::vector<bool>& reached = after ? at.door_reached_after : at.door_reached;
    for (std::size_t d = 0; d < at.doors.size(); ++d) {
      if (reached[d] && !by_name.contains(at.doors[d].to)) return true;
    }
    return false;
  }
  // Where the doors lead that he reaches from where he takes the stage's upgrade in the nodes' rooms, owning it.
  std::vector<int> after(const std::set<int>& taking, int stage) const {
    std::vector<int> found;
    for (int node : taking) {
      const RoomSearch& at = search(node, stage);
      for (std::size_t d = 0; d < at.doors.size(); ++d) {
        if (!at.door_reached_after[d]) continue;
        const int beyond = arrival_of(at.doors[d].to, at.doors[d].arrival);
        // Keeps each node once, in the order found, since the result becomes the next stage's
        // start.
        if (beyond >= 0 && std::ranges::find(found, beyond) == found.end()) found.push_back(beyond);
      }
    }
    return found;
  }
  std::vector<int> reach(const std::vector<int>& from, int stage) const {
    // The starting nodes are part of the result even when no door leads back to them. `seen` keeps
    // a circle of rooms from being walked endlessly.
    std::set<int> seen(from.begin(), from.end());
    std::vector<int> queue(from.begin(), from.end());
    for (std::size_t done = 0; done < queue.size(); ++done) {
      for (int beyond : next(queue[done], stage)) {
        if (seen.insert(beyond).second) queue.push_back(beyond);
      }
    }
    return queue;
  }
  // The nodes from which one of the wanted nodes can be reached.
  std::set<int> reaching(const std::vector<int>& nodes, const std::set<int>& wanted, int stage) const {
    // The doors turned round, for the given nodes alone. Walking back from the goal once answers
    // for all nodes, where walking forward would take a search from each.
    std::map<int, std::vector<int>> back;
    for (int node : nodes) {
      for (int beyond : next(node, stage)) back[beyond].push_back(node);
    }
    std::set<int> found(wanted.begin(), wanted.end());
    std::vector<int> queue(wanted.begin(), wanted.end());
    for (std::size_t done = 0; done < queue.size(); ++done) {
      for (int from : back[queue[done]]) {
        if (found.insert(from).second) queue.push_back(from);
      }
    }
    return found;
  }
  // The nodes of `nodes` from which a pickup of `type` is taken, and where it lies.
  std::set<int> taking(const std::vector<int>& nodes, const std::string& type, int stage) const {
    std::set<int> found;
    for (int node : nodes) {
      const RoomSearch& at = search(node, stage);
      for (std::size_t p = 0; p < at.pickups.size(); ++p) {
        if (at.pickups[p].type == type && at.pickup_reached[p]) found.insert(node);
      }
    }
    return found;
  }
};

}  // namespace

namespace {

// The bestiary's names of the kinds that no reachable room holds.
std::string kinds_missing(const std::set<int>& met) {
  std::string names;
  for (int kind = 0; kind < bestiary_enemy_count; ++kind) {
    if (met.contains(kind)) continue;
    if (!names.empty()) names += ", ";
    names += enemy_nametags(kind);
  }
  return names;
}

}  // namespace

// Searches all the rooms found, gathers their own faults, then follows the way through one upgrade
// at a time, and last judges the castle's totals. Rooms not laid out yet are listed as missing,
// and the checks that such a gap could upset are skipped or softened.
CastleProof prove_castle(const std::vector<std::string_view>& names, int workers, std::string_view start_room,
                         const CastleTable& table) {
  CastleProof castle;
  std::vector<Room> present;
  for (const std::string_view name : names) {
    const Room room = Room::find(name);
    if (room) {
      present.push_back(room);
    } else {
      castle.missing.emplace_back(name);
    }
  }
  castle.rooms = int(present.size());
  if (present.empty()) return castle;
  Graph graph;
  graph.rooms = search_rooms(present, workers, table);
  for (const RoomProof& proof : graph.rooms) {
    if (proof.arrivals.size() > 64) throw std::runtime_error("prove: " + proof.room + " has more than 64 arrivals");
  }
  for (std::size_t r = 0; r < graph.rooms.size(); ++r) {
    const RoomProof& proof = graph.rooms[r];
    graph.by_name[proof.room] = int(r);
    if (proof.seconds > castle.slowest) {
      castle.slowest = proof.seconds;
      castle.slowest_room = proof.room;
    }
    for (const ProofFault& fault : room_faults(proof)) castle.faults.push_back(fault);
    for (const WaitingDoorway& waiting : waiting_in(proof)) castle.waiting.push_back(waiting);
  }
  // Tells a finished castle from one still being laid out: an absent start room and the totals are
  // faults only in the former.
  const bool whole = castle.missing.empty();

  // Where each upgrade lies.
  std::map<std::string, ProofFault> lies;
  for (const RoomProof& proof : graph.rooms) {
    if (proof.arrivals.empty()) continue;
    for (const ProofThing& thing : proof.stages.front().front().pickups) {
      // Each room's pickups are counted from a single search, as every search lists them all.
      // `lies` keeps one place for a type, which serves the upgrades; the fault is used there just
      // to hold a room and a place.
      ++castle.pickups;
      lies[thing.type] = {proof.room, thing.at, 0, ""};
    }
  }
  std::vector<int> start;
  if (const auto first = graph.by_name.find(std::string(start_room)); first != graph.by_name.end()) {
    // Arrival 0 is the placed start when the room has one, because starts_in puts those first.
    if (!graph.rooms[first->second].arrivals.empty()) start.push_back(graph.node(first->second, 0));
  }
  if (start.empty()) {
    if (whole) castle.faults.push_back({std::string(start_room), {}, 0, "the way through has nowhere to start"});
    return castle;
  }

  // The way through: owning the first `stage` upgrades, the next one can be taken, the one after it cannot, and
  // from everywhere he can go the next one can still be reached. Each stage goes on from the doors he reaches from
  // where he took the upgrade before, owning it; pickups count at whichever stage he takes them.
  std::set<std::pair<std::string, std::pair<int, int>>> taken;
  const auto take_pickups = [&](const std::vector<int>& nodes, int stage) {
    for (int node : nodes) {
      const RoomSearch& at = graph.search(node, stage);
      for (std::size_t p = 0; p < at.pickups.size(); ++p) {
        // Known by room and place, so a pickup reached from two arrivals or at several stages
        // counts once.
        if (at.pickup_reached[p]) taken.insert({graph.rooms[node / 64].room, {at.pickups[p].at.x, at.pickups[p].at.y}});
      }
    }
  };
  for (int stage = 0; stage < stage_count; ++stage) {
    const Upgrades owned = first_upgrades(stage);
    const std::vector<int> nodes = graph.reach(start, stage);
    take_pickups(nodes, stage);
    // A goal that cannot be reached may lie beyond a door into a missing room, so such a door
    // holds back the fault below.
    const bool open_end =
        std::any_of(nodes.begin(), nodes.end(), [&](int n) { return graph.leads_to_missing(n, stage); });
    const int upgrades = int(way_upgrades.size());
    // The next upgrade but one waits behind a lock that the next one opens (where both are laid out).
    if (stage + 1 < upgrades && lies.contains(way_upgrades[stage].type)) {
      const std::string later = way_upgrades[stage + 1].type;
      // At stage 1, way_upgrades[1] is the next to take and way_upgrades[2] must still be out of
      // reach. Taking it already means that its lock did not hold.
      if (lies.contains(later) && !graph.taking(nodes, later, stage).empty()) {
        const ProofFault& at = lies[later];
        castle.faults.push_back({at.room, at.at, owned,
                                 std::string(way_upgrades[stage + 1].title) + " is taken before " +
                                     way_upgrades[stage].title + ": a lock opens without its key"});
      }
    }
    std::set<int> wanted;
    std::string goal = "the ending";
    ProofFault where{"keeCastleKeep", {}, 0, ""};
    if (stage < upgrades) {
      goal = way_upgrades[stage].title;
      // `start` is left as it is, so the next stage sets out from the same nodes and owns this
      // upgrade all the same. One missing room thus does not end the walk.
      if (!lies.contains(way_upgrades[stage].type)) continue;  // its room is not laid out yet
      where = lies[way_upgrades[stage].type];
      wanted = graph.taking(nodes, way_upgrades[stage].type, stage);
    } else {
      const auto keep = graph.by_name.find("keeCastleKeep");
      if (keep == graph.by_name.end()) continue;
      for (int node : nodes) {
        if (node / 64 == keep->second) wanted.insert(node);
      }
    }
    if (wanted.empty()) {
      if (!open_end)
        castle.faults.push_back({where.room, where.at, owned, goal + " cannot be reached on the way through"});
      continue;
    }
    // Reaching the goal from the start is not enough: each node he can get to must still lead to
    // it, or he could shut himself out. A node with a door into a missing room is let off, as the
    // way may go on there.
    const std::set<int> onward = graph.reaching(nodes, wanted, stage);
    for (int node : nodes) {
      if (onward.contains(node) || graph.leads_to_missing(node, stage)) continue;
      const RoomProof& room = graph.rooms[node / 64];
      castle.faults.push_back(
          {room.room, room.arrivals[node % 64], owned, "arriving here, " + goal + " can no longer be reached"});
    }
    // The last stage takes no upgrade, so there is no place of taking to go on from, and `start`
    // stays for the count of kinds.
    if (stage == upgrades) continue;
    std::vector<int> onward_from = graph.after(wanted, stage);
    if (onward_from.empty()) {
      // Asks about the doors reached after taking the upgrade, not those reached from the arrival,
      // since it is the way on from there that matters.
      const bool missing =
          std::ranges::any_of(wanted, [&](int node) { return graph.leads_to_missing(node, stage, true); });
      if (!missing) castle.faults.push_back({where.room, where.at, owned, goal + " is taken, but no door leads on"});
      onward_from.assign(wanted.begin(), wanted.end());  // owning it from the arrival, for what follows
    }
    start = std::move(onward_from);
  }

  // Everything owned: the kinds that can be met.
  const int last = stage_count - 1;
  const std::vector<int> nodes = graph.reach(start, last);
  std::set<int> kinds;
  std::set<int> rooms_reached;
  for (int node : nodes) rooms_reached.insert(node / 64);
  for (int room : rooms_reached) {
    // The kinds are read as the room's own and not as one arrival's, so the first search is enough
    // for a room reached by any of its nodes.
    for (int kind : graph.rooms[room].stages.back().front().enemy_kinds) kinds.insert(kind);
  }
  castle.pickups_taken = int(taken.size());
  castle.kinds = int(kinds.size());
  if (whole) {
    // Two conditions in one: the rooms must hold 82 pickups, and every one must be taken. With 82
    // laid out and 80 taken, the fault reads "80 of 82 pickups can be taken".
    if (castle.pickups != 82 || castle.pickups_taken != castle.pickups) {
      castle.faults.push_back({std::string(start_room),
                               {},
                               all_upgrades,
                               std::to_string(castle.pickups_taken) + " of " + std::to_string(castle.pickups) +
                                   " pickups can be taken, and the castle holds 82"});
    }
    if (castle.kinds < 50) {
      castle.faults.push_back(
          {std::string(start_room),
           {},
           all_upgrades,
           "only " + std::to_string(castle.kinds) + " of the 50 enemy kinds can be met; not " + kinds_missing(kinds)});
    }
  }
  return castle;
}
