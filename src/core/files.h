// The three files: a slot's save map, the options and the endings, and what joins the save map to the globals.
#pragma once

#include <string>
#include <string_view>

#include "platform/storage/store.h"

inline constexpr std::string_view options_file = "Gravemoor_Options.sav";
inline constexpr std::string_view endings_file = "Gravemoor_Endings.sav";
inline constexpr std::string_view rush_file = "TovinRush.sav";
// The slot file of slot 0, 1 or 2.
std::string slot_file(int slot);

// The store in the game's data folder.
storage::Store game_store();

// Copies the mirrored globals into the save map: every frame in which a game runs.
void write_globals();
// Restores the slot named by `global.filename` and sends the hero to the saved room. A slot that is not whole and
// sound leaves everything as it was and returns to the title.
void load_game();
// Whether a loaded save map can be played: every mirrored key of the right kind and within its range, and the saved
// room a room of this game. Says why not.
bool slot_is_sound(const storage::Map& map, std::string* why = nullptr);

// Start-up: the options map and the settings it holds (defaults when the file is missing); the endings map.
void options_setup();
void gallery_setup();
// Writes a map to its file, logging a failure.
bool save_map(std::string_view name, const storage::Map& map);

// Values of a map read with their defaults: the wrong kind gives the default, a number outside its range is clamped.
double map_number(const storage::Map& map, std::string_view key, double fallback, double low, double high);
bool map_truth(const storage::Map& map, std::string_view key, bool fallback);
