// Types of later parts of the game that the core asks about before they exist in it, found by name, so that a part
// the game does not have yet counts as never there. Once a type exists, name it through `types::` instead.
#pragma once

#include <string_view>

#include "platform/runtime/world.h"

// Whether an active instance of the named type exists.
bool named_exists(std::string_view type);
// Thaws every instance of the named type.
void named_activate(std::string_view type);
