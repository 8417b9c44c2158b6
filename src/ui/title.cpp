/*
 * Runs the title screen as a per-frame state machine on one object. The step handler advances the
 * artwork, moves the mark between the two rows and rebuilds the menu text, which the draw handlers
 * then show. Choosing START sets an alarm, and when it fires a closing shutter is created and the
 * room changes to file select; choosing QUIT ends the program at once.
 */
#include "ui/title.h"

#include "assets/fonts.h"
#include "assets/music.h"
#include "assets/rooms.h"
#include "assets/sounds.h"
#include "assets/sprites/screens/title.h"
#include "assets/sprites/ui/title.h"
#include "core/display/shutters.h"
#include "core/music.h"
#include "platform/audio/mixer.h"
#include "ui/screen_text.h"

OBJECT_TYPE(objTitle);

namespace {

enum Row { START, QUIT, CHOSEN };
constexpr int leave_alarm = 0;
constexpr int blink_frames = 60;
constexpr int menu_frame = 3;  // the artwork's frame from which the menu is shown and works
constexpr int rest_frame = 9;  // where the artwork stops, and where a press sends it
constexpr int still_frame = 10;
constexpr double centre_x = 200;
constexpr double menu_y = 172;
// Under the logo, where no touch control stands in any mode.
constexpr double edition_x = centre_x;
constexpr double edition_y = 104;

std::string menu_text(int selection) {
  switch (selection) {
    case START: return "[[ START ]\nQUIT";
    case QUIT: return "START\n[[ QUIT ]";
    // Odd counts show START and even ones blank it; the leading newline keeps QUIT on its own row.
    default: return selection % 2 == 1 ? "START\nQUIT" : "\nQUIT";
  }
}

// How far the artwork has come, 0 to 1, over frames `from` to `to`.
double come_in(int frame, int from, int to) {
  // The two early returns clamp the result and also keep equal bounds from reaching the division.
  // For frame 5 over 2 to 8 the result is 3 / 6 = 0.5.
  if (frame <= from) return 0;
  if (frame >= to) return 1;
  return double(frame - from) / (to - from);
}

}  // namespace

objTitle::objTitle() { sprite_index = sprTitle; }

void objTitle::on_create() {
  depth = letters_depth;
  selection = START;
  bitBGM(bgmGravemoor);
  world().create<objFadeInShutter>(0, 0);
  image_speed = 0;
}

void objTitle::on_step() {
  scrControls();
  // The artwork stands still until the opening shutter is gone.
  if (!world().exists(objFadeInShutter::info()) && frame() != still_frame) image_speed = 1;
  const bool go = kAccept || kPause;
  if (frame() >= menu_frame) {
    // Once START is chosen, selection is a running counter, so a tap must not overwrite it.
    if (kDownTap && selection < CHOSEN) {
      bitsound(sndWeaponWhip);
      selection = QUIT;
    }
    if (kUpTap && selection < CHOSEN) {
      bitsound(sndWeaponWhip);
      selection = START;
    }
    if (go) {
      bitsound(sndMenuSelect);
      if (selection == START) {
        alarm[leave_alarm] = blink_frames;
        audio::stop(bgmGravemoor);
        selection = CHOSEN;
      } else if (selection == QUIT) {
        world().end_program();
      }
    }
    // This already runs in the step of the choice, taking 2 to 3, so the blink begins with START
    // visible.
    if (selection >= CHOSEN) ++selection;
  }
  // Placed after the menu block, so a press before the menu appears only skips the artwork ahead;
  // choosing a row then takes another press.
  if (go) image_index = rest_frame;
  title_text = menu_text(selection);
}

void objTitle::on_alarm(int number) {
  if (number != leave_alarm) return;
  world().create<objFadeOutShutter>(0, 0);
  world().go_to(rmFileSelect);
}

void objTitle::on_animation_end() {
  image_speed = 0;
  image_index = rest_frame;
}

void objTitle::on_draw() {
  const int shown = frame();
  canvas.sprite(sprite_index, shown, 0, 0);
  // The castle climbs out of the dark, then the logo settles above it.
  const double castle = come_in(shown, 0, 5);
  canvas.sprite(sprTitleCastle, 0, centre_x, 224 + 60 * (1 - castle));
  const double logo = come_in(shown, 2, 8);
  // At frame 5 the logo is half opaque at y 58 - 12 = 46.
  if (logo > 0) canvas.sprite(sprTitleLogo, 0, centre_x, 58 - 24 * (1 - logo), Look{.alpha = logo});
  if (!view_shown_shrunk()) draw_letters({centre_x, menu_y}, {edition_x, edition_y});
}

void objTitle::on_draw_gui_end() {
  // Takes over exactly when on_draw leaves the letters out, so they are drawn in one pass, with
  // the same positions converted to GUI points.
  if (view_shown_shrunk()) draw_letters(gui_point(centre_x, menu_y), gui_point(edition_x, edition_y));
}

void objTitle::draw_letters(Vec menu, Vec edition) const {
  if (frame() >= menu_frame) {
    canvas.font = fntHUD;
    canvas.halign = HAlign::center;
    // title_text is empty until the first step has run, so a draw before that builds the text
    // itself.
    canvas.rich_text_outline(menu.x, menu.y, color::black, nes_red,
                             title_text.empty() ? menu_text(selection) : title_text);
    canvas.halign = HAlign::left;
  }
  canvas.font = fntMessage;
  canvas.halign = HAlign::center;
  text_outlined(edition.x, edition.y, color::black, color::white, "Open-Source Edition");
  canvas.halign = HAlign::left;
}
