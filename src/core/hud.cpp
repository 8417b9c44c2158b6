// The HUD of objGame, and the debug keys it answers in the runtime's debug mode.
#include <chrono>
#include <cmath>

#include "assets/fonts.h"
#include "assets/rooms.h"
#include "assets/sounds.h"
#include "assets/sprites/hud/life.h"
#include "assets/sprites/hud/subweapons.h"
#include "assets/sprites/hud/whip.h"
#include "core/game.h"
#include "core/game_controller.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/music.h"
#include "core/parents.h"
#include "platform/graphics/canvas.h"
#include "platform/input/devices.h"

namespace {

constexpr double hud_depth = -9999;
constexpr double hud_x = 2;
constexpr double hud_y = 2;

// Gives -1 when the save has no such entry or holds something other than a number there, and
// on_draw then draws no base. A fraction is cut off, so 1.9 counts as 1.
int difficulty() {
  const auto found = global.savedata.find("spiciness");
  if (found == global.savedata.end() || found->second.kind() != storage::Value::Kind::number) return -1;
  return static_cast<int>(found->second.number());
}

// The frames a second that the game reaches, from the time between the frames drawn.
double frame_rate() {
  using Clock = std::chrono::steady_clock;
  // Both values live on between calls, so this must be called once a drawn frame. A second call in
  // the same frame would measure the gap between the two calls.
  static Clock::time_point last = Clock::now();
  static double rate = 60;
  const Clock::time_point now = Clock::now();
  const double seconds = std::chrono::duration<double>(now - last).count();
  last = now;
  // At a rate of 60, a frame that took 1/30 s gives 54 + 3 = 57. Two equal clock readings leave
  // the rate as it was, which also avoids a division by zero.
  if (seconds > 0) rate = rate * 0.9 + 0.1 / seconds;  // smoothed, so that one slow frame does not flash
  return rate;
}

}  // namespace

void objGame::on_draw() {
  scrViewData();
  // Set again at each draw, so a depth given to the object elsewhere does not last.
  depth = hud_depth;
  const double left = xview + hud_x;
  const double top = yview + hud_y;
  // The difficulty picks the sprite and the maximum health its frame: hp_max 4 shows frame 0,
  // hp_max 6 frame 2. With any other difficulty the base is left out and the rest of the HUD is
  // still drawn.
  switch (difficulty()) {
    case 0: canvas.sprite(sprHUDBase, global.hp_max - 4, left, top); break;
    case 1: canvas.sprite(sprHUDBase_1, global.hp_max - 4, left, top); break;
    case 2: canvas.sprite(sprHUDBase_2, global.hp_max - 4, left, top); break;
    default: break;
  }
  // Placed from the view's corner, not from left and top. A change to hud_x or hud_y must be
  // carried over by hand to the bar and the two texts below.
  canvas.sprite(sprHealthbar, global.hp, xview + 42, yview + 11);
  canvas.sprite(sprHUDSubweapons, global.current_subweapon, left, top);
  canvas.sprite(sprHUDWhip, global.current_whip, xview + wview - 26, top);

  const std::string hearts = std::to_string(global.hearts) + "/" + std::to_string(global.hearts_max);
  const std::string gold = "$ " + std::to_string(global.gold);
  // Font and alignment stay set after this, and the debug texts further down rely on them, as
  // draw_text_outline puts back only the colour.
  canvas.font = fntHUD;
  canvas.halign = HAlign::left;
  draw_text_outline(xview + 44, yview + 19, color::black, color::white, hearts);
  draw_text_outline(xview + 34, yview + 27, color::black, color::white, gold);
  nes_colors();

  if (game_settings().debug) {
    // Rounded before the test: 59.6 becomes 60 and shows nothing, while 59.4 shows as 59.
    const double rate = std::round(frame_rate());
    if (rate < 60) {
      draw_text_outline(xview + wview - 32, yview + hview - 8, color::black, nes_red,
                        std::to_string(static_cast<int>(rate)));
    }
    if (global.mx == 0 && global.my == 0) {
      draw_text_outline(xview + 8, yview + hview - 8, color::black, nes_red, "Map coordinates not set");
    }
  }
  if (global.boss_rush) {
    canvas.font = fntMessage;
    canvas.halign = HAlign::center;
    draw_text_outline(xview + wview / 2, yview + 16, nes_blue, color::white,
                      clock_text(global.hours, global.minutes, global.seconds));
    // The clock is the one centred text here, so the alignment goes back to left for whatever is
    // drawn next.
    canvas.halign = HAlign::left;
  }
}

void objGame::on_key_press(int key) {
  if (!game_settings().debug) return;
  using input::Key;
  switch (static_cast<Key>(key)) {
    case Key::n1:
      // The list holds pointers, so this writes to the flags themselves.
      for (bool* upgrade : upgrade_flags()) *upgrade = true;
      bitsound(sndPickup1Up);
      break;
    case Key::n2:
      // Kept among the subweapons there are.
      global.current_subweapon = std::min(global.current_subweapon + 1, static_cast<int>(subweapon_laurel));
      bitsound(sndPickup1Up);
      break;
    case Key::n3:
      // Stops at subweapon_none; a press there changes nothing but still sounds.
      global.current_subweapon = std::max(global.current_subweapon - 1, static_cast<int>(subweapon_none));
      bitsound(sndPickup1Up);
      break;
    case Key::n4:
      global.hearts = global.hearts_max;
      bitsound(sndPickup1Up);
      break;
    case Key::n5:
    case Key::n6:
      // Both keys share the loop, and the key pressed decides the state: 5 makes the cards owned,
      // 6 equipped.
      for (int* card : card_states()) {
        *card = static_cast<Key>(key) == Key::n5 ? card_owned : card_equipped;
      }
      bitsound(sndPickup1Up);
      break;
    case Key::n7: global.cursed_card = card_owned; break;
    case Key::n8:
      // Only the two counts go back to zero. The bestiary entries that F9 writes to the save data
      // stay.
      global.enemy_collection = 0;
      global.boss_collection = 0;
      bitsound(sndBossDie0);
      break;
    case Key::n9:
      global.gold += 100;
      bitsound(sndPickup1Up);
      break;
    case Key::f8:
      // With no enemy about, the key stays silent.
      if (world().exists(parEnemy::info())) {
        for (parEnemy* enemy : world().all_of<parEnemy>()) enemy->hp = 1;
        bitsound(sndEnemyHit1);
      }
      break;
    case Key::f9:
      // Writes bestiary0 to bestiary49, then bestiary_boss0 to bestiary_boss9. The limits 50 and
      // 10 must agree with the two counts set after the loops.
      for (cheat_number = 0; cheat_number < 50; ++cheat_number) {
        global.savedata["bestiary" + std::to_string(cheat_number)] = 1;
      }
      for (cheat_number = 0; cheat_number < 10; ++cheat_number) {
        global.savedata["bestiary_boss" + std::to_string(cheat_number)] = 1;
      }
      global.enemy_collection = 50;
      global.boss_collection = 10;
      bitsound(sndEnemyHit2);
      break;
    case Key::f12: world().go_to(rmEnding); break;
    default: break;
  }
}
