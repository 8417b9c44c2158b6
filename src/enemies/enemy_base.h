// What the enemy base decides by its tables: the loot of a roll, the sound of a hit, the name tags, and the
// bestiary's save-map keys. Kept apart from the events so that each rule can be read and tried on its own.
#pragma once

#include <string>
#include <string_view>

#include "platform/audio/sound.h"

// The pickup that a loot roll of 0 to 100 leaves; empty for none.
std::string_view loot_for_roll(int roll);
inline constexpr int loot_roll_top = 100;

// The sound of a landed hit, given the life left after it; none when it makes no sound.
Sound hit_sound(bool flame_whip, double max_hp, double hp_after);

// "16.Raven": the number in two digits from 1, and the kind's name; empty outside the table.
std::string enemy_nametags(int number);
std::string boss_nametags(int number);

// The kill counts of the save map: "bestiary15", "bestiary_boss0".
std::string bestiary_key(int enemy_number);
std::string bestiary_boss_key(int boss_number);
