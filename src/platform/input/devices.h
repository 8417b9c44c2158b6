// The raw state of the player's devices: keys, mouse, fingers and gamepads. A host (the desktop, or a run without a
// window) fills it as events arrive; the verbs are read from it once a frame.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace input {

// Keys by their place on the keyboard, so that W, A, S and D stay where they are on any layout.
enum class Key : std::uint8_t {
  none,
  a,
  b,
  c,
  d,
  e,
  f,
  g,
  h,
  i,
  j,
  k,
  l,
  m,
  n,
  o,
  p,
  q,
  r,
  s,
  t,
  u,
  v,
  w,
  x,
  y,
  z,
  n0,
  n1,
  n2,
  n3,
  n4,
  n5,
  n6,
  n7,
  n8,
  n9,
  f1,
  f2,
  f3,
  f4,
  f5,
  f6,
  f7,
  f8,
  f9,
  f10,
  f11,
  f12,
  up,
  down,
  left,
  right,
  space,
  enter,
  backspace,
  escape,
  tab,
  caps_lock,
  left_shift,
  right_shift,
  left_control,
  right_control,
  left_alt,
  right_alt,
  insert,
  delete_key,
  home,
  end,
  page_up,
  page_down,
  minus,
  equals,
  left_bracket,
  right_bracket,
  backslash,
  semicolon,
  apostrophe,
  grave,
  comma,
  period,
  slash,
  pad_0,
  pad_1,
  pad_2,
  pad_3,
  pad_4,
  pad_5,
  pad_6,
  pad_7,
  pad_8,
  pad_9,
  pad_plus,
  pad_minus,
  pad_multiply,
  pad_divide,
  pad_period,
  pad_enter,
  count
};
inline constexpr int key_count = static_cast<int>(Key::count);

// The name a prompt shows for a key, such as "Right Shift"; "" for none.
std::string_view key_name(Key key);

enum class MouseButton : std::uint8_t { left, middle, right, count };
inline constexpr int mouse_button_count = static_cast<int>(MouseButton::count);

// Gamepad buttons by position, whatever the letters printed on them.
enum class PadButton : std::uint8_t {
  face_south,
  face_east,
  face_west,
  face_north,
  dpad_up,
  dpad_down,
  dpad_left,
  dpad_right,
  shoulder_l,
  shoulder_r,
  stick_l_click,
  stick_r_click,
  select,
  start,
  guide,
  misc_1,
  touchpad_click,
  paddle_1,
  paddle_2,
  paddle_3,
  paddle_4,
  count
};
inline constexpr int pad_button_count = static_cast<int>(PadButton::count);

// Sticks run from -1 to 1 (up and left negative), triggers from 0 to 1.
enum class PadAxis : std::uint8_t { stick_l_x, stick_l_y, stick_r_x, stick_r_y, trigger_l, trigger_r, count };
inline constexpr int pad_axis_count = static_cast<int>(PadAxis::count);

// The families of gamepads that prompts draw differently.
enum class PadFamily : std::uint8_t {
  xbox_one,
  xbox_360,
  ps5,
  ps4,
  psx,
  switch_pro,
  joycon_left,
  joycon_right,
  gamecube,
  count
};
inline constexpr int pad_family_count = static_cast<int>(PadFamily::count);

// "xbox one", "xbox 360", "ps5", "ps4", "psx", "switch", "switch joycon left", "switch joycon right", "gamecube".
std::string_view family_name(PadFamily family);

inline constexpr int pad_slots = 12;
inline constexpr int touch_points = 10;

// Buttons that remember, besides whether they are down, whether they went down or up since the last frame, so that a
// press and release that both fall between two frames still count as a press.
template <int Count>
struct Buttons {
  std::bitset<Count> held, pressed, released;

  void down(int index) {
    if (!held[index]) pressed[index] = true;
    held[index] = true;
  }
  void up(int index) {
    if (held[index]) released[index] = true;
    held[index] = false;
  }
  void release_all() {
    released |= held;
    held.reset();
  }
  void next_frame() {
    pressed.reset();
    released.reset();
  }
};

struct Pad {
  bool connected = false;
  std::string description;
  PadFamily family = PadFamily::xbox_one;
  Buttons<pad_button_count> buttons;
  std::array<double, pad_axis_count> axes{};
  std::array<double, pad_axis_count> previous_axes{};  // as they stood at the end of the last frame
};

struct TouchPoint {
  bool down = false;
  bool began = false;  // since the last frame
  bool ended = false;
  long long finger = -1;  // the host's own number for the finger
  double x = 0;           // in GUI coordinates
  double y = 0;
};

struct Devices {
  Buttons<key_count> keys;
  Buttons<mouse_button_count> mouse;
  double mouse_x = 0;  // in GUI coordinates
  double mouse_y = 0;
  std::array<TouchPoint, touch_points> touches;
  std::array<Pad, pad_slots> pads;
};

// What the host reports. Coordinates are those of the GUI layer, which is the game's picture.
void key_down(Key key);
void key_up(Key key);
void mouse_moved(double x, double y);
void mouse_down(MouseButton button);
void mouse_up(MouseButton button);
// A finger beyond the ten that are followed is ignored.
void finger_down(long long finger, double x, double y);
void finger_moved(long long finger, double x, double y);
void finger_up(long long finger, double x, double y);
void pad_plugged(int slot, std::string description, PadFamily family);
void pad_pulled(int slot);
void pad_button(int slot, PadButton button, bool down);
void pad_axis(int slot, PadAxis axis, double value);
// The window lost the keyboard: every key, mouse button and finger counts as let go.
void focus_lost();

const Devices& devices();

// Keys outside the verbs (full screen, debug keys).
bool key_held(Key key);
bool key_pressed(Key key);
// The keys pressed since the last frame, for the key-press events.
std::vector<Key> pressed_keys();

// Pointer 0: the first finger on the screen, or else the mouse.
struct Pointer {
  double x = 0;
  double y = 0;
  bool held = false;
  bool pressed = false;
  bool released = false;
};
Pointer pointer();

bool pad_connected(int slot);
std::string_view pad_description(int slot);
PadFamily pad_family(int slot);

}  // namespace input
