// Plays coarse button programmes through the hero's own movement in a real room and keeps the places he comes to
// stand or cling, quantised to an 8 px grid, as the nodes of a graph.
#include "dev/prove_search.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <unordered_set>

#include "core/default_bindings.h"
#include "core/display/screen.h"
#include "core/global_table.h"
#include "core/globals.h"
#include "enemies/ambushers.h"
#include "hero/tovin.h"
#include "hero/whip.h"
#include "platform/audio/mixer.h"
#include "platform/graphics/canvas.h"
#include "platform/input/verbs.h"
#include "platform/runtime/mask.h"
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

// The lists of verbs for every way of holding them, made once, since the search holds them every frame.
const std::vector<std::string>& verb_list(const Held& held) {
  static const std::vector<std::vector<std::string>> lists = [] {
    std::vector<std::vector<std::string>> made(32);
    for (std::size_t way = 0; way < made.size(); ++way) {
      for (std::size_t verb = 0; verb < 5; ++verb) {
        if (way & (1u << verb)) made[way].emplace_back(std::array{"left", "right", "down", "jump", "dash"}[verb]);
      }
    }
    return made;
  }();
  const std::size_t way = std::size_t(held.left) | std::size_t(held.right) << 1 | std::size_t(held.down) << 2 |
                          std::size_t(held.jump) << 3 | std::size_t(held.dash) << 4;
  return lists[way];
}

// The verbs held this frame. After a jump back to a stored state, one frame of nothing held comes first, so that
// what the programme holds first is a press.
void hold(const Held& held) {
  input::end_frame();
  input::hold_exactly(verb_list(held));
  input::begin_frame();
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
    for (int frames : {6, 24}) all.push_back({{toward(side), frames}});
    for (int frames : {4, 10, 30}) all.push_back({{toward(side, {.jump = true}), frames}});
    all.push_back({{toward(side), 8}, {toward(side, {.jump = true}), 30}});  // a running jump
    if (owned & upgrade_bit("walljump")) {
      all.push_back({{toward(-side, {.jump = true}), 3}, {toward(side, {.jump = true}), 30}});  // off a wall and back
    }
    if (owned & upgrade_bit("dubble_jump")) {
      for (int first : {8, 20}) {
        all.push_back({{toward(side, {.jump = true}), first}, {toward(side), 1}, {toward(side, {.jump = true}), 30}});
      }
    }
    if (owned & upgrade_bit("dash")) {
      // Held, the dash flies level for ever: the longest goes the length of a long run over spikes.
      for (int frames : {12, 90, 300}) all.push_back({{toward(side, {.dash = true}), frames}});
      all.push_back({{toward(side, {.jump = true}), 12}, {toward(side, {.dash = true}), 60}});
    }
    if (owned & upgrade_bit("slide")) {
      all.push_back({{toward(side, {.down = true}), 2},
                     {toward(side, {.down = true, .jump = true}), 1},
                     {toward(side, {.down = true}), 30}});
    }
  }
  all.push_back({{{.jump = true}, 30}});
  return all;
}

constexpr int grid = 16;
constexpr int settle_limit = settle_frames;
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
Upgrades key_of(const TypeInfo& type) {
  if (&type == &objBlockMorningstar::info()) return upgrade_bit("morningstar");
  if (&type == &objBlockFlame::info()) return upgrade_bit("flame_whip");
  if (&type == &objBlockIce::info()) return upgrade_bit("ice_whip");
  if (&type == &objBlockThunder::info()) return upgrade_bit("thunder_whip");
  if (&type == &objBlockSlide::info()) return upgrade_bit("super_slide");
  if (&type == &objBlockPound::info()) return upgrade_bit("ground_pound");
  if (&type == &objBlock::info()) return unbreakable;
  return 0;
}
Upgrades key_of(const Instance& block) { return key_of(block.type()); }
// The area the room's own code gives, or none.
int area_of(const RoomData& room) {
  for (const CodeCall& call : room.code) {
    if (call.name == "area_setup" && !call.words.empty()) return std::stoi(call.words.front());
  }
  return Globals{}.area;
}

bool is_block(const TypeInfo& type) { return type.is(objBlockNormal::info()) || type.is(objOneWay::info()); }

// The pixels his whip's masks cover about him, through every frame of the swings of the whips he owns, facing
// either way, relative to where he stands: a block is reached only where a swing's own line crosses it.
struct Reach {
  Box box;                            // round every pixel covered
  std::vector<std::uint8_t> covered;  // row by row within the box

  void add(Sprite sprite) {
    for (const Mask& mask : sprite->masks) {
      if (mask.box.empty()) continue;
      // Facing left the mask is mirrored about the origin's corner.
      grow(mask.box);
      grow({-mask.box.right - 1, mask.box.top, -mask.box.left - 1, mask.box.bottom});
      for (int y = mask.box.top; y <= mask.box.bottom; ++y) {
        for (int x = mask.box.left; x <= mask.box.right; ++x) {
          if (!mask.covers(x, y)) continue;
          mark(x, y);
          mark(-x - 1, y);
        }
      }
    }
  }
  // Whether a covered pixel, with him standing at (x, y), lies in the block.
  bool reaches(int x, int y, Box block) const {
    const Box within = block.within(box.moved(x, y));
    for (int py = within.top; py <= within.bottom; ++py) {
      for (int px = within.left; px <= within.right; ++px) {
        if (covered[std::size_t((py - y - box.top) * box.width() + px - x - box.left)]) return true;
      }
    }
    return false;
  }

 private:
  void grow(Box more) {
    if (!box.empty() && more.within(box) == more) return;
    const Box bigger = box.empty() ? more
                                   : Box{std::min(box.left, more.left), std::min(box.top, more.top),
                                         std::max(box.right, more.right), std::max(box.bottom, more.bottom)};
    std::vector<std::uint8_t> moved(std::size_t(bigger.width() * bigger.height()), 0);
    for (int y = box.top; y <= box.bottom; ++y) {
      for (int x = box.left; x <= box.right; ++x) {
        moved[std::size_t((y - bigger.top) * bigger.width() + x - bigger.left)] =
            covered[std::size_t((y - box.top) * box.width() + x - box.left)];
      }
    }
    box = bigger;
    covered = std::move(moved);
  }
  void mark(int x, int y) { covered[std::size_t((y - box.top) * box.width() + x - box.left)] = 1; }
};
// Straight ahead, and with the aim also upward and upward-forward.
struct WhipReach {
  Reach level;
  Reach above;
};
// Whether he owns a kind of whip: by the upgrades where it is one of the way through.
bool owns(const WhipKind& kind, Upgrades owned) {
  if (!kind.owned) return true;
  for (std::size_t i = 0; i < way_upgrades.size(); ++i) {
    if (std::get<bool*>(find_global(way_upgrades[i].flag)->value) == &(global.*kind.owned)) {
      return (owned & (1u << i)) != 0;
    }
  }
  return global.*kind.owned;
}
const WhipReach& whip_reach(Upgrades owned) {
  static std::map<Upgrades, WhipReach> known;
  if (const auto found = known.find(owned); found != known.end()) return found->second;
  WhipReach reach;
  const bool aim = (owned & upgrade_bit("whip_aim")) != 0;
  for (int number = 0; number < whip_kinds; ++number) {
    const WhipKind& kind = whip_kind(number);
    if (!owns(kind, owned)) continue;
    reach.level.add(kind.sprites[TovinFields::FORWARD]);
    if (!aim) continue;
    reach.above.add(kind.sprites[TovinFields::UP]);
    reach.above.add(kind.sprites[TovinFields::UP_DIAG]);
  }
  return known.emplace(owned, std::move(reach)).first->second;
}

}  // namespace

bool whip_reaches(Upgrades owned, double x, double y, Box block) {
  const int at_x = int(std::floor(x));
  const int at_y = int(std::floor(y));
  const WhipReach& whip = whip_reach(owned);
  return whip.level.reaches(at_x, at_y, block) || whip.above.reaches(at_x, at_y, block);
}

std::vector<std::string> verbs_of(const Held& held) { return verb_list(held); }

Held steer_after(const Programme& programme) {
  const Held last = programme.empty() ? Held{} : programme.back().held;
  return toward(last.left ? -1 : last.right ? 1 : 0);
}

bool settled(const objTovin& hero) {
  if (hero.hurting || hero.sliding || hero.dashing || hero.pounding) return false;
  return hero.on_wall || (hero.on_ground() && hero.xspeed == 0);
}

namespace {

// One room entered for the search, with the hero in it and everything else but its terrain put aside.
class Search {
 public:
  // Afresh, or, with `as_the_game_stands`, with the game's globals as they are: what is taken, broken and owned.
  Search(Room room, const std::vector<Place>& arrivals, Upgrades owned, const std::vector<ProofDoor>& doorways,
         bool as_the_game_stands = false)
      : owned_(owned), arrivals_(arrivals) {
    static const bool configured = (configure_controls(), true);
    (void)configured;
    if (!as_the_game_stands) global = Globals{};
    global.hp = global.hp_max = 99;
    for (std::size_t i = 0; i < way_upgrades.size(); ++i) {
      if (owned & (1u << i)) *std::get<bool*>(find_global(way_upgrades[i].flag)->value) = true;
    }
    // Placed instances are created before the room's own code sets its area, so they see the area he comes
    // from: taken as the room's own, as it is for every room but the first of an area.
    global.area = area_of(*room);
    world_.set_wall_type(parSolid::info());
    canvas.set_target(picture_);  // what draws straight onto the canvas lands here while the search runs
    world_.enter(room);
    set_aside();
    report_.doors.insert(report_.doors.end(), doorways.begin(), doorways.end());
    const Place first = arrivals.empty() ? Place{} : arrivals.front();
    hero_ = world_.create<objTovin>(first.x, first.y);
  }

  ~Search() { canvas.set_target(*canvas_before_); }
  Search(const Search&) = delete;
  Search& operator=(const Search&) = delete;

  std::vector<RoomSearch> run() {
    objTovin& hero = *hero_;
    hero.visible = false;  // nothing is drawn, so nothing is painted
    std::vector<bool> clear;
    for (const Place at : arrivals_) {
      auto start = std::make_unique<parPlayer>();
      *start = hero;
      start->x = start->xprevious = at.x;
      start->y = start->yprevious = at.y;
      static_cast<parPlayer&>(hero) = *start;
      clear.push_back(
          !world_.meeting(hero, at.x, at.y, parSolid::info()) && !world_.meeting(hero, at.x, at.y, parHazard::info()) &&
          touched_door(hero) < 0 &&
          std::none_of(enemies_.begin(), enemies_.end(), [&](Box enemy) { return overlaps(enemy, hero.bounds()); }));
      starts_.push_back(std::move(start));
    }
    explore_and_break(starts_);
    rise();
    find_dead_ends();
    report_.places = int(nodes_.size());
    report_.frames = frames_;
    std::vector<RoomSearch> each;
    for (std::size_t a = 0; a < arrivals_.size(); ++a) {
      RoomSearch& search = each.emplace_back(report_);
      search.arrival_clear = clear[a] && arrival_[a].end != End::lost;
      search.door_reached.assign(report_.doors.size(), false);
      search.door_reached_after.assign(report_.doors.size(), false);
      search.pickup_reached.assign(report_.pickups.size(), false);
      spread(arrival_[a], search.door_reached, &search.door_reached_after, &search.pickup_reached);
    }
    return each;
  }

  int places() const { return int(nodes_.size()); }
  // Takes away the blocks that stand nowhere in the list.
  void keep_blocks(const std::vector<Place>& standing) {
    for (const InstanceRef& ref : blocks_) {
      Instance* block = ref.get();
      if (block && std::ranges::find(standing, place_of(*block)) == standing.end()) world_.remove(*block);
    }
  }

  // The shortest way from the one arrival to the goal, or to where a block in the way breaks.
  RoomRoute route(const RouteGoal& goal, const parPlayer& as_he_is) {
    hero_->visible = false;
    auto start = std::make_unique<parPlayer>();
    *start = as_he_is;
    start->visible = false;
    starts_.push_back(std::move(start));
    stand_ = goal.stand;
    for (std::size_t d = 0; d < report_.doors.size(); ++d) {
      if (!goal.door_to.empty() && report_.doors[d].to == goal.door_to && report_.doors[d].arrival == goal.arrival)
        goal_door_ = int(d);
    }
    long nearest = -1;
    for (std::size_t p = 0; p < report_.pickups.size(); ++p) {
      const ProofThing& thing = report_.pickups[p];
      if (goal.pickup.empty() || thing.type != goal.pickup) continue;
      const long away = std::abs(thing.at.x - goal.at.x) + std::abs(thing.at.y - goal.at.y);
      if (nearest < 0 || away < nearest) {
        nearest = away;
        goal_pickup_ = int(p);
      }
    }
    // The room was entered afresh for the search, the blocks broken since taken away after: a pickup that lay on
    // them has fallen in the game, and is sought where it lies.
    if (goal_pickup_ >= 0 && goal.lies_at) {
      ProofThing& thing = report_.pickups[std::size_t(goal_pickup_)];
      const int dx = goal.lies_at->x - thing.at.x;
      const int dy = goal.lies_at->y - thing.at.y;
      thing.box = thing.box.moved(dx, dy);
      thing.at = *goal.lies_at;
      PlacedMask& mask = pickup_masks_[std::size_t(goal_pickup_)];
      mask.x += dx;
      mask.y += dy;
      mask.box = mask.box.moved(dx, dy);
    }
    // Something else to touch, such as a save point, is sought as a pickup would be.
    std::size_t touch = 0;
    for (std::size_t o = 0; o < others_.size(); ++o) {
      const ProofThing& thing = others_[o];
      if (goal_pickup_ >= 0 || goal.pickup.empty() || thing.type != goal.pickup) continue;
      const long away = std::abs(thing.at.x - goal.at.x) + std::abs(thing.at.y - goal.at.y);
      if (nearest < 0 || away < nearest) {
        nearest = away;
        touch = o;
      }
    }
    if (goal_pickup_ < 0 && nearest >= 0) {
      goal_pickup_ = int(report_.pickups.size());
      report_.pickups.push_back(others_[touch]);
      pickup_masks_.push_back(other_masks_[touch]);
      next_pickups_.push_back(false);
    }
    RoomRoute found;
    if (!seeking()) return found;
    for (Instance* thing : world_.all(parSolid::info())) solid_.emplace_back(thing);
    explore(starts_);
    if (broke_at_ >= 0) {
      found = way_to(broke_at_);
      found.steps.push_back(tried_[std::size_t(broke_by_)]);
      found.to_break = true;  // by the last step itself
      return found;
    }
    if (reaches_goal(arrival_.front())) {
      found.found = true;
      return found;
    }
    for (std::size_t n = 0; n < nodes_.size(); ++n) {
      for (const Outcome& outcome : nodes_[n].outcomes) {
        if (!reaches_goal(outcome)) continue;
        found = way_to(int(n));
        found.steps.push_back(tried_[std::size_t(outcome.programme)]);
        found.found = true;
        return found;
      }
    }
    // Not as the room stands: the nearest place where a swing's own masks reach a block that a whip breaks, or else
    // the nearest where the search would break one.
    for (const bool by_the_masks : {true, false}) {
      for (std::size_t n = 0; n < nodes_.size(); ++n) {
        for (const InstanceRef& ref : blocks_) {
          const Instance* block = ref.get();
          if (!block || std::ranges::find(goal.leave_standing, place_of(*block)) != goal.leave_standing.end()) continue;
          if (!breaks(*block, *nodes_[n].state)) continue;
          const Swing swing =
              by_the_masks ? swing_reaching(*block, *nodes_[n].state) : Swing{breaker(*block, *nodes_[n].state)};
          if (swing.how.empty()) continue;
          found = way_to(int(n));
          found.to_break = true;
          found.block = place_of(*block);
          found.breaker = swing.how;
          found.facing = swing.facing;
          return found;
        }
      }
    }
    // Or the nearest place he stands under one that a swing reaches in a jump straight up from there, as the search
    // breaks what he passes in the air.
    for (std::size_t n = 0; n < nodes_.size(); ++n) {
      const parPlayer& hero = *nodes_[n].state;
      if (!hero.on_ground()) continue;
      for (const InstanceRef& ref : blocks_) {
        const Instance* block = ref.get();
        if (!block || std::ranges::find(goal.leave_standing, place_of(*block)) != goal.leave_standing.end()) continue;
        const Upgrades key = key_of(*block);
        if (key == unbreakable || (key & owned_) != key || !block->is(objBlockNormal::info())) continue;
        if (block->is(objBlockSlide::info()) || block->is(objBlockPound::info())) continue;
        const bool from_above = std::ranges::any_of(swung_, [&](std::int64_t at) {
          const int x = int(at >> 32);
          const int y = int(std::int32_t(at));
          return std::abs(x - hero.x) <= 4 && y < hero.y && in_reach(x, y, block->bounds());
        });
        if (!from_above) continue;
        found = way_to(int(n));
        found.to_break = true;
        found.block = place_of(*block);
        found.breaker = "jump whip up";
        return found;
      }
    }
    return found;
  }

 private:
  enum class End { place, door, lost };
  // Where a programme ended, and what he touched on the way.
  struct Outcome {
    End end = End::lost;
    int node = -1;
    std::vector<int> doors;
    std::vector<int> pickups;
    std::vector<int> rises;  // where he took the next upgrade on the way, by rise
    int programme = -1;      // of those tried
  };
  struct Node {
    std::unique_ptr<parPlayer> state;
    std::vector<Outcome> outcomes;  // those that touched something or led elsewhere
    int parent = -1;                // the place he first came here from; -1 from a start
    int programme = -1;             // and how
  };

  bool seeking() const { return goal_door_ >= 0 || goal_pickup_ >= 0 || stand_; }
  // Whether something solid of the room has gone since the last look.
  bool solid_broken() {
    const std::size_t before = solid_.size();
    std::erase_if(solid_, [](const InstanceRef& ref) { return !ref.get(); });
    return solid_.size() != before;
  }
  bool reaches_goal(const Outcome& outcome) const {
    if (stand_ && outcome.node >= 0) {
      const parPlayer& there = *nodes_[std::size_t(outcome.node)].state;
      if (std::abs(there.x - stand_->x) <= grid && std::abs(there.y - stand_->y) <= grid / 2) return true;
    }
    return std::ranges::find(outcome.doors, goal_door_) != outcome.doors.end() ||
           std::ranges::find(outcome.pickups, goal_pickup_) != outcome.pickups.end();
  }
  // The programmes from the start to a place, the way he first came there, and where each but the last settled.
  RoomRoute way_to(int node) const {
    RoomRoute way;
    std::vector<int> chain;
    for (int at = node; at >= 0; at = nodes_[std::size_t(at)].parent) chain.push_back(at);
    std::reverse(chain.begin(), chain.end());
    // The first place is where the arrival settles, before any programme.
    for (std::size_t i = 1; i < chain.size(); ++i) {
      const Node& at = nodes_[std::size_t(chain[i])];
      way.steps.push_back(tried_[std::size_t(at.programme)]);
      way.settles.push_back(place_of(*at.state));
    }
    return way;
  }
  // The swing whose own masks, frame by frame, reach the block from where he stands, facing it: "whip", "whip down"
  // (ducking), "whip up" or "whip diagonal"; "" for none, or for a block that no whip breaks.
  struct Swing {
    std::string how;  // "" for none
    int facing = 0;
  };
  Swing swing_reaching(const Instance& block, const parPlayer& hero) const {
    if (block.is(objBlockPound::info()) || block.is(objBlockSlide::info())) return {};
    // Swinging, he lets go of a wall and drops, so a swing is judged only where he stands.
    if (hero.on_wall) return {};
    const Box box = block.bounds();
    const int at_x = int(std::floor(hero.x));
    const int at_y = int(std::floor(hero.y));
    const bool block_left = (box.left + box.right) / 2.0 < hero.x;
    if (block.is(objOneWay::info()) && !block_left) return {};
    const bool aim = (owned_ & upgrade_bit("whip_aim")) != 0;
    // Facing it first, then turned away, since a swing's wind-up behind him strikes as well.
    for (const bool left : {block_left, !block_left}) {
      // Pixel by pixel, since a swing's mask is a thin line across its box.
      const auto reaches = [&](Sprite sprite, int lower) {
        for (const Mask& mask : sprite->masks) {
          if (mask.box.empty()) continue;
          const Box faced =
              left ? Box{-mask.box.right - 1, mask.box.top, -mask.box.left - 1, mask.box.bottom} : mask.box;
          const Box placed = faced.moved(at_x, at_y + lower);
          if (!box.overlaps(placed)) continue;
          for (int py = std::max(box.top, placed.top); py <= std::min(box.bottom, placed.bottom); ++py) {
            for (int px = std::max(box.left, placed.left); px <= std::min(box.right, placed.right); ++px) {
              if (mask.covers(left ? at_x - px - 1 : px - at_x, py - at_y - lower)) return true;
            }
          }
        }
        return false;
      };
      const int facing = left ? -1 : 1;
      for (int number = 0; number < whip_kinds; ++number) {
        const WhipKind& kind = whip_kind(number);
        if (!owns(kind, owned_)) continue;
        if (reaches(kind.sprites[TovinFields::FORWARD], 0)) return {"whip", facing};
        if (hero.on_ground() && reaches(kind.sprites[TovinFields::FORWARD], int(whip_duck_drop)))
          return {"whip down", facing};
        if (aim && reaches(kind.sprites[TovinFields::UP], 0)) return {"whip up", facing};
        if (aim && reaches(kind.sprites[TovinFields::UP_DIAG], 0)) return {"whip diagonal", facing};
      }
    }
    return {};
  }
  // How a block breaks from where he stands.
  std::string breaker(const Instance& block, const parPlayer& hero) const {
    const Box box = block.bounds();
    if (block.is(objBlockPound::info())) return "pound";
    if (block.is(objBlockSlide::info())) return "slide";
    const WhipReach& whip = whip_reach(owned_);
    const int at_x = int(std::floor(hero.x));
    const int at_y = int(std::floor(hero.y));
    if (whip.level.reaches(at_x, at_y, box)) return "whip";
    if (whip.above.reaches(at_x, at_y, box)) return "whip up";
    return "pound";
  }
  // Where he takes the next upgrade of the way through in the room: from there he goes on owning it.
  struct Rise {
    Key at;
    std::unique_ptr<parPlayer> state;
    std::vector<bool> doors;  // the doors he reaches from there with it
  };

  // Marks what he reaches from where an outcome leaves him, and apart from it the doors he reaches from where he
  // takes the next upgrade here, owning it from then on.
  void spread(const Outcome& first, std::vector<bool>& doors, std::vector<bool>* after,
              std::vector<bool>* pickups) const {
    const auto mark = [&](const Outcome& outcome) {
      for (int door : outcome.doors) doors[door] = true;
      if (pickups) {
        for (int pickup : outcome.pickups) (*pickups)[pickup] = true;
      }
      for (int rise : outcome.rises) {
        for (std::size_t d = 0; d < doors.size(); ++d) (*after)[d] = (*after)[d] || rises_[rise].doors[d];
      }
    };
    mark(first);
    std::vector<bool> seen(nodes_.size(), false);
    std::vector<int> queue;
    if (first.node >= 0) {
      seen[first.node] = true;
      queue.push_back(first.node);
    }
    for (std::size_t done = 0; done < queue.size(); ++done) {
      for (const Outcome& outcome : nodes_[queue[done]].outcomes) {
        mark(outcome);
        if (outcome.node >= 0 && !seen[outcome.node]) {
          seen[outcome.node] = true;
          queue.push_back(outcome.node);
        }
      }
    }
  }

  void set_aside() {
    std::vector<TypeRef> sent;  // what the room's spawners send
    for (Instance* thing : world_.all()) {
      if (thing->is(objDoor::info())) {
        const auto& door = static_cast<const objDoor&>(*thing);
        report_.doors.push_back(
            {place_of(door), door.bounds(), std::string(door.troom.name()), {int(door.tx), int(door.ty)}});
      } else if (thing->is(parUpgrade::info())) {
        // One placed in the air falls to the floor below before it is taken; one in a wall stays there.
        auto& item = static_cast<GameObject&>(*thing);
        for (int i = 0;
             i < settle_limit && item.place_free(item.x, item.y) && !item.on_ground() && item.y < world_.room_height();
             ++i) {
          item.scrPhysics();
        }
        report_.pickups.push_back({std::string(thing->type().name), place_of(*thing), thing->bounds()});
        pickup_masks_.push_back(PlacedMask::of(*thing, thing->x, thing->y));
        const int next = std::countr_one(owned_);
        next_pickups_.push_back(next < int(way_upgrades.size()) && thing->type().name == way_upgrades[next].type);
        report_.keys.push_back(scrSaveDataGetKey(*thing));
      } else if (thing->is(parEnemy::info())) {
        const int kind = static_cast<const parEnemy&>(*thing).enemy_number;
        if (kind != no_bestiary_number) report_.enemy_kinds.push_back(kind);
        enemies_.push_back(thing->bounds());
      } else if (const auto* spawner = dynamic_cast<const EnemySpawner*>(thing)) {
        sent.push_back(spawner->sends());
      }
      if (thing->is(objBlockPound::info()) || thing->is(objOneWay::info())) {
        report_.keys.push_back(scrSaveDataGetKey(*thing));
      }
      const bool terrain = (thing->is(parSolid::info()) && !thing->is(parGate::info())) ||
                           thing->is(parHazard::info()) || thing->is(parWater::info()) ||
                           thing->is(parSticky::info()) || thing->is(objConveyorBelt::info());
      if (!terrain) {
        if (!thing->is(parUpgrade::info())) {
          others_.push_back({std::string(thing->type().name), place_of(*thing), thing->bounds()});
          other_masks_.push_back(PlacedMask::of(*thing, thing->x, thing->y));
        }
        world_.remove(*thing);
        continue;
      }
      thing->visible = false;
      if (is_block(thing->type())) {
        blocks_.emplace_back(thing);
        if (key_of(*thing) != 0 && key_of(*thing) != unbreakable) {
          report_.locks.push_back({std::string(thing->type().name), place_of(*thing), key_of(*thing)});
        }
      }
    }
    // What a spawner sends is met in its room: one is made to read its kind, and put away again.
    for (const TypeRef type : sent) {
      Instance& one = *world_.create(type, 0, 0);
      const auto* enemy = dynamic_cast<const parEnemy*>(&one);
      if (enemy && enemy->enemy_number != no_bestiary_number) report_.enemy_kinds.push_back(enemy->enemy_number);
      world_.remove(one);
    }
  }

  int touched_door(const Instance& hero) const {
    const Box box = hero.bounds();
    for (std::size_t i = 0; i < report_.doors.size(); ++i) {
      if (overlaps(box, report_.doors[i].box)) return int(i);
    }
    return -1;
  }

  void take_pickups(const objTovin& hero, Outcome& outcome) {
    const Box box = hero.bounds();
    for (std::size_t i = 0; i < report_.pickups.size(); ++i) {
      if (!overlaps(box, report_.pickups[i].box)) continue;
      const PlacedMask& mask = pickup_masks_[i];
      if (!mask.empty() && !PlacedMask::of(hero, hero.x, hero.y).overlaps(mask)) continue;
      if (std::find(outcome.pickups.begin(), outcome.pickups.end(), int(i)) != outcome.pickups.end()) continue;
      outcome.pickups.push_back(int(i));
      if (next_pickups_[i] && !risen_) outcome.rises.push_back(rise_at(hero));
    }
  }

  int rise_at(const objTovin& hero) {
    const Key at = key(hero);
    for (std::size_t r = 0; r < rises_.size(); ++r) {
      if (rises_[r].at == at) return int(r);
    }
    Rise& rise = rises_.emplace_back(Rise{at, std::make_unique<parPlayer>(), {}});
    *rise.state = hero;
    return int(rises_.size()) - 1;
  }

  bool outside(const objTovin& hero) const {
    // Above the room he only comes down again; at a side the room holds him, but he stands in the opening.
    return hero.x <= 0 || hero.x >= world_.room_width() || hero.y >= world_.room_height();
  }

  // Standing, the way he faces does not matter: every programme says which way to go.
  static Key key(const objTovin& hero) {
    return {int(std::floor(hero.x / grid)), int(std::floor(hero.y / grid)), hero.on_wall ? hero.facing : 0,
            hero.on_wall};
  }

  // One frame with these verbs held; false when the frame ends the programme.
  bool frame(const Held& now, Outcome& outcome) {
    hold(now);
    held_ = now;
    world_.frame();
    ++frames_;
    objTovin& hero = *hero_;
    if (!hero.on_ground()) {
      swung_.insert((std::int64_t(std::floor(hero.x)) << 32) | std::uint32_t(std::int32_t(std::floor(hero.y))));
    }
    take_pickups(hero, outcome);
    if (const int door = touched_door(hero); door >= 0) {
      outcome.doors.push_back(door);
      outcome.end = End::door;
      return false;
    }
    if (hero.hurting || global.hp < global.hp_max) return false;
    if (outside(hero)) {
      // Where he goes out, to the tile.
      const Place out{tile_size * int(std::floor(hero.x / tile_size)), tile_size * int(std::floor(hero.y / tile_size))};
      if (std::find(report_.leaks.begin(), report_.leaks.end(), out) == report_.leaks.end())
        report_.leaks.push_back(out);
      return false;
    }
    return true;
  }

  Outcome play(const parPlayer& from, const Programme& programme) {
    objTovin& hero = *hero_;
    static_cast<parPlayer&>(hero) = from;
    global.hp = global.hp_max;
    // No sound is heard here: what the last programme set playing is let go at once, or the mixer's list of
    // playings grows with every jump and every call to it slows.
    audio::stop_all();
    audio::advance_one_frame();
    held_ = {};
    hold(held_);
    Outcome outcome;
    for (const Phase& phase : programme) {
      for (int i = 0; i < phase.frames; ++i) {
        if (!frame(phase.held, outcome)) return outcome;
      }
    }
    // Then he keeps steering while in the air, and lets go once down.
    const Held steer = toward(held_.left ? -1 : held_.right ? 1 : 0);
    for (int i = 0; i < settle_limit; ++i) {
      if (!frame(hero.on_ground() ? Held{} : steer, outcome)) return outcome;
      if (i > 0 && settled(hero)) {
        outcome.end = End::place;
        outcome.node = place(hero);
        return outcome;
      }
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
    node.parent = coming_from_;
    node.programme = coming_by_;
    queue_.push_back(int(nodes_.size()) - 1);
    return int(nodes_.size()) - 1;
  }

  // From the starts, every place he can come to, and from each one every programme.
  void explore(const std::vector<std::unique_ptr<parPlayer>>& starts) {
    nodes_.clear();
    index_.clear();
    queue_.clear();
    swung_.clear();
    arrival_.clear();
    // A start: he stands or falls from where the door puts him, or goes on from where he took an upgrade.
    coming_from_ = coming_by_ = -1;
    for (const auto& start : starts) arrival_.push_back(play(*start, {}));
    tried_ = programmes(owned_);
    // Seeking a goal, the search stops once it is touched: the places are found nearest first.
    bool touched = seeking() ? reaches_goal(arrival_.front()) : false;
    for (std::size_t done = 0; done < queue_.size() && !touched; ++done) {
      const int at = queue_[done];
      for (std::size_t tried = 0; tried < tried_.size(); ++tried) {
        coming_from_ = at;
        coming_by_ = int(tried);
        Outcome outcome = play(*nodes_[at].state, tried_[tried]);
        outcome.programme = int(tried);
        // Seeking a way, what a programme breaks of the room stays broken for all that follow, so the way goes there
        // first.
        if (seeking() && solid_broken()) {
          broke_at_ = at;
          broke_by_ = int(tried);
          touched = true;
          break;
        }
        if (outcome.node == at) outcome.node = -1;
        if (outcome.node >= 0 || !outcome.doors.empty() || !outcome.pickups.empty()) {
          touched = touched || (seeking() && reaches_goal(outcome));
          nodes_[at].outcomes.push_back(std::move(outcome));
        }
      }
    }
  }

  // Explores, and again each time he breaks something, until nothing more breaks.
  void explore_and_break(const std::vector<std::unique_ptr<parPlayer>>& starts) {
    for (;;) {
      explore(starts);
      if (!break_blocks()) break;
    }
  }

  // Where he takes the next upgrade the room holds, he goes on owning it: which doors he reaches from each such place.
  // What he finds only then is told by the search that owns it from the start, so it is not kept here.
  void rise() {
    if (rises_.empty()) return;
    const int next = std::countr_one(owned_);
    const Upgrades owned = owned_;
    const std::vector<Place> leaks = report_.leaks;
    const std::vector<Place> broken = report_.broken;
    std::vector<Node> nodes = std::move(nodes_);
    std::map<Key, int> index = std::move(index_);
    std::vector<Outcome> arrival = std::move(arrival_);
    bool& flag = *std::get<bool*>(find_global(way_upgrades[next].flag)->value);
    owned_ |= 1u << next;
    flag = true;
    risen_ = true;
    std::vector<std::unique_ptr<parPlayer>> starts;
    for (const Rise& rise : rises_) *starts.emplace_back(std::make_unique<parPlayer>()) = *rise.state;
    explore_and_break(starts);
    for (std::size_t r = 0; r < rises_.size(); ++r) {
      rises_[r].doors.assign(report_.doors.size(), false);
      spread(arrival_[r], rises_[r].doors, nullptr, nullptr);  // exploring on from a rise, nothing rises again
    }
    flag = false;
    owned_ = owned;
    report_.leaks = leaks;
    report_.broken = broken;
    nodes_ = std::move(nodes);
    index_ = std::move(index);
    arrival_ = std::move(arrival);
  }

  // A block within his whip's reach of a place where he stands, clings or passes in the air.
  bool in_reach(double x, double y, Box block) const { return whip_reaches(owned_, x, y, block); }
  // Standing on the block.
  static bool on_top(const parPlayer& hero, Box block) {
    return std::abs(hero.y + 16 - block.top) <= 1 && block.left <= hero.x + 5 && block.right >= hero.x - 5;
  }

  bool breaks(const Instance& block, const parPlayer& hero) const {
    const Upgrades key = key_of(block);
    if (key == unbreakable || (key & owned_) != key) return false;
    const Box box = block.bounds();
    // On the ground he may also duck to swing lower.
    const bool whip = in_reach(hero.x, hero.y, box) ||
                      (hero.on_ground() && whip_reach(owned_).level.reaches(
                                               int(std::floor(hero.x)), int(std::floor(hero.y + whip_duck_drop)), box));
    const TypeInfo& type = block.type();
    if (&type == &objOneWay::info()) return whip && hero.x > block.x + 16;
    if (&type == &objBlockPound::info()) return on_top(hero, box);
    if (&type == &objBlockSlide::info()) {
      return hero.on_ground() && std::abs(hero.y + 15 - box.bottom) <= 1 &&
             std::abs(hero.x - (box.left + box.right) / 2.0) <= 48;
    }
    if (&type == &objBlockNormal::info() && (owned_ & upgrade_bit("ground_pound")) && on_top(hero, box)) return true;
    return whip;
  }
  // Whether he breaks the block from some place of the search: where he settles, or, for what only a whip breaks,
  // wherever he passes in a jump or a fall, since he swings in the air as well.
  bool breaks(const Instance& block) const {
    if (std::ranges::any_of(nodes_, [&](const Node& node) { return breaks(block, *node.state); })) return true;
    const Upgrades key = key_of(block);
    if (key == unbreakable || (key & owned_) != key || !block.is(objBlockNormal::info())) return false;
    if (block.is(objBlockSlide::info()) || block.is(objBlockPound::info())) return false;
    const Box box = block.bounds();
    return std::ranges::any_of(
        swung_, [&](std::int64_t at) { return in_reach(double(at >> 32), double(std::int32_t(at)), box); });
  }

  // Breaks what he can reach with what breaks it; true when anything broke.
  bool break_blocks() {
    std::vector<Instance*> broken;
    for (const InstanceRef& ref : blocks_) {
      Instance* block = ref.get();
      if (!block) continue;
      if (breaks(*block)) broken.push_back(block);
    }
    // A broken pound block takes every pound block joined to it.
    for (std::size_t i = 0; i < broken.size(); ++i) {
      if (!broken[i]->is(objBlockPound::info())) continue;
      const Box reach = broken[i]->bounds();
      for (const InstanceRef& ref : blocks_) {
        Instance* other = ref.get();
        if (!other || !other->is(objBlockPound::info())) continue;
        if (std::find(broken.begin(), broken.end(), other) != broken.end()) continue;
        if (overlaps({reach.left - 1, reach.top - 1, reach.right + 1, reach.bottom + 1}, other->bounds())) {
          broken.push_back(other);
        }
      }
    }
    for (Instance* block : broken) {
      report_.broken.push_back(place_of(*block));
      if (block->is(objOneWay::info())) report_.one_way_opened = true;
      world_.remove(*block);
    }
    return !broken.empty();
  }

  // Places from which no door can be reached, even by way of the next upgrade.
  void find_dead_ends() {
    std::vector<std::vector<int>> back(nodes_.size());
    std::vector<int> queue;
    std::vector<bool> out(nodes_.size(), false);
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
      for (const Outcome& outcome : nodes_[i].outcomes) {
        if (outcome.node >= 0) back[outcome.node].push_back(int(i));
        const bool rises_out = std::any_of(outcome.rises.begin(), outcome.rises.end(), [&](int rise) {
          return std::find(rises_[rise].doors.begin(), rises_[rise].doors.end(), true) != rises_[rise].doors.end();
        });
        if ((outcome.end == End::door || rises_out) && !out[i]) {
          out[i] = true;
          queue.push_back(int(i));
        }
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

  Surface* canvas_before_ = &canvas.target();
  Screen screen_;  // the hero's shutters and the blackout draw on the game's surfaces
  World world_;
  Surface picture_{400, 224};
  Upgrades owned_;
  std::vector<Place> arrivals_;
  std::vector<std::unique_ptr<parPlayer>> starts_;
  std::vector<Outcome> arrival_;  // how each arrival ended
  Ref<objTovin> hero_;
  Held held_;
  std::vector<InstanceRef> blocks_;
  std::vector<Box> enemies_;  // where they stood as the room began, put aside with them
  std::vector<Node> nodes_;
  std::map<Key, int> index_;
  std::vector<int> queue_;
  RoomSearch report_;
  std::vector<bool> next_pickups_;  // by pickup: whether it gives the next upgrade of the way through
  std::vector<Rise> rises_;
  bool risen_ = false;  // exploring on from the rises
  std::vector<Programme> tried_;
  int coming_from_ = -1;  // while a programme plays: the place it began, and which it is
  int coming_by_ = -1;
  int goal_door_ = -1;  // seeking a way: what it leads to
  int goal_pickup_ = -1;
  std::optional<Place> stand_;
  std::vector<ProofThing> others_;  // what else was put aside
  // Their masks, and the pickups', as they were placed: he takes a thing where his mask meets its, as in the game,
  // not where the boxes round them only touch.
  std::vector<PlacedMask> other_masks_;
  std::vector<PlacedMask> pickup_masks_;
  std::vector<InstanceRef> solid_;  // seeking a way: what stands of the room
  int broke_at_ = -1;               // and where a programme broke some of it, and which
  int broke_by_ = -1;
  long frames_ = 0;
  std::unordered_set<std::int64_t> swung_;  // where he passed in the air, x in the high half and y in the low
};

}  // namespace

std::vector<RoomSearch> search_room(Room room, const std::vector<Place>& arrivals, Upgrades owned,
                                    const std::vector<ProofDoor>& doorways) {
  std::vector<RoomSearch> joint = Search(room, arrivals, owned, doorways).run();
  // A one-way wall opened from its own side stands whole for an arrival on the other that never comes round to it:
  // where one is opened, each arrival is searched alone.
  if (arrivals.size() < 2 || !joint.front().one_way_opened) return joint;
  std::vector<RoomSearch> each;
  for (const Place at : arrivals) each.push_back(Search(room, {at}, owned, doorways).run().front());
  return each;
}

Upgrades upgrades_that_matter(Room room) {
  Upgrades matter = 0;
  for (const char* movement : {"slide", "walljump", "dubble_jump", "dash", "super_slide"}) {
    matter |= upgrade_bit(movement);
  }
  for (const Placement& placed : room->placements) {
    const TypeInfo* type = types::find(placed.type);
    if (!type) continue;
    if (type->is(parWater::info())) matter |= upgrade_bit("water_armor");
    if (!is_block(*type) || key_of(*type) == unbreakable) continue;
    matter |= key_of(*type) | upgrade_bit("whip_aim") | upgrade_bit("ground_pound");
  }
  return matter;
}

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

RoomRoute find_route(Room room, const parPlayer& hero, const RouteGoal& goal,
                     const std::vector<Place>& blocks_standing) {
  const Place from{int(std::lround(hero.x)), int(std::lround(hero.y))};
  const Globals game = global;
  Upgrades owned = 0;
  for (std::size_t i = 0; i < way_upgrades.size(); ++i) {
    if (*std::get<bool*>(find_global(way_upgrades[i].flag)->value)) owned |= 1u << i;
  }
  Search search(room, {from}, owned, {}, true);
  search.keep_blocks(blocks_standing);
  RoomRoute found = search.route(goal, hero);
  found.places = search.places();
  global = game;
  return found;
}
