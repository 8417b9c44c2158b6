// Game controllers as they come and go: each takes the lowest free slot of the input facility while plugged in.
#pragma once

#include <SDL.h>

#include <array>

#include "platform/input/devices.h"

namespace desktop {

class Pads {
 public:
  Pads() = default;
  ~Pads();
  Pads(const Pads&) = delete;
  Pads& operator=(const Pads&) = delete;

  // Takes the controller events; gives false for any other event.
  bool handle(const SDL_Event& event);
  // Opens every controller that is not open yet.
  void enumerate();
  // Sends the facility's vibration requests to the pads.
  void rumble();
  void close_all();

 private:
  void open(int device_index);
  int slot_of(SDL_JoystickID instance) const;

  struct Slot {
    SDL_GameController* controller = nullptr;
    SDL_JoystickID instance = -1;
  };
  std::array<Slot, input::pad_slots> slots_{};
};

input::PadFamily family_of(SDL_GameController* controller);

}  // namespace desktop
