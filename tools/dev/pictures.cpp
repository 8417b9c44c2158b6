// Pictures of the running game: the `shot` line of scripts, and `room`, which draws a whole room as the game does.
#include <algorithm>
#include <iostream>
#include <sstream>

#include "assetc/command.h"
#include "assetc/image.h"
#include "core/parents.h"
#include "dev/script.h"

namespace {

void save_surface(const Surface& surface, const std::string& path, int scale) {
  assetc::Image image(surface.width, surface.height);
  for (std::size_t pixel = 0; pixel < surface.pixels.size(); ++pixel)
    image.pixels[pixel] = surface.pixels[pixel] & 0xffffff;
  image.save_png(path, scale);
}

const ScriptLine shot_line{"shot", "FILE.png [SCALE]", 1, 2, [](Driver& driver, const ScriptLine::Words& words) {
                             const int scale = words.size() > 1 ? script_whole(words[1]) : 1;
                             if (scale < 1 || scale > 16) throw ScriptError("a shot is enlarged 1 to 16 times");
                             try {
                               save_surface(driver.game().picture(), words[0], scale);
                             } catch (const std::exception& error) {
                               throw ScriptError(error.what());
                             }
                           }};

int draw_room(const Command::Arguments& arguments) {
  const Room room = Room::find(arguments[0]);
  if (!room) {
    std::cerr << "there is no room '" << arguments[0] << "'\n";
    return 1;
  }
  std::ostringstream ignored;
  Driver driver({}, ignored);
  Game& game = driver.game();
  game.world().enter(room);
  // The camera keeps the band of a narrow room on the hero: an unseen stand-in, moved a view at a time, leads it
  // down the room, as it leads the view along a wide one.
  const Ref<parPlayer> stand_in = game.world().create<parPlayer>(0, 0);
  stand_in.get()->visible = false;
  // The game keeps its surface the size of a screen, so the room is drawn a view at a time and pieced together.
  Surface whole(room->width(), room->height());
  View& view = game.world().view;
  const int step_x = game.game_surface().width;
  const int step_y = game.game_surface().height;
  for (int top = 0; top < room->height(); top += step_y) {
    for (int left = 0; left < room->width(); left += step_x) {
      const int x = std::min(left, std::max(0, room->width() - step_x));
      const int y = std::min(top, std::max(0, room->height() - step_y));
      view.x = x;
      view.y = y;
      if (parPlayer* leader = stand_in.get()) {
        leader->x = x + step_x / 2.0;
        leader->y = y + step_y / 2.0;
      }
      view.follow = {};
      game.frame();
      // A room narrower than the view is shown centred in it.
      const int shown_x = static_cast<int>(view.x);
      const int shown_y = static_cast<int>(view.y);
      const Surface& shown = game.game_surface();
      for (int row = 0; row < shown.height; ++row) {
        for (int column = 0; column < shown.width; ++column) {
          const int to_x = shown_x + column;
          const int to_y = shown_y + row;
          if (to_x < 0 || to_y < 0 || to_x >= whole.width || to_y >= whole.height) continue;
          whole.pixels[std::size_t(to_y) * whole.width + to_x] = shown.pixels[std::size_t(row) * shown.width + column];
        }
      }
    }
  }
  save_surface(whole, arguments[1], 1);
  return 0;
}

const Command room_command{
    Tool::workshop, "room", "NAME FILE.png", "a whole room as the game draws it, with what is placed in it", 2, 2,
    draw_room};

}  // namespace
