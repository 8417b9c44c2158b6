// Small sprites, a palette sprite, an icon and a tiny font made in code, for the canvas's test card and its tests.
#pragma once

#include "platform/graphics/font.h"
#include "platform/graphics/sprite.h"

namespace canvas_fixtures {

inline constexpr Sprite heart{"sprCanvasHeart"};       // 9 × 8, origin at its middle
inline constexpr Sprite flag{"sprCanvasFlag"};         // 6 × 5, two frames, lopsided so that turns and mirrors show
inline constexpr Sprite candle{"sprCanvasCandle"};     // 10 × 16, origin at its foot
inline constexpr Sprite bat{"sprCanvasBat"};           // 24 × 10
inline constexpr Sprite hero{"sprCanvasHero"};         // 22 × 32, origin between his feet
inline constexpr Sprite floor_tile{"sprCanvasFloor"};  // 16 × 16
inline constexpr Sprite wall_tile{"sprCanvasWall"};    // 16 × 16
inline constexpr Sprite button{"sprCanvasButton"};     // 9 × 9, two frames, an inline prompt icon
inline constexpr Sprite flashes{"palCanvasFlash"};     // palettes of the heart: 0 as drawn, 1 white, 2 blue
inline constexpr Font font{"fntCanvasTest"};           // capitals 3 × 5, lower case drawn as capitals

// Makes them reachable by name, with a master palette if the game has none yet. Calling it again does nothing.
void mount();

// The palette index that the fixtures' grids write as this character ("0" to "7" the stone ramp, and so on).
int index_of(char character);

}  // namespace canvas_fixtures
