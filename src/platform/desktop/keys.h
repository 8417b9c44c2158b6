// Keys by their place on the keyboard.
#pragma once

#include <SDL.h>

#include "platform/input/devices.h"

namespace desktop {

// none for a key that the game has no name for.
input::Key key_of(SDL_Scancode scancode);

}  // namespace desktop
