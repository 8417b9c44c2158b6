// What the screens lead to that other parts of the game own: rooms and screens found by name, so that a part not
// yet in the game is a way that leads nowhere rather than a screen that cannot be built.
#pragma once

#include <string_view>

#include "platform/runtime/world.h"

// Goes to the room at the end of the frame; false when the game has no such room.
bool go_to_named(std::string_view room);
// Makes an instance of the named type; nothing when the game has no such type.
Instance* create_named(std::string_view type, double x, double y);
