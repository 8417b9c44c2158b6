// Text as the screens letter it: plain or marked up, in a fill colour over a one-pixel outline.
#pragma once

#include <string>
#include <string_view>

#include "platform/graphics/canvas.h"

// Where the on-screen touch controls stand over a screen laid out for the safe area in the default wide mode: two
// keys at the top middle, the pad at the lower left and the buttons at the lower right. A screen's letters keep
// below the keys, right of the pad, and left of or above the buttons.
inline constexpr double touch_keys_bottom = 16;  // the first row below the keys
inline constexpr double touch_pad_right = 72;    // the first column right of the pad
inline constexpr double touch_pad_top = 104;     // the pad's top, where it begins to cover that column
inline constexpr double touch_buttons_left = 252;
inline constexpr double touch_buttons_top = 124;

// Plain text: every character prints as it stands, "[" included.
void text_outlined(double x, double y, Color outline, Color fill, std::string_view text);

// The boss-rush record as the endings file keeps it, two lines of time and money.
std::string boss_rush_record();
