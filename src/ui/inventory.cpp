/*
 * Runs two screens that halt the game: the inventory, with its list of upgrades and completion
 * figures, and the whip menu, which changes the whip in hand. Each deactivates the other objects
 * when it is created, draws over a kept picture of the game and activates everything again when it
 * is destroyed. Both take their state from the globals and letter themselves either in the normal
 * draw or, for a narrow picture, on the GUI layer. The inventory builds its texts in the begin
 * step and moves its cursor in the end step; the whip menu closes by an alarm after a choice.
 */
#include "ui/inventory.h"

#include <algorithm>

#include "assets/fonts.h"
#include "assets/sounds.h"
#include "assets/sprites/effects/effects.h"
#include "assets/sprites/screens/inventory.h"
#include "assets/sprites/ui/panels.h"
#include "core/display/aspect.h"
#include "core/display/screen.h"
#include "core/display/shutters.h"
#include "core/globals.h"
#include "core/helpers.h"
#include "core/music.h"
#include "platform/input/verbs.h"
#include "ui/grid_cursor.h"
#include "ui/panel_menus.h"
#include "ui/screen_text.h"

OBJECT_TYPE(objInventoryMenu);
OBJECT_TYPE(objWhipMenu);

namespace {

constexpr double screen_depth = -999999;
constexpr int shade_frame = 4;
// A double, so that 5 rumble frames over 60 give about 0.083 seconds; between integers the
// division would give 0.
constexpr double frames_per_second = 60;

// The view's shade over the frame before the screen, which is drawn as it was.
void draw_frozen_frame(GameObject& self, const Picture& picture) {
  self.scrViewData();
  draw_last_frame(picture);
  // The far edges are the last pixels inside the view, hence the - 1: a view 240 wide from 0 ends
  // at 239.
  canvas.sprite_tiled_area(sprSpriteShutters, shade_frame, self.xview, self.yview, self.xview, self.yview,
                           self.xview + self.wview - 1, self.yview + self.hview - 1);
}

void centred_text(double x, double y, Color outline, Color fill, std::string_view text) {
  canvas.halign = HAlign::center;
  draw_text_outline(x, y, outline, fill, text);
  canvas.halign = HAlign::left;
}

// ---- The inventory ----

struct Entry {
  std::string_view name;
  // Pointers to members, so that the constant table can name a flag and a text whose values are
  // read from the globals at each use.
  bool Globals::*owned;
  std::string Globals::*text;
};
// The order is the layout: entries 0 to 3 fall under the first heading, 4 to 7 under the second
// and 8 to 11 under the third. Moving an entry moves it on the screen.
constexpr std::array<Entry, inventory_entries> entries{{
    {"Morningstar", &Globals::morningstar, &Globals::message_morningstar},
    {"Flame Whip", &Globals::flame_whip, &Globals::message_flamewhip},
    {"Frost Whip", &Globals::ice_whip, &Globals::message_icewhip},
    {"Thunder Whip", &Globals::thunder_whip, &Globals::message_thunderwhip},
    {"Dynamic Strike", &Globals::whip_aim, &Globals::message_whipaim},
    {"Leap Stone", &Globals::dubble_jump, &Globals::message_dubblejump},
    {"Bridge Snapper", &Globals::ground_pound, &Globals::message_groundpound},
    {"Aquatic Armor", &Globals::water_armor, &Globals::message_waterarmor},
    {"Breezey Slide", &Globals::slide, &Globals::message_slide},
    {"Gripping Claws", &Globals::walljump, &Globals::message_walljump},
    {"Dash Stone", &Globals::dash, &Globals::message_dash},
    {"Spiked Boots", &Globals::super_slide, &Globals::message_superslide},
}};
constexpr int per_column = 4;
// Equal to per_column, so that a sideways jump keeps its line: from 2 to 6 is the third line of
// the next column.
constexpr int column_step = 4;  // left and right jump this many entries
// Each heading takes two lines, its word and its rule, which heading_lines counts for the arrow;
// change them together.
constexpr std::array<std::string_view, 3> headings{"WHIPS\n-----\n", "ABILITIES\n---------\n", "BOOTS\n-----\n"};
constexpr std::string_view unknown_name = "??????";
constexpr std::string_view unknown_text = "????????????";

// Where things stand, from the middle of the layout.
constexpr double title_y = -96;
constexpr std::array<double, 3> column_x{-146, -28, 90};
constexpr double columns_y = -66;
// A column is drawn as one string while the arrow is placed by this figure, so it has to agree
// with the line advance of the font.
constexpr double line_height = 9;
constexpr int heading_lines = 2;
constexpr double selector_gap = 11;
constexpr double selector_drop = 4;  // the arrow's middle below a line's top
// The marked upgrade's text stands in the middle of the room that the touch pad and buttons leave.
constexpr double description_x = (touch_pad_right + touch_buttons_left) / 2 - SafeAreaLayout::width / 2;
constexpr double description_y = 40;
constexpr int description_wrap = int(touch_buttons_left - touch_pad_right) - 4;
constexpr double completion_y = 94;

// ---- The whip menu ----

constexpr int close_alarm = 0;
constexpr int close_frames = 60;
constexpr double icon_distance = 32;
constexpr double name_rise = 72;
constexpr int prompt_margin = 4;
constexpr int blink_every = 4;
constexpr double rumble_strength = 0.5;
constexpr int rumble_frames = 5;

// Frames of sprWhipMenuAssets. The highlights start at 6 and follow the order of the whip kinds,
// so kind 3 is highlighted by frame 9.
enum WhipIcon {
  ICON_LEATHER,
  ICON_MORNINGSTAR,
  ICON_FLAME,
  ICON_FROST,
  ICON_THUNDER,
  ICON_LOCKED,
  HIGHLIGHT_LEATHER,
};

// What each kind is called while it is held, and where its highlight stands.
struct WhipFace {
  std::string_view name;
  Ink ink;
  Vec place;  // from the menu's middle
};
// Indexed by whip kind, so the order must follow the whip constants. The first two share the upper
// place, where only one of them is shown at a time.
constexpr std::array<WhipFace, 5> faces{{
    {"Leather Whip", Ink::white, {0, -icon_distance}},
    {"Morningstar Whip", Ink::white, {0, -icon_distance}},
    {"Flame Whip", Ink::red, {icon_distance, 0}},
    {"Frost Whip", Ink::blue, {0, icon_distance}},
    {"Thunder Whip", Ink::yellow, {-icon_distance, 0}},
}};

}  // namespace

// Items arrive as a percentage already, while enemies count 2 and bosses 10 each: 30 enemies and 7
// bosses read as 60% and 70%.
std::string completion_text(int items, int enemies, int bosses) {
  return "Items: " + std::to_string(items) + "%" + "  |  " + "Enemies: " + std::to_string(2 * enemies) + "%" + "  |  " +
         "Bosses: " + std::to_string(10 * bosses) + "%";
}

// ---- The inventory ----

void objInventoryMenu::on_create() {
  scrControls();
  deactivate();
  world().create<objFadeInShutter>(x, y);
  // The begin step only writes the names of owned entries, so the unknown name has to be in place
  // for the others first.
  names.fill(std::string(unknown_name));
  selection = 0;
  // These two counts are copied once at opening, while the item figure is read from the globals at
  // each begin step.
  enemy = global.enemy_collection;
  boss = global.boss_collection;
  depth = screen_depth;
}

void objInventoryMenu::on_begin_step() {
  item_messages();
  for (int entry = 0; entry < inventory_entries; ++entry) {
    if (global.*entries[entry].owned) names[entry] = entries[entry].name;
  }
  for (std::size_t column = 0; column < columns.size(); ++column) {
    columns[column] = headings[column];
    for (int line = 0; line < per_column; ++line) columns[column] += names[column * per_column + line] + "\n";
  }
  const Entry& marked = entries[selection];
  description = global.*marked.owned ? global.*marked.text : std::string(unknown_text);
  completion = completion_text(global.collection, enemy, boss);
}

void objInventoryMenu::on_end_step() {
  scrControls();
  // Left and right are the jumps and up and down the single steps, as the entries run down each
  // column rather than across.
  move_grid_cursor(selection, inventory_entries - 1, column_step, {kLeftTap, kRightTap, kUpTap, kDownTap});
  if (kCancel || kPause) world().destroy(*this);
}

// The way back to the pause menu hangs on the destruction itself, so on_end_step need only destroy
// the screen.
void objInventoryMenu::on_destroy() {
  world().activate_all();
  bitsound(sndPickupHeart);
  world().create<objPauseMenu>(x, y)->selection = 1;
}

void objInventoryMenu::on_draw() {
  depth = screen_depth;
  draw_frozen_frame(*this, global.screen_sprite);
  nes_colors();
  // Every draw between begin and end is placed from the middle that begin returns; the end call
  // must follow on every path.
  const Vec middle = layout.begin(*this);
  canvas.sprite(sprInventoryPanel, 0, middle.x, middle.y);
  if (!narrow_picture()) {
    draw_letters(middle, {title_y, column_x, columns_y, description_x, description_y, description_wrap, completion_y});
  }
  layout.end();
}

// At their own size the three columns stand 72 apart and the text under them wraps to the picture; all of it keeps
// above the touch pad and buttons.
void objInventoryMenu::on_draw_gui_end() {
  if (!screen_letters_on_gui()) return;
  const Surface& gui = screen().gui_layer;
  // Letters holds offsets from the middle, so half the layout's height is taken off to count down
  // from its top edge instead.
  const double top = -SafeAreaLayout::height / 2;
  draw_letters(
      {gui.width / 2.0, gui.height / 2.0},
      {top + touch_keys_bottom, {-98, -26, 46}, top + 32, 0, top + 112, std::min(gui.width - 8, 216), top + 140});
}

void objInventoryMenu::draw_letters(Vec middle, const Letters& at) {
  nes_colors();
  canvas.font = fntMessage;
  canvas.valign = VAlign::top;
  // Over the shrunk panel's title plate, smaller than the word, a dark outline sets it off.
  centred_text(middle.x, middle.y + at.title_y, narrow_picture() ? color::black : color::white, nes_yellow,
               "INVENTORY");
  for (std::size_t column = 0; column < columns.size(); ++column) {
    draw_text_outline(middle.x + at.column_x[column], middle.y + at.columns_y, color::black, color::white,
                      columns[column]);
  }
  const int column = selection / per_column;
  const int line = heading_lines + selection % per_column;
  canvas.sprite(sprSelector, 0, middle.x + at.column_x[column] - selector_gap,
                middle.y + at.columns_y + line * line_height + selector_drop);
  canvas.halign = HAlign::center;
  // The description is centred on its point, so a longer text grows both up and down; top
  // alignment returns before the completion line is placed.
  canvas.valign = VAlign::middle;
  const TextBox box{.wrap_width = at.description_wrap};
  if (narrow_picture()) {
    // Outlined, as it crosses the shrunk panel's rule.
    canvas.rich_text_outline(middle.x + at.description_x, middle.y + at.description_y, color::black, nes_yellow,
                             description, box);
  } else {
    canvas.color = nes_yellow;
    canvas.rich_text(middle.x + at.description_x, middle.y + at.description_y, description, box);
  }
  canvas.valign = VAlign::top;
  centred_text(middle.x, middle.y + at.completion_y, color::black, nes_red, completion);
}

// ---- The whip menu ----

void objWhipMenu::on_create() {
  // Taken before the menu first draws, so that the menu is not part of its own background.
  picture = aspect_screen_sprite_from_surface();
  deactivate();
  counter = 0;
  selected = false;
  depth = screen_depth;
}

void objWhipMenu::on_step() {
  scrControls();
  if (!selected && (kSwap || kCancel)) {
    if (global.vibration) input::vibrate(rumble_strength, rumble_frames / frames_per_second);
    bitsound(sndWeaponWhip);
    close_soon();
  }
  int& kind = global.current_whip;
  // Every test asks for selected again, because an accepted choice sets it: with up and right
  // pressed together, an allowed up wins, but a rejected up still lets right be tried. Up is
  // refused while either of the two upper whips is in hand.
  if (!selected && kUpTap) choose(kind > whip_morningstar, global.morningstar ? whip_morningstar : whip_leather);
  if (!selected && kRightTap) choose(global.flame_whip && kind != whip_flame, whip_flame);
  if (!selected && kDownTap) choose(global.ice_whip && kind != whip_frost, whip_frost);
  if (!selected && kLeftTap) choose(global.thunder_whip && kind != whip_thunder, whip_thunder);
}

// A refusal leaves the menu open for another try; only an allowed choice changes the whip and
// starts the closing.
void objWhipMenu::choose(bool allowed, int kind) {
  if (!allowed) {
    bitsound(sndMenuReject);
    return;
  }
  bitsound(sndMenuSelect);
  global.current_whip = kind;
  close_soon();
}

void objWhipMenu::close_soon() {
  // From here on_step takes no more input and the highlight blinks until the alarm, 60 frames on,
  // destroys the menu.
  selected = true;
  alarm[close_alarm] = close_frames;
}

void objWhipMenu::on_alarm(int number) {
  if (number == close_alarm) world().destroy(*this);
}

void objWhipMenu::on_destroy() {
  picture = {};
  world().activate_all();
}

// Wakes the other objects when the room ends with the menu still open, without waiting for
// on_destroy.
void objWhipMenu::on_room_end() { world().activate_all(); }

void objWhipMenu::on_draw() {
  depth = screen_depth;
  draw_frozen_frame(*this, picture);
  // Counted ahead of the narrow return, so that the blink in draw_menu runs in both kinds of
  // picture.
  ++counter;
  if (narrow_picture()) return;
  draw_menu(layout.begin(*this), 0);
  layout.end();
}

void objWhipMenu::on_draw_gui_end() {
  if (!narrow_picture()) return;
  const Surface& gui = screen().gui_layer;
  draw_menu({gui.width / 2.0, gui.height / 2.0}, gui.width - 2 * prompt_margin);
}

void objWhipMenu::draw_menu(Vec middle, int prompt_wrap) {
  canvas.valign = VAlign::top;
  canvas.halign = HAlign::center;
  const std::string prompt =
      "Press a direction to choose a whip\n or press " + input::icon("swap") + " to cancel selection. ";
  const TextBox box{.wrap_width = prompt_wrap};
  // At the top, below the touch keys and clear of the pad and buttons; in its smaller letters where the picture is
  // too narrow for two lines of the larger.
  canvas.font = fntHUD;
  // A wrap of 0, as the wide picture passes, skips this test and keeps the larger font.
  if (prompt_wrap > 0 && canvas.text_width(prompt) > prompt_wrap) canvas.font = fntMessage;
  const double top = middle.y - SafeAreaLayout::height / 2 + touch_keys_bottom;
  canvas.rich_text_outline(middle.x, top, color::black, color::white, prompt, box);
  canvas.font = fntHUD;
  canvas.halign = HAlign::left;
  canvas.sprite(sprWhipMenu, 0, middle.x, middle.y);
  const auto icon = [&](bool owned, int frame, Vec place) {
    canvas.sprite(sprWhipMenuAssets, owned ? frame : int(ICON_LOCKED), middle.x + place.x, middle.y + place.y);
  };
  // The upper place is never locked: without the morningstar it shows the leather whip.
  icon(true, global.morningstar ? ICON_MORNINGSTAR : ICON_LEATHER, faces[whip_leather].place);
  icon(global.flame_whip, ICON_FLAME, faces[whip_flame].place);
  icon(global.ice_whip, ICON_FROST, faces[whip_frost].place);
  icon(global.thunder_whip, ICON_THUNDER, faces[whip_thunder].place);
  // The kind indexes faces and picks a frame, so a value outside 0 to 4 is held to the nearest
  // end.
  const int kind = std::clamp(global.current_whip, 0, int(faces.size()) - 1);
  const WhipFace& face = faces[kind];
  // Steady until a choice or cancel, then left out on every fourth count: hidden at 8, shown at 9,
  // 10 and 11.
  if (!selected || counter % blink_every != 0) {
    canvas.sprite(sprWhipMenuAssets, HIGHLIGHT_LEATHER + kind, middle.x + face.place.x, middle.y + face.place.y);
  }
  centred_text(middle.x, middle.y - name_rise, color::black, ink_colour(*this, face.ink), face.name);
}
