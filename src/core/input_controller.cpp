#include "core/input_controller.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <string>

#include "assets/sprites/ui/touch.h"
#include "core/display/screen.h"
#include "core/game.h"
#include "core/globals.h"
#include "core/title.h"
#include "platform/base/log.h"
#include "platform/graphics/canvas.h"
#include "platform/input/verbs.h"
#include "platform/runtime/program.h"

OBJECT_TYPE(input_controller_object);

namespace {

constexpr int enumeration_interval = 60;
constexpr double resting_alpha = 0.72;

// Keyboards that a phone reports as gamepads.
bool named_like_a_keyboard(std::string description) {
  std::ranges::transform(description, description.begin(), [](unsigned char c) { return std::tolower(c); });
  return description == "qwerty2" || description.find("qwerty") != std::string::npos ||
         description.find("keyboard") != std::string::npos;
}

int first_physical_gamepad() {
  for (int slot = 0; slot < input::pad_slots; ++slot) {
    if (input_controller_object::touch_controls_is_physical_gamepad(slot)) return slot;
  }
  return -1;
}

// The controls rest half seen and light up while held.
Look touch_look(double scale, bool held) {
  return {.scale_x = scale, .scale_y = scale, .alpha = held ? 1 : resting_alpha};
}

bool any_finger_touched() { return std::ranges::any_of(input::devices().touches, &input::TouchPoint::began); }

}  // namespace

namespace {

// In the widest mode the safe area that rooms and screens are laid out for leaves a bar at each side, and the pad
// and the buttons stand mostly over the bars. In every narrower mode they are the same family at one and a quarter
// (the pad) and one and a half (the buttons) times their art, nearer the edges, so that they keep to the same parts of
// the safe area as in the widest mode: the pad left of x 72 and the buttons right of x 252, both in its lowest third.
// The row of buttons then keeps clear of the pad even in the square mode.
constexpr double wide_mode_width = 498;
constexpr double narrow_edge = 6;
constexpr double narrow_pad_scale = 1.25;
constexpr double narrow_button_scale = 1.5;
constexpr double narrow_gap_ratio = 1.2;

}  // namespace

TouchLayout touch_layout_for(double width, double height) {
  TouchLayout l;
  l.W = width;
  l.H = height;
  const bool narrow = width < wide_mode_width;
  l.edge = narrow ? narrow_edge : std::clamp(height * 0.022, 14.0, 28.0);
  l.dpad_size = narrow ? sprTouchDPad->width * narrow_pad_scale : std::clamp(height * 0.132, 104.0, 142.0);
  l.dpad_scale = l.dpad_size / sprTouchDPad->width;
  l.button_size = narrow ? sprTouchButtons->width * narrow_button_scale : std::clamp(height * 0.046, 36.0, 50.0);
  l.button_scale = l.button_size / sprTouchButtons->width;
  l.button_gap = l.button_size * (narrow ? narrow_gap_ratio : 1.34);
  l.hit_radius = l.button_size * 1.18;
  l.start_scale = std::clamp(height * 0.001, 0.85, 1.15);
  l.start_width = sprTouchStartSelect->width * l.start_scale;
  l.start_height = sprTouchStartSelect->height * l.start_scale;
  l.centre_gap = std::max(18.0, l.start_width * 0.25);
  l.right_x = width - l.edge - l.button_size * 0.5;
  l.low_y = height - l.edge - l.button_size * 0.5;
  l.middle_y = l.low_y - l.button_gap * 0.55;
  l.top_y = l.low_y - l.button_gap;

  l.dpad = {l.edge, height - l.edge - l.dpad_size};
  l.dpad_centre = {l.edge + l.dpad_size / 2, height - l.edge - l.dpad_size / 2};
  l.a = {l.right_x, l.low_y};
  l.b = {l.right_x - l.button_gap, l.low_y};
  l.x = {l.right_x, l.top_y};
  l.y = {l.right_x - l.button_gap, l.top_y};
  l.r = {l.right_x - 2 * l.button_gap, l.middle_y};
  l.l = {l.right_x - 3 * l.button_gap, l.middle_y};
  l.map = {width / 2 - l.centre_gap - l.start_width, l.edge * 0.25};
  l.pause = {width / 2 + l.centre_gap, l.edge * 0.25};
  return l;
}

input_controller_object* input_controller() { return world().first<input_controller_object>(); }

void input_controller_boot_check() {
  if (input_controller_object* controller = input_controller()) controller->touch_controls_follow_pads(false);
}

input_controller_object::input_controller_object() {
  persistent = true;
  depth = std::numeric_limits<double>::lowest();  // drawn after everything else
}

void input_controller_object::on_create() {
  if (world().all_frozen_or_not(info()).size() > 1) {
    log_line("input_controller_object is made by the input facility and must not be created by hand");
    world().destroy(*this);
    return;
  }
  android_gamepad_enumerate_counter = 0;
  touch_controls_active = false;
  touch_controls_last_w = touch_controls_last_h = -1;
  touch_controls_map_debounce = touch_controls_pause_debounce = 0;
  touch_controls.clear();
  touch_controls_create();
}

void input_controller_object::on_begin_step() {
  if (++android_gamepad_enumerate_counter >= enumeration_interval) {
    android_gamepad_enumerate_counter = 0;
    input::request_pad_enumeration();
  }
  const Surface& gui = screen().gui_layer;
  if (gui.width != touch_controls_last_w || gui.height != touch_controls_last_h) {
    touch_controls_create();
    touch_controls_set_active(touch_controls_active);
  }
  touch_controls_follow_pads(true);
  // A key puts the on-screen controls away; the next finger on the screen brings them back.
  const bool put_away = touch_controls_put_away;
  if (input::devices().keys.pressed.any()) touch_controls_put_away = true;
  if (any_finger_touched()) touch_controls_put_away = false;
  if (put_away != touch_controls_put_away) touch_controls_set_active(touch_controls_active);
  input::update();
}

void input_controller_object::on_key_press(int key) {
  using input::Key;
  if (static_cast<Key>(key) == Key::f4) {
    const bool full = !window_state.fullscreen;
    global.options["fullscreen"] = full;
    window_state.wanted_fullscreen = full;
    return;
  }
  if (static_cast<Key>(key) != Key::r || !game_settings().debug) return;
  const bool control = input::key_held(Key::left_control) || input::key_held(Key::right_control);
  const bool shift = input::key_held(Key::left_shift) || input::key_held(Key::right_shift);
  if (control && !shift) world().restart_room();
  if (control && shift) title_screen();
}

void input_controller_object::on_game_end() { input::restart(); }

bool input_controller_object::touch_controls_is_physical_gamepad(int slot) {
  return input::pad_connected(slot) && !named_like_a_keyboard(std::string(input::pad_description(slot)));
}

bool input_controller_object::touch_controls_physical_connected() { return first_physical_gamepad() >= 0; }

TouchLayout input_controller_object::touch_controls_get_layout() const {
  const Surface& gui = screen().gui_layer;
  return touch_layout_for(gui.width, gui.height);
}

void input_controller_object::touch_controls_create() {
  const Surface& gui = screen().gui_layer;
  if (gui.width <= 0 || gui.height <= 0) return;
  touch_controls_destroy();
  touch_controls_last_w = gui.width;
  touch_controls_last_h = gui.height;
  const TouchLayout l = touch_controls_get_layout();
  touch_controls = {
      input::add_four_way(l.dpad_area(), {"up", "down", "left", "right"}, std::max(8.0, 0.08 * l.dpad_size),
                          std::max(24.0, 0.22 * l.dpad_size)),
      input::add_circle(l.a, l.hit_radius, "jump"),
      input::add_circle(l.a, l.hit_radius, "accept"),
      input::add_circle(l.b, l.hit_radius, "subweapon"),
      input::add_circle(l.b, l.hit_radius, "cancel"),
      input::add_circle(l.x, l.hit_radius, "attack"),
      input::add_circle(l.y, l.hit_radius, "swap"),
      input::add_circle(l.r, l.hit_radius, "dash"),
      input::add_circle(l.l, l.hit_radius, "aimlock"),
      input::add_rectangle(l.map_area(), "map"),
      input::add_rectangle(l.pause_area(), "pause"),
  };
}

void input_controller_object::touch_controls_destroy() {
  // The controller is the only maker of on-screen controls, so every one there is its own.
  input::remove_all_controls();
  touch_controls.clear();
}

void input_controller_object::touch_controls_set_active(bool on) {
  // Put away after a key, they stay off until a finger comes back.
  input::set_all_controls_active(on && !touch_controls_put_away);
}

bool input_controller_object::touch_controls_shown() const {
  return touch_controls_active && !touch_controls_put_away && !touch_controls_physical_connected();
}

void input_controller_object::touch_controls_follow_pads(bool enter_fully) {
  const bool wanted = !touch_controls_physical_connected();
  if (wanted == touch_controls_active) {
    // A pad that was there from the start, or that took over from one pulled out, is still given to player 0.
    if (!wanted && enter_fully && !touch_controls_is_physical_gamepad(input::source_pad())) {
      input::use_gamepad(first_physical_gamepad(), true);
    }
    return;
  }
  touch_controls_active = wanted;
  touch_controls_set_active(wanted);
  if (wanted) {
    if (enter_fully) input::reset_bindings(input::Profile::touch);
    input::use_touch(false);
    input::select_profile(input::Profile::touch);
  } else if (enter_fully) {
    input::use_gamepad(first_physical_gamepad(), true);
  }
}

void input_controller_object::touch_controls_draw_button(int frame, bool held, double at_x, double at_y,
                                                         double scale) const {
  canvas.sprite(sprTouchButtons, frame, at_x, at_y, touch_look(scale, held));
}

void input_controller_object::touch_controls_draw_optimized() const {
  if (!touch_controls_shown()) return;
  const Color color = canvas.color;
  const double alpha = canvas.alpha;
  const HAlign halign = canvas.halign;
  const VAlign valign = canvas.valign;
  canvas.color = color::white;
  canvas.alpha = 1;

  const TouchLayout l = touch_controls_get_layout();
  canvas.sprite(sprTouchDPad, 0, l.dpad.x, l.dpad.y, touch_look(l.dpad_scale, false));
  int arm = 1;
  for (const char* verb : {"up", "down", "left", "right"}) {
    if (input::held(verb)) canvas.sprite(sprTouchDPad, arm, l.dpad.x, l.dpad.y, touch_look(l.dpad_scale, true));
    ++arm;
  }
  const auto either = [](const char* one, const char* other) { return input::held(one) || input::held(other); };
  touch_controls_draw_button(0, either("accept", "jump"), l.a.x, l.a.y, l.button_scale);
  touch_controls_draw_button(1, either("cancel", "subweapon"), l.b.x, l.b.y, l.button_scale);
  touch_controls_draw_button(2, input::held("attack"), l.x.x, l.x.y, l.button_scale);
  touch_controls_draw_button(3, input::held("swap"), l.y.x, l.y.y, l.button_scale);
  touch_controls_draw_button(4, input::held("aimlock"), l.l.x, l.l.y, l.button_scale);
  touch_controls_draw_button(5, input::held("dash"), l.r.x, l.r.y, l.button_scale);
  canvas.sprite(sprTouchStartSelect, 0, l.map.x, l.map.y, touch_look(l.start_scale, input::held("map")));
  canvas.sprite(sprTouchStartSelect, 1, l.pause.x, l.pause.y, touch_look(l.start_scale, input::held("pause")));

  canvas.color = color;
  canvas.alpha = alpha;
  canvas.halign = halign;
  canvas.valign = valign;
}
