// Text as the screens letter it: plain or marked up, in a fill colour over a one-pixel outline.
#pragma once

#include <string>
#include <string_view>

#include "platform/graphics/canvas.h"

// Plain text: every character prints as it stands, "[" included.
void text_outlined(double x, double y, Color outline, Color fill, std::string_view text);

// The boss-rush record as the endings file keeps it, two lines of time and money.
std::string boss_rush_record();
