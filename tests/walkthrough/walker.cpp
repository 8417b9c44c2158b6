#include "walkthrough/walker.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "assets/types.h"
#include "bosses/encounter.h"
#include "core/display/shutters.h"
#include "core/files.h"
#include "core/global_table.h"
#include "core/globals.h"
#include "core/parents.h"
#include "hero/tovin.h"
#include "hero/whip.h"
#include "platform/input/verbs.h"
#include "ui/cards.h"
#include "ui/messages.h"
#include "ui/shop.h"
#include "world/blocks.h"
#include "world/castle.h"
#include "world/warp.h"

namespace {

bool named(const Instance& thing, std::string_view prefix) { return thing.type().name.starts_with(prefix); }

// A cell of the proof's grid, and what he owns, for telling places apart.
std::pair<int, int> cell(Place at) { return {int(std::floor(at.x / 16.0)), int(std::floor(at.y / 16.0))}; }

int owned_now() {
  int owned = 0;
  for (std::size_t i = 0; i < way_upgrades.size(); ++i) {
    if (*std::get<bool*>(find_global(way_upgrades[i].flag)->value)) owned |= 1 << i;
  }
  return owned;
}

}  // namespace

// Every room's doors, from the rooms' own files.
const std::map<std::string, std::vector<Walker::Exit>>& Walker::door_graph() {
  static const std::map<std::string, std::vector<Exit>> graph = [] {
    std::map<std::string, std::vector<Exit>> made;
    for (const Room room : Room::all()) {
      for (const Placement& placement : room->placements) {
        if (placement.type != "objDoor") continue;
        for (const CodeCall& call : placement.code) {
          if (call.name != "door" || call.words.size() < 3) continue;
          made[std::string(room.name())].push_back(
              {call.words[2],
               {int(std::lround(std::stod(call.words[0]))), int(std::lround(std::stod(call.words[1])))}});
        }
      }
    }
    return made;
  }();
  return graph;
}

Walker::Walker(std::filesystem::path folder) : folder_(std::move(folder)) { restart(); }

Walker::~Walker() { input::hold_exactly({}); }

void Walker::restart() {
  driver_.reset();
  global = Globals{};
  driver_ = std::make_unique<Driver>(GameSettings{.data_folder = folder_}, out_);
}

World& Walker::world() { return driver_->game().world(); }

std::string Walker::room() {
  const Room at = world().room();
  return at ? std::string(at.name()) : "";
}

bool Walker::at_play() {
  return world().exists(types::objTovin) && !world().exists(objBlackoutLoad::info()) &&
         !world().exists(objFadeOutShutter::info()) && !world().change_pending() &&
         !world().exists(types::objMessageBox);
}

Place Walker::here() {
  const auto* hero = world().first<objTovin>();
  return hero ? Place{int(std::lround(hero->x)), int(std::lround(hero->y))} : Place{};
}

void Walker::note(const std::string& line) {
  log_ += line + "\n";
  if (std::getenv("GRAVEMOOR_WALK_LOG")) std::fprintf(stderr, "walk: %s\n", line.c_str());
}

void Walker::help() {
  global.hp = global.hp_max;
  std::vector<Instance*> ordinary;
  for (Instance* enemy : world().all(parEnemy::info())) {
    if (!named(*enemy, "objBoss")) ordinary.push_back(enemy);
  }
  for (Instance* enemy : ordinary) world().remove(*enemy);
}

void Walker::frame(const std::vector<std::string>& verbs) {
  help();
  std::string line = "hold";
  for (const std::string& verb : verbs) line += " " + verb;
  driver_->run_line(line);
  driver_->step();
  last_held_ = verbs;
}

void Walker::frames(int count, const std::vector<std::string>& verbs) {
  for (int i = 0; i < count; ++i) frame(verbs);
}

void Walker::press(const std::string& verb) {
  frame({verb});
  frame();
}

void Walker::read_messages() {
  for (int tries = 0; tries < 40 && world().exists(types::objMessageBox); ++tries) {
    press("accept");
    frames(8);
  }
}

bool Walker::wait_for_control(int limit) {
  for (int i = 0; i < limit; ++i) {
    if (world().exists(types::objMessageBox)) {
      read_messages();
      continue;
    }
    const auto* hero = world().first<objTovin>();
    if (at_play() && hero && settled(*hero)) return true;
    frame();
  }
  why = "in " + room() + " the hero never stood at rest with control";
  return false;
}

void Walker::new_game() {
  driver_->run_line("game normal");
  note("a new game, from power-on by the notices, the title, the file select, the difficulty and the intro");
}

bool Walker::going_out(const std::string& from) { return room() != from || world().change_pending(); }

bool Walker::changed_room(const std::string& from) {
  return room() != from || world().change_pending() || !world().exists(types::objTovin);
}

Walker::End Walker::settle(const Held& steer) {
  const std::string from = room();
  for (int i = 0; i < settle_frames; ++i) {
    const auto* hero = world().first<objTovin>();
    if (!hero) return End::lost;
    frame(hero->on_ground() ? std::vector<std::string>{} : verbs_of(steer));
    if (changed_room(from)) return End::door;
    if (arrived_ && arrived_()) return End::settled;
    if (world().exists(types::objMessageBox)) return End::settled;
    if (i > 0 && settled(*world().first<objTovin>())) return End::settled;
  }
  return End::lost;
}

Walker::End Walker::play(const Programme& programme) {
  const std::string from = room();
  // A programme's first frame presses the jump, so a jump still held is let go for a frame first. Only then: a frame
  // of nothing held is not nothing to the hero (he lets go of a wall he clings to, and a dash then takes hold of it
  // again), and the search goes straight from where he settled into the programme.
  const auto holds_jump = [](const std::vector<std::string>& verbs) { return std::ranges::count(verbs, "jump") > 0; };
  if (!programme.empty() && holds_jump(last_held_) && holds_jump(verbs_of(programme.front().held))) frame();
  for (const Phase& phase : programme) {
    for (int i = 0; i < phase.frames; ++i) {
      frame(verbs_of(phase.held));
      if (changed_room(from)) return End::door;
      if (arrived_ && arrived_()) return End::settled;
      if (world().exists(types::objMessageBox)) return End::settled;
    }
  }
  return settle(steer_after(programme));
}

bool Walker::break_block(const RoomRoute& route) {
  InstanceRef block;
  for (Instance* one : world().all(parSolid::info())) {
    if (int(std::lround(one->x)) == route.block.x && int(std::lround(one->y)) == route.block.y &&
        (one->is(objBlockNormal::info()) || one->is(objOneWay::info()))) {
      block = one;
    }
  }
  if (!block) return true;  // gone already
  const double block_x = (block.get()->bounds().left + block.get()->bounds().right) / 2.0;
  // The first try, the swing the search found, faces the way it said: its wind-up behind him may be what strikes.
  bool as_found = true;
  const auto side = [&] {
    if (as_found && route.facing != 0) return std::string(route.facing < 0 ? "left" : "right");
    return block_x < world().first<objTovin>()->x ? std::string("left") : std::string("right");
  };
  const auto face = [&] {
    auto* hero = world().first<objTovin>();
    if ((hero->facing < 0) != (side() == "left")) press(side());
  };
  // The whip that breaks it, chosen in the whip menu: up for the morning star, right for flame, down for frost and
  // left for thunder.
  int needed = -1;
  std::string choice;
  if (block.get()->is(objBlockMorningstar::info())) std::tie(needed, choice) = std::pair{whip_morningstar, "up"};
  if (block.get()->is(objBlockFlame::info())) std::tie(needed, choice) = std::pair{whip_flame, "right"};
  if (block.get()->is(objBlockIce::info())) std::tie(needed, choice) = std::pair{whip_frost, "down"};
  if (block.get()->is(objBlockThunder::info())) std::tie(needed, choice) = std::pair{whip_thunder, "left"};
  if (needed >= 0 && global.current_whip != needed) {
    press("swap");
    frames(10);
    press(choice);
    frames(40);
    note("  chose the whip " + std::to_string(global.current_whip) + " in the whip menu");
  }
  // What breaks it, first as the proof found, then the other ways a player would try.
  std::vector<std::string> tries{route.breaker, "whip",         "whip down", "whip up", "whip diagonal",
                                 "jump whip",   "jump whip up", "pound",     "slide"};
  const std::string from = room();
  for (const std::string& way : tries) {
    if (!block || going_out(from)) break;
    if (!wait_for_control(300)) return false;
    if (std::getenv("GRAVEMOOR_WALK_LOG"))
      note("    " + way + " from (" + std::to_string(here().x) + ", " + std::to_string(here().y) + ") facing " +
           std::to_string(world().first<objTovin>()->facing) + " with whip " + std::to_string(global.current_whip));
    if (way == "whip") {
      face();
      frame({"attack"});
      frames(30);
    } else if (way == "whip down") {
      face();
      frames(3, {"down"});
      frame({"down", "attack"});
      frames(30, {"down"});
    } else if (way == "whip up") {
      if (as_found && route.facing != 0) face();
      frames(3, {"up"});
      frame({"up", "attack"});
      frames(30, {"up"});
    } else if (way == "whip diagonal") {
      face();
      frame({"up", side(), "attack"});
      frames(30, {"up"});
    } else if (way == "jump whip up") {
      frames(10, {"jump"});
      frame({"jump", "up", "attack"});
      frames(40, {"up"});
    } else if (way == "jump whip") {
      face();
      frames(10, {"jump"});
      frame({"jump", "attack"});
      frames(40);
    } else if (way == "pound") {
      // Up, then down held and jump pressed again in the air.
      frames(6, {"jump"});
      frame({"down"});
      frame({"down", "jump"});
      frames(40, {"down"});
    } else if (way == "slide") {
      face();
      frames(2, {side(), "down"});
      frame({side(), "down", "jump"});
      frames(30, {side(), "down"});
    }
    frames(10);
    as_found = false;
  }
  if (going_out(from)) {
    why = "trying to break the block at (" + std::to_string(route.block.x) + ", " + std::to_string(route.block.y) +
          ") in " + from + ", a door led out";
    return false;
  }
  if (block) {
    why = "in " + room() + " the block at (" + std::to_string(route.block.x) + ", " + std::to_string(route.block.y) +
          ") did not break";
    return false;
  }
  note("  broke the block at (" + std::to_string(route.block.x) + ", " + std::to_string(route.block.y) + ")");
  return true;
}

bool Walker::walk_to(const RouteGoal& wanted) {
  RouteGoal goal = wanted;
  const std::string from = room();
  // The pickup sought is the one nearest the place named, wherever it has fallen since; taken once it is gone.
  InstanceRef sought;
  if (const TypeInfo* type = goal.pickup.empty() ? nullptr : types::find(goal.pickup)) {
    double nearest = 1e9;
    for (const Instance* one : world().all(*type)) {
      const double away = std::abs(one->xstart - goal.at.x) + std::abs(one->ystart - goal.at.y);
      if (away < nearest) {
        nearest = away;
        sought = one;
      }
    }
  }
  const bool was_there = sought.get() != nullptr;
  // Gone in the room it lay in: a door taken on the way clears the room of it as well, and that is no taking.
  const auto taken = [&] { return was_there && !sought.get() && !going_out(from); };
  const auto touching = [&] {
    const TypeInfo* type = types::find(goal.pickup);
    const auto* hero = world().first<objTovin>();
    if (!type || !hero) return false;
    for (const Instance* one : world().all(*type)) {
      if (one->bounds().overlaps(hero->bounds())) return true;
    }
    return false;
  };
  Place last_start{-1000, -1000};
  int repeats = 0;
  int nudges = 0;
  // A pickup is reached once it is taken; anything else once he touches it.
  const TypeInfo* goal_type = goal.pickup.empty() ? nullptr : types::find(goal.pickup);
  const bool is_pickup = goal_type && goal_type->is(parUpgrade::info());
  const auto reached = [&] { return is_pickup ? taken() : goal_type && touching(); };
  // Every frame of the way, for what is touched in passing.
  arrived_ = reached;
  struct Forget {
    std::function<bool()>& arrived;
    ~Forget() { arrived = nullptr; }
  } forget{arrived_};
  for (int tries = 0; tries < 40; ++tries) {
    if (room() != from) break;
    if (!wait_for_control()) return false;
    if (room() != from) break;
    if (reached()) return true;
    std::vector<Place> standing;
    for (const Instance* one : world().all(parSolid::info())) {
      if (one->is(objBlockNormal::info()) || one->is(objOneWay::info()))
        standing.push_back({int(std::lround(one->x)), int(std::lround(one->y))});
    }
    if (const Instance* lying = sought.get())
      goal.lies_at = Place{int(std::lround(lying->x)), int(std::lround(lying->y))};
    const RoomRoute route = find_route(world().room(), *world().first<objTovin>(), goal, standing);
    // The same way from the same place again and again: the game does not do what the search found.
    const Place start = here();
    const bool again = std::abs(start.x - last_start.x) <= 6 && std::abs(start.y - last_start.y) <= 6;
    repeats = route.found && again ? repeats + 1 : 0;
    last_start = start;
    if (repeats >= 3) {
      why = "in " + from + " the way the search found from (" + std::to_string(start.x) + ", " +
            std::to_string(start.y) + ") does not lead there in the game";
      return false;
    }
    if (route.found && route.steps.empty() && sought.get() && repeats > 0) {
      // The search has him touch it where he stands, the game not: they part by a pixel at the edge of its mask, and
      // a step toward it closes that.
      const bool toward_left = sought.get()->x < world().first<objTovin>()->x;
      note("  in " + from + " at (" + std::to_string(start.x) + ", " + std::to_string(start.y) + ") the " +
           goal.pickup + " is touched in the search but not in the game: a step toward it");
      frames(4, {toward_left ? "left" : "right"});
      continue;
    }
    if (!route.found && !route.to_break && route.places == 0 && nudges < 3) {
      // Where the search cannot even begin (he stands in a doorway he did not take, or at the very edge), a few
      // steps toward the middle of the room first.
      ++nudges;
      note("  in " + from + " the search cannot begin at (" + std::to_string(start.x) + ", " + std::to_string(start.y) +
           "): a few steps toward the middle");
      frames(10, {start.x < world().room_width() / 2 ? "right" : "left"});
      continue;
    }
    if (!route.found && !route.to_break) {
      why = "in " + from + " no way from (" + std::to_string(here().x) + ", " + std::to_string(here().y) + ") to " +
            (goal.pickup.empty() ? "the door to " + goal.door_to : "the " + goal.pickup) + " among " +
            std::to_string(route.places) + " places";
      return false;
    }
    if (std::getenv("GRAVEMOOR_WALK_LOG")) {
      note("  from (" + std::to_string(here().x) + ", " + std::to_string(here().y) + ") " +
           std::to_string(route.steps.size()) + " steps, " + std::to_string(standing.size()) + " blocks standing" +
           (route.to_break ? " to break (" + std::to_string(route.block.x) + ", " + std::to_string(route.block.y) +
                                 ") by " + route.breaker
                           : ""));
    }
    if (std::getenv("GRAVEMOOR_WALK_LOG")) {
      for (const Programme& step : route.steps) {
        std::string told = "   ";
        for (const Phase& phase : step) {
          told += " [";
          for (const std::string& verb : verbs_of(phase.held)) told += verb + " ";
          told += std::to_string(phase.frames) + "]";
        }
        note(told);
      }
    }
    bool off = false;
    for (std::size_t i = 0; i < route.steps.size() && !off; ++i) {
      const End end = play(route.steps[i]);
      if (end == End::door) break;
      if (reached()) return true;
      const auto apart = [&](Place a, Place b) { return std::abs(a.x - b.x) > 6 || std::abs(a.y - b.y) > 6; };
      if (i < route.settles.size() && (end == End::lost || apart(here(), route.settles[i]))) {
        note("  in " + from + " the game settled at (" + std::to_string(here().x) + ", " + std::to_string(here().y) +
             ") where the search settled at (" + std::to_string(route.settles[i].x) + ", " +
             std::to_string(route.settles[i].y) + "): the way is found again from there");
        off = true;
      }
    }
    if (room() != from) break;
    if (off) continue;
    // A block that does not break where the way said is left standing, and a way is sought round it.
    if (route.to_break && !route.breaker.empty() && !break_block(route)) {
      if (goal.leave_standing.size() >= 4) return false;
      note("  " + why + "; it is left standing");
      goal.leave_standing.push_back(route.block);
    }
  }
  if (room() == from) {
    if (goal.pickup.empty() || !reached()) {
      why = "in " + from + " the way to " + (goal.pickup.empty() ? goal.door_to : goal.pickup) + " never got there";
      return false;
    }
    return true;
  }
  // Gone through a door while seeking a thing in the room: not reached, whatever became of it.
  if (!goal.pickup.empty()) {
    why = "seeking the " + goal.pickup + " in " + from + ", a door led into " + room();
    return false;
  }
  if (!goal.door_to.empty() && room() != goal.door_to) {
    why = "from " + from + " a door led into " + room() + " rather than " + goal.door_to;
    return false;
  }
  return wait_for_control();
}

bool Walker::boss_waits() {
  for (const Instance* one : world().all_frozen_or_not(GameObject::info())) {
    if (named(*one, "objSpawner")) return true;
  }
  return false;
}

bool Walker::go_to(const std::string& target) {
  for (int hops = 0; hops < 600 && room() != target; ++hops) {
    if (!wait_for_control()) return false;
    if (boss_waits() && !beat_boss()) return false;
    Exit next;
    if (doors_to(target, &next) < 0 && !blocked_.empty()) {
      // What was out of reach may be in reach again, since blocks grow back and walls open: all is tried anew.
      note("  every way known toward " + target + " is out of reach: the doors are all tried anew");
      blocked_.clear();
    }
    if (doors_to(target, &next) < 0) {
      why = "from " + room() + " no door leads on toward " + target;
      return false;
    }
    const std::string from = room();
    const Place stood = came_in_at();
    if (walk_to({next.to, next.arrival, "", {}})) {
      note(from + " -> " + room());
      entered_ = {room(), next.arrival};
      continue;
    }
    if (room() != from) {
      note(why);
      continue;
    }
    const auto [column, row] = cell(stood);
    blocked_.insert({from, column, row, next.to, next.arrival.x, next.arrival.y, owned_now()});
    note("  " + why + "; another way is sought");
  }
  if (room() != target) why = "never came to " + target;
  return room() == target && wait_for_control();
}

int Walker::doors_to(const std::string& target) {
  const int hops = doors_to(target, nullptr);
  return hops < 0 ? 1 << 20 : hops;
}

// The door graph searched from where he stands, leaving out the doors found out of reach: how many doors away the room
// is, and the first door on the way.
int Walker::doors_to(const std::string& target, Exit* first) {
  struct Node {
    std::string room;
    Place at;
    int parent;
    Exit by;
    int hops;
  };
  const int owned = owned_now();
  std::vector<Node> nodes{{room(), came_in_at(), -1, {}, 0}};
  if (room() == target) return 0;
  std::set<std::pair<std::string, std::pair<int, int>>> seen{{room(), {came_in_at().x, came_in_at().y}}};
  for (std::size_t done = 0; done < nodes.size(); ++done) {
    const Node node = nodes[done];
    const auto exits = door_graph().find(node.room);
    if (exits == door_graph().end()) continue;
    for (const Exit& exit : exits->second) {
      const auto [column, row] = cell(node.at);
      if (blocked_.contains({node.room, column, row, exit.to, exit.arrival.x, exit.arrival.y, owned})) continue;
      if (!seen.insert({exit.to, {exit.arrival.x, exit.arrival.y}}).second) continue;
      nodes.push_back({exit.to, exit.arrival, int(done), exit, node.hops + 1});
      if (exit.to != target) continue;
      int at = int(nodes.size()) - 1;
      while (nodes[std::size_t(at)].parent != 0) at = nodes[std::size_t(at)].parent;
      if (first) *first = nodes[std::size_t(at)].by;
      return nodes.back().hops;
    }
  }
  return -1;
}

bool Walker::walk_to_the(TypeRef type) {
  const Instance* thing = world().first(type);
  if (!thing) {
    why = room() + " has no " + std::string(type->name);
    return false;
  }
  return walk_to({"", {}, std::string(type->name), {int(std::lround(thing->x)), int(std::lround(thing->y))}});
}

bool Walker::buy_every_card() {
  if (!walk_to_the(types::objSalesman)) return false;
  const Instance* trader = world().first(types::objSalesman);
  // Facing him, the whip; his shop opens once he has shaken.
  if ((trader->x < world().first<objTovin>()->x) != (world().first<objTovin>()->facing < 0))
    press(trader->x < world().first<objTovin>()->x ? "left" : "right");
  press("attack");
  for (int i = 0; i < 200 && !world().exists(types::objSalesMenu); ++i) frame();
  if (!world().exists(types::objSalesMenu)) {
    why = "the whip never opened the trader's shop in " + room();
    return false;
  }
  frames(20);
  // The heart refill is the first row; the cards follow in their order.
  const int before = global.collection;
  for (int row = 1; row <= card_count; ++row) {
    press("down");
    frames(4);
    press("accept");
    frames(20);
    read_messages();
  }
  press("cancel");
  frames(10);
  note("bought " + std::to_string(global.collection - before) + " cards in " + room());
  if (global.collection - before != card_count) {
    why = "of the " + std::to_string(card_count) + " cards only " + std::to_string(global.collection - before) +
          " were bought";
    return false;
  }
  return wait_for_control();
}

// A room is known by where he came into it, so that what he found out of reach there is known when the way through
// the doors comes back to it; a room he did not come into by a door is known by where he stands.
Place Walker::came_in_at() {
  if (entered_.first != room()) entered_ = {room(), here()};
  return entered_.second;
}

bool Walker::take(const std::string& pickup_type, const std::string& in_room) {
  for (const Placement& placed : Room::find(in_room)->placements) {
    if (placed.type == pickup_type) return take(pickup_type, in_room, {placed.x, placed.y});
  }
  why = in_room + " holds no " + pickup_type;
  return false;
}

bool Walker::take(const std::string& pickup_type, const std::string& in_room, Place at) {
  // Should the way lead out of the room, he comes back and seeks it again; should there be none from where he came
  // in, as behind a wall that opens only from the far side, he comes in again by another of the room's doors.
  bool got = false;
  std::set<std::pair<int, int>> tried_in;
  for (int tries = 0; tries < 6 && !got; ++tries) {
    if (!go_to(in_room)) return false;
    got = walk_to({"", {}, pickup_type, at});
    if (got || room() != in_room) continue;
    tried_in.insert({came_in_at().x, came_in_at().y});
    const std::string stuck = why;
    std::string by;
    Place arrival;
    int nearest = 1 << 20;
    for (const auto& [from, exits] : door_graph()) {
      if (from == in_room) continue;
      for (const Exit& exit : exits) {
        if (exit.to != in_room || tried_in.contains({exit.arrival.x, exit.arrival.y})) continue;
        if (const int away = doors_to(from); away < nearest) {
          nearest = away;
          by = from;
          arrival = exit.arrival;
        }
      }
    }
    if (by.empty()) {
      why = stuck;
      return false;
    }
    note("  " + stuck + ": in again from " + by);
    if (!go_to(by) || !walk_to({in_room, arrival, "", {}})) return false;
    entered_ = {room(), arrival};
    got = walk_to({"", {}, pickup_type, at});
    if (!got && room() == in_room) tried_in.insert({arrival.x, arrival.y});
  }
  if (!got) return false;
  read_messages();
  note("took the " + pickup_type + " in " + in_room);
  return wait_for_control();
}

bool Walker::beat_boss() {
  const std::string at = room();
  note("the boss of " + at + " wakes");
  // Into the arena toward its middle until the fight begins.
  const auto boss = [&]() -> parEnemy* {
    for (Instance* one : world().all(parEnemy::info())) {
      auto* enemy = static_cast<parEnemy*>(one);
      if (enemy->boss_number != no_bestiary_number && named(*one, "objBoss")) return enemy;
    }
    return nullptr;
  };
  const auto fight_on = [&] { return boss_waits() || boss() != nullptr; };
  for (int i = 0; i < 900 && !boss() && boss_waits(); ++i) {
    const double middle = world().room_width() / 2.0;
    const auto* hero = world().first<objTovin>();
    if (!hero) {
      frame();
      continue;
    }
    const bool far = std::abs(hero->x - middle) > 24;
    frame(far ? std::vector<std::string>{hero->x < middle ? "right" : "left"} : std::vector<std::string>{});
  }
  // Chased and whipped by buttons: he walks at it, jumps at what flies above him and strikes as often as the whip
  // comes back. His life is topped up, so the fight goes on until it falls.
  // The fight is over once nothing of it has come back for a while: a boss may rise again in another form.
  int swings = 0;
  int quiet = 0;
  for (int i = 0; i < 40000 && quiet < 400 && room() == at; ++i) {
    quiet = fight_on() ? 0 : quiet + 1;
    parEnemy* target = boss();
    auto* hero = world().first<objTovin>();
    if (!target || !hero) {
      if (world().exists(types::objMessageBox)) read_messages();
      frame();
      continue;
    }
    const double dx = target->x - hero->x;
    const double dy = target->y - hero->y;
    std::vector<std::string> verbs;
    const std::string side = dx < 0 ? "left" : "right";
    if (std::abs(dx) > 40 || (dx < 0) != (hero->facing < 0)) verbs.push_back(side);
    if (dy < -40 && i % 30 < 12) verbs.push_back("jump");
    if (dy < -24 && global.whip_aim) verbs.push_back("up");
    if (i % 14 == 0 && std::abs(dx) < 90) {
      verbs.push_back("attack");
      ++swings;
    }
    frame(verbs);
  }
  if (fight_on() && room() == at) {
    why = "the boss of " + at + " still stands after " + std::to_string(swings) + " swings";
    return false;
  }
  note("the boss of " + at + " falls to " + std::to_string(swings) + " swings of the whip");
  for (int i = 0; i < 600 && world().exists(objBossOrbSpawnIn::info()); ++i) frame();
  return room() != at || wait_for_control();
}

bool Walker::save_here() {
  if (!walk_to_the(types::objSavePoint)) return false;
  frames(30);
  note("saved in " + room() + ", with " + std::to_string(global.gold) + " gold");
  return wait_for_control();
}

bool Walker::warp_to(const std::string& save_room) {
  const std::string from = room();
  if (!save_here()) return false;
  frames(120);
  press("attack");
  for (int i = 0; i < 60 && !warp_menu_shown(); ++i) frame();
  if (!warp_menu_shown()) {
    why = "the whip at the save point of " + from + " opened no warp menu";
    return false;
  }
  std::string label;
  for (const WarpDestination& destination : warp_destinations) {
    if (destination.room.name() == save_room) label = std::string(destination.label);
  }
  const auto* menu = world().first<objSaveWarpSystem>();
  for (int i = 0; i < 2 * warp_destination_count && menu && menu->selected_string != label; ++i) press("right");
  if (!menu || menu->selected_string != label) {
    why = "the warp menu never offered " + label;
    return false;
  }
  press("accept");
  for (int i = 0; i < 120 && room() == from; ++i) frame();
  if (room() != save_room) {
    why = "the warp to " + save_room + " did not go, with " + std::to_string(global.gold) + " gold";
    return false;
  }
  note("warped from " + from + " to " + save_room);
  return wait_for_control();
}

bool Walker::to_the_file_select() {
  const auto booting = [&] { return room() == "rmInit" || room() == "rmOpenSource"; };
  for (int i = 0; i < 600 && booting(); ++i) frame();
  if (!press_until([&] { return room() == "rmTitle"; }, 1200)) {
    why = "power-on never came to the title";
    return false;
  }
  frames(30);
  if (!press_until([&] { return room() == "rmFileSelect"; }, 600)) {
    why = "the title never opened the file select";
    return false;
  }
  frames(30);
  return true;
}

bool Walker::load_from_title() {
  if (!to_the_file_select()) return false;
  const auto loaded = [&] { return room() != "rmFileSelect" && world().exists(types::objTovin); };
  if (!press_until(loaded, 600)) {
    why = "the first slot never loaded";
    return false;
  }
  note("powered on again and loaded the first slot into " + room());
  return wait_for_control();
}

bool Walker::see_boss_rush_open() {
  const std::string unlocked = room();
  for (int i = 0; i < 900 && room() == unlocked; ++i) frame();
  if (room() == unlocked) {
    why = "the unlock screen never gave way";
    return false;
  }
  note("the unlock screen, and on to " + room());
  // A new power-on reads the endings file from disk.
  restart();
  if (!to_the_file_select()) return false;
  if (map_number(global.gallery, "bossrush", 0, 0, 1) != 1) {
    why = "the endings file read at power-on does not hold boss rush open";
    return false;
  }
  // Down to the last row, the mode's, and accept: a run's intro, where a locked row only refuses.
  for (int row = 0; row < 6; ++row) {
    press("down");
    frames(4);
  }
  press("accept");
  for (int i = 0; i < 120 && room() == "rmFileSelect"; ++i) frame();
  if (room() != "rmNewBossRush") {
    why = "the file select's boss rush row led to " + room();
    return false;
  }
  note("powered on again, the endings file holds boss rush open and the file select's last row begins a run");
  return true;
}

bool Walker::see_the_ending() {
  for (int i = 0; i < 2400 && room() != "rmEnding"; ++i) frame();
  if (room() != "rmEnding") {
    why = "the ending never came; the game stands in " + room();
    return false;
  }
  note("the ending");
  for (int i = 0; i < 6000 && room() != "rmEndingCard"; ++i) frame({"pause"});
  if (room() != "rmEndingCard") {
    why = "the credits never led to the ending card";
    return false;
  }
  note("the credits, and the ending card");
  frames(60);
  const std::string card = room();
  if (!press_until([&] { return room() != card; }, 600)) {
    why = "the ending card never closed";
    return false;
  }
  note("the card closed into " + room());
  return true;
}

void Walker::own(const std::string& flag) { *std::get<bool*>(find_global(flag)->value) = true; }

void Walker::mark_gone(const std::string& in_room, const std::string& type) {
  for (const Placement& placed : Room::find(in_room)->placements) {
    if (placed.type == type) collected(in_room + type + std::to_string(placed.x) + std::to_string(placed.y));
  }
}

void Walker::enter(const std::string& in_room, Place at) {
  driver_->run_line("room " + in_room + " " + std::to_string(at.x) + " " + std::to_string(at.y));
}
