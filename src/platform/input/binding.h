// One input that a verb can be bound to, and its name as text: "keyboard space", "mouse button left",
// "gamepad face south", "gamepad thumbstick l up", "virtual button", "empty".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/input/devices.h"

namespace input {

// The three sets of bindings. Keyboard and mouse always count; beside them, the source's own profile.
enum class Profile : std::uint8_t { keyboard_and_mouse, gamepad, touch, count };
inline constexpr int profile_count = static_cast<int>(Profile::count);

// "keyboard_and_mouse", "gamepad", "touch".
std::string_view profile_name(Profile profile);
std::optional<Profile> profile_named(std::string_view name);

struct Binding {
  enum class Kind : std::uint8_t { empty, key, mouse, pad_button, pad_axis, virtual_button };

  Kind kind = Kind::empty;
  int code = 0;  // the Key, MouseButton, PadButton or PadAxis
  int side = 0;  // for an axis: -1 or 1; a trigger has only 1

  static Binding of(Key key) { return {Kind::key, static_cast<int>(key)}; }
  static Binding of(MouseButton button) { return {Kind::mouse, static_cast<int>(button)}; }
  static Binding of(PadButton button) { return {Kind::pad_button, static_cast<int>(button)}; }
  static Binding of(PadAxis axis, int side) { return {Kind::pad_axis, static_cast<int>(axis), side}; }
  static Binding virtual_button() { return {Kind::virtual_button}; }

  // The profile that a binding of this kind belongs to; none for an empty one.
  std::optional<Profile> profile() const;

  std::string name() const;
  // Gives none for a name that is no binding.
  static std::optional<Binding> named(std::string_view name);

  friend bool operator==(const Binding&, const Binding&) = default;
};

}  // namespace input
