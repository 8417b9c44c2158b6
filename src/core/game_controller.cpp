/*
 * Runs a game through one persistent instance. Creation resets the globals, adjusts them for a
 * boss rush, then makes the hero and the helpers, which start from those values. In each frame
 * Begin Step mirrors the globals into the save map, Step prices the subweapon and runs the
 * stopwatch down, and End Step bounds life and hearts before it deals with loading, pausing and
 * the area banner. The play clock hangs on an alarm that sets itself again.
 */
#include "core/game_controller.h"

#include <algorithm>
#include <array>

#include "assets/rooms.h"
#include "assets/sounds.h"
#include "assets/types.h"
#include "core/display/aspect.h"
#include "core/files.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/music.h"
#include "core/parents.h"
#include "platform/storage/store.h"

OBJECT_TYPE(objGame);

namespace {

constexpr int second = 60;  // frames

bool in_room(std::string_view name) { return world().room() && world().room().name() == name; }

// The start of a game: every game-state global as a new game has it.
void start_values() {
  global.hp = 4;
  global.hearts = 5;
  global.current_whip = whip_leather;
  global.current_subweapon = subweapon_none;
  global.subweapon_cost = 0;
  global.hp_max = 4;
  global.hearts_max = 15;
  for (bool* upgrade : upgrade_flags()) *upgrade = false;
  global.area = area_entrance;
  global.collection = 0;
  global.enemy_collection = 0;
  global.boss_collection = 0;
  global.timestop = 0;
  global.gold = 0;
  global.save_x = 48;
  global.save_y = 400;
  global.save_room = entFrontGate;
  global.save_area = 0;
  global.hours = 0;
  global.minutes = 0;
  global.seconds = 0;
  global.message_box.clear();
  global.mx = 0;
  global.my = 0;
  for (int* card : card_states()) *card = card_not_owned;
  global.healing_strike_count = 0;
}

}  // namespace

// The pointers lead into `global` itself, so writing through them changes the game's state, as
// start_values does to clear every upgrade.
std::array<bool*, 12> upgrade_flags() {
  return {&global.whip_aim,     &global.morningstar,  &global.flame_whip, &global.ice_whip,
          &global.thunder_whip, &global.dubble_jump,  &global.slide,      &global.walljump,
          &global.water_armor,  &global.ground_pound, &global.dash,       &global.super_slide};
}

std::array<int*, 18> card_states() {
  return {&global.knife_card,        &global.axe_card,           &global.holywater_card,   &global.bible_card,
          &global.boomerang_card,    &global.rosary_card,        &global.watch_card,       &global.laurel_card,
          &global.blazingsteps_card, &global.heartdiscount_card, &global.meteordash_card,  &global.healingstrike_card,
          &global.phaseslide_card,   &global.cardiacstrike_card, &global.arsenalswap_card, &global.critical_card,
          &global.kinship_card,      &global.cursed_card};
}

int subweapon_cost(int subweapon, bool heart_discount, bool cursed) {
  // Plain and with the Heart Discount card, by subweapon number.
  constexpr std::array<int, 9> plain{0, 1, 2, 2, 3, 2, 25, 12, 7};
  constexpr std::array<int, 9> discounted{0, 1, 1, 1, 2, 1, 20, 5, 5};
  // The number indexes both arrays, so anything outside 0 to 8 must leave here; it costs nothing.
  if (subweapon < 0 || subweapon >= static_cast<int>(plain.size())) return 0;
  const int cost = heart_discount ? discounted[subweapon] : plain[subweapon];
  // The curse doubles the price after the discount. Subweapon 6 costs 25, or 20 with the discount,
  // 50 with the curse, and 40 with both.
  return cursed ? cost * 2 : cost;
}

// Carries upwards: 0:59:59 becomes 1:00:00. Hours have no upper limit here.
void add_play_second() {
  if (++global.seconds >= 60) {
    global.seconds = 0;
    if (++global.minutes >= 60) {
      global.minutes = 0;
      ++global.hours;
    }
  }
}

std::string clock_text(int hours, int minutes, int seconds) {
  const auto two = [](int number) { return (number < 10 ? "0" : "") + std::to_string(number); };
  return two(hours) + ":" + two(minutes) + ":" + two(seconds);
}

// Keeps the instance through room changes, so the clock, the bounds and area_tracker carry on in
// the next room.
objGame::objGame() { persistent = true; }

void objGame::on_create() {
  global.savedata = storage::Map{};
  global.screen_sprite = {};
  cheat_number = 0;
  // Must be settled before the file name, the start values' overrides and the choice of pause
  // menu, which all depend on it.
  global.boss_rush = world().room() == rmNewBossRush;
  global.filename = global.boss_rush ? "TovinRush.sav" : "Tovin" + std::to_string(global.fileselect) + ".sav";
  global.savedata["spiciness"] = 0;
  start_values();
  alarm[0] = second;
  if (global.boss_rush) {
    // These replace what start_values has just set, so they must come after it, and before the
    // hero is created at save_x and save_y.
    global.save_x = 200;
    global.save_y = 112;
    global.save_room = bosBossRush0;
    global.hp = global.hp_max = 12;
    global.hearts = global.hearts_max = 100;
  }

  instance_create(global.save_x, global.save_y, types::objTovin);
  instance_create(0, 0, objMusicController::info());
  instance_create(0, 0, types::objMapController);
  instance_create(0, 0, types::objSaveWarpSystem);
  instance_create(0, 0, types::objBestiaryEntry);
  instance_create(0, 0, types::objSpiciness);
  if (world().room() == rmNewGame) instance_create(x, y, types::objDifficultyMenu);

  // The corpse keys have no mirrored globals, so write_globals leaves them alone.
  global.savedata["corpse run"] = 0;
  global.savedata["corpse room"] = storage::Value::room("rmInit");
  global.savedata["corpse x"] = 0;
  global.savedata["corpse y"] = 0;
  // No area has the number 99, so the first End Step sees a change and considers the banner even
  // for area 0.
  area_tracker = 99;
}

// What changes later in a frame reaches the save map at the next frame's Begin Step.
void objGame::on_begin_step() { write_globals(); }

void objGame::on_alarm(int number) {
  if (number != 0) return;
  const bool hero = world().exists(types::objTovin);
  // The clock stands still without a hero. In a boss rush it also waits in the first room and
  // while the ending shutters exist.
  if (hero && (!global.boss_rush || (!in_room("bosBossRush0") && !world().exists(types::objEndingShutters)))) {
    add_play_second();
  }
  // Set again even when no second was counted; otherwise one pause without a hero would stop the
  // clock for good.
  alarm[0] = second;
}

void objGame::on_step() {
  global.subweapon_cost =
      subweapon_cost(global.current_subweapon, equipped(global.heartdiscount_card), equipped(global.cursed_card));
  if (global.timestop > 0) --global.timestop;
}

void objGame::on_end_step() {
  // The inner max keeps the upper bound from falling below 0, as std::clamp requires ordered
  // bounds. Life of 6 with a maximum of 4 becomes 4, and -1 becomes 0.
  global.hp = std::clamp(global.hp, 0, std::max(global.hp_max, 0));
  global.hearts = std::clamp(global.hearts, 0, std::max(global.hearts_max, 0));
  if (upgrade_texts) upgrade_texts();

  if (world().room() == rmLoadGame) load_game();

  // A pause in the frame of a room change would freeze the next room for good.
  scrControls();
  if (kPause && !world().change_pending()) {
    // Taken before the pause menu is created, so the menu is not in the picture.
    global.screen_sprite = aspect_screen_sprite_from_surface();
    bitsound(sndMenuPause);
    instance_create(x, y, global.boss_rush ? types::objPauseMenuBossRush : types::objPauseMenu);
  }

  if (area_tracker != global.area) {
    // The halls show no banner, but the tracker still moves on, so going back to the previous area
    // counts as a change and shows its banner.
    if (global.area != area_halls) instance_create(x, y, types::objAreaName);
    area_tracker = global.area;
  }
}
