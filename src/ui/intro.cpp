#include "ui/intro.h"

#include "assets/fonts.h"
#include "assets/music.h"
#include "assets/rooms.h"
#include "assets/sprites/hero/hero.h"
#include "assets/sprites/screens/intro.h"
#include "core/display/shutters.h"
#include "core/globals.h"
#include "core/music.h"
#include "ui/screen_text.h"

OBJECT_TYPE(objIntroTovin);

namespace {

// The alarms of the scene, by what each one ends.
enum Alarm { FADE_OUT = 0, POSE = 1, FREEZE = 2, LEAVE = 3 };
constexpr int pose_at = 300;
constexpr int fade_out_at = 500;  // the prologue jingle fills these frames
constexpr double walk_speed = -1;
constexpr double closing_speed = 0.2;
constexpr int held_pose = 1;
constexpr double record_y = 16;

}  // namespace

// In front of the presenter, so that the record it letters on the GUI layer comes after the black bars.
objIntroTovin::objIntroTovin() {
  sprite_index = sprTovinWalkL;
  depth = letters_depth;
}

void objIntroTovin::on_create() {
  alarm[POSE] = pose_at;
  alarm[FADE_OUT] = fade_out_at;
  alarm[FREEZE] = 1;
  hspeed = walk_speed;
  record_string = "Record = " + boss_rush_record();
  world().create<objFadeInShutter>(0, 0);
}

void objIntroTovin::on_alarm(int number) {
  switch (number) {
    case FREEZE:
      // The hero and the game wait, so the play clock does not run during the scene.
      deactivate();
      world().create<objFadeInShutter>(0, 0);
      bitfanfare(bgmFanfarePrologue);
      break;
    case POSE:
      hspeed = 0;
      sprite_index = sprIntroTovinPose;
      image_index = 0;
      image_speed = 1;
      break;
    case FADE_OUT: {
      auto* shutter = world().create<objFadeOutShutter>(0, 0);
      shutter->image_speed = closing_speed;
      alarm[LEAVE] = 1;
      break;
    }
    case LEAVE:
      world().activate_all();
      world().go_to(global.boss_rush ? bosBossRush0 : entFrontGate);
      world().create<objFadeInShutter>(0, 0);
      break;
    default: break;
  }
}

void objIntroTovin::on_animation_end() {
  if (sprite_index != sprIntroTovinPose) return;
  image_speed = 0;
  image_index = held_pose;
}

void objIntroTovin::on_draw() {
  Instance::on_draw();
  if (global.boss_rush && !view_shown_shrunk()) draw_record(200);
}

// Where the scene is shown shrunk, the record is lettered at its own size at the top of the picture.
void objIntroTovin::on_draw_gui_end() {
  if (global.boss_rush && view_shown_shrunk()) draw_record(gui_middle_x());
}

void objIntroTovin::draw_record(double middle_x) const {
  canvas.font = fntMessage;
  canvas.halign = HAlign::center;
  canvas.rich_text_outline(middle_x, record_y, color::white, nes_red, record_string);
  canvas.halign = HAlign::left;
}
