#include "ui/boss_rush.h"

#include <cmath>
#include <string>

#include "assets/fonts.h"
#include "assets/music.h"
#include "assets/sounds.h"
#include "assets/sprites/hero/hero.h"
#include "assets/sprites/screens/boss_rush.h"
#include "core/display/aspect.h"
#include "core/display/shutters.h"
#include "core/files.h"
#include "core/game_controller.h"
#include "core/globals.h"
#include "core/music.h"
#include "core/title.h"
#include "platform/audio/mixer.h"
#include "ui/screen_text.h"

OBJECT_TYPE(objBossRushEnding);
OBJECT_TYPE(objBossRushNotification);

namespace {

constexpr double centre_x = 200;
constexpr double screen_depth = -999999;
constexpr double unbeaten = 359999;  // the score that any finished run beats

constexpr int show_at = 45;
constexpr int hail_at = 165;
constexpr int close_after = 60;  // frames after the last press

constexpr double title_y = 64;
constexpr double time_y = 74;
constexpr double hail_y = 84;

// The hunter on the hill of the clear screen's picture, looking at the fallen keep.
constexpr double hunter_x = 148;
constexpr double hunter_y = 128;

constexpr double first_line_y = 100;
constexpr double second_line_y = 128;
constexpr Color navy{0x000080};
constexpr Color pure_red{0xFF0000};

}  // namespace

int rush_score(int hours, int minutes, int seconds, int gold) {
  return hours * 3600 + minutes * 60 + seconds - int(std::lround(gold / 3.0));
}

std::string rush_result(int hours, int minutes, int seconds, int gold) {
  return clock_text(hours, minutes, seconds) + "\n$" + std::to_string(gold);
}

// ---- The clear screen ----

objBossRushEnding::objBossRushEnding() {
  depth = screen_depth;
  visible = false;
}

void objBossRushEnding::on_create() {
  // The camera is frozen with the rest before its room start could frame this screen for the aspect mode: framed
  // here, the picture keeps its shape in every mode.
  aspect_apply_surface();
  aspect_apply_camera();
  deactivate();
  bitBGM(bgmShopTheme);
  world().create<objFadeInShutter>(0, 0);
  result = rush_result(global.hours, global.minutes, global.seconds, global.gold);
  score = rush_score(global.hours, global.minutes, global.seconds, global.gold);
  new_record = score < map_number(global.gallery, "record_secs", unbeaten, -1e12, 1e12);
  if (new_record) {
    global.gallery["record_secs"] = score;
    global.gallery["record"] = result;
    alarm[record_alarm] = hail_at;
  }
  // The file is written whether or not the record fell.
  save_map(endings_file, global.gallery);
  visible = false;
  congrats = false;
  alarm[show_alarm] = show_at;
}

void objBossRushEnding::on_alarm(int number) {
  switch (number) {
    case show_alarm: visible = true; break;
    case record_alarm:
      bitsound(sndPickup1Up);
      congrats = true;
      break;
    case close_alarm:
      world().create<objFadeOutShutter>(0, 0);
      title_screen();
      break;
    default: break;
  }
}

// Each press puts the close off again, so the screen shuts a second after the last one.
void objBossRushEnding::on_end_step() {
  scrControls();
  if (!visible || !(kAccept || kPause || kCancel)) return;
  bitsound(sndMenuSelect);
  alarm[close_alarm] = close_after;
}

void objBossRushEnding::on_draw() {
  canvas.sprite(sprBossRushClear, 0, x, y);
  canvas.sprite(sprTovinIdleR, 0, hunter_x, hunter_y);
  if (!view_shown_shrunk()) draw_letters({centre_x, title_y});
}

void objBossRushEnding::on_draw_gui_end() {
  if (view_shown_shrunk()) draw_letters(gui_point(centre_x, title_y));
}

void objBossRushEnding::draw_letters(Vec first_line) const {
  canvas.font = fntMessage;
  canvas.halign = HAlign::center;
  text_outlined(first_line.x, first_line.y, color::white, color::black, "Boss Rush Clear");
  text_outlined(first_line.x, first_line.y + time_y - title_y, color::black, nes_yellow, "Clear Time = " + result);
  if (new_record && congrats) {
    text_outlined(first_line.x, first_line.y + hail_y - title_y, nes_yellow, nes_red, "\n\n\nNEW RECORD!");
  }
  canvas.halign = HAlign::left;
}

// ---- The unlock notice ----

objBossRushNotification::objBossRushNotification() { depth = screen_depth; }

void objBossRushNotification::on_create() {
  global.gallery["bossrush"] = 1;
  save_map(endings_file, global.gallery);
  counter = 0;
  audio::stop_all();
  world().create<objFadeInShutter>(0, 0);
}

void objBossRushNotification::on_step() {
  ++counter;
  if (counter == second_lit) bitsound(sndPickup1Up);
  if (counter == leave_at) {
    world().create<objFadeOutShutter>(0, 0);
    title_screen();
  }
}

void objBossRushNotification::on_draw() {
  canvas.sprite(sprBossRushUnlocked, 0, x, y);
  if (!view_shown_shrunk()) draw_letters({centre_x, first_line_y}, {centre_x, second_line_y});
}

void objBossRushNotification::on_draw_gui_end() {
  if (view_shown_shrunk()) draw_letters(gui_point(centre_x, first_line_y), gui_point(centre_x, second_line_y));
}

void objBossRushNotification::draw_letters(Vec first, Vec second) const {
  canvas.font = fntMessage;
  canvas.halign = HAlign::center;
  const auto line = [&](Vec at, int lit_from, Color lit, std::string_view text) {
    if (counter >= lit_from && counter <= leave_at) {
      text_outlined(at.x, at.y, color::white, lit, text);
    } else {
      text_outlined(at.x, at.y, navy, color::black, text);
    }
  };
  line(first, first_lit, nes_yellow, "Excellent! 100% Bestiary Complete!");
  line(second, second_lit, pure_red, "Boss Rush mode is now available.");
  canvas.halign = HAlign::left;
}

// ---- What the run's rooms say ----

// `boss_rush_run`: the room begins a boss-rush run.
CREATION_CODE(boss_rush_run) { global.boss_rush = true; }

// `delete_above_life LIFE`: the instance is there only for a hero who comes in with that much life or less. One that is
// not there never acts: it goes without its Destroy.
CREATION_CODE(delete_above_life) {
  if (global.hp > std::stoi(words.at(0))) world().remove(self);
}
