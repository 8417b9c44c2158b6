// Text as the screens letter it: plain or marked up, in a fill colour over a one-pixel outline.
#pragma once

#include <string>
#include <string_view>

#include "platform/graphics/canvas.h"

// Where the on-screen touch controls stand over a screen laid out for the safe area in the default wide mode, and,
// smaller, in the 16:9 mode too: two keys at the top middle, the pad at the lower left and the buttons at the lower
// right. A screen's letters keep below the keys, right of the pad, and left of or above the buttons.
inline constexpr double touch_keys_bottom = 16;  // the first row below the keys
inline constexpr double touch_pad_right = 72;    // the first column right of the pad
inline constexpr double touch_pad_top = 104;     // the pad's top, where it begins to cover that column
inline constexpr double touch_buttons_left = 252;
inline constexpr double touch_buttons_top = 124;
// In the modes narrower than the safe area the pad and the buttons stand in the picture's lower corners from y 152
// down: letters drawn there at their own size on the GUI layer keep above this row, and below the keys.
inline constexpr double touch_lowest_letters = 150;

// A one-screen room shown shrunk, as in the narrow modes. A screen whose letters fit the picture then draws them at
// their own size on the GUI layer after the frame, rather than shrunk with the room; the layout is 224 high, as the
// GUI layer is, so only its left and right move.
// It is so only while no shutter or blackout lies over the frame, which the letters would otherwise cover.
bool view_shown_shrunk();
// A screen of play laid out for the safe area in a picture narrower than it: the layout's art is shrunk with it and
// its letters are drawn at their own size on the GUI layer, while no shutter or blackout lies over the frame.
bool screen_letters_on_gui();
// Such a screen in a room of its own stands in front of the presenter, so that what it draws on the GUI layer comes
// after the black bars.
inline constexpr double letters_depth = -1;
double gui_middle_x();
// Where a point of the room shows on the GUI layer.
Vec gui_point(double x, double y);

// Plain text: every character prints as it stands, "[" included.
void text_outlined(double x, double y, Color outline, Color fill, std::string_view text);

// The boss-rush record as the endings file keeps it, two lines of time and money.
std::string boss_rush_record();
