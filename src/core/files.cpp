/*
 * Carries the game's state between the globals and the maps that the store reads and writes. One
 * table of keys and ranges serves both directions: write_globals copies each listed global into
 * the save map, and load_game copies the values back once slot_is_sound has passed the whole slot.
 * The options are treated more leniently, value by value, with a default for each bad one. The
 * endings map is taken as it is loaded, or created and written at once.
 */
#include "core/files.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/cards.h"
#include "core/game.h"
#include "core/global_table.h"
#include "core/globals.h"
#include "core/parents.h"
#include "core/title.h"
#include "platform/base/log.h"

using storage::Map;
using storage::Value;

namespace {

// The mirrored globals, in the order in which they are stored, with the range a loaded value must keep.
struct Mirrored {
  std::string_view key;
  double low;
  double high;
};
constexpr double many = 1e9;
// Each key must also have an entry in global_fields, because field_of dereferences the lookup
// without a test. The array's size must match the list: a spare element would have an empty key.
// The range of save_room is not used, since a room is checked by name. hp is absent; load_game
// derives it from hp_max.
constexpr std::array<Mirrored, 29> mirrored_state{{
    {"hp_max", 1, 999},         {"hearts", 0, 9999},     {"hearts_max", 0, 9999}, {"current_subweapon", 0, 8},
    {"current_whip", 0, 4},     {"whip_aim", 0, 1},      {"morningstar", 0, 1},   {"flame_whip", 0, 1},
    {"ice_whip", 0, 1},         {"thunder_whip", 0, 1},  {"dubble_jump", 0, 1},   {"slide", 0, 1},
    {"walljump", 0, 1},         {"water_armor", 0, 1},   {"ground_pound", 0, 1},  {"dash", 0, 1},
    {"super_slide", 0, 1},      {"area", 0, 13},         {"collection", 0, many}, {"enemy_collection", 0, 50},
    {"boss_collection", 0, 10}, {"gold", 0, many},       {"hours", 0, many},      {"minutes", 0, 59},
    {"seconds", 0, 59},         {"save_x", -many, many}, {"save_y", -many, many}, {"save_room", 0, 0},
    {"save_area", 0, 13},
}};

// Then each card's state, under its key in the card table.
const std::vector<Mirrored>& mirrored_globals() {
  static const std::vector<Mirrored> all = [] {
    std::vector<Mirrored> globals(mirrored_state.begin(), mirrored_state.end());
    for (const Card& card : card_table) globals.push_back({card.key, card_not_owned, card_equipped});
    return globals;
  }();
  return all;
}

// The keys that a load may find missing; the globals then keep their values.
bool may_be_missing(std::string_view key) { return key == "enemy_collection" || key == "boss_collection"; }

// Rooms and texts must be handled before the last line, because number() is empty for them and is
// dereferenced there. A room is stored by its name, which Room::find turns back into a room on
// loading.
Value value_of(const GlobalField& field) {
  if (const auto* room = std::get_if<Room*>(&field.value)) return Value::room(std::string((*room)->name()));
  if (const auto* flag = std::get_if<bool*>(&field.value)) return Value(**flag);
  if (const auto* text = std::get_if<std::string*>(&field.value)) return Value(**text);
  return Value(*field.number());
}

const GlobalField& field_of(std::string_view key) { return *find_global(key); }

// A value that a global of that kind can hold.
bool fits(const GlobalField& field, const Value& value, const Mirrored& range) {
  if (std::holds_alternative<Room*>(field.value)) {
    return value.kind() == Value::Kind::room && Room::find(value.text());
  }
  // Numbers and booleans are interchangeable here, so a flag stored as 1 is accepted.
  if (value.kind() != Value::Kind::number && value.kind() != Value::Kind::boolean) return false;
  const double number = value.number();
  // The finite test is needed beside the range test: NaN compares false with both bounds and would
  // otherwise pass.
  if (!std::isfinite(number) || number < range.low || number > range.high) return false;
  // Whole numbers where the global is whole.
  return !std::holds_alternative<int*>(field.value) || number == std::floor(number);
}

}  // namespace

std::string slot_file(int slot) { return "Tovin" + std::to_string(slot) + ".sav"; }

// Built anew on each call, so it follows the data folder of the game that is running at that
// moment.
storage::Store game_store() { return storage::Store(game_settings().data_folder); }

void write_globals() {
  for (const Mirrored& entry : mirrored_globals()) {
    // Only mirrored keys are overwritten. Others in the map, such as "spiciness" and "corpse run",
    // keep what was put there.
    global.savedata[std::string(entry.key)] = value_of(field_of(entry.key));
  }
}

// Only reads, and stops at the first bad key, so a refused slot has changed no global. `why` may
// be null and is written only on failure.
bool slot_is_sound(const Map& map, std::string* why) {
  const auto fail = [&](std::string reason) {
    if (why) *why = std::move(reason);
    return false;
  };
  for (const Mirrored& entry : mirrored_globals()) {
    const auto found = map.find(entry.key);
    if (found == map.end()) {
      if (may_be_missing(entry.key)) continue;
      return fail("it has no \"" + std::string(entry.key) + "\"");
    }
    if (!fits(field_of(entry.key), found->second, entry)) {
      return fail("its \"" + std::string(entry.key) + "\" is not a value this game saves");
    }
  }
  // The difficulty lives in the save map alone and has no mirrored global, so the loop above does
  // not cover it. A slot without it still passes.
  if (const auto found = map.find("spiciness"); found != map.end()) {
    const Value& spiciness = found->second;
    if (spiciness.kind() != Value::Kind::number || spiciness.number() < 0 || spiciness.number() > 2) {
      return fail("its difficulty is not one of the three");
    }
  }
  return true;
}

void load_game() {
  const storage::Store store = game_store();
  // A slot that has gone since the file select looked, is damaged or does not make sense is kept as it is, and the
  // player is sent back to the title rather than stranded here.
  const auto loaded = store.load(global.filename);
  // This reason stands when the load itself fails, because slot_is_sound is then not called to
  // replace it.
  std::string why = "it is missing or damaged";
  if (!loaded || !slot_is_sound(*loaded, &why)) {
    log_line("The slot " + global.filename + " cannot be loaded: " + why);
    title_screen();
    return;
  }
  // The map is replaced whole, so a key set at the start of the game but absent from the slot is
  // gone afterwards.
  global.savedata = *loaded;
  for (const Mirrored& entry : mirrored_globals()) {
    const auto found = global.savedata.find(entry.key);
    // After the check above, only the two collection counters that may be missing can get here.
    if (found == global.savedata.end()) continue;
    const GlobalField& field = field_of(entry.key);
    // Rooms need their own branch: set_number refuses them and would leave save_room unchanged.
    if (auto* room = std::get_if<Room*>(&field.value)) {
      **room = Room::find(found->second.text());
    } else {
      field.set_number(found->second.number());
    }
  }
  // Must follow the loop, which restores hp_max. A slot with hp_max 7 starts with 7 life, whatever
  // was left at the save.
  global.hp = global.hp_max;
  // The hero was made at the new game's start position, so he is moved by hand once save_x and
  // save_y hold the slot's values. Clearing his speed keeps earlier motion from carrying on there.
  for (Instance* instance : world().all(parPlayer::info())) {
    auto& hero = static_cast<parPlayer&>(*instance);
    hero.xspeed = 0;
    hero.yspeed = 0;
    hero.x = global.save_x;
    hero.y = global.save_y;
  }
  world().go_to(global.save_room);
}

double map_number(const Map& map, std::string_view key, double fallback, double low, double high) {
  const auto found = map.find(key);
  if (found == map.end()) return fallback;
  const Value& value = found->second;
  if (value.kind() != Value::Kind::number && value.kind() != Value::Kind::boolean) return fallback;
  // std::clamp would hand NaN straight back, so it is turned away first. With a range of 0 to 1, a
  // stored 3 gives 1, while NaN or a text gives the fallback.
  if (!std::isfinite(value.number())) return fallback;
  return std::clamp(value.number(), low, high);
}

bool map_truth(const Map& map, std::string_view key, bool fallback) {
  const auto found = map.find(key);
  if (found == map.end()) return fallback;
  const Value& value = found->second;
  if (value.kind() != Value::Kind::number && value.kind() != Value::Kind::boolean) return fallback;
  return value.truth();
}

// The result may be ignored, as gallery_setup does; a failure then leaves only its log line.
bool save_map(std::string_view name, const Map& map) {
  const storage::Saved saved = game_store().save(name, map);
  if (!saved) log_line("Could not write " + std::string(name) + ": " + saved.reason);
  return saved.ok;
}

void options_setup() {
  global.options.clear();
  const auto loaded = game_store().load(options_file);
  // A file that fails to load gets the same defaults as a missing one. They are set in memory
  // only; nothing is written here.
  if (!loaded) {
    global.volumeSFX = 1;
    global.volumeBGM = 1;
    global.vibration = true;
    global.crt = false;
    global.options["video_aspect"] = 0;
    for (int slot = 0; slot < 3; ++slot) global.options["icon file " + std::to_string(slot)] = 0;
  } else {
    global.options = *loaded;
    Map& options = global.options;
    global.volumeSFX = map_number(options, "volumeSFX", 1, 0, 1);
    global.volumeBGM = map_number(options, "volumeBGM", 1, 0, 1);
    global.vibration = map_truth(options, "vibration", true);
    global.crt = map_truth(options, "crt", false);
    // The wrong kind is as good as missing; a number out of range is clamped.
    options["windowscale"] = std::floor(map_number(options, "windowscale", 1, 1, 7));
    options["fullscreen"] = map_truth(options, "fullscreen", false);
    for (int slot = 0; slot < 3; ++slot) {
      const std::string key = "icon file " + std::to_string(slot);
      // An absent icon key stays absent. A present one becomes a whole number from 0 to 22: 30
      // gives 22 and 4.8 gives 4.
      if (options.contains(key)) options[key] = std::floor(map_number(options, key, 0, 0, 22));
    }
  }
  // The aspect option, floored and clamped, is stored back either way.
  global.video_aspect = static_cast<int>(std::floor(map_number(global.options, "video_aspect", 0, 0, 4)));
  global.options["video_aspect"] = global.video_aspect;
}

void gallery_setup() {
  global.gallery.clear();
  if (auto loaded = game_store().load(endings_file)) {
    global.gallery = std::move(*loaded);
    return;
  }
  for (int ending = 0; ending < 4; ++ending) global.gallery["ending" + std::to_string(ending)] = 0;
  global.gallery["bossrush"] = 0;
  global.gallery["record_secs"] = 359999;
  global.gallery["record"] = "--:--:--\n$----";
  save_map(endings_file, global.gallery);
}
