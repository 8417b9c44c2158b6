// The names on the tags: the bestiary's names of the fifty kinds and the ten bosses.
#include <array>
#include <cstdio>

#include "enemies/enemy_base.h"

namespace {

// A name's position is its kind's `enemy_number`: 23 is the Eagle, 49 the Harpy. Moving or
// inserting a name shifts the tags of those after it; a new kind belongs at the end, with the size
// raised.
constexpr std::array<std::string_view, 50> enemy_names{
    "Zombie",
    "Black Leopard",
    "Vampire Bat",
    "Fish-Man",
    "The Black Knight",
    "Medusa Head",
    "Ghost",
    "Dragon Skull Cannon",
    "Stained-Glass Ghost",
    "Slime",
    "Beholder",
    "Gargoyle",
    "Skele-Dragon",
    "Blazing Spirit",
    "Hunchback",
    "Skeleton",
    "Raven",
    "Stone Man",
    "Hellhound",
    "Floating Skull",
    "Spider",
    "Mini-Mummy",
    "Thornweed",
    "Eagle",
    "Wall-Widow",
    "Swamp Thing",
    "Water Blob",
    "Frog",
    "Mudman",
    "Bone Scimitar",
    "Yorick",
    "Winged Guard",
    "Lesser Demon",
    "Killer Toys",
    "Killer Mirror",
    "Jack O'Bones",
    "Dulachan",
    "Golden Guard",
    "Gremlin",
    "Frosty Bones",
    "Creeper Bones",
    "Blood Skeleton",
    "Bone Claymore",
    "Axe Knight",
    "Freddie",
    "Ectoplasm",
    "Rose Demon",
    "Blue Crow",
    "Burning Man",
    "Harpy",
};

// Indexed by `boss_number` in the same way, from 0.
constexpr std::array<std::string_view, 10> boss_names{
    "Phantom Bat",    "Medusa",      "Golem",   "Mummy Man",       "The Creature",
    "Mirror Monster", "Granfalloon", "Cthulhu", "The Grim Reaper", "Dark Lord Morvath",
};

template <std::size_t N>
std::string tag(const std::array<std::string_view, N>& names, int number) {
  // A number outside the table, negative ones included, gives an empty tag instead of reading past
  // the array.
  if (number < 0 || number >= static_cast<int>(N)) return {};
  char place[8];
  // Tags count from 1 with two digits and no space: 23 becomes "24.Eagle". The highest, "50.",
  // takes four of the eight bytes with its terminator.
  std::snprintf(place, sizeof place, "%02d.", number + 1);
  return place + std::string(names[static_cast<std::size_t>(number)]);
}

}  // namespace

std::string enemy_nametags(int number) { return tag(enemy_names, number); }
std::string boss_nametags(int number) { return tag(boss_names, number); }
