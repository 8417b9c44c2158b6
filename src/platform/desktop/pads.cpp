/*
 * Keeps SDL's controllers in a fixed row of slots and passes what they do to the input facility by
 * slot number. Controllers come in through open, from enumerate or from SDL's added event, and
 * later events find their slot by instance id. A pad keeps its slot number from pad_plugged until
 * pad_pulled. SDL must still be running when the object is destroyed, since that closes the open
 * controllers.
 */
#include "platform/desktop/pads.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/input/verbs.h"

namespace desktop {

namespace {

using input::PadAxis;
using input::PadButton;

// Indexed by SDL's button number, so the order must follow SDL_GameControllerButton. Button 0 is
// SDL's A, the lower face button, hence face_south.
constexpr std::array<PadButton, SDL_CONTROLLER_BUTTON_MAX> buttons{
    PadButton::face_south,     PadButton::face_east,  PadButton::face_west,  PadButton::face_north,
    PadButton::select,         PadButton::guide,      PadButton::start,      PadButton::stick_l_click,
    PadButton::stick_r_click,  PadButton::shoulder_l, PadButton::shoulder_r, PadButton::dpad_up,
    PadButton::dpad_down,      PadButton::dpad_left,  PadButton::dpad_right, PadButton::misc_1,
    PadButton::paddle_1,       PadButton::paddle_2,   PadButton::paddle_3,   PadButton::paddle_4,
    PadButton::touchpad_click,
};

constexpr std::array<PadAxis, SDL_CONTROLLER_AXIS_MAX> axes{
    PadAxis::stick_l_x, PadAxis::stick_l_y, PadAxis::stick_r_x,
    PadAxis::stick_r_y, PadAxis::trigger_l, PadAxis::trigger_r,
};

// Lower-cases a copy, so the case of the name does not matter; a missing name counts as empty and
// matches nothing. The lambda takes unsigned char because tolower is undefined for most negative
// values.
bool names_gamecube(const char* name) {
  std::string lower = name ? name : "";
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower.find("gamecube") != std::string::npos;
}

}  // namespace

input::PadFamily family_of(SDL_GameController* controller) {
  using input::PadFamily;
  // The name is tried before the type, so a pad with gamecube in its name never reaches the
  // switch.
  if (names_gamecube(SDL_GameControllerName(controller))) return PadFamily::gamecube;
  switch (SDL_GameControllerGetType(controller)) {
    case SDL_CONTROLLER_TYPE_XBOX360: return PadFamily::xbox_360;
    case SDL_CONTROLLER_TYPE_PS3: return PadFamily::psx;
    case SDL_CONTROLLER_TYPE_PS4: return PadFamily::ps4;
    case SDL_CONTROLLER_TYPE_PS5: return PadFamily::ps5;
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR: return PadFamily::switch_pro;
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT: return PadFamily::joycon_left;
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT: return PadFamily::joycon_right;
    default: return PadFamily::xbox_one;
  }
}

Pads::~Pads() { close_all(); }

int Pads::slot_of(SDL_JoystickID instance) const {
  for (int slot = 0; slot < input::pad_slots; ++slot) {
    // An empty slot holds instance -1, which is also SDL's answer for a failed lookup, so the
    // controller is checked too.
    if (slots_[slot].controller && slots_[slot].instance == instance) return slot;
  }
  return -1;
}

void Pads::open(int device_index) {
  // enumerate and an added event can both name the same pad; the second is dropped here.
  if (!SDL_IsGameController(device_index) || slot_of(SDL_JoystickGetDeviceInstanceID(device_index)) >= 0) return;
  const auto free = std::ranges::find(slots_, nullptr, &Slot::controller);
  if (free == slots_.end()) return;
  SDL_GameController* controller = SDL_GameControllerOpen(device_index);
  if (!controller) return;
  free->controller = controller;
  free->instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  const char* name = SDL_GameControllerName(controller);
  input::pad_plugged(static_cast<int>(free - slots_.begin()), name ? name : "", family_of(controller));
}

void Pads::enumerate() {
  for (int index = 0; index < SDL_NumJoysticks(); ++index) open(index);
}

bool Pads::handle(const SDL_Event& event) {
  switch (event.type) {
    // For an added pad `which` is a device index; in the removed, button and axis events it is the
    // instance id.
    case SDL_CONTROLLERDEVICEADDED: open(event.cdevice.which); return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (const int slot = slot_of(event.cdevice.which); slot >= 0) {
        SDL_GameControllerClose(slots_[slot].controller);
        slots_[slot] = {};
        input::pad_pulled(slot);
      }
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (const int slot = slot_of(event.cbutton.which); slot >= 0 && event.cbutton.button < buttons.size()) {
        input::pad_button(slot, buttons[event.cbutton.button], event.type == SDL_CONTROLLERBUTTONDOWN);
      }
      return true;
    case SDL_CONTROLLERAXISMOTION:
      if (const int slot = slot_of(event.caxis.which); slot >= 0 && event.caxis.axis < axes.size()) {
        input::pad_axis(slot, axes[event.caxis.axis], event.caxis.value / 32767.0);
      }
      return true;
    default: return false;
  }
}

void Pads::rumble() {
  for (const auto& [slot, vibration] : input::take_vibration_requests()) {
    if (slot < 0 || slot >= input::pad_slots || !slots_[slot].controller) continue;
    // A strength of 0.5 becomes 32767 for both motors, and 0.25 seconds become 250 milliseconds.
    const auto strength = static_cast<Uint16>(vibration.strength * 0xffff);
    SDL_GameControllerRumble(slots_[slot].controller, strength, strength,
                             static_cast<Uint32>(vibration.seconds * 1000));
  }
}

void Pads::close_all() {
  for (Slot& slot : slots_) {
    if (slot.controller) SDL_GameControllerClose(slot.controller);
    // Emptied so that a second call, such as the destructor's, closes nothing twice.
    slot = {};
  }
}

}  // namespace desktop
