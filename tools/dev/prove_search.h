// The search behind `prove`: button programmes played through the hero's own code in a real room, from every place
// he can come to stand or cling, with a given set of upgrades and the room's enemies aside.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/runtime/room.h"

// The twelve upgrades of the way through, in the order they are found. A set of them is a bit mask.
struct UpgradeName {
  const char* flag;   // the global the hero's code reads
  const char* title;  // as the message box names it
  const char* type;   // the pickup that gives it
};
inline constexpr std::array<UpgradeName, 12> way_upgrades{{
    {"whip_aim", "Dynamic Strike", "objUpgradeWhipAim"},
    {"slide", "Breezey Slide", "objUpgradeSlide"},
    {"morningstar", "Morning Star", "objUpgradeMorningstar"},
    {"walljump", "Gripping Claws", "objUpgradeWalljump"},
    {"ground_pound", "Bridge Snapper", "objUpgradeGroundPound"},
    {"flame_whip", "Flame Whip", "objUpgradeFlameWhip"},
    {"dubble_jump", "Leap Stone", "objUpgradeDubbleJump"},
    {"ice_whip", "Frost Whip", "objUpgradeIceWhip"},
    {"dash", "Dash Stone", "objUpgradeDash"},
    {"thunder_whip", "Thunder Whip", "objUpgradeThunderWhip"},
    {"water_armor", "Aquatic Armor", "objUpgradeWaterArmor"},
    {"super_slide", "Spiked Boots", "objUpgradeSuperSlide"},
}};
using Upgrades = std::uint32_t;
inline constexpr Upgrades all_upgrades = (1u << way_upgrades.size()) - 1;
// The first `count` upgrades of the way through.
constexpr Upgrades first_upgrades(int count) { return (1u << count) - 1; }
Upgrades upgrade_bit(std::string_view flag);
// "none", or the titles joined by commas.
std::string upgrade_names(Upgrades owned);

struct Place {
  int x = 0;
  int y = 0;
  friend bool operator==(Place, Place) = default;
};

// What a room holds that the proof cares about, as it stands when entered with a set of upgrades.
struct ProofDoor {
  Place at;
  Box box;
  std::string to;        // the room beyond
  Place arrival;         // where it puts him there
  bool waiting = false;  // an opening that waits for its door, since the room beyond is not laid out yet
};
struct ProofThing {
  std::string type;
  Place at;
  Box box;
};
struct ProofBlock {
  std::string type;
  Place at;
  Upgrades key = 0;  // what breaks or opens it beyond the plain whip; 0 for any whip
};

// One search of a room from one arrival point.
struct RoomSearch {
  std::vector<ProofDoor> doors;
  std::vector<ProofThing> pickups;  // parUpgrade: the pickups that count
  std::vector<int> enemy_kinds;     // bestiary numbers of what is placed
  std::vector<std::string> keys;    // collected keys of one-time things, with repeats
  std::vector<ProofBlock> locks;    // blocks that only an upgrade breaks or opens

  bool arrival_clear = true;
  std::vector<bool> door_reached;        // by door, with the upgrades owned as he arrives
  std::vector<bool> door_reached_after;  // by door, from where he takes the next upgrade in the room, owning it
  std::vector<bool> pickup_reached;      // by pickup
  std::vector<Place> dead_ends;          // where he can stand but no door can be reached from
  std::vector<Place> leaks;              // the tiles where he leaves the room but by a door
  std::vector<Place> broken;             // blocks he broke or opened
  bool one_way_opened = false;           // whether one of them was a one-way wall
  int places = 0;                        // standing and clinging places found
  long frames = 0;                       // frames of the hero's code run
};

// Searches `room` from its arrivals at once with `owned`, and tells for each arrival what is reached from it. Blocks
// break when he can reach them with what breaks them. The waiting doorways count as doors.
std::vector<RoomSearch> search_room(Room room, const std::vector<Place>& arrivals, Upgrades owned,
                                    const std::vector<ProofDoor>& doorways = {});

// Whether a swing of a whip he owns covers a pixel of the block, with him standing at (x, y): in some frame of the
// swing, facing either way, straight ahead, and with the aim also upward and upward-forward.
bool whip_reaches(Upgrades owned, double x, double y, Box block);

// The upgrades that can change what a search of the room finds, from what is placed in it: every movement, the armour
// where there is water, the aim and the pound where something breaks, and the keys of its blocks.
Upgrades upgrades_that_matter(Room room);

// Every place in the castle's rooms where a door leads into `room`.
std::vector<Place> arrivals_into(Room room);

// ---- Ways through a room, as the buttons held ----

// The verbs a programme holds, a phase at a time, each phase for so many frames.
struct Held {
  bool left = false, right = false, down = false, jump = false, dash = false;
};
struct Phase {
  Held held;
  int frames = 0;
};
using Programme = std::vector<Phase>;
// The verbs' names, as the controls know them.
std::vector<std::string> verbs_of(const Held& held);
// After its phases a programme goes on steering the way its last frame held, while he is in the air, and lets go
// once he is down, until he settles or `settle_frames` have passed.
inline constexpr int settle_frames = 180;
Held steer_after(const Programme& programme);
class objTovin;
// Whether he has come to rest or taken hold: where a programme ends and the next may begin.
bool settled(const objTovin& hero);

// What a way through a room leads to: a door, by the room beyond and where it puts him, or a pickup, by its type and
// where it lies.
struct RouteGoal {
  std::string door_to;
  Place arrival;
  std::string pickup;
  Place at;
  std::vector<Place> leave_standing;  // blocks not to be sought to break, as found not to break where the way said
  std::optional<Place> stand;         // or a place to come to stand near, given in place of a door or a pickup
  std::optional<Place> lies_at;       // where the pickup lies in the game now, when it has fallen since
};
// The way found: the programmes to play one after another, each from where the one before settled. When the goal
// cannot be reached as the room stands, the way leads to where a block in the way can be broken, and says which.
struct RoomRoute {
  std::vector<Programme> steps;
  std::vector<Place> settles;  // where he settles after each step that does not reach the goal
  bool found = false;          // the steps reach the goal
  bool to_break = false;       // the steps end where the block at `block` breaks with `breaker`
  Place block;
  std::string breaker;  // "whip", "whip up", "whip diagonal", "pound", "slide"; "" where the last step breaks it
  int facing = 0;       // the way he faces for that swing, -1 or 1; 0 for toward the block
  int places = 0;       // standing and clinging places the search came to
};
// Searches `room` as the game stands (its globals: what is taken and broken, the upgrades owned; and of its blocks only
// those standing, by where they stand) from the hero as he is, at rest or holding on, and gives the shortest way to
// the goal in programmes. The game's globals are as they were after.
class parPlayer;
RoomRoute find_route(Room room, const parPlayer& hero, const RouteGoal& goal,
                     const std::vector<Place>& blocks_standing);
