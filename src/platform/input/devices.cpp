/*
 * Records what the input devices do and answers questions about it, all through the one shared
 * state(). The event functions write to it as keys, mouse, fingers and pads change, and the query
 * functions read it without changing it. devices_end_frame closes the frame: it must run after the
 * frame's readers, because it drops the finished touches and the marks of new ones. Events with an
 * unknown key, button, axis or slot are ignored.
 */
#include "platform/input/devices.h"

#include <algorithm>
#include <utility>

#include "platform/input/state.h"

namespace input {

using detail::state;

namespace {

// Indexed by Key, with a blank first entry for no key. Bindings build their text from these names
// in lower case, so changing one changes the binding's name as well.
constexpr std::array<std::string_view, key_count> key_names{
    "",
    "A",
    "B",
    "C",
    "D",
    "E",
    "F",
    "G",
    "H",
    "I",
    "J",
    "K",
    "L",
    "M",
    "N",
    "O",
    "P",
    "Q",
    "R",
    "S",
    "T",
    "U",
    "V",
    "W",
    "X",
    "Y",
    "Z",
    "0",
    "1",
    "2",
    "3",
    "4",
    "5",
    "6",
    "7",
    "8",
    "9",
    "F1",
    "F2",
    "F3",
    "F4",
    "F5",
    "F6",
    "F7",
    "F8",
    "F9",
    "F10",
    "F11",
    "F12",
    "Up",
    "Down",
    "Left",
    "Right",
    "Space",
    "Enter",
    "Backspace",
    "Escape",
    "Tab",
    "Caps Lock",
    "Left Shift",
    "Right Shift",
    "Left Control",
    "Right Control",
    "Left Alt",
    "Right Alt",
    "Insert",
    "Delete",
    "Home",
    "End",
    "Page Up",
    "Page Down",
    "Minus",
    "Equals",
    "Left Bracket",
    "Right Bracket",
    "Backslash",
    "Semicolon",
    "Apostrophe",
    "Grave",
    "Comma",
    "Period",
    "Slash",
    "Keypad 0",
    "Keypad 1",
    "Keypad 2",
    "Keypad 3",
    "Keypad 4",
    "Keypad 5",
    "Keypad 6",
    "Keypad 7",
    "Keypad 8",
    "Keypad 9",
    "Keypad Plus",
    "Keypad Minus",
    "Keypad Multiply",
    "Keypad Divide",
    "Keypad Period",
    "Keypad Enter",
};

constexpr std::array<std::string_view, pad_family_count> family_names{
    "xbox one", "xbox 360", "ps5", "ps4", "psx", "switch", "switch joycon left", "switch joycon right", "gamecube",
};

bool valid_slot(int slot) { return slot >= 0 && slot < pad_slots; }

// A free point has finger -1, so searching for -1 finds a place for a new finger.
TouchPoint* finger_point(long long finger) {
  auto& touches = state().devices.touches;
  const auto found = std::ranges::find(touches, finger, &TouchPoint::finger);
  return found == touches.end() ? nullptr : &*found;
}

}  // namespace

std::string_view key_name(Key key) {
  const auto index = static_cast<std::size_t>(key);
  return index < key_names.size() ? key_names[index] : "";
}

std::string_view family_name(PadFamily family) {
  const auto index = static_cast<std::size_t>(family);
  return index < family_names.size() ? family_names[index] : "";
}

void key_down(Key key) {
  if (key != Key::none && key < Key::count) state().devices.keys.down(static_cast<int>(key));
}

void key_up(Key key) {
  if (key != Key::none && key < Key::count) state().devices.keys.up(static_cast<int>(key));
}

void mouse_moved(double x, double y) {
  state().devices.mouse_x = x;
  state().devices.mouse_y = y;
}

void mouse_down(MouseButton button) {
  if (button >= MouseButton::count) return;
  auto& s = state();
  // Decided only when a press begins, and before down is called, while held still tells a new
  // press from a repeated one. It uses the last position reported, so a move has to arrive before
  // its press.
  if (button == MouseButton::left && !s.devices.mouse.held[0]) {
    s.mouse_on_control = detail::on_active_control(s.devices.mouse_x, s.devices.mouse_y);
  }
  s.devices.mouse.down(static_cast<int>(button));
}

void mouse_up(MouseButton button) {
  if (button < MouseButton::count) state().devices.mouse.up(static_cast<int>(button));
}

void finger_down(long long finger, double x, double y) {
  // A finger already known keeps its point, and when no point is free the new finger is ignored.
  if (finger_point(finger)) return;
  TouchPoint* point = finger_point(-1);
  if (!point) return;
  *point = {.down = true, .began = true, .finger = finger, .x = x, .y = y};
}

void finger_moved(long long finger, double x, double y) {
  // A lifted finger keeps its last position until the frame ends.
  if (TouchPoint* point = finger_point(finger); point && point->down) {
    point->x = x;
    point->y = y;
  }
}

// The point is only marked as ended, not freed, so that the rest of the frame can still see the
// release; devices_end_frame frees it.
void finger_up(long long finger, double x, double y) {
  if (TouchPoint* point = finger_point(finger); point && point->down) {
    point->x = x;
    point->y = y;
    point->down = false;
    point->ended = true;
  }
}

void pad_plugged(int slot, std::string description, PadFamily family) {
  if (!valid_slot(slot)) return;
  // Replaces the whole pad, so no button or axis is carried over from one that was in the slot
  // before.
  state().devices.pads[slot] = {.connected = true, .description = std::move(description), .family = family};
}

// Lets go of everything held, as no further events would do so. The description and family stay
// stored, but the queries hide them while the pad is not connected.
void pad_pulled(int slot) {
  if (!valid_slot(slot)) return;
  Pad& pad = state().devices.pads[slot];
  pad.buttons.release_all();
  pad.axes = {};
  pad.connected = false;
  state().vibrations[slot] = {};
}

void pad_button(int slot, PadButton button, bool down) {
  // The slot is tested first, since the next test already uses it as an index.
  if (!valid_slot(slot) || !state().devices.pads[slot].connected || button >= PadButton::count) return;
  auto& buttons = state().devices.pads[slot].buttons;
  down ? buttons.down(static_cast<int>(button)) : buttons.up(static_cast<int>(button));
}

void pad_axis(int slot, PadAxis axis, double value) {
  if (!valid_slot(slot) || !state().devices.pads[slot].connected || axis >= PadAxis::count) return;
  state().devices.pads[slot].axes[static_cast<int>(axis)] = std::clamp(value, -1.0, 1.0);
}

// The releases may never arrive once the window has lost focus, which would leave keys, buttons
// and fingers stuck down. Fingers are lifted where they last were. Pads are left as they are.
void focus_lost() {
  Devices& devices = state().devices;
  devices.keys.release_all();
  devices.mouse.release_all();
  for (TouchPoint& point : devices.touches) {
    if (point.down) finger_up(point.finger, point.x, point.y);
  }
}

const Devices& devices() { return state().devices; }

bool key_held(Key key) { return key < Key::count && state().devices.keys.held[static_cast<int>(key)]; }
bool key_pressed(Key key) { return key < Key::count && state().devices.keys.pressed[static_cast<int>(key)]; }

// In the order of the codes, not of pressing; code 0 is skipped as it stands for no key.
std::vector<Key> pressed_keys() {
  std::vector<Key> keys;
  for (int code = 1; code < key_count; ++code) {
    if (state().devices.keys.pressed[code]) keys.push_back(static_cast<Key>(code));
  }
  return keys;
}

Pointer pointer() {
  const Devices& devices = state().devices;
  const TouchPoint& first = devices.touches[0];
  // The first touch point goes before the mouse, also in the frame in which it ends, so that its
  // release is seen. Fingers in the other points do not move the pointer.
  if (first.finger != -1) return {first.x, first.y, first.down, first.began, first.ended};
  return {devices.mouse_x, devices.mouse_y, devices.mouse.held[0], devices.mouse.pressed[0], devices.mouse.released[0]};
}

bool pad_connected(int slot) { return valid_slot(slot) && state().devices.pads[slot].connected; }
// The view points into the pad's own string, so it must not be kept once the slot is plugged
// again.
std::string_view pad_description(int slot) {
  return pad_connected(slot) ? std::string_view(state().devices.pads[slot].description) : std::string_view();
}
PadFamily pad_family(int slot) { return pad_connected(slot) ? state().devices.pads[slot].family : PadFamily::xbox_one; }

void detail::devices_end_frame() {
  Devices& devices = state().devices;
  devices.keys.next_frame();
  devices.mouse.next_frame();
  // Cleared here and not in mouse_up, so that the mark still holds during the frame of the
  // release.
  if (!devices.mouse.held[0]) state().mouse_on_control = false;
  for (Pad& pad : devices.pads) {
    pad.buttons.next_frame();
    // Kept so that the next frame can compare its axes with this frame's.
    pad.previous_axes = pad.axes;
  }
  for (TouchPoint& point : devices.touches) {
    // A finger that came and went within one frame has shown both marks by now, so even a short
    // tap is not lost.
    if (point.ended) point = {};
    point.began = false;
  }
}

}  // namespace input
