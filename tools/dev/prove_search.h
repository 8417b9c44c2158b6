// The search behind `prove`: button programmes played through the hero's own code in a real room, from every place
// he can come to stand or cling, with a given set of upgrades and the room's enemies aside.
#pragma once

#include <array>
#include <cstdint>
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

// The upgrades that can change what a search of the room finds, from what is placed in it: every movement, the armour
// where there is water, the aim and the pound where something breaks, and the keys of its blocks.
Upgrades upgrades_that_matter(Room room);

// Every place in the castle's rooms where a door leads into `room`.
std::vector<Place> arrivals_into(Room room);
