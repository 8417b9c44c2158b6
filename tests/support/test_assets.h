// Sprites and rooms made in code for tests, mounted once under the names given.
#pragma once

#include <string>

#include "platform/graphics/sprite.h"
#include "platform/runtime/room.h"

// A sprite of `frames` frames whose mask is the box from the origin, edges included.
Sprite test_box_sprite(const std::string& name, Box mask, int frames = 1, double rate = 0);
// A sprite whose one frame's mask is given as rows of '#' (covered) and '.', with the origin at (origin_x, origin_y).
Sprite test_pixel_sprite(const std::string& name, const std::vector<std::string>& rows, int origin_x, int origin_y);

// A room of that many tiles, mounted under a name; `walls` rows of '#' and '.' when given.
Room test_room(const std::string& name, int columns, int rows, std::vector<Placement> placements = {},
               const std::vector<std::string>& walls = {});
