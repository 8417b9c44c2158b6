// Save points, and the flags that keep one-time things gone.
#include "assets/sounds.h"
#include "assets/sprites/castle/castle.h"
#include "assets/types.h"
#include "core/files.h"
#include "core/music.h"
#include "platform/base/log.h"
#include "ui/cards.h"
#include "ui/messages.h"
#include "world/castle.h"

// ---- Writing the game ----

namespace {
// A view of a string literal, which lives as long as the program. Text built at run time would
// need storage of its own.
std::string_view last_message = "Game Saved";
constexpr int write_alarm = 0;
constexpr int hint_alarm = 1;
constexpr int warp_alarm = 2;
}  // namespace

std::string_view save_message() { return last_message; }

// The result and the message tell of the save map alone; the options are written along with it but
// do not affect either.
bool save_game() {
  const bool written = save_map(global.filename, global.savedata);
  save_map(options_file, global.options);
  last_message = written ? "Game Saved" : "Save Failed";
  return written;
}

// ---- objSavePoint ----

objSavePoint::objSavePoint() {
  sprite_index = sprSavePoint;
  on_collision<&objSavePoint::touch>();
  on_collision<&objSavePoint::whipped>();
}

void objSavePoint::on_create() {
  saved = false;
  depth = 15;
  alarm[hint_alarm] = 5;
}

void objSavePoint::on_alarm(int number) {
  if (number == write_alarm) {
    save_game();
    // Must follow save_game(), which sets the message that the popup shows.
    world().create<objSavePopup>(x, y)->message = save_message();
  } else if (number == hint_alarm) {
    world().create<objWarpAdvicePopup>(x, y);
  } else if (number == warp_alarm) {
    global.warptime = true;
  }
}

void objSavePoint::on_step() {
  scrControls();
  if (!saved) return;
  const bool touching = world().meeting(*this, x, y, parPlayer::info());
  sprite_index = touching ? sprSaveUsedPrompt : sprSaveUsed;
  if (touching && kUpTap) {
    world().create<objCardsMenu>(x, y);
    // Opening the cards uses the same alarm as the first touch, so the game is written and the
    // popup shown once more.
    alarm[write_alarm] = 5;
  }
}

void objSavePoint::touch(parPlayer&) {
  // Contact can last many frames. Without this check the alarm would be set back to 2 and the
  // sound restarted all the while.
  if (saved) return;
  alarm[write_alarm] = 2;
  global.save_x = x;
  global.save_y = y;
  global.save_room = world().room();
  global.hp = global.hp_max;
  saved = true;
  bitsound(sndPickup1Up);
}

// Any strike of the whip spins the save point; the warp menu opens once the strikes have stopped for 15 frames.
void objSavePoint::whipped(parWeapon& weapon) {
  if (!is_whip(weapon)) return;
  alarm[warp_alarm] = 15;
  bitsound(sndMenuSelect);
  image_xscale = -image_xscale;
}

void objSavePoint::on_end_step() {
  // A warp leaves this flag for the save point of the room it leads to, which lifts the hero onto
  // itself with a small upward hop. The flag is cleared even if there is no hero, so a later step
  // cannot move him by surprise.
  if (global.warpsnap) {
    if (auto* hero = world().first<parPlayer>()) {
      hero->x = x;
      hero->y = y;
      hero->yspeed = -5;
    }
  }
  global.warpsnap = false;
}

OBJECT_TYPE(objSavePoint);
