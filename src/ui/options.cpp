/*
 * Turns the keys into changes of twelve rows. on_step() first moves the mark, then calls change()
 * for left and right or accept() for a confirmed row, and these and row_text() all switch on the
 * same Row number. The volumes, vibration and the filter are held twice: in globals, which the
 * rows are written from, and in global.options, the map that is saved, so both must be set
 * together. The ways out all pass through leave_for(), which saves the map before changing room.
 * The list is drawn in the view or, when that is shown shrunk, on the GUI layer.
 */
#include "ui/options.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "assets/fonts.h"
#include "assets/music.h"
#include "assets/rooms.h"
#include "assets/sounds.h"
#include "assets/sprites/effects/effects.h"
#include "assets/sprites/scenery/entrance.h"
#include "assets/sprites/screens/file_select.h"
#include "assets/sprites/screens/options.h"
#include "assets/sprites/ui/panels.h"
#include "core/display/aspect.h"
#include "core/display/shutters.h"
#include "core/files.h"
#include "core/globals.h"
#include "core/music.h"
#include "platform/audio/mixer.h"
#include "platform/runtime/program.h"
#include "ui/screen_text.h"

OBJECT_TYPE(objOptions);

namespace {

// The order is the order on the screen and the value of selection. ROW_COUNT must stay last, since
// the last row and the spacing are worked out from it.
enum Row {
  SFX_VOLUME,
  BGM_VOLUME,
  VIBRATION,
  GAME_INPUT,
  MENU_INPUT,
  RESTORE_DEFAULTS,
  CREDITS,
  ASPECT_RATIO,
  WINDOW_SCALE,
  FULLSCREEN,
  CRT_FILTER,
  BACK,
  ROW_COUNT
};
constexpr int last_row = ROW_COUNT - 1;

constexpr double volume_step = 0.1;
constexpr double tolerance = 0.00001;  // ten steps of 0.1 reach 1 exactly
constexpr int smallest_scale = 1;
constexpr int largest_scale = 7;

constexpr double centre_x = 200;
constexpr double panel_y = 112;
constexpr double row_x = 140;
constexpr double first_row_y = 18;
constexpr double row_step = 16;
constexpr double selector_x = row_x - 12;
constexpr double selector_drop = 4;  // from a row's top to the middle of its capitals
constexpr Color marked_yellow{0xFFE27A};
constexpr double hall_left_x = 50;
constexpr double hall_right_x = 350;
constexpr double banner_y = 24;
constexpr double torch_y = 112;
constexpr double torch_rate = 0.2;  // pictures a frame

double louder(double volume) { return volume + volume_step > 1 - tolerance ? 1 : volume + volume_step; }
double quieter(double volume) { return volume - volume_step < tolerance ? 0 : volume - volume_step; }

// Rounded, not cut off: eight sums of 0.1 come to just under 0.8, which would otherwise read 79%.
std::string percent(double volume) { return std::to_string(std::lround(volume * 100)) + "%"; }

// Spaces stand where the brackets would be, so both forms have the same length.
std::string two_state(std::string_view name, bool on) {
  return std::string(name) + (on ? " -  Off   [On]" : " - [Off]   On ");
}

int window_scale() { return int(map_number(global.options, "windowscale", 1, smallest_scale, largest_scale)); }

void set_window_scale(int scale) {
  global.options["windowscale"] = scale;
  aspect_window_set_size();
}

void set_fullscreen(bool on) {
  global.options["fullscreen"] = on;
  window_state.wanted_fullscreen = on;
}

void set_aspect(int mode) {
  // Wraps at both ends. The count is added first because % keeps a negative sign in C++: mode -1
  // becomes the last shape, and aspect_count becomes 0.
  aspect_set_index((mode + aspect_count) % aspect_count);
  aspect_window_set_size();
}

void write_options() { save_map(options_file, global.options); }

// Keys that can be missing when the options file did not exist at start-up.
void fill_missing_options() {
  // Only absent keys are filled in, so a stored choice is kept.
  storage::Map& options = global.options;
  if (!options.contains("windowscale")) options["windowscale"] = smallest_scale;
  if (!options.contains("fullscreen")) options["fullscreen"] = false;
  if (!options.contains("video_aspect")) options["video_aspect"] = aspect_default_index;
  aspect_option_init();
}

}  // namespace

void draw_settings_hall(double left_x, double right_x) {
  // At 0.2 pictures a frame the flame changes every fifth frame.
  const double flame = double(world().room_age()) * torch_rate;
  for (const double x : {left_x, right_x}) {
    // The banner is moved left by half its width to hang centred on x; the torch is drawn at x as
    // it is.
    canvas.sprite(sprEntranceBanner, 0, x - sprEntranceBanner->width / 2.0, banner_y);
    canvas.sprite(sprCandleTorch, flame, x, torch_y);
  }
}

std::string objOptions::row_text(int row) {
  switch (row) {
    case SFX_VOLUME: return "SFX Volume - " + percent(global.volumeSFX);
    case BGM_VOLUME: return "BGM Volume - " + percent(global.volumeBGM);
    case VIBRATION: return two_state("Vibration", global.vibration);
    case GAME_INPUT: return "Game Input Settings";
    case MENU_INPUT: return "Menu Input Settings";
    case RESTORE_DEFAULTS: return "Restore Defaults";
    case CREDITS: return "Credits";
    case ASPECT_RATIO: return "Aspect Ratio - " + std::string(aspect_get_label());
    case WINDOW_SCALE: return "Window Scale - " + std::to_string(window_scale());
    case FULLSCREEN: return two_state("Fullscreen", map_truth(global.options, "fullscreen", false));
    case CRT_FILTER: return two_state("CRT Filter", global.crt);
    case BACK: return "Back";
    default: return {};
  }
}

void objOptions::on_create() {
  depth = letters_depth;
  selection = SFX_VOLUME;
  world().create<objFadeInShutter>(0, 0);
}

void objOptions::on_step() {
  scrControls();
  // Asked for on every step, so the theme is requested again after a change of music volume or a
  // restore has stopped all sound.
  bitBGM(bgmMenuTheme);
  if (kUpTap) {
    bitsound(sndWeaponWhip);
    // The mark stops at the first and last rows instead of wrapping. It moves before left, right
    // and accept are handled, so those act on the new row in the same step.
    selection = std::max(selection - 1, 0);
  }
  if (kDownTap) {
    bitsound(sndWeaponWhip);
    selection = std::min(selection + 1, last_row);
  }
  if (kRightTap) {
    bitsound(sndMenuSelect);
    change(selection, 1);
  }
  if (kLeftTap) {
    bitsound(sndMenuSelect);
    change(selection, -1);
  }
  // Cancel and accept together: cancel alone counts, so that one press never leaves for two rooms.
  if (kCancel) {
    bitsound(sndWeaponWhip);
    leave_for(rmFileSelect);
  } else if (kAccept) {
    bitsound(sndMenuSelect);
    accept(selection);
  }
}

// Right is one way and left the other on every row that has a value.
void objOptions::change(int row, int way) {
  // A two-state row is set, not toggled: right turns it on and left off, however often they are
  // pressed.
  const bool on = way > 0;
  switch (row) {
    case SFX_VOLUME:
      // The global is assigned first and its new value is then copied into the map.
      global.options["volumeSFX"] = global.volumeSFX = on ? louder(global.volumeSFX) : quieter(global.volumeSFX);
      break;
    case BGM_VOLUME:
      audio::stop_all();
      global.options["volumeBGM"] = global.volumeBGM = on ? louder(global.volumeBGM) : quieter(global.volumeBGM);
      break;
    case VIBRATION: global.options["vibration"] = global.vibration = on; break;
    case ASPECT_RATIO: set_aspect(aspect_get_index() + way); break;
    // Unlike the aspect ratio, the scale does not wrap: it stays at 1 or 7 when pushed further.
    case WINDOW_SCALE: set_window_scale(std::clamp(window_scale() + way, smallest_scale, largest_scale)); break;
    case FULLSCREEN: set_fullscreen(on); break;
    case CRT_FILTER: global.options["crt"] = global.crt = on; break;
    default: break;
  }
}

void objOptions::accept(int row) {
  switch (row) {
    case GAME_INPUT: leave_for(rmControlOptions); break;
    case MENU_INPUT: leave_for(rmMenuOptions); break;
    case CREDITS: leave_for(rmCreditsOptions); break;
    case BACK: leave_for(rmFileSelect); break;
    case RESTORE_DEFAULTS:
      // The window scale, full screen, the filter and the bindings stay; nothing is written until the screen is left.
      global.volumeSFX = 1;
      global.volumeBGM = 1;
      global.vibration = true;
      set_aspect(aspect_default_index);
      audio::stop_all();
      // The map is given the restored values as well, or the file written on leaving would keep
      // the old ones.
      global.options["volumeSFX"] = global.volumeSFX;
      global.options["volumeBGM"] = global.volumeBGM;
      global.options["vibration"] = global.vibration;
      break;
    default: break;
  }
}

// A new way out of the screen must come through here, or its changes would not reach the file.
void objOptions::leave_for(Room room) {
  write_options();
  world().go_to(room);
}

void objOptions::on_draw() {
  // Done before the rows are drawn, so that they find a value for each of these keys.
  fill_missing_options();
  canvas.sprite_tiled(sprFileSelectWall, 0, 0, 0);
  draw_settings_hall(hall_left_x, hall_right_x);
  if (!view_shown_shrunk()) draw_rows(0, row_step);
}

void objOptions::on_draw_gui_end() {
  // At their own size the rows stand closer, so that all of them keep above the touch pad and buttons.
  if (view_shown_shrunk()) draw_rows(gui_middle_x() - centre_x, (touch_lowest_letters - first_row_y) / (last_row + 1));
}

void objOptions::draw_rows(double shift_x, double step) {
  canvas.sprite(sprOptionsPanel, 0, centre_x + shift_x, panel_y);
  // In the view, with a step of 16, the first row stands at 18 and Back, row 11, at 18 + 176 =
  // 194.
  const double marked_y = first_row_y + selection * step;
  canvas.sprite(sprSelector, 0, selector_x + shift_x, marked_y + selector_drop);
  canvas.font = fntMessage;
  canvas.halign = HAlign::left;
  canvas.valign = VAlign::top;
  for (int row = 0; row <= last_row; ++row) {
    text_outlined(row_x + shift_x, first_row_y + row * step, color::black, color::white, row_text(row));
  }
  // The marked row is written a second time, over its white letters, so this has to follow the
  // loop.
  text_outlined(row_x + shift_x, marked_y, color::black, marked_yellow, row_text(selection));
}
