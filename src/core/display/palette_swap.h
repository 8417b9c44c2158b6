// The palette swap: sprites drawn with each colour of their art replaced through one column of a palette sprite.
// Flashes and colour variants are drawn this way instead of with extra art.
//
// A palette sprite holds a palette in each column and a colour in each row. Column 0 holds the colours as the art
// has them; column n what each of them becomes in palette n.
#pragma once

#include "platform/graphics/canvas.h"

// The canvas whose drawing is swapped: set once at start-up.
void pal_swap_init_system(Canvas& shader);
// Swaps from here on through palette `number` of a palette sprite, or of a surface laid out the same way.
void pal_swap_set(Sprite palette, int number);
void pal_swap_set(const Surface& palette, int number);
// Back to the art's own colours.
void pal_swap_reset();
