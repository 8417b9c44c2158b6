// The `film` line of scripts: the hero shot every frame for a run of frames, each frame a cell cut around him, laid
// side by side in one picture. Cells are cut at his whole-pixel place, so a figure that should stand still in them
// and jumps a pixel from cell to cell shows jitter, and a lash that parts from his hand shows as a gap.
#include <algorithm>
#include <cmath>

#include "assetc/image.h"
#include "core/parents.h"
#include "dev/script.h"

namespace {

constexpr int widest_cell = 112;           // wide enough for the longest lash aimed either way, from his centre
constexpr std::uint32_t guide = 0x303848;  // a mark of his place, under each cell

const ScriptLine film_line{
    "film", "FILE.png FRAMES [SCALE [CELL]]", 2, 4, [](Driver& driver, const ScriptLine::Words& words) {
      const int frames = script_whole(words[1]);
      const int scale = words.size() > 2 ? script_whole(words[2]) : 1;
      if (frames < 1 || frames > 240) throw ScriptError("a film is 1 to 240 frames");
      if (scale < 1 || scale > 8) throw ScriptError("a film is enlarged 1 to 8 times");
      const int cell = words.size() > 3 ? script_whole(words[3]) : widest_cell;
      if (cell < 32 || cell > widest_cell) throw ScriptError("a film's cells are 32 to 112 pixels");
      World& world = driver.game().world();
      assetc::Image strip(cell * frames, cell + 3);
      for (int frame = 0; frame < frames; ++frame) {
        driver.step();
        const auto found = world.all_frozen_or_not(parPlayer::info());
        if (found.empty()) throw ScriptError("there is no hero to film");
        const Instance& hero = *found.front();
        const Surface& shown = driver.game().game_surface();
        const int at_x = static_cast<int>(std::floor(hero.x - world.view.x));
        const int at_y = static_cast<int>(std::floor(hero.y - world.view.y));
        for (int row = 0; row < cell; ++row) {
          for (int column = 0; column < cell; ++column) {
            const int from_x = at_x - cell / 2 + column;
            const int from_y = at_y - cell * 4 / 7 + row;  // high enough in the cell for a lash aimed down
            if (from_x < 0 || from_y < 0 || from_x >= shown.width || from_y >= shown.height) continue;
            strip.pixels[std::size_t(row) * strip.width + frame * cell + column] =
                shown.pixels[std::size_t(from_y) * shown.width + from_x] & 0xffffff;
          }
        }
        // Under the cell, a tick at his centre and the cell's edge, to line the frames up by
        // eye.
        strip.pixels[std::size_t(cell + 1) * strip.width + frame * cell + cell / 2] = 0xffffff;
        for (int row = 0; row < 3; ++row) strip.pixels[std::size_t(cell + row) * strip.width + frame * cell] = guide;
      }
      try {
        strip.save_png(words[0], scale);
      } catch (const std::exception& error) {
        throw ScriptError(error.what());
      }
    }};

}  // namespace
