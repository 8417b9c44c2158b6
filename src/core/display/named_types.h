// Types of other parts of the game that the display asks about: the game in progress, the intro's hero and what a
// freeze leaves running. They are found by name, so that a part the game does not have counts as never there.
#pragma once

#include <string_view>

#include "platform/runtime/world.h"

inline constexpr std::string_view game_type = "objGame";
inline constexpr std::string_view intro_hero_type = "objIntroTovin";
inline constexpr std::string_view input_controller_type = "input_controller_object";
inline constexpr std::string_view difficulty_watcher_type = "objSpiciness";

// Whether an active instance of the named type exists.
bool named_exists(std::string_view type);
// Thaws every instance of the named type.
void named_activate(std::string_view type);
