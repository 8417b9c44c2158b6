/*
 * Turns bindings into text and back, and sorts them into profiles. Both directions read the same
 * tables, so a name that Binding::name writes from a table is one that Binding::named can read.
 * Most tables are indexed by the enum's value and must keep its order; axes carry their enum value
 * in the table, because each direction has a name of its own.
 */
#include "platform/input/binding.h"

#include <array>

namespace input {

namespace {

constexpr std::array<std::string_view, profile_count> profile_names{"keyboard_and_mouse", "gamepad", "touch"};

constexpr std::array<std::string_view, mouse_button_count> mouse_names{"mouse button left", "mouse button middle",
                                                                       "mouse button right"};

// In PadButton's order. An entry left out at the end would compile and leave a blank name.
constexpr std::array<std::string_view, pad_button_count> pad_button_names{
    "gamepad face south",
    "gamepad face east",
    "gamepad face west",
    "gamepad face north",
    "gamepad dpad up",
    "gamepad dpad down",
    "gamepad dpad left",
    "gamepad dpad right",
    "gamepad shoulder l",
    "gamepad shoulder r",
    "gamepad thumbstick l click",
    "gamepad thumbstick r click",
    "gamepad select",
    "gamepad start",
    "gamepad guide",
    "gamepad misc 1",
    "gamepad touchpad click",
    "gamepad paddle 1",
    "gamepad paddle 2",
    "gamepad paddle 3",
    "gamepad paddle 4",
};

// An axis is bound by direction, so it takes both the axis and the side to pick a name.
struct AxisName {
  PadAxis axis;
  int side;
  std::string_view name;
};
constexpr std::array axis_names{
    AxisName{PadAxis::stick_l_y, -1, "gamepad thumbstick l up"},
    AxisName{PadAxis::stick_l_y, 1, "gamepad thumbstick l down"},
    AxisName{PadAxis::stick_l_x, -1, "gamepad thumbstick l left"},
    AxisName{PadAxis::stick_l_x, 1, "gamepad thumbstick l right"},
    AxisName{PadAxis::stick_r_y, -1, "gamepad thumbstick r up"},
    AxisName{PadAxis::stick_r_y, 1, "gamepad thumbstick r down"},
    AxisName{PadAxis::stick_r_x, -1, "gamepad thumbstick r left"},
    AxisName{PadAxis::stick_r_x, 1, "gamepad thumbstick r right"},
    AxisName{PadAxis::trigger_l, 1, "gamepad trigger l"},
    AxisName{PadAxis::trigger_r, 1, "gamepad trigger r"},
};

constexpr std::string_view keyboard_prefix = "keyboard ";

// Changes only A to Z, whatever the locale, so names come out the same on every machine.
std::string lower(std::string_view text) {
  std::string result(text);
  for (char& letter : result) {
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  }
  return result;
}

}  // namespace

std::string_view profile_name(Profile profile) {
  // The test keeps Profile::count, which is no profile, from reading past the table.
  return profile < Profile::count ? profile_names[static_cast<int>(profile)] : "";
}

std::optional<Profile> profile_named(std::string_view name) {
  for (int index = 0; index < profile_count; ++index) {
    if (profile_names[index] == name) return static_cast<Profile>(index);
  }
  return std::nullopt;
}

std::optional<Profile> Binding::profile() const {
  switch (kind) {
    case Kind::key:
    case Kind::mouse: return Profile::keyboard_and_mouse;
    case Kind::pad_button:
    case Kind::pad_axis: return Profile::gamepad;
    case Kind::virtual_button: return Profile::touch;
    case Kind::empty: break;
  }
  return std::nullopt;
}

// A button code outside its table throws from at(), while an axis and side without an entry, such
// as a trigger with side -1, come out as "empty".
std::string Binding::name() const {
  switch (kind) {
    case Kind::key: return std::string(keyboard_prefix) + lower(key_name(static_cast<Key>(code)));
    case Kind::mouse: return std::string(mouse_names.at(code));
    case Kind::pad_button: return std::string(pad_button_names.at(code));
    case Kind::pad_axis:
      for (const AxisName& entry : axis_names) {
        if (static_cast<int>(entry.axis) == code && entry.side == side) return std::string(entry.name);
      }
      break;
    case Kind::virtual_button: return "virtual button";
    case Kind::empty: break;
  }
  return "empty";
}

// Names must match exactly. For keys only the table's side is lowered, so "keyboard space" is
// found and "keyboard Space" is not.
std::optional<Binding> Binding::named(std::string_view name) {
  if (name == "empty") return Binding{};
  if (name == "virtual button") return virtual_button();
  if (name.starts_with(keyboard_prefix)) {
    const std::string_view rest = name.substr(keyboard_prefix.size());
    // Starts at 1 because the name of code 0 is blank and would match a bare "keyboard ".
    for (int code = 1; code < key_count; ++code) {
      if (lower(key_name(static_cast<Key>(code))) == rest) return of(static_cast<Key>(code));
    }
    // No other table has names with this prefix, so the search can end here.
    return std::nullopt;
  }
  for (int code = 0; code < mouse_button_count; ++code) {
    if (mouse_names[code] == name) return of(static_cast<MouseButton>(code));
  }
  for (int code = 0; code < pad_button_count; ++code) {
    if (pad_button_names[code] == name) return of(static_cast<PadButton>(code));
  }
  for (const AxisName& entry : axis_names) {
    if (entry.name == name) return of(entry.axis, entry.side);
  }
  return std::nullopt;
}

}  // namespace input
