// The bestiary's texts and the name tags that a hit enemy shows, from one table of the fifty enemy kinds and the
// ten bosses. The bestiary's tables answer only for what the hero has killed in this save: a kind is known once the
// save map holds its kill count.
#pragma once

#include <string>

inline constexpr int bestiary_enemy_count = 50;
inline constexpr int bestiary_boss_count = 10;

// The kill counts of the save map: "bestiary15", "bestiary_boss0".
std::string bestiary_key(int enemy_number);
std::string bestiary_boss_key(int boss_number);

// The name, or twelve question marks while the kind is unknown.
std::string bestiary_names(int index);
// The lore paragraph and the shown life; no text while unknown.
std::string bestiary_entries(int index);
std::string bestiary_hp(int index);
std::string bestiary_boss_names(int index);
std::string bestiary_boss_entries(int index);
std::string bestiary_boss_hp(int index);

// "16.Raven": the number in two digits from 1, and the name, known or not; no text outside the table.
std::string enemy_nametags(int index);
std::string boss_nametags(int index);

// The known names alone, with no text for an unknown kind.
std::string enemy_list_nametags(int index);
