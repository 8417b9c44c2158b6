// The input controller: one instance for the whole run, which no freeze stops. It keeps the on-screen touch controls
// (a four-way pad, six round buttons, the map and pause keys), chooses between them and a physical gamepad, looks for
// new gamepads every second, and answers F4 and, in debug mode, the restart keys.
#pragma once

#include <vector>

#include "core/object.h"
#include "platform/base/geometry.h"
#include "platform/input/virtual_controls.h"

// Where the on-screen controls stand on a GUI layer of W × H pixels: centres of the round buttons, top-left corners
// of the pad and of the two keys at the top.
struct TouchLayout {
  double W = 0, H = 0;
  double edge = 0;
  double dpad_size = 0, dpad_scale = 0;
  double button_size = 0, button_scale = 0, button_gap = 0, hit_radius = 0;
  double start_scale = 0, start_width = 0, start_height = 0, centre_gap = 0;
  double right_x = 0, low_y = 0, middle_y = 0, top_y = 0;
  Vec dpad, dpad_centre;
  Vec a, b, x, y, r, l;
  Vec map, pause;

  Rect dpad_area() const { return {dpad.x, dpad.y, dpad_size, dpad_size}; }
  Rect map_area() const { return {map.x, map.y, start_width, start_height}; }
  Rect pause_area() const { return {pause.x, pause.y, start_width, start_height}; }
};

// The layout for a GUI layer of that size.
TouchLayout touch_layout_for(double width, double height);

class input_controller_object : public GameObject {
  DECLARE_TYPE(input_controller_object, GameObject)

 public:
  int android_gamepad_enumerate_counter = 0;
  bool touch_controls_active = false;
  double touch_controls_last_w = -1;
  double touch_controls_last_h = -1;
  int touch_controls_map_debounce = 0;
  int touch_controls_pause_debounce = 0;
  std::vector<input::ControlId> touch_controls;
  // A key was pressed since the last touch of a finger: the on-screen controls are put away, so that the keyboard and
  // mouse are read alone and a click lands on the game rather than on a button.
  bool touch_controls_put_away = false;

  input_controller_object();
  void on_create() override;
  void on_begin_step() override;
  void on_key_press(int key) override;
  void on_game_end() override;
  void on_draw() override {}
  // The controls, last of all on the GUI layer: over the presented frame, its bars and whatever a screen draws there.
  void on_draw_gui_end() override { touch_controls_draw_optimized(); }

  static bool touch_controls_is_physical_gamepad(int slot);
  static bool touch_controls_physical_connected();
  TouchLayout touch_controls_get_layout() const;
  void touch_controls_create();
  void touch_controls_destroy();
  void touch_controls_set_active(bool on);
  void touch_controls_draw_button(int frame, bool held, double at_x, double at_y, double scale) const;
  void touch_controls_draw_optimized() const;

  // Whether the on-screen controls are there to be seen and touched now.
  bool touch_controls_shown() const;
  // The touch or gamepad decision: `enter_fully` also resets the touch bindings on entering touch mode and hands a
  // pad to player 0 on leaving it.
  void touch_controls_follow_pads(bool enter_fully);
};

// The controller of the run, or none.
input_controller_object* input_controller();
// The boot object's End Step: the touch or gamepad decision again, for a pad that came or went since Begin Step.
void input_controller_boot_check();
