#include "ui/input_settings.h"

#include "ui/options.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "assets/fonts.h"
#include "assets/rooms.h"
#include "assets/sounds.h"
#include "assets/sprites/screens/options.h"
#include "core/display/screen.h"
#include "core/display/shutters.h"
#include "core/files.h"
#include "core/globals.h"
#include "core/music.h"
#include "platform/input/verbs.h"
#include "ui/screen_text.h"

OBJECT_TYPE(parInputSettings);
OBJECT_TYPE(objInputOptions);
OBJECT_TYPE(objConfirmDenyOptions);

namespace {

using input::Binding;
using input::Profile;

constexpr double text_x = touch_pad_right;  // clear of the touch pad
constexpr double text_y = touch_keys_bottom;
constexpr double hall_left_x = 300;  // right of the longest rows
constexpr double hall_right_x = 364;
constexpr std::string_view marked_row = "\u2666  ";
constexpr double column_margin = 4;

const InputScreenKind game_kind{"INPUT OPTIONS",
                                "cancel",
                                {{"left", "LEFT"},
                                 {"right", "RIGHT"},
                                 {"up", "UP"},
                                 {"down", "DOWN"},
                                 {"jump", "JUMP"},
                                 {"attack", "MAIN WEAPON"},
                                 {"subweapon", "SUBWEAPON"},
                                 {"dash", "DASH"},
                                 {"swap", "SWAP WEAPON"},
                                 {"aimlock", "LOCK MOVEMENT"},
                                 {"pause", "PAUSE SCREEN"},
                                 {"map", "MAP SCREEN"}}};
const InputScreenKind menu_kind{"MENU INPUT OPTIONS", "pause", {{"accept", "ACCEPT"}, {"cancel", "CANCEL"}}};

// Whether the player still holds down the input that a binding names.
bool still_down(const Binding& binding) {
  const input::Devices& devices = input::devices();
  switch (binding.kind) {
    case Binding::Kind::key: return input::key_held(static_cast<input::Key>(binding.code));
    case Binding::Kind::mouse: return devices.mouse.held[std::size_t(binding.code)];
    case Binding::Kind::pad_button:
    case Binding::Kind::pad_axis:
      for (const input::Pad& pad : devices.pads) {
        if (!pad.connected) continue;
        if (binding.kind == Binding::Kind::pad_button && pad.buttons.held[std::size_t(binding.code)]) return true;
        if (binding.kind == Binding::Kind::pad_axis &&
            pad.axes[std::size_t(binding.code)] * binding.side > input::dead_zone()) {
          return true;
        }
      }
      return false;
    default: return false;
  }
}

std::array<Binding, input::profile_count> first_bindings(std::string_view verb) {
  std::array<Binding, input::profile_count> found{};
  for (int profile = 0; profile < input::profile_count; ++profile) {
    const auto& list = input::bindings(verb, static_cast<Profile>(profile));
    if (!list.empty()) found[std::size_t(profile)] = list.front();
  }
  return found;
}

void restore(std::string_view verb, const std::array<Binding, input::profile_count>& kept) {
  for (const Binding& binding : kept) {
    if (binding.kind != Binding::Kind::empty) input::set_binding(verb, binding);
  }
}

}  // namespace

// ---- The family ----

parInputSettings::parInputSettings(const InputScreenKind& screen) : kind(screen) {}

void parInputSettings::on_create() {
  depth = letters_depth;
  rebinding_verb.clear();
  menu_selection = 0;
  world().create<objFadeInShutter>(0, 0);
}

bool parInputSettings::held_by_scan() const { return input::scanning() || (taken && still_down(*taken)); }

void parInputSettings::on_step() {
  scrControls();
  if (held_by_scan()) return;
  taken.reset();
  // Leaving comes first: cancel and accept together leave rather than start a scan.
  if (leaving()) {
    world().go_to(rmOptions);
    return;
  }
  if (kMap) {
    input::reset_bindings();
    bitsound(sndPickup1Up);
  }
  const int count = int(kind.rows.size());
  const int moved = input::opposing_pressed("up", "down") + input::opposing_repeat("up", "down");
  menu_selection = ((menu_selection + moved) % count + count) % count;
  // Only the accept verb itself: the jump verb that also confirms menus does not start a scan.
  if (input::pressed("accept")) start_scan();
}

void parInputSettings::start_scan() {
  rebinding_verb = kind.rows[std::size_t(menu_selection)].verb;
  const Ref<parInputSettings> screen(this);
  input::start_scan([screen](Binding binding) {
    if (!screen) return;
    screen->bind(binding);
    screen->taken = binding;
  });
}

void parInputSettings::store_bindings() {
  input::stop_scan();
  global.options["controls"] = input::export_bindings();
  save_map(options_file, global.options);
}

void parInputSettings::on_room_end() { store_bindings(); }

// A screen that goes without its room ending must not leave its scan behind.
void parInputSettings::on_destroy() { input::stop_scan(); }

std::string parInputSettings::heading_text() const {
  std::string text = std::string(kind.title) + "\n\n";
  text += input::icon(kind.return_verb) + " = Return  " + input::icon("map") + " = Reset Defaults\n";
  if (input::scanning()) {
    return text + "REBINDING \"" + rebinding_verb + "\" (TIME = " + std::to_string(input::scan_remaining_ms()) + "ms)";
  }
  return text + "Select an action to remap:\n";
}

std::string parInputSettings::row_text(int row) const {
  const InputRow& shown = kind.rows[std::size_t(row)];
  return std::string(row == menu_selection ? marked_row : "") + input::icon(shown.verb) + " = " +
         std::string(shown.label);
}

std::string parInputSettings::screen_text() const {
  std::string text = heading_text();
  if (input::scanning()) return text;
  for (std::size_t row = 0; row < kind.rows.size(); ++row) text += '\n' + row_text(int(row));
  return text;
}

void parInputSettings::on_draw() {
  canvas.sprite(sprInputPanel, 0, 0, 0);
  // Where the letters are drawn at their own size, the hall would stand behind them.
  if (view_shown_shrunk()) return;
  draw_settings_hall(hall_left_x, hall_right_x);
  draw_text(text_x, text_y);
}

// At its own size the text begins below the touch keys, and its rows stand in two columns where one would reach
// down to the touch pad.
void parInputSettings::on_draw_gui_end() {
  if (!view_shown_shrunk()) return;
  const double width = screen().gui_layer.width;
  draw_text_in_columns(std::min(gui_point(text_x, text_y).x, column_margin), text_y, width - column_margin,
                       touch_lowest_letters);
}

void parInputSettings::draw_text(double x, double y) const {
  canvas.font = fntMessage;
  canvas.halign = HAlign::left;
  canvas.valign = VAlign::top;
  canvas.color = color::white;
  canvas.rich_text(x, y, screen_text());
}

void parInputSettings::draw_text_in_columns(double x, double y, double right, double bottom) const {
  canvas.font = fntMessage;
  canvas.halign = HAlign::left;
  canvas.valign = VAlign::top;
  canvas.color = color::white;
  const std::string heading = heading_text();
  canvas.rich_text(x, y, heading);
  if (input::scanning()) return;
  const int rows = int(kind.rows.size());
  const int first_column = (rows + 1) / 2;
  // Each column as wide as its widest row would be when marked.
  std::array<double, 2> widest{};
  for (int row = 0; row < rows; ++row) {
    const double marker = row == menu_selection ? 0 : canvas.text_width(marked_row);
    double& column = widest[row < first_column ? 0 : 1];
    column = std::max(column, canvas.text_width(row_text(row)) + marker);
  }
  const double line_height = canvas.text_height("A");
  const double rows_y = y + canvas.text_height(heading) + line_height;
  const double second_x = x + widest[0] + column_margin;
  if (second_x + widest[1] <= right) {
    for (int row = 0; row < rows; ++row) {
      const bool first = row < first_column;
      canvas.rich_text(first ? x : second_x, rows_y + (first ? row : row - first_column) * line_height, row_text(row));
    }
    return;
  }
  // Too narrow for two: one column, scrolled so that the marked row shows, as many rows as reach the bottom.
  const int shown = std::clamp(int((bottom - rows_y) / line_height), 1, rows);
  const int first_shown = std::clamp(menu_selection - shown / 2, 0, rows - shown);
  for (int row = first_shown; row < first_shown + shown; ++row) {
    canvas.rich_text(x, rows_y + (row - first_shown) * line_height, row_text(row));
  }
}

// ---- The game input settings ----

objInputOptions::objInputOptions() : parInputSettings(game_kind) {}

void objInputOptions::on_create() {
  lock_confirm = first_bindings("accept");
  lock_deny = first_bindings("cancel");
  parInputSettings::on_create();
}

// A verb given another verb's input swaps with it; accept and cancel always keep what they had, so that the menus
// can still be worked.
void objInputOptions::bind(const Binding& binding) {
  input::set_binding_swapping(rebinding_verb, binding);
  restore("accept", lock_confirm);
  restore("cancel", lock_deny);
}

// ---- The menu input settings ----

objConfirmDenyOptions::objConfirmDenyOptions() : parInputSettings(menu_kind) {}

void objConfirmDenyOptions::bind(const Binding& binding) { input::set_binding(rebinding_verb, binding); }
