#include "ui/file_select.h"

#include <algorithm>

#include "assets/fonts.h"
#include "assets/music.h"
#include "assets/rooms.h"
#include "assets/sounds.h"
#include "assets/sprites/screens/file_select.h"
#include "assets/sprites/ui/icons.h"
#include "assets/types.h"
#include "core/display/screen.h"
#include "core/display/shutters.h"
#include "core/files.h"
#include "core/globals.h"
#include "core/music.h"
#include "core/title.h"
#include "platform/audio/mixer.h"
#include "platform/base/random.h"
#include "platform/input/verbs.h"
#include "ui/area_names.h"
#include "ui/screen_text.h"

OBJECT_TYPE(objFileSelect);

namespace {

enum Row { SLOT_A, SLOT_B, SLOT_C, OPTIONS, GALLERY, BOSS_RUSH };
constexpr int last_row = BOSS_RUSH;
constexpr int undo_alarm = 0;
constexpr int undo_frames = 300;
constexpr int icon_count = 23;

constexpr double first_row_y = 14;
constexpr double row_step = 32;
constexpr double line_height = 9;
constexpr double hint_y = 204;
constexpr double foot_y = 222;
constexpr int prompt_wrap = 120;
constexpr double band_left = 30;  // the band behind the marked row begins this far left of it
constexpr double cursor_left = 16;
constexpr Color record_yellow{0xF2BF3F};

bool is_slot(int row) { return row >= SLOT_A && row <= SLOT_C; }

std::string icon_key(int slot) { return "icon file " + std::to_string(slot); }

bool boss_rush_open() { return map_truth(global.gallery, "bossrush", false); }

objFileSelect::Slot read_slot(int slot) {
  objFileSelect::Slot read;
  // A missing or damaged file is a new game; the store sets a damaged one aside and keeps it.
  const auto map = game_store().load(slot_file(slot));
  if (!map) return read;
  read.is_new = false;
  read.collection = int(map_number(*map, "collection", 0, 0, 1000));
  read.area = int(map_number(*map, "area", 0, -1000, 1000));
  read.hours = int(map_number(*map, "hours", 0, 0, 1e9));
  read.minutes = int(map_number(*map, "minutes", 0, 0, 1e9));
  return read;
}

}  // namespace

void objFileSelect::on_create() {
  depth = letters_depth;
  bitBGM(bgmMenuTheme);
  world().create<objFadeInShutter>(0, 0);
  global.fileselect = 0;
  selection = SLOT_A;
  deleted = false;
  bossrush_record = boss_rush_record();
  for (int slot = 0; slot < 3; ++slot) found[std::size_t(slot)] = read_slot(slot);
  slots = found;
}

void objFileSelect::on_step() {
  scrControls();
  // Cancel and accept together: cancel alone counts.
  if (kCancel) {
    cancel();
    return;
  }
  global.fileselect = selection;
  if (kDownTap || kUpTap) {
    selection = std::clamp(selection + (kDownTap ? 1 : -1), 0, last_row);
    bitsound(sndWeaponWhip);
  }
  if (kAccept) accept();
  if (kMap && is_slot(selection)) mark(selection);
  if (kSwap && is_slot(selection)) roll_picture(selection);
}

void objFileSelect::cancel() {
  if (!deleted) {
    // The end of a game stops every sound, so the thud of leaving comes after it, or it would never be heard.
    audio::stop_all();
    title_screen();
    bitsound(sndThudWet);
    return;
  }
  bitsound(sndLaurel);
  for (std::size_t slot = 0; slot < slots.size(); ++slot) {
    if (slots[slot].deleted) slots[slot] = found[slot];
  }
  deleted = false;
  alarm[undo_alarm] = 0;
}

void objFileSelect::accept() {
  bitsound(sndMenuSelect);
  if (is_slot(selection)) {
    world().go_to(slots[std::size_t(selection)].is_new ? rmNewGame : rmLoadGame);
    global.fileselect = selection;
    return;
  }
  if (selection == OPTIONS || selection == GALLERY) {
    world().go_to(selection == OPTIONS ? rmOptions : rmGallery);
    return;
  }
  if (boss_rush_open()) {
    world().go_to(rmNewBossRush);
  } else {
    bitsound(sndMenuReject);
  }
}

void objFileSelect::mark(int slot) {
  bitsound(sndDoor);
  world().create(types::objEarthquake, 0, 0);
  deleted = true;
  alarm[undo_alarm] = undo_frames;
  Slot& marked = slots[std::size_t(slot)];
  marked = Slot{};
  marked.deleted = true;
}

void objFileSelect::roll_picture(int slot) {
  bitsound(sndPickupMoney);
  world().create(types::objEarthquakeShort, 0, 0);
  if (!slots[std::size_t(slot)].is_new) global.options[icon_key(slot)] = rng::whole(0, icon_count - 1);
  save_map(options_file, global.options);
}

void objFileSelect::on_alarm(int number) {
  if (number != undo_alarm) return;
  // Too late to undo: the marked slots stay new for the rest of this visit.
  for (Slot& slot : slots) slot.deleted = false;
  deleted = false;
}

void objFileSelect::on_room_end() { world().create<objFadeOutShutter>(0, 0); }

void objFileSelect::on_draw() {
  canvas.sprite_tiled(sprFileSelectWall, 0, 0, 0);
  // Clear of the touch pad, the cursor's picture too; the area and play time 112 pixels right of a slot's first line.
  // The hint right of the pad and the undo prompt beside it, left of the buttons.
  static constexpr Layout in_the_room{
      touch_pad_right + 18,   first_row_y, row_step,   112, 0, touch_pad_right, hint_y, false,
      touch_buttons_left - 4, foot_y,      prompt_wrap};
  if (!view_shown_shrunk()) draw_rows(in_the_room);
}

// At their own size in a narrower picture the rows stand closer, a slot's area and play time right of its name, and
// all of it above the touch pad and buttons: the hint and the undo prompt stand at the right, over the buttons.
void objFileSelect::on_draw_gui_end() {
  if (!view_shown_shrunk()) return;
  const double right = screen().gui_layer.width - 4;
  draw_rows(Layout{24, 16, 21, 60, 0, right, 150, true, right, 130, prompt_wrap});
}

void objFileSelect::draw_rows(const Layout& layout) {
  const double row_x = layout.row_x;
  const double marked_y = layout.first_row_y + selection * layout.row_step;
  canvas.sprite(sprFileSelectBand, 0, row_x - band_left, marked_y - 6);
  canvas.font = fntMessage;
  canvas.halign = HAlign::left;
  canvas.valign = VAlign::top;
  for (int row = 0; row <= last_row; ++row) draw_row(layout, row, layout.first_row_y + row * layout.row_step);

  // The cursor: the slot's own picture, or the plain one.
  const int picture = is_slot(selection) && !slots[std::size_t(selection)].is_new
                          ? int(map_number(global.options, icon_key(selection), 0, 0, icon_count - 1))
                          : 0;
  canvas.sprite(sprItemIcons, picture, row_x - cursor_left, marked_y + 8);

  const std::string hint = input::icon("accept") + " Confirm\n" + input::icon("map") + " Delete File";
  if (layout.hint_right) {
    canvas.halign = HAlign::right;
    canvas.valign = VAlign::bottom;
  }
  canvas.rich_text_outline(layout.hint_x, layout.hint_y, color::black, color::white, hint);
  if (deleted) {
    canvas.halign = HAlign::right;
    canvas.valign = VAlign::bottom;
    canvas.rich_text_outline(layout.prompt_right, layout.prompt_foot, color::white, nes_red,
                             "Press " + input::icon("cancel") + " to undo file delete.",
                             TextBox{.wrap_width = layout.prompt_wrap});
  }
  canvas.halign = HAlign::left;
  canvas.valign = VAlign::top;
}

void objFileSelect::draw_row(const Layout& layout, int row, double row_y) {
  const double row_x = layout.row_x;
  static constexpr std::array<std::string_view, 3> game_names{"[Game A] ", "[Game B] ", "[Game C] "};
  if (is_slot(row)) {
    const Slot& slot = slots[std::size_t(row)];
    if (slot.is_new) {
      text_outlined(row_x, row_y, color::black, color::white, "New Game");
      return;
    }
    text_outlined(row_x, row_y, color::black, color::white,
                  std::string(game_names[std::size_t(row)]) + std::to_string(slot.collection) + "%");
    const double detail_x = row_x + layout.detail_x;
    const double detail_y = row_y + layout.detail_y;
    text_outlined(detail_x, detail_y, color::black, color::white, area_name(slot.area));
    text_outlined(detail_x, detail_y + line_height, color::black, color::white,
                  std::to_string(slot.hours) + " hours " + std::to_string(slot.minutes) + " minutes");
    return;
  }
  if (row == OPTIONS) text_outlined(row_x, row_y, color::black, color::white, "Options");
  if (row == GALLERY) text_outlined(row_x, row_y, color::black, color::white, "Gallery");
  if (row == BOSS_RUSH) {
    if (!boss_rush_open()) {
      text_outlined(row_x, row_y, color::black, color::white, "????????");
      return;
    }
    text_outlined(row_x, row_y, color::black, color::white, "Boss Rush");
    text_outlined(row_x, row_y + line_height, color::white, record_yellow, bossrush_record);
  }
}
