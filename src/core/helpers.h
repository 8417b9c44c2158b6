// Small routines that many parts of the game share.
#pragma once

#include <string_view>

#include "platform/graphics/color.h"
#include "platform/runtime/world.h"

// Makes an instance at depth 0. Objects that want another depth set it themselves.
void instance_create(double x, double y, TypeRef type);

// Marked-up text in the current font and alignment: the outline colour one pixel away all round, the fill colour
// over it. The draw colour is left as it was.
void draw_text_outline(double x, double y, Color outline, Color fill, std::string_view text);
