// Plays coarse button programmes through the hero's own movement in a real room and keeps the places he comes to
// stand or cling, quantised to an 8 px grid, as the nodes of a graph.
#include "dev/prove_search.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>

#include "core/default_bindings.h"
#include "core/display/screen.h"
#include "core/global_table.h"
#include "core/globals.h"
#include "hero/tovin.h"
#include "platform/graphics/canvas.h"
#include "platform/input/verbs.h"
#include "world/blocks.h"
#include "world/castle.h"
#include "world/terrain.h"

Upgrades upgrade_bit(std::string_view flag) {
  for (std::size_t i = 0; i < way_upgrades.size(); ++i) {
    if (flag == way_upgrades[i].flag) return 1u << i;
  }
  return 0;
}

std::string upgrade_names(Upgrades owned) {
  std::string names;
  for (std::size_t i = 0; i < way_upgrades.size(); ++i) {
    if (!(owned & (1u << i))) continue;
    if (!names.empty()) names += ", ";
    names += way_upgrades[i].title;
  }
  return names.empty() ? "none" : names;
}

namespace {

struct Held {
  bool left = false, right = false, down = false, jump = false, dash = false;
};
struct Phase {
  Held held;
  int frames = 0;
};
using Programme = std::vector<Phase>;

// The verbs held this frame, after `before` in the last, so that presses and releases follow.
void hold(const Held& before, const Held& now) {
  for (const Held* held : {&before, &now}) {
    std::vector<std::string> verbs;
    if (held->left) verbs.emplace_back("left");
    if (held->right) verbs.emplace_back("right");
    if (held->down) verbs.emplace_back("down");
    if (held->jump) verbs.emplace_back("jump");
    if (held->dash) verbs.emplace_back("dash");
    input::end_frame();
    input::hold_exactly(verbs);
    input::begin_frame();
  }
}

Held toward(int side, Held held = {}) {
  held.left = side < 0;
  held.right = side > 0;
  return held;
}

// The programmes tried from every place: walks, jumps of three lengths, and with the upgrades what they add.
std::vector<Programme> programmes(Upgrades owned) {
  std::vector<Programme> all;
  for (int side : {-1, 1}) {
    for (int frames : {4, 10, 24}) all.push_back({{toward(side), frames}});
    for (int frames : {4, 10, 30}) all.push_back({{toward(side, {.jump = true}), frames}});
    all.push_back({{toward(side), 8}, {toward(side, {.jump = true}), 30}});  // a running jump
    all.push_back({{toward(-side, {.jump = true}), 3}, {toward(side, {.jump = true}), 30}});  // off a wall and back
    if (owned & upgrade_bit("dubble_jump")) {
      for (int first : {8, 16, 24}) {
        all.push_back({{toward(side, {.jump = true}), first}, {toward(side), 1}, {toward(side, {.jump = true}), 30}});
      }
    }
    if (owned & upgrade_bit("dash")) {
      for (int frames : {10, 30, 90}) all.push_back({{toward(side, {.dash = true}), frames}});
      all.push_back({{toward(side, {.jump = true}), 12}, {toward(side, {.dash = true}), 60}});
    }
    if (owned & upgrade_bit("slide")) {
      for (int frames : {12, 40}) {
        all.push_back({{toward(side, {.down = true}), 2}, {toward(side, {.down = true, .jump = true}), 1},
                       {toward(side, {.down = true}), frames}});
      }
    }
  }
  all.push_back({{{.jump = true}, 30}});
  all.push_back({{{.down = true}, 4}});
  return all;
}

constexpr int grid = 8;
constexpr int settle_limit = 180;
constexpr std::size_t place_limit = 40000;

struct Key {
  int column, row, facing;
  bool wall;
  auto operator<=>(const Key&) const = default;
};

bool overlaps(Box a, Box b) { return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom; }

Place place_of(const Instance& self) { return {int(std::lround(self.x)), int(std::lround(self.y))}; }

// What breaks a block beyond any whip; `none` for what nothing breaks.
constexpr Upgrades unbreakable = ~0u;
Upgrades key_of(const Instance& block) {
  const TypeInfo& type = block.type();
  if (&type == &objBlockMorningstar::info()) return upgrade_bit("morningstar");
  if (&type == &objBlockFlame::info()) return upgrade_bit("flame_whip");
  if (&type == &objBlockIce::info()) return upgrade_bit("ice_whip");
  if (&type == &objBlockThunder::info()) return upgrade_bit("thunder_whip");
  if (&type == &objBlockSlide::info()) return upgrade_bit("super_slide");
  if (&type == &objBlockPound::info()) return upgrade_bit("ground_pound");
  if (&type == &objBlock::info()) return unbreakable;
  return 0;
}

// One room entered for the search, with the hero in it and everything else but its terrain put aside.
class Search {
 public:
  Search(Room room, Place arrival, Upgrades owned) : owned_(owned), arrival_(arrival) {
    static const bool configured = (configure_controls(), true);
    (void)configured;
    global = Globals{};
    global.hp = global.hp_max = 99;
    for (std::size_t i = 0; i < way_upgrades.size(); ++i) {
      if (owned & (1u << i)) *std::get<bool*>(find_global(way_upgrades[i].flag)->value) = true;
    }
    world_.set_wall_type(parSolid::info());
    canvas.set_target(picture_);
    world_.enter(room);
    set_aside();
    hero_ = world_.create<objTovin>(arrival.x, arrival.y);
  }

  RoomSearch run() {
    objTovin& hero = *hero_;
    report_.arrival_clear = !world_.meeting(hero, hero.x, hero.y, parSolid::info()) &&
                            !world_.meeting(hero, hero.x, hero.y, parHazard::info()) && !touches_door(hero);
    report_.door_reached.assign(report_.doors.size(), false);
    report_.pickup_reached.assign(report_.pickups.size(), false);
    start_ = std::make_unique<parPlayer>();
    *start_ = hero;
    for (;;) {
      explore();
      if (!break_blocks()) break;
    }
    find_dead_ends();
    report_.places = int(nodes_.size());
    report_.frames = frames_;
    return std::move(report_);
  }

 private:
  struct Node {
    std::unique_ptr<parPlayer> state;
    std::vector<int> next;  // places reached from here
    bool to_door = false;
  };

  void set_aside() {
    for (Instance* thing : world_.all()) {
      if (thing->is(objDoor::info())) {
        const auto& door = static_cast<const objDoor&>(*thing);
        report_.doors.push_back({place_of(door), door.bounds(), std::string(door.troom.name()),
                                 {int(door.tx), int(door.ty)}});
      } else if (thing->is(parUpgrade::info())) {
        report_.pickups.push_back({std::string(thing->type().name), place_of(*thing), thing->bounds()});
        report_.keys.push_back(scrSaveDataGetKey(*thing));
      } else if (thing->is(parEnemy::info())) {
        const int kind = static_cast<const parEnemy&>(*thing).enemy_number;
        if (kind != no_bestiary_number) report_.enemy_kinds.push_back(kind);
      }
      if (thing->is(objBlockPound::info()) || thing->is(objOneWay::info())) {
        report_.keys.push_back(scrSaveDataGetKey(*thing));
      }
      const bool terrain = (thing->is(parSolid::info()) && !thing->is(parGate::info())) ||
                           thing->is(parHazard::info()) || thing->is(parWater::info()) ||
                           thing->is(parSticky::info()) || thing->is(objConveyorBelt::info());
      if (!terrain) {
        world_.remove(*thing);
        continue;
      }
      const bool block = thing->is(objBlockNormal::info()) || thing->is(objOneWay::info());
      if (block) {
        blocks_.emplace_back(thing);
        if (key_of(*thing) != 0 && key_of(*thing) != unbreakable) {
          report_.locks.push_back({std::string(thing->type().name), place_of(*thing), key_of(*thing)});
        }
      }
    }
  }

  bool touches_door(const Instance& hero) {
    const Box box = hero.bounds();
    bool touched = false;
    for (std::size_t i = 0; i < report_.doors.size(); ++i) {
      if (!overlaps(box, report_.doors[i].box)) continue;
      if (!report_.door_reached.empty()) report_.door_reached[i] = true;
      touched = true;
    }
    return touched;
  }

  void take_pickups(const Instance& hero) {
    const Box box = hero.bounds();
    for (std::size_t i = 0; i < report_.pickups.size(); ++i) {
      if (overlaps(box, report_.pickups[i].box)) report_.pickup_reached[i] = true;
    }
  }

  bool outside(const objTovin& hero) const {
    return hero.x <= 0 || hero.x >= world_.room_width() || hero.y < 0 || hero.y >= world_.room_height();
  }

  // Where he has come to rest or taken hold: the key of the place, when he has.
  static bool settled(const objTovin& hero) {
    if (hero.hurting || hero.sliding || hero.dashing || hero.pounding) return false;
    return hero.on_wall || (hero.on_ground() && hero.xspeed == 0);
  }
  static Key key(const objTovin& hero) {
    return {int(std::floor(hero.x / grid)), int(std::floor(hero.y / grid)), hero.facing, hero.on_wall};
  }

  enum class End { place, door, lost };
  struct Outcome {
    End end = End::lost;
    int node = -1;
  };

  // One frame with these verbs held after `before`; false when the frame ends the programme.
  bool frame(const Held& before, const Held& now, Outcome& outcome, Place from) {
    hold(before, now);
    world_.frame();
    ++frames_;
    objTovin& hero = *hero_;
    take_pickups(hero);
    if (touches_door(hero)) {
      outcome.end = End::door;
      return false;
    }
    if (hero.hurting || global.hp < global.hp_max) return false;
    if (outside(hero)) {
      if (std::find(report_.leaks.begin(), report_.leaks.end(), from) == report_.leaks.end()) {
        report_.leaks.push_back(from);
      }
      return false;
    }
    return true;
  }

  Outcome play(const parPlayer& from, const Programme& programme) {
    objTovin& hero = *hero_;
    static_cast<parPlayer&>(hero) = from;
    global.hp = global.hp_max;
    const Place start = place_of(hero);
    Outcome outcome;
    Held before;
    for (const Phase& phase : programme) {
      for (int i = 0; i < phase.frames; ++i) {
        if (!frame(before, phase.held, outcome, start)) return outcome;
        before = phase.held;
      }
    }
    // Then he keeps steering while in the air, and lets go once down.
    const Held steer = toward(before.left ? -1 : before.right ? 1 : 0);
    for (int i = 0; i < settle_limit; ++i) {
      const Held now = hero.on_ground() ? Held{} : steer;
      if (!frame(before, now, outcome, start)) return outcome;
      before = now;
      if (i > 0 && settled(hero)) return {End::place, place(hero)};
    }
    return outcome;
  }

  int place(const objTovin& hero) {
    const Key at = key(hero);
    if (auto found = index_.find(at); found != index_.end()) return found->second;
    if (nodes_.size() >= place_limit) return -1;
    index_[at] = int(nodes_.size());
    Node& node = nodes_.emplace_back();
    node.state = std::make_unique<parPlayer>();
    *node.state = hero;
    queue_.push_back(int(nodes_.size()) - 1);
    return int(nodes_.size()) - 1;
  }

  // From the arrival, every place he can come to, and from each one every programme.
  void explore() {
    nodes_.clear();
    index_.clear();
    queue_.clear();
    // The arrival: he stands or falls from where the door puts him.
    const Outcome first = play(*start_, {});
    if (first.end == End::door) return;
    if (first.end != End::place) {
      report_.arrival_clear = false;
      return;
    }
    const std::vector<Programme> tried = programmes(owned_);
    for (std::size_t done = 0; done < queue_.size(); ++done) {
      const int at = queue_[done];
      for (const Programme& programme : tried) {
        const Outcome outcome = play(*nodes_[at].state, programme);
        if (outcome.end == End::door) nodes_[at].to_door = true;
        if (outcome.end == End::place && outcome.node >= 0 && outcome.node != at) nodes_[at].next.push_back(outcome.node);
      }
    }
  }

  // A block within his whip's reach of where he stands or clings.
  static bool in_reach(const parPlayer& hero, Box block, bool aim) {
    const double x = hero.x;
    const double y = hero.y;
    const bool level = block.top <= y + 12 && block.bottom >= y - 16 && block.left <= x + 48 && block.right >= x - 48;
    const bool above = aim && block.bottom >= y - 60 && block.top <= y && block.left <= x + 24 && block.right >= x - 24;
    return level || above;
  }
  // Standing on the block.
  static bool on_top(const parPlayer& hero, Box block) {
    return std::abs(hero.y + 16 - block.top) <= 1 && block.left <= hero.x + 5 && block.right >= hero.x - 5;
  }

  bool breaks(const Instance& block, const parPlayer& hero) const {
    const Upgrades key = key_of(block);
    if (key == unbreakable || (key & owned_) != key) return false;
    const Box box = block.bounds();
    const bool whip = in_reach(hero, box, owned_ & upgrade_bit("whip_aim"));
    const TypeInfo& type = block.type();
    if (&type == &objOneWay::info()) return whip && hero.x > block.x + 16;
    if (&type == &objBlockPound::info()) return on_top(hero, box);
    if (&type == &objBlockSlide::info()) {
      return hero.on_ground() && std::abs(hero.y + 15 - box.bottom) <= 1 && std::abs(hero.x - (box.left + box.right) / 2.0) <= 48;
    }
    if (&type == &objBlockNormal::info() && (owned_ & upgrade_bit("ground_pound")) && on_top(hero, box)) return true;
    return whip;
  }

  // Breaks what he can reach with what breaks it; true when anything broke.
  bool break_blocks() {
    std::vector<Instance*> broken;
    for (const InstanceRef& ref : blocks_) {
      Instance* block = ref.get();
      if (!block) continue;
      for (const Node& node : nodes_) {
        if (breaks(*block, *node.state)) {
          broken.push_back(block);
          break;
        }
      }
    }
    // A broken pound block takes every pound block joined to it.
    for (std::size_t i = 0; i < broken.size(); ++i) {
      if (!broken[i]->is(objBlockPound::info())) continue;
      for (const InstanceRef& ref : blocks_) {
        Instance* other = ref.get();
        if (!other || !other->is(objBlockPound::info())) continue;
        if (std::find(broken.begin(), broken.end(), other) != broken.end()) continue;
        if (overlaps(broken[i]->bounds().moved(0, 0), Box{other->bounds().left - 1, other->bounds().top - 1,
                                                          other->bounds().right + 1, other->bounds().bottom + 1})) {
          broken.push_back(other);
        }
      }
    }
    for (Instance* block : broken) {
      report_.broken.push_back(place_of(*block));
      world_.remove(*block);
    }
    return !broken.empty();
  }

  // Places from which no door can be reached.
  void find_dead_ends() {
    std::vector<std::vector<int>> back(nodes_.size());
    std::vector<int> queue;
    std::vector<bool> out(nodes_.size(), false);
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
      for (int next : nodes_[i].next) back[next].push_back(int(i));
      if (nodes_[i].to_door) {
        out[i] = true;
        queue.push_back(int(i));
      }
    }
    for (std::size_t done = 0; done < queue.size(); ++done) {
      for (int from : back[queue[done]]) {
        if (!out[from]) {
          out[from] = true;
          queue.push_back(from);
        }
      }
    }
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
      if (!out[i]) report_.dead_ends.push_back(place_of(*nodes_[i].state));
    }
  }

  Screen screen_;  // the hero's shutters and the blackout draw on the game's surfaces
  World world_;
  Surface picture_{400, 224};
  Upgrades owned_;
  Place arrival_;
  Ref<objTovin> hero_;
  std::unique_ptr<parPlayer> start_;
  std::vector<InstanceRef> blocks_;
  std::vector<Node> nodes_;
  std::map<Key, int> index_;
  std::vector<int> queue_;
  RoomSearch report_;
  long frames_ = 0;
};

}  // namespace

RoomSearch search_room(Room room, Place arrival, Upgrades owned) { return Search(room, arrival, owned).run(); }

std::vector<Place> arrivals_into(Room room) {
  std::vector<Place> found;
  for (const Room other : Room::all()) {
    for (const Placement& placement : other->placements) {
      if (placement.type != "objDoor") continue;
      for (const CodeCall& call : placement.code) {
        if (call.name != "door" || call.words.size() < 3 || call.words[2] != room.name()) continue;
        const Place at{int(std::lround(std::stod(call.words[0]))), int(std::lround(std::stod(call.words[1])))};
        if (std::find(found.begin(), found.end(), at) == found.end()) found.push_back(at);
      }
    }
  }
  return found;
}
