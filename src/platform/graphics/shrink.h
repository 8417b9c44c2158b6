// Scaling a picture to another size by averaging the area each target pixel covers: a view larger than the game
// surface shrinks into it this way, so that thin lines and text stay readable instead of losing whole rows.
#pragma once

#include "platform/graphics/surface.h"

// Fills `target` with `source` stretched or shrunk to the target's size.
void shrink(const Surface& source, Surface& target);
